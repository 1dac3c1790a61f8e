#pragma once
// Conversion of plain records to and from JSON, by field name.
//
// A record lists its stored fields once, in declaration order, in a static member template:
//
//     template <class Self, class Visit>
//     static void Fields(Self& self, Visit&& visit) {
//         visit("CarSpeed", self.CarSpeed);
//         visit("CameraSetups", self.CameraSetups);
//     }
//
// Writing produces an object with those members in that order. Reading checks every value's type and names
// the offending field in its error ("CameraSetups[1].IsPlayerCrouching: expected a boolean, found a number").
// Two reading modes:
// - Required: every field must be present (authored assets).
// - Overlay: only the fields present change; absent ones keep their current value. Elements of a list are
//   new values (their absent fields keep the element type's defaults). Saved records are read this way.
// Members of the JSON that the record does not have are ignored in both modes.
//
// Supported field types: bool, int (32-bit), float, std::string, glm::vec3 ({"x", "y", "z"}), std::vector of
// a supported type, enumerations with a JsonEnum specialisation (read from the member name or its number,
// written as the number), nested records, and any type with a JsonCodec specialisation.

#include <glm/vec3.hpp>

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/common/json/Json.h"

namespace Vexmoor {

// Text that is not JSON, or JSON that does not fit the record it is read into.
class JsonFormatError : public std::runtime_error {
public:
    explicit JsonFormatError(const std::string& message) : std::runtime_error(message) {}
};

// A value of the wrong type, a missing field or a value out of range; Field() is the path of the field
// ("CameraSetups[1].CameraOffset.x", empty for the root).
class JsonFieldError : public JsonFormatError {
public:
    JsonFieldError(std::string field, const std::string& problem);
    const std::string& Field() const noexcept { return field_; }

private:
    std::string field_;
};

enum class JsonReadMode { Required, Overlay };

// Names of an enumeration's members: specialise with
//     static constexpr std::array<std::pair<std::string_view, E>, N> Names{{{"soft", E::soft}, ...}};
template <class E>
struct JsonEnum;

// Custom conversions: specialise with `static Json Write(const T&)` and
// `static void Read(const Json&, T&, JsonReadMode, const std::string& field)`.
template <class T>
struct JsonCodec;

namespace json_detail {
struct FieldProbe {
    template <class T>
    void operator()(std::string_view, T&) const {}
};

// "an object", "a string", ... for error messages.
const char* KindName(const Json& value) noexcept;
[[noreturn]] void Fail(const std::string& field, const std::string& problem);
[[noreturn]] void WrongKind(const std::string& field, const char* expected, const Json& found);
std::string Member(const std::string& field, std::string_view name);
std::string Element(const std::string& field, std::size_t index);

bool ReadBool(const Json& value, const std::string& field);
int ReadInt(const Json& value, const std::string& field);
float ReadFloat(const Json& value, const std::string& field);
std::string ReadString(const Json& value, const std::string& field);
void CheckObject(const Json& value, const std::string& field);
void CheckArray(const Json& value, const std::string& field);
}  // namespace json_detail

template <class T>
concept JsonRecord = std::is_class_v<T> && requires(T& t, json_detail::FieldProbe probe) {
    T::Fields(t, probe);
};

template <class E>
concept JsonEnumeration = std::is_enum_v<E> && requires {
    JsonEnum<E>::Names;
};

template <class T>
concept JsonCustom = requires(const T& t, T& out, const Json& j, JsonReadMode mode, const std::string& f) {
    { JsonCodec<T>::Write(t) } -> std::same_as<Json>;
    JsonCodec<T>::Read(j, out, mode, f);
};

template <class T>
Json WriteJson(const T& value);
template <class T>
void ReadJson(const Json& value, T& out, JsonReadMode mode, const std::string& field = {});

namespace json_detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
}  // namespace json_detail

template <class T>
Json WriteJson(const T& value) {
    if constexpr (JsonCustom<T>) {
        return JsonCodec<T>::Write(value);
    } else if constexpr (std::same_as<T, bool>) {
        return Json(value);
    } else if constexpr (std::same_as<T, int>) {
        return Json(static_cast<std::int64_t>(value));
    } else if constexpr (std::same_as<T, float>) {
        return Json(value);
    } else if constexpr (std::same_as<T, std::string>) {
        return Json(value);
    } else if constexpr (std::same_as<T, glm::vec3>) {
        Json out = Json::object();
        out["x"] = value.x;
        out["y"] = value.y;
        out["z"] = value.z;
        return out;
    } else if constexpr (JsonEnumeration<T>) {
        return Json(static_cast<std::int64_t>(value));
    } else if constexpr (json_detail::IsVector<T>::value) {
        Json out = Json::array();
        for (const auto& element : value)
            out.push_back(WriteJson(element));
        return out;
    } else if constexpr (JsonRecord<T>) {
        Json out = Json::object();
        T::Fields(value, [&out](std::string_view name, const auto& field) {
            out[std::string(name)] = WriteJson(field);
        });
        return out;
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON form");
    }
}

template <class T>
void ReadJson(const Json& value, T& out, JsonReadMode mode, const std::string& field) {
    using namespace json_detail;
    if constexpr (JsonCustom<T>) {
        JsonCodec<T>::Read(value, out, mode, field);
    } else if constexpr (std::same_as<T, bool>) {
        out = ReadBool(value, field);
    } else if constexpr (std::same_as<T, int>) {
        out = ReadInt(value, field);
    } else if constexpr (std::same_as<T, float>) {
        out = ReadFloat(value, field);
    } else if constexpr (std::same_as<T, std::string>) {
        out = ReadString(value, field);
    } else if constexpr (std::same_as<T, glm::vec3>) {
        CheckObject(value, field);
        glm::vec3 result = out;
        const std::pair<const char*, float*> lanes[] = {{"x", &result.x}, {"y", &result.y}, {"z", &result.z}};
        for (const auto& [name, lane] : lanes) {
            const auto it = value.find(name);
            if (it != value.end()) {
                *lane = ReadFloat(*it, Member(field, name));
            } else if (mode == JsonReadMode::Required) {
                Fail(Member(field, name), "missing");
            }
        }
        out = result;
    } else if constexpr (JsonEnumeration<T>) {
        const auto& names = JsonEnum<T>::Names;
        if (value.is_string()) {
            const auto& text = value.template get_ref<const std::string&>();
            for (const auto& [name, member] : names) {
                if (name == text) {
                    out = member;
                    return;
                }
            }
            Fail(field, "\"" + text + "\" is not a member of the enumeration");
        }
        if (!value.is_number_integer())
            WrongKind(field, "an enumeration member name or number", value);
        const int number = ReadInt(value, field);
        for (const auto& [name, member] : names) {
            if (static_cast<int>(member) == number) {
                out = member;
                return;
            }
        }
        Fail(field, std::to_string(number) + " is not a member of the enumeration");
    } else if constexpr (IsVector<T>::value) {
        CheckArray(value, field);
        T result;
        result.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            typename T::value_type element{};
            ReadJson(value[i], element, mode, Element(field, i));
            result.push_back(std::move(element));
        }
        out = std::move(result);
    } else if constexpr (JsonRecord<T>) {
        CheckObject(value, field);
        T::Fields(out, [&](std::string_view name, auto& member) {
            const std::string key(name);
            const auto it = value.find(key);
            if (it != value.end()) {
                ReadJson(*it, member, mode, Member(field, name));
            } else if (mode == JsonReadMode::Required) {
                Fail(Member(field, name), "missing");
            }
        });
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON form");
    }
}

// Parses JSON text; malformed text throws JsonFormatError.
Json ParseJson(std::string_view text);

// Reads a whole record from JSON text. In Overlay mode the fields absent from the text keep the values `out`
// had; on any failure `out` is left unchanged.
template <class T>
void ReadJsonText(std::string_view text, T& out, JsonReadMode mode) {
    const Json parsed = ParseJson(text);
    T result = out;
    ReadJson(parsed, result, mode);
    out = std::move(result);
}

// The JSON text of a value: pretty-printed with four-space indentation, or compact.
template <class T>
std::string ToJsonText(const T& value, bool prettyPrint) {
    return WriteJson(value).dump(prettyPrint ? 4 : -1);
}

}  // namespace Vexmoor
