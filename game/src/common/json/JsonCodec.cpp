/*
 * Turns JSON failures into exceptions that name the offending field. The typed readers and checks
 * forward to the shared engine reader with a handler that throws JsonFieldError. Callers extend
 * the field path with Member and Element as they descend, so an error deep in a document reports
 * its full path. ParseJson comes before all this: it turns text into a Json value and reports
 * unparsable text as the base JsonFormatError, without a field.
 */
#include "game/common/json/JsonCodec.h"

#include "engine/base/JsonRead.h"

namespace Vexmoor {

namespace {
// An empty path stands for the document root: the problem "missing" gives "the root: missing"
// there, and "field 'a.b': missing" for the path "a.b".
std::string Describe(const std::string& field, const std::string& problem) {
    return (field.empty() ? std::string("the root") : "field '" + field + "'") + ": " + problem;
}
}  // namespace

// The base is initialised before field_, so Describe still reads the full name before it is moved
// away.
JsonFieldError::JsonFieldError(std::string field, const std::string& problem)
    : JsonFormatError(Describe(field, problem)), field_(std::move(field)) {}

namespace json_detail {

const char* KindName(const Json& value) noexcept {
    return engine::JsonRead::KindName(value);
}

void Fail(const std::string& field, const std::string& problem) {
    throw JsonFieldError(field, problem);
}

namespace {
// The shared reader's failure handler for one field.
auto Failing(const std::string& field) {
    // The lambda refers to the caller's string, so it may not outlive it; the callers here pass it
    // straight into a single call.
    return [&field](const std::string& problem) { Fail(field, problem); };
}
}  // namespace

void WrongKind(const std::string& field, const char* expected, const Json& found) {
    engine::JsonRead::WrongKind(found, expected, Failing(field));
}

// Leaves out the dot at the root: "" and "Kind" give "Kind", while "Items[2]" and "Kind" give
// "Items[2].Kind".
std::string Member(const std::string& field, std::string_view name) {
    if (field.empty())
        return std::string(name);
    std::string out = field;
    out += '.';
    out += name;
    return out;
}

std::string Element(const std::string& field, std::size_t index) {
    return field + "[" + std::to_string(index) + "]";
}

bool ReadBool(const Json& value, const std::string& field) {
    return engine::JsonRead::Bool(value, Failing(field));
}

int ReadInt(const Json& value, const std::string& field) {
    return engine::JsonRead::Int(value, Failing(field));
}

float ReadFloat(const Json& value, const std::string& field) {
    return engine::JsonRead::Float(value, Failing(field));
}

std::string ReadString(const Json& value, const std::string& field) {
    return engine::JsonRead::String(value, Failing(field));
}

void CheckObject(const Json& value, const std::string& field) {
    engine::JsonRead::CheckObject(value, Failing(field));
}

void CheckArray(const Json& value, const std::string& field) {
    engine::JsonRead::CheckArray(value, Failing(field));
}

}  // namespace json_detail

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // Syntax errors, and numbers beyond the single-precision range (out_of_range).
        throw JsonFormatError(std::string("not valid JSON: ") + e.what());
    }
}

}  // namespace Vexmoor
