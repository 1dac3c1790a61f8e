// Every swizzle of every boolean, integer and real vector, driven by the generated list of names: the
// expected lanes, and whether the name is writable, are derived here from the name alone (lane k of the
// result is the source lane named by letter k; only names without a repeated letter have a setter). Lanes are
// compared as their 32 bits, so a real lane must come through bit for bit (NaN payloads and -0 included).
#include "gen_swizzle_support.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace swizzle_test;

const std::vector<SwizzleCase>& Cases() {
    static const std::vector<SwizzleCase> cases = [] {
        std::vector<SwizzleCase> all;
#define SWIZZLE_COLLECT_PART(T) AddSwizzleCases##T(all);
        SWIZZLE_PART_TYPES(SWIZZLE_COLLECT_PART)
#undef SWIZZLE_COLLECT_PART
        return all;
    }();
    return cases;
}

std::size_t LaneOf(char letter) {
    return std::string("xyzw").find(letter);
}

bool Distinct(const std::string& name) {
    return std::set<char>(name.begin(), name.end()).size() == name.size();
}

// Every source pattern a test runs: distinct values for the integer and real lanes (as real lanes: two
// subnormals, a NaN with a payload and -0 among them), every combination for booleans.
std::vector<Lanes> Sources(const SwizzleCase& c) {
    std::vector<Lanes> sources;
    if (!c.boolean) {
        Lanes lanes{11, -22, 33, static_cast<int32_t>(0x80000000u)};
        lanes.resize(c.sourceLanes);
        sources.push_back(lanes);
        return sources;
    }
    for (uint32_t pattern = 0; pattern < (1u << c.sourceLanes); ++pattern) {
        Lanes lanes(c.sourceLanes);
        for (std::size_t e = 0; e < c.sourceLanes; ++e)
            lanes[e] = static_cast<int32_t>((pattern >> e) & 1u);
        sources.push_back(lanes);
    }
    return sources;
}

std::vector<Lanes> Written(const SwizzleCase& c) {
    const std::size_t n = c.name.size();
    std::vector<Lanes> written;
    if (!c.boolean) {
        Lanes w{-5, 6, -7, 8};
        w.resize(n);
        written.push_back(w);
        return written;
    }
    for (uint32_t pattern = 0; pattern < (1u << n); ++pattern) {
        Lanes w(n);
        for (std::size_t k = 0; k < n; ++k)
            w[k] = static_cast<int32_t>((pattern >> k) & 1u);
        written.push_back(w);
    }
    return written;
}

TEST(Swizzles, GettersReadTheNamedLanesInOrder) {
    for (const SwizzleCase& c : Cases()) {
        SCOPED_TRACE(c.type + "." + c.name);
        for (const Lanes& source : Sources(c)) {
            const Lanes result = c.get(source);
            ASSERT_EQ(result.size(), c.name.size());
            for (std::size_t k = 0; k < c.name.size(); ++k) {
                ASSERT_LT(LaneOf(c.name[k]), c.sourceLanes);
                EXPECT_EQ(result[k], source[LaneOf(c.name[k])]) << "lane " << k;
            }
        }
    }
}

TEST(Swizzles, SettersExistExactlyForDistinctLettersAndWriteOnlyTheNamedLanes) {
    for (const SwizzleCase& c : Cases()) {
        SCOPED_TRACE(c.type + "." + c.name);
        for (const Lanes& source : Sources(c)) {
            for (const Lanes& written : Written(c)) {
                const std::optional<Lanes> after = c.set(source, written);
                ASSERT_EQ(after.has_value(), Distinct(c.name));
                if (!after)
                    continue;
                Lanes expected = source;
                for (std::size_t k = 0; k < c.name.size(); ++k)
                    expected[LaneOf(c.name[k])] = written[k];
                EXPECT_EQ(*after, expected);
            }
        }
    }
}

// The list holds every sequence of two to four of the type's letters, repetition allowed, and nothing else.
TEST(Swizzles, EveryNameOfTwoToFourLettersIsPresent) {
    std::map<std::string, std::set<std::string>> listed;
    std::map<std::string, std::size_t> lanes;
    for (const SwizzleCase& c : Cases()) {
        EXPECT_TRUE(listed[c.type].insert(c.name).second) << c.type << "." << c.name << " listed twice";
        lanes[c.type] = c.sourceLanes;
    }
    const std::set<std::string> expectedTypes = {"Bool2", "Bool3", "Bool4", "Int2",   "Int3",   "Int4",
                                                 "UInt2", "UInt3", "UInt4", "Float2", "Float3", "Float4"};
    std::set<std::string> types;
    for (const auto& [type, names] : listed)
        types.insert(type);
    EXPECT_EQ(types, expectedTypes);
    for (const auto& [type, names] : listed) {
        const std::string letters = std::string("xyzw").substr(0, lanes[type]);
        std::set<std::string> all;
        std::vector<std::string> frontier = {""};
        for (int length = 1; length <= 4; ++length) {
            std::vector<std::string> next;
            for (const std::string& prefix : frontier) {
                for (char l : letters)
                    next.push_back(prefix + l);
            }
            if (length >= 2)
                all.insert(next.begin(), next.end());
            frontier = next;
        }
        EXPECT_EQ(names, all) << type;
    }
}

TEST(Swizzles, Examples) {
    const pm::Int3 v(1, 2, 3);
    EXPECT_TRUE(v.zyx().Equals(pm::Int3(3, 2, 1)));
    pm::Int3 w = v;
    w.xz(pm::Int2(7, 9));
    EXPECT_TRUE(w.Equals(pm::Int3(7, 2, 9)));
    EXPECT_TRUE(pm::Int2(4, 5).yyxx().Equals(pm::Int4(5, 5, 4, 4)));
    pm::Int4 q(1, 2, 3, 4);
    q.wzyx(pm::Int4(10, 20, 30, 40));
    EXPECT_TRUE(q.Equals(pm::Int4(40, 30, 20, 10)));
    const pm::Bool4 b(true, false, false, false);
    EXPECT_TRUE(b.wzyx().Equals(pm::Bool4(false, false, false, true)));
    pm::Bool4 c(false);
    c.wzyx(pm::Bool4(true, false, false, false));
    EXPECT_TRUE(c.Equals(pm::Bool4(false, false, false, true)));
    pm::Bool3 d(true, true, false);
    d.zx(pm::Bool2(true, false));
    EXPECT_TRUE(d.Equals(pm::Bool3(false, true, true)));
    const pm::Bool2 e(true, false);
    EXPECT_TRUE(e.yx().Equals(pm::Bool2(false, true)));
    EXPECT_FALSE(e.yx().X == e.X);
}

}  // namespace
