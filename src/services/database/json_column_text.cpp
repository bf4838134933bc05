/*
 * Shared steps for converters that read column text through a JsonPullReader or write it from a
 * JSON tree. The readers peek at the next value's kind first, so a wrong kind is reported with the
 * name the caller gave, and they leave the cursor just past the value they accept.
 */
#include "services/database/json_column_text.h"

#include "services/database/json_shape_error.h"

using Json = nlohmann::ordered_json;
using Kind = JsonPullReader::Kind;

QString writeJsonText(const Json& value)
{
    try {
        return QString::fromStdString(value.dump());
    } catch (const Json::exception& e) {
        // dump() throws for a string that is not valid UTF-8; callers then have only
        // JsonShapeError to handle.
        throw JsonShapeError(std::string("cannot write JSON: ") + e.what());
    }
}

Json jsonStringOrNull(const std::optional<QString>& text)
{
    return text ? Json(text->toStdString()) : Json(nullptr);
}

void requireJsonKind(JsonPullReader& reader, Kind kind, const char* what)
{
    // peek() does not consume the value, so the caller still has to read it.
    const Kind found = reader.peek();
    if (found != kind)
        throw JsonShapeError(std::string(what) + " must be " + JsonPullReader::kindName(kind) + ", but is "
                             + JsonPullReader::kindName(found));
}

std::optional<QString> readOptionalJsonString(JsonPullReader& reader, QStringView key)
{
    const Kind found = reader.peek();
    if (found == Kind::null) {
        // The null has to be consumed, or the next nextKey() would find it where it expects a
        // comma.
        reader.readNull();
        return std::nullopt;
    }
    if (found != Kind::string)
        throw JsonShapeError("\"" + key.toString().toStdString() + "\" must be a string, but is " + JsonPullReader::kindName(found));
    return reader.readString();
}

QString readRequiredJsonString(JsonPullReader& reader, QStringView key)
{
    std::optional<QString> text = readOptionalJsonString(reader, key);
    if (!text)
        throw JsonShapeError("\"" + key.toString().toStdString() + "\" is missing");
    return *text;
}

std::optional<QString> readJsonNameOrNone(JsonPullReader& reader)
{
    if (reader.peek() != Kind::string) {
        reader.skipValue();
        return std::nullopt;
    }
    return reader.readString();
}

void failMissingJsonKey(const char* key)
{
    throw JsonShapeError(std::string("\"") + key + "\" is missing");
}
