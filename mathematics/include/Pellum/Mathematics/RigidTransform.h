#pragma once
// RigidTransform: a rotation followed by a translation, mapping a point p to Rotate(_rot, p) + _pos. The
// rotation need not have unit length. Math::Mul(a, b) of two transforms applies b first.

#include <Pellum/Mathematics/Float3.h>
#include <Pellum/Mathematics/Float3x3.h>
#include <Pellum/Mathematics/Float4.h>
#include <Pellum/Mathematics/Float4x4.h>
#include <Pellum/Mathematics/FloatLanes.h>
#include <Pellum/Mathematics/MathHashWide.h>
#include <Pellum/Mathematics/MathRotationOrder.h>
#include <Pellum/Mathematics/Object.h>
#include <Pellum/Mathematics/Quaternion.h>
#include <Pellum/Mathematics/SoftFloat.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Pellum::Mathematics {

struct RigidTransform {
    Quaternion _rot;
    Float3 _pos;

    // Rotation (0, 0, 0, 1) and translation (0, 0, 0).
    static const RigidTransform Identity;

    // --- construction ---
    constexpr RigidTransform() noexcept = default;
    constexpr RigidTransform(Quaternion rotation, Float3 translation) noexcept
        : _rot(rotation), _pos(translation) {}
    // The rotation from the matrix by the Quaternion constructor.
    constexpr RigidTransform(const Float3X3& rotation, Float3 translation) noexcept
        : _rot(rotation), _pos(translation) {}
    // The rotation from the upper-left 3x3 block, the translation from c3.xyz.
    constexpr explicit RigidTransform(const Float4X4& transform) noexcept
        : _rot(transform), _pos(transform.c3.xyz()) {}

    // --- builders: the Quaternion builders of the same names, no translation ---
    static constexpr RigidTransform AxisAngle(Float3 axis, SoftFloat angle) noexcept {
        return RigidTransform(Quaternion::AxisAngle(axis, angle), Float3::zero);
    }
    static constexpr RigidTransform EulerXYZ(Float3 xyz) noexcept {
        return {Quaternion::EulerXYZ(xyz), Float3::zero};
    }
    static constexpr RigidTransform EulerXZY(Float3 xyz) noexcept {
        return {Quaternion::EulerXZY(xyz), Float3::zero};
    }
    static constexpr RigidTransform EulerYXZ(Float3 xyz) noexcept {
        return {Quaternion::EulerYXZ(xyz), Float3::zero};
    }
    static constexpr RigidTransform EulerYZX(Float3 xyz) noexcept {
        return {Quaternion::EulerYZX(xyz), Float3::zero};
    }
    static constexpr RigidTransform EulerZXY(Float3 xyz) noexcept {
        return {Quaternion::EulerZXY(xyz), Float3::zero};
    }
    static constexpr RigidTransform EulerZYX(Float3 xyz) noexcept {
        return {Quaternion::EulerZYX(xyz), Float3::zero};
    }
    static constexpr RigidTransform EulerXYZ(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
        return EulerXYZ(Float3(x, y, z));
    }
    static constexpr RigidTransform EulerXZY(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
        return EulerXZY(Float3(x, y, z));
    }
    static constexpr RigidTransform EulerYXZ(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
        return EulerYXZ(Float3(x, y, z));
    }
    static constexpr RigidTransform EulerYZX(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
        return EulerYZX(Float3(x, y, z));
    }
    static constexpr RigidTransform EulerZXY(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
        return EulerZXY(Float3(x, y, z));
    }
    static constexpr RigidTransform EulerZYX(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
        return EulerZYX(Float3(x, y, z));
    }
    // An order outside 0 to 5 gives Identity (which Quaternion::Euler's fallback and the zero translation
    // make bit for bit).
    static constexpr RigidTransform Euler(Float3 xyz,
                                          Math::RotationOrder order = Math::RotationOrder::ZXY) noexcept {
        return RigidTransform(Quaternion::Euler(xyz, order), Float3::zero);
    }
    static constexpr RigidTransform Euler(SoftFloat x, SoftFloat y, SoftFloat z,
                                          Math::RotationOrder order = Math::RotationOrder::ZXY) noexcept {
        return Euler(Float3(x, y, z), order);
    }
    static constexpr RigidTransform RotateX(SoftFloat angle) noexcept {
        return {Quaternion::RotateX(angle), Float3::zero};
    }
    static constexpr RigidTransform RotateY(SoftFloat angle) noexcept {
        return {Quaternion::RotateY(angle), Float3::zero};
    }
    static constexpr RigidTransform RotateZ(SoftFloat angle) noexcept {
        return {Quaternion::RotateZ(angle), Float3::zero};
    }
    static constexpr RigidTransform Translate(Float3 vector) noexcept {
        return {Quaternion::Identity(), vector};
    }

    // --- equality, hash code, text ---
    // The rotations' lane-wise equality, then (only when it holds) the translations'.
    constexpr bool Equals(RigidTransform x) const noexcept {
        return _rot.Equals(x._rot) && _pos.Equals(x._pos);
    }
    // The box must hold a RigidTransform: empty throws NullReferenceException, another type
    // InvalidCastException.
    bool Equals(const Object& o) const { return Equals(o.Unbox<RigidTransform>()); }
    constexpr int32_t GetHashCode() const noexcept;
    // "RigidTransform(({0}f, {1}f, {2}f, {3}f),  ({4}f, {5}f, {6}f))" with the rotation's and the
    // translation's lanes, plain or under the caller's format and provider.
    std::string ToString() const { return ToString(std::string_view{}, nullptr); }
    std::string ToString(std::string_view format, const text::Culture* provider) const {
        return FloatLanes::Text(
            "RigidTransform(({0}f, {1}f, {2}f, {3}f),  ({4}f, {5}f, {6}f))", format, provider,
            {_rot.value.x, _rot.value.y, _rot.value.z, _rot.value.w, _pos.x, _pos.y, _pos.z});
    }
};

inline constexpr RigidTransform RigidTransform::Identity{Quaternion::Identity(), Float3::zero};

static_assert(std::is_trivially_copyable_v<RigidTransform> && std::is_standard_layout_v<RigidTransform>);

}  // namespace Pellum::Mathematics

namespace Pellum::Mathematics::Math {

// --- construction shortcuts: the constructors with the same arguments ---
constexpr Mathematics::RigidTransform RigidTransform(Mathematics::Quaternion rot,
                                                     Mathematics::Float3 pos) noexcept {
    return Mathematics::RigidTransform(rot, pos);
}
constexpr Mathematics::RigidTransform RigidTransform(const Mathematics::Float3X3& rotation,
                                                     Mathematics::Float3 translation) noexcept {
    return Mathematics::RigidTransform(rotation, translation);
}
constexpr Mathematics::RigidTransform RigidTransform(const Mathematics::Float4X4& transform) noexcept {
    return Mathematics::RigidTransform(transform);
}

// --- inverse, composition, application ---
// r = Inverse(t._rot) (divided by the squared length), then (r, Rotate(r, -t._pos)).
constexpr Mathematics::RigidTransform Inverse(Mathematics::RigidTransform t) noexcept {
    const Mathematics::Quaternion r = Inverse(t._rot);
    return Mathematics::RigidTransform(r, Rotate(r, -t._pos));
}
// b applied first, then a: (a._rot · b._rot, Rotate(a._rot, b._pos) + a._pos).
constexpr Mathematics::RigidTransform Mul(Mathematics::RigidTransform a,
                                          Mathematics::RigidTransform b) noexcept {
    return Mathematics::RigidTransform(Mul(a._rot, b._rot), Rotate(a._rot, b._pos) + a._pos);
}
// A homogeneous pos: the rotated xyz plus a._pos * pos.w lane by lane, w kept (0 a direction, 1 a point).
constexpr Mathematics::Float4 Mul(Mathematics::RigidTransform a, Mathematics::Float4 pos) noexcept {
    const Mathematics::Float3 r = Rotate(a._rot, pos.xyz());
    return Mathematics::Float4(r + a._pos * pos.w, pos.w);
}
constexpr Mathematics::Float3 Rotate(Mathematics::RigidTransform a, Mathematics::Float3 dir) noexcept {
    return Rotate(a._rot, dir);
}
constexpr Mathematics::Float3 Transform(Mathematics::RigidTransform a, Mathematics::Float3 pos) noexcept {
    return Rotate(a._rot, pos) + a._pos;
}

// --- hashes: the rotation's plus 0xC5C5394B times the translation's, modulo 2^32 ---
constexpr uint32_t Hash(Mathematics::RigidTransform t) noexcept {
    return Hash(t._rot) + 0xC5C5394Bu * Hash(t._pos);
}
// The translation's three lanes widened to four by repeating z.
constexpr Mathematics::UInt4 HashWide(Mathematics::RigidTransform t) noexcept {
    const Mathematics::UInt4 q = HashWide(t._rot);
    const Mathematics::UInt3 p = HashWide(t._pos);
    constexpr uint32_t k = 0xC5C5394Bu;
    return Mathematics::UInt4(q.x + k * p.x, q.y + k * p.y, q.z + k * p.z, q.w + k * p.z);
}

}  // namespace Pellum::Mathematics::Math

namespace Pellum::Mathematics {

constexpr int32_t RigidTransform::GetHashCode() const noexcept {
    return static_cast<int32_t>(Math::Hash(*this));
}

}  // namespace Pellum::Mathematics
