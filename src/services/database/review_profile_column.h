/*
 * Converts a review profile to and from its stored JSON text, and to a JSON tree of the same
 * shape. A table of member pointers, indexed by the Key enumeration, lets one piece of code serve
 * different profile structs. toSql and toJson walk that table in order and take the member names
 * from enumNames. fromSql goes the other way, finding the table index by name and leaving each
 * entry to _entryFrom.
 */
#pragma once

#include "domain/models/enum_names.h"
#include "services/database/json_column_text.h"
#include "services/database/json_pull_reader.h"
#include "services/database/json_text_writer.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <array>

// The stored shape shared by the temperament and welfare reviews:
// {key member: {valueKey: member name, "notes"}, ... in key order, "generalNotes"}.
// Unknown value names read as the value enumeration's default; unknown keys are passed over.
template <class Profile, class Entry, DomainEnum Key, DomainEnumWithDefault Value, size_t N>
struct ReviewProfileColumn {
    // Held by reference, so the array must outlive this object. Element i belongs to the i-th name
    // of Key, so N has to equal the number of those names.
    const std::array<Entry Profile::*, N>& entries;  // in Key order
    // The value field is reached through a pointer because its name may differ between entry
    // types, as its JSON name in valueKey may.
    Value Entry::*value;
    QLatin1StringView valueKey;
    const char* profileWhat;
    const char* entryWhat;

    QString toSql(const Profile& profile) const
    {
        JsonTextWriter writer;
        writer.beginObject();
        const QStringList& names = enumNames<Key>();
        for (size_t i = 0; i < N; ++i) {
            const Entry& entry = profile.*entries[i];
            writer.key(QStringView(names.at(qsizetype(i)))).beginObject();
            // The value is stored by name, and _valueFrom looks it up by name.
            writer.key(valueKey).string(QStringView(enumName(entry.*value)));
            writer.key(QLatin1StringView("notes")).stringOrNull(entry.notes);
            writer.endObject();
        }
        writer.key(QLatin1StringView("generalNotes")).stringOrNull(profile.generalNotes);
        writer.endObject();
        return writer.take();
    }

    // Empty text gives a default profile without being parsed. A key that is absent leaves its
    // entry at the default, and a repeated one replaces the entry read before.
    Profile fromSql(const QString& text) const
    {
        if (text.isEmpty())
            return {};
        JsonPullReader reader(text);
        requireJsonKind(reader, JsonPullReader::Kind::object, profileWhat);
        reader.beginObject();
        Profile out;
        QStringView key;
        QString scratch;
        const QStringList& names = enumNames<Key>();
        // Stored profiles list their keys in key order: try the next one first.
        qsizetype expected = 0;
        while (reader.nextKey(key, scratch)) {
            if (key == u"generalNotes") {
                out.generalNotes = readOptionalJsonString(reader, key);
                continue;
            }
            // If the text has keys 0 and 2 but not 1, key 2 fails the quick comparison with name
            // 1, indexOf finds it, and the next guess is 3.
            const qsizetype index =
                expected < names.size() && QStringView(names.at(expected)) == key ? expected : names.indexOf(key);
            if (index < 0) {
                // The value has to be consumed even when its key is unknown, or the reader would
                // not stand at the next key.
                reader.skipValue();
                continue;
            }
            expected = index + 1;
            out.*entries[size_t(index)] = _entryFrom(reader);
        }
        reader.finish();
        return out;
    }

    nlohmann::ordered_json toJson(const Profile& profile) const
    {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        const QStringList& names = enumNames<Key>();
        for (size_t i = 0; i < N; ++i) {
            const Entry& entry = profile.*entries[i];
            nlohmann::ordered_json item = nlohmann::ordered_json::object();
            // Built from data and size because a string view need not end in a null character.
            item[std::string(valueKey.data(), size_t(valueKey.size()))] = enumName(entry.*value).toStdString();
            item["notes"] = jsonStringOrNull(entry.notes);
            out[names.at(qsizetype(i)).toStdString()] = std::move(item);
        }
        out["generalNotes"] = jsonStringOrNull(profile.generalNotes);
        return out;
    }

private:
    // A member name; anything else, or a name no member has, gives the default.
    static Value _valueFrom(JsonPullReader& reader, QString& scratch)
    {
        if (reader.peek() != JsonPullReader::Kind::string) {
            reader.skipValue();
            return enumDefault<Value>();
        }
        // The position in the name list is cast straight to the enumeration, so its values must
        // run from 0 without gaps, in the order of the names.
        const qsizetype index = enumNames<Value>().indexOf(reader.readStringView(scratch));
        return index < 0 ? enumDefault<Value>() : static_cast<Value>(index);
    }

    // Null stands for a default entry, while any other non-object goes to requireJsonKind. This is
    // stricter than _valueFrom, which takes the default for a value of the wrong kind.
    Entry _entryFrom(JsonPullReader& reader) const
    {
        if (reader.peek() == JsonPullReader::Kind::null) {
            reader.readNull();
            return {};
        }
        requireJsonKind(reader, JsonPullReader::Kind::object, entryWhat);
        reader.beginObject();
        Entry out;
        QStringView key;
        QString scratch;
        // Separate from the buffer used for keys, so that reading a value name does not overwrite
        // the key's text.
        QString nameScratch;
        while (reader.nextKey(key, scratch)) {
            if (key == valueKey)
                out.*value = _valueFrom(reader, nameScratch);
            else if (key == u"notes")
                out.notes = readOptionalJsonString(reader, key);
            else
                reader.skipValue();
        }
        return out;
    }
};
