/*
 * Supplies the text printed for the contract's fields: the stored value when there is one,
 * otherwise a row of underscores to be filled in by hand. The accessors pass their optional field
 * to one of two helpers, which differ only in the blank they fall back on.
 */
#include "services/contracts/contract_pdf_data.h"

QString contractTextBlank()
{
    return QString(25, QChar(u'_'));
}

QString contractMoneyBlank()
{
    return QStringLiteral("$") + QString(10, QChar(u'_'));
}

static QString textOrBlank(const std::optional<QString>& value)
{
    // The first test guards the dereference, and the second treats an empty string as missing. A
    // string of spaces still counts as a value.
    return value && !value->isEmpty() ? *value : contractTextBlank();
}

static QString moneyOrBlank(const std::optional<QString>& value)
{
    // A given amount is returned unchanged: the dollar sign belongs to the blank alone, so "600"
    // prints without one.
    return value && !value->isEmpty() ? *value : contractMoneyBlank();
}

QString ContractPdfData::buyerNameOrBlank() const { return textOrBlank(buyerName); }
QString ContractPdfData::buyerAddressOrBlank() const { return textOrBlank(buyerAddress); }
QString ContractPdfData::subjectNameOrBlank() const { return textOrBlank(subjectName); }
QString ContractPdfData::breedOrBlank() const { return textOrBlank(breed); }
QString ContractPdfData::dobOrBlank() const { return textOrBlank(dob); }
QString ContractPdfData::sexOrBlank() const { return textOrBlank(sex); }
QString ContractPdfData::colorOrBlank() const { return textOrBlank(color); }
QString ContractPdfData::sireOrBlank() const { return textOrBlank(sire); }
QString ContractPdfData::damOrBlank() const { return textOrBlank(dam); }
QString ContractPdfData::microchipOrBlank() const { return textOrBlank(microchip); }
QString ContractPdfData::registrationOrBlank() const { return textOrBlank(registration); }
QString ContractPdfData::priceOrBlank() const { return moneyOrBlank(price); }
QString ContractPdfData::depositOrBlank() const { return moneyOrBlank(deposit); }
QString ContractPdfData::balanceOrBlank() const { return moneyOrBlank(balance); }

bool ContractPdfData::isKittenAgreement() const
{
    return type == ContractType::kittenReservation || type == ContractType::kittenPurchaseInFull;
}
