#pragma once

#include "domain/models/buyer.h"
#include "domain/models/expense.h"
#include "domain/models/payment.h"

#include <QDateTime>
#include <QColor>
#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

// One line of the financial summary: a payment (income) or an expense (a negative amount).
struct LedgerLine {
    QDateTime date;
    QString label;
    std::optional<QString> buyerName;
    double signedAmount = 0;
    std::optional<QString> notes;
    bool isExpense = false;

    // The date, the buyer's name and the notes when present, joined by " · ".
    QString subtitle() const;
    // Shown as money in (a plus, in green): a payment of zero or more. An expense is
    // shown as money out whatever its amount, zero included.
    bool shownAsIncome() const { return !isExpense && signedAmount >= 0; }
};

struct Ledger {
    double income = 0;
    double expenses = 0;
    double net = 0;
    QList<LedgerLine> lines;  // newest first

    // A payment's buyer is named only when its id names a listed buyer.
    static Ledger of(const QList<Payment>& payments, const QList<Expense>& expenses, const QList<Buyer>& buyers,
                     const AppLocalizations& l);
};

// Money colours: income and any figure of zero or more in green, expenses and figures
// below zero in red.
inline constexpr QRgb kMoneyPositive = 0xFF4CAF50;
inline constexpr QRgb kMoneyNegative = 0xFFFF5252;
