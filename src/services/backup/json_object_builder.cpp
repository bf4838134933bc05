/*
 * Fills JSON objects member by member, reusing what an earlier build left in them. A cursor,
 * _added, moves through the old members: while the keys match in order, values are overwritten in
 * place, and at the first different key the rest is dropped and appended afresh. The destructor
 * cuts off old members the new build did not reach.
 */
#include "services/backup/json_object_builder.h"

#include "services/backup/backup_date_time.h"

using Json = nlohmann::ordered_json;

void setJsonText(Json& value, const QString& text)
{
    // The bytes QString::toUtf8 gives (a lone surrogate becomes '?').
    const QByteArray utf8 = text.toUtf8();
    if (!value.is_string())
        value = Json::string_t();
    // Assigning into the existing string keeps its capacity, where a new JSON value would allocate
    // again.
    value.get_ref<Json::string_t&>().assign(utf8.constData(), static_cast<size_t>(utf8.size()));
}

void setJsonText(Json& value, const std::string& utf8)
{
    if (value.is_string())
        value.get_ref<Json::string_t&>() = utf8;
    else
        value = utf8;
}

namespace {

Json::object_t& objectIn(Json& value)
{
    if (!value.is_object())
        value = Json::object();
    return value.get_ref<Json::object_t&>();
}

} // namespace

JsonObjectBuilder::JsonObjectBuilder(Json& into, size_t keyCount) : _members(objectIn(into))
{
    // Appending up to keyCount members then moves none of them, so references from member stay
    // valid; a further one may move them all.
    _members.reserve(keyCount);
}

JsonObjectBuilder::~JsonObjectBuilder()
{
    while (_members.size() > _added)
        _members.pop_back();
}

Json& JsonObjectBuilder::member(std::string_view key)
{
    if (_added < _members.size()) {
        auto kept = _members.begin() + static_cast<std::ptrdiff_t>(_added);
        // With old keys a, b, c and new keys a, x: a is reused, b and c are dropped, and x is
        // appended.
        if (kept->first == key) {
            ++_added;
            return kept->second;
        }
        // Another shape: what follows is built anew.
        while (_members.size() > _added)
            _members.pop_back();
    }
    _members.emplace_back(std::string(key), nullptr);
    ++_added;
    return _members.back().second;
}

void JsonObjectBuilder::text(std::string_view key, const std::optional<QString>& text)
{
    if (text)
        setJsonText(member(key), *text);
    else
        member(key) = nullptr;
}

void JsonObjectBuilder::dateTime(std::string_view key, const QDateTime& dateTime)
{
    Json& out = member(key);
    if (!dateTime.isValid()) {
        out = nullptr;
        return;
    }
    if (!out.is_string())
        out = Json::string_t();
    writeBackupDateTimeText(dateTime, out.get_ref<Json::string_t&>());
}

void JsonObjectBuilder::dateTime(std::string_view key, const std::optional<QDateTime>& dateTime)
{
    if (dateTime)
        this->dateTime(key, *dateTime);
    else
        member(key) = nullptr;
}

void JsonObjectBuilder::texts(std::string_view key, const QStringList& items)
{
    array<QString>(key, items, [](const QString& text, Json& out) { setJsonText(out, text); });
}
