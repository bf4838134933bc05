#pragma once

#include <QString>

// An amount as money text in the given ISO 4217 currency, always with US English
// conventions: "," between groups of three digits, "." before the decimals, the symbol
// directly before the digits and "-" before the symbol ("-$1,234.50"). JPY has no
// decimals, every other code two. Rounding is half away from zero on the binary value
// of the fraction (1.005 gives 1.00); an amount that rounds to zero shows no sign.
// NaN gives "NaN"; an infinite amount gives the symbol and "∞".
QString formatCurrency(const QString& currencyCode, double amount);

// "$" for USD, CAD, AUD, NZD, MXN; "€" EUR; "£" GBP; "¥" JPY; "kr" SEK, NOK, DKK;
// any other code (CHF included) is its own symbol.
QString currencySymbol(const QString& currencyCode);
