#pragma once

#include "domain/models/enum_names.h"
#include "services/backup/backup_date_time.h"
#include "services/backup/backup_record_error.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

// Reads the fields of one record object of a backup by the file's reading rules. Each
// reader throws BackupRecordError naming the key when the value breaks its rule; a key
// that is missing reads as null.
class BackupFieldReader {
public:
    using Json = nlohmann::ordered_json;

    // Throws unless the value is an object.
    explicit BackupFieldReader(const Json& object, const char* what = "record") : _object(object)
    {
        if (!object.is_object())
            throw BackupRecordError(std::string(what) + " is not an object");
    }

    // The value under key, or null. Keys are mostly read in the order they were written,
    // so the key after the last one found is tried first.
    const Json& at(const char* key) const
    {
        const Json::object_t& members = _object.get_ref<const Json::object_t&>();
        const auto begin = members.begin();
        const size_t count = members.size();
        if (_next < count && (begin + _next)->first == key)
            return (begin + _next++)->second;
        for (size_t i = 0; i < count; ++i)
            if ((begin + i)->first == key) {
                _next = i + 1;
                return (begin + i)->second;
            }
        return nullJson();
    }

    static QString textOf(const Json& value) // value must be a string
    {
        const std::string& s = value.get_ref<const std::string&>();
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    }

    QString text(const char* key) const
    {
        const Json& v = at(key);
        if (!v.is_string())
            fail(key, "must be text");
        return textOf(v);
    }
    std::optional<QString> optionalText(const char* key) const
    {
        const Json& v = at(key);
        if (v.is_null())
            return std::nullopt;
        if (!v.is_string())
            fail(key, "must be text or null");
        return textOf(v);
    }

    static std::optional<QDateTime> dateTimeOf(const Json& value)
    {
        if (!value.is_string())
            return std::nullopt;
        return parseBackupDateTime(value.get_ref<const std::string&>());
    }
    QDateTime dateTime(const char* key) const
    {
        const auto d = dateTimeOf(at(key));
        if (!d)
            fail(key, "must be a date-time");
        return *d;
    }
    std::optional<QDateTime> optionalDateTime(const char* key) const
    {
        const Json& v = at(key);
        if (v.is_null())
            return std::nullopt;
        const auto d = dateTimeOf(v);
        if (!d)
            fail(key, "must be a date-time or null");
        return d;
    }

    double number(const char* key) const
    {
        const auto n = numberOf(at(key));
        if (!n)
            fail(key, "must be a finite number");
        return *n;
    }
    std::optional<double> optionalNumber(const char* key) const
    {
        const Json& v = at(key);
        if (v.is_null())
            return std::nullopt;
        const auto n = numberOf(v);
        if (!n)
            fail(key, "must be a finite number or null");
        return n;
    }

    // A JSON integer that fits an int; a number with a fraction is not one.
    std::optional<int> optionalWhole(const char* key) const
    {
        const Json& v = at(key);
        if (v.is_null())
            return std::nullopt;
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return static_cast<int>(u);
        } else if (v.is_number_integer()) {
            const auto i = v.get<std::int64_t>();
            if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                return static_cast<int>(i);
        }
        fail(key, "must be a whole number in range or null");
    }

    // true or false; missing or null is false.
    bool flag(const char* key) const
    {
        const Json& v = at(key);
        if (v.is_null())
            return false;
        if (!v.is_boolean())
            fail(key, "must be true or false");
        return v.get<bool>();
    }

    // A member name, letter for letter.
    template <DomainEnum E>
    E member(const char* key) const
    {
        const Json& v = at(key);
        if (v.is_string())
            if (const auto m = enumFromName<E>(textOf(v)))
                return *m;
        fail(key, "must be a member name");
    }
    // A member name, else the fallback whatever the value.
    template <DomainEnum E>
    E memberOr(const char* key, E fallback) const
    {
        return memberOf<E>(at(key), fallback);
    }
    template <DomainEnum E>
    static E memberOf(const Json& v, E fallback)
    {
        if (v.is_string())
            if (const auto m = enumFromName<E>(textOf(v)))
                return *m;
        return fallback;
    }

    // An array whose elements each convert by readElement; missing or null is empty.
    template <class T, class ReadElement>
    QList<T> list(const char* key, ReadElement readElement) const
    {
        const Json& v = at(key);
        QList<T> out;
        if (v.is_null())
            return out;
        if (!v.is_array())
            fail(key, "must be an array or null");
        out.reserve(static_cast<qsizetype>(v.size()));
        try {
            for (const Json& element : v)
                out.append(readElement(element));
        } catch (const BackupRecordError& e) {
            fail(key, e.what());
        }
        return out;
    }

    // An object read by readObject; missing or null gives the default value.
    template <class T, class ReadObject>
    T nested(const char* key, ReadObject readObject) const
    {
        const Json& v = at(key);
        if (v.is_null())
            return T{};
        try {
            return readObject(v);
        } catch (const BackupRecordError& e) {
            fail(key, e.what());
        }
    }

    [[noreturn]] static void fail(const char* key, const std::string& reason)
    {
        throw BackupRecordError("\"" + std::string(key) + "\" " + reason);
    }

private:
    static std::optional<double> numberOf(const Json& v)
    {
        if (!v.is_number())
            return std::nullopt;
        const double d = v.get<double>();
        if (!std::isfinite(d))
            return std::nullopt;
        return d;
    }
    static const Json& nullJson()
    {
        static const Json null;
        return null;
    }

    const Json& _object;
    mutable size_t _next = 0;
};
