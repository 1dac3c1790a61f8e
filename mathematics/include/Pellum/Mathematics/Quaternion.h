#pragma once
// Quaternion: the library's rotation value, a Float4 read as a quaternion with the vector part (i, j, k) in
// x, y, z and the scalar part in w. Any four lanes are a valid value (unit length is not required, NaN lanes
// are allowed); the builders return unit quaternions up to SoftFloat truncation. The Math functions on
// quaternions follow the type: the Hamilton product Mul(a, b) applies b first.

#include <Pellum/Mathematics/Float3.h>
#include <Pellum/Mathematics/Float3x3.h>
#include <Pellum/Mathematics/Float4.h>
#include <Pellum/Mathematics/Float4x4.h>
#include <Pellum/Mathematics/FloatLanes.h>
#include <Pellum/Mathematics/MathArithmetic.h>
#include <Pellum/Mathematics/MathConstants.h>
#include <Pellum/Mathematics/MathElementary.h>
#include <Pellum/Mathematics/MathGeometry.h>
#include <Pellum/Mathematics/MathHashWide.h>
#include <Pellum/Mathematics/MathRotationOrder.h>
#include <Pellum/Mathematics/Object.h>
#include <Pellum/Mathematics/SoftFloat.h>
#include <Pellum/Mathematics/SoftFloatMath.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Pellum::Mathematics {

struct Quaternion {
    Float4 value;

    // --- construction ---
    constexpr Quaternion() noexcept = default;
    constexpr Quaternion(SoftFloat x, SoftFloat y, SoftFloat z, SoftFloat w) noexcept : value(x, y, z, w) {}
    // Also the implicit conversion from Float4.
    constexpr Quaternion(Float4 value) noexcept : value(value) {}
    // The normalised quaternion of a rotation matrix, its lanes chosen by sign bits (never by comparisons),
    // so -0 and NaN patterns with the sign bit set count as negative. The Float4X4 form reads the upper-left
    // 3x3 block only.
    constexpr explicit Quaternion(const Float3X3& m) noexcept;
    constexpr explicit Quaternion(const Float4X4& m) noexcept;

    // (0, 0, 0, 1), built on every call.
    static constexpr Quaternion Identity() noexcept {
        return Quaternion(SoftFloat::Zero(), SoftFloat::Zero(), SoftFloat::Zero(), SoftFloat::One());
    }

    // --- builders (angles in radians; they work on half angles) ---
    // (axis * s, c) with s, c = SinCos(0.5 * angle); the axis is not normalised.
    static constexpr Quaternion AxisAngle(Float3 axis, SoftFloat angle) noexcept;
    // The name gives the order in which the axis rotations apply, the first letter's first.
    static constexpr Quaternion EulerXYZ(Float3 xyz) noexcept;
    static constexpr Quaternion EulerXZY(Float3 xyz) noexcept;
    static constexpr Quaternion EulerYXZ(Float3 xyz) noexcept;
    static constexpr Quaternion EulerYZX(Float3 xyz) noexcept;
    static constexpr Quaternion EulerZXY(Float3 xyz) noexcept;
    static constexpr Quaternion EulerZYX(Float3 xyz) noexcept;
    static constexpr Quaternion EulerXYZ(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
        return EulerXYZ(Float3(x, y, z));
    }
    static constexpr Quaternion EulerXZY(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
        return EulerXZY(Float3(x, y, z));
    }
    static constexpr Quaternion EulerYXZ(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
        return EulerYXZ(Float3(x, y, z));
    }
    static constexpr Quaternion EulerYZX(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
        return EulerYZX(Float3(x, y, z));
    }
    static constexpr Quaternion EulerZXY(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
        return EulerZXY(Float3(x, y, z));
    }
    static constexpr Quaternion EulerZYX(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
        return EulerZYX(Float3(x, y, z));
    }
    // An order outside 0 to 5 gives Identity().
    static constexpr Quaternion Euler(Float3 xyz,
                                      Math::RotationOrder order = Math::RotationOrder::ZXY) noexcept;
    static constexpr Quaternion Euler(SoftFloat x, SoftFloat y, SoftFloat z,
                                      Math::RotationOrder order = Math::RotationOrder::ZXY) noexcept {
        return Euler(Float3(x, y, z), order);
    }
    static constexpr Quaternion RotateX(SoftFloat angle) noexcept;
    static constexpr Quaternion RotateY(SoftFloat angle) noexcept;
    static constexpr Quaternion RotateZ(SoftFloat angle) noexcept;
    // The quaternion of Float3X3::LookRotation(forward, up); nothing is tested.
    static Quaternion LookRotation(Float3 forward, Float3 up) noexcept;
    // The quaternion of Float3X3::LookRotationSafe(forward, up): Identity() where that falls back.
    static Quaternion LookRotationSafe(Float3 forward, Float3 up) noexcept;

    // --- equality, hash code, text ---
    // SoftFloat's == over x, y, z, w, stopping at the first unequal lane: a NaN lane makes the value unequal
    // to itself, and +0 equals -0 (which the hash tells apart).
    constexpr bool Equals(Quaternion x) const noexcept { return value.Equals(x.value); }
    // The box must hold a Quaternion: empty throws NullReferenceException, another type (a Float4 included)
    // InvalidCastException.
    bool Equals(const Object& o) const { return Equals(o.Unbox<Quaternion>()); }
    constexpr int32_t GetHashCode() const noexcept;
    // "quaternion({0}f, {1}f, {2}f, {3}f)" with the lanes' texts, plain or under the caller's format and
    // provider (the provider formats the lanes only).
    std::string ToString() const { return ToString(std::string_view{}, nullptr); }
    std::string ToString(std::string_view format, const text::Culture* provider) const {
        return FloatLanes::Text("quaternion({0}f, {1}f, {2}f, {3}f)", format, provider,
                                {value.x, value.y, value.z, value.w});
    }
};

static_assert(std::is_trivially_copyable_v<Quaternion> && std::is_standard_layout_v<Quaternion>);
static_assert(sizeof(Quaternion) == 4 * sizeof(SoftFloat));

}  // namespace Pellum::Mathematics

namespace Pellum::Mathematics::Math {

// --- construction shortcuts: the constructors with the same arguments ---
constexpr Mathematics::Quaternion Quaternion(SoftFloat x, SoftFloat y, SoftFloat z, SoftFloat w) noexcept {
    return Mathematics::Quaternion(x, y, z, w);
}
constexpr Mathematics::Quaternion Quaternion(Mathematics::Float4 value) noexcept {
    return Mathematics::Quaternion(value);
}
constexpr Mathematics::Quaternion Quaternion(const Mathematics::Float3X3& m) noexcept {
    return Mathematics::Quaternion(m);
}
constexpr Mathematics::Quaternion Quaternion(const Mathematics::Float4X4& m) noexcept {
    return Mathematics::Quaternion(m);
}

// --- conjugate, inverse, dot, length, normalisation ---
namespace QuaternionRules {
// (-1, -1, -1, 1): the conjugate multiplies by it lane by lane (a multiplication, not a sign flip, so a NaN
// lane keeps its payload and sign).
constexpr Mathematics::Float4 ConjugateSigns() noexcept {
    return Mathematics::Float4(SoftFloat::MinusOne(), SoftFloat::MinusOne(), SoftFloat::MinusOne(),
                               SoftFloat::One());
}
}  // namespace QuaternionRules

constexpr Mathematics::Quaternion Conjugate(Mathematics::Quaternion q) noexcept {
    return Mathematics::Quaternion(q.value * QuaternionRules::ConjugateSigns());
}
constexpr SoftFloat Dot(Mathematics::Quaternion a, Mathematics::Quaternion b) noexcept {
    return Dot(a.value, b.value);
}
constexpr SoftFloat LengthSqr(Mathematics::Quaternion q) noexcept {
    return Dot(q, q);
}
constexpr SoftFloat Length(Mathematics::Quaternion q) noexcept {
    return SoftFloatMath::Sqrt(Dot(q, q));
}
// r = One / Dot(q, q), then r * each lane (r the left operand), then the conjugate's signs: divided by the
// squared length, not merely conjugated.
constexpr Mathematics::Quaternion Inverse(Mathematics::Quaternion q) noexcept {
    const SoftFloat r = SoftFloat::One() / Dot(q, q);
    return Mathematics::Quaternion((r * q.value) * QuaternionRules::ConjugateSigns());
}
// Rsqrt(Dot(q, q)) * each lane. No guard: the zero quaternion gives the NaN in every lane.
constexpr Mathematics::Quaternion Normalize(Mathematics::Quaternion q) noexcept {
    return Normalize(q.value);
}
// Each lane times Rsqrt(d) (the lane the left operand) when d = Dot(q, q) > FloatMinNormal, else the
// fallback.
constexpr Mathematics::Quaternion NormalizeSafe(Mathematics::Quaternion q,
                                                Mathematics::Quaternion defaultvalue) noexcept {
    const SoftFloat d = Dot(q, q);
    const SoftFloat r = Rsqrt(d);
    return d > FloatMinNormal ? Mathematics::Quaternion(q.value * r) : defaultvalue;
}
constexpr Mathematics::Quaternion NormalizeSafe(Mathematics::Quaternion q) noexcept {
    return NormalizeSafe(q, Mathematics::Quaternion::Identity());
}

// --- exponential and logarithm ---
// The exponential of a quaternion with zero scalar part (q.w is not read): with r = Rsqrt(Dot(q.xyz, q.xyz))
// and s, c = SinCos(One / r), ((q.x * r) * s, (q.y * r) * s, (q.z * r) * s, c).
constexpr Mathematics::Quaternion Unitexp(Mathematics::Quaternion q) noexcept {
    const Mathematics::Float3 v = q.value.xyz();
    const SoftFloat r = Rsqrt(Dot(v, v));
    const SoftFloat len = SoftFloat::One() / r;
    SoftFloat s, c;
    SinCos(len, s, c);
    return Mathematics::Quaternion(Mathematics::Float4((v * r) * s, c));
}
// Unitexp's four lanes, each times Exp(q.w).
constexpr Mathematics::Quaternion Exp(Mathematics::Quaternion q) noexcept {
    return Mathematics::Quaternion(Unitexp(q).value * SoftFloatMath::Exp(q.value.w));
}
// The logarithm of a unit quaternion: w = Clamp(q.w, -1, 1) (a NaN q.w gives One),
// a = Acos(w) * Rsqrt(One - w * w), then (q.xyz * a, +0).
constexpr Mathematics::Quaternion Unitlog(Mathematics::Quaternion q) noexcept {
    const SoftFloat w = Clamp(q.value.w, SoftFloat::MinusOne(), SoftFloat::One());
    const SoftFloat a = SoftFloatMath::Acos(w) * Rsqrt(SoftFloat::One() - w * w);
    return Mathematics::Quaternion(Mathematics::Float4(q.value.xyz() * a, SoftFloat::Zero()));
}
// n = Dot(q.xyz, q.xyz) + q.w * q.w; a = Acos(Clamp(q.w * Rsqrt(n), -1, 1)) * Rsqrt(Dot(q.xyz, q.xyz));
// the result is (q.xyz * a, 0.5 * Log(n)).
constexpr Mathematics::Quaternion Log(Mathematics::Quaternion q) noexcept {
    const Mathematics::Float3 v = q.value.xyz();
    const SoftFloat lv = Dot(v, v);
    const SoftFloat n = lv + q.value.w * q.value.w;
    const SoftFloat cosine = Clamp(q.value.w * Rsqrt(n), SoftFloat::MinusOne(), SoftFloat::One());
    const SoftFloat a = SoftFloatMath::Acos(cosine) * Rsqrt(lv);
    return Mathematics::Quaternion(
        Mathematics::Float4(v * a, SoftFloat::FromRaw(0x3F000000u) * SoftFloatMath::Log(n)));
}

// --- product and rotation ---
// The Hamilton product a·b (b applies first); each lane is (a.w * b.l) plus the middle sum times One (times
// -1 in w), minus the last product.
constexpr Mathematics::Quaternion Mul(Mathematics::Quaternion a, Mathematics::Quaternion b) noexcept {
    const Mathematics::Float4& p = a.value;
    const Mathematics::Float4& q = b.value;
    const SoftFloat one = SoftFloat::One();
    return Mathematics::Quaternion(
        ((p.w * q.x) + (((p.x * q.w) + (p.y * q.z)) * one)) - (p.z * q.y),
        ((p.w * q.y) + (((p.y * q.w) + (p.z * q.x)) * one)) - (p.x * q.z),
        ((p.w * q.z) + (((p.z * q.w) + (p.x * q.y)) * one)) - (p.y * q.x),
        ((p.w * q.w) + (((p.x * q.x) + (p.y * q.y)) * SoftFloat::MinusOne())) - (p.z * q.z));
}
// v rotated by q, which is not normalised first: t = 2 * Cross(q.xyz, v), then (v + q.w * t) + Cross(q.xyz,
// t).
constexpr Mathematics::Float3 Rotate(Mathematics::Quaternion q, Mathematics::Float3 v) noexcept {
    const Mathematics::Float3 u = q.value.xyz();
    const Mathematics::Float3 t = SoftFloat::FromRaw(0x40000000u) * Cross(u, v);
    return (v + q.value.w * t) + Cross(u, t);
}
constexpr Mathematics::Float3 Mul(Mathematics::Quaternion q, Mathematics::Float3 v) noexcept {
    return Rotate(q, v);
}
// The image of the z axis.
constexpr Mathematics::Float3 Forward(Mathematics::Quaternion q) noexcept {
    return Rotate(q, Mathematics::Float3(SoftFloat::Zero(), SoftFloat::Zero(), SoftFloat::One()));
}

// --- interpolation (t is not clamped) ---
// q2's signs flipped when Dot(q1, q2) < 0 (not for -0 or a NaN), then Normalize(Lerp(q1, q2, t)).
constexpr Mathematics::Quaternion Nlerp(Mathematics::Quaternion q1, Mathematics::Quaternion q2,
                                        SoftFloat t) noexcept {
    if (Dot(q1, q2) < SoftFloat::Zero())
        q2.value = -q2.value;
    return Normalize(Lerp(q1.value, q2.value, t));
}
// Spherical below the dot 0x3F7FDF3B (about 0.9995), after flipping q2 for a negative dot; Nlerp at or above
// it and for a NaN dot.
constexpr Mathematics::Quaternion Slerp(Mathematics::Quaternion q1, Mathematics::Quaternion q2,
                                        SoftFloat t) noexcept {
    const SoftFloat one = SoftFloat::One();
    SoftFloat d = Dot(q1, q2);
    if (d < SoftFloat::Zero()) {
        d = -d;
        q2.value = -q2.value;
    }
    if (d < SoftFloat::FromRaw(0x3F7FDF3Bu)) {
        const SoftFloat angle = SoftFloatMath::Acos(d);
        const SoftFloat wr = Rsqrt(one - d * d);
        const SoftFloat s1 = SoftFloatMath::Sin(angle * (one - t)) * wr;
        const SoftFloat s2 = SoftFloatMath::Sin(angle * t) * wr;
        return Mathematics::Quaternion(q1.value * s1 + q2.value * s2);
    }
    return Nlerp(q1, q2, t);
}

// --- hashes: those of the Float4 value ---
constexpr uint32_t Hash(Mathematics::Quaternion q) noexcept {
    return Hash(q.value);
}
constexpr Mathematics::UInt4 HashWide(Mathematics::Quaternion q) noexcept {
    return HashWide(q.value);
}

}  // namespace Pellum::Mathematics::Math

namespace Pellum::Mathematics {

constexpr int32_t Quaternion::GetHashCode() const noexcept {
    return static_cast<int32_t>(Math::Hash(*this));
}

namespace Math::QuaternionRules {

constexpr SoftFloat FlipBits(SoftFloat v, uint32_t mask) noexcept {
    return SoftFloat::FromRaw(v.RawValue() ^ mask);
}

// The quaternion of the rotation matrix with columns u, v, w, its lanes picked by the sign bits of u.x and of
// t = v.y + w.z (w.z's sign flipped when u.x's is set), then normalised.
constexpr Mathematics::Quaternion FromColumns(Mathematics::Float3 u, Mathematics::Float3 v,
                                              Mathematics::Float3 w) noexcept {
    constexpr uint32_t sign = 0x80000000u;
    const uint32_t uNeg = u.x.RawValue() & sign;
    const SoftFloat t = v.y + FlipBits(w.z, uNeg);
    const uint32_t tNeg = t.RawValue() & sign;
    const SoftFloat tr = SoftFloat::One() + SoftFloat::Abs(u.x);
    const uint32_t fx = tNeg;
    const uint32_t fy = sign ^ uNeg ^ tNeg;
    const uint32_t fz = sign ^ tNeg;
    const uint32_t fw = sign ^ uNeg;
    Mathematics::Float4 q(tr + FlipBits(t, fx), u.y + FlipBits(v.x, fy), w.x + FlipBits(u.z, fz),
                          v.z + FlipBits(w.y, fw));
    if (uNeg != 0u)
        q = Mathematics::Float4(q.z, q.w, q.x, q.y);
    if (tNeg == 0u)
        q = Mathematics::Float4(q.w, q.z, q.y, q.x);
    return Normalize(Mathematics::Quaternion(q));
}

// The Euler rule shared by the six orders: they differ only in the signs k, applied by multiplication.
constexpr Mathematics::Quaternion Euler(Mathematics::Float3 xyz, Mathematics::Float4 k) noexcept {
    const Mathematics::Float3 h = SoftFloat::FromRaw(0x3F000000u) * xyz;
    const Mathematics::Float3 s = Sin(h);
    const Mathematics::Float3 c = Cos(h);
    return Mathematics::Quaternion(
        ((s.x * c.y) * c.z) + (((s.y * s.z) * c.x) * k.x), ((s.y * c.x) * c.z) + (((s.x * s.z) * c.y) * k.y),
        ((s.z * c.x) * c.y) + (((s.x * s.y) * c.z) * k.z), ((c.x * c.y) * c.z) + (((s.y * s.z) * s.x) * k.w));
}

constexpr Mathematics::Float4 Signs(bool x, bool y, bool z, bool w) noexcept {
    const auto pick = [](bool plus) { return plus ? SoftFloat::One() : SoftFloat::MinusOne(); };
    return Mathematics::Float4(pick(x), pick(y), pick(z), pick(w));
}

// (s, c) with s, c = SinCos(0.5 * angle).
constexpr void HalfSinCos(SoftFloat angle, SoftFloat& s, SoftFloat& c) noexcept {
    SinCos(SoftFloat::FromRaw(0x3F000000u) * angle, s, c);
}

}  // namespace Math::QuaternionRules

constexpr Quaternion::Quaternion(const Float3X3& m) noexcept
    : Quaternion(Math::QuaternionRules::FromColumns(m.c0, m.c1, m.c2)) {}
constexpr Quaternion::Quaternion(const Float4X4& m) noexcept
    : Quaternion(Math::QuaternionRules::FromColumns(m.c0.xyz(), m.c1.xyz(), m.c2.xyz())) {}

constexpr Quaternion Quaternion::AxisAngle(Float3 axis, SoftFloat angle) noexcept {
    SoftFloat s, c;
    Math::QuaternionRules::HalfSinCos(angle, s, c);
    return Quaternion(Float4(axis * s, c));
}

constexpr Quaternion Quaternion::EulerXYZ(Float3 xyz) noexcept {
    return Math::QuaternionRules::Euler(xyz, Math::QuaternionRules::Signs(false, true, false, true));
}
constexpr Quaternion Quaternion::EulerXZY(Float3 xyz) noexcept {
    return Math::QuaternionRules::Euler(xyz, Math::QuaternionRules::Signs(true, true, false, false));
}
constexpr Quaternion Quaternion::EulerYXZ(Float3 xyz) noexcept {
    return Math::QuaternionRules::Euler(xyz, Math::QuaternionRules::Signs(false, true, true, false));
}
constexpr Quaternion Quaternion::EulerYZX(Float3 xyz) noexcept {
    return Math::QuaternionRules::Euler(xyz, Math::QuaternionRules::Signs(false, false, true, true));
}
constexpr Quaternion Quaternion::EulerZXY(Float3 xyz) noexcept {
    return Math::QuaternionRules::Euler(xyz, Math::QuaternionRules::Signs(true, false, false, true));
}
constexpr Quaternion Quaternion::EulerZYX(Float3 xyz) noexcept {
    return Math::QuaternionRules::Euler(xyz, Math::QuaternionRules::Signs(true, false, true, false));
}

constexpr Quaternion Quaternion::Euler(Float3 xyz, Math::RotationOrder order) noexcept {
    return Math::ByRotationOrder<Quaternion, Float3>(
        order, xyz, {&EulerXYZ, &EulerXZY, &EulerYXZ, &EulerYZX, &EulerZXY, &EulerZYX}, Identity());
}

constexpr Quaternion Quaternion::RotateX(SoftFloat angle) noexcept {
    SoftFloat s, c;
    Math::QuaternionRules::HalfSinCos(angle, s, c);
    return Quaternion(s, SoftFloat::Zero(), SoftFloat::Zero(), c);
}
constexpr Quaternion Quaternion::RotateY(SoftFloat angle) noexcept {
    SoftFloat s, c;
    Math::QuaternionRules::HalfSinCos(angle, s, c);
    return Quaternion(SoftFloat::Zero(), s, SoftFloat::Zero(), c);
}
constexpr Quaternion Quaternion::RotateZ(SoftFloat angle) noexcept {
    SoftFloat s, c;
    Math::QuaternionRules::HalfSinCos(angle, s, c);
    return Quaternion(SoftFloat::Zero(), SoftFloat::Zero(), s, c);
}

inline Quaternion Quaternion::LookRotation(Float3 forward, Float3 up) noexcept {
    return Quaternion(Float3X3::LookRotation(forward, up));
}
inline Quaternion Quaternion::LookRotationSafe(Float3 forward, Float3 up) noexcept {
    return Quaternion(Float3X3::LookRotationSafe(forward, up));
}

}  // namespace Pellum::Mathematics
