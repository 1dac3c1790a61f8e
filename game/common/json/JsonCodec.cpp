/*
 * Reads JSON values into C++ types with strict checks of kind and range. The readers carry the
 * path of the value they look at, built up with Member and Element, and a mismatch goes through
 * WrongKind or Fail into a JsonFieldError that names that path. ParseJson turns the parser's own
 * exceptions into JsonFormatError, the base of JsonFieldError, so one catch clause covers bad
 * syntax and bad content.
 */
#include "common/json/JsonCodec.h"

#include <cmath>

namespace Vexmoor {

namespace {
// An empty path stands for the document itself; otherwise the text reads like "field 'a.b':
// expected an integer, found a string".
std::string Describe(const std::string& field, const std::string& problem) {
    return (field.empty() ? std::string("the root") : "field '" + field + "'") + ": " + problem;
}
}  // namespace

// The base class is initialised before field_, so Describe has finished with the string when it is
// moved.
JsonFieldError::JsonFieldError(std::string field, const std::string& problem)
    : JsonFormatError(Describe(field, problem)), field_(std::move(field)) {}

namespace json_detail {

// The names carry their article so that WrongKind can put them straight into a sentence. Signed
// and unsigned integers share one name, as the difference is only in storage.
const char* KindName(const Json& value) noexcept {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::string: return "a string";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a real number";
        case Json::value_t::binary: return "binary data";
        case Json::value_t::discarded: return "nothing";
    }
    return "an unknown value";
}

// Never returns. The readers depend on that: they go on to convert the value right after a failed
// check.
void Fail(const std::string& field, const std::string& problem) { throw JsonFieldError(field, problem); }

void WrongKind(const std::string& field, const char* expected, const Json& found) {
    Fail(field, std::string("expected ") + expected + ", found " + KindName(found));
}

// Extends a path by a member name: "boss" under "level" gives "level.boss", and under the root
// just "boss", without a leading dot.
std::string Member(const std::string& field, std::string_view name) {
    if (field.empty()) return std::string(name);
    std::string out = field;
    out += '.';
    out += name;
    return out;
}

// Index 2 of "waves" gives "waves[2]"; under the root it is "[2]".
std::string Element(const std::string& field, std::size_t index) {
    return field + "[" + std::to_string(index) + "]";
}

bool ReadBool(const Json& value, const std::string& field) {
    if (!value.is_boolean()) WrongKind(field, "a boolean", value);
    return value.get<bool>();
}

// Accepts integers that fit an int and refuses real numbers, even whole ones such as 3.0. The
// bounds are held in 64 bits so that the comparison happens before any narrowing: 2147483647
// passes and 2147483648 fails.
int ReadInt(const Json& value, const std::string& field) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    // Unsigned values come first because is_number_integer is also true for them, and one above
    // the signed 64-bit range would turn negative when read as signed.
    if (value.is_number_unsigned()) {
        const std::uint64_t number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(hi)) Fail(field, std::to_string(number) + " is out of the int range");
        return static_cast<int>(number);
    }
    if (!value.is_number_integer()) WrongKind(field, "an integer", value);
    const std::int64_t number = value.get<std::int64_t>();
    if (number < lo || number > hi) Fail(field, std::to_string(number) + " is out of the int range");
    return static_cast<int>(number);
}

// Integers are accepted too, so a whole number needs no decimal point. Large ones are rounded to
// the nearest float: 16777217 becomes 16777216.
float ReadFloat(const Json& value, const std::string& field) {
    if (value.is_number_unsigned()) return static_cast<float>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return static_cast<float>(value.get<std::int64_t>());
    if (!value.is_number_float()) WrongKind(field, "a number", value);
    const float number = value.get<float>();
    // JSON has no infinities: an infinite result means the text's value is beyond the single-precision range.
    if (!std::isfinite(number)) Fail(field, "the number is out of the single-precision range");
    return number;
}

std::string ReadString(const Json& value, const std::string& field) {
    if (!value.is_string()) WrongKind(field, "a string", value);
    return value.get<std::string>();
}

void CheckObject(const Json& value, const std::string& field) {
    if (!value.is_object()) WrongKind(field, "an object", value);
}

void CheckArray(const Json& value, const std::string& field) {
    if (!value.is_array()) WrongKind(field, "an array", value);
}

}  // namespace json_detail

// The text must hold exactly one JSON value; anything but whitespace after it is a syntax error.
Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // Syntax errors, and numbers beyond the single-precision range (out_of_range).
        throw JsonFormatError(std::string("not valid JSON: ") + e.what());
    }
}

}  // namespace Vexmoor
