#pragma once

#include "presentation/parts/ui_text.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

// The frame every form field shares: a label above the control, and one line below it
// that shows the helper text or, while there is one, the validation message (in the
// error colour, with the control's border and the label in the error colour too).
// Catalog texts are retranslated in place.
class LabelledField : public QWidget {
    Q_OBJECT
public:
    void setLabel(const UiText& label);
    void setHelper(const UiText& helper);
    void setError(const UiText& error);
    void clearError();

    QString label() const;
    QString helper() const;
    // The message shown, empty while there is none.
    QString error() const;
    bool hasError() const { return !_error.isEmpty(); }
    // What the line below the control shows: the message, else the helper text.
    QString supportingText() const;
    // Scrolls the field into view in the scroll areas around it and gives its control
    // the focus.
    void reveal();

protected:
    explicit LabelledField(QWidget* parent = nullptr);

    // The control between the label and the helper line; the field keeps its error
    // property in step.
    void setInput(QWidget* input);
    QWidget* input() const { return _input; }

    void changeEvent(QEvent* event) override;
    // Subclasses set their own catalog texts again.
    virtual void retranslate() {}

private:
    void _showTexts();
    void _showErrorState();

    QVBoxLayout* _column;
    QLabel* _label;
    QLabel* _line;
    QWidget* _input = nullptr;
    UiText _labelText;
    UiText _helperText;
    UiText _error;
};

// After a Save that found errors: reveals the shown field in error that comes first on
// the page (top to bottom, then start to end). False when no field shows an error.
bool revealFirstFieldError(QWidget* page);
