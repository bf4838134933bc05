#pragma once

#include "domain/models/cat.h"
#include "presentation/genetics/parts/ni_risk_notice.h"

#include <QFuture>
#include <QWidget>

#include <functional>
#include <optional>

class SafetyBox;

// Looks one cat up by id: the cat, or none when no cat has that id.
using CatLookup = std::function<QFuture<std::optional<Cat>>(const QString& catId)>;

// Breeds whose defining trait is dominant and harmful when inherited twice.
bool isDominantTraitBreed(const QString& breedId);
// Both cats of one of those breeds (breed ids compared exactly).
bool isDominantTraitPairing(const Cat& sire, const Cat& dam);

// The two welfare warnings under the sire and dam pickers of a pairing: the neonatal
// isoerythrolysis box and the box for two cats of a dominant-trait breed. It shows
// nothing while either id is missing, both are the same, a cat is not found or a lookup
// fails, and nothing when neither warning applies.
//
// Every showPair() looks both cats up again (sire first). A new pair removes what was
// shown at once; the same pair keeps its notices until the new lookups finish. Only the
// answer to the latest showPair() is ever shown.
class PairingSafetyNotices : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTopGap = 12;
    static constexpr int kBoxGap = 8;

    explicit PairingSafetyNotices(CatLookup lookup, QWidget* parent = nullptr);

    void showPair(const std::optional<QString>& sireId, const std::optional<QString>& damId);

    // True once the latest lookups have answered (or when there was nothing to look up).
    bool isSettled() const { return _settled; }
    // What is shown now.
    bool showsRiskBox() const;
    bool showsDominantTraitBox() const;
    NiRiskNotice* riskNotice() const { return _risk; }
    SafetyBox* dominantTraitBox() const { return _dominant; }

signals:
    // The latest lookups answered and the panel shows their result.
    void settled();

private:
    struct Lookups;
    void _answer(const std::shared_ptr<Lookups>& lookups);
    void _showNothing();
    void _show(const Cat& sire, const Cat& dam);

    CatLookup _lookup;
    QString _pairKey;
    quint64 _generation = 0;
    bool _settled = true;
    NiRiskNotice* _risk;
    QWidget* _gap;
    SafetyBox* _dominant;
};
