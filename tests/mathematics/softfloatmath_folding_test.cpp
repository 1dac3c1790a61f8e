// Pow with constant operands, unrolled and folded into one loop. g++ 12 at -O2/-O3 (PRE with jump threading)
// once miscompiled the negative-base path in exactly this shape, giving -Inf for (-2)^3: the log2 step took
// the exponent of the unmasked bits. The shape only shows when Pow is inlined at a single call site with
// known operands, so this test keeps its own translation unit and gathers the results before checking them.
#include <Pellum/Mathematics/SoftFloatMath.h>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <initializer_list>

namespace {

using Pellum::Mathematics::SoftFloat;
namespace M = Pellum::Mathematics::SoftFloatMath;

TEST(SoftFloatMathFolding, IntegralPowersOfConstantBases) {
    uint32_t results[10] = {};
    int index = 0;
    for (const float x : {-2.0f, 2.0f}) {
        for (const float y : {3.0f, 5.0f, 2.0f, 4.0f, -3.0f}) {
            const SoftFloat base = SoftFloat::FromRaw(std::bit_cast<uint32_t>(x));
            const SoftFloat exponent = SoftFloat::FromRaw(std::bit_cast<uint32_t>(y));
            results[index++] = M::Pow(base, exponent).RawValue();
        }
    }
    const float expected[10] = {-8.0f, -32.0f, 4.0f, 16.0f, -0.125f, 8.0f, 32.0f, 4.0f, 16.0f, 0.125f};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(results[i], std::bit_cast<uint32_t>(expected[i])) << "case " << i;
}

}  // namespace
