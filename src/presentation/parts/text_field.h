#pragma once

#include "presentation/parts/labelled_field.h"

class QAction;
class QLineEdit;

// A labelled single-line text field with its helper and error line. The text is the
// user's and is never touched by a language change; the label, helper, error and
// placeholder are.
class TextField : public LabelledField {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    void setPlaceholder(const UiText& placeholder);
    // A glyph at the start of the field (a search field's magnifier).
    void setLeadingGlyph(const QString& glyph);

    QLineEdit* lineEdit() const { return _edit; }

signals:
    void textChanged(const QString& text);

protected:
    void retranslate() override;
    void changeEvent(QEvent* event) override;

private:
    void _applyTheme();

    QLineEdit* _edit;
    QAction* _leading = nullptr;
    QString _leadingGlyph;
    UiText _placeholder;
};
