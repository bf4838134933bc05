#pragma once

#include <QString>
#include <QStringList>

// One gene tested in both parents: its trait name, the worded outcome lines of
// the cross, and whether some offspring may be affected.
struct GeneticMatchSection {
    QString title = {};
    QStringList lines = {};
    bool warning = false;
};
