#pragma once
// JSON shortcuts for plain records.

#include <string>
#include <string_view>

#include "game/common/json/JsonCodec.h"

namespace DataExtensions {

// The compact JSON of a record.
template <class T>
std::string ToJson(const T& obj) {
    return Vexmoor::ToJsonText(obj, false);
}

// A new T read from `json`; fields absent from the text keep T's defaults. Throws Vexmoor::JsonFormatError.
template <class T>
T ToDeserialized(std::string_view json) {
    T result{};
    Vexmoor::ReadJsonText(json, result, Vexmoor::JsonReadMode::Overlay);
    return result;
}

}  // namespace DataExtensions
