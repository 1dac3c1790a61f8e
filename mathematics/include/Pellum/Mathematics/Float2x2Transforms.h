// Hand-written members of Float2X2, included inside the struct: the rotation and scale builders, defined in
// src/MatrixMath.cpp.

// c0 = (c, s), c1 = (-s, c) with s, c = SinCos(angle): counter-clockwise for a positive angle.
static Float2X2 Rotate(SoftFloat angle) noexcept;
// The arguments on the diagonal, +0 elsewhere; the vector form is the lane form of v.x, v.y.
static Float2X2 Scale(SoftFloat s) noexcept;
static Float2X2 Scale(SoftFloat x, SoftFloat y) noexcept;
static Float2X2 Scale(Float2 v) noexcept;
