#pragma once

#include "domain/models/payment_category.h"

#include <QString>

class AppLocalizations;

// The localized name of a payment category.
QString paymentCategoryLabel(const AppLocalizations& l, PaymentCategory category);
