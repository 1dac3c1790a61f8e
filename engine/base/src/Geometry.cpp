/*
 * Computes scalar, vector and rotation maths in stateless functions built on one another. Clamped
 * forms limit t and defer to their unclamped versions, and the angle helpers work from the signed
 * short way round that DeltaAngle finds. Normalize reports a missing direction as an exact zero
 * vector, which the rotation builders test for and answer with the identity. Quaternions assembled
 * from products or a basis are rescaled by NormalizeQuaternion to remove rounding drift.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::geo {

// ---- scalars ----

float Clamp(float value, float min, float max) {
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

float LerpUnclamped(float a, float b, float t) {
    const float span = b - a;
    const float step = span * t;
    return a + step;
}

float InverseLerp(float a, float b, float value) {
    if (a == b)
        return 0.0f;
    const float offset = value - a;
    const float span = b - a;
    return Clamp01(offset / span);
}

float MoveTowards(float current, float target, float maxDelta) {
    const float diff = target - current;
    if (std::fabs(diff) <= maxDelta)
        return target;
    const float step = diff > 0.0f ? maxDelta : -maxDelta;
    return current + step;
}

bool Approximately(float a, float b) {
    const float larger = std::max(std::fabs(a), std::fabs(b));
    const float relative = 1e-6f * larger;
    // Keeps the tolerance above zero when both values are 0; the strict comparison would otherwise
    // call 0 and 0 different.
    const float floor = std::numeric_limits<float>::denorm_min() * 8.0f;
    return std::fabs(b - a) < std::max(relative, floor);
}

float Repeat(float t, float length) {
    // floor rounds down for negative t too: t = -90 with length 360 gives -1 turn, so the result
    // is -90 + 360 = 270.
    const float turns = std::floor(t / length);
    const float whole = turns * length;
    return Clamp(t - whole, 0.0f, length);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10 the raw difference -340 wraps to 20; from 10 to 350 it stays 340 and becomes
    // -20 below.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta)
        return target;
    // The goal is current + delta rather than target, so the step can cross the 0/360 seam: 350
    // towards 10 by 5 heads for 370 and gives 355. The result is not wrapped.
    return MoveTowards(current, current + delta, maxDelta);
}

float LerpAngle(float a, float b, float t) {
    const float delta = DeltaAngle(a, b);
    const float step = delta * Clamp01(t);
    return a + step;
}

float SmoothStep(float from, float to, float t) {
    const float c = Clamp01(t);
    const float c2 = c * c;
    const float c3 = c2 * c;
    const float s = -2.0f * c3 + 3.0f * c2;
    const float toPart = to * s;
    const float fromPart = from * (1.0f - s);
    return toPart + fromPart;
}

// ---- vectors ----

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) {
    return glm::vec3(LerpUnclamped(a.x, b.x, t), LerpUnclamped(a.y, b.y, t), LerpUnclamped(a.z, b.z, t));
}

float SqrMagnitude(const glm::vec3& v) {
    const float xx = v.x * v.x;
    const float yy = v.y * v.y;
    const float zz = v.z * v.z;
    return xx + yy + zz;
}

float Magnitude(const glm::vec3& v) {
    return std::sqrt(SqrMagnitude(v));
}

float Distance(const glm::vec3& a, const glm::vec3& b) {
    return Magnitude(a - b);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta) {
    const glm::vec3 diff = target - current;
    const float sqrDist = SqrMagnitude(diff);
    const float sqrDelta = maxDistanceDelta * maxDistanceDelta;
    // Squaring loses the sign of a negative maxDistanceDelta, so the sign is tested first to keep
    // a move away from counting as arrival. The zero-distance test also protects the division
    // below.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= sqrDelta))
        return target;
    const float dist = std::sqrt(sqrDist);
    return current + diff / dist * maxDistanceDelta;
}

glm::vec3 Normalize(const glm::vec3& v) {
    const float mag = Magnitude(v);
    if (mag > kNormalizeEpsilon)
        return v / mag;
    return glm::vec3(0.0f);
}

float Angle(const glm::vec3& from, const glm::vec3& to) {
    const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f)
        return 0.0f;
    const float cosine = Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * kRad2Deg;
}

glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength) {
    const float sqr = SqrMagnitude(v);
    if (sqr <= maxLength * maxLength)
        return v;
    const float mag = std::sqrt(sqr);
    return v / mag * maxLength;
}

// ---- rotations ----

glm::quat Identity() {
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

glm::quat AngleAxis(float angleDegrees, const glm::vec3& axis) {
    const glm::vec3 unit = Normalize(axis);
    if (unit == glm::vec3(0.0f))
        return Identity();
    // A quaternion stores the half angle: 90 degrees about y gives w = cos 45 and y = sin 45, both
    // about 0.707.
    const float half = angleDegrees * kDeg2Rad * 0.5f;
    const float s = std::sin(half);
    return glm::quat(std::cos(half), unit.x * s, unit.y * s, unit.z * s);
}

glm::quat EulerToQuaternion(const glm::vec3& degrees) {
    const float hx = degrees.x * kDeg2Rad * 0.5f;
    const float hy = degrees.y * kDeg2Rad * 0.5f;
    const float hz = degrees.z * kDeg2Rad * 0.5f;
    const float cx = std::cos(hx), sx = std::sin(hx);
    const float cy = std::cos(hy), sy = std::sin(hy);
    const float cz = std::cos(hz), sz = std::sin(hz);
    // Y(y) * X(x) * Z(z), expanded.
    const float w = cy * cx * cz + sy * sx * sz;
    const float x = cy * sx * cz + sy * cx * sz;
    const float y = sy * cx * cz - cy * sx * sz;
    const float z = cy * cx * sz - sy * sx * cz;
    return glm::quat(w, x, y, z);
}

namespace {

float WrapDegrees(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f)
        r += 360.0f;
    if (r >= 360.0f)
        r = 0.0f;     // a tiny negative remainder rounds up to 360
    return r + 0.0f;  // and -0 becomes +0
}

}  // namespace

glm::vec3 QuaternionToEuler(const glm::quat& input) {
    const glm::quat q = NormalizeQuaternion(input);
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    // The rotation matrix entries the z-x-y decomposition reads (row, column).
    const float m00 = 1.0f - 2.0f * (y * y + z * z);
    const float m02 = 2.0f * (x * z + w * y);
    const float m10 = 2.0f * (x * y + w * z);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    const float m12 = 2.0f * (y * z - w * x);
    const float m20 = 2.0f * (x * z - w * y);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);

    // cos(x) from the entries it scales, which stays accurate near +-90 degrees where asin would not.
    const float sinX = -m12;
    // m10 and m11 are cos(x) * sin(z) and cos(x) * cos(z), so their length is |cos(x)|. Being
    // non-negative, it keeps x within -90 to 90 before wrapping: Euler input (100, 0, 0) comes
    // back as (80, 180, 180), the same rotation.
    const float cosX = std::sqrt(m10 * m10 + m11 * m11);
    const float ex = std::atan2(sinX, cosX);
    float ey;
    float ez;
    if (cosX > 1e-4f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: y and z turn about the same axis; put it all into y.
        ey = std::atan2(-m20, m00);
        // At x = 90 only y - z matters: (90, 30, 10) comes back as (90, 20, 0).
        ez = 0.0f;
    }
    return glm::vec3(WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg));
}

namespace {

// The rotation whose matrix has the columns right, up and forward (an orthonormal, left-handed-as-used
// basis).
glm::quat FromBasis(const glm::vec3& r, const glm::vec3& u, const glm::vec3& f) {
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    glm::quat q;
    // Each branch picks a component known to be large, makes s four times it, and divides by s to
    // get the others. A positive trace means w exceeds 0.5; otherwise the largest diagonal entry
    // marks an x, y or z of at least 0.5, so s stays well away from zero. The identity has trace
    // 3, giving s = 4 and w = 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = glm::quat(0.25f * s, (m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s);
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = glm::quat((m21 - m12) / s, 0.25f * s, (m01 + m10) / s, (m02 + m20) / s);
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = glm::quat((m02 - m20) / s, (m01 + m10) / s, 0.25f * s, (m12 + m21) / s);
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = glm::quat((m10 - m01) / s, (m02 + m20) / s, (m12 + m21) / s, 0.25f * s);
    }
    return NormalizeQuaternion(q);
}

}  // namespace

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 f = Normalize(forward);
    if (f == glm::vec3(0.0f))
        return Identity();
    // The operand order fixes the handedness: up = +y and f = +z give r = +x. Normalizing is
    // needed because up may be neither unit length nor perpendicular to f.
    const glm::vec3 r = Normalize(glm::cross(up, f));
    if (r == glm::vec3(0.0f)) {
        // Up is parallel to forward (or zero): any roll will do; take the shortest turn from +z.
        return FromToRotation(glm::vec3(0.0f, 0.0f, 1.0f), f);
    }
    const glm::vec3 u = glm::cross(f, r);
    return FromBasis(r, u, f);
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 a = Normalize(from);
    const glm::vec3 b = Normalize(to);
    if (a == glm::vec3(0.0f) || b == glm::vec3(0.0f))
        return Identity();
    const float d = glm::dot(a, b);
    if (d >= 1.0f - 1e-6f)
        return Identity();
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions have a zero cross product, so an axis perpendicular to a is made
        // instead, from +x, or from +y when a lies along x.
        glm::vec3 axis = glm::cross(glm::vec3(1.0f, 0.0f, 0.0f), a);
        if (SqrMagnitude(axis) < 1e-6f)
            axis = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), a);
        return AngleAxis(180.0f, axis);
    }
    const glm::vec3 axis = glm::cross(a, b);
    // For an angle t between a and b, 1 + cos t = 2 cos^2(t/2) and sin t = 2 sin(t/2) cos(t/2), so
    // normalizing leaves the half-angle quaternion without any trigonometric calls.
    return NormalizeQuaternion(glm::quat(1.0f + d, axis.x, axis.y, axis.z));
}

float Angle(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same orientation, hence the absolute value. For unit quaternions the dot
    // product is the cosine of half the angle, hence the doubling below; the cap keeps acos in its
    // domain.
    const float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // Turns under about 0.16 degrees count as none, which makes RotateTowards finish exactly on
    // its target.
    if (d > 1.0f - 1e-6f)
        return 0.0f;
    return std::acos(d) * 2.0f * kRad2Deg;
}

glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& bIn, float t) {
    glm::quat b = bIn;
    float d = glm::dot(a, b);
    // Negating b keeps its orientation but puts it on the near side of a, giving the shorter arc.
    if (d < 0.0f) {
        b = -b;
        d = -d;
    }
    if (d > 0.9995f) {
        // Nearly the same rotation: a normalized lerp is exact enough and avoids dividing by sin(0).
        const float u = 1.0f - t;
        return NormalizeQuaternion(
            glm::quat(a.w * u + b.w * t, a.x * u + b.x * t, a.y * u + b.y * t, a.z * u + b.z * t));
    }
    const float theta = std::acos(d);
    const float sinTheta = std::sin(theta);
    // The weights are 1 and 0 at t = 0, and 0 and 1 at t = 1; a t outside that range continues
    // along the same arc.
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return NormalizeQuaternion(
        glm::quat(a.w * wa + b.w * wb, a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb));
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f)
        return to;
    // For a gap of 90 degrees and a limit of 30, t is 1/3. The cap at 1 prevents overshoot, and a
    // negative limit turns away from the target.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

glm::quat NormalizeQuaternion(const glm::quat& q) {
    const float ww = q.w * q.w;
    const float xx = q.x * q.x;
    const float yy = q.y * q.y;
    const float zz = q.z * q.z;
    const float len = std::sqrt(ww + xx + yy + zz);
    if (len < 1e-30f)
        return Identity();
    return glm::quat(q.w / len, q.x / len, q.y / len, q.z / len);
}

glm::vec3 Rotate(const glm::quat& q, const glm::vec3& v) {
    // The product is a pure rotation only when q has unit length; q is not normalized here.
    return q * v;
}

}  // namespace engine::geo
