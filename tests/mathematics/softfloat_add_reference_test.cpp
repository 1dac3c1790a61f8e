// SoftFloat +, -, * and / against the earlier, straightforward forms of the same algorithms, kept here as the
// reference. Addition: the leader chosen by a branch, the subnormal operand handled on its own path, the sum
// normalised through the de Bruijn leading-zero count and the byte tables. Multiplication and division: the
// special cases first, the operands normalised with a branch for subnormals, signed significands (a signed
// 64-bit division for the quotient) and the result packed through branches. Every result must have the same
// bits, over millions of random pairs of every kind.
#include <Pellum/Mathematics/SoftFloat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using Pellum::Mathematics::SoftFloat;

int32_t ReferenceClz(int32_t x) {
    x |= x >> 1;
    x |= x >> 2;
    x |= x >> 4;
    x |= x >> 8;
    x |= x >> 16;
    return SoftFloat::s_debruijn32[(static_cast<uint32_t>(x) * 0x8C0B2891u) >> 26];
}

uint32_t ReferenceAdd(uint32_t a, uint32_t b) {
    const bool aLeads = ((a >> 23) & 0xFFu) >= ((b >> 23) & 0xFFu);
    const uint32_t bitsA = aLeads ? a : b;
    const uint32_t bitsB = aLeads ? b : a;
    const int32_t eA = static_cast<int32_t>((bitsA >> 23) & 0xFFu);
    const int32_t eB = static_cast<int32_t>((bitsB >> 23) & 0xFFu);
    if (eA == 255) {
        if (bitsA != bitsB && eB == 255)
            return SoftFloat::RawNaN;
        return bitsA;
    }
    const int32_t d = eA - eB;
    if (d > 25)
        return bitsA;

    int32_t magnitudeA = 0;
    int32_t magnitudeB = 0;
    int32_t exponent = 0;
    int32_t shift = 0;
    if (eB != 0) {
        magnitudeA = static_cast<int32_t>((bitsA & 0x7FFFFFu) | 0x800000u);
        magnitudeB = static_cast<int32_t>((bitsB & 0x7FFFFFu) | 0x800000u);
        exponent = eA;
        shift = d;
    } else {
        magnitudeB = static_cast<int32_t>(bitsB & 0x7FFFFFu);
        magnitudeA = static_cast<int32_t>((bitsA & 0x7FFFFFu) | (eA != 0 ? 0x800000u : 0u));
        exponent = eA == 0 ? 1 : eA;
        shift = exponent - 1;
    }
    const int32_t mA = (bitsA & SoftFloat::SignMask) != 0 ? -magnitudeA : magnitudeA;
    const int32_t mB = (bitsB & SoftFloat::SignMask) != 0 ? -magnitudeB : magnitudeB;

    const int32_t sum = ((mB * 64) >> shift) + mA * 64;
    if (sum == 0)
        return SoftFloat::RawZero;

    const uint32_t sign = static_cast<uint32_t>(sum) & SoftFloat::SignMask;
    uint32_t v = static_cast<uint32_t>(sum < 0 ? -sum : sum);
    const int32_t n =
        SoftFloat::s_normalizeAmounts[static_cast<size_t>(ReferenceClz(static_cast<int32_t>(v)))];
    v <<= n;
    const int32_t k = SoftFloat::s_msb[v >> 23];
    const int32_t r = exponent + k - n - 6;
    v >>= k;

    if (r >= 255)
        return sign | SoftFloat::RawPositiveInfinity;
    if (r >= 1)
        return sign | (static_cast<uint32_t>(r) << 23) | (v & 0x7FFFFFu);
    if (r >= -24)
        return sign | (v >> (1 - r));
    return SoftFloat::RawZero;
}

// Counts the pairs whose sum (both orders, and the difference) differs from the reference.
template <typename Pair>
void ExpectSameSums(const char* what, int samples, uint32_t seed, Pair pair) {
    std::mt19937 engine(seed);
    int mismatches = 0;
    for (int i = 0; i < samples; ++i) {
        const auto [a, b] = pair(engine);
        const uint32_t got = (SoftFloat::FromRaw(a) + SoftFloat::FromRaw(b)).RawValue();
        const uint32_t gotSwapped = (SoftFloat::FromRaw(b) + SoftFloat::FromRaw(a)).RawValue();
        const uint32_t gotDifference = (SoftFloat::FromRaw(a) - SoftFloat::FromRaw(b)).RawValue();
        const bool same = got == ReferenceAdd(a, b) && gotSwapped == ReferenceAdd(b, a) &&
                          gotDifference == ReferenceAdd(a, b ^ SoftFloat::SignMask);
        if (!same && mismatches++ < 5) {
            ADD_FAILURE() << what << ": 0x" << std::hex << a << " + 0x" << b << " = 0x" << got
                          << ", expected 0x" << ReferenceAdd(a, b);
        }
    }
    EXPECT_EQ(mismatches, 0) << what;
}

struct Pair {
    uint32_t a;
    uint32_t b;
};

uint32_t Bits(std::mt19937& e) {
    return static_cast<uint32_t>(e());
}
uint32_t Sign(std::mt19937& e) {
    return (e() & 1u) != 0 ? SoftFloat::SignMask : 0u;
}
uint32_t Fraction(std::mt19937& e) {
    return static_cast<uint32_t>(e()) & 0x7FFFFFu;
}

TEST(SoftFloatAddReference, UniformBitPatterns) {
    ExpectSameSums("uniform bits", 4'000'000, 1u, [](std::mt19937& e) { return Pair{Bits(e), Bits(e)}; });
}

TEST(SoftFloatAddReference, EveryExponentFieldWithSubnormalsAndSpecials) {
    ExpectSameSums("every field", 4'000'000, 2u, [](std::mt19937& e) {
        const auto one = [&e] { return Sign(e) | ((Bits(e) % 256u) << 23) | Fraction(e); };
        return Pair{one(), one()};
    });
    // Small fraction values: subnormals with few bits, exact powers of two, zeros.
    ExpectSameSums("sparse fractions", 2'000'000, 3u, [](std::mt19937& e) {
        const auto one = [&e] { return Sign(e) | ((Bits(e) % 4u) << 23) | (Fraction(e) >> (Bits(e) % 24u)); };
        return Pair{one(), one()};
    });
}

TEST(SoftFloatAddReference, CloseExponentsAndCancellation) {
    // Fields at most 27 apart around every centre: every shift the sum uses, the far-apart cut-off included.
    ExpectSameSums("close fields", 4'000'000, 4u, [](std::mt19937& e) {
        const uint32_t field = Bits(e) % 255u;
        const uint32_t other = static_cast<uint32_t>(
            std::clamp(static_cast<int32_t>(field) + static_cast<int32_t>(Bits(e) % 55u) - 27, 0, 254));
        return Pair{Sign(e) | (field << 23) | Fraction(e), Sign(e) | (other << 23) | Fraction(e)};
    });
    // Nearly opposite operands: the sum loses most of its leading bits and may become subnormal or zero.
    ExpectSameSums("cancellation", 4'000'000, 5u, [](std::mt19937& e) {
        const uint32_t a = Sign(e) | ((Bits(e) % 255u) << 23) | Fraction(e);
        const uint32_t near = (a & 0x7FFFFFFFu) + (Bits(e) % 64u) - 32u;
        return Pair{a, ((a ^ SoftFloat::SignMask) & SoftFloat::SignMask) | (near & 0x7FFFFFFFu)};
    });
}

TEST(SoftFloatAddReference, GameSizedValues) {
    // Hardware floats in the ranges the game's numbers live in.
    ExpectSameSums("game range", 2'000'000, 6u, [](std::mt19937& e) {
        std::uniform_real_distribution<float> d(-1000.0f, 1000.0f);
        return Pair{std::bit_cast<uint32_t>(d(e)), std::bit_cast<uint32_t>(d(e))};
    });
}

}  // namespace

namespace {

// The earlier normalisation of the operands of * and /, with a branch for subnormals.
void ReferenceNormalize(uint32_t bits, int32_t& exponent, uint32_t& significand) {
    const uint32_t field = (bits >> 23) & 0xFFu;
    const uint32_t fraction = bits & 0x7FFFFFu;
    if (field != 0) {
        exponent = static_cast<int32_t>(field);
        significand = fraction | 0x800000u;
    } else {
        const int32_t c = ReferenceClz(static_cast<int32_t>(fraction));
        significand = fraction << (c - 8);
        exponent = 9 - c;
    }
}

// The normalised exponent and the significand, negated for a set sign bit.
struct Significand {
    int32_t exponent;
    int64_t value;
};
Significand SignedSignificand(uint32_t bits) {
    int32_t exponent = 0;
    uint32_t magnitude = 0;
    ReferenceNormalize(bits, exponent, magnitude);
    return {exponent, (bits & SoftFloat::SignMask) != 0 ? -static_cast<int64_t>(magnitude) : magnitude};
}

uint32_t ReferenceMultiply(uint32_t a, uint32_t b) {
    const SoftFloat x = SoftFloat::FromRaw(a);
    const SoftFloat y = SoftFloat::FromRaw(b);
    const uint32_t sign = (a ^ b) & SoftFloat::SignMask;
    if (x.RawExponent() == 255) {
        if (x.IsNaN())
            return a;
        return (y.IsZero() || y.IsNaN()) ? SoftFloat::RawNaN : sign | SoftFloat::RawPositiveInfinity;
    }
    if (x.IsZero())
        return y.RawExponent() == 255 ? SoftFloat::RawNaN : sign;
    if (y.RawExponent() == 255)
        return y.IsNaN() ? b : sign | SoftFloat::RawPositiveInfinity;
    if (y.IsZero())
        return sign;
    const auto [eA, mA] = SignedSignificand(a);
    const auto [eB, mB] = SignedSignificand(b);
    const int64_t q = (mA * mB) >> 23;
    const uint32_t resultSign = q < 0 ? SoftFloat::SignMask : 0u;
    uint32_t v = static_cast<uint32_t>(q < 0 ? -q : q);
    const int32_t h = (v >> 24) & 1u ? 1 : 0;
    const int32_t r = eA + eB - 127 + h;
    if (r >= 255)
        return resultSign | SoftFloat::RawPositiveInfinity;
    v >>= h;
    if (r >= 1)
        return resultSign | (static_cast<uint32_t>(r) << 23) | (v & 0x7FFFFFu);
    if (r >= -23)
        return resultSign | ((v >> (1 - r)) & 0x7FFFFFu);
    return resultSign;
}

uint32_t ReferenceDivide(uint32_t a, uint32_t b) {
    const SoftFloat x = SoftFloat::FromRaw(a);
    const SoftFloat y = SoftFloat::FromRaw(b);
    const uint32_t sign = (a ^ b) & SoftFloat::SignMask;
    if (x.IsNaN() || y.IsNaN())
        return SoftFloat::RawNaN;
    if (x.IsInfinity())
        return y.IsInfinity() ? SoftFloat::RawNaN : sign | SoftFloat::RawPositiveInfinity;
    if (x.IsZero())
        return y.IsZero() ? SoftFloat::RawNaN : sign;
    if (y.IsInfinity())
        return sign;
    if (y.IsZero())
        return sign | SoftFloat::RawPositiveInfinity;
    const auto [eA, mA] = SignedSignificand(a);
    const auto [eB, mB] = SignedSignificand(b);
    const int64_t q = (mA * (int64_t{1} << 23)) / mB;
    const uint32_t resultSign = q < 0 ? SoftFloat::SignMask : 0u;
    uint32_t v = static_cast<uint32_t>(q < 0 ? -q : q);
    const int32_t h = (v >> 23) & 1u ? 1 : 0;
    const int32_t r = 126 + h + eA - eB;
    if (r >= 255)
        return resultSign | SoftFloat::RawPositiveInfinity;
    if (h == 0)
        v <<= 1;
    if (r >= 1)
        return resultSign | (static_cast<uint32_t>(r) << 23) | (v & 0x7FFFFFu);
    if (r >= -23)
        return resultSign | ((v >> (1 - r)) & 0x7FFFFFu);
    return resultSign;
}

// Counts the pairs whose product or quotient (both orders) differs from the reference.
template <typename Pair>
void ExpectSameProductsAndQuotients(const char* what, int samples, uint32_t seed, Pair pair) {
    std::mt19937 engine(seed);
    int mismatches = 0;
    for (int i = 0; i < samples; ++i) {
        const auto [a, b] = pair(engine);
        const SoftFloat x = SoftFloat::FromRaw(a);
        const SoftFloat y = SoftFloat::FromRaw(b);
        const bool same =
            (x * y).RawValue() == ReferenceMultiply(a, b) && (y * x).RawValue() == ReferenceMultiply(b, a) &&
            (x / y).RawValue() == ReferenceDivide(a, b) && (y / x).RawValue() == ReferenceDivide(b, a);
        if (!same && mismatches++ < 5)
            ADD_FAILURE() << what << std::hex << ": 0x" << a << ", 0x" << b;
    }
    EXPECT_EQ(mismatches, 0) << what;
}

TEST(SoftFloatAddReference, ProductsAndQuotientsKeepTheirBits) {
    // Every field, subnormals a quarter of the time, small fractions now and then.
    ExpectSameProductsAndQuotients("every field", 4'000'000, 7u, [](std::mt19937& e) {
        const auto one = [&e] {
            const uint32_t field = Bits(e) % 4u == 0 ? 0u : Bits(e) % 256u;
            return Sign(e) | (field << 23) | (Fraction(e) >> (Bits(e) % 8u == 0 ? Bits(e) % 24u : 0u));
        };
        return Pair{one(), one()};
    });
}

TEST(SoftFloatAddReference, ProductsAndQuotientsAtTheEdgesOfTheRange) {
    // Fields whose product or quotient lands just below the smallest subnormal, among the subnormals, at the
    // smallest normals, or around the largest finite values and overflow; subnormal operands included.
    const auto field = [](std::mt19937& e) { return Bits(e) % 8u == 0 ? 0u : 1u + Bits(e) % 254u; };
    const auto withField = [](std::mt19937& e, int32_t f) {
        return Sign(e) | (static_cast<uint32_t>(std::clamp(f, 0, 254)) << 23) | Fraction(e);
    };
    ExpectSameProductsAndQuotients("quotient edges", 4'000'000, 8u, [&](std::mt19937& e) {
        // The quotient's field is about 127 + eA - eB.
        const uint32_t fieldB = field(e);
        const int32_t target = Bits(e) % 2u == 0 ? static_cast<int32_t>(Bits(e) % 34u) - 28
                                                 : 250 + static_cast<int32_t>(Bits(e) % 8u);
        return Pair{withField(e, target - 127 + static_cast<int32_t>(fieldB)),
                    Sign(e) | (fieldB << 23) | Fraction(e)};
    });
    ExpectSameProductsAndQuotients("product edges", 4'000'000, 9u, [&](std::mt19937& e) {
        // The product's field is about eA + eB - 127.
        const uint32_t fieldB = field(e);
        const int32_t target = Bits(e) % 2u == 0 ? static_cast<int32_t>(Bits(e) % 34u) - 28
                                                 : 250 + static_cast<int32_t>(Bits(e) % 8u);
        return Pair{withField(e, target + 127 - static_cast<int32_t>(fieldB)),
                    Sign(e) | (fieldB << 23) | Fraction(e)};
    });
}

// Zeros, infinities, NaNs of both signs and several payloads, the subnormal and normal limits and values next
// to 1, each against every other and against random values of every kind, through +, -, * and /.
TEST(SoftFloatAddReference, SpecialOperandsKeepTheirBits) {
    constexpr std::array<uint32_t, 16> kSpecials = {0x00000000u, 0x7F800000u, 0x7FC00000u, 0x7F800001u,
                                                    0x7FBFFFFFu, 0x7FFFFFFFu, 0x00000001u, 0x00000002u,
                                                    0x007FFFFFu, 0x00800000u, 0x00800001u, 0x7F7FFFFFu,
                                                    0x7F000000u, 0x3F800000u, 0x3FFFFFFFu, 0x0C800000u};
    std::vector<uint32_t> specials;
    for (const uint32_t bits : kSpecials) {
        specials.push_back(bits);
        specials.push_back(bits | SoftFloat::SignMask);
    }
    const auto check = [](uint32_t a, uint32_t b) {
        const SoftFloat x = SoftFloat::FromRaw(a);
        const SoftFloat y = SoftFloat::FromRaw(b);
        return (x + y).RawValue() == ReferenceAdd(a, b) &&
               (x - y).RawValue() == ReferenceAdd(a, b ^ SoftFloat::SignMask) &&
               (x * y).RawValue() == ReferenceMultiply(a, b) && (x / y).RawValue() == ReferenceDivide(a, b);
    };
    int mismatches = 0;
    const auto expect = [&](uint32_t a, uint32_t b) {
        if (!(check(a, b) && check(b, a)) && mismatches++ < 5)
            ADD_FAILURE() << std::hex << "0x" << a << ", 0x" << b;
    };
    for (const uint32_t a : specials) {
        for (const uint32_t b : specials)
            expect(a, b);
    }
    std::mt19937 e(10u);
    for (int i = 0; i < 100'000; ++i) {
        const uint32_t field = Bits(e) % 4u == 0 ? 0u : Bits(e) % 256u;
        const uint32_t random = Sign(e) | (field << 23) | Fraction(e);
        for (const uint32_t special : specials)
            expect(special, random);
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
