// Determinant, Inverse, FastInverse, Rotate and Transform: the documented recipes written out element by
// element below, compared bit for bit on random matrices (ordinary values, and NaNs, infinities and signed
// zeros mixed in); the inverse of well-conditioned matrices times the matrix close to the identity; the
// integer determinants against the exact determinant modulo 2^32; singular matrices giving the infinities
// and NaNs of the arithmetic; and the documented examples.
#include "int_test_support.h"
#include "math_inverse_reference.h"
#include "math_products_test_support.h"

#include <Pellum/Mathematics/MathInverse.h>
#include <Pellum/Mathematics/MathProducts.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace mt;
using pm::SoftFloat;
namespace Math = pm::Math;

// Element (row, column) of a matrix.
template <class M>
auto E(const M& m, std::size_t row, std::size_t column) {
    return LanesOf(m)[At<M>(row, column)];
}

// --- the recipes, element by element --------------------------------------------------------------------

SoftFloat RefDet2(const pm::Float2X2& m) {
    return E(m, 0, 0) * E(m, 1, 1) - E(m, 0, 1) * E(m, 1, 0);
}

// Columns p, q, s: (p.x*(q.y*s.z - q.z*s.y) - q.x*(p.y*s.z - p.z*s.y)) + s.x*(p.y*q.z - p.z*q.y).
SoftFloat RefDet3(const std::array<SoftFloat, 3>& p, const std::array<SoftFloat, 3>& q,
                  const std::array<SoftFloat, 3>& s) {
    const SoftFloat first = p[0] * (q[1] * s[2] - q[2] * s[1]);
    const SoftFloat second = q[0] * (p[1] * s[2] - p[2] * s[1]);
    const SoftFloat third = s[0] * (p[1] * q[2] - p[2] * q[1]);
    return (first - second) + third;
}

template <class M>
std::array<SoftFloat, 3> ColumnRows(const M& m, std::size_t column, std::size_t firstRow) {
    return {E(m, firstRow, column), E(m, firstRow + 1, column), E(m, firstRow + 2, column)};
}

SoftFloat RefDet4(const pm::Float4X4& m) {
    std::array<std::array<SoftFloat, 3>, 4> low{};  // lanes y, z, w of each column
    for (std::size_t j = 0; j < 4; ++j)
        low[j] = ColumnRows(m, j, 1);
    const SoftFloat h0 = RefDet3(low[1], low[2], low[3]);
    const SoftFloat h1 = RefDet3(low[0], low[2], low[3]);
    const SoftFloat h2 = RefDet3(low[0], low[1], low[3]);
    const SoftFloat h3 = RefDet3(low[0], low[1], low[2]);
    return ((E(m, 0, 0) * h0 - E(m, 0, 1) * h1) + E(m, 0, 2) * h2) - E(m, 0, 3) * h3;
}

pm::Float2X2 RefInverse2(const pm::Float2X2& m) {
    const SoftFloat g = Raw(kOne) / (E(m, 0, 0) * E(m, 1, 1) - E(m, 0, 1) * E(m, 1, 0));
    return pm::Float2X2(E(m, 1, 1) * g, (-E(m, 0, 1)) * g,   // row 0
                        (-E(m, 1, 0)) * g, E(m, 0, 0) * g);  // row 1
}

pm::Float3X3 RefInverse3(const pm::Float3X3& m) {
    auto c = [&](std::size_t column, std::size_t row) { return E(m, row, column); };
    enum { x, y, z };
    const SoftFloat t0[3] = {c(1, y) * c(2, z) - c(2, y) * c(1, z), c(2, y) * c(0, z) - c(0, y) * c(2, z),
                             c(0, y) * c(1, z) - c(1, y) * c(0, z)};
    const SoftFloat t1[3] = {c(2, x) * c(1, z) - c(1, x) * c(2, z), c(0, x) * c(2, z) - c(2, x) * c(0, z),
                             c(1, x) * c(0, z) - c(0, x) * c(1, z)};
    const SoftFloat t2[3] = {c(1, x) * c(2, y) - c(2, x) * c(1, y), c(2, x) * c(0, y) - c(0, x) * c(2, y),
                             c(0, x) * c(1, y) - c(1, x) * c(0, y)};
    const SoftFloat d = (c(0, x) * t0[0] + c(1, x) * t0[1]) + c(2, x) * t0[2];
    const SoftFloat g = Raw(kOne) / d;
    LaneArray<pm::Float3X3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        out[At<pm::Float3X3>(i, 0)] = t0[i] * g;
        out[At<pm::Float3X3>(i, 1)] = t1[i] * g;
        out[At<pm::Float3X3>(i, 2)] = t2[i] * g;
    }
    return FromLanes<pm::Float3X3>(out);
}

pm::Float4X4 RefInverse4(const pm::Float4X4& m) {
    return FromLanes<pm::Float4X4>(ReferenceInverse4(LanesOf(m)));
}

// Rotation part transposed; translation -(sum over k of element (k, i) * element (k, 3)), left to right.
template <class M>
M RefFastInverse(const M& m) {
    LaneArray<M> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j)
            out[At<M>(i, j)] = E(m, j, i);
        out[At<M>(i, 3)] = -((E(m, 0, i) * E(m, 0, 3) + E(m, 1, i) * E(m, 1, 3)) + E(m, 2, i) * E(m, 2, 3));
    }
    if constexpr (Shape<M>::rows == 4)
        out[At<M>(3, 3)] = Raw(kOne);  // the rest of row 3 stays +0
    return FromLanes<M>(out);
}

pm::Float3 RefRotate(const pm::Float4X4& a, const pm::Float3& b, bool translate) {
    const auto v = LanesOf(b);
    LaneArray<pm::Float3> out{};
    for (std::size_t l = 0; l < 3; ++l) {
        out[l] = (E(a, l, 0) * v[0] + E(a, l, 1) * v[1]) + E(a, l, 2) * v[2];
        if (translate)
            out[l] = out[l] + E(a, l, 3);
    }
    return FromLanes<pm::Float3>(out);
}

template <class T>
void ExpectSameBits(const T& actual, const T& expected, const char* what, int round) {
    EXPECT_EQ(RawLanes(actual), RawLanes(expected)) << what << ", round " << round;
}

// --- the recipes on random operands ---------------------------------------------------------------------

TEST(MathInverse, EveryFunctionFollowsItsRecipeBitForBit) {
    for (uint32_t specialOneIn : {0u, 6u}) {
        LaneSource source(110u + specialOneIn, specialOneIn);
        for (int round = 0; round < 400; ++round) {
            const auto m2 = source.Make<pm::Float2X2>();
            const auto m3 = source.Make<pm::Float3X3>();
            const auto m4 = source.Make<pm::Float4X4>();
            const auto m34 = source.Make<pm::Float3x4>();
            const auto v = source.Make<pm::Float3>();
            EXPECT_EQ(Math::Determinant(m2).RawValue(), RefDet2(m2).RawValue()) << "round " << round;
            EXPECT_EQ(Math::Determinant(m3).RawValue(),
                      RefDet3(ColumnRows(m3, 0, 0), ColumnRows(m3, 1, 0), ColumnRows(m3, 2, 0)).RawValue())
                << "round " << round;
            EXPECT_EQ(Math::Determinant(m4).RawValue(), RefDet4(m4).RawValue()) << "round " << round;
            ExpectSameBits(Math::Inverse(m2), RefInverse2(m2), "Float2X2 inverse", round);
            ExpectSameBits(Math::Inverse(m3), RefInverse3(m3), "Float3X3 inverse", round);
            ExpectSameBits(Math::Inverse(m4), RefInverse4(m4), "Float4X4 inverse", round);
            ExpectSameBits(Math::FastInverse(m4), RefFastInverse(m4), "Float4X4 fast inverse", round);
            ExpectSameBits(Math::FastInverse(m34), RefFastInverse(m34), "Float3x4 fast inverse", round);
            ExpectSameBits(Math::Rotate(m4, v), RefRotate(m4, v, false), "Rotate", round);
            ExpectSameBits(Math::Transform(m4, v), RefRotate(m4, v, true), "Transform", round);
        }
    }
}

// Integer matrices whose determinant is a power of two have inverses that floats hold exactly, and every
// step of the recipes stays exact on them, so the results are the inverses exactly (up to the sign of zeros).
template <class M>
void ExpectValues(const M& actual, const std::vector<float>& rowByRow, const char* what) {
    const auto lanes = LanesOf(actual);
    for (std::size_t i = 0; i < Shape<M>::rows; ++i) {
        for (std::size_t j = 0; j < Shape<M>::columns; ++j) {
            EXPECT_TRUE(lanes[At<M>(i, j)] == SoftFloat(rowByRow[i * Shape<M>::columns + j]))
                << what << " element (" << i << ", " << j << "): " << static_cast<float>(lanes[At<M>(i, j)]);
        }
    }
}

TEST(MathInverse, MatricesWithExactInversesComeOutExact) {
    auto S = [](float f) { return SoftFloat(f); };
    const pm::Float2X2 m2(S(2), S(1), S(0), S(1));
    EXPECT_EQ(Math::Determinant(m2).RawValue(), 0x40000000u);
    ExpectValues(Math::Inverse(m2), {0.5f, -0.5f, 0, 1}, "2x2");

    const pm::Float3X3 m3(S(1), S(2), S(3), S(0), S(1), S(4), S(5), S(6), S(0));
    EXPECT_EQ(Math::Determinant(m3).RawValue(), kOne);
    ExpectValues(Math::Inverse(m3), {-24, 18, 5, 20, -15, -4, -5, 4, 1}, "3x3");

    const pm::Float4X4 m4(S(1), S(2), S(0), S(-1), S(2), S(5), S(1), S(0), S(-1), S(1), S(4), S(10), S(0),
                          S(1), S(-1), S(-3));
    EXPECT_EQ(Math::Determinant(m4).RawValue(), kOne);
    ExpectValues(Math::Inverse(m4), {3, -1, 0, -1, 7, -3, 1, 1, -41, 18, -5, -3, 16, -7, 2, 1}, "4x4");
}

// --- closeness to the identity ----------------------------------------------------------------------------

// Diagonally dominant: a diagonal of magnitude 2 to 4 and either sign, other elements within 1/2.
template <class M>
M WellConditioned(std::mt19937& engine) {
    std::uniform_real_distribution<float> off(-0.5f, 0.5f);
    std::uniform_real_distribution<float> diagonal(2.0f, 4.0f);
    LaneArray<M> lanes{};
    for (std::size_t j = 0; j < Shape<M>::columns; ++j) {
        for (std::size_t i = 0; i < Shape<M>::rows; ++i) {
            const float value = i == j ? (engine() % 2 ? diagonal(engine) : -diagonal(engine)) : off(engine);
            lanes[At<M>(i, j)] = SoftFloat(value);
        }
    }
    return FromLanes<M>(lanes);
}

template <class M>
void ExpectNearIdentity(const M& product, const char* what) {
    const auto lanes = LanesOf(product);
    for (std::size_t j = 0; j < Shape<M>::columns; ++j) {
        for (std::size_t i = 0; i < Shape<M>::rows; ++i) {
            const float value = static_cast<float>(lanes[At<M>(i, j)]);
            EXPECT_NEAR(value, i == j ? 1.0f : 0.0f, 2e-6f) << what << " element (" << i << ", " << j << ")";
        }
    }
}

TEST(MathInverse, InverseOfAWellConditionedMatrixTimesTheMatrixIsCloseToTheIdentity) {
    std::mt19937 engine(17u);
    for (int round = 0; round < 200; ++round) {
        const auto m2 = WellConditioned<pm::Float2X2>(engine);
        const auto m3 = WellConditioned<pm::Float3X3>(engine);
        const auto m4 = WellConditioned<pm::Float4X4>(engine);
        ExpectNearIdentity(Math::Mul(Math::Inverse(m2), m2), "2x2 left");
        ExpectNearIdentity(Math::Mul(m2, Math::Inverse(m2)), "2x2 right");
        ExpectNearIdentity(Math::Mul(Math::Inverse(m3), m3), "3x3 left");
        ExpectNearIdentity(Math::Mul(m3, Math::Inverse(m3)), "3x3 right");
        ExpectNearIdentity(Math::Mul(Math::Inverse(m4), m4), "4x4 left");
        ExpectNearIdentity(Math::Mul(m4, Math::Inverse(m4)), "4x4 right");
        if (::testing::Test::HasFailure())
            FAIL() << "round " << round;
    }
}

TEST(MathInverse, FastInverseOfARigidMatrixUndoesIt) {
    // A rotation about z by the 3-4-5 angle, then about x by the 5-12-13 angle, and a translation.
    const SoftFloat c1 = SoftFloat(0.6f), s1 = SoftFloat(0.8f), c2 = SoftFloat(5.0f / 13.0f),
                    s2 = SoftFloat(12.0f / 13.0f);
    const pm::Float4X4 rz(c1, -s1, Raw(0u), Raw(0u), s1, c1, Raw(0u), Raw(0u), Raw(0u), Raw(0u), Raw(kOne),
                          Raw(0u), Raw(0u), Raw(0u), Raw(0u), Raw(kOne));
    const pm::Float4X4 rx(Raw(kOne), Raw(0u), Raw(0u), SoftFloat(7.5f), Raw(0u), c2, -s2, SoftFloat(-2.25f),
                          Raw(0u), s2, c2, SoftFloat(100.0f), Raw(0u), Raw(0u), Raw(0u), Raw(kOne));
    const pm::Float4X4 rigid = Math::Mul(rx, rz);
    ExpectNearIdentity(Math::Mul(Math::FastInverse(rigid), rigid), "4x4");
    const pm::Float3x4 rigid34(rigid.c0.xyz(), rigid.c1.xyz(), rigid.c2.xyz(), rigid.c3.xyz());
    const pm::Float3x4 inverse34 = Math::FastInverse(rigid34);
    const pm::Float4X4 inverse4 = Math::FastInverse(rigid);
    EXPECT_EQ(RawLanes(inverse34), RawLanes(pm::Float3x4(inverse4.c0.xyz(), inverse4.c1.xyz(),
                                                         inverse4.c2.xyz(), inverse4.c3.xyz())));
    // Transform and the fast inverse undo each other on a point.
    const pm::Float3 point(SoftFloat(3.0f), SoftFloat(-4.0f), SoftFloat(0.5f));
    const pm::Float3 back = Math::Transform(inverse4, Math::Transform(rigid, point));
    for (std::size_t l = 0; l < 3; ++l)
        EXPECT_NEAR(static_cast<float>(LanesOf(back)[l]), static_cast<float>(LanesOf(point)[l]), 3e-5f);
}

// --- singular matrices
// --------------------------------------------------------------------------------------

TEST(MathInverse, SingularMatricesGiveTheInfinitiesAndNaNsOfTheArithmetic) {
    // Determinant +0: the elements become infinities with the cofactor's sign.
    const pm::Float2X2 rankOne(pm::Float2(SoftFloat(1), SoftFloat(2)),
                               pm::Float2(SoftFloat(2), SoftFloat(4)));
    EXPECT_EQ(RawLanes(Math::Inverse(rankOne)),
              (std::vector<uint32_t>{kInfinity, kMinusInfinity, kMinusInfinity, kInfinity}));

    // The zero matrix of each size: every element 0 * infinity.
    EXPECT_EQ(RawLanes(Math::Inverse(pm::Float2X2::zero)), std::vector<uint32_t>(4, kNaN));
    EXPECT_EQ(RawLanes(Math::Inverse(pm::Float3X3::zero)), std::vector<uint32_t>(9, kNaN));
    EXPECT_EQ(RawLanes(Math::Inverse(pm::Float4X4::zero)), std::vector<uint32_t>(16, kNaN));

    // Integer-valued singular matrices, whose determinants come out exactly +0: each element is the
    // infinity signed like its cofactor, or the NaN where the cofactor is zero.
    const pm::Float3X3 singular3(SoftFloat(1), SoftFloat(4), SoftFloat(7), SoftFloat(2), SoftFloat(5),
                                 SoftFloat(8), SoftFloat(3), SoftFloat(6), SoftFloat(9));
    const pm::Float3X3 lastRowZero(SoftFloat(1), SoftFloat(0), SoftFloat(1), SoftFloat(0), SoftFloat(1),
                                   SoftFloat(1), SoftFloat(0), SoftFloat(0), SoftFloat(0));
    constexpr uint32_t P = kInfinity, N = kMinusInfinity;
    // cofactor columns (-3, 6, -3), (6, -12, 6), (-3, 6, -3)
    EXPECT_EQ(RawLanes(Math::Inverse(singular3)), (std::vector<uint32_t>{N, P, N, P, N, P, N, P, N}));
    // cofactor columns +0, +0 and (-1, -1, 1)
    EXPECT_EQ(RawLanes(Math::Inverse(lastRowZero)),
              (std::vector<uint32_t>{kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, N, N, P}));
    EXPECT_EQ(RawLanes(Math::Inverse(singular3)), RawLanes(RefInverse3(singular3)));

    // A 4x4 whose last column is the sum of the first two: every lane of F is +0.
    pm::Float4X4 singular4(SoftFloat(2), SoftFloat(-1), SoftFloat(3), SoftFloat(0), SoftFloat(5),
                           SoftFloat(7), SoftFloat(-2), SoftFloat(1), SoftFloat(-3), SoftFloat(4),
                           SoftFloat(6), SoftFloat(2), SoftFloat(1), SoftFloat(1), SoftFloat(1),
                           SoftFloat(9));
    singular4.c3 = singular4.c0 + singular4.c1;
    EXPECT_EQ(Math::Determinant(singular4).RawValue(), 0u);
    const auto inverse4 = RawLanes(Math::Inverse(singular4));
    EXPECT_EQ(inverse4, RawLanes(RefInverse4(singular4)));
    for (uint32_t bits : inverse4)
        EXPECT_TRUE(bits == kNaN || bits == kInfinity || bits == kMinusInfinity) << std::hex << bits;
}

// --- integer determinants
// ------------------------------------------------------------------------------------

// The exact determinant by the permutation expansion in 64-bit unsigned arithmetic, which wraps like the
// 32-bit one below it; its low 32 bits as a signed value.
template <class M>
int32_t ExactDeterminant(const M& m) {
    constexpr std::size_t n = Shape<M>::rows;
    std::array<std::size_t, n> perm{};
    for (std::size_t i = 0; i < n; ++i)
        perm[i] = i;
    uint64_t sum = 0;
    do {
        int inversions = 0;
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t k = i + 1; k < n; ++k)
                inversions += perm[i] > perm[k] ? 1 : 0;
        }
        uint64_t term = 1;
        for (std::size_t i = 0; i < n; ++i)
            term *= static_cast<uint64_t>(static_cast<int64_t>(E(m, i, perm[i])));
        sum += inversions % 2 ? 0 - term : term;
    } while (std::next_permutation(perm.begin(), perm.end()));
    return static_cast<int32_t>(static_cast<uint32_t>(sum));
}

TEST(MathInverse, IntegerDeterminantsWrap) {
    LaneSource source(1110u);
    for (int round = 0; round < 500; ++round) {
        const auto m2 = source.Make<pm::Int2x2>();
        const auto m3 = source.Make<pm::Int3x3>();
        const auto m4 = source.Make<pm::Int4x4>();
        EXPECT_EQ(Math::Determinant(m2), ExactDeterminant(m2)) << "round " << round;
        EXPECT_EQ(Math::Determinant(m3), ExactDeterminant(m3)) << "round " << round;
        EXPECT_EQ(Math::Determinant(m4), ExactDeterminant(m4)) << "round " << round;
    }
    EXPECT_EQ(Math::Determinant(pm::Int2x2(pm::Int2(0x10000, 0), pm::Int2(0, 0x10000))), 0);
    EXPECT_EQ(Math::Determinant(pm::Int3x3(2, 0, 0, 0, 3, 0, 0, 0, -4)), -24);
    EXPECT_EQ(Math::Determinant(pm::Int4x4(0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)), -1);
}

// --- documented examples
// --------------------------------------------------------------------------------------

TEST(MathInverse, DocumentedExamples) {
    // 2x2 identity: the flipped zeros times g give -0 off the diagonal.
    EXPECT_EQ(RawLanes(Math::Inverse(pm::Float2X2::identity)),
              (std::vector<uint32_t>{kOne, kMinusZero, kMinusZero, kOne}));
    // 3x3 identity: exactly the identity.
    EXPECT_EQ(RawLanes(Math::Inverse(pm::Float3X3::identity)), RawLanes(pm::Float3X3::identity));
    // 4x4 identity: -0 off the diagonal in rows 2 and 3, +0 in rows 0 and 1.
    std::vector<uint32_t> expected4(16, 0u);
    for (std::size_t j = 0; j < 4; ++j) {
        for (std::size_t i = 0; i < 4; ++i) {
            expected4[At<pm::Float4X4>(i, j)] = i == j ? kOne : (i >= 2 ? kMinusZero : 0u);
        }
    }
    EXPECT_EQ(RawLanes(Math::Inverse(pm::Float4X4::identity)), expected4);

    // FastInverse of the identity: c3.x, c3.y and c3.z are -0.
    const auto fastIdentity = Math::FastInverse(pm::Float4X4::identity);
    EXPECT_EQ(RawLanes(fastIdentity.c3), (std::vector<uint32_t>{kMinusZero, kMinusZero, kMinusZero, kOne}));
    EXPECT_EQ(RawLanes(pm::Float3X3(fastIdentity.c0.xyz(), fastIdentity.c1.xyz(), fastIdentity.c2.xyz())),
              RawLanes(pm::Float3X3::identity));
    EXPECT_EQ(RawLanes(Math::FastInverse(pm::Float3x4(pm::Float3X3::identity.c0, pm::Float3X3::identity.c1,
                                                      pm::Float3X3::identity.c2, pm::Float3(Raw(0u))))
                           .c3),
              (std::vector<uint32_t>{kMinusZero, kMinusZero, kMinusZero}));

    // A pure translation by t comes back as the translation by -t, a zero lane of t giving -0.
    pm::Float4X4 translation = pm::Float4X4::identity;
    translation.c3 = pm::Float4(SoftFloat(3), SoftFloat(0), SoftFloat(-2.5f), Raw(kOne));
    EXPECT_EQ(RawLanes(Math::FastInverse(translation).c3),
              (std::vector<uint32_t>{0xC0400000u, kMinusZero, 0x40200000u, kOne}));

    // The last row is not read.
    LaneSource source(9u, 0u);
    const auto m = source.Make<pm::Float4X4>();
    pm::Float4X4 otherLastRow = m;
    otherLastRow.c0.w = Raw(kNaN);
    otherLastRow.c1.w = Raw(kInfinity);
    otherLastRow.c2.w = SoftFloat(7);
    otherLastRow.c3.w = Raw(0x7FC00001u);
    EXPECT_EQ(RawLanes(Math::FastInverse(otherLastRow)), RawLanes(Math::FastInverse(m)));

    // Rotate reads neither c3 nor the w lanes; Transform adds c3's lanes last and still ignores the w lanes.
    const auto v = source.Make<pm::Float3>();
    pm::Float4X4 noise = m;
    noise.c3 = pm::Float4(Raw(kNaN));
    noise.c0.w = noise.c1.w = noise.c2.w = Raw(0xFF812345u);
    EXPECT_EQ(RawLanes(Math::Rotate(noise, v)), RawLanes(Math::Rotate(m, v)));
    pm::Float4X4 wNoise = m;
    wNoise.c0.w = wNoise.c1.w = wNoise.c2.w = wNoise.c3.w = Raw(0xFF812345u);
    EXPECT_EQ(RawLanes(Math::Transform(wNoise, v)), RawLanes(Math::Transform(m, v)));
    EXPECT_EQ(RawLanes(Math::Transform(m, v)), RawLanes(Math::Rotate(m, v) + m.c3.xyz()));
}

}  // namespace
