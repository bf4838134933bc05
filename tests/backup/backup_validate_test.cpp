/*
 * Checks the reading of a backup's bytes into a preview, which needs neither a store nor a profile
 * and either succeeds or refuses with a message. Most cases start from an empty valid document and
 * change one thing, so the outcome belongs to that change. The refusal helpers turn the exception
 * into a value that a table of cases can compare, with nullopt for bytes that pass. Cases with two
 * faults pin down which check comes first. The shape of the records is left for the restore to
 * judge.
 */
#include "services/backup/backup_document_reader.h"
#include "services/backup/backup_service.h"
#include "services/backup/invalid_backup_file_exception.h"

#include "await_future.h"
#include "backup_files.h"
#include "record_differences.h"
#include "sample_records.h"

#include <gtest/gtest.h>

#include <functional>

using Json = nlohmann::ordered_json;

namespace {

// The message validate refuses the bytes with, or none when they pass.
std::optional<QString> refusal(const QByteArray& bytes)
{
    try {
        awaitFuture(BackupService::validate(bytes));
        return std::nullopt;
    } catch (const InvalidBackupFileException& e) {
        return e.message();
    }
}

std::optional<QString> refusal(const Json& document)
{
    return refusal(bytesOf(document));
}

// Starts from a document that passes, so a refusal comes from the change alone.
Json with(std::function<void(Json&)> change)
{
    Json document = emptyBackupDocument();
    change(document);
    return document;
}

// One message covers broken syntax, malformed UTF-8, numbers beyond a double, too deep nesting and
// a top level that is not an object.
const QString kNotJson = QStringLiteral("Not valid JSON.");

} // namespace

TEST(BackupValidate, RefusesEachBrokenFileWithItsMessage)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        std::optional<QString> message;
    };
    const QString version = QStringLiteral("Missing or invalid formatVersion.");
    const QString newer = QStringLiteral("This backup was created by a newer version of Kestova.");
    const QString appVersion = QStringLiteral("Missing appVersion.");
    const QString createdAt = QStringLiteral("Missing or invalid createdAt.");
    const QString data = QStringLiteral("Missing data section.");
    // The version must be a whole number, so 1.0 is refused although it equals 1. It has an upper
    // bound but no lower one: 2 is newer, while 0 and -3 pass. The largest uint64 would read as -1
    // if cast to a signed 64-bit number and then pass as an old version, so it must not be
    // narrowed before the comparison.
    const Case cases[] = {
        {"valid", bytesOf(emptyBackupDocument()), std::nullopt},
        {"empty", QByteArray(), kNotJson},
        {"top level array", "[]", kNotJson},
        {"top level number", "42", kNotJson},
        {"top level text", "\"backup\"", kNotJson},
        {"top level null", "null", kNotJson},
        {"cut short", bytesOf(emptyBackupDocument()).chopped(1), kNotJson},
        {"trailing garbage", bytesOf(emptyBackupDocument()) + "x", kNotJson},
        {"two documents", bytesOf(emptyBackupDocument()) + "{}", kNotJson},
        {"no format version", bytesOf(with([](Json& d) { d.erase("formatVersion"); })), version},
        {"null format version", bytesOf(with([](Json& d) { d["formatVersion"] = nullptr; })), version},
        {"format version with a fraction", bytesOf(with([](Json& d) { d["formatVersion"] = 1.0; })), version},
        {"format version as text", bytesOf(with([](Json& d) { d["formatVersion"] = "1"; })), version},
        {"format version an object", bytesOf(with([](Json& d) { d["formatVersion"] = {{"major", 1}}; })), version},
        {"format version 2", bytesOf(with([](Json& d) { d["formatVersion"] = 2; })), newer},
        {"format version huge", bytesOf(with([](Json& d) { d["formatVersion"] = std::numeric_limits<std::uint64_t>::max(); })), newer},
        {"format version 0", bytesOf(with([](Json& d) { d["formatVersion"] = 0; })), std::nullopt},
        {"format version negative", bytesOf(with([](Json& d) { d["formatVersion"] = -3; })), std::nullopt},
        {"no app version", bytesOf(with([](Json& d) { d.erase("appVersion"); })), appVersion},
        {"app version a number", bytesOf(with([](Json& d) { d["appVersion"] = 1.4; })), appVersion},
        {"no creation date", bytesOf(with([](Json& d) { d.erase("createdAt"); })), createdAt},
        {"creation date not a date", bytesOf(with([](Json& d) { d["createdAt"] = "last Tuesday"; })), createdAt},
        {"creation date a number", bytesOf(with([](Json& d) { d["createdAt"] = 1714558500; })), createdAt},
        {"no data", bytesOf(with([](Json& d) { d.erase("data"); })), data},
        {"data an array", bytesOf(with([](Json& d) { d["data"] = Json::array(); })), data},
        {"data null", bytesOf(with([](Json& d) { d["data"] = nullptr; })), data},
        {"no cats list", bytesOf(with([](Json& d) { d["data"].erase("cats"); })), QStringLiteral("Missing or invalid \"cats\" list.")},
        {"cats list null", bytesOf(with([](Json& d) { d["data"]["cats"] = nullptr; })), QStringLiteral("Missing or invalid \"cats\" list.")},
        {"health list an object", bytesOf(with([](Json& d) { d["data"]["healthRecords"] = Json::object(); })),
         QStringLiteral("Missing or invalid \"healthRecords\" list.")},
        {"no genetic tests", bytesOf(with([](Json& d) { d["data"].erase("geneticTests"); })), QStringLiteral("Missing or invalid \"geneticTests\" list.")},
        {"no breeding records", bytesOf(with([](Json& d) { d["data"].erase("breedingRecords"); })), QStringLiteral("Missing or invalid \"breedingRecords\" list.")},
        {"litters as text", bytesOf(with([](Json& d) { d["data"]["litters"] = "[]"; })), QStringLiteral("Missing or invalid \"litters\" list.")},
        {"no kittens", bytesOf(with([](Json& d) { d["data"].erase("kittens"); })), QStringLiteral("Missing or invalid \"kittens\" list.")},
        {"no expenses", bytesOf(with([](Json& d) { d["data"].erase("expenses"); })), QStringLiteral("Missing or invalid \"expenses\" list.")},
        {"no tasks", bytesOf(with([](Json& d) { d["data"].erase("tasks"); })), QStringLiteral("Missing or invalid \"tasks\" list.")},
        {"first missing list in check order",
         bytesOf(with([](Json& d) {
             // Both lists are missing; litters is checked before tasks, so its message is the one
             // reported.
             d["data"].erase("tasks");
             d["data"].erase("litters");
         })),
         QStringLiteral("Missing or invalid \"litters\" list.")},
        {"earlier check first",
         bytesOf(with([](Json& d) {
             // The version is checked before the data section, so a newer file gets that message
             // even when its layout has changed.
             d.erase("data");
             d["formatVersion"] = 9;
         })),
         newer},
        {"optional lists missing",
         bytesOf(with([](Json& d) {
             for (const char* key : {"buyers", "payments", "contracts", "documents"})
                 d["data"].erase(key);
         })),
         std::nullopt},
        {"records are not looked into", bytesOf(with([](Json& d) { d["data"]["cats"] = {1, "two", nullptr}; })), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal(c.bytes), c.message) << c.what;
}

TEST(BackupValidate, RefusesHostileBytesAsNotValidJson)
{
    const std::string valid = emptyBackupDocument().dump();
    // Swaps raw bytes into the text of a valid file. Putting them in a Json value would not do,
    // since its dump throws on malformed UTF-8.
    const auto withAppVersionBytes = [&](const std::string& raw) {
        std::string text = valid;
        text.replace(text.find("1.4.2"), 5, raw);
        return bytesOf(text);
    };
    // Adds a key the format does not use, just before the closing brace. Such a key is accepted,
    // but its value must still keep to the limits on numbers and nesting.
    const auto withExtra = [&](const std::string& rawValue) {
        std::string text = valid;
        text.insert(text.size() - 1, ",\"extra\":" + rawValue);
        return bytesOf(text);
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        bool refused;
    };
    // The top-level object is level 1, so 63 nested arrays inside it reach the allowed 64, and the
    // wrapped case gives 1 + 1 + 63 = 65. A double ends near 1.8e308, so 1e400 is refused, while
    // the 30-digit whole number overflows 64 bits but fits a double as about 1.2e29. C3 opens a
    // two-byte sequence and 28 is no continuation byte, hence that refusal.
    const Case cases[] = {
        {"plain non-ASCII text", withAppVersionBytes("1.4 \xE2\x9C\x93 \xF0\x9F\x90\x88"), false},
        {"malformed sequence", withAppVersionBytes("\xC3\x28"), true},
        {"overlong slash", withAppVersionBytes("\xC0\xAF"), true},
        {"encoded surrogate", withAppVersionBytes("\xED\xA0\x80"), true},
        {"beyond U+10FFFF", withAppVersionBytes("\xF4\x90\x80\x80"), true},
        {"cut sequence", withAppVersionBytes("\xE2\x82"), true},
        {"stray continuation byte", withAppVersionBytes("\x80"), true},
        {"byte FF", withAppVersionBytes("\xFF"), true},
        {"escaped lone surrogate", withAppVersionBytes("\\ud800"), true},
        {"escaped surrogate pair", withAppVersionBytes("\\ud83d\\udc08"), false},
        {"bad byte outside strings", bytesOf(valid + "\xC3\xA9"), true},
        {"nesting of 64 levels", withExtra(nestedArrays(63)), false},
        {"nesting of 65 levels", withExtra(nestedArrays(64)), true},
        {"nesting of 65 levels inside a record", withExtra("[" + nestedArrays(63) + "]"), true},
        {"very deep nesting", withExtra(nestedArrays(1000000)), true},
        {"number beyond a double", withExtra("1e400"), true},
        {"negative number beyond a double", withExtra("[-1e99999]"), true},
        {"huge whole number is a finite number", withExtra("123456789012345678901234567890"), false},
    };
    for (const Case& c : cases) {
        const auto message = refusal(c.bytes);
        if (c.refused)
            EXPECT_EQ(message, kNotJson) << c.what;
        else
            EXPECT_EQ(message, std::nullopt) << c.what;
    }

    std::string inRecord = emptyBackupDocument().dump();
    // Replaces the 9 characters of "cats":[]. Records of the wrong shape pass here, but a number
    // no double can hold is refused inside a record too.
    inRecord.replace(inRecord.find("\"cats\":[]"), 9, "\"cats\":[{\"heightCm\":1e400}]");
    EXPECT_EQ(refusal(bytesOf(inRecord)), kNotJson);
}

TEST(BackupValidate, RefusesBytesOverTheSizeCapBeforeReadingThem)
{
    QByteArray bytes = bytesOf(emptyBackupDocument());
    // JSON allows white space after the value, so padding to 1000 bytes changes the size and
    // nothing else. The empty document has to be shorter than that to begin with.
    bytes.append(QByteArray(1000 - bytes.size(), ' '));
    const auto refusalUnder1000 = [](const QByteArray& b) -> std::optional<QString> {
        try {
            readBackupPreview(b, 1000);
            return std::nullopt;
        } catch (const InvalidBackupFileException& e) {
            return e.message();
        }
    };
    EXPECT_EQ(refusalUnder1000(bytes), std::nullopt) << "exactly the cap is allowed";
    // At 1001 bytes the text is still valid JSON, so the size alone causes the refusal.
    bytes.append(' ');
    EXPECT_EQ(refusalUnder1000(bytes), QStringLiteral("The file is larger than 1000 bytes."));
}

TEST(BackupValidate, PreviewCountsTheEightRequiredListsAndTakesTheFileAsWritten)
{
    Json document = emptyBackupDocument();
    document["createdAt"] = "2024-05-01T10:15:30.250+02:00";
    document["appVersion"] = "2.0.1";
    // The file's own count is ignored: the preview adds 3 cats and 1 task to get 4. The 2 buyers
    // and 1 document are in optional lists and are left out.
    document["recordCount"] = 999;
    document["data"]["cats"] = {1, 2, 3};
    document["data"]["tasks"] = {Json::object()};
    document["data"]["buyers"] = {1, 2};
    document["data"]["documents"] = {1};
    // A key written twice counts once, with its later value, as a JSON reader takes it.
    std::string text = document.dump();
    // Inserting before cats puts this list of four ahead of the document's own empty kittens list,
    // which replaces it and adds 0 to the count.
    text.insert(text.find("\"cats\":"), "\"kittens\":[1,2,3,4],");
    const QByteArray bytes = bytesOf(text);

    const BackupPreview preview = awaitFuture(BackupService::validate(bytes));
    EXPECT_EQ(preview.recordCount, 4);
    EXPECT_EQ(preview.appVersion, QStringLiteral("2.0.1"));
    EXPECT_EQ(preview.sizeBytes, bytes.size());
    // QDateTime equality compares instants, so the UTC form needs its own check. 10:15:30.250 at
    // +02:00 is 08:15:30.250 in UTC.
    EXPECT_EQ(preview.createdAt.timeSpec(), Qt::UTC);
    EXPECT_EQ(preview.createdAt, QDateTime(QDate(2024, 5, 1), QTime(8, 15, 30, 250), Qt::UTC));

    // Without an offset the text is read as local time.
    document["createdAt"] = "2024-05-01T10:15:30.000";
    EXPECT_EQ(awaitFuture(BackupService::validate(bytesOf(document))).createdAt, localTime(2024, 5, 1, 10, 15, 30));
}
