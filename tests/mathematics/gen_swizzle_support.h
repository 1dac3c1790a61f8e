#pragma once
// The swizzle test's cases: what one case knows, and how a SWIZZLE_CASE line of the generated list becomes
// one. The list compiles in one part per vector type (gen_swizzle_part.cpp, built once per type side by side,
// as the whole list in one file takes minutes); the test collects the parts in the list's order.
#include "int_test_support.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace swizzle_test {

using namespace mt;
using Lanes = std::vector<int32_t>;

template <class T>
Lanes Read(const T& value) {
    Lanes lanes;
    for (const auto& lane : LanesOf(value))
        lanes.push_back(LaneBits(lane));
    return lanes;
}

template <class T>
T Build(const Lanes& lanes) {
    LaneArray<T> array{};
    for (std::size_t e = 0; e < array.size(); ++e)
        array[e] = LaneFromBits<typename Shape<T>::lane>(lanes[e]);
    return FromLanes<T>(array);
}

struct SwizzleCase {
    std::string type;
    std::string name;
    std::size_t sourceLanes;
    bool boolean;
    std::function<Lanes(const Lanes&)> get;
    // nullopt when the swizzle has no setter
    std::function<std::optional<Lanes>(const Lanes&, const Lanes&)> set;
};

template <class T, class R, class Get, class Set>
SwizzleCase MakeCase(const char* type, const char* name, Get get, Set set) {
    SwizzleCase c;
    c.type = type;
    c.name = name;
    c.sourceLanes = kLanes<T>;
    c.boolean = std::is_same_v<typename Shape<T>::lane, bool>;
    c.get = [get](const Lanes& source) {
        const T value = Build<T>(source);
        const auto result = get(value);
        static_assert(std::is_same_v<decltype(result), const R>);
        return Read(result);
    };
    c.set = [set](const Lanes& source, const Lanes& written) {
        return set(std::type_identity<T>{}, source, written);
    };
    return c;
}

#define SWIZZLE_MAKE(T, name, R)                                                          \
    MakeCase<pm::T, pm::R>(                                                               \
        #T, #name, [](const pm::T& v) { return v.name(); },                               \
        [](auto tag, const Lanes& source, const Lanes& written) -> std::optional<Lanes> { \
            using Source = typename decltype(tag)::type;                                  \
            if constexpr (requires(Source s, pm::R r) { s.name(r); }) {                   \
                Source s = Build<Source>(source);                                         \
                s.name(Build<pm::R>(written));                                            \
                return Read(s);                                                           \
            } else {                                                                      \
                return std::nullopt;                                                      \
            }                                                                             \
        })

// The vector types in the order of the generated list; X(T) once for each.
#define SWIZZLE_PART_TYPES(X) \
    X(Bool2)                  \
    X(Bool3) X(Bool4) X(Float2) X(Float3) X(Float4) X(Int2) X(Int3) X(Int4) X(UInt2) X(UInt3) X(UInt4)

// Appends the cases of vector type T, in the list's order (defined by the part built for T).
#define SWIZZLE_DECLARE_PART(T) void AddSwizzleCases##T(std::vector<SwizzleCase>& cases);
SWIZZLE_PART_TYPES(SWIZZLE_DECLARE_PART)
#undef SWIZZLE_DECLARE_PART

}  // namespace swizzle_test
