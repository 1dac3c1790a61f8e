#pragma once
// The square-matrix functions of Math: Determinant of the real and signed integer square matrices, Inverse of
// the real ones, FastInverse of the rigid matrices, and Rotate and Transform, which apply the linear part, or
// the whole affine map, of a Float4X4 to a Float3.
//
// Every real step is one truncating SoftFloat operation in the order written below, the left operand first;
// a sign flip on a single element is applied before the product that uses it. Integer determinants wrap
// modulo 2^32. Nothing tests for a singular matrix: a zero determinant makes its reciprocal an infinity
// signed like the zero, and the result carries the infinities and NaNs that the arithmetic gives. Each
// inverse computes its own determinant expression, whose bits can differ from what Determinant returns.

#include <Pellum/Mathematics/Float2.h>
#include <Pellum/Mathematics/Float2x2.h>
#include <Pellum/Mathematics/Float3.h>
#include <Pellum/Mathematics/Float3x3.h>
#include <Pellum/Mathematics/Float3x4.h>
#include <Pellum/Mathematics/Float4.h>
#include <Pellum/Mathematics/Float4x4.h>
#include <Pellum/Mathematics/Int2x2.h>
#include <Pellum/Mathematics/Int3x3.h>
#include <Pellum/Mathematics/Int4x4.h>
#include <Pellum/Mathematics/MathLanes.h>
#include <Pellum/Mathematics/MathProducts.h>
#include <Pellum/Mathematics/SoftFloat.h>

#include <cstdint>

namespace Pellum::Mathematics::ProductRules {

// The expansions along row 0, written once for the real and the integer lanes. Det2: c0.x*c1.y - c1.x*c0.y.
template <class M>
constexpr LaneOf<M> Determinant2(const M& m) noexcept {
    using MathLanes::Mul, MathLanes::Sub;
    return Sub(Mul(m.c0.x, m.c1.y), Mul(m.c1.x, m.c0.y));
}

// The determinant of the matrix with columns p, q, s:
// (p.x*(q.y*s.z - q.z*s.y) - q.x*(p.y*s.z - p.z*s.y)) + s.x*(p.y*q.z - p.z*q.y).
template <class V>
constexpr LaneOf<V> Determinant3(const V& p, const V& q, const V& s) noexcept {
    using MathLanes::Add, MathLanes::Mul, MathLanes::Sub;
    const auto first = Mul(p.x, Sub(Mul(q.y, s.z), Mul(q.z, s.y)));
    const auto second = Mul(q.x, Sub(Mul(p.y, s.z), Mul(p.z, s.y)));
    const auto third = Mul(s.x, Sub(Mul(p.y, q.z), Mul(p.z, q.y)));
    return Add(Sub(first, second), third);
}

// ((c0.x*h0 - c1.x*h1) + c2.x*h2) - c3.x*h3, hj the determinant of lanes y, z, w of the other three columns.
template <class M>
constexpr LaneOf<M> Determinant4(const M& m) noexcept {
    using MathLanes::Add, MathLanes::Mul, MathLanes::Sub;
    const auto c0 = m.c0.yzw();
    const auto c1 = m.c1.yzw();
    const auto c2 = m.c2.yzw();
    const auto c3 = m.c3.yzw();
    const auto h0 = Determinant3(c1, c2, c3);
    const auto h1 = Determinant3(c0, c2, c3);
    const auto h2 = Determinant3(c0, c1, c3);
    const auto h3 = Determinant3(c0, c1, c2);
    return Sub(Add(Sub(Mul(m.c0.x, h0), Mul(m.c1.x, h1)), Mul(m.c2.x, h2)), Mul(m.c3.x, h3));
}

// g = One / (c0.x*c1.y - c1.x*c0.y); c0 = (c1.y*g, (-c0.y)*g), c1 = ((-c1.x)*g, c0.x*g).
constexpr Float2X2 Inverse2(const Float2X2& m) noexcept {
    const SoftFloat g = SoftFloat::One() / Determinant2(m);
    return Float2X2(Float2(m.c1.y * g, (-m.c0.y) * g), Float2((-m.c1.x) * g, m.c0.x * g));
}

// The columns of cofactors t0, t1, t2, scaled by One / (c0.x*t0.x + c1.x*t0.y + c2.x*t0.z).
constexpr Float3X3 Inverse3(const Float3X3& m) noexcept {
    const Float3& c0 = m.c0;
    const Float3& c1 = m.c1;
    const Float3& c2 = m.c2;
    const Float3 t0(c1.y * c2.z - c2.y * c1.z, c2.y * c0.z - c0.y * c2.z, c0.y * c1.z - c1.y * c0.z);
    const Float3 t1(c2.x * c1.z - c1.x * c2.z, c0.x * c2.z - c2.x * c0.z, c1.x * c0.z - c0.x * c1.z);
    const Float3 t2(c1.x * c2.y - c2.x * c1.y, c2.x * c0.y - c0.x * c2.y, c0.x * c1.y - c1.x * c0.y);
    const SoftFloat d = Product(Float3(c0.x, c1.x, c2.x), t0);
    const SoftFloat g = SoftFloat::One() / d;
    return Float3X3(t0 * g, t1 * g, t2 * g);
}

// A lane-parallel cofactor method: three vectors of 2x2 minors (P, Q, S), the rows in reversed column order,
// four minor vectors M0..M3 whose lanes z and w come out negated, and a reciprocal G whose lanes z and w are
// those of the negated determinant, so the two flips cancel.
constexpr Float4X4 Inverse4(const Float4X4& m) noexcept {
    const Float4& c0 = m.c0;
    const Float4& c1 = m.c1;
    const Float4& c2 = m.c2;
    const Float4& c3 = m.c3;

    const Float4 p = Float4(c1.y, c1.z, c0.y, c0.z) * Float4(c2.z, c2.w, c3.z, c3.w) -
                     Float4(c2.y, c2.z, c3.y, c3.z) * Float4(c1.z, c1.w, c0.z, c0.w);
    const Float4 q = Float4(c1.x, c1.y, c0.x, c0.y) * Float4(c2.z, c2.w, c3.z, c3.w) -
                     Float4(c2.x, c2.y, c3.x, c3.y) * Float4(c1.z, c1.w, c0.z, c0.w);
    const Float4 s = Float4(c2.w, c2.x, c3.w, c3.x) * Float4(c1.x, c1.y, c0.x, c0.y) -
                     Float4(c1.w, c1.x, c0.w, c0.x) * Float4(c2.x, c2.y, c3.x, c3.y);

    const Float4 rx(c3.x, c2.x, c1.x, c0.x);
    const Float4 ry(c3.y, c2.y, c1.y, c0.y);
    const Float4 rz(c3.z, c2.z, c1.z, c0.z);
    const Float4 rw(c3.w, c2.w, c1.w, c0.w);

    const Float4 m0 = (rw * p.xzzx() - rz * q.ywwy()) + ry * p.ywwy();
    const Float4 d = Float4(c0.x, c1.x, c2.x, c3.x) * m0;
    const Float4 e = d + d.yxwz();
    const Float4 f = e - e.zzxx();
    const Float4 g = SoftFloat::One() / f;

    const Float4 m1 = (rz * s.xzzx() - rx * p.ywwy()) - rw * q.xzzx();
    const Float4 m2 = (rx * q.ywwy() - ry * s.xzzx()) - rw * s.ywwy();
    const Float4 m3 = (ry * q.xzzx() - rx * p.xzzx()) + rz * s.ywwy();
    return Float4X4(m0 * g, m1 * g, m2 * g, m3 * g);
}

// The inverse of a rigid Float4X4 or Float3x4: the upper-left 3x3 transposed; the translation
// -(ci.xyz . c3.xyz) for the rotation columns c0, c1, c2, each a left-to-right sum with the rotation element
// first, its sign flipped after the sum. A Float4X4 gets the last row (+0, +0, +0, One); its own is not read.
template <class M>
constexpr M RigidInverse(const M& m) noexcept {
    const Float3 t = m.c3.xyz();
    const Float3 r0(m.c0.x, m.c1.x, m.c2.x);
    const Float3 r1(m.c0.y, m.c1.y, m.c2.y);
    const Float3 r2(m.c0.z, m.c1.z, m.c2.z);
    const Float3 translation(-Product(m.c0.xyz(), t), -Product(m.c1.xyz(), t), -Product(m.c2.xyz(), t));
    if constexpr (Shape<M>::rows == 4) {
        const SoftFloat zero = SoftFloat::Zero();
        return M(Float4(r0, zero), Float4(r1, zero), Float4(r2, zero), Float4(translation, SoftFloat::One()));
    } else {
        return M(r0, r1, r2, translation);
    }
}

}  // namespace Pellum::Mathematics::ProductRules

namespace Pellum::Mathematics::Math {

// --- determinants ---
constexpr ::Pellum::Mathematics::SoftFloat Determinant(::Pellum::Mathematics::Float2X2 m) noexcept {
    return ProductRules::Determinant2(m);
}
constexpr ::Pellum::Mathematics::SoftFloat Determinant(::Pellum::Mathematics::Float3X3 m) noexcept {
    return ProductRules::Determinant3(m.c0, m.c1, m.c2);
}
constexpr ::Pellum::Mathematics::SoftFloat Determinant(::Pellum::Mathematics::Float4X4 m) noexcept {
    return ProductRules::Determinant4(m);
}
// The exact determinant modulo 2^32, read as a signed value.
constexpr int32_t Determinant(::Pellum::Mathematics::Int2x2 m) noexcept {
    return ProductRules::Determinant2(m);
}
constexpr int32_t Determinant(::Pellum::Mathematics::Int3x3 m) noexcept {
    return ProductRules::Determinant3(m.c0, m.c1, m.c2);
}
constexpr int32_t Determinant(::Pellum::Mathematics::Int4x4 m) noexcept {
    return ProductRules::Determinant4(m);
}

// --- inverses ---

constexpr ::Pellum::Mathematics::Float2X2 Inverse(::Pellum::Mathematics::Float2X2 m) noexcept {
    return ProductRules::Inverse2(m);
}
constexpr ::Pellum::Mathematics::Float3X3 Inverse(::Pellum::Mathematics::Float3X3 m) noexcept {
    return ProductRules::Inverse3(m);
}
constexpr ::Pellum::Mathematics::Float4X4 Inverse(::Pellum::Mathematics::Float4X4 m) noexcept {
    return ProductRules::Inverse4(m);
}

// The inverse of a rigid matrix (an orthonormal upper-left 3x3 and the last row (0, 0, 0, 1)): the rotation
// transposed, the translation rotated back and negated. Any other matrix goes through the same formulas; the
// last row of the input is not read.
constexpr ::Pellum::Mathematics::Float4X4 FastInverse(::Pellum::Mathematics::Float4X4 m) noexcept {
    return ProductRules::RigidInverse(m);
}
constexpr ::Pellum::Mathematics::Float3x4 FastInverse(::Pellum::Mathematics::Float3x4 m) noexcept {
    return ProductRules::RigidInverse(m);
}

// --- applying a Float4X4 to a Float3 ---

// Lane l: a.c0.l*b.x + a.c1.l*b.y + a.c2.l*b.z, left to right; column c3 and the w lanes are not read.
constexpr ::Pellum::Mathematics::Float3 Rotate(::Pellum::Mathematics::Float4X4 a,
                                               ::Pellum::Mathematics::Float3 b) noexcept {
    return ProductRules::Product(::Pellum::Mathematics::Float3X3(a.c0.xyz(), a.c1.xyz(), a.c2.xyz()), b);
}

// Rotate with lane l of c3 added last: ((a.c0.l*b.x + a.c1.l*b.y) + a.c2.l*b.z) + a.c3.l.
constexpr ::Pellum::Mathematics::Float3 Transform(::Pellum::Mathematics::Float4X4 a,
                                                  ::Pellum::Mathematics::Float3 b) noexcept {
    return Rotate(a, b) + a.c3.xyz();
}

}  // namespace Pellum::Mathematics::Math
