/*
 * Turns field values into single SQL values and back, with a codec chosen at compile time from the
 * field's type. The primary template is only declared, so using a type that has no specialisation
 * fails to compile. The codecs share one set of members: constants describing the column, encode
 * and decode for storage, and equal, hash, toJson and text for the value in memory. Codecs of
 * plain types refuse NULL when decoding, while the optional codec at the end tests for NULL first
 * and passes anything else to the codec of the type inside.
 */
#pragma once

#include "domain/models/enum_names.h"
#include "domain/models/health_attachment.h"
#include "domain/models/localized_text.h"
#include "domain/models/recommended_health_test.h"
#include "domain/models/registry_recognition.h"
#include "domain/models/temperament_profile.h"
#include "domain/models/weight_entry.h"
#include "domain/models/welfare_review_profile.h"
#include "services/database/instant_date_times.h"
#include "services/database/attachments_converter.h"
#include "services/database/column_info.h"
#include "services/database/json_column_text.h"
#include "services/database/localized_text_converter.h"
#include "services/database/nullable_localized_text_converter.h"
#include "services/database/recommended_health_tests_converter.h"
#include "services/database/registry_recognition_converter.h"
#include "services/database/sql_value.h"
#include "services/database/string_list_converter.h"
#include "services/database/temperament_converter.h"
#include "services/database/weight_history_converter.h"
#include "services/database/welfare_review_converter.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

// How a field type is stored in its column and read back. Reading failures throw
// std::runtime_error (or JsonShapeError); the table names the column in its error.
template <class T>
struct ColumnCodec;

namespace column_codec_detail {

// Being noreturn, it can end a function that has a return type, as in readInteger, without a
// return after it.
[[noreturn]] inline void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

// Accepts an integer as it is, cuts a real toward zero (2.9 gives 2, -2.9 gives -2) and parses
// text in full, so '42' gives 42 but '4.5' fails. Date-times are read through here as well.
inline qint64 readInteger(const SqlValue& value)
{
    if (const auto* i = std::get_if<qint64>(&value))
        return *i;
    if (const auto* d = std::get_if<double>(&value))
        return static_cast<qint64>(*d);
    if (const auto* s = std::get_if<QString>(&value)) {
        bool ok = false;
        const qint64 parsed = s->toLongLong(&ok);
        if (!ok)
            fail(QStringLiteral("'%1' is not a whole number").arg(*s));
        return parsed;
    }
    fail(QStringLiteral("NULL in a NOT NULL column"));
}

// Enumerations and JSON columns also read through here, so they share its failure on NULL and see
// a number as its text.
inline QString readText(const SqlValue& value)
{
    if (const auto* s = std::get_if<QString>(&value))
        return *s;
    if (isSqlNull(value))
        fail(QStringLiteral("NULL in a NOT NULL column"));
    if (const auto* d = std::get_if<double>(&value)) {
        // As SQLite shows a real as text.
        QString text = QString::number(*d, 'g', 15);
        // A whole real keeps a mark of being real: 3.0 formats as "3" and becomes "3.0". Text with
        // an exponent, such as "1e+20", and non-finite values are left alone.
        if (std::isfinite(*d) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
            text += QStringLiteral(".0");
        return text;
    }
    return sqlValueText(value);
}

// For decoders that look at the value themselves and so don't get the NULL check of readInteger or
// readText.
inline void requireValue(const SqlValue& value)
{
    if (isSqlNull(value))
        fail(QStringLiteral("NULL in a NOT NULL column"));
}

} // namespace column_codec_detail

template <>
struct ColumnCodec<QString> {
    // These four constants describe the column to the table code. hasConverter is true for
    // enumerations and JSON types, whose column text encodes a richer value, and false for the
    // plain kinds.
    static constexpr SqlColumnType type = SqlColumnType::text;
    static constexpr bool nullable = false;
    static constexpr bool hasConverter = false;
    static constexpr bool boolean = false;
    static SqlValue encode(const QString& v) { return v; }
    static QString decode(const SqlValue& v) { return column_codec_detail::readText(v); }
    static bool equal(const QString& a, const QString& b) { return a == b; }
    static size_t hash(const QString& v) { return qHash(v); }
    static nlohmann::ordered_json toJson(const QString& v) { return v.toStdString(); }
    static QString text(const QString& v) { return v; }
};

template <>
struct ColumnCodec<qint64> {
    static constexpr SqlColumnType type = SqlColumnType::integer;
    static constexpr bool nullable = false;
    static constexpr bool hasConverter = false;
    static constexpr bool boolean = false;
    static SqlValue encode(qint64 v) { return v; }
    static qint64 decode(const SqlValue& v) { return column_codec_detail::readInteger(v); }
    static bool equal(qint64 a, qint64 b) { return a == b; }
    static size_t hash(qint64 v) { return qHash(v); }
    static nlohmann::ordered_json toJson(qint64 v) { return v; }
    static QString text(qint64 v) { return QString::number(v); }
};

template <>
struct ColumnCodec<double> {
    static constexpr SqlColumnType type = SqlColumnType::real;
    static constexpr bool nullable = false;
    static constexpr bool hasConverter = false;
    static constexpr bool boolean = false;
    static SqlValue encode(double v) { return v; }
    // Stricter than readInteger: an integer is widened, but text fails even when it spells a
    // number.
    static double decode(const SqlValue& v)
    {
        if (const auto* d = std::get_if<double>(&v))
            return *d;
        if (const auto* i = std::get_if<qint64>(&v))
            return static_cast<double>(*i);
        if (isSqlNull(v))
            column_codec_detail::fail(QStringLiteral("NULL in a NOT NULL column"));
        column_codec_detail::fail(QStringLiteral("%1 is not a real number").arg(sqlValueText(v)));
    }
    static bool equal(double a, double b) { return a == b; }
    static size_t hash(double v) { return qHash(v); }
    // JSON has no NaN or infinity, so those become null.
    static nlohmann::ordered_json toJson(double v) { return std::isfinite(v) ? nlohmann::ordered_json(v) : nlohmann::ordered_json(); }
    // 17 significant digits are enough to tell any two doubles apart, at the price of longer text:
    // 0.1 shows as 0.10000000000000001.
    static QString text(double v) { return QString::number(v, 'g', 17); }
};

template <>
struct ColumnCodec<bool> {
    static constexpr SqlColumnType type = SqlColumnType::integer;
    static constexpr bool nullable = false;
    static constexpr bool hasConverter = false;
    // Booleans share the integer column type with qint64; this flag is what tells the two apart.
    static constexpr bool boolean = true;
    // The cast selects the integer alternative of SqlValue, so true is bound as 1 and false as 0.
    static SqlValue encode(bool v) { return qint64(v ? 1 : 0); }
    static bool decode(const SqlValue& v)
    {
        column_codec_detail::requireValue(v);
        // Any non-zero number counts as true, not just the 1 that encode writes.
        if (const auto* i = std::get_if<qint64>(&v))
            return *i != 0;
        if (const auto* d = std::get_if<double>(&v))
            return *d != 0.0;
        return true;
    }
    static bool equal(bool a, bool b) { return a == b; }
    static size_t hash(bool v) { return qHash(v); }
    static nlohmann::ordered_json toJson(bool v) { return v; }
    static QString text(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
};

// Whole seconds since the epoch; read back as local time (as an instant in UTC where
// InstantDateTimes asks). An invalid date-time writes NULL.
template <>
struct ColumnCodec<QDateTime> {
    static constexpr SqlColumnType type = SqlColumnType::integer;
    static constexpr bool nullable = false;
    static constexpr bool hasConverter = false;
    static constexpr bool boolean = false;
    // 100,000,000 days of 86,400 seconds, or 8,640,000,000,000 seconds either side of the epoch.
    // In milliseconds that is 8.64e15, well inside qint64.
    static constexpr qint64 maxSeconds = 100'000'000LL * 86'400LL;
    static SqlValue encode(const QDateTime& v)
    {
        if (!v.isValid())
            return {};
        // Integer division drops the milliseconds toward zero: 1999 ms is stored as 1 and -1500 ms
        // as -1. A date-time with a fraction of a second therefore doesn't equal its stored copy.
        return qint64(v.toMSecsSinceEpoch() / 1000);
    }
    static QDateTime decode(const SqlValue& v)
    {
        const qint64 seconds = column_codec_detail::readInteger(v);
        // Checked before the multiplication by 1000 below, which could otherwise overflow. Both
        // limits themselves are accepted.
        if (seconds > maxSeconds || seconds < -maxSeconds)
            column_codec_detail::fail(QStringLiteral("%1 seconds is out of the date-time range").arg(seconds));
        // The mode is looked up on each read. It changes only how the date-time is expressed; the
        // instant is the same in both modes.
        return QDateTime::fromMSecsSinceEpoch(seconds * 1000, InstantDateTimes::active() ? Qt::UTC : Qt::LocalTime);
    }
    static bool equal(const QDateTime& a, const QDateTime& b) { return a == b; }
    // Equality of date-times compares instants, so the hash uses the instant too: the same moment
    // in UTC and in local time must hash alike. Invalid ones share the hash of the epoch, which is
    // just a collision.
    static size_t hash(const QDateTime& v) { return qHash(v.isValid() ? v.toMSecsSinceEpoch() : 0); }
    static nlohmann::ordered_json toJson(const QDateTime& v)
    {
        return v.isValid() ? nlohmann::ordered_json(v.toMSecsSinceEpoch()) : nlohmann::ordered_json();
    }
    static QString text(const QDateTime& v) { return v.toString(Qt::ISODateWithMs); }
};

// An enumeration by member name; a name that is no member fails the read.
template <DomainEnum E>
struct ColumnCodec<E> {
    static constexpr SqlColumnType type = SqlColumnType::text;
    static constexpr bool nullable = false;
    static constexpr bool hasConverter = true;
    static constexpr bool boolean = false;
    // Storing the name keeps rows independent of the order of the enumerators, but renaming a
    // member makes rows with the old name unreadable.
    static SqlValue encode(E v) { return enumName(v); }
    static E decode(const SqlValue& v)
    {
        const QString name = column_codec_detail::readText(v);
        const std::optional<E> member = enumFromName<E>(name);
        // The message lists every accepted name, so a bad row can be diagnosed from the error
        // alone.
        if (!member)
            column_codec_detail::fail(QStringLiteral("'%1' is not one of %2").arg(name, enumNames<E>().join(QStringLiteral(", "))));
        return *member;
    }
    static bool equal(E a, E b) { return a == b; }
    static size_t hash(E v) { return qHash(enumIndex(v)); }
    static nlohmann::ordered_json toJson(E v) { return enumName(v).toStdString(); }
    static QString text(E v) { return enumName(v); }
};

// A JSON column through its converter; values compare by their column text.
template <class T, class Converter>
struct JsonColumnCodec {
    static constexpr SqlColumnType type = SqlColumnType::text;
    static constexpr bool nullable = false;
    static constexpr bool hasConverter = true;
    static constexpr bool boolean = false;
    // Unlike safeText, this lets a converter's exception through, so a value without a JSON form
    // is never written as the placeholder.
    static SqlValue encode(const T& v) { return Converter::toSql(v); }
    static T decode(const SqlValue& v) { return Converter::fromSql(column_codec_detail::readText(v)); }
    // Lets comparing, hashing and printing go on without throwing. All values that can't be
    // converted get the same placeholder and so compare equal to each other.
    static QString safeText(const T& v)
    {
        try {
            return Converter::toSql(v);
        } catch (const std::exception&) {
            return QStringLiteral("<no JSON form>");
        }
    }
    static bool equal(const T& a, const T& b) { return safeText(a) == safeText(b); }
    // Hashes the same text that equal compares, which keeps equal values on equal hashes.
    static size_t hash(const T& v) { return qHash(safeText(v)); }
    static nlohmann::ordered_json toJson(const T& v)
    {
        const QString s = safeText(v);
        try {
            // Parses the column text again so the result nests as real JSON instead of a quoted
            // string. Empty text gives null.
            return s.isEmpty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(s.toStdString());
        } catch (const std::exception&) {
            // The placeholder from safeText isn't valid JSON, so it ends up here and is returned
            // as a plain string.
            return s.toStdString();
        }
    }
    static QString text(const T& v) { return safeText(v); }
};

template <>
struct ColumnCodec<LocalizedText> : JsonColumnCodec<LocalizedText, LocalizedTextConverter> {};
// A full specialisation, kept apart from the generic optional codec below: an absent text goes
// through the converter instead of becoming NULL. The column therefore counts as not nullable, and
// reading NULL from it fails.
template <>
struct ColumnCodec<std::optional<LocalizedText>>
    : JsonColumnCodec<std::optional<LocalizedText>, NullableLocalizedTextConverter> {};
template <>
struct ColumnCodec<QStringList> : JsonColumnCodec<QStringList, StringListConverter> {};
template <>
struct ColumnCodec<RegistryRecognition> : JsonColumnCodec<RegistryRecognition, RegistryRecognitionConverter> {};
template <>
struct ColumnCodec<QList<RecommendedHealthTest>>
    : JsonColumnCodec<QList<RecommendedHealthTest>, RecommendedHealthTestsConverter> {};
template <>
struct ColumnCodec<QList<WeightEntry>> : JsonColumnCodec<QList<WeightEntry>, WeightHistoryConverter> {};
template <>
struct ColumnCodec<QList<HealthAttachment>> : JsonColumnCodec<QList<HealthAttachment>, AttachmentsConverter> {};
template <>
struct ColumnCodec<TemperamentProfile> : JsonColumnCodec<TemperamentProfile, TemperamentConverter> {};
template <>
struct ColumnCodec<WelfareReviewProfile> : JsonColumnCodec<WelfareReviewProfile, WelfareReviewConverter> {};

// A nullable column of a plain kind: none is NULL.
template <class T>
    requires(!std::is_same_v<T, LocalizedText>)
struct ColumnCodec<std::optional<T>> {
    using Inner = ColumnCodec<T>;
    // Everything but nullable is taken from the inner codec, so an optional enumeration, for
    // example, is still a text column with a converter.
    static constexpr SqlColumnType type = Inner::type;
    static constexpr bool nullable = true;
    static constexpr bool hasConverter = Inner::hasConverter;
    static constexpr bool boolean = Inner::boolean;
    // An optional that holds an invalid date-time also ends up as NULL, through the inner encode,
    // and reads back as none.
    static SqlValue encode(const std::optional<T>& v) { return v ? Inner::encode(*v) : SqlValue(); }
    static std::optional<T> decode(const SqlValue& v)
    {
        // Must come before the inner decode, which treats NULL as an error.
        if (isSqlNull(v))
            return std::nullopt;
        return Inner::decode(v);
    }
    static bool equal(const std::optional<T>& a, const std::optional<T>& b)
    {
        if (a.has_value() != b.has_value())
            return false;
        // Both sides are now empty or both filled, so testing one is enough before dereferencing
        // the two.
        return !a || Inner::equal(*a, *b);
    }
    // None hashes to 0, and a present value hashes like the plain one.
    static size_t hash(const std::optional<T>& v) { return v ? Inner::hash(*v) : 0; }
    static nlohmann::ordered_json toJson(const std::optional<T>& v) { return v ? Inner::toJson(*v) : nlohmann::ordered_json(); }
    static QString text(const std::optional<T>& v) { return v ? Inner::text(*v) : QStringLiteral("null"); }
};
