/*
 * Merges payments and expenses into one dated list and adds up the totals in the same pass.
 * Category names are translated while the lines are built, so a ledger belongs to one language.
 */
#include "presentation/financials/parts/ledger.h"

#include "l10n/app_localizations.h"
#include "presentation/buyers/parts/payment_category_label.h"
#include "presentation/litters/parts/expense_labels.h"
#include "presentation/parts/format_date.h"

#include <QHash>

#include <algorithm>

QString LedgerLine::subtitle() const
{
    QStringList parts{formatDate(date)};
    if (buyerName && !buyerName->isEmpty())
        parts.append(*buyerName);
    if (notes && !notes->isEmpty())
        parts.append(*notes);
    return parts.join(u" · "_qs);
}

Ledger Ledger::of(const QList<Payment>& payments, const QList<Expense>& expenses, const QList<Buyer>& buyers,
                  const AppLocalizations& l)
{
    // Indexed by id once, so naming a buyer does not search the list for each payment.
    QHash<QString, QString> names;
    for (const Buyer& buyer : buyers)
        names.insert(buyer.id, buyer.name);

    Ledger ledger;
    ledger.lines.reserve(payments.size() + expenses.size());
    for (const Payment& payment : payments) {
        ledger.income += payment.amount;
        std::optional<QString> buyer;
        if (payment.buyerId && names.contains(*payment.buyerId))
            buyer = names.value(*payment.buyerId);
        ledger.lines.append({payment.date, paymentCategoryLabel(l, payment.category), buyer, payment.amount, payment.notes});
    }
    for (const Expense& expense : expenses) {
        ledger.expenses += expense.amount;
        // Stored negated but added to the total as it is: payments of 500 and 200 with an expense
        // of 150 give a line of -150, expenses 150 and net 550.
        ledger.lines.append({expense.date, expenseCategoryLabel(l, expense.category), std::nullopt, -expense.amount,
                             expense.notes, true});
    }
    ledger.net = ledger.income - ledger.expenses;
    // Stable, so lines with equal dates keep payments ahead of expenses.
    std::stable_sort(ledger.lines.begin(), ledger.lines.end(),
                     [](const LedgerLine& a, const LedgerLine& b) { return a.date > b.date; });
    return ledger;
}
