#include "platform/ColumnBlock.h"

#include <emmintrin.h>
#include <immintrin.h>

namespace plat::column_block {
namespace {

const std::uint32_t* Column_At(const Source& s, int x, int y) {
    return s.Pixels + static_cast<std::ptrdiff_t>(x - s.X0) * s.Stride + (y - s.Y0);
}

std::uint32_t* Row_At(const Target& t, int x, int y) {
    return t.Bits + y * t.Stride + x;
}

// The same target cut to the box given.
Target Part(const Target& t, int left, int top, int right, int bottom) {
    return {t.Bits, t.Stride, left, top, right, bottom};
}

// Pixel by pixel, for the rows and columns no tile fits.
template <bool Keep>
void Put_Pixels(const Target& t, const Source& s, std::uint32_t unset) {
    for (int y = t.Top; y < t.Bottom; ++y)
        for (int x = t.Left; x < t.Right; ++x) {
            const std::uint32_t p = *Column_At(s, x, y);
            if (p != 0)
                *Row_At(t, x, y) = p;
            else if (!Keep)
                *Row_At(t, x, y) = unset;
        }
}

// One row of four pixels of a tile: a pixel 0 takes the unset pixel, or (Keep) the picture's.
template <bool Keep>
void Put_Four(std::uint32_t* to, __m128i four, __m128i unset) {
    const __m128i none = _mm_cmpeq_epi32(four, _mm_setzero_si128());
    if constexpr (Keep) {
        const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
        four = _mm_or_si128(_mm_and_si128(none, old), four);
    } else {
        four = _mm_or_si128(_mm_and_si128(none, unset), four);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), four);
}

// Four columns by four rows at a time: the columns of a tile are short runs of memory, its rows
// one store each.
template <bool Keep>
void Put_SSE2(const Target& t, const Source& s, std::uint32_t unsetPixel) {
    const __m128i unset = _mm_set1_epi32(static_cast<int>(unsetPixel));
    const std::ptrdiff_t row = t.Stride;
    const int tiles = (t.Right - t.Left) / 4;
    const int tiledRight = t.Left + 4 * tiles;
    int ty = t.Top;
    for (; ty + 4 <= t.Bottom; ty += 4) {
        const std::uint32_t* from = Column_At(s, t.Left, ty);
        std::uint32_t* to = Row_At(t, t.Left, ty);
        for (int i = 0; i < tiles; ++i, from += 4 * s.Stride, to += 4) {
            const auto load = [&](std::ptrdiff_t c) {
                return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + c * s.Stride));
            };
            const __m128i c0 = load(0), c1 = load(1), c2 = load(2), c3 = load(3);
            const __m128i a = _mm_unpacklo_epi32(c0, c1), b = _mm_unpacklo_epi32(c2, c3);
            const __m128i c = _mm_unpackhi_epi32(c0, c1), d = _mm_unpackhi_epi32(c2, c3);
            Put_Four<Keep>(to, _mm_unpacklo_epi64(a, b), unset);
            Put_Four<Keep>(to + row, _mm_unpackhi_epi64(a, b), unset);
            Put_Four<Keep>(to + 2 * row, _mm_unpacklo_epi64(c, d), unset);
            Put_Four<Keep>(to + 3 * row, _mm_unpackhi_epi64(c, d), unset);
        }
    }
    if (tiledRight < t.Right) Put_Pixels<Keep>(Part(t, tiledRight, t.Top, t.Right, ty), s, unsetPixel);
    if (ty < t.Bottom) Put_Pixels<Keep>(Part(t, t.Left, ty, t.Right, t.Bottom), s, unsetPixel);
}

// A strip's columns are as many runs of memory as it is wide, more than the processor follows by
// itself, and the picture's rows lie a row apart, each on a page of its own: both are asked for
// ahead of the tiles that take them, the columns four tiles down, the rows one band down. (The
// address is counted past the column as a number: it may lie beyond the block, which a prefetch
// never reads from.) Every helper of the eight-wide way carries its instruction set: a lambda
// or a plain helper is not written into it (a prefetch in one was dropped).
constexpr std::uintptr_t Columns_Ahead = 32 * sizeof(std::uint32_t);

[[gnu::always_inline]] __attribute__((target("avx2"))) inline void Ask_For(const std::uint32_t* at,
                                                                           std::uintptr_t bytesAhead) {
    _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(at) + bytesAhead),
                 _MM_HINT_T0);
}

[[gnu::always_inline]] __attribute__((target("avx2"))) inline void Ask_For_Rows(const std::uint32_t* first,
                                                                                std::ptrdiff_t row) {
#pragma GCC unroll 8
    for (int r = 0; r < 8; ++r) Ask_For(first + r * row, 0);
}

[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i Load_Eight(const std::uint32_t* from) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
}

// One row of eight pixels of a tile, by the rule of Put_Four.
template <bool Keep>
[[gnu::always_inline]] __attribute__((target("avx2"))) inline void Put_Eight(std::uint32_t* to, __m256i eight,
                                                                             __m256i unset) {
    const __m256i none = _mm256_cmpeq_epi32(eight, _mm256_setzero_si256());
    if constexpr (Keep) {
        const __m256i old = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to));
        eight = _mm256_or_si256(_mm256_and_si256(none, old), eight);
    } else {
        eight = _mm256_or_si256(_mm256_and_si256(none, unset), eight);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), eight);
}

// Eight columns of eight rows turned into eight rows of the picture: pairs of columns
// interleaved, then pairs of pairs, each half of a register holding rows four apart, and the
// halves brought together last. Written out in full: kept in arrays, the registers went through
// the stack.
template <bool Keep>
[[gnu::always_inline]] __attribute__((target("avx2"))) inline void Put_Tile_Of_Eight(
    std::uint32_t* to, std::ptrdiff_t row, const std::uint32_t* from, std::ptrdiff_t stride, __m256i unset) {
#pragma GCC unroll 8
    for (int c = 0; c < 8; ++c) Ask_For(from + c * stride, Columns_Ahead);
    const __m256i c0 = Load_Eight(from), c1 = Load_Eight(from + stride);
    const __m256i c2 = Load_Eight(from + 2 * stride), c3 = Load_Eight(from + 3 * stride);
    const __m256i c4 = Load_Eight(from + 4 * stride), c5 = Load_Eight(from + 5 * stride);
    const __m256i c6 = Load_Eight(from + 6 * stride), c7 = Load_Eight(from + 7 * stride);
    // Columns 2k and 2k + 1 interleaved: rows 0, 1 | 4, 5 (a) and rows 2, 3 | 6, 7 (b).
    const __m256i a01 = _mm256_unpacklo_epi32(c0, c1), b01 = _mm256_unpackhi_epi32(c0, c1);
    const __m256i a23 = _mm256_unpacklo_epi32(c2, c3), b23 = _mm256_unpackhi_epi32(c2, c3);
    const __m256i a45 = _mm256_unpacklo_epi32(c4, c5), b45 = _mm256_unpackhi_epi32(c4, c5);
    const __m256i a67 = _mm256_unpacklo_epi32(c6, c7), b67 = _mm256_unpackhi_epi32(c6, c7);
    // Four columns of row r | row r + 4: rN columns 0-3, sN columns 4-7.
    const __m256i r0 = _mm256_unpacklo_epi64(a01, a23), r1 = _mm256_unpackhi_epi64(a01, a23);
    const __m256i r2 = _mm256_unpacklo_epi64(b01, b23), r3 = _mm256_unpackhi_epi64(b01, b23);
    const __m256i s0 = _mm256_unpacklo_epi64(a45, a67), s1 = _mm256_unpackhi_epi64(a45, a67);
    const __m256i s2 = _mm256_unpacklo_epi64(b45, b67), s3 = _mm256_unpackhi_epi64(b45, b67);
    Put_Eight<Keep>(to, _mm256_permute2x128_si256(r0, s0, 0x20), unset);
    Put_Eight<Keep>(to + row, _mm256_permute2x128_si256(r1, s1, 0x20), unset);
    Put_Eight<Keep>(to + 2 * row, _mm256_permute2x128_si256(r2, s2, 0x20), unset);
    Put_Eight<Keep>(to + 3 * row, _mm256_permute2x128_si256(r3, s3, 0x20), unset);
    Put_Eight<Keep>(to + 4 * row, _mm256_permute2x128_si256(r0, s0, 0x31), unset);
    Put_Eight<Keep>(to + 5 * row, _mm256_permute2x128_si256(r1, s1, 0x31), unset);
    Put_Eight<Keep>(to + 6 * row, _mm256_permute2x128_si256(r2, s2, 0x31), unset);
    Put_Eight<Keep>(to + 7 * row, _mm256_permute2x128_si256(r3, s3, 0x31), unset);
}

// Eight columns by eight rows at a time; the columns and rows left over go the four-wide way.
template <bool Keep>
__attribute__((target("avx2"))) void Put_AVX2(const Target& t, const Source& s, std::uint32_t unsetPixel) {
    const __m256i unset = _mm256_set1_epi32(static_cast<int>(unsetPixel));
    const int tiles = (t.Right - t.Left) / 8;
    const int tiledRight = t.Left + 8 * tiles;
    // Held apart from the structures, which the stores would have them read again.
    const std::ptrdiff_t row = t.Stride, column = s.Stride;
    int ty = t.Top;
    for (; ty + 8 <= t.Bottom; ty += 8) {
        const std::uint32_t* from = Column_At(s, t.Left, ty);
        std::uint32_t* to = Row_At(t, t.Left, ty);
        const bool ahead = ty + 16 <= t.Bottom;  // a whole band below this one
        for (int i = 0; i < tiles; ++i, from += 8 * column, to += 8) {
            if (ahead) Ask_For_Rows(to + 8 * row, row);
            Put_Tile_Of_Eight<Keep>(to, row, from, column, unset);
        }
    }
    if (tiledRight < t.Right) Put_SSE2<Keep>(Part(t, tiledRight, t.Top, t.Right, ty), s, unsetPixel);
    if (ty < t.Bottom) Put_SSE2<Keep>(Part(t, t.Left, ty, t.Right, t.Bottom), s, unsetPixel);
}

}  // namespace

bool Available(Path path) {
    if (path == Path::SSE2) return true;
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

Path Best() {
    static const Path best = Available(Path::AVX2) ? Path::AVX2 : Path::SSE2;
    return best;
}

void Put(Path path, const Target& to, const Source& from, Unset unset) {
    if (to.Left >= to.Right || to.Top >= to.Bottom) return;
    const bool wide = path == Path::AVX2;
    if (unset.Keep)
        wide ? Put_AVX2<true>(to, from, 0) : Put_SSE2<true>(to, from, 0);
    else
        wide ? Put_AVX2<false>(to, from, unset.Pixel) : Put_SSE2<false>(to, from, unset.Pixel);
}

}  // namespace plat::column_block
