#pragma once
// Composite formatting: a template whose placeholders are replaced by the formatted arguments.
//
//   Format("Int4({0}, {1}, {2}, {3})", x, y, z, w)
//   Format(&Culture::Invariant(), "{0:F2} of {1,8:N0}", part, total)
//
// A placeholder is "{" index ["," [ws] ["-"] width] [ws] [":" format] "}": index and width are decimal (below
// 1000000, spaces allowed after each), a positive width right-aligns the text in that many characters and a
// negative one left-aligns it, and the format text (which may not contain braces) goes to the argument's
// formatting. "{{" and "}}" stand for "{" and "}". Each placeholder formats its argument anew.
//
// Arguments: int32_t, uint32_t, int64_t, uint64_t, float, double (formatted by text::ToString with the
// placeholder's format and the culture); bool ("True" / "False"); std::string, std::string_view, const char*
// (a null pointer is empty) and character arrays, copied unchanged; any type with a member
// `std::string ToString(std::string_view format, const text::Culture* culture) const`, called with the
// placeholder's format text (empty when it has none) and the culture. Other types do not compile.
//
// A malformed template, an index past the arguments or a format an argument rejects throws FormatException.

#include <concepts>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "text/Culture.h"
#include "text/Format.h"

namespace text {

// A type that formats itself with a format text and a culture.
template <typename T>
concept SelfFormatting = requires(const T& value, std::string_view format, const Culture* culture) {
    { value.ToString(format, culture) } -> std::convertible_to<std::string>;
};

namespace detail {

// One argument of a composite format, seen through a type-erased writer. It refers to the caller's argument,
// which outlives the Format call that creates it.
class FormatArg {
public:
    using Writer = void (*)(const void* object, std::size_t size, std::string_view format,
                            const Culture& culture, std::string& out);

    template <typename T>
    static FormatArg Of(const T& value);

    void Write(std::string_view format, const Culture& culture, std::string& out) const {
        writer_(object_, size_, format, culture, out);
    }

private:
    FormatArg(const void* object, std::size_t size, Writer writer) noexcept
        : object_(object), size_(size), writer_(writer) {}

    static void WriteText(const void* object, std::size_t size, std::string_view, const Culture&,
                          std::string& out) {
        if (size != 0)
            out.append(static_cast<const char*>(object), size);
    }
    static void WriteBool(const void* object, std::size_t, std::string_view, const Culture&,
                          std::string& out) {
        out += *static_cast<const bool*>(object) ? "True" : "False";
    }
    template <FormattableNumber T>
    static void WriteNumber(const void* object, std::size_t, std::string_view format, const Culture& culture,
                            std::string& out) {
        AppendTo(out, *static_cast<const T*>(object), format, &culture);
    }
    template <typename T>
    static void WriteSelf(const void* object, std::size_t, std::string_view format, const Culture& culture,
                          std::string& out) {
        out += static_cast<const T*>(object)->ToString(format, &culture);
    }

    const void* object_;
    std::size_t size_;
    Writer writer_;
};

template <typename>
inline constexpr bool kUnsupportedArgument = false;

template <typename T>
FormatArg FormatArg::Of(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (FormattableNumber<U>) {
        return FormatArg(&value, 0, &WriteNumber<U>);
    } else if constexpr (std::same_as<U, bool>) {
        return FormatArg(&value, 0, &WriteBool);
    } else if constexpr (std::is_array_v<U> &&
                         std::same_as<std::remove_cv_t<std::remove_extent_t<U>>, char>) {
        // A character array ends at its first NUL or at its end.
        const char* data = value;
        const void* nul = std::memchr(data, '\0', std::extent_v<U>);
        const std::size_t size =
            nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - data) : std::extent_v<U>;
        return FormatArg(data, size, &WriteText);
    } else if constexpr (std::same_as<U, const char*> || std::same_as<U, char*>) {
        return value ? FormatArg(value, std::strlen(value), &WriteText) : FormatArg(nullptr, 0, &WriteText);
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        const std::string_view text = value;
        return FormatArg(text.data(), text.size(), &WriteText);
    } else if constexpr (SelfFormatting<U>) {
        return FormatArg(&value, 0, &WriteSelf<U>);
    } else {
        static_assert(
            kUnsupportedArgument<U>,
            "text::Format: an argument must be int32_t, uint32_t, int64_t, uint64_t, float, double, bool, "
            "a string, or have ToString(std::string_view, const text::Culture*)");
        return FormatArg(nullptr, 0, &WriteText);
    }
}

// Fills `templ` with `args` in `culture`, appending to `out`.
void AppendComposite(std::string& out, const Culture& culture, std::string_view templ, const FormatArg* args,
                     std::size_t count);

template <typename... Args>
std::string FormatWith(const Culture& culture, std::string_view templ, const Args&... args) {
    std::string out;
    if constexpr (sizeof...(Args) == 0) {
        AppendComposite(out, culture, templ, nullptr, 0);
    } else {
        const FormatArg packed[] = {FormatArg::Of(args)...};
        AppendComposite(out, culture, templ, packed, sizeof...(Args));
    }
    return out;
}

}  // namespace detail

// `templ` filled with `args` in `culture` (null: the current culture).
template <typename... Args>
std::string Format(const Culture* culture, std::string_view templ, const Args&... args) {
    return detail::FormatWith(Culture::Resolve(culture), templ, args...);
}

// `templ` filled with `args` in the current culture.
template <typename... Args>
std::string Format(std::string_view templ, const Args&... args) {
    return detail::FormatWith(Culture::Current(), templ, args...);
}

// Format(nullptr, templ, ...) picks the culture overload (a bare nullptr would otherwise also convert to the
// template text).
template <typename Templ, typename... Args>
requires std::convertible_to<const Templ&, std::string_view> std::string Format(std::nullptr_t,
                                                                                const Templ& templ,
                                                                                const Args&... args) {
    return detail::FormatWith(Culture::Current(), std::string_view(templ), args...);
}

}  // namespace text
