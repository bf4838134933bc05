#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// What the price field of a contract holds.
struct ContractPrice {
    enum class Problem { none, ambiguousComma, unreadable };

    std::optional<double> value;  // absent for an empty field or a problem
    Problem problem = Problem::none;

    // Trimmed; a comma stands for the decimal point ("12,5" is 12.5), except that a
    // comma followed by exactly three digits may be a thousands mark ("1,500") and is
    // refused; whatever the strict reader cannot read then ("1.500,00") is refused too.
    static ContractPrice read(QStringView text);
};

// A price split into a deposit of half the price and the balance, worked in the
// currency's smallest unit so that the two always add up to the price (JPY 1001 gives
// 501 and 500).
struct DepositSplit {
    double deposit = 0;
    double balance = 0;

    static DepositSplit of(double price, const QString& currencyCode);
};

// The decimals of an amount in the currency: none for JPY, two for every other code.
int currencyDecimals(const QString& currencyCode);
