#pragma once
// Stores a list where only records can be stored: the list becomes the single field "Items" of a wrapper
// record, {"Items": [...]}.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/json/JsonCodec.h"

namespace JsonHelper {

template <class T>
struct Wrapper {
    std::vector<T> Items;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Items", self.Items);
    }
};

// The Items of the wrapper in `json`. The items' absent fields keep their defaults; a missing "Items" gives
// an empty list. Text that is not JSON or does not fit throws Vexmoor::JsonFormatError.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    Wrapper<T> wrapper;
    Vexmoor::ReadJsonText(json, wrapper, Vexmoor::JsonReadMode::Overlay);
    return std::move(wrapper.Items);
}

// The JSON of a wrapper whose Items are `array`, pretty-printed when `prettyPrint` holds.
template <class T>
std::string ToJson(std::span<const T> array, bool prettyPrint = false) {
    Wrapper<T> wrapper;
    wrapper.Items.assign(array.begin(), array.end());
    return Vexmoor::ToJsonText(wrapper, prettyPrint);
}

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    return ToJson(std::span<const T>(array), prettyPrint);
}

}  // namespace JsonHelper
