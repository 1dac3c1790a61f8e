#pragma once
// The Math builders of the square real matrices and Math::Orthonormalize. The capital-X functions
// Math::Float3X3 and Math::Float4X4 are these builders, the same as the constructors with the same arguments;
// the lower-case-x shortcuts (Math::Float3x3, Math::Float4x4) are the plain construction shortcuts. The
// rotation, scale, affine and projection members themselves belong to Float2X2, Float3X3 and Float4X4.

#include <Pellum/Mathematics/Float3.h>
#include <Pellum/Mathematics/Float3x3.h>
#include <Pellum/Mathematics/Float4x4.h>
#include <Pellum/Mathematics/Quaternion.h>
#include <Pellum/Mathematics/RigidTransform.h>

namespace Pellum::Mathematics::Math {

inline Mathematics::Float3X3 Float3X3(const Mathematics::Float4X4& f4X4) noexcept {
    return Mathematics::Float3X3(f4X4);
}
inline Mathematics::Float3X3 Float3X3(const Mathematics::Quaternion& rotation) noexcept {
    return Mathematics::Float3X3(rotation);
}
inline Mathematics::Float4X4 Float4X4(const Mathematics::Float3X3& rotation,
                                      Mathematics::Float3 translation) noexcept {
    return Mathematics::Float4X4(rotation, translation);
}
inline Mathematics::Float4X4 Float4X4(const Mathematics::Quaternion& rotation,
                                      Mathematics::Float3 translation) noexcept {
    return Mathematics::Float4X4(rotation, translation);
}
inline Mathematics::Float4X4 Float4X4(const Mathematics::RigidTransform& transform) noexcept {
    return Mathematics::Float4X4(transform);
}

// Gram-Schmidt on the first two columns, keeping a quirk of the original: the second column loses its
// projection on the raw first column (v = c1 - c0 * Dot(c1, c0)), so the result is orthogonal only for a unit
// first column. Accepted when both lengths exceed 1e-30: c0 / |c0| and v / |v|; otherwise (1, 0, 0) and
// (0, 1, 0). The third column is Cross of the two chosen, so a rejected input gives exactly the identity.
Mathematics::Float3X3 Orthonormalize(const Mathematics::Float3X3& i) noexcept;

}  // namespace Pellum::Mathematics::Math
