/*
 * Maps a payment category to its text in the given localization; a value outside the enumerators
 * falls past the switch and reads as "other".
 */
#include "presentation/buyers/parts/payment_category_label.h"

#include "l10n/app_localizations.h"

QString paymentCategoryLabel(const AppLocalizations& l, PaymentCategory category)
{
    switch (category) {
    case PaymentCategory::deposit: return l.paymentCategoryDeposit();
    case PaymentCategory::balance: return l.paymentCategoryBalance();
    case PaymentCategory::fullPrice: return l.paymentCategoryFullPrice();
    case PaymentCategory::other: return l.paymentCategoryOther();
    }
    return l.paymentCategoryOther();
}
