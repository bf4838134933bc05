#pragma once

#include "domain/models/contract_type.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Everything the contract document prints, as the contract form fills it:
// texts already localized, amounts already formatted as money.
struct ContractPdfData {
    ContractType type = ContractType::other;
    QDateTime date = {};
    QString catteryName = {};
    QString breederName = {};
    QString breederAddress = {};
    std::optional<QString> breederPhone = {};
    std::optional<QString> breederEmail = {};
    std::optional<QString> registryLine = {};
    std::optional<QString> buyerName = {};
    std::optional<QString> buyerAddress = {};
    std::optional<QString> buyerPhone = {};
    std::optional<QString> buyerEmail = {};
    std::optional<QString> subjectName = {};
    std::optional<QString> breed = {};
    std::optional<QString> dob = {};
    std::optional<QString> sex = {};
    std::optional<QString> color = {};
    std::optional<QString> sire = {};
    std::optional<QString> dam = {};
    std::optional<QString> microchip = {};
    std::optional<QString> registration = {};
    std::optional<QString> price = {};
    std::optional<QString> deposit = {};
    std::optional<QString> balance = {};
    std::optional<QString> notes = {};
    QString copyrightLine = {};
    QString legalBanner = {};

    // The field when present and not empty, else a blank line for handwriting.
    QString buyerNameOrBlank() const;
    QString buyerAddressOrBlank() const;
    QString subjectNameOrBlank() const;
    QString breedOrBlank() const;
    QString dobOrBlank() const;
    QString sexOrBlank() const;
    QString colorOrBlank() const;
    QString sireOrBlank() const;
    QString damOrBlank() const;
    QString microchipOrBlank() const;
    QString registrationOrBlank() const;
    // Money blanks are "$" and ten underscores whatever the currency.
    QString priceOrBlank() const;
    QString depositOrBlank() const;
    QString balanceOrBlank() const;

    // Reservations and purchases in full: the agreements about a kitten.
    bool isKittenAgreement() const;
};

// 25 underscores: the blank of a text field.
QString contractTextBlank();
// "$" and 10 underscores: the blank of an amount.
QString contractMoneyBlank();
