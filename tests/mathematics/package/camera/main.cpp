// A camera at eye looking at target: its placement in the world, the view matrix (the placement's inverse)
// and a perspective projection, all through the installed headers and library. Prints the matrices' raw bits
// and where the target and a point beside it land after the division by w; exits with 1 when the target is
// not at the centre of the view or outside the depth range.
#include <Pellum/Mathematics.h>

#include <cmath>
#include <cstdio>

namespace M = Pellum::Mathematics;
using M::SoftFloat;

namespace {

SoftFloat F(float v) {
    return SoftFloat::FromRaw(std::bit_cast<uint32_t>(v));
}

void Print(const char* name, const M::Float4X4& m) {
    std::printf("%s", name);
    for (const M::Float4& c : {m.c0, m.c1, m.c2, m.c3}) {
        std::printf(" %08X %08X %08X %08X", static_cast<unsigned>(c.x.RawValue()),
                    static_cast<unsigned>(c.y.RawValue()), static_cast<unsigned>(c.z.RawValue()),
                    static_cast<unsigned>(c.w.RawValue()));
    }
    std::printf("\n");
}

// The point after projection and the division by w.
M::Float3 Project(const M::Float4X4& viewProjection, M::Float3 p) {
    const M::Float4 clip = M::Math::Mul(viewProjection, M::Float4(p, SoftFloat::One()));
    return clip.xyz() / clip.w;
}

}  // namespace

int main() {
    const M::Float3 eye(F(2.0f), F(3.0f), F(6.0f));
    const M::Float3 target(F(0.0f), F(1.0f), F(0.0f));
    const M::Float3 up(F(0.0f), F(1.0f), F(0.0f));

    // The camera looks down its own -z, so its z axis points from the target back to the eye.
    const M::Quaternion orientation = M::Quaternion::LookRotationSafe(eye - target, up);
    const M::RigidTransform placement(orientation, eye);
    const M::Float4X4 view = M::Math::Float4X4(M::Math::Inverse(placement));
    const M::Float4X4 projection =
        M::Float4X4::PerspectiveFov(M::Math::Radians(F(60.0f)), F(16.0f / 9.0f), F(0.1f), F(100.0f));
    const M::Float4X4 viewProjection = M::Math::Mul(projection, view);
    Print("view", view);
    Print("projection", projection);

    const M::Float3 centre = Project(viewProjection, target);
    const M::Float3 side =
        Project(viewProjection, target + M::Math::Mul(orientation, M::Float3(F(1.0f), F(0.0f), F(0.0f))));
    std::printf("target %08X %08X %08X side %08X\n", static_cast<unsigned>(centre.x.RawValue()),
                static_cast<unsigned>(centre.y.RawValue()), static_cast<unsigned>(centre.z.RawValue()),
                static_cast<unsigned>(side.x.RawValue()));

    const bool centred =
        std::fabs(static_cast<float>(centre.x)) < 1e-4f && std::fabs(static_cast<float>(centre.y)) < 1e-4f;
    const bool inDepth = static_cast<float>(centre.z) > -1.0f && static_cast<float>(centre.z) < 1.0f;
    const bool toTheRight = static_cast<float>(side.x) > 0.0f;
    return centred && inDepth && toTheRight ? 0 : 1;
}
