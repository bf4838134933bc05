#pragma once

#include "domain/models/cat_summary.h"
#include "presentation/parts/ui_text.h"
#include "repositories/subscription.h"

#include <QWidget>

#include <optional>

class DropDown;
struct AppContext;

// The drop-down through which a form chooses one cat: "Select cat" (no cat) first, then
// the cats of the given sex (all without one) by registered name, named as lists name
// them. It follows the cat list of the repository while shown.
//
// The form owns the chosen id: it sets it with setSelectedCatId and hears of the user's
// picks through changed(). An id the list cannot show (a deleted cat, one of the other
// sex, the list not delivered yet) shows as "Select cat" but is kept, and selectedCatId()
// still gives it, until the user picks an entry; a new delivery of the list never changes it.
class CatPicker : public QWidget {
    Q_OBJECT
public:
    CatPicker(AppContext& context, const UiText& label, std::optional<Sex> sex = std::nullopt,
              QWidget* parent = nullptr);
    ~CatPicker() override;

    void setSelectedCatId(const std::optional<QString>& catId);
    std::optional<QString> selectedCatId() const;
    // A cat left out of the list (the cat a form edits, which cannot be its own parent).
    void setExcludedCatId(const std::optional<QString>& catId);

    DropDown* dropDown() const { return _dropDown; }

signals:
    // The user picked an entry: a cat's id, or none for "Select cat". Never sent for
    // setSelectedCatId or a new delivery of the list.
    void changed(const std::optional<QString>& catId);

private:
    void _showCats(const QList<CatSummary>& cats);

    std::optional<Sex> _sex;
    std::optional<QString> _excluded;
    QList<CatSummary> _lastCats;
    DropDown* _dropDown;
    Subscription _cats;  // last: dropped before the drop-down goes
};
