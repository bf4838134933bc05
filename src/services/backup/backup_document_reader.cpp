/*
 * Reads a backup held in memory in two passes. The scan walks the JSON once, notes the header
 * values and the state, count and position of each list, and checks them only afterwards, so the
 * order of the keys in the file does not matter. The restore seeks to those positions in a fixed
 * order, captures one record at a time as a JSON tree cut down to a Shape, converts it and hands
 * it to the receiver. It needs the scan of the very same bytes. Content that is refused ends in an
 * InvalidBackupFileException thrown by refuse.
 */
#include "services/backup/backup_document_reader.h"

#include "services/backup/backup_date_time.h"
#include "services/backup/backup_record_codec.h"
#include "services/backup/backup_record_error.h"
#include "services/backup/invalid_backup_file_exception.h"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

using Json = nlohmann::ordered_json;
using ValueState = BackupScan::ValueState;

namespace {

// Required lists in the order they are checked; the other four may be missing.
constexpr std::array<RecordKind, 8> kRequiredLists = {
    RecordKind::cats,            RecordKind::healthRecords, RecordKind::geneticTests, RecordKind::breedingRecords,
    RecordKind::litters,         RecordKind::kittens,       RecordKind::expenses,     RecordKind::tasks,
};

// The order in which a restore reads the lists and hands their records on, which is the
// order in which it writes them.
constexpr std::array<RecordKind, 12> kRestoreOrder = {
    RecordKind::cats,     RecordKind::breedingRecords, RecordKind::litters,   RecordKind::buyers,
    RecordKind::kittens,  RecordKind::payments,        RecordKind::healthRecords, RecordKind::geneticTests,
    RecordKind::expenses, RecordKind::tasks,           RecordKind::contracts, RecordKind::documents,
};

bool isRequired(RecordKind kind)
{
    for (RecordKind k : kRequiredLists)
        if (k == kind)
            return true;
    return false;
}

// Gives none for an unknown key, which scanData then skips, so an extra list does not make a file
// unreadable.
std::optional<RecordKind> listKindOf(std::string_view key)
{
    for (RecordKind kind : kAllRecordKinds)
        if (key == recordKindKey(kind))
            return kind;
    return std::nullopt;
}

// Strings, numbers and booleans fall together as other, since the checks only tell arrays, objects
// and null from the rest.
ValueState stateOf(BackupJsonReader::Kind kind)
{
    switch (kind) {
    case BackupJsonReader::Kind::object:
        return ValueState::object;
    case BackupJsonReader::Kind::array:
        return ValueState::array;
    case BackupJsonReader::Kind::null:
        return ValueState::null;
    default:
        return ValueState::other;
    }
}

// Marked noreturn because callers go straight on to use what they have just checked, as scanBackup
// does with createdAt.
[[noreturn]] void refuse(const QString& message)
{
    throw InvalidBackupFileException(message);
}

[[noreturn]] void refuseAsNotJson()
{
    refuse(QStringLiteral("Not valid JSON."));
}

QString listMessage(RecordKind kind)
{
    return QStringLiteral("Missing or invalid \"%1\" list.").arg(QLatin1String(recordKindKey(kind)));
}

// What is kept of a value while a record object is read: of an object only the keys its
// shape names, of an array its elements. A container where the shape has a single value
// (or the other kind of container) is skipped and kept as an empty container of its
// kind, which the record's reader refuses just as it would the full one.
struct Shape {
    // The transparent hash lets capture look up a string_view key without building a std::string
    // for it.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    enum class Type { single, object, array };
    Type type = Type::single;
    std::unordered_map<std::string, std::unique_ptr<Shape>, Hash, std::equal_to<>> keys = {};
    // Set only for an array, where capture dereferences it without a check.
    std::unique_ptr<Shape> element = {};

    // The shape of a sample value: an array's elements take the shape of its first one.
    static std::unique_ptr<Shape> of(const Json& sample)
    {
        auto shape = std::make_unique<Shape>();
        if (sample.is_object()) {
            shape->type = Type::object;
            for (const auto& [key, value] : sample.items())
                shape->keys.emplace(key, of(value));
        } else if (sample.is_array()) {
            shape->type = Type::array;
            // An empty sample shows nothing of its elements, so they count as single values, and
            // an object among them would be kept without its keys.
            shape->element = sample.empty() ? std::make_unique<Shape>() : of(sample.front());
        }
        return shape;
    }
};

// The shape of each record kind, from a record written with one element in each list.
const Shape& recordShape(RecordKind kind)
{
    // Built once, on first use, and indexed by the enum value of the kind. The lists get one
    // element each because Shape::of learns the element's shape from it. A key that is absent from
    // a sample's JSON is dropped by capture, so a new field of a record has to show up in the JSON
    // written here.
    static const std::array<std::unique_ptr<Shape>, 12> shapes = [] {
        std::array<std::unique_ptr<Shape>, 12> out;
        Cat cat;
        cat.weightHistory = {WeightEntry{}};
        cat.additionalPhotoPaths = {QString()};
        Kitten kitten;
        kitten.weightHistory = {WeightEntry{}};
        HealthRecord health;
        health.attachments = {HealthAttachment{}};
        const auto set = [&out](RecordKind k, const Json& sample) { out[static_cast<size_t>(k)] = Shape::of(sample); };
        set(RecordKind::cats, catToJson(cat));
        set(RecordKind::healthRecords, healthRecordToJson(health));
        set(RecordKind::geneticTests, geneticTestToJson(GeneticTest{}));
        set(RecordKind::breedingRecords, breedingRecordToJson(BreedingRecord{}));
        set(RecordKind::litters, litterToJson(Litter{}));
        set(RecordKind::kittens, kittenToJson(kitten));
        set(RecordKind::buyers, buyerToJson(Buyer{}));
        set(RecordKind::payments, paymentToJson(Payment{}));
        set(RecordKind::expenses, expenseToJson(Expense{}));
        set(RecordKind::tasks, taskToJson(Task{}));
        set(RecordKind::contracts, contractToJson(Contract{}));
        set(RecordKind::documents, documentToJson(CatDocument{}));
        return out;
    }();
    return *shapes[static_cast<size_t>(kind)];
}

const Shape& profileShape()
{
    static const std::unique_ptr<Shape> shape = Shape::of(CatteryProfile{}.toJson());
    return *shape;
}

// Reads the next value as far as its shape keeps it. listKey names the record's key
// whose list is limited to kMaxRecordListEntries.
Json capture(BackupJsonReader& reader, const Shape& shape, std::string& scratch, std::string_view listKey = {})
{
    // Each path consumes one whole value, kept or skipped, so the caller can go on with its next
    // key or element.
    switch (reader.peek()) {
    case BackupJsonReader::Kind::object: {
        if (shape.type != Shape::Type::object) {
            reader.skipValue();
            return Json::object();
        }
        Json out = Json::object();
        reader.beginObject();
        std::string_view key;
        while (reader.nextKey(key, scratch)) {
            const auto it = shape.keys.find(key);
            if (it == shape.keys.end()) {
                reader.skipValue();
                continue;
            }
            // The key may be a view into scratch, which the nested capture reuses, so the name is
            // copied first. Of a key that occurs twice, the last value stays.
            const std::string name(key);
            // Once set, the outermost key is passed down unchanged, so a list that is too long
            // inside an entry is reported under the record's own key.
            out[name] = capture(reader, *it->second, scratch, listKey.empty() ? std::string_view(name) : listKey);
        }
        return out;
    }
    case BackupJsonReader::Kind::array: {
        if (shape.type != Shape::Type::array) {
            reader.skipValue();
            return Json::array();
        }
        Json out = Json::array();
        reader.beginArray();
        while (reader.nextElement()) {
            // Tested before the element is read, so the array never grows past the limit; a list
            // of exactly kMaxRecordListEntries still passes.
            if (static_cast<qsizetype>(out.size()) >= kMaxRecordListEntries)
                throw BackupRecordError("\"" + std::string(listKey) + "\" holds more than "
                                        + std::to_string(kMaxRecordListEntries) + " entries");
            out.push_back(capture(reader, *shape.element, scratch, listKey));
        }
        return out;
    }
    case BackupJsonReader::Kind::string:
        return Json(std::string(reader.readString(scratch)));
    case BackupJsonReader::Kind::number: {
        const BackupJsonNumber n = reader.readNumber();
        switch (n.type) {
        case BackupJsonNumber::Type::unsignedInteger:
            return Json(n.unsignedValue);
        case BackupJsonNumber::Type::signedInteger:
            return Json(n.signedValue);
        case BackupJsonNumber::Type::floating:
            return Json(n.floatingValue);
        }
        return Json();
    }
    case BackupJsonReader::Kind::boolean:
        return Json(reader.readBoolean());
    case BackupJsonReader::Kind::null:
        reader.readNull();
        return Json(nullptr);
    }
    return Json();
}

// C++ cannot overload on the return type alone, so the unused type_identity argument picks the
// function for readList. A new record type needs an overload here.
Cat fromJson(std::type_identity<Cat>, const Json& j) { return catFromJson(j); }
HealthRecord fromJson(std::type_identity<HealthRecord>, const Json& j) { return healthRecordFromJson(j); }
GeneticTest fromJson(std::type_identity<GeneticTest>, const Json& j) { return geneticTestFromJson(j); }
BreedingRecord fromJson(std::type_identity<BreedingRecord>, const Json& j) { return breedingRecordFromJson(j); }
Litter fromJson(std::type_identity<Litter>, const Json& j) { return litterFromJson(j); }
Kitten fromJson(std::type_identity<Kitten>, const Json& j) { return kittenFromJson(j); }
Buyer fromJson(std::type_identity<Buyer>, const Json& j) { return buyerFromJson(j); }
Payment fromJson(std::type_identity<Payment>, const Json& j) { return paymentFromJson(j); }
Expense fromJson(std::type_identity<Expense>, const Json& j) { return expenseFromJson(j); }
Task fromJson(std::type_identity<Task>, const Json& j) { return taskFromJson(j); }
Contract fromJson(std::type_identity<Contract>, const Json& j) { return contractFromJson(j); }
CatDocument fromJson(std::type_identity<CatDocument>, const Json& j) { return documentFromJson(j); }

// The header values the checks need.
struct Header {
    // Empty when the key is absent or its value is not a number.
    std::optional<BackupJsonNumber> formatVersion;
    bool appVersionIsText = false;
    std::string appVersion;   // at most kMaxPreviewAppVersionBytes
    bool createdAtIsText = false;
    std::string createdAt;   // at most kMaxBackupDateTimeTextBytes
    // The length that readStringPrefix returned. scanBackup compares it with the limit, so that a
    // longer text cut down to a prefix is not parsed as if it were complete.
    std::size_t createdAtLength = 0;
    ValueState data = ValueState::missing;
};

void scanData(BackupJsonReader& reader, BackupScan& scan, std::string& scratch)
{
    reader.beginObject();
    std::string_view key;
    while (reader.nextKey(key, scratch)) {
        const std::optional<RecordKind> kind = listKindOf(key);
        if (!kind) {
            reader.skipValue();
            continue;
        }
        BackupScan::List& list = scan.lists[static_cast<size_t>(*kind)];
        // A repeated key starts its list afresh: after an array of 3 records and then one of 2,
        // the count is 2 and the position is that of the second. If the later value is not an
        // array, the earlier array is forgotten too.
        list = BackupScan::List{stateOf(reader.peek())};
        if (list.state != ValueState::array) {
            reader.skipValue();
            continue;
        }
        // Taken before beginArray, because readList calls beginArray itself after the reader was
        // moved back here.
        list.position = reader.position();
        reader.beginArray();
        while (reader.nextElement()) {
            ++list.count;
            // Records are only counted in this pass; whether one fits its type is decided in
            // readList.
            reader.skipValue();
        }
    }
}

void scanDocument(BackupJsonReader& reader, BackupScan& scan, Header& header)
{
    std::string scratch;
    if (reader.peek() != BackupJsonReader::Kind::object)
        refuseAsNotJson();
    reader.beginObject();
    std::string_view key;
    while (reader.nextKey(key, scratch)) {
        const BackupJsonReader::Kind kind = reader.peek();
        if (key == "formatVersion") {
            // Cleared first, so that a repeated key leaves nothing of its earlier value behind,
            // even if the later one has the wrong type. The other header keys follow the same
            // rule.
            header.formatVersion.reset();
            if (kind == BackupJsonReader::Kind::number)
                header.formatVersion = reader.readNumber();
            else
                reader.skipValue();
        } else if (key == "appVersion") {
            header.appVersionIsText = kind == BackupJsonReader::Kind::string;
            header.appVersion.clear();
            if (header.appVersionIsText)
                reader.readStringPrefix(header.appVersion, kMaxPreviewAppVersionBytes);
            else
                reader.skipValue();
        } else if (key == "createdAt") {
            header.createdAtIsText = kind == BackupJsonReader::Kind::string;
            header.createdAt.clear();
            if (header.createdAtIsText)
                header.createdAtLength = reader.readStringPrefix(header.createdAt, kMaxBackupDateTimeTextBytes);
            else
                reader.skipValue();
        } else if (key == "data") {
            // A second data section replaces the first as a whole: a list found only in the first
            // counts as missing afterwards.
            scan.lists = {};
            header.data = stateOf(kind);
            if (kind == BackupJsonReader::Kind::object)
                scanData(reader, scan, scratch);
            else
                reader.skipValue();
        } else if (key == "catteryProfile") {
            scan.profile.reset();
            // A profile that is not an object counts as absent and does not fail the file.
            if (kind == BackupJsonReader::Kind::object)
                scan.profile = reader.position();
            reader.skipValue();
        } else {
            reader.skipValue();
        }
    }
    reader.finish();
}

// Expects the reader to stand at the list's array. Only one record's JSON is held at a time. A bad
// record ends the reading with an exception, but the records before it have already gone to the
// receiver, which must be able to cope with a partial delivery.
template <class T>
void readList(BackupJsonReader& reader, RecordKind kind, BackupRecordReceiver& receiver, std::string& scratch)
{
    reader.beginArray();
    qint64 position = 0;
    // position counts from 1, so the third element is reported as record 3. The list's key and the
    // reason go in through a single arg call, so a percent sign followed by a digit in the reason
    // is not taken for a placeholder.
    const auto refuseRecord = [&](const std::string& why) {
        refuse(QStringLiteral("Record %1 of the \"%2\" list cannot be read: %3.")
                   .arg(position)
                   .arg(QLatin1String(recordKindKey(kind)), QString::fromStdString(why)));
    };
    while (reader.nextElement()) {
        ++position;
        if (reader.peek() != BackupJsonReader::Kind::object)
            refuseRecord("not an object");
        // Declared outside the try so that receive runs after it: a BackupRecordError thrown by
        // the receiver is not reported as an unreadable record. refuseRecord throws, so the record
        // holds a value by the time it is handed on.
        std::optional<T> record;
        try {
            record = fromJson(std::type_identity<T>{}, capture(reader, recordShape(kind), scratch));
        } catch (const BackupRecordError& e) {
            refuseRecord(e.what());
        }
        receiver.receive(std::move(*record));
    }
}

} // namespace

BackupScan scanBackup(const QByteArray& bytes, qint64 maxBytes)
{
    // Tested before any parsing; a file of exactly maxBytes is accepted.
    if (bytes.size() > maxBytes)
        refuse(QStringLiteral("The file is larger than %1 bytes.").arg(maxBytes));

    BackupScan scan;
    Header header;
    try {
        BackupJsonReader reader(bytes.constData(), bytes.constData() + bytes.size(), kMaxBackupJsonDepth);
        scanDocument(reader, scan, header);
    } catch (const BackupJsonError&) {
        refuseAsNotJson();
    }

    const std::optional<BackupJsonNumber>& version = header.formatVersion;
    if (!version || version->type == BackupJsonNumber::Type::floating)
        refuse(QStringLiteral("Missing or invalid formatVersion."));
    // The number lies in the member its type names, so each type is compared through its own.
    // Version 1 passes and 2 is refused here, ahead of the remaining checks, so a newer layout is
    // reported as newer and not as a missing field.
    const bool newer = version->type == BackupJsonNumber::Type::unsignedInteger ? version->unsignedValue > 1
                                                                                 : version->signedValue > 1;
    if (newer)
        refuse(QStringLiteral("This backup was created by a newer version of Kestova."));

    if (!header.appVersionIsText)
        refuse(QStringLiteral("Missing appVersion."));

    const std::optional<QDateTime> createdAt =
        header.createdAtIsText && header.createdAtLength <= kMaxBackupDateTimeTextBytes
            ? parseBackupDateTime(header.createdAt)
            : std::nullopt;
    if (!createdAt)
        refuse(QStringLiteral("Missing or invalid createdAt."));

    if (header.data != ValueState::object)
        refuse(QStringLiteral("Missing data section."));

    qint64 recordCount = 0;
    // Only the required lists add to the preview's count; buyers, payments, contracts and
    // documents are left out of it. The first list that is not an array decides the message.
    for (RecordKind kind : kRequiredLists) {
        const BackupScan::List& list = scan.lists[static_cast<size_t>(kind)];
        if (list.state != ValueState::array)
            refuse(listMessage(kind));
        recordCount += list.count;
    }

    scan.preview.createdAt = *createdAt;
    scan.preview.appVersion = QString::fromUtf8(header.appVersion.data(), static_cast<qsizetype>(header.appVersion.size()));
    scan.preview.recordCount = recordCount;
    scan.preview.sizeBytes = bytes.size();
    return scan;
}

// Runs the full scan, so a preview exists only for a file that passes the header and required-list
// checks.
BackupPreview readBackupPreview(const QByteArray& bytes, qint64 maxBytes)
{
    return scanBackup(bytes, maxBytes).preview;
}

std::optional<CatteryProfile> readBackupRecords(const QByteArray& bytes, const BackupScan& scan,
                                               BackupRecordReceiver& receiver)
{
    std::string scratch;
    BackupJsonReader reader(bytes.constData(), bytes.constData() + bytes.size(), kMaxBackupJsonDepth);
    try {
        for (RecordKind kind : kRestoreOrder) {
            const BackupScan::List& list = scan.lists[static_cast<size_t>(kind)];
            // An optional list that is missing or null is passed over. One of another type is
            // refused only when its turn comes, after the kinds before it in kRestoreOrder have
            // gone to the receiver.
            if (!isRequired(kind) && list.state != ValueState::missing && list.state != ValueState::null
                && list.state != ValueState::array)
                refuse(listMessage(kind));
            if (list.state != ValueState::array)
                continue;
            // The file may hold its lists in another order than kRestoreOrder, so this can move
            // backwards as well as forwards.
            reader.seek(list.position);
            // Turns the kind known at run time into a type, so that readList is compiled for that
            // record type and finds the matching fromJson.
            visitRecordKind(kind, [&]<class T>(std::type_identity<T>) { readList<T>(reader, kind, receiver, scratch); });
        }
        // Reached only after the lists are read, so none here means a restore without a profile,
        // not a failed one.
        if (!scan.profile)
            return std::nullopt;
        reader.seek(*scan.profile);
        const Json profile = capture(reader, profileShape(), scratch);
        // Covers the conversion alone: malformed JSON met by capture goes to the outer catch and
        // gets the general message.
        try {
            return CatteryProfile::fromJson(profile);
        } catch (const nlohmann::json::exception&) {
            refuse(QStringLiteral("Invalid catteryProfile."));
        }
    } catch (const BackupJsonError&) {
        refuseAsNotJson();   // the bytes changed since they were scanned
    }
}
