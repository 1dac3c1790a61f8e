#pragma once
// Test helpers for the rotation types: lane-wise raw-bit and tolerance comparisons of the real vectors, the
// square real matrices and quaternions.

#include "math_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace RotationTest {

namespace PM = Pellum::Mathematics;
using MathTest::R;
using PM::SoftFloat;

inline std::vector<SoftFloat> LanesOf(SoftFloat v) {
    return {v};
}
inline std::vector<SoftFloat> LanesOf(PM::Float2 v) {
    return {v.x, v.y};
}
inline std::vector<SoftFloat> LanesOf(PM::Float3 v) {
    return {v.x, v.y, v.z};
}
inline std::vector<SoftFloat> LanesOf(PM::Float4 v) {
    return {v.x, v.y, v.z, v.w};
}
inline std::vector<SoftFloat> LanesOf(PM::Quaternion q) {
    return LanesOf(q.value);
}
inline std::vector<SoftFloat> LanesOf(const PM::Float2X2& m) {
    return {m.c0.x, m.c0.y, m.c1.x, m.c1.y};
}
inline std::vector<SoftFloat> LanesOf(const PM::Float3X3& m) {
    return {m.c0.x, m.c0.y, m.c0.z, m.c1.x, m.c1.y, m.c1.z, m.c2.x, m.c2.y, m.c2.z};
}
inline std::vector<SoftFloat> LanesOf(const PM::Float4X4& m) {
    std::vector<SoftFloat> out;
    for (PM::Float4 c : {m.c0, m.c1, m.c2, m.c3})
        out.insert(out.end(), {c.x, c.y, c.z, c.w});
    return out;
}

// The raw bits of every lane, in storage order.
template <class T>
std::vector<uint32_t> Bits(const T& v) {
    std::vector<uint32_t> out;
    for (SoftFloat l : LanesOf(v))
        out.push_back(l.RawValue());
    return out;
}

// Every lane of a and b within tol of each other (as single-precision values).
template <class T>
::testing::AssertionResult Near(const T& a, const T& b, float tol) {
    const std::vector<SoftFloat> x = LanesOf(a);
    const std::vector<SoftFloat> y = LanesOf(b);
    for (size_t i = 0; i < x.size(); ++i) {
        const float fx = static_cast<float>(x[i]);
        const float fy = static_cast<float>(y[i]);
        if (!(std::fabs(fx - fy) <= tol)) {
            return ::testing::AssertionFailure()
                   << "lane " << i << ": " << fx << " against " << fy << " (tolerance " << tol << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

inline PM::Float3 V3(float x, float y, float z) {
    return PM::Float3(R(std::bit_cast<uint32_t>(x)), R(std::bit_cast<uint32_t>(y)),
                      R(std::bit_cast<uint32_t>(z)));
}
inline SoftFloat S(float x) {
    return R(std::bit_cast<uint32_t>(x));
}

// Angle triples for the rotation checks, in radians, spread over several turns and both signs.
inline const std::vector<PM::Float3>& AngleTriples() {
    static const std::vector<PM::Float3> triples = {
        V3(0.3f, -0.7f, 1.1f), V3(-2.5f, 0.4f, 3.0f),  V3(1.0f, 2.0f, -1.5f),  V3(5.9f, -4.2f, 0.05f),
        V3(0.0f, 0.0f, 0.7f),  V3(-0.9f, 3.1f, -2.2f), V3(12.0f, -7.5f, 0.6f), V3(0.25f, 0.5f, 0.75f),
    };
    return triples;
}

}  // namespace RotationTest
