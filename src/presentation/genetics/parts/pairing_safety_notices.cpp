/*
 * Looks up both cats of a pairing and shows the warnings that apply to them. showPair() starts two
 * lookups that fill one shared Lookups, and the second answer to arrive calls _answer(), which
 * shows the result or hides the panel. Each call raises _generation, so answers to an earlier call
 * are recognized and dropped. Hiding works on the whole panel, while _show() sets each box anew.
 */
#include "presentation/genetics/parts/pairing_safety_notices.h"

#include "core/theme/app_theme.h"
#include "domain/genetics/neonatal_isoerythrolysis_risk.h"
#include "l10n/app_localizations.h"
#include "presentation/genetics/parts/safety_box.h"

#include <QVBoxLayout>


bool isDominantTraitBreed(const QString& breedId)
{
    // The comparison is case-sensitive, so the ids must be written exactly like this.
    return breedId == u"scottish-fold" || breedId == u"manx" || breedId == u"munchkin";
}

bool isDominantTraitPairing(const Cat& sire, const Cat& dam)
{
    // A cat without a breed never matches, and neither do two different breeds of the list, such
    // as manx with munchkin.
    return sire.breedId && dam.breedId && *sire.breedId == *dam.breedId && isDominantTraitBreed(*sire.breedId);
}

// The two answers of one showPair(); `generation` tells whether it is still the latest.
struct PairingSafetyNotices::Lookups {
    quint64 generation = 0;
    // Counts down to zero; it needs no lock because both continuations run on the widget's thread.
    int pending = 2;
    bool failed = false;
    std::optional<Cat> sire;
    std::optional<Cat> dam;
};

PairingSafetyNotices::PairingSafetyNotices(CatLookup lookup, QWidget* parent)
    : QWidget(parent),
      _lookup(std::move(lookup)),
      _risk(new NiRiskNotice(this)),
      _gap(new QWidget(this)),
      _dominant(new SafetyBox(
          [](const AppTheme& t) {
              return t.scheme().errorContainer.isValid() ? t.scheme().errorContainer : t.scheme().error;
          },
          [](const AppTheme& t) {
              return t.scheme().onErrorContainer.isValid() ? t.scheme().onErrorContainer : t.scheme().onError;
          },
          this))
{
    _gap->setFixedHeight(kBoxGap);
    _dominant->setGlyph(u"warning_amber"_qs);
    _dominant->setBody(&AppLocalizations::dominantTraitPairingWarning);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, kTopGap, 0, 0);
    column->setSpacing(0);
    column->addWidget(_risk);
    column->addWidget(_gap);
    column->addWidget(_dominant);
    column->addStretch(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    _showNothing();
}

bool PairingSafetyNotices::showsRiskBox() const
{
    // isHidden() tells whether a widget was hidden explicitly, so the answer holds even before the
    // window is on screen. The panel is checked too, because a box keeps its own state while the
    // panel is hidden.
    return !isHidden() && !_risk->isHidden();
}

bool PairingSafetyNotices::showsDominantTraitBox() const
{
    return !isHidden() && !_dominant->isHidden();
}

void PairingSafetyNotices::showPair(const std::optional<QString>& sireId, const std::optional<QString>& damId)
{
    // Raised before the early return as well, so clearing a picker also discards lookups that are
    // still running.
    const quint64 generation = ++_generation;
    if (!sireId || !damId || *sireId == *damId || !_lookup) {
        // Forgetting the key makes the same pair count as new when it is chosen again.
        _pairKey.clear();
        _showNothing();
        _settled = true;
        // Emitted before showPair() returns, so a listener must be connected beforehand.
        emit settled();
        return;
    }
    // The order counts: swapping sire and dam gives another key and removes the notices at once.
    const QString key = *sireId + u'|' + *damId;
    if (key != _pairKey) {
        _pairKey = key;
        _showNothing();
    }
    _settled = false;

    auto lookups = std::make_shared<Lookups>();
    lookups->generation = generation;
    // Both lookups go out before either answer is handled; ready answers run at once.
    QFuture<std::optional<Cat>> sire = _lookup(*sireId);
    QFuture<std::optional<Cat>> dam = _lookup(*damId);
    // Builds the handler for one lookup; the member pointer chooses which of the two cats it
    // fills.
    auto take = [this, lookups](std::optional<Cat> Lookups::*slot) {
        return [this, lookups, slot](QFuture<std::optional<Cat>> answer) {
            // A failed or cancelled lookup has no result.
            if (answer.resultCount() > 0)
                lookups.get()->*slot = answer.result();
            else
                lookups->failed = true;
            if (--lookups->pending == 0)
                _answer(lookups);
        };
    };
    // With this widget as the context, the handlers are dropped if it is destroyed first.
    sire.then(this, take(&Lookups::sire));
    dam.then(this, take(&Lookups::dam));
}

void PairingSafetyNotices::_answer(const std::shared_ptr<Lookups>& lookups)
{
    if (lookups->generation != _generation)
        return;  // a later showPair() is on its way
    // One failed lookup or missing cat hides everything, as both warnings need both parents.
    if (lookups->failed || !lookups->sire || !lookups->dam)
        _showNothing();
    else
        _show(*lookups->sire, *lookups->dam);
    _settled = true;
    emit settled();
}

void PairingSafetyNotices::_showNothing()
{
    hide();
}

void PairingSafetyNotices::_show(const Cat& sire, const Cat& dam)
{
    // setParents() takes the dam first, the reverse of this method's order.
    _risk->setParents(dam, sire);
    const bool risk = _risk->risk() != NiRisk::none;
    const bool dominant = isDominantTraitPairing(sire, dam);
    // The gap separates two boxes, so it takes up room only when both are shown.
    _gap->setVisible(risk && dominant);
    _dominant->setVisible(dominant);
    setVisible(risk || dominant);
}
