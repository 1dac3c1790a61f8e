#pragma once
// Vector and rotation helpers on glm types, with the engine's axis conventions: left-handed, x right, y up,
// z forward. Angles at this interface are in degrees. Euler angles are applied z first, then x, then y (a
// rotation by (x, y, z) equals Y(y) * X(x) * Z(z)). All arithmetic is single precision.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::geo {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// Below this magnitude a vector normalizes to zero.
inline constexpr float kNormalizeEpsilon = 1e-5f;

// ---- scalars ----
float Clamp(float value, float min, float max);
float Clamp01(float value);
// a + (b - a) * clamp01(t).
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
// Steps current towards target by at most maxDelta (a negative maxDelta moves away).
float MoveTowards(float current, float target, float maxDelta);
// True when a and b differ by less than a millionth of the larger magnitude (or a few denormals near zero).
bool Approximately(float a, float b);
// t wrapped into [0, length).
float Repeat(float t, float length);
// Shortest signed difference from current to target in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// MoveTowards on angles in degrees, going the short way round.
float MoveTowardsAngle(float current, float target, float maxDelta);
// Lerp of angles in degrees going the short way round, t clamped.
float LerpAngle(float a, float b, float t);
// Hermite smoothing between from and to, t clamped.
float SmoothStep(float from, float to, float t);

// ---- vectors ----
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta);
float Magnitude(const glm::vec3& v);
float SqrMagnitude(const glm::vec3& v);
float Distance(const glm::vec3& a, const glm::vec3& b);
// Unit vector along v, or zero when |v| <= 1e-5.
glm::vec3 Normalize(const glm::vec3& v);
// Unsigned angle between two vectors in degrees, 0 when either is (nearly) zero.
float Angle(const glm::vec3& from, const glm::vec3& to);
// v shortened to at most maxLength.
glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength);

// ---- rotations ----
glm::quat Identity();
// Rotation by angleDegrees around axis (normalized here; identity for a zero axis).
glm::quat AngleAxis(float angleDegrees, const glm::vec3& axis);
// Degrees (x, y, z) applied z, then x, then y.
glm::quat EulerToQuaternion(const glm::vec3& degrees);
// The Euler angles of q (applied z, x, y) in degrees, each in [0, 360).
glm::vec3 QuaternionToEuler(const glm::quat& q);
// The rotation turning +z to forward with +y as close to up as possible; identity for a zero forward.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));
// The rotation turning direction from onto direction to.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
// Angle in degrees between two rotations (0 for the same orientation, whichever sign).
float Angle(const glm::quat& a, const glm::quat& b);
// Spherical interpolation along the shorter arc; Slerp clamps t to [0, 1].
glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t);
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
// Turns from towards to by at most maxDegreesDelta.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta);
// q rescaled to unit length (identity when q is zero).
glm::quat NormalizeQuaternion(const glm::quat& q);
// v rotated by q.
glm::vec3 Rotate(const glm::quat& q, const glm::vec3& v);

}  // namespace engine::geo
