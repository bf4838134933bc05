/*
 * Lays out a glyph and title row over a body text and paints the rounded background itself. Texts
 * are handed over as pointers to localization members, and fonts and colours as functions of the
 * theme, so no fixed string or colour is stored here.
 */
#include "presentation/cats/parts/ethical_breeding_principles_card.h"

#include "core/theme/app_theme.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/kit_label.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QColor onContainer(const AppTheme& theme)
{
    return theme.scheme().onSecondaryContainer;
}

QFont boldTitle(const AppTheme& theme)
{
    // Works on a copy, so the theme's own titleSmall does not turn bold.
    QFont font = theme.textTheme().titleSmall.font;
    font.setBold(true);
    return font;
}

}  // namespace

EthicalBreedingPrinciplesCard::EthicalBreedingPrinciplesCard(QWidget* parent)
    : QFrame(parent),
      _title(new KitLabel(&boldTitle, &onContainer)),
      _body(new KitLabel(themeTextFont(&TextTheme::bodySmall), &onContainer))
{
    setObjectName(u"ethicalBreedingPrinciplesCard"_qs);
    _title->setText(&AppLocalizations::ethicalBreedingTitle);
    _title->setWordWrap(true);
    _body->setText(&AppLocalizations::ethicalBreedingBody);
    _body->setWordWrap(true);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(8);
    // Aligned to the top, the glyph stays beside the first line when the title wraps.
    heading->addWidget(new GlyphView(u"favorite_border"_qs, 20, &onContainer), 0, Qt::AlignTop);
    heading->addWidget(_title, 1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(8);
    column->addLayout(heading);
    column->addWidget(_body);
}

QString EthicalBreedingPrinciplesCard::title() const { return _title->text(); }
QString EthicalBreedingPrinciplesCard::body() const { return _body->text(); }

// Replaces the frame's own painting, so frame styles have no effect. The colour is read from the
// current theme at each paint.
void EthicalBreedingPrinciplesCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(currentAppTheme().scheme().secondaryContainer);
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
}
