#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Every domain enumeration is declared with KESTOVA_ENUM, which records the member
// names exactly as written. Members are numbered 0..n-1 in declaration order; a member
// is stored and exchanged by its name, and lists and menus show members in that order.
template <class E>
struct EnumSpelling;

// The member a reader falls back to, for enumerations that name one (KESTOVA_ENUM_DEFAULT).
template <class E>
struct EnumDefault;

template <class E>
concept DomainEnum = requires { EnumSpelling<E>::text; };

template <class E>
concept DomainEnumWithDefault = DomainEnum<E> && requires { EnumDefault<E>::value; };

#define KESTOVA_ENUM(Name, ...)                                                                  \
    enum class Name { __VA_ARGS__ };                                                             \
    template <>                                                                                  \
    struct EnumSpelling<Name> {                                                                  \
        static constexpr const char* text = #__VA_ARGS__;                                        \
    }

#define KESTOVA_ENUM_DEFAULT(Name, member)                                                       \
    template <>                                                                                  \
    struct EnumDefault<Name> {                                                                   \
        static constexpr Name value = Name::member;                                              \
    }

// All member names in declaration order.
template <DomainEnum E>
const QStringList& enumNames()
{
    static const QStringList names = [] {
        QStringList out;
        for (const QString& part : QString::fromLatin1(EnumSpelling<E>::text).split(QLatin1Char(',')))
            out.append(part.trimmed());
        return out;
    }();
    return names;
}

// All members in declaration order.
template <DomainEnum E>
const QList<E>& enumMembers()
{
    static const QList<E> members = [] {
        QList<E> out;
        for (int i = 0; i < enumNames<E>().size(); ++i)
            out.append(static_cast<E>(i));
        return out;
    }();
    return members;
}

// Zero-based position in declaration order.
template <DomainEnum E>
int enumIndex(E member)
{
    return static_cast<int>(member);
}

template <DomainEnum E>
QString enumName(E member)
{
    const QStringList& names = enumNames<E>();
    const int i = enumIndex(member);
    return (i >= 0 && i < names.size()) ? names.at(i) : QString();
}

// The member whose name equals the text exactly (case-sensitive), or none.
template <DomainEnum E>
std::optional<E> enumFromName(const QString& name)
{
    const int i = enumNames<E>().indexOf(name);
    if (i < 0)
        return std::nullopt;
    return static_cast<E>(i);
}

template <DomainEnum E>
E enumFromNameOr(const QString& name, E fallback)
{
    return enumFromName<E>(name).value_or(fallback);
}

template <DomainEnumWithDefault E>
constexpr E enumDefault()
{
    return EnumDefault<E>::value;
}

template <DomainEnumWithDefault E>
E enumFromNameOrDefault(const QString& name)
{
    return enumFromNameOr<E>(name, enumDefault<E>());
}
