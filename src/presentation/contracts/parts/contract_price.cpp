/*
 * Reads the price typed into a contract and splits a price into deposit and balance in whole minor
 * units.
 */
#include "presentation/contracts/parts/contract_price.h"

#include "core/utils/parse_strict_number.h"

#include <QRegularExpression>

#include <cmath>

ContractPrice ContractPrice::read(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    // An empty field is no problem: no value, and Problem::none.
    if (trimmed.isEmpty())
        return {};
    // The lookahead refuses exactly three digits only: "1,500" matches, while "1,2345" passes and
    // is read as 1.2345.
    static const QRegularExpression thousands(u",\\d{3}(?!\\d)"_qs);
    if (thousands.match(trimmed).hasMatch())
        return {.value = std::nullopt, .problem = Problem::ambiguousComma};
    QString pointed = trimmed;
    pointed.replace(u',', u'.');
    const std::optional<double> number = parseStrictNumber(pointed);
    if (!number)
        return {.value = std::nullopt, .problem = Problem::unreadable};
    return {.value = number, .problem = Problem::none};
}

int currencyDecimals(const QString& currencyCode)
{
    return currencyCode == u"JPY"_qs ? 0 : 2;
}

DepositSplit DepositSplit::of(double price, const QString& currencyCode)
{
    const double unit = std::pow(10.0, currencyDecimals(currencyCode));
    // For USD 0.05, minor is 5, the deposit rounds 2.5 up to 3 and the balance is 2: 0.03 and
    // 0.02.
    const double minor = std::round(price * unit);
    // Half of the price, halves rounded away from zero; the balance is the rest.
    const double deposit = std::round(minor / 2);
    return {.deposit = deposit / unit, .balance = (minor - deposit) / unit};
}
