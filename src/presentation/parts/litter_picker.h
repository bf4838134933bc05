#pragma once

#include "domain/models/cat.h"
#include "domain/models/litter.h"
#include "presentation/parts/ui_text.h"
#include "repositories/subscription.h"

#include <QHash>
#include <QWidget>

#include <optional>

class DropDown;
struct AppContext;

// The drop-down through which a form or a report chooses one litter: "Select litter" (no
// litter) first, then the litters newest first, each named "dam × sire" by the parents'
// display names ("Select cat" for a parent that is not found). It follows the litter list
// of the repository while shown; for each delivered list it looks up the parents, and only
// the lookups of the newest list are shown (an older set that finishes late is dropped).
//
// The owner keeps the chosen id as with CatPicker: an id the list cannot show is kept and
// shows as "Select litter" until the user picks an entry.
class LitterPicker : public QWidget {
    Q_OBJECT
public:
    explicit LitterPicker(AppContext& context, QWidget* parent = nullptr);
    ~LitterPicker() override;

    void setSelectedLitterId(const std::optional<QString>& litterId);
    std::optional<QString> selectedLitterId() const;

    DropDown* dropDown() const { return _dropDown; }

    // The entry text of a litter: dam name, " × ", sire name.
    static QString pairTitle(const std::optional<Cat>& dam, const std::optional<Cat>& sire,
                             const AppLocalizations& localizations);

signals:
    // The user picked an entry: a litter's id, or none for "Select litter".
    void changed(const std::optional<QString>& litterId);

private:
    void _lookUpParents(const QList<Litter>& litters);
    void _show(const QList<Litter>& litters, const QHash<QString, std::optional<Cat>>& cats);

    AppContext& _context;
    DropDown* _dropDown;
    quint64 _generation = 0;
    Subscription _litters;  // last: dropped before the drop-down goes
};
