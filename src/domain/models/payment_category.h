/*
 * Names what a Payment is for; a new Payment starts as other.
 */
#pragma once

#include "domain/models/enum_names.h"

KESTOVA_ENUM(PaymentCategory, deposit, balance, fullPrice, other);
