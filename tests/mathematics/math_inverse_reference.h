#pragma once
// The cofactor method of the 4x4 inverse written out lane by lane for any number type with + - * / and
// unary - (SoftFloat for the tests, hardware float for the benchmark's comparison), on the 16 elements stored
// column by column (column j, lane i at index 4 * j + i). Each lane is one operation, left operand first.

#include <array>
#include <cstddef>

namespace mt {

template <class T>
std::array<T, 16> ReferenceInverse4(const std::array<T, 16>& m) {
    auto c = [&](std::size_t column, std::size_t lane) { return m[4 * column + lane]; };
    enum : std::size_t { x, y, z, w };
    const T one = T(1.0f);
    // Three vectors of 2x2 minors.
    const T p[4] = {c(1, y) * c(2, z) - c(2, y) * c(1, z), c(1, z) * c(2, w) - c(2, z) * c(1, w),
                    c(0, y) * c(3, z) - c(3, y) * c(0, z), c(0, z) * c(3, w) - c(3, z) * c(0, w)};
    const T q[4] = {c(1, x) * c(2, z) - c(2, x) * c(1, z), c(1, y) * c(2, w) - c(2, y) * c(1, w),
                    c(0, x) * c(3, z) - c(3, x) * c(0, z), c(0, y) * c(3, w) - c(3, y) * c(0, w)};
    const T s[4] = {c(2, w) * c(1, x) - c(1, w) * c(2, x), c(2, x) * c(1, y) - c(1, x) * c(2, y),
                    c(3, w) * c(0, x) - c(0, w) * c(3, x), c(3, x) * c(0, y) - c(0, x) * c(3, y)};
    // Row r in reversed column order: lane l is element (r, 3 - l).
    auto row = [&](std::size_t r, std::size_t l) { return c(3 - l, r); };
    constexpr std::size_t xzzx[4] = {0, 2, 2, 0};
    constexpr std::size_t ywwy[4] = {1, 3, 3, 1};
    T m0[4], m1[4], m2[4], m3[4], d[4];
    for (std::size_t l = 0; l < 4; ++l) {
        m0[l] = (row(w, l) * p[xzzx[l]] - row(z, l) * q[ywwy[l]]) + row(y, l) * p[ywwy[l]];
        m1[l] = (row(z, l) * s[xzzx[l]] - row(x, l) * p[ywwy[l]]) - row(w, l) * q[xzzx[l]];
        m2[l] = (row(x, l) * q[ywwy[l]] - row(y, l) * s[xzzx[l]]) - row(w, l) * s[ywwy[l]];
        m3[l] = (row(y, l) * q[xzzx[l]] - row(x, l) * p[xzzx[l]]) + row(z, l) * s[ywwy[l]];
        d[l] = c(l, x) * m0[l];
    }
    const T e[4] = {d[0] + d[1], d[1] + d[0], d[2] + d[3], d[3] + d[2]};
    // Lanes x and y carry the determinant, z and w its negation, which undoes the flipped lanes of the
    // minors.
    const T f[4] = {e[0] - e[2], e[1] - e[2], e[2] - e[0], e[3] - e[0]};
    std::array<T, 16> out{};
    for (std::size_t l = 0; l < 4; ++l) {
        const T g = one / f[l];
        out[l] = m0[l] * g;
        out[4 + l] = m1[l] * g;
        out[8 + l] = m2[l] * g;
        out[12 + l] = m3[l] * g;
    }
    return out;
}

}  // namespace mt
