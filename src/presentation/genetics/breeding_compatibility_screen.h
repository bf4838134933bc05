#pragma once

#include "domain/models/cat.h"
#include "domain/models/cat_summary.h"
#include "presentation/genetics/parts/load_compatibility.h"
#include "repositories/subscription.h"

#include <QWidget>

#include <optional>

class BusyIndicator;
class CatPicker;
class PairingSafetyNotices;
class QPushButton;
class QVBoxLayout;
class ResultCard;
struct AppContext;

// "/genetics/compatibility": a planned pairing of a sire and a dam of the cattery, with
// the safety notices, the kittens' inbreeding, the parents' relatedness and common
// ancestors, each parent's pedigree diversity and the outcome of every gene both were
// tested for; exported as a PDF to the print preview.
//
// Figures are computed only for a pair the pickers show: a listed male and a listed
// female, two different cats. Only the latest computation is ever shown.
class BreedingCompatibilityScreen : public QWidget {
    Q_OBJECT
public:
    BreedingCompatibilityScreen(AppContext& context, std::optional<QString> sireId, std::optional<QString> damId,
                                QWidget* parent = nullptr);
    ~BreedingCompatibilityScreen() override;

    CatPicker* sirePicker() const { return _sirePicker; }
    CatPicker* damPicker() const { return _damPicker; }
    PairingSafetyNotices* notices() const { return _notices; }
    bool isComputing() const;
    // The figures shown, if any.
    const std::optional<CompatibilityData>& shownData() const { return _data; }
    QList<ResultCard*> resultCards() const;
    QPushButton* exportButton() const { return _export; }
    bool isExporting() const { return _exporting; }

    void exportPdf();

protected:
    void changeEvent(QEvent* event) override;

private:
    void _refresh();
    void _clearResults();
    void _showResults(const CompatibilityData& data);
    bool _listed(const std::optional<QString>& id, Sex sex) const;

    AppContext& _context;
    std::optional<QString> _sireId;
    std::optional<QString> _damId;
    std::optional<QList<CatSummary>> _cats;
    quint64 _generation = 0;
    QString _computedPair;  // the pair of the figures shown or being computed
    std::optional<CompatibilityData> _data;
    bool _exporting = false;

    class FormFrame* _page;
    CatPicker* _sirePicker;
    CatPicker* _damPicker;
    PairingSafetyNotices* _notices;
    BusyIndicator* _progress;
    QWidget* _results;
    QVBoxLayout* _resultsColumn;
    QPushButton* _export;
    Subscription _catsSubscription;
};
