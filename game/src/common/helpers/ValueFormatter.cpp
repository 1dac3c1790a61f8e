/*
 * Shortens a number by dividing it by a threshold from the postfix table and appending that
 * entry's suffix.
 */
#include "game/common/helpers/ValueFormatter.h"

#include <cstddef>

#include "text/Format.h"

namespace ValueFormatter {

namespace {
std::string Scaled(float value, const DigitsPostfix& postfix, std::string_view format) {
    const float divided = value / static_cast<float>(postfix.Threshold);
    std::string out = text::ToString(divided, format);
    out += postfix.Suffix;
    return out;
}
}  // namespace

std::string Format(float value, std::string_view format) {
    const auto& list = _digitsPostfixes;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        const DigitsPostfix& next = list[i + 1];
        // Takes the entry before the first larger threshold, so the table must ascend. Values
        // below the second threshold, negative ones included, use the first entry.
        if (value < static_cast<float>(next.Threshold))
            return Scaled(value, list[i], format);
        if (i + 1 == list.size() - 1)
            return Scaled(value, next, format);
    }
    return {};
}

}  // namespace ValueFormatter
