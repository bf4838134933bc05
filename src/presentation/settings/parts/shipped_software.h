#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One library or font that the program ships or links, with its licence.
struct ShippedSoftware {
    QString name;          // its own name, not translated
    QString licenceName;   // the licence's short name
    QStringList licenceFiles;  // resource paths of its licence texts, in reading order

    // The licence texts joined, each file after a blank line; empty when none can be read.
    QString licenceText() const;
};

// Everything on the licences page, in its order.
const QList<ShippedSoftware>& shippedSoftware();
