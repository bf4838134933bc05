/*
 * Fills a drop-down with the cats a form may choose from. Each delivery from the repository is
 * kept, filtered by sex and excluded id, sorted and turned into entries behind a first entry for
 * no cat. The selected id lives in the drop-down alone, and its picks are passed on as changed().
 */
#include "presentation/parts/cat_picker.h"

#include "core/data/app_context.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/cat_display_name.h"
#include "presentation/parts/drop_down.h"
#include "repositories/cat_repository.h"

#include <QVBoxLayout>

#include <algorithm>

namespace {

// Those of the sex (all without one), by registered name as UTF-16 code units: no locale
// collation, so upper case sorts before lower case.
QList<const CatSummary*> offeredCats(const QList<CatSummary>& cats, std::optional<Sex> sex,
                                     const std::optional<QString>& excluded)
{
    // The pointers lead into the caller's list, which must outlive them unchanged.
    QList<const CatSummary*> offered;
    offered.reserve(cats.size());
    for (const CatSummary& cat : cats)
        if ((!sex || cat.sex == *sex) && (!excluded || cat.id != *excluded))
            offered.append(&cat);
    const auto byName = [](const CatSummary* a, const CatSummary* b) {
        const QStringView x = a->registeredName;
        const QStringView y = b->registeredName;
        // A character beyond the basic plane compares by its surrogates: U+1F600 starts with
        // 0xD83D and so sorts before U+FF21, though its code point is higher.
        return std::lexicographical_compare(x.utf16(), x.utf16() + x.size(), y.utf16(), y.utf16() + y.size());
    };
    // The repository's order differs only for names beyond the basic plane.
    if (!std::is_sorted(offered.begin(), offered.end(), byName))
        std::stable_sort(offered.begin(), offered.end(), byName);
    return offered;
}

}  // namespace

CatPicker::CatPicker(AppContext& context, const UiText& label, std::optional<Sex> sex, QWidget* parent)
    : QWidget(parent), _sex(sex), _dropDown(new DropDown(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_dropDown);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    _dropDown->setLabel(label);
    // Puts the "no cat" entry in place before the first delivery; without a repository it stays
    // the only one.
    _showCats({});
    connect(_dropDown, &DropDown::picked, this, &CatPicker::changed);

    if (CatRepository* cats = AppDataScope::of(context).catRepository)
        _cats = cats->watchSummaries().listen(this, [this](const QList<CatSummary>& list) { _showCats(list); });
}

CatPicker::~CatPicker() = default;

void CatPicker::setSelectedCatId(const std::optional<QString>& catId)
{
    _dropDown->setValue(catId);
}

std::optional<QString> CatPicker::selectedCatId() const
{
    return _dropDown->value();
}

void CatPicker::setExcludedCatId(const std::optional<QString>& catId)
{
    _excluded = catId;
    // Builds the entries again from the last delivery, so the exclusion takes effect without
    // waiting for a new one.
    _showCats(_lastCats);
}

void CatPicker::_showCats(const QList<CatSummary>& cats)
{
    _lastCats = cats;
    QList<DropDownItem> items{{std::nullopt, &AppLocalizations::catFormSelectCat}};
    // Read from the member, which stays alive while the pointers are in use.
    const QList<const CatSummary*> offered = offeredCats(_lastCats, _sex, _excluded);
    items.reserve(offered.size() + 1);
    for (const CatSummary* cat : offered)
        items.append({cat->id, UiText::plain(catDisplayName(*cat))});
    // The drop-down keeps its value whatever the entries.
    _dropDown->setItems(items);
}
