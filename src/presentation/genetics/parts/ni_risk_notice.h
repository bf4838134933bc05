#pragma once

#include "domain/models/cat.h"
#include "domain/models/ni_risk.h"

#include <QWidget>

class SafetyBox;

// The neonatal isoerythrolysis box of a pairing: nothing when the blood types carry no
// risk, a box in the error colours when the risk is high, one in the secondary colours
// when it cannot be told. Decided from the dam's and the sire's blood types.
class NiRiskNotice : public QWidget {
    Q_OBJECT
public:
    explicit NiRiskNotice(QWidget* parent = nullptr);

    void setParents(const Cat& dam, const Cat& sire);
    NiRisk risk() const { return _risk; }
    // True when a box is shown (the risk is not none).
    bool showsBox() const { return _risk != NiRisk::none; }
    SafetyBox* box() const { return _box; }

private:
    NiRisk _risk = NiRisk::none;
    SafetyBox* _box;
};
