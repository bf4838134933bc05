#pragma once

#include <QString>

#include <optional>

// Builders of the locations that carry record ids. Each id becomes one percent-encoded
// path segment, so ids from restored files can never open another page.
class AppRoutes {
public:
    static QString catDetail(const QString& catId);
    static QString catEdit(const QString& catId);
    static QString catHealthNew(const QString& catId);
    static QString catHealthEdit(const QString& catId, const QString& healthId);
    static QString catGeneticsNew(const QString& catId);
    static QString catGeneticsEdit(const QString& catId, const QString& geneticTestId);
    static QString catPedigree(const QString& catId);
    static QString breedRecommendedTests(const QString& breedId);
    static QString breedingCompatibility(const std::optional<QString>& sireId = std::nullopt,
                                         const std::optional<QString>& damId = std::nullopt);
    static QString breedingDetail(const QString& breedingRecordId);
    static QString breedingEdit(const QString& breedingRecordId);
    static QString buyerEdit(const QString& buyerId);
    static QString contractEdit(const QString& contractId);
    static QString documentEdit(const QString& documentId);
    static QString taskEdit(const QString& taskId);
    static QString litterDetail(const QString& litterId);
    static QString litterEdit(const QString& litterId);
    static QString litterKittenNew(const QString& litterId);
    static QString litterKittenEdit(const QString& litterId, const QString& kittenId);
    static QString litterExpenseNew(const QString& litterId);
    static QString litterExpenseEdit(const QString& litterId, const QString& expenseId);
    static QString litterNewFromBreeding(const QString& breedingRecordId);
    // Takes the member name of a legal document id.
    static QString legalDocument(const QString& documentIdName);

    // One path segment or query value, percent-encoded (unreserved characters stay).
    static QString encode(const QString& value);
};
