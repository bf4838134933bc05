#pragma once

#include "domain/models/enum_names.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Builds a JSON object from keys known to be distinct, kept in the order they are added,
// without searching the keys added before.
class JsonObjectBuilder {
public:
    using Json = nlohmann::ordered_json;

    explicit JsonObjectBuilder(size_t keyCount) : _json(Json::object())
    {
        _json.get_ref<Json::object_t&>().reserve(keyCount);
    }

    void add(std::string key, Json value) { _json.get_ref<Json::object_t&>().emplace_back(std::move(key), std::move(value)); }

    Json take() { return std::move(_json); }

private:
    Json _json;
};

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
