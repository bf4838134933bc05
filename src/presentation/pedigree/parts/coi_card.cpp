/*
 * Shows a coefficient as a percentage with a disclaimer, on a painted rounded box. The fixed texts
 * are catalog texts set once in the constructor, while the value and the notice's visibility
 * change together through one setter. Fonts and colours are handed to the labels as callables that
 * take the theme, and the box reads its colour at each paint.
 */
#include "presentation/pedigree/parts/coi_card.h"

#include "core/theme/app_theme.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/kit_label.h"
#include "presentation/pedigree/parts/coi_percent_text.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

QFont italic(QFont font)
{
    font.setItalic(true);
    return font;
}

QFont bold(QFont font)
{
    font.setWeight(QFont::Bold);
    return font;
}

}  // namespace

CoiCard::CoiCard(QWidget* parent)
    : QWidget(parent),
      _label(new KitLabel(themeTextFont(&TextTheme::titleMedium), &AppTheme::onSurface)),
      _value(new KitLabel([](const AppTheme& t) { return bold(t.textTheme().headlineSmall.font); },
                          &AppTheme::accentInk)),
      _disclaimer(new KitLabel([](const AppTheme& t) { return italic(t.textTheme().bodySmall.font); },
                               &AppTheme::onSurfaceVariant)),
      _notice(new QWidget)
{
    setObjectName(u"pedigreeCoiCard"_qs);
    _label->setText(&L::pedigreeCoiLabel);
    _label->setWordWrap(true);
    _value->setObjectName(u"pedigreeCoiValue"_qs);
    _disclaimer->setText(&L::pedigreeCoiDisclaimer);
    _disclaimer->setWordWrap(true);

    auto* noticeText = new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant);
    noticeText->setText(&L::pedigreeIncompleteNotice);
    noticeText->setWordWrap(true);
    auto* noticeRow = new QHBoxLayout(_notice);
    noticeRow->setContentsMargins(0, 0, 0, 0);
    noticeRow->setSpacing(8);
    // Aligned to the top, so the glyph stays beside the first line when the notice wraps.
    noticeRow->addWidget(new GlyphView(u"info_outline"_qs, 18, &AppTheme::onSurfaceVariant), 0, Qt::AlignTop);
    noticeRow->addWidget(noticeText, 1);
    _notice->setObjectName(u"pedigreeIncompleteNotice"_qs);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    // The label takes the spare width and wraps, which keeps the value at the right edge in its
    // natural width.
    top->addWidget(_label, 1, Qt::AlignVCenter);
    top->addWidget(_value, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    // The labels were created without a parent; adding the row to the card's own layout makes them
    // children of the card, which then deletes them.
    column->addLayout(top);
    column->addWidget(_disclaimer);
    column->addWidget(_notice);
    // Gives the card a defined state before the first real value: zero per cent and no notice.
    setCoefficient(0, false);
}

void CoiCard::setCoefficient(double coefficient, bool incomplete)
{
    // A plain text, since the number doesn't come from the catalog. A coefficient that isn't
    // finite is shown as zero.
    _value->setText(UiText::plain(coiPercentText(coefficient)));
    _notice->setVisible(incomplete);
}

QString CoiCard::valueText() const { return _value->text(); }

// Asks for the notice's own flag: isVisible() would also be false while the card or its window
// isn't shown.
bool CoiCard::showsIncompleteNotice() const { return !_notice->isHidden(); }

void CoiCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(currentAppTheme().scheme().surfaceContainerHighest);
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
}
