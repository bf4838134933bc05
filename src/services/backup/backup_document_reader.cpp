#include "services/backup/backup_document_reader.h"

#include "services/backup/backup_date_time.h"
#include "services/backup/backup_record_codec.h"
#include "services/backup/backup_record_error.h"
#include "services/backup/invalid_backup_file_exception.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;

namespace {

// Required lists in the order they are checked; the other four may be missing.
constexpr std::array<RecordKind, 8> kRequiredLists = {
    RecordKind::cats,            RecordKind::healthRecords, RecordKind::geneticTests, RecordKind::breedingRecords,
    RecordKind::litters,         RecordKind::kittens,       RecordKind::expenses,     RecordKind::tasks,
};

// The order in which a restore reads, and reports, the lists.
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

std::optional<RecordKind> listKindOf(const std::string& key)
{
    for (RecordKind kind : kAllRecordKinds)
        if (key == recordKindKey(kind))
            return kind;
    return std::nullopt;
}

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

enum class ValueState { missing, null, object, array, other };

struct ListSlot {
    ValueState state = ValueState::missing;
    qint64 count = 0;
    // The first element that does not convert: its position from 1 and why.
    std::optional<std::string> error = {};
    qint64 errorPosition = 0;
};

// SAX events of nlohmann's parser. Outside the record objects and the cattery profile
// nothing is kept but what the checks need; a record object is built as a small tree
// and converted as soon as it closes.
class BackupSax {
public:
    explicit BackupSax(RecordLists* records) : _records(records) {}

    bool null() { return scalar([] { return Json(nullptr); }, ValueState::null); }
    bool boolean(bool v) { return scalar([v] { return Json(v); }); }
    bool number_integer(Json::number_integer_t v) { return scalar([v] { return Json(v); }); }
    bool number_unsigned(Json::number_unsigned_t v) { return scalar([v] { return Json(v); }); }
    bool number_float(Json::number_float_t v, const std::string&)
    {
        if (!std::isfinite(v)) {
            _refused = true;
            return false;
        }
        return scalar([v] { return Json(v); });
    }
    bool string(std::string& v) { return scalar([&v] { return Json(std::move(v)); }); }
    bool binary(Json::binary_t&)
    {
        _refused = true;
        return false;
    }
    bool start_object(std::size_t) { return start(true); }
    bool start_array(std::size_t) { return start(false); }
    bool end_object() { return end(); }
    bool end_array() { return end(); }
    bool key(std::string& k)
    {
        if (_skipDepth > 0)
            return true;
        if (!_captureStack.empty())
            _captureKey = std::move(k);
        else
            _path.back().key = std::move(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&)
    {
        _refused = true;
        return false;
    }

    bool refused() const { return _refused; }
    const Json& header(const char* key) const
    {
        static const Json missing(Json::value_t::discarded);
        const auto it = _header.find(key);
        return it == _header.end() ? missing : *it;
    }
    ValueState dataState() const { return _dataState; }
    const ListSlot& slot(RecordKind kind) const { return _slots[static_cast<size_t>(kind)]; }
    const std::optional<Json>& profile() const { return _profile; }

private:
    enum class Where { root, data, list };
    struct Frame {
        Where where = Where::root;
        RecordKind kind = RecordKind::cats;
        std::string key = {};
    };
    enum class Place { root, header, data, profile, list, element, other };

    Place place(RecordKind& kind) const
    {
        if (_path.empty())
            return Place::root;
        const Frame& top = _path.back();
        switch (top.where) {
        case Where::root:
            if (top.key == "formatVersion" || top.key == "appVersion" || top.key == "createdAt")
                return Place::header;
            if (top.key == "data")
                return Place::data;
            if (top.key == "catteryProfile")
                return Place::profile;
            return Place::other;
        case Where::data:
            if (const auto k = listKindOf(top.key)) {
                kind = *k;
                return Place::list;
            }
            return Place::other;
        case Where::list:
            kind = top.kind;
            return Place::element;
        }
        return Place::other;
    }

    ListSlot& slotOf(RecordKind kind) { return _slots[static_cast<size_t>(kind)]; }

    void resetList(RecordKind kind, ValueState state)
    {
        slotOf(kind) = ListSlot{state};
        if (_records)
            visitRecordKind(kind, [this]<class T>(std::type_identity<T>) { _records->of<T>().clear(); });
    }

    template <class Make>
    bool scalar(Make make, ValueState state = ValueState::other)
    {
        if (_skipDepth > 0)
            return true;
        if (!_captureStack.empty()) {
            addToCapture(make());
            return true;
        }
        RecordKind kind{};
        switch (place(kind)) {
        case Place::root:
            _refused = true;   // the top level must be an object
            return false;
        case Place::header:
            _header[_path.back().key] = make();
            break;
        case Place::data:
            resetAllLists();
            _dataState = state;
            break;
        case Place::profile:
            _profile.reset();
            break;
        case Place::list:
            resetList(kind, state);
            break;
        case Place::element:
            element(kind, false);
            break;
        case Place::other:
            break;
        }
        return true;
    }

    bool start(bool isObject)
    {
        if (++_depth > kMaxBackupJsonDepth) {
            _refused = true;
            return false;
        }
        if (_skipDepth > 0) {
            ++_skipDepth;
            return true;
        }
        if (!_captureStack.empty()) {
            Json* container = addToCapture(isObject ? Json::object() : Json::array());
            if (_flattenCapture) {
                _skipDepth = 1;   // the profile holds texts only; keep a placeholder
                return true;
            }
            _captureStack.push_back(container);
            return true;
        }
        RecordKind kind{};
        switch (place(kind)) {
        case Place::root:
            if (!isObject) {
                _refused = true;
                return false;
            }
            _path.push_back(Frame{Where::root});
            return true;
        case Place::header:
            _header[_path.back().key] = isObject ? Json::object() : Json::array();
            break;
        case Place::data:
            resetAllLists();
            _dataState = isObject ? ValueState::object : ValueState::array;
            if (isObject) {
                _path.push_back(Frame{Where::data});
                return true;
            }
            break;
        case Place::profile:
            _profile.reset();
            if (isObject) {
                beginCapture(Target::profile, kind, true);
                return true;
            }
            break;
        case Place::list:
            resetList(kind, isObject ? ValueState::object : ValueState::array);
            if (!isObject) {
                _path.push_back(Frame{Where::list, kind});
                return true;
            }
            break;
        case Place::element:
            if (element(kind, isObject)) {
                beginCapture(Target::record, kind, false);
                return true;
            }
            break;
        case Place::other:
            break;
        }
        _skipDepth = 1;
        return true;
    }

    bool end()
    {
        --_depth;
        if (_skipDepth > 0) {
            --_skipDepth;
            return true;
        }
        if (!_captureStack.empty()) {
            _captureStack.pop_back();
            if (_captureStack.empty())
                finishCapture();
            return true;
        }
        _path.pop_back();
        return true;
    }

    // Counts one list element; true when it is to be captured and converted.
    bool element(RecordKind kind, bool isObject)
    {
        ListSlot& slot = slotOf(kind);
        const qint64 index = slot.count++;
        if (!_records || slot.error)
            return false;
        if (!isObject) {
            slot.error = "not an object";
            slot.errorPosition = index + 1;
            return false;
        }
        _captureIndex = index;
        return true;
    }

    void resetAllLists()
    {
        for (RecordKind kind : kAllRecordKinds)
            resetList(kind, ValueState::missing);
    }

    enum class Target { record, profile };

    void beginCapture(Target target, RecordKind kind, bool flatten)
    {
        _target = target;
        _captureKind = kind;
        _flattenCapture = flatten;
        _capture = Json::object();
        _captureStack.push_back(&_capture);
    }

    Json* addToCapture(Json&& value)
    {
        Json* parent = _captureStack.back();
        if (parent->is_object()) {
            Json& slot = (*parent)[_captureKey];
            slot = std::move(value);
            return &slot;
        }
        parent->push_back(std::move(value));
        return &parent->back();
    }

    void finishCapture()
    {
        if (_target == Target::profile) {
            _profile = std::move(_capture);
        } else {
            const RecordKind kind = _captureKind;
            try {
                visitRecordKind(kind, [this]<class T>(std::type_identity<T> type) {
                    _records->of<T>().append(fromJson(type, _capture));
                });
            } catch (const BackupRecordError& e) {
                slotOf(kind).error = e.what();
                slotOf(kind).errorPosition = _captureIndex + 1;
            }
        }
        _capture = Json();
        _flattenCapture = false;
    }

    RecordLists* _records;
    bool _refused = false;
    int _depth = 0;
    int _skipDepth = 0;
    std::vector<Frame> _path;

    Json _header = Json::object();
    ValueState _dataState = ValueState::missing;
    std::array<ListSlot, 12> _slots = {};
    std::optional<Json> _profile;

    Target _target = Target::record;
    RecordKind _captureKind = RecordKind::cats;
    qint64 _captureIndex = 0;
    bool _flattenCapture = false;
    Json _capture;
    std::vector<Json*> _captureStack;
    std::string _captureKey;
};

[[noreturn]] void refuse(const QString& message)
{
    throw InvalidBackupFileException(message);
}

QString listMessage(RecordKind kind)
{
    return QStringLiteral("Missing or invalid \"%1\" list.").arg(QLatin1String(recordKindKey(kind)));
}

BackupPreview check(const QByteArray& bytes, BackupSax& sax)
{
    if (bytes.size() > kMaxBackupFileBytes)
        refuse(QStringLiteral("The file is larger than 256 MiB."));

    const char* begin = bytes.constData();
    const bool parsed = Json::sax_parse(begin, begin + bytes.size(), &sax);
    if (!parsed || sax.refused())
        refuse(QStringLiteral("Not valid JSON."));

    const Json& version = sax.header("formatVersion");
    if (!version.is_number_integer())
        refuse(QStringLiteral("Missing or invalid formatVersion."));
    const bool newer = version.is_number_unsigned() ? version.get<std::uint64_t>() > 1 : version.get<std::int64_t>() > 1;
    if (newer)
        refuse(QStringLiteral("This backup was created by a newer version of Kestova."));

    const Json& appVersion = sax.header("appVersion");
    if (!appVersion.is_string())
        refuse(QStringLiteral("Missing appVersion."));

    const Json& createdAtText = sax.header("createdAt");
    const std::optional<QDateTime> createdAt =
        createdAtText.is_string() ? parseBackupDateTime(createdAtText.get_ref<const std::string&>()) : std::nullopt;
    if (!createdAt)
        refuse(QStringLiteral("Missing or invalid createdAt."));

    if (sax.dataState() != ValueState::object)
        refuse(QStringLiteral("Missing data section."));

    qint64 recordCount = 0;
    for (RecordKind kind : kRequiredLists) {
        if (sax.slot(kind).state != ValueState::array)
            refuse(listMessage(kind));
        recordCount += sax.slot(kind).count;
    }

    const std::string& versionText = appVersion.get_ref<const std::string&>();
    BackupPreview preview;
    preview.createdAt = *createdAt;
    preview.appVersion = QString::fromUtf8(versionText.data(), static_cast<qsizetype>(versionText.size()));
    preview.recordCount = recordCount;
    preview.sizeBytes = bytes.size();
    return preview;
}

} // namespace

BackupPreview readBackupPreview(const QByteArray& bytes)
{
    BackupSax sax(nullptr);
    return check(bytes, sax);
}

BackupContents readBackupContents(const QByteArray& bytes)
{
    BackupContents contents;
    BackupSax sax(&contents.records);
    contents.preview = check(bytes, sax);

    for (RecordKind kind : kRestoreOrder) {
        const ListSlot& slot = sax.slot(kind);
        if (!isRequired(kind) && slot.state != ValueState::missing && slot.state != ValueState::null
            && slot.state != ValueState::array)
            refuse(listMessage(kind));
        if (slot.error)
            refuse(QStringLiteral("Record %1 of the \"%2\" list cannot be read: %3.")
                       .arg(slot.errorPosition)
                       .arg(QLatin1String(recordKindKey(kind)), QString::fromStdString(*slot.error)));
    }

    if (const std::optional<Json>& profile = sax.profile()) {
        try {
            contents.catteryProfile = CatteryProfile::fromJson(*profile);
        } catch (const nlohmann::json::exception&) {
            refuse(QStringLiteral("Invalid catteryProfile."));
        }
    }
    return contents;
}
