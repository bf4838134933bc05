/*
 * Fills a drop-down with litters named by their parents. Each litter list the repository delivers
 * goes to _lookUpParents(), which asks for the distinct parents, and _show() rebuilds the entries
 * once the last answer is in. A generation counter ties the answers to the list that asked for
 * them. The chosen id is held by the drop-down alone.
 */
#include "presentation/parts/litter_picker.h"

#include "core/data/app_context.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/cat_display_name.h"
#include "presentation/parts/drop_down.h"
#include "repositories/cat_repository.h"
#include "repositories/litter_repository.h"

#include <QFuture>
#include <QVBoxLayout>

#include <memory>

LitterPicker::LitterPicker(AppContext& context, QWidget* parent)
    : QWidget(parent), _context(context), _dropDown(new DropDown(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_dropDown);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    _dropDown->setLabel(&AppLocalizations::reportsSelectLitter);
    // Gives the drop-down its "no litter" entry before any list has been delivered; without a
    // litter repository it stays the only one.
    _dropDown->setItems({{std::nullopt, &AppLocalizations::reportsSelectLitter}});
    connect(_dropDown, &DropDown::picked, this, &LitterPicker::changed);

    if (LitterRepository* litters = AppDataScope::of(context).litterRepository)
        _litters = litters->watchAll().listen(this, [this](const QList<Litter>& list) { _lookUpParents(list); });
}

LitterPicker::~LitterPicker() = default;

void LitterPicker::setSelectedLitterId(const std::optional<QString>& litterId)
{
    _dropDown->setValue(litterId);
}

std::optional<QString> LitterPicker::selectedLitterId() const
{
    return _dropDown->value();
}

QString LitterPicker::pairTitle(const std::optional<Cat>& dam, const std::optional<Cat>& sire,
                                const AppLocalizations& localizations)
{
    return catDisplayName(dam, localizations) + u" \u00D7 "_qs + catDisplayName(sire, localizations);
}

void LitterPicker::_lookUpParents(const QList<Litter>& litters)
{
    // Counted up before the early return below, so that an empty list also makes lookups still
    // under way stale.
    const quint64 generation = ++_generation;
    CatRepository* cats = AppDataScope::of(_context).catRepository;

    // Each parent is read once, however many litters name it.
    QStringList ids;
    // Litters A × B and A × C give the ids A, B and C, thus three reads. Empty ids are left out
    // and end up as parents not found.
    for (const Litter& litter : litters) {
        for (const QString& id : {litter.damId, litter.sireId})
            if (!id.isEmpty() && !ids.contains(id))
                ids.append(id);
    }

    // Shared by the callbacks of one run, which finish after this method has returned.
    struct Pending {
        QList<Litter> litters;
        QHash<QString, std::optional<Cat>> cats;
        qsizetype outstanding = 0;
    };
    auto pending = std::make_shared<Pending>(Pending{litters, {}, ids.size()});
    // With no reads to wait for, no answer would ever bring the count to zero, so the entries are
    // shown here.
    if (!cats || ids.isEmpty()) {
        _show(litters, {});
        return;
    }

    // A parent that cannot be read counts as not found; a newer list makes these answers stale.
    const auto answer = [this, generation, pending](const QString& id, std::optional<Cat> cat) {
        if (generation != _generation)
            return;
        // Stored before counting down, so that the last answer is part of what _show() gets. With
        // three ids the count goes 3, 2, 1, 0.
        pending->cats.insert(id, std::move(cat));
        if (--pending->outstanding == 0)
            _show(pending->litters, pending->cats);
    };
    for (const QString& id : ids) {
        // Each read has to answer, found or failed, or the count never reaches zero. Having this
        // as the context runs the handlers in the picker's thread and drops them once the picker
        // is gone.
        cats->getById(id)
            .then(this, [answer, id](const std::optional<Cat>& cat) { answer(id, cat); })
            .onFailed(this, [answer, id] { answer(id, std::nullopt); });
    }
}

void LitterPicker::_show(const QList<Litter>& litters, const QHash<QString, std::optional<Cat>>& cats)
{
    QList<DropDownItem> items{{std::nullopt, &AppLocalizations::reportsSelectLitter}};
    for (const Litter& litter : litters) {
        // An id missing from the hash gives an empty optional, the same as a parent that was not
        // found.
        const std::optional<Cat> dam = cats.value(litter.damId);
        const std::optional<Cat> sire = cats.value(litter.sireId);
        // The text is made later, for the localizations passed in, so the parents are captured by
        // value: the locals are gone by then.
        items.append({litter.id, [dam, sire](const AppLocalizations& l) { return pairTitle(dam, sire, l); }});
    }
    // The drop-down keeps its value whatever the entries.
    _dropDown->setItems(items);
}
