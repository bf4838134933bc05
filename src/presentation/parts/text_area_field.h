#pragma once

#include "presentation/parts/labelled_field.h"

class QPlainTextEdit;

// A labelled multi-line text field, as high as the given number of lines (it scrolls
// beyond them), with its helper and error line. Tab moves on to the next field.
class TextAreaField : public LabelledField {
    Q_OBJECT
public:
    explicit TextAreaField(int lines = 3, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    void setPlaceholder(const UiText& placeholder);
    void setLines(int lines);

    QPlainTextEdit* textEdit() const { return _edit; }

signals:
    void textChanged(const QString& text);

protected:
    void retranslate() override;
    void changeEvent(QEvent* event) override;

private:
    void _fitHeight();

    QPlainTextEdit* _edit;
    int _lines;
    UiText _placeholder;
};
