#pragma once

#include <QString>

#include <memory>

class QTemporaryDir;
struct KestovaServices;

// The ids of the filled cattery's records that pages are opened on.
namespace SweepIds {
inline const QString longNameCat = QStringLiteral("cat-long");   // a registered name of 297 letters, no spaces
inline const QString cyrillicCat = QStringLiteral("cat-cyr");
inline const QString sire = QStringLiteral("cat-sire");
inline const QString dam = QStringLiteral("cat-dam");
inline const QString healthRecord = QStringLiteral("health-1");
inline const QString geneticTest = QStringLiteral("gene-1");
inline const QString breeding = QStringLiteral("breeding-kittened");
inline const QString litter = QStringLiteral("litter-1");
inline const QString longNameKitten = QStringLiteral("kitten-long");  // 302 letters
inline const QString expense = QStringLiteral("expense-1");
inline const QString buyer = QStringLiteral("buyer-long");
inline const QString contract = QStringLiteral("contract-long");
inline const QString document = QStringLiteral("document-1");
inline const QString task = QStringLiteral("task-1");
}  // namespace SweepIds

// The program's services over a new, empty database and preferences file in the folder, as
// on a first start: the setup is due.
std::unique_ptr<KestovaServices> startFirstTime(const QTemporaryDir& folder);

// The program's services over a real database and preferences file in the folder, filled
// with a small cattery: cats with parents, records of every kind, long and non-Latin names.
// The first-run setup is done.
std::unique_ptr<KestovaServices> startFilledCattery(const QTemporaryDir& folder);
