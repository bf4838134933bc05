#pragma once

#include "presentation/parts/ui_text.h"

#include <QWidget>

class AppTheme;

// A small stadium that states something about a record ("Retired", "Signed"); it does
// nothing when clicked. The tone picks its colours from the theme.
class StatusChip : public QWidget {
    Q_OBJECT
public:
    enum class Tone { Neutral, Accent, Error };

    explicit StatusChip(const UiText& text = UiText(), Tone tone = Tone::Neutral, QWidget* parent = nullptr);

    void setText(const UiText& text);
    QString text() const { return _shown; }
    void setTone(Tone tone);
    Tone tone() const { return _tone; }
    // An optional glyph before the text.
    void setGlyph(const QString& glyph);

    // As wide as its text; squeezed by a row without room, the text ends in "…".
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The chip's size and its painting, shared with the list delegate. Painted narrower
    // than its size, the text is cut with an ellipsis.
    static QSize sizeFor(const QString& text, bool withGlyph);
    static void paint(QPainter* painter, const QRectF& rect, const QString& text, const QString& glyph, Tone tone,
                      const AppTheme& theme);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    UiText _text;
    QString _shown;
    QString _glyph;
    Tone _tone;
};
