// The text forms of the boolean, integer and real vectors and matrices: each lane goes through the text
// library's number formatting (a real lane through SoftFloat's text form), and the type's template is filled
// by its composite formatting.
#include <Pellum/Mathematics/FloatLanes.h>
#include <Pellum/Mathematics/IntLanes.h>
#include <Pellum/Mathematics/Lanes.h>
#include <Pellum/Mathematics/SoftFloat.h>
#include <Pellum/Mathematics/UIntLanes.h>

#include <text/Composite.h>
#include <text/Culture.h>
#include <text/Format.h>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Pellum::Mathematics {
namespace {

constexpr std::size_t MaxArguments = 16;

template <class T, std::size_t N>
std::string FillExactly(std::string_view templ, const T* args) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return text::Format(&text::Culture::Invariant(), templ, args[I]...);
    }
    (std::make_index_sequence<N>{});
}

// One filler per argument count, so the variadic composite formatting can take a runtime-sized list.
template <class T>
std::string Fill(std::string_view templ, const T* args, std::size_t count) {
    using Filler = std::string (*)(std::string_view, const T*);
    static constexpr auto fillers = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Filler, MaxArguments>{&FillExactly<T, I + 1>...};
    }
    (std::make_index_sequence<MaxArguments>{});
    if (count == 0 || count > MaxArguments)
        throw std::invalid_argument("a text template takes 1 to 16 lanes");
    return fillers[count - 1](templ, args);
}

// Formats every lane by `format` and `provider`, then fills the template with the texts in the order given.
template <class Lane, class FormatLane>
std::string FormatLanes(std::string_view templ, std::initializer_list<Lane> lanes, FormatLane formatLane) {
    std::vector<std::string> texts;
    texts.reserve(lanes.size());
    for (const Lane& lane : lanes)
        texts.push_back(formatLane(lane));
    return Fill(templ, texts.data(), texts.size());
}

}  // namespace

std::string Lanes::FillTemplate(std::string_view templ, std::initializer_list<std::string> args) {
    return Fill(templ, args.begin(), args.size());
}

std::string Lanes::FillTemplate(std::string_view templ, std::initializer_list<bool> args) {
    return Fill(templ, args.begin(), args.size());
}

std::string IntLanes::Text(std::string_view templ, std::string_view format, const text::Culture* provider,
                           std::initializer_list<int32_t> lanes) {
    return FormatLanes(templ, lanes, [&](int32_t lane) { return text::ToString(lane, format, provider); });
}

std::string UIntLanes::Text(std::string_view templ, std::string_view format, const text::Culture* provider,
                            std::initializer_list<uint32_t> lanes) {
    return FormatLanes(templ, lanes, [&](uint32_t lane) { return text::ToString(lane, format, provider); });
}

std::string FloatLanes::Text(std::string_view templ, std::string_view format, const text::Culture* provider,
                             std::initializer_list<SoftFloat> lanes) {
    return FormatLanes(templ, lanes, [&](SoftFloat lane) { return lane.ToString(format, provider); });
}

}  // namespace Pellum::Mathematics
