/*
 * Draws a rounded box with a glyph and a text, all coloured by one tone. Small functions map the
 * tone to fill, text ink, glyph ink and glyph name. _applyTone() hands the inks to the child
 * widgets as functions of the theme, while paintEvent() reads the fill from the current theme at
 * each paint. Changes of tone or glyph go through _applyTone(), so the parts stay in step.
 */
#include "presentation/parts/notice_box.h"

#include "core/theme/apply_app_theme.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/kit_label.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

QColor fillOf(NoticeBox::Tone tone, const AppTheme& theme)
{
    // Info breaks out to the return at the end. A new tone without its own case would get the Info
    // colours too.
    switch (tone) {
    case NoticeBox::Tone::Warning:
        return theme.accentContainer();
    case NoticeBox::Tone::Error:
        return theme.scheme().errorContainer;
    case NoticeBox::Tone::Neutral:
        return theme.scheme().surfaceContainerHighest;
    case NoticeBox::Tone::Info:
        break;
    }
    return theme.scheme().primaryContainer;
}

QColor inkOf(NoticeBox::Tone tone, const AppTheme& theme)
{
    switch (tone) {
    case NoticeBox::Tone::Warning:
        return theme.accentInk();
    case NoticeBox::Tone::Error:
        return theme.scheme().onErrorContainer;
    case NoticeBox::Tone::Neutral:
        return theme.onSurface();
    case NoticeBox::Tone::Info:
        break;
    }
    return theme.scheme().onPrimaryContainer;
}

QColor glyphInkOf(NoticeBox::Tone tone, const AppTheme& theme)
{
    // Neutral is the one tone whose glyph has a different ink from its text.
    return tone == NoticeBox::Tone::Neutral ? theme.onSurfaceVariant() : inkOf(tone, theme);
}

QString glyphOf(NoticeBox::Tone tone)
{
    switch (tone) {
    case NoticeBox::Tone::Warning:
        return QStringLiteral("warning_amber");
    case NoticeBox::Tone::Error:
        return QStringLiteral("error_outline");
    case NoticeBox::Tone::Neutral:
    case NoticeBox::Tone::Info:
        break;
    }
    return QStringLiteral("info_outline");
}

} // namespace

NoticeBox::NoticeBox(Tone tone, const UiText& text, QWidget* parent)
    : QWidget(parent),
      _tone(tone),
      _glyph(new GlyphView(QString(), 22, ThemeColor(), this)),
      _text(new KitLabel(themeTextFont(&TextTheme::bodyMedium), ThemeColor(), this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    _text->setWordWrap(true);
    _text->setText(text);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 16, 12);
    row->setSpacing(12);
    // Aligned to the top, the glyph stays beside the first line when the text wraps.
    row->addWidget(_glyph, 0, Qt::AlignTop);
    row->addWidget(_text, 1);
    // The glyph and the label were built without a name or colours; this gives them both.
    _applyTone();
}

void NoticeBox::setTone(Tone tone)
{
    _tone = tone;
    _applyTone();
}

void NoticeBox::setText(const UiText& text)
{
    _text->setText(text);
}

QString NoticeBox::text() const
{
    return _text->text();
}

void NoticeBox::setGlyph(const QString& glyph)
{
    // A name set here outlasts later changes of tone; an empty one brings back the tone's own
    // glyph.
    _glyphName = glyph;
    _applyTone();
}

void NoticeBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without this the painter's default pen would outline the box.
    painter.setPen(Qt::NoPen);
    painter.setBrush(fillOf(_tone, currentAppTheme()));
    painter.drawRoundedRect(QRectF(rect()), AppTheme::kListRowRadius, AppTheme::kListRowRadius);
}

void NoticeBox::_applyTone()
{
    // A local copy, so that the colour functions hold the tone itself and not a pointer to the
    // box.
    const Tone tone = _tone;
    _glyph->setGlyph(_glyphName.isEmpty() ? glyphOf(tone) : _glyphName);
    _glyph->setColorRole([tone](const AppTheme& theme) { return glyphInkOf(tone, theme); });
    _text->setColorRole([tone](const AppTheme& theme) { return inkOf(tone, theme); });
    // The children take care of their own look, but the fill is painted by this widget.
    update();
}
