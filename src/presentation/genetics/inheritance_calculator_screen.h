#pragma once

#include "domain/models/genetic_inheritance_pattern.h"
#include "domain/models/genetic_result_status.h"

#include <QWidget>

class DropDown;
class KitLabel;
class NoticeBox;
class ProbabilityBreakdown;
class QVBoxLayout;
struct AppContext;

// "/genetics/calculator": the expected results of the kittens of a sire and a dam for one
// gene, recomputed on every choice. Stores and reads nothing.
class InheritanceCalculatorScreen : public QWidget {
    Q_OBJECT
public:
    explicit InheritanceCalculatorScreen(AppContext& context, QWidget* parent = nullptr);

    DropDown* patternField() const { return _pattern; }
    DropDown* sireField() const { return _sire; }
    DropDown* damField() const { return _dam; }
    // The outcome shown: the breakdowns, or the notice when the cross cannot be computed.
    QList<ProbabilityBreakdown*> breakdowns() const;
    NoticeBox* insufficientInfo() const { return _notice; }

private:
    void _showOutcome();

    GeneticInheritancePattern _patternValue = GeneticInheritancePattern::autosomalRecessive;
    GeneticResultStatus _sireValue = GeneticResultStatus::clear;
    GeneticResultStatus _damValue = GeneticResultStatus::clear;
    DropDown* _pattern;
    DropDown* _sire;
    DropDown* _dam;
    QVBoxLayout* _outcome;
    NoticeBox* _notice = nullptr;
};
