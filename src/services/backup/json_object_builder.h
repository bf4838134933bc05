#pragma once

#include "domain/models/enum_names.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Sets a JSON value to the text, keeping the room of a text it held.
void setJsonText(nlohmann::ordered_json& value, const QString& text);
void setJsonText(nlohmann::ordered_json& value, const std::string& utf8);

// Builds a JSON object from keys known to be distinct, kept in the order they are added,
// without searching the keys added before. Built into an object that an earlier build
// of the same shape made, it keeps that object's keys and the room of its texts, arrays
// and nested objects and only sets the values: many records are written through one
// object without making their keys again.
class JsonObjectBuilder {
public:
    using Json = nlohmann::ordered_json;

    JsonObjectBuilder(Json& into, size_t keyCount);
    // Drops what an earlier build had past the last member added.
    ~JsonObjectBuilder();
    JsonObjectBuilder(const JsonObjectBuilder&) = delete;
    JsonObjectBuilder& operator=(const JsonObjectBuilder&) = delete;

    // The value of the next member, for a value built in place.
    Json& member(std::string_view key);

    void add(std::string_view key, Json value) { member(key) = std::move(value); }
    void text(std::string_view key, const QString& text) { setJsonText(member(key), text); }
    // Null when absent.
    void text(std::string_view key, const std::optional<QString>& text);
    template <DomainEnum E>
    void name(std::string_view key, E value);
    // The backup's local date-time text; null when invalid or absent.
    void dateTime(std::string_view key, const QDateTime& dateTime);
    void dateTime(std::string_view key, const std::optional<QDateTime>& dateTime);
    void texts(std::string_view key, const QStringList& items);
    template <class T>
    void array(std::string_view key, const QList<T>& items, void (*toJson)(const T&, Json&));
    template <class T>
    void object(std::string_view key, const T& value, void (*toJson)(const T&, Json&))
    {
        toJson(value, member(key));
    }

private:
    Json::object_t& _members;
    size_t _added = 0;
};

// The JSON that a builder function makes of a value, in a new object.
template <class T>
nlohmann::ordered_json builtJson(void (*toJson)(const T&, nlohmann::ordered_json&), const T& value)
{
    nlohmann::ordered_json out;
    toJson(value, out);
    return out;
}

// The member's name as UTF-8 text, made once per enumeration.
template <DomainEnum E>
const std::string& memberNameUtf8(E member)
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const QString& name : enumNames<E>())
            out.push_back(name.toStdString());
        return out;
    }();
    return names.at(static_cast<size_t>(enumIndex(member)));
}

template <DomainEnum E>
void JsonObjectBuilder::name(std::string_view key, E value)
{
    setJsonText(member(key), memberNameUtf8(value));
}

template <class T>
void JsonObjectBuilder::array(std::string_view key, const QList<T>& items, void (*toJson)(const T&, Json&))
{
    Json& out = member(key);
    if (!out.is_array())
        out = Json::array();
    Json::array_t& elements = out.get_ref<Json::array_t&>();
    elements.resize(static_cast<size_t>(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        toJson(items.at(i), elements[static_cast<size_t>(i)]);
}
