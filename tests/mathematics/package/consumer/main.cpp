// Prints a few SoftFloat and Math results through the installed headers and library.
#include <Pellum/Mathematics.h>

#include <text/Culture.h>

#include <cstdio>

int main() {
    namespace M = Pellum::Mathematics;
    using M::SoftFloat;
    const SoftFloat sum = SoftFloat::FromRaw(0x3DCCCCCDu) + SoftFloat::FromRaw(0x3E4CCCCDu);
    const SoftFloat quotient = SoftFloat::One() / SoftFloat(3);
    const SoftFloat remainder = SoftFloat(7) % SoftFloat(4);
    std::printf("sum=%08X quotient=%08X remainder=%08X one=%s\n", static_cast<unsigned>(sum.RawValue()),
                static_cast<unsigned>(quotient.RawValue()), static_cast<unsigned>(remainder.RawValue()),
                SoftFloat::One().ToString({}, &text::Culture::Invariant()).c_str());

    // One function of each group of the Math library: bits, arithmetic, elementary functions, geometry.
    const M::Float3 a(SoftFloat(1), SoftFloat(2), SoftFloat(3));
    const M::Float3 b(SoftFloat(4), SoftFloat(5), SoftFloat(6));
    const uint32_t pi = M::Math::AsUInt(M::Math::PI);
    const SoftFloat dot = M::Math::Dot(a, b);
    const SoftFloat exp2 = M::Math::Exp2(SoftFloat::Zero());
    const SoftFloat length = M::Math::Length(M::Float3(SoftFloat(3), SoftFloat(0), SoftFloat(4)));
    std::printf("pi=%08X dot=%08X exp2=%08X length=%08X\n", static_cast<unsigned>(pi),
                static_cast<unsigned>(dot.RawValue()), static_cast<unsigned>(exp2.RawValue()),
                static_cast<unsigned>(length.RawValue()));

    // Bit operations and the buffer hash, wide hashes, shortcuts, shuffles and transposes.
    const uint32_t hash = M::Math::Hash("a", 1);
    const M::UInt2 wide = M::Math::HashWide(M::Int2(1, -1));
    const M::Int3x2 transposed = M::Math::Transpose(M::Math::Int2x3(1, 2, 3, 4, 5, 6));
    const int32_t picked =
        M::Math::Shuffle(M::Int4(1, 2, 3, 4), M::Int4(5, 6, 7, 8), M::Math::ShuffleComponent::RightW);
    std::printf("hash=%08X wide=%08X lz=%d t=%d pick=%d\n", static_cast<unsigned>(hash),
                static_cast<unsigned>(wide.x), M::Math::LeadingZeroesCount(1u), transposed.c1.x, picked);
    return 0;
}
