#pragma once
// The library's untyped argument: a box that is empty (the missing value) or holds one value of some type.
// `Equals(const Object&)` and `CompareTo(const Object&)` take it. Boxing is always explicit, so a box never
// takes part in overload resolution by accident.

#include <any>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace Pellum::Mathematics {

// An argument was outside what the operation accepts (the missing value or a value of another type, for
// `CompareTo`).
class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message) : std::invalid_argument(message) {}
};

// An operation needed a value and was given the missing value.
class NullReferenceException : public std::runtime_error {
public:
    explicit NullReferenceException(
        const std::string& message = "Object reference not set to an instance of an object.")
        : std::runtime_error(message) {}
};

// An untyped argument held a value of another type than the one required.
class InvalidCastException : public std::bad_cast {
public:
    explicit InvalidCastException(std::string message = "Specified cast is not valid.")
        : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

class Object {
public:
    Object() = default;  // the missing value

    template <class T>
    static Object Box(T value) {
        Object o;
        o.value_ = std::move(value);
        return o;
    }

    bool HasValue() const noexcept { return value_.has_value(); }
    bool IsNull() const noexcept { return !value_.has_value(); }

    template <class T>
    bool Is() const noexcept {
        return value_.has_value() && value_.type() == typeid(T);
    }

    // The held value when it is exactly a T, else nullptr.
    template <class T>
    const T* As() const noexcept {
        return std::any_cast<T>(&value_);
    }

    // The held T; the missing value fails with NullReferenceException, another type with
    // InvalidCastException.
    template <class T>
    const T& Unbox() const {
        if (!value_.has_value())
            throw NullReferenceException();
        const T* p = std::any_cast<T>(&value_);
        if (p == nullptr)
            throw InvalidCastException();
        return *p;
    }

private:
    std::any value_;
};

}  // namespace Pellum::Mathematics
