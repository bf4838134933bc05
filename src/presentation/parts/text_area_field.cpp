/*
 * Wraps a plain text editor in a labelled field and fixes its height to a number of lines. The
 * height is computed from the editor's font, margins and frame, so it is worked out again when the
 * line count, the font or the style changes.
 */
#include "presentation/parts/text_area_field.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QtMath>

// At least one line, also for zero or a negative count.
TextAreaField::TextAreaField(int lines, QWidget* parent)
    : LabelledField(parent), _edit(new QPlainTextEdit(this)), _lines(qMax(1, lines))
{
    _edit->setTabChangesFocus(true);
    _edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setInput(_edit);
    connect(_edit, &QPlainTextEdit::textChanged, this, [this] { emit textChanged(_edit->toPlainText()); });
    _fitHeight();
}

QString TextAreaField::text() const
{
    return _edit->toPlainText();
}

void TextAreaField::setText(const QString& text)
{
    _edit->setPlainText(text);
}

void TextAreaField::setPlaceholder(const UiText& placeholder)
{
    _placeholder = placeholder;
    _edit->setPlaceholderText(_placeholder.resolve());
}

void TextAreaField::setLines(int lines)
{
    _lines = qMax(1, lines);
    _fitHeight();
}

void TextAreaField::retranslate()
{
    if (_placeholder.isCatalogText())
        _edit->setPlaceholderText(_placeholder.resolve());
}

void TextAreaField::changeEvent(QEvent* event)
{
    LabelledField::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        _fitHeight();
}

void TextAreaField::_fitHeight()
{
    // The lines, the document's margin and the frame the style sheet draws (border and
    // padding).
    _edit->ensurePolished();
    const QFontMetrics metrics(_edit->font());
    const int document = qCeil(_edit->document()->documentMargin() * 2);
    const QMargins margins = _edit->contentsMargins();
    const int frame = 2 * _edit->frameWidth() + margins.top() + margins.bottom();
    // Three lines of 16 with a document margin of 4 and a frame of 2 in all give 48 + 8 + 2 = 58.
    const int height = metrics.lineSpacing() * _lines + document + frame;
    _edit->setFixedHeight(height);
}
