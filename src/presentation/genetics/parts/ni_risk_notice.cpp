/*
 * Shows or hides one SafetyBox according to the risk that the parents' blood types give.
 * setParents() stores the risk, fills the box with the colours, glyph and texts for it, and sets
 * the widget's visibility last. It can be called again for another pair, since each visible case
 * sets every part of the box that differs.
 */
#include "presentation/genetics/parts/ni_risk_notice.h"

#include "core/theme/app_theme.h"
#include "domain/genetics/neonatal_isoerythrolysis_risk.h"
#include "l10n/app_localizations.h"
#include "presentation/genetics/parts/safety_box.h"

#include <QVBoxLayout>

namespace {

// A container colour, or its base colour when the scheme has none.
QColor roleOr(const QColor& role, const QColor& fallback)
{
    // A default-constructed QColor is invalid, which is how a scheme without the role shows up
    // here.
    return role.isValid() ? role : fallback;
}

}  // namespace

NiRiskNotice::NiRiskNotice(QWidget* parent) : QWidget(parent), _box(new SafetyBox({}, {}, this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_box);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);  // as high as the wrapped text needs
    // Matches the initial risk of none. An explicit hide also keeps the notice hidden when its
    // parent is shown.
    hide();
}

// The dam comes first, and swapping the two changes the result, as the risk depends on which
// parent is the mother.
void NiRiskNotice::setParents(const Cat& dam, const Cat& sire)
{
    _risk = neonatalIsoerythrolysisRisk(dam.bloodType, sire.bloodType);
    switch (_risk) {
    case NiRisk::none:
        // The box keeps its earlier content, which stays unseen because the widget is hidden
        // below.
        break;
    case NiRisk::high:
        _box->setColors([](const AppTheme& t) { return roleOr(t.scheme().errorContainer, t.scheme().error); },
                        [](const AppTheme& t) { return roleOr(t.scheme().onErrorContainer, t.scheme().onError); });
        _box->setGlyph(u"bloodtype"_qs);
        _box->setTitle(&AppLocalizations::niRiskHighTitle);
        _box->setBody(&AppLocalizations::niRiskHighBody);
        break;
    case NiRisk::unknown:
        _box->setColors(
            [](const AppTheme& t) { return roleOr(t.scheme().secondaryContainer, t.scheme().secondary); },
            [](const AppTheme& t) { return roleOr(t.scheme().onSecondaryContainer, t.scheme().onSecondary); });
        _box->setGlyph(u"help_outline"_qs);
        _box->setTitle(&AppLocalizations::niRiskUnknownTitle);
        _box->setBody(&AppLocalizations::niRiskUnknownBody);
        break;
    }
    setVisible(_risk != NiRisk::none);
}
