// Cost per call of the rotation code in SoftFloat: the quaternion product and vector rotation, the Euler
// builders of the quaternion and of the 3x3 matrix (one Sin and one Cos per angle), the quaternion of a
// rotation matrix, Slerp, and a camera's view and projection matrices. The operands pass through
// DoNotOptimize, so nothing is folded away or hoisted out of the loop.
#include <Pellum/Mathematics.h>

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>

namespace {

namespace pm = Pellum::Mathematics;
using pm::SoftFloat;

SoftFloat F(float v) {
    return SoftFloat::FromRaw(std::bit_cast<uint32_t>(v));
}

pm::Float3 Angles() {
    return pm::Float3(F(0.3f), F(-1.2f), F(2.1f));
}

void BM_QuaternionMul(benchmark::State& state) {
    pm::Quaternion a = pm::Quaternion::EulerZXY(Angles());
    pm::Quaternion b = pm::Quaternion::EulerXYZ(Angles());
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(pm::Math::Mul(a, b));
    }
}
BENCHMARK(BM_QuaternionMul);

void BM_QuaternionRotate(benchmark::State& state) {
    pm::Quaternion q = pm::Quaternion::EulerZXY(Angles());
    pm::Float3 v(F(1.0f), F(-2.0f), F(3.0f));
    for (auto _ : state) {
        benchmark::DoNotOptimize(q);
        benchmark::DoNotOptimize(v);
        benchmark::DoNotOptimize(pm::Math::Rotate(q, v));
    }
}
BENCHMARK(BM_QuaternionRotate);

void BM_QuaternionEulerZXY(benchmark::State& state) {
    pm::Float3 xyz = Angles();
    for (auto _ : state) {
        benchmark::DoNotOptimize(xyz);
        benchmark::DoNotOptimize(pm::Quaternion::EulerZXY(xyz));
    }
}
BENCHMARK(BM_QuaternionEulerZXY);

void BM_Float3X3EulerZXY(benchmark::State& state) {
    pm::Float3 xyz = Angles();
    for (auto _ : state) {
        benchmark::DoNotOptimize(xyz);
        benchmark::DoNotOptimize(pm::Float3X3::EulerZXY(xyz));
    }
}
BENCHMARK(BM_Float3X3EulerZXY);

void BM_QuaternionFromMatrix(benchmark::State& state) {
    pm::Float3X3 m = pm::Float3X3::EulerYXZ(Angles());
    for (auto _ : state) {
        benchmark::DoNotOptimize(m);
        benchmark::DoNotOptimize(pm::Quaternion(m));
    }
}
BENCHMARK(BM_QuaternionFromMatrix);

void BM_QuaternionSlerp(benchmark::State& state) {
    pm::Quaternion a = pm::Math::Normalize(pm::Quaternion::EulerZXY(Angles()));
    pm::Quaternion b = pm::Math::Normalize(pm::Quaternion::RotateY(F(0.4f)));
    SoftFloat t = F(0.3f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(pm::Math::Slerp(a, b, t));
    }
}
BENCHMARK(BM_QuaternionSlerp);

// A camera's view (the inverse of its placement) and perspective projection, multiplied together.
void BM_CameraViewProjection(benchmark::State& state) {
    pm::Float3 eye(F(2.0f), F(3.0f), F(6.0f));
    pm::Float3 target(F(0.0f), F(1.0f), F(0.0f));
    pm::Float3 up(F(0.0f), F(1.0f), F(0.0f));
    for (auto _ : state) {
        benchmark::DoNotOptimize(eye);
        benchmark::DoNotOptimize(target);
        const pm::RigidTransform placement(pm::Quaternion::LookRotationSafe(eye - target, up), eye);
        const pm::Float4X4 view = pm::Math::Float4X4(pm::Math::Inverse(placement));
        const pm::Float4X4 projection =
            pm::Float4X4::PerspectiveFov(F(1.0471976f), F(16.0f / 9.0f), F(0.1f), F(100.0f));
        benchmark::DoNotOptimize(pm::Math::Mul(projection, view));
    }
}
BENCHMARK(BM_CameraViewProjection);

}  // namespace
