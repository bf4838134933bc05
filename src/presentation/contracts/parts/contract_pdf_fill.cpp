/*
 * Turns the form's values and the looked-up records into the flat record the contract document is
 * made from, and builds its file name. Nothing is fetched here: a source that is absent leaves its
 * fields at their defaults.
 */
#include "presentation/contracts/parts/contract_pdf_fill.h"

#include "core/utils/format_currency.h"
#include "l10n/app_localizations.h"
#include "presentation/contracts/parts/contract_price.h"
#include "presentation/parts/format_date.h"

namespace {

std::optional<QString> trimmedOrNone(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

// Absent only when there is no cat; a cat with neither a registered nor a call name gives a
// present but empty string.
std::optional<QString> nameOf(const std::optional<Cat>& cat)
{
    if (!cat)
        return std::nullopt;
    return cat->registeredName.isEmpty() ? cat->callName.value_or(QString()) : cat->registeredName;
}

}  // namespace

ContractPdfData contractPdfData(const ContractPdfSources& s, const AppLocalizations& l)
{
    ContractPdfData d;
    d.type = s.type;
    d.date = s.date;
    d.catteryName = s.profile.catteryName.isEmpty() ? u"Kestova"_qs : s.profile.catteryName;
    d.breederName = s.profile.ownerName;
    // Empty parts are dropped before joining, so no stray commas appear: with only a street and a
    // postal code filled in, one ", " stands between them.
    QStringList address;
    for (const QString& part : {s.profile.address, s.profile.city, s.profile.province, s.profile.postalCode})
        if (!part.isEmpty())
            address.append(part);
    d.breederAddress = address.join(u", "_qs);
    d.breederPhone = trimmedOrNone(s.profile.phone);
    d.breederEmail = trimmedOrNone(s.profile.email);
    QStringList registry;
    for (const QString& part : {s.profile.registryOrg, s.profile.registryNumber})
        if (!part.isEmpty())
            registry.append(part);
    d.registryLine = trimmedOrNone(registry.join(u' '));

    // A chosen buyer record wins; otherwise the name noted on the kitten is used, without address,
    // phone or email.
    if (s.buyer) {
        d.buyerName = s.buyer->name;
        d.buyerAddress = s.buyer->address;
        d.buyerPhone = s.buyer->phone;
        d.buyerEmail = s.buyer->email;
    } else if (s.kitten) {
        d.buyerName = s.kitten->buyerName;
    }
    if (s.kitten) {
        d.subjectName = s.kitten->identifier;
        d.sex = s.kitten->sex == Sex::male ? l.catsSexMale() : l.catsSexFemale();
        d.color = s.kitten->color;
        d.microchip = s.kitten->microchipNumber;
        d.registration = s.kitten->registrationNumber;
    }
    // Birth date, breed and parents come from the litter, so a kitten without one leaves them
    // unset.
    if (s.litter) {
        d.dob = formatDate(s.litter->kitteningDate);
        d.breed = s.breedName;
        d.sire = nameOf(s.sire);
        d.dam = nameOf(s.dam);
    }
    if (s.price) {
        // Deposit and balance come from the same split, so a USD price of 1234.55 prints as 617.28
        // and 617.27.
        const DepositSplit split = DepositSplit::of(*s.price, s.currencyCode);
        d.price = formatCurrency(s.currencyCode, *s.price);
        d.deposit = formatCurrency(s.currencyCode, split.deposit);
        d.balance = formatCurrency(s.currencyCode, split.balance);
    }
    d.notes = trimmedOrNone(s.notes);
    d.copyrightLine = s.copyrightLine;
    d.legalBanner = l.legalNotAdviceBanner();
    return d;
}

QString contractPdfFileName(ContractType type, const QDateTime& date)
{
    return u"contract-"_qs + enumName(type) + u'-' + formatDate(date) + u".pdf"_qs;
}
