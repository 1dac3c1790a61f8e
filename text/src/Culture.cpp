/*
 * Builds and checks the culture data that number formatting reads, and keeps one process-wide
 * current culture. The built-in cultures are created together on first use and live until the
 * process ends, so pointers and references to them stay valid. The current culture is an atomic
 * pointer that starts at the invariant culture. Setting it stores the address and makes no copy,
 * so a caller's own culture must outlive its time as the current one.
 */
#include "text/Culture.h"

#include <array>
#include <atomic>
#include <stdexcept>
#include <utility>

namespace text {
namespace {

// Valid patterns run from 0 to `count` - 1, because they serve as table indexes.
void RequirePattern(int32_t pattern, int32_t count, const char* what) {
    if (pattern < 0 || pattern >= count) {
        throw std::invalid_argument(std::string("Culture: ") + what + " out of range");
    }
}

// The built-in cultures. Their data follows the common locale data: the comma-decimal cultures write
// "1.234,5" (de-DE), "1 234,5" with a narrow no-break space (fr-FR) and "1 234,5" with a no-break space
// (ru-RU).
Culture::Data InvariantData() {
    return Culture::Data{};
}

// Fields not assigned here, such as the separators and group sizes, keep the defaults of
// `Culture::Data`; the same goes for the group sizes and digit counts in CommaDecimalData.
Culture::Data EnglishData(std::string name, std::string currency) {
    Culture::Data d;
    d.name = std::move(name);
    d.positiveInfinitySymbol = "\xE2\x88\x9E";   // ∞
    d.negativeInfinitySymbol = "-\xE2\x88\x9E";  // -∞
    d.currencySymbol = std::move(currency);
    d.percentPositivePattern = 1;   // n%
    d.percentNegativePattern = 1;   // -n%
    d.currencyPositivePattern = 0;  // $n
    d.currencyNegativePattern = 1;  // -$n
    return d;
}

Culture::Data CommaDecimalData(std::string name, std::string group, std::string nan, std::string currency,
                               std::string dateSeparator) {
    Culture::Data d;
    d.name = std::move(name);
    d.dateSeparator = std::move(dateSeparator);
    d.decimalSeparator = ",";
    d.groupSeparator = std::move(group);
    d.nanSymbol = std::move(nan);
    d.positiveInfinitySymbol = "\xE2\x88\x9E";
    d.negativeInfinitySymbol = "-\xE2\x88\x9E";
    d.currencySymbol = std::move(currency);
    d.percentPositivePattern = 0;   // n %
    d.percentNegativePattern = 0;   // -n %
    d.currencyPositivePattern = 3;  // n $
    d.currencyNegativePattern = 8;  // -n $
    return d;
}

struct BuiltIns {
    Culture invariant{InvariantData()};
    Culture enUS{EnglishData("en-US", "$")};
    Culture enGB{EnglishData("en-GB", "\xC2\xA3")};                            // £
    Culture deDE{CommaDecimalData("de-DE", ".", "NaN", "\xE2\x82\xAC", ".")};  // €, 07.03.2024
    Culture frFR{
        CommaDecimalData("fr-FR", "\xE2\x80\xAF", "NaN", "\xE2\x82\xAC", "/")};  // narrow no-break space
    Culture ruRU{CommaDecimalData("ru-RU", "\xC2\xA0",
                                  "\xD0\xBD\xD0\xB5\xC2\xA0\xD1\x87\xD0\xB8\xD1\x81\xD0\xBB\xD0\xBE",
                                  "\xE2\x82\xBD", ".")};  // no-break space, "не\u00a0число", ₽

    // The lookup by name walks this list, so a new built-in culture needs an entry here, and a
    // larger array size, besides its member above.
    std::array<const Culture*, 6> All() const { return {&invariant, &enUS, &enGB, &deDE, &frFR, &ruRU}; }
};

// Never destroyed, so that formatting stays usable while other static objects are torn down.
const BuiltIns& Cultures() {
    static const BuiltIns& builtIns = *new BuiltIns;
    return builtIns;
}

// A function-local static, so the slot and the invariant culture it points to are ready even when
// another static initializer asks for them first.
std::atomic<const Culture*>& CurrentSlot() {
    static std::atomic<const Culture*> current{&Cultures().invariant};
    return current;
}

// Folds only A to Z, so "DE-de" equals "de-DE" while bytes outside ASCII must match exactly. The
// result does not depend on the C locale.
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

}  // namespace

// The checks run once, here, so that formatting can use the data without testing it again. A
// failed check throws, and no culture object comes into being.
Culture::Culture(Data data) : data_(std::move(data)) {
    if (data_.decimalSeparator.empty())
        throw std::invalid_argument("Culture: empty decimal separator");
    for (int32_t size : data_.groupSizes) {
        if (size < 0 || size > 9)
            throw std::invalid_argument("Culture: group size out of range");
    }
    // The bound of 99 applies to a culture's default digit counts; a precision written in a format
    // string may be far larger.
    if (data_.numberDecimalDigits < 0 || data_.numberDecimalDigits > 99 || data_.percentDecimalDigits < 0 ||
        data_.percentDecimalDigits > 99 || data_.currencyDecimalDigits < 0 ||
        data_.currencyDecimalDigits > 99) {
        throw std::invalid_argument("Culture: decimal digits out of range");
    }
    // The counts equal the sizes of the pattern tables in Format.cpp, which are indexed without
    // another range check. A table that grows or shrinks needs its count changed here too.
    RequirePattern(data_.numberNegativePattern, 5, "negative number pattern");
    RequirePattern(data_.percentPositivePattern, 4, "positive percent pattern");
    RequirePattern(data_.percentNegativePattern, 12, "negative percent pattern");
    RequirePattern(data_.currencyPositivePattern, 4, "positive currency pattern");
    RequirePattern(data_.currencyNegativePattern, 17, "negative currency pattern");
}

const Culture& Culture::Invariant() noexcept {
    return Cultures().invariant;
}

const Culture& Culture::Current() noexcept {
    return *CurrentSlot().load(std::memory_order_acquire);
}

// The release store pairs with the acquire load in Current, so a thread that sees the new pointer
// also sees the culture's data fully written.
void Culture::SetCurrent(const Culture& culture) noexcept {
    CurrentSlot().store(&culture, std::memory_order_release);
}

const Culture* Culture::Find(std::string_view name) noexcept {
    for (const Culture* culture : Cultures().All()) {
        if (EqualsIgnoreAsciiCase(culture->Name(), name))
            return culture;
    }
    return nullptr;
}

}  // namespace text
