/*
 * Lays out a notice as an icon beside wrapping text and paints its own rounded background, reading
 * the theme colour at each paint rather than storing it.
 */
#include "presentation/legal/parts/not_advice_banner.h"

#include "core/theme/app_theme.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/kit_label.h"

#include <QHBoxLayout>
#include <QPainter>

NotAdviceBanner::NotAdviceBanner(QWidget* parent)
    : QFrame(parent), _text(new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant, this))
{
    setObjectName(u"legalNotAdviceBanner"_qs);
    _text->setText(&AppLocalizations::legalNotAdviceBanner);
    _text->setWordWrap(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(8);
    // Top alignment keeps the glyph beside the first line when the text wraps; the text's stretch
    // of 1 gives it the remaining width.
    row->addWidget(new GlyphView(u"info_outline"_qs, 18, &AppTheme::onSurfaceVariant), 0, Qt::AlignTop);
    row->addWidget(_text, 1);
}

QString NotAdviceBanner::text() const
{
    return _text->text();
}

void NotAdviceBanner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Without this the default pen would draw an outline around the box.
    p.setPen(Qt::NoPen);
    p.setBrush(currentAppTheme().scheme().surfaceContainerHigh);
    p.drawRoundedRect(QRectF(rect()), 12, 12);
}
