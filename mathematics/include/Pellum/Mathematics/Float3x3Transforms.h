// Hand-written members of Float3X3, included inside the struct: the rotation and scale builders and the
// constructors from a Float4X4 and a Quaternion, defined in src/MatrixMath.cpp. The columns are the images of
// the x, y and z axes; angles are in radians, counter-clockwise when the axis points at the viewer.

// The upper-left block: the bits of c0, c1, c2 without their w lanes (also the explicit conversion).
explicit Float3X3(const Float4X4& f4X4) noexcept;
// Only from a Float4X4 itself: the integer matrices convert to Float4X4 implicitly, but do not take this
// path to the block.
Float3X3(const Int4x4&) = delete;
Float3X3(const UInt4x4&) = delete;
// The rotation matrix of q, which is not normalised first; every element ends with the addition of the
// identity's element, so the identity quaternion gives +0 (never -0) off the diagonal.
explicit Float3X3(const Quaternion& q) noexcept;

// Rotation by angle about axis, which is not normalised.
static Float3X3 AxisAngle(Float3 axis, SoftFloat angle) noexcept;
// The Euler builders: the name gives the order in which the axis rotations apply, the first letter's
// first; the elements come from closed forms, not from a matrix product.
static Float3X3 EulerXYZ(Float3 xyz) noexcept;
static Float3X3 EulerXZY(Float3 xyz) noexcept;
static Float3X3 EulerYXZ(Float3 xyz) noexcept;
static Float3X3 EulerYZX(Float3 xyz) noexcept;
static Float3X3 EulerZXY(Float3 xyz) noexcept;
static Float3X3 EulerZYX(Float3 xyz) noexcept;
static Float3X3 EulerXYZ(SoftFloat x, SoftFloat y, SoftFloat z) noexcept;
static Float3X3 EulerXZY(SoftFloat x, SoftFloat y, SoftFloat z) noexcept;
static Float3X3 EulerYXZ(SoftFloat x, SoftFloat y, SoftFloat z) noexcept;
static Float3X3 EulerYZX(SoftFloat x, SoftFloat y, SoftFloat z) noexcept;
static Float3X3 EulerZXY(SoftFloat x, SoftFloat y, SoftFloat z) noexcept;
static Float3X3 EulerZYX(SoftFloat x, SoftFloat y, SoftFloat z) noexcept;
// An order outside 0 to 5 gives identity.
static Float3X3 Euler(Float3 xyz, Math::RotationOrder order = Math::RotationOrder::ZXY) noexcept;
static Float3X3 Euler(SoftFloat x, SoftFloat y, SoftFloat z,
                      Math::RotationOrder order = Math::RotationOrder::ZXY) noexcept;
static Float3X3 RotateX(SoftFloat angle) noexcept;
static Float3X3 RotateY(SoftFloat angle) noexcept;
static Float3X3 RotateZ(SoftFloat angle) noexcept;
static Float3X3 Scale(SoftFloat s) noexcept;
static Float3X3 Scale(SoftFloat x, SoftFloat y, SoftFloat z) noexcept;
static Float3X3 Scale(Float3 v) noexcept;
// c0 = Normalize(Cross(up, forward)), c1 = Cross(forward, c0), c2 = forward; nothing is tested.
static Float3X3 LookRotation(Float3 forward, Float3 up) noexcept;
// The same basis from the normalised inputs, or identity when a squared length is 1e-35 or less, 1e35 or
// more, or not finite (a zero, NaN or parallel input).
static Float3X3 LookRotationSafe(Float3 forward, Float3 up) noexcept;
