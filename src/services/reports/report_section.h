#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// One section of a simple report: a heading, label/value rows, bulleted lines
// and an optional note, all worded by the report screen.
struct ReportSection {
    QString title = {};
    QList<QPair<QString, QString>> rows = {};
    QStringList bullets = {};
    std::optional<QString> note = {};
};
