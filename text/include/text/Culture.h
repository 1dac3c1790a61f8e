#pragma once
// Cultures: the conventions by which numbers are written (separators, signs, symbols, digit grouping and the
// patterns of percentages, negative numbers and currency amounts).
//
// A few cultures are built in (see Find); more can be made from a Culture::Data. The current culture is one
// process-wide setting, the invariant culture until SetCurrent changes it. Everywhere in this library a
// `const Culture*` that is null means the current culture at the time of the call.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace text {

class Culture {
public:
    // Everything a culture is made of. The defaults are those of the invariant culture.
    struct Data {
        std::string name;
        std::string decimalSeparator = ".";
        std::string groupSeparator = ",";
        // The separator of the day, month and year in dates.
        std::string dateSeparator = "/";
        // Digit group sizes from the decimal separator leftwards; the last size repeats, a size of 0 ends the
        // grouping (the remaining digits form one group). Empty: no grouping.
        std::vector<int32_t> groupSizes{3};
        std::string negativeSign = "-";
        std::string positiveSign = "+";
        std::string nanSymbol = "NaN";
        std::string positiveInfinitySymbol = "Infinity";
        std::string negativeInfinitySymbol = "-Infinity";
        std::string percentSymbol = "%";
        std::string currencySymbol = "\xC2\xA4";  // the generic currency sign
        // Default number of decimals of the "F"/"N", "P" and "C" formats.
        int32_t numberDecimalDigits = 2;
        int32_t percentDecimalDigits = 2;
        int32_t currencyDecimalDigits = 2;
        // Patterns (indices into the platform's fixed pattern tables):
        // negative number 0 "(n)", 1 "-n", 2 "- n", 3 "n-", 4 "n -";
        // positive percent 0 "n %", 1 "n%", 2 "%n", 3 "% n";
        // negative percent 0 "-n %", 1 "-n%", 2 "-%n", 3 "%-n", 4 "%n-", 5 "n-%", 6 "n%-", 7 "-% n", 8 "n
        // %-",
        //                  9 "% n-", 10 "% -n", 11 "n- %";
        // positive currency 0 "$n", 1 "n$", 2 "$ n", 3 "n $";
        // negative currency 0 "($n)", 1 "-$n", 2 "$-n", 3 "$n-", 4 "(n$)", 5 "-n$", 6 "n-$", 7 "n$-", 8 "-n
        // $",
        //                   9 "-$ n", 10 "n $-", 11 "$ n-", 12 "$ -n", 13 "n- $", 14 "($ n)", 15 "(n $)",
        //                   16 "$- n".
        int32_t numberNegativePattern = 1;
        int32_t percentPositivePattern = 0;
        int32_t percentNegativePattern = 0;
        int32_t currencyPositivePattern = 0;
        int32_t currencyNegativePattern = 0;
    };

    // Throws std::invalid_argument for a pattern index outside its table, a negative decimal count or group
    // size, or an empty decimal separator.
    explicit Culture(Data data);

    const std::string& Name() const noexcept { return data_.name; }
    const std::string& DecimalSeparator() const noexcept { return data_.decimalSeparator; }
    const std::string& GroupSeparator() const noexcept { return data_.groupSeparator; }
    const std::string& DateSeparator() const noexcept { return data_.dateSeparator; }
    const std::vector<int32_t>& GroupSizes() const noexcept { return data_.groupSizes; }
    const std::string& NegativeSign() const noexcept { return data_.negativeSign; }
    const std::string& PositiveSign() const noexcept { return data_.positiveSign; }
    const std::string& NaNSymbol() const noexcept { return data_.nanSymbol; }
    const std::string& PositiveInfinitySymbol() const noexcept { return data_.positiveInfinitySymbol; }
    const std::string& NegativeInfinitySymbol() const noexcept { return data_.negativeInfinitySymbol; }
    const std::string& PercentSymbol() const noexcept { return data_.percentSymbol; }
    const std::string& CurrencySymbol() const noexcept { return data_.currencySymbol; }
    int32_t NumberDecimalDigits() const noexcept { return data_.numberDecimalDigits; }
    int32_t PercentDecimalDigits() const noexcept { return data_.percentDecimalDigits; }
    int32_t CurrencyDecimalDigits() const noexcept { return data_.currencyDecimalDigits; }
    int32_t NumberNegativePattern() const noexcept { return data_.numberNegativePattern; }
    int32_t PercentPositivePattern() const noexcept { return data_.percentPositivePattern; }
    int32_t PercentNegativePattern() const noexcept { return data_.percentNegativePattern; }
    int32_t CurrencyPositivePattern() const noexcept { return data_.currencyPositivePattern; }
    int32_t CurrencyNegativePattern() const noexcept { return data_.currencyNegativePattern; }

    // The culture-independent conventions (name "").
    static const Culture& Invariant() noexcept;

    // The current culture (the invariant one until changed). Safe to call from any thread.
    static const Culture& Current() noexcept;

    // Makes `culture` the current culture. The culture must outlive its time as the current one (the built-in
    // cultures live for the whole program).
    static void SetCurrent(const Culture& culture) noexcept;

    // A built-in culture by name, compared without regard to ASCII case: "" (invariant), "en-US", "en-GB",
    // "de-DE", "fr-FR", "ru-RU". Null for any other name.
    static const Culture* Find(std::string_view name) noexcept;

    // The culture a `const Culture*` parameter means: itself, or the current culture when it is null.
    static const Culture& Resolve(const Culture* culture) noexcept { return culture ? *culture : Current(); }

private:
    Data data_;
};

// Makes a culture current for the lifetime of this object and restores the previous one afterwards.
class ScopedCulture {
public:
    explicit ScopedCulture(const Culture& culture) noexcept : previous_(&Culture::Current()) {
        Culture::SetCurrent(culture);
    }
    ~ScopedCulture() { Culture::SetCurrent(*previous_); }
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;

private:
    const Culture* previous_;
};

}  // namespace text
