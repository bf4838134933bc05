#pragma once

#include "presentation/parts/ui_text.h"

#include <QWidget>

class GlyphView;
class KitLabel;

// A box that tells the user something about what is on the page: a tone (information,
// warning, error, or a neutral remark on the highest surface container) that picks its
// colours and its glyph, and a text that wraps.
class NoticeBox : public QWidget {
    Q_OBJECT
public:
    enum class Tone { Info, Warning, Error, Neutral };

    explicit NoticeBox(Tone tone = Tone::Info, const UiText& text = UiText(), QWidget* parent = nullptr);

    void setTone(Tone tone);
    Tone tone() const { return _tone; }
    void setText(const UiText& text);
    QString text() const;
    // Another glyph than the tone's own.
    void setGlyph(const QString& glyph);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void _applyTone();

    Tone _tone;
    QString _glyphName;
    GlyphView* _glyph;
    KitLabel* _text;
};
