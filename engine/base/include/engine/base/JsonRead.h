#pragma once
// Checked reads of single JSON values, shared by every reader of authored or saved JSON: each read checks the
// value's kind (and range) and hands a problem ("expected a boolean, found a string") to the caller's `fail`,
// which reports it under the field's name and must not return. Works with any nlohmann::basic_json.

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine::JsonRead {

// "an object", "a string", ... for problem texts.
template <class Json>
const char* KindName(const Json& value) noexcept {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a real number";
        case Json::value_t::binary:
            return "binary data";
        case Json::value_t::discarded:
            return "nothing";
    }
    return "an unknown value";
}

template <class Fail>
[[noreturn]] void Refuse(Fail&& fail, const std::string& problem) {
    fail(problem);
    throw std::logic_error("a JSON reader's failure handler returned: " + problem);
}

template <class Json, class Fail>
[[noreturn]] void WrongKind(const Json& found, const char* expected, Fail&& fail) {
    Refuse(fail, std::string("expected ") + expected + ", found " + KindName(found));
}

template <class Json, class Fail>
bool Bool(const Json& value, Fail&& fail) {
    if (!value.is_boolean())
        WrongKind(value, "a boolean", fail);
    return value.template get<bool>();
}

// A 32-bit int: integers only, in range.
template <class Json, class Fail>
int Int(const Json& value, Fail&& fail) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        const auto number =
            static_cast<std::uint64_t>(value.template get<typename Json::number_unsigned_t>());
        if (number > static_cast<std::uint64_t>(hi))
            Refuse(fail, std::to_string(number) + " is out of the int range");
        return static_cast<int>(number);
    }
    if (!value.is_number_integer())
        WrongKind(value, "an integer", fail);
    const auto number = static_cast<std::int64_t>(value.template get<typename Json::number_integer_t>());
    if (number < lo || number > hi)
        Refuse(fail, std::to_string(number) + " is out of the int range");
    return static_cast<int>(number);
}

// A single-precision number: any JSON number within the float range.
template <class Json, class Fail>
float Float(const Json& value, Fail&& fail) {
    if (value.is_number_unsigned())
        return static_cast<float>(value.template get<typename Json::number_unsigned_t>());
    if (value.is_number_integer())
        return static_cast<float>(value.template get<typename Json::number_integer_t>());
    if (!value.is_number_float())
        WrongKind(value, "a number", fail);
    const auto number = static_cast<float>(value.template get<typename Json::number_float_t>());
    // JSON has no infinities: an infinite result means the text's value is beyond the single-precision range.
    if (!std::isfinite(number))
        Refuse(fail, "the number is out of the single-precision range");
    return number;
}

template <class Json, class Fail>
std::string String(const Json& value, Fail&& fail) {
    if (!value.is_string())
        WrongKind(value, "a string", fail);
    return value.template get<std::string>();
}

template <class Json, class Fail>
void CheckObject(const Json& value, Fail&& fail) {
    if (!value.is_object())
        WrongKind(value, "an object", fail);
}

template <class Json, class Fail>
void CheckArray(const Json& value, Fail&& fail) {
    if (!value.is_array())
        WrongKind(value, "an array", fail);
}

}  // namespace engine::JsonRead
