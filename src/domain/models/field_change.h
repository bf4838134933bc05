#pragma once

// <optional> first: moc cannot parse <concepts> when it comes before any other library header.
#include <optional>
#include <concepts>
#include <type_traits>
#include <utility>

// One argument of a copy operation for an optional field: not given (the default) keeps
// the old value, a value replaces it, and std::nullopt (or an empty std::optional) clears it.
//
//     cat.copyWith({.updatedAt = now, .sireId = std::nullopt});   // clears the sire
//     cat.copyWith({.updatedAt = now, .sireId = QStringLiteral("c2")});
//     cat.copyWith({.updatedAt = now});                             // keeps the sire
template <class T>
class FieldChange {
public:
    FieldChange() = default;
    FieldChange(std::nullopt_t) : _given(true) {}
    FieldChange(std::optional<T> value) : _given(true), _value(std::move(value)) {}
    template <class U>
        requires(std::constructible_from<T, U &&> && !std::same_as<std::remove_cvref_t<U>, T>
                 && !std::same_as<std::remove_cvref_t<U>, std::optional<T>>
                 && !std::same_as<std::remove_cvref_t<U>, std::nullopt_t>
                 && !std::same_as<std::remove_cvref_t<U>, FieldChange>)
    FieldChange(U&& value) : _given(true), _value(T(std::forward<U>(value)))
    {
    }
    FieldChange(T value) : _given(true), _value(std::move(value)) {}

    static FieldChange keep() { return {}; }

    bool isGiven() const { return _given; }
    // The new value when given (absent when cleared).
    const std::optional<T>& value() const { return _value; }

    std::optional<T> applyTo(const std::optional<T>& old) const { return _given ? _value : old; }

private:
    bool _given = false;
    std::optional<T> _value;
};
