#pragma once

#include <utility>

// One entry of an insert-or-update value: absent (left out of the statement) or present
// with a value. For a nullable column the value is an optional, so a present entry may
// still write NULL.
template <class T>
class Value {
public:
    Value() = default;
    Value(T value) : _present(true), _value(std::move(value)) {}
    static Value absent() { return {}; }

    bool present() const { return _present; }
    const T& value() const { return _value; }

private:
    bool _present = false;
    T _value = {};
};
