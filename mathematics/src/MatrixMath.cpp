// The rotation, scale, affine and projection members of Float2X2, Float3X3 and Float4X4, and
// Math::Orthonormalize. Every real step is one SoftFloat operation in the order written; products bind before
// sums and everything else goes left to right.
#include <Pellum/Mathematics/MatrixMath.h>

#include <Pellum/Mathematics/Float2.h>
#include <Pellum/Mathematics/Float2x2.h>
#include <Pellum/Mathematics/MathArithmetic.h>
#include <Pellum/Mathematics/MathElementary.h>
#include <Pellum/Mathematics/MathGeometry.h>
#include <Pellum/Mathematics/MathPredicates.h>
#include <Pellum/Mathematics/SoftFloatMath.h>

namespace Pellum::Mathematics {

namespace {

constexpr SoftFloat kZero = SoftFloat::Zero();
constexpr SoftFloat kOne = SoftFloat::One();
constexpr SoftFloat kTwo = SoftFloat::FromRaw(0x40000000u);
constexpr SoftFloat kMinusTwo = SoftFloat::FromRaw(0xC0000000u);
constexpr SoftFloat kHalf = SoftFloat::FromRaw(0x3F000000u);
constexpr SoftFloat kMinusOne = SoftFloat::MinusOne();

// The sines and cosines of the three Euler angles, each computed once.
struct EulerTrig {
    SoftFloat sx, sy, sz, cx, cy, cz;
    // The lane-wise Sin and Cos keep x, y and z apart, so sx and cx belong to the angle about x
    // whatever order the builders later combine them in.
    explicit EulerTrig(Float3 xyz) noexcept {
        const Float3 s = Math::Sin(xyz);
        const Float3 c = Math::Cos(xyz);
        sx = s.x, sy = s.y, sz = s.z, cx = c.x, cy = c.y, cz = c.z;
    }
};

// Rotation about the axis u as given, with s, c the sine and cosine of the angle: w = u - u * c, and the
// products of an axis lane with s have the lane on the left.
Float3X3 AxisAngleBlock(Float3 u, SoftFloat s, SoftFloat c) noexcept {
    // The axis must have unit length, as nothing here normalizes it. For u = (0, 0, 1), w is (0,
    // 0, 1 - c), and the columns come out as (c, s, 0), (-s, c, 0) and, up to rounding, (0, 0, 1),
    // which is RotateZ.
    const Float3 w = u - u * c;
    return Float3X3(Float3(u.x * w.x + c, u.x * w.y + u.z * s, u.x * w.z - u.y * s),
                    Float3(u.y * w.x - u.z * s, u.y * w.y + c, u.y * w.z + u.x * s),
                    Float3(u.z * w.x + u.y * s, u.z * w.y - u.x * s, u.z * w.z + c));
}

// The rotation block with the fourth row and column of the identity.
Float4X4 Embed(const Float3X3& m) noexcept {
    // The zero translation makes the last column (0, 0, 0, 1), and the constructor puts zero in
    // the w lane of the other three.
    return Float4X4(m, Float3::zero);
}

}  // namespace

// --- Float2X2 ---

Float2X2 Float2X2::Rotate(SoftFloat angle) noexcept {
    SoftFloat s, c;
    Math::SinCos(angle, s, c);
    // The two vectors are columns, the images of the x and y axes. A quarter turn has c = 0 and s
    // = 1, so x goes to (0, 1) and y to (-1, 0).
    return Float2X2(Float2(c, s), Float2(-s, c));
}
Float2X2 Float2X2::Scale(SoftFloat s) noexcept {
    return Scale(s, s);
}
Float2X2 Float2X2::Scale(SoftFloat x, SoftFloat y) noexcept {
    return Float2X2(Float2(x, kZero), Float2(kZero, y));
}
Float2X2 Float2X2::Scale(Float2 v) noexcept {
    return Scale(v.x, v.y);
}

// --- Float3X3 ---

Float3X3::Float3X3(const Float4X4& f4X4) noexcept : c0(f4X4.c0.xyz()), c1(f4X4.c1.xyz()), c2(f4X4.c2.xyz()) {}

// With vv = v + v, each element is two products (the vv lane on the left), their difference, then the
// identity's element added: the sign flips act on the lanes before the products.
Float3X3::Float3X3(const Quaternion& q) noexcept {
    // The quaternion is taken as unit length and is not normalized here. For (0, 0, 0.6, 0.8),
    // vv.z is 1.2, so c0.x = 1 - 0.72 = 0.28 and c0.y = 1.2 * 0.8 = 0.96: the cosine and sine of
    // the turn about z.
    const Float4 v = q.value;
    const Float4 vv = v + v;
    // The added kZero is not idle: a difference of -0 plus +0 gives +0, so dropping the term could
    // change the sign bit of an element.
    c0 = Float3(vv.y * (-v.y) - vv.z * v.z + kOne, vv.y * v.x - vv.z * (-v.w) + kZero,
                vv.y * (-v.w) - vv.z * (-v.x) + kZero);
    c1 = Float3(vv.z * (-v.w) - vv.x * (-v.y) + kZero, vv.z * (-v.z) - vv.x * v.x + kOne,
                vv.z * v.y - vv.x * (-v.w) + kZero);
    c2 = Float3(vv.x * v.z - vv.y * (-v.w) + kZero, vv.x * (-v.w) - vv.y * (-v.z) + kZero,
                vv.x * (-v.x) - vv.y * v.y + kOne);
}

// The axis goes through unchanged, so the caller must supply it at unit length; a longer one gives
// a matrix that is no longer a pure rotation.
Float3X3 Float3X3::AxisAngle(Float3 axis, SoftFloat angle) noexcept {
    SoftFloat s, c;
    Math::SinCos(angle, s, c);
    return AxisAngleBlock(axis, s, c);
}

// Turns about x first, then y, then z, as the product Rz * Ry * Rx written out. With x and z a
// quarter turn and y zero, c1 is (0, 0, 1): the x turn takes y to z and the z turn leaves it
// there. EulerZYX with the same angles gives (-1, 0, 0).
Float3X3 Float3X3::EulerXYZ(Float3 xyz) noexcept {
    const EulerTrig e(xyz);
    return Float3X3(Float3(e.cy * e.cz, e.cy * e.sz, -e.sy),
                    Float3(e.cz * e.sx * e.sy - e.cx * e.sz, e.cx * e.cz + e.sx * e.sy * e.sz, e.cy * e.sx),
                    Float3(e.cx * e.cz * e.sy + e.sx * e.sz, e.cx * e.sy * e.sz - e.cz * e.sx, e.cx * e.cy));
}
// The product Ry * Rz * Rx: x is applied first and y last. The middle angle z stands alone in
// c0.y, where the other two cannot reach it.
Float3X3 Float3X3::EulerXZY(Float3 xyz) noexcept {
    const EulerTrig e(xyz);
    return Float3X3(
        Float3(e.cy * e.cz, e.sz, (-e.cz) * e.sy),
        Float3(e.sx * e.sy - e.cx * e.cy * e.sz, e.cx * e.cz, e.cy * e.sx + e.cx * e.sy * e.sz),
        Float3(e.cx * e.sy + e.cy * e.sx * e.sz, (-e.cz) * e.sx, e.cx * e.cy - e.sx * e.sy * e.sz));
}
// The product Rz * Rx * Ry, with y applied first. The middle angle x stands alone as sx in c1.z.
Float3X3 Float3X3::EulerYXZ(Float3 xyz) noexcept {
    const EulerTrig e(xyz);
    return Float3X3(
        Float3(e.cy * e.cz - e.sx * e.sy * e.sz, e.cz * e.sx * e.sy + e.cy * e.sz, (-e.cx) * e.sy),
        Float3((-e.cx) * e.sz, e.cx * e.cz, e.sx),
        Float3(e.cz * e.sy + e.cy * e.sx * e.sz, e.sy * e.sz - e.cy * e.cz * e.sx, e.cx * e.cy));
}
// The product Rx * Rz * Ry, with y applied first and x last; the middle angle z stands alone as
// -sz in c1.x.
Float3X3 Float3X3::EulerYZX(Float3 xyz) noexcept {
    const EulerTrig e(xyz);
    return Float3X3(Float3(e.cy * e.cz, e.sx * e.sy + e.cx * e.cy * e.sz, e.cy * e.sx * e.sz - e.cx * e.sy),
                    Float3(-e.sz, e.cx * e.cz, e.cz * e.sx),
                    Float3(e.cz * e.sy, e.cx * e.sy * e.sz - e.cy * e.sx, e.cx * e.cy + e.sx * e.sy * e.sz));
}
// The product Ry * Rx * Rz, with z applied first and y last; the middle angle x stands alone as
// -sx in c2.y.
Float3X3 Float3X3::EulerZXY(Float3 xyz) noexcept {
    const EulerTrig e(xyz);
    return Float3X3(Float3(e.cy * e.cz + e.sx * e.sy * e.sz, e.cx * e.sz, e.cy * e.sx * e.sz - e.cz * e.sy),
                    Float3(e.cz * e.sx * e.sy - e.cy * e.sz, e.cx * e.cz, e.cy * e.cz * e.sx + e.sy * e.sz),
                    Float3(e.cx * e.sy, -e.sx, e.cx * e.cy));
}
// The product Rx * Ry * Rz, the reverse of EulerXYZ: z is applied first and x last, and sy stands
// alone in c2.x.
Float3X3 Float3X3::EulerZYX(Float3 xyz) noexcept {
    const EulerTrig e(xyz);
    return Float3X3(
        Float3(e.cy * e.cz, e.cz * e.sx * e.sy + e.cx * e.sz, e.sx * e.sz - e.cx * e.cz * e.sy),
        Float3((-e.cy) * e.sz, e.cx * e.cz - e.sx * e.sy * e.sz, e.cz * e.sx + e.cx * e.sy * e.sz),
        Float3(e.sy, (-e.cy) * e.sx, e.cx * e.cy));
}
Float3X3 Float3X3::EulerXYZ(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
    return EulerXYZ(Float3(x, y, z));
}
Float3X3 Float3X3::EulerXZY(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
    return EulerXZY(Float3(x, y, z));
}
Float3X3 Float3X3::EulerYXZ(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
    return EulerYXZ(Float3(x, y, z));
}
Float3X3 Float3X3::EulerYZX(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
    return EulerYZX(Float3(x, y, z));
}
Float3X3 Float3X3::EulerZXY(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
    return EulerZXY(Float3(x, y, z));
}
Float3X3 Float3X3::EulerZYX(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
    return EulerZYX(Float3(x, y, z));
}

Float3X3 Float3X3::Euler(Float3 xyz, Math::RotationOrder order) noexcept {
    // The list carries no keys, so a builder's position is its only link to a rotation order;
    // moving an entry would run the wrong builder. The names are overloaded, and the explicit
    // Float3 argument type selects the single-vector forms. The last argument is the fallback
    // result.
    return Math::ByRotationOrder<Float3X3, Float3>(
        order, xyz, {&EulerXYZ, &EulerXZY, &EulerYXZ, &EulerYZX, &EulerZXY, &EulerZYX}, identity);
}
Float3X3 Float3X3::Euler(SoftFloat x, SoftFloat y, SoftFloat z, Math::RotationOrder order) noexcept {
    return Euler(Float3(x, y, z), order);
}

Float3X3 Float3X3::RotateX(SoftFloat angle) noexcept {
    SoftFloat s, c;
    Math::SinCos(angle, s, c);
    // A positive angle turns y towards z: at a quarter turn c1 becomes (0, 0, 1) and c2 becomes
    // (0, -1, 0).
    return Float3X3(Float3(kOne, kZero, kZero), Float3(kZero, c, s), Float3(kZero, -s, c));
}
Float3X3 Float3X3::RotateY(SoftFloat angle) noexcept {
    SoftFloat s, c;
    Math::SinCos(angle, s, c);
    // The minus sign sits in c0 here, unlike in RotateX and RotateZ, because a positive angle
    // turns z towards x. At a quarter turn c2 is (1, 0, 0) and c0 is (0, 0, -1).
    return Float3X3(Float3(c, kZero, -s), Float3(kZero, kOne, kZero), Float3(s, kZero, c));
}
Float3X3 Float3X3::RotateZ(SoftFloat angle) noexcept {
    SoftFloat s, c;
    Math::SinCos(angle, s, c);
    return Float3X3(Float3(c, s, kZero), Float3(-s, c, kZero), Float3(kZero, kZero, kOne));
}

Float3X3 Float3X3::Scale(SoftFloat s) noexcept {
    return Scale(s, s, s);
}
Float3X3 Float3X3::Scale(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
    return Float3X3(Float3(x, kZero, kZero), Float3(kZero, y, kZero), Float3(kZero, kZero, z));
}
Float3X3 Float3X3::Scale(Float3 v) noexcept {
    return Scale(v.x, v.y, v.z);
}

Float3X3 Float3X3::LookRotation(Float3 forward, Float3 up) noexcept {
    // Forward must already have unit length, as it becomes the third column unchanged. Up need not
    // be unit or perpendicular, since t is normalized, but it must not be parallel to forward: the
    // cross product would be zero and have no direction. Forward (0, 0, 1) with up (0, 1, 0) gives
    // t = (1, 0, 0) and the identity.
    const Float3 t = Math::Normalize(Math::Cross(up, forward));
    return Float3X3(t, Math::Cross(forward, t), forward);
}

// Squared lengths must lie strictly between 1e-35 (0x0554AD2E) and 1e35 (0x799A130C) and be finite.
Float3X3 Float3X3::LookRotationSafe(Float3 forward, Float3 up) noexcept {
    const SoftFloat lf = Math::Dot(forward, forward);
    const SoftFloat lu = Math::Dot(up, up);
    // Multiplying by the reciprocal root normalizes: a forward of length 2 has lf = 4 and is
    // scaled by 0.5. This runs before the lengths are tested, so for a zero or huge vector the
    // values may be unusable until the final choice discards them.
    const Float3 f = forward * Math::Rsqrt(lf);
    const Float3 u = up * Math::Rsqrt(lu);
    Float3 t = Math::Cross(u, f);
    // As u and f have unit length, lt is the squared sine of the angle between them. It falls
    // towards zero as they become parallel, so the lower bound below also rejects that case.
    const SoftFloat lt = Math::Dot(t, t);
    t = t * Math::Rsqrt(lt);
    const SoftFloat mn = Math::Min(Math::Min(lf, lu), lt);
    const SoftFloat mx = Math::Max(Math::Max(lf, lu), lt);
    // The bounds apply to squares, so a vector's own length must lie roughly between 3.2e-18 and
    // 3.2e17. Finiteness is tested on each square separately, so a NaN rejects the input whatever
    // Min and Max make of it.
    const bool accept = mn > SoftFloat::FromRaw(0x0554AD2Eu) && mx < SoftFloat::FromRaw(0x799A130Cu) &&
                        Math::IsFinite(lf) && Math::IsFinite(lu) && Math::IsFinite(lt);
    return accept ? Float3X3(t, Math::Cross(f, t), f) : identity;
}

// --- Float4X4 ---

Float4X4::Float4X4(const Float3X3& rotation, Float3 translation) noexcept
    : c0(rotation.c0, kZero), c1(rotation.c1, kZero), c2(rotation.c2, kZero), c3(translation, kOne) {}
// Converts the quaternion to a Float3X3 first, so the unit-length requirement of that constructor
// applies here too.
Float4X4::Float4X4(const Quaternion& rotation, Float3 translation) noexcept
    : Float4X4(Float3X3(rotation), translation) {}
Float4X4::Float4X4(const RigidTransform& transform) noexcept : Float4X4(transform._rot, transform._pos) {}

// The Float3X3 block, and w lanes that are real sums: u.l * (0 - 0 * c) + 0, so +0 for a finite angle and
// axis and NaN where either is not.
Float4X4 Float4X4::AxisAngle(Float3 axis, SoftFloat angle) noexcept {
    SoftFloat s, c;
    Math::SinCos(angle, s, c);
    Float4X4 m = Embed(AxisAngleBlock(axis, s, c));
    // A negative c makes 0 * c equal to -0, and 0 - (-0) is still +0; a NaN cosine carries through
    // to the w lanes.
    const SoftFloat ww = kZero - kZero * c;
    // A negative axis lane times +0 gives -0, which the added kZero turns into +0. An infinite
    // lane times zero gives NaN. These lines replace the plain zeros Embed wrote, so they must
    // follow it.
    m.c0.w = axis.x * ww + kZero;
    m.c1.w = axis.y * ww + kZero;
    m.c2.w = axis.z * ww + kZero;
    return m;
}
Float4X4 Float4X4::EulerXYZ(Float3 xyz) noexcept {
    // The 3x3 builder does all the arithmetic, here and in the other orders, so both matrix sizes
    // hold the same bits in the rotation block.
    return Embed(Float3X3::EulerXYZ(xyz));
}
Float4X4 Float4X4::EulerXZY(Float3 xyz) noexcept {
    return Embed(Float3X3::EulerXZY(xyz));
}
Float4X4 Float4X4::EulerYXZ(Float3 xyz) noexcept {
    return Embed(Float3X3::EulerYXZ(xyz));
}
Float4X4 Float4X4::EulerYZX(Float3 xyz) noexcept {
    return Embed(Float3X3::EulerYZX(xyz));
}
Float4X4 Float4X4::EulerZXY(Float3 xyz) noexcept {
    return Embed(Float3X3::EulerZXY(xyz));
}
Float4X4 Float4X4::EulerZYX(Float3 xyz) noexcept {
    return Embed(Float3X3::EulerZYX(xyz));
}
Float4X4 Float4X4::EulerXYZ(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
    return EulerXYZ(Float3(x, y, z));
}
Float4X4 Float4X4::EulerXZY(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
    return EulerXZY(Float3(x, y, z));
}
Float4X4 Float4X4::EulerYXZ(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
    return EulerYXZ(Float3(x, y, z));
}
Float4X4 Float4X4::EulerYZX(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
    return EulerYZX(Float3(x, y, z));
}
Float4X4 Float4X4::EulerZXY(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
    return EulerZXY(Float3(x, y, z));
}
Float4X4 Float4X4::EulerZYX(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
    return EulerZYX(Float3(x, y, z));
}
// Float3X3::Euler's identity fallback embeds to Float4X4::identity.
Float4X4 Float4X4::Euler(Float3 xyz, Math::RotationOrder order) noexcept {
    return Embed(Float3X3::Euler(xyz, order));
}
Float4X4 Float4X4::Euler(SoftFloat x, SoftFloat y, SoftFloat z, Math::RotationOrder order) noexcept {
    return Euler(Float3(x, y, z), order);
}
Float4X4 Float4X4::RotateX(SoftFloat angle) noexcept {
    return Embed(Float3X3::RotateX(angle));
}
Float4X4 Float4X4::RotateY(SoftFloat angle) noexcept {
    return Embed(Float3X3::RotateY(angle));
}
Float4X4 Float4X4::RotateZ(SoftFloat angle) noexcept {
    return Embed(Float3X3::RotateZ(angle));
}
Float4X4 Float4X4::Scale(SoftFloat s) noexcept {
    return Embed(Float3X3::Scale(s));
}
Float4X4 Float4X4::Scale(SoftFloat x, SoftFloat y, SoftFloat z) noexcept {
    return Embed(Float3X3::Scale(x, y, z));
}
Float4X4 Float4X4::Scale(Float3 scales) noexcept {
    return Scale(scales.x, scales.y, scales.z);
}

Float4X4 Float4X4::Translate(Float3 vector) noexcept {
    // The vector lands in the last column with w = 1, so it shifts points, whose w is 1, and
    // leaves directions, whose w is 0, alone.
    return Float4X4(Float3X3::identity, vector);
}

// Each rotation column times its scale lane, the rotation element the left operand.
Float4X4 Float4X4::TRS(Float3 translation, const Quaternion& rotation, Float3 scale) noexcept {
    const Float3X3 r(rotation);
    // Scaling whole columns applies the scale before the rotation, and the translation comes last,
    // unscaled. With no rotation, scale 2 and translation 5 along x, the point x = 1 goes to 7. A
    // zero scale lane is accepted and collapses its column.
    return Float4X4(Float3X3(r.c0 * scale.x, r.c1 * scale.y, r.c2 * scale.z), translation);
}

// f = Normalize(target - eye); the basis is LookRotation's of f and up, placed at eye.
Float4X4 Float4X4::LookAt(Float3 eye, Float3 target, Float3 up) noexcept {
    // This places an object at eye with its +z axis towards target; a view matrix would be the
    // inverse. Eye and target must differ, and up must not be parallel to the line between them,
    // because LookRotation makes no check. Eye (0, 0, -5) looking at the origin has f = (0, 0, 1).
    return Float4X4(Float3X3::LookRotation(Math::Normalize(target - eye), up), eye);
}

// Each reciprocal is taken once and multiplied into the elements that need it.
Float4X4 Float4X4::Ortho(SoftFloat width, SoftFloat height, SoftFloat near, SoftFloat far) noexcept {
    // Width, height and far - near must be nonzero. The view looks along -z, and depth maps to -1
    // at near and 1 at far. With near 1 and far 3, rz is 0.5, c2.z is -1 and c3.z is -2, so z = -1
    // gives -1 and z = -3 gives 1.
    const SoftFloat rx = kOne / width;
    const SoftFloat ry = kOne / height;
    const SoftFloat rz = kOne / (far - near);
    return Float4X4(Float4(kTwo * rx, kZero, kZero, kZero), Float4(kZero, kTwo * ry, kZero, kZero),
                    Float4(kZero, kZero, kMinusTwo * rz, kZero),
                    Float4(kZero, kZero, (-(far + near)) * rz, kOne));
}

Float4X4 Float4X4::OrthoOffCenter(SoftFloat left, SoftFloat right, SoftFloat bottom, SoftFloat top,
                                  SoftFloat near, SoftFloat far) noexcept {
    // Opposite edges must differ. Left 0 and right 4 give rx = 0.25, a scale of 0.5 and an offset
    // of -1, so x = 0 maps to -1 and x = 4 to 1.
    const SoftFloat rx = kOne / (right - left);
    const SoftFloat ry = kOne / (top - bottom);
    const SoftFloat rz = kOne / (far - near);
    return Float4X4(Float4(kTwo * rx, kZero, kZero, kZero), Float4(kZero, kTwo * ry, kZero, kZero),
                    Float4(kZero, kZero, kMinusTwo * rz, kZero),
                    Float4((-(right + left)) * rx, (-(top + bottom)) * ry, (-(far + near)) * rz, kOne));
}

// The depth factor is 1 / (near - far), near first; only cot is divided (by aspect).
Float4X4 Float4X4::PerspectiveFov(SoftFloat verticalFov, SoftFloat aspect, SoftFloat near,
                                  SoftFloat far) noexcept {
    // Half the vertical angle spans from the view axis to the top edge, so a 90 degree field gives
    // cot = 1. An aspect of 2 then halves the x scale to 0.5.
    const SoftFloat cot = kOne / SoftFloatMath::Tan(verticalFov * kHalf);
    // With near 1 and far 3, rz is -0.5, c2.z is -2 and c3.z is -3. The -1 in c2.w makes w equal
    // to -z, so z = -1 gives -1 / 1 = -1 and z = -3 gives 3 / 3 = 1.
    const SoftFloat rz = kOne / (near - far);
    return Float4X4(Float4(cot / aspect, kZero, kZero, kZero), Float4(kZero, cot, kZero, kZero),
                    Float4(kZero, kZero, (far + near) * rz, kMinusOne),
                    Float4(kZero, kZero, kTwo * near * far * rz, kZero));
}

// Unlike the orthographic builders the sums are (left + right) and (bottom + top).
Float4X4 Float4X4::PerspectiveOffCenter(SoftFloat left, SoftFloat right, SoftFloat bottom, SoftFloat top,
                                        SoftFloat near, SoftFloat far) noexcept {
    const SoftFloat rz = kOne / (near - far);
    const SoftFloat rw = kOne / (right - left);
    const SoftFloat rh = kOne / (top - bottom);
    // The off-centre shift sits in c2, not c3, because it must grow with depth to survive the
    // divide by w = -z. Left -1, right 3 and near 1 give a scale of 0.5 and c2.x = 0.5; the
    // near-plane point x = 3, z = -1 then lands at 1.5 - 0.5 = 1. Symmetric edges make the shift
    // zero.
    return Float4X4(Float4(kTwo * near * rw, kZero, kZero, kZero),
                    Float4(kZero, kTwo * near * rh, kZero, kZero),
                    Float4((left + right) * rw, (bottom + top) * rh, (far + near) * rz, kMinusOne),
                    Float4(kZero, kZero, kTwo * near * far * rz, kZero));
}

}  // namespace Pellum::Mathematics

// --- Math::Orthonormalize (inside Math the builders hide the type names, so they are written in full) ---

namespace Pellum::Mathematics::Math {

Mathematics::Float3X3 Orthonormalize(const Mathematics::Float3X3& i) noexcept {
    const SoftFloat d = Dot(i.c1, i.c0);
    // With c0 = (1, 0, 0) and c1 = (1, 2, 0), d is 1 and v is (0, 2, 0), which lenV then scales to
    // (0, 1, 0).
    const Mathematics::Float3 v = i.c1 - i.c0 * d;
    const SoftFloat lenU = SoftFloatMath::Sqrt(Dot(i.c0, i.c0));
    const SoftFloat lenV = SoftFloatMath::Sqrt(Dot(v, v));
    const SoftFloat tiny = SoftFloat::FromRaw(0x0DA24260u);  // 1e-30
    // One flag governs both columns, so a failure in either replaces the pair and the result is
    // the identity. A NaN length compares false and takes the same route.
    const bool accept = lenU > tiny && lenV > tiny;
    const Mathematics::Float3 c0 = accept ? i.c0 / lenU : Mathematics::Float3(kOne, kZero, kZero);
    const Mathematics::Float3 c1 = accept ? v / lenV : Mathematics::Float3(kZero, kOne, kZero);
    // The third column is rebuilt from the first two and i.c2 is never read, so a mirrored input
    // comes back as a right-handed basis.
    return Mathematics::Float3X3(c0, c1, Cross(c0, c1));
}

}  // namespace Pellum::Mathematics::Math
