#pragma once

#include "domain/genetics/genetic_cross_result.h"
#include "presentation/parts/ui_text.h"

#include <QWidget>

class KitLabel;

// One outcome of a cross as rows of a status label, a bar filled to the probability and
// the whole percentage, highest first, under a heading in the primary colour.
class ProbabilityBreakdown : public QWidget {
    Q_OBJECT
public:
    ProbabilityBreakdown(const UiText& heading, const GeneticCrossResult::Outcome& outcome, QWidget* parent = nullptr);

    QString heading() const;
    // "label: percentage" per row, in the shown order.
    QStringList rowTexts() const;

private:
    KitLabel* _heading;
    QList<std::pair<KitLabel*, KitLabel*>> _rows;
};
