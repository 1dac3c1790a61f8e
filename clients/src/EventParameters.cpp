/*
 * Turns event values and parameter sets into plain text and JSON for the clients' records and
 * journals. Text drops the value's type, while JSON keeps booleans, numbers and strings apart.
 */
#include "clients/EventParameters.h"

#include "text/Format.h"

#include <charconv>
#include <cstdlib>
#include <system_error>
#include <type_traits>

namespace clients {

namespace {
// A Single as the double its shortest round-trip digits denote, so JSON shows "0.1" and not the binary value
// widened to double.
double ShortestAsDouble(float value) {
    // For 0.1f this holds "0.1", which reads back as the double 0.1; widening directly would give
    // about 0.10000000149.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (result.ec != std::errc{})
        return static_cast<double>(value);
    *result.ptr = '\0';
    // strtod reads up to a terminating zero, which to_chars does not write itself; the shortest
    // digits of a float leave ample room for it.
    return std::strtod(buffer, nullptr);
}
}  // namespace

std::string EventValue::ToString() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // Booleans need their own branch to read "True" or "False"; the JSON form of the same
            // value is a real true or false.
            if constexpr (std::is_same_v<T, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else {
                return text::ToString(v);
            }
        },
        value_);
}

nlohmann::ordered_json EventValue::ToJson() const {
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, float>) {
                return ShortestAsDouble(v);
            } else {
                return v;
            }
        },
        value_);
}

nlohmann::ordered_json ToJson(const EventParameters& parameters) {
    // Starts as an explicit object, since a default JSON value is null: an empty set has to give
    // "{}". Keys keep the order of the parameters.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters)
        object[key] = value.ToJson();
    return object;
}

nlohmann::ordered_json ToJson(const TextParameters& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // Values stay strings here, so the text 5 appears in quotes and not as a number.
    for (const auto& [key, value] : parameters)
        object[key] = value;
    return object;
}

}  // namespace clients
