// Hand-written members of Float4X4, included inside the struct: the affine, rotation, scale and projection
// builders, defined in src/MatrixMath.cpp. The columns act on column vectors: c0, c1, c2 are the images of
// the axes and c3 holds the translation; an affine result has the bottom row (0, 0, 0, 1).

// c0..c2 = (rotation's column, 0), c3 = (translation, 1), lanes copied unchanged.
Float4X4(const Float3X3& rotation, Float3 translation) noexcept;
// The same with the Float3X3 of the quaternion.
Float4X4(const Quaternion& rotation, Float3 translation) noexcept;
// The same from the transform's rotation and translation.
explicit Float4X4(const RigidTransform& transform) noexcept;

// The Float3X3 builders of the same names with the fourth row and column of the identity.
static Float4X4 AxisAngle(Float3 axis, SoftFloat angle) noexcept;
static Float4X4 EulerXYZ(Float3 xyz) noexcept;
static Float4X4 EulerXZY(Float3 xyz) noexcept;
static Float4X4 EulerYXZ(Float3 xyz) noexcept;
static Float4X4 EulerYZX(Float3 xyz) noexcept;
static Float4X4 EulerZXY(Float3 xyz) noexcept;
static Float4X4 EulerZYX(Float3 xyz) noexcept;
static Float4X4 EulerXYZ(SoftFloat x, SoftFloat y, SoftFloat z) noexcept;
static Float4X4 EulerXZY(SoftFloat x, SoftFloat y, SoftFloat z) noexcept;
static Float4X4 EulerYXZ(SoftFloat x, SoftFloat y, SoftFloat z) noexcept;
static Float4X4 EulerYZX(SoftFloat x, SoftFloat y, SoftFloat z) noexcept;
static Float4X4 EulerZXY(SoftFloat x, SoftFloat y, SoftFloat z) noexcept;
static Float4X4 EulerZYX(SoftFloat x, SoftFloat y, SoftFloat z) noexcept;
static Float4X4 Euler(Float3 xyz, Math::RotationOrder order = Math::RotationOrder::ZXY) noexcept;
static Float4X4 Euler(SoftFloat x, SoftFloat y, SoftFloat z,
                      Math::RotationOrder order = Math::RotationOrder::ZXY) noexcept;
static Float4X4 RotateX(SoftFloat angle) noexcept;
static Float4X4 RotateY(SoftFloat angle) noexcept;
static Float4X4 RotateZ(SoftFloat angle) noexcept;
static Float4X4 Scale(SoftFloat s) noexcept;
static Float4X4 Scale(SoftFloat x, SoftFloat y, SoftFloat z) noexcept;
static Float4X4 Scale(Float3 scales) noexcept;

// Translation, then translate-rotate-scale (a vector is scaled, rotated, then translated).
static Float4X4 Translate(Float3 vector) noexcept;
static Float4X4 TRS(Float3 translation, const Quaternion& rotation, Float3 scale) noexcept;
// The transform placed at eye with its z axis toward target (not the view transform, its inverse).
static Float4X4 LookAt(Float3 eye, Float3 target, Float3 up) noexcept;

// Projections for a camera looking down -z of a right-handed view space: after the division by w the
// view depths -near and -far map to -1 and +1.
static Float4X4 Ortho(SoftFloat width, SoftFloat height, SoftFloat near, SoftFloat far) noexcept;
static Float4X4 OrthoOffCenter(SoftFloat left, SoftFloat right, SoftFloat bottom, SoftFloat top,
                               SoftFloat near, SoftFloat far) noexcept;
// verticalFov is the full vertical angle in radians.
static Float4X4 PerspectiveFov(SoftFloat verticalFov, SoftFloat aspect, SoftFloat near,
                               SoftFloat far) noexcept;
static Float4X4 PerspectiveOffCenter(SoftFloat left, SoftFloat right, SoftFloat bottom, SoftFloat top,
                                     SoftFloat near, SoftFloat far) noexcept;
