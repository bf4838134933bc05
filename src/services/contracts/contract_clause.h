#pragma once

#include <QString>
#include <QStringList>

// One numbered clause of a contract: its heading with the number ("3. Deposit")
// and its paragraphs in print order.
struct ContractClause {
    QString title = {};
    QStringList paragraphs = {};
};
