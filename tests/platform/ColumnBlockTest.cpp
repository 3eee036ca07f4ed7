// The write-out of a column block into a picture's rows, each way the processor may take held to
// a plain pixel-by-pixel write: blocks of sizes that fill whole tiles and sizes that leave rows and
// columns over, placed partly off the picture, cut by a clip, with a pixel 0 keeping the picture's
// pixel or taking the unset one. The block and the picture are allocated to the last pixel they
// hold, so a tile that reads past a column's end or writes past a row's is caught by the
// sanitizers, and the picture's padding beyond each row is compared too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/ColumnBlock.h"

namespace {

namespace cb = plat::column_block;

constexpr int Picture_Width = 61, Picture_Height = 47;
constexpr std::ptrdiff_t Picture_Stride = Picture_Width + 3;  // rows padded, as an image's may be
constexpr std::uint32_t Unset_Pixel = 0xFFFFFFFFu;

struct Block_Case {
    int X, Y, Width, Height;
    int ClipLeft, ClipTop, ClipRight, ClipBottom;
};

struct Block {
    std::vector<std::uint32_t> Pixels;
    std::ptrdiff_t Stride = 0;
};

// A block whose pixels are 0 about one in four; its columns lie a few pixels further apart than
// its height, and it ends at its last pixel.
Block Random_Block(std::mt19937& random, int width, int height) {
    Block b;
    b.Stride = height + static_cast<int>(random() % 6);
    b.Pixels.resize(static_cast<std::size_t>((width - 1) * b.Stride + height));
    for (std::uint32_t& p : b.Pixels) p = random() % 4 == 0 ? 0u : (0xFF000000u | (random() & 0xFFFFFF));
    return b;
}

std::vector<std::uint32_t> Random_Picture(std::mt19937& random) {
    std::vector<std::uint32_t> picture((Picture_Height - 1) * Picture_Stride + Picture_Width);
    for (std::uint32_t& p : picture) p = 0xFF000000u | (random() & 0xFFFFFF);
    return picture;
}

// The box written: the block on the picture, cut by the picture's edges and the clip.
cb::Target Target_Of(std::vector<std::uint32_t>& picture, const Block_Case& k) {
    return {picture.data(),
            Picture_Stride,
            std::max({k.X, 0, k.ClipLeft}),
            std::max({k.Y, 0, k.ClipTop}),
            std::min({k.X + k.Width, Picture_Width, k.ClipRight}),
            std::min({k.Y + k.Height, Picture_Height, k.ClipBottom})};
}

void Put_Plainly(const cb::Target& t, const Block& b, const Block_Case& k, cb::Unset unset) {
    for (int y = t.Top; y < t.Bottom; ++y)
        for (int x = t.Left; x < t.Right; ++x) {
            const std::uint32_t p = b.Pixels[static_cast<std::size_t>((x - k.X) * b.Stride + (y - k.Y))];
            std::uint32_t& to = t.Bits[y * t.Stride + x];
            if (p != 0)
                to = p;
            else if (!unset.Keep)
                to = unset.Pixel;
        }
}

void Expect_Path_Writes_As_Plainly(cb::Path path, const Block_Case& k, std::mt19937& random) {
    const Block b = Random_Block(random, k.Width, k.Height);
    const std::vector<std::uint32_t> before = Random_Picture(random);
    for (const cb::Unset unset : {cb::Unset{}, cb::Unset{false, Unset_Pixel}}) {
        SCOPED_TRACE(testing::Message() << "block " << k.X << "," << k.Y << " " << k.Width << "x" << k.Height
                                        << " clip " << k.ClipLeft << "," << k.ClipTop << "-" << k.ClipRight
                                        << "," << k.ClipBottom << (unset.Keep ? " keeping" : " unset white"));
        std::vector<std::uint32_t> plain = before, byPath = before;
        const cb::Target plainTarget = Target_Of(plain, k), pathTarget = Target_Of(byPath, k);
        Put_Plainly(plainTarget, b, k, unset);
        cb::Put(path, pathTarget, {b.Pixels.data(), k.X, k.Y, b.Stride}, unset);
        const auto differ = std::mismatch(byPath.begin(), byPath.end(), plain.begin());
        if (differ.first == byPath.end()) continue;
        const auto i = differ.first - byPath.begin();
        FAIL() << "pixel " << i % Picture_Stride << "," << i / Picture_Stride << ": " << std::hex
               << *differ.first << " where " << *differ.second;
    }
}

// Whole tiles of eight and of four, each count of rows and columns left over, a single column and
// row, a strip of the colour field's shape, blocks over every edge of the picture and of a clip.
const Block_Case Fixed_Cases[] = {
    {0, 0, 16, 16, 0, 0, 99, 99},   {3, 5, 8, 8, 0, 0, 99, 99},     {1, 2, 9, 9, 0, 0, 99, 99},
    {2, 1, 15, 23, 0, 0, 99, 99},   {0, 0, 12, 13, 0, 0, 99, 99},   {5, 3, 7, 7, 0, 0, 99, 99},
    {4, 4, 1, 31, 0, 0, 99, 99},    {4, 4, 29, 1, 0, 0, 99, 99},    {0, 0, 61, 47, 0, 0, 99, 99},
    {-3, -5, 70, 60, 0, 0, 99, 99}, {50, 40, 20, 20, 0, 0, 99, 99}, {-10, 9, 35, 17, 0, 0, 99, 99},
    {2, 2, 40, 40, 6, 7, 37, 30},   {0, 0, 61, 47, 9, 1, 10, 46},   {7, 3, 33, 41, 8, 3, 41, 44},
};

void Expect_Path_Writes_Every_Case_As_Plainly(cb::Path path) {
    std::mt19937 random(71);
    for (const Block_Case& k : Fixed_Cases) Expect_Path_Writes_As_Plainly(path, k, random);
    // Blocks of any size up to a little more than the picture, anywhere about it, under any clip.
    std::uniform_int_distribution<int> size(1, 70), place(-12, 60), clip(-5, 66);
    for (int i = 0; i < 300; ++i) {
        Block_Case k{place(random), place(random), size(random), size(random), 0, 0, 0, 0};
        const int l = clip(random), r = clip(random), t = clip(random), b = clip(random);
        k.ClipLeft = std::min(l, r);
        k.ClipRight = std::max(l, r);
        k.ClipTop = std::min(t, b);
        k.ClipBottom = std::max(t, b);
        Expect_Path_Writes_As_Plainly(path, k, random);
        if (testing::Test::HasFatalFailure()) return;
    }
    // The colour field's strip: sixty-four columns of a field's height, a picture's width apart.
    const Block_Case strip{0, 0, 64, 900, 0, 0, 99, 9999};
    std::vector<std::uint32_t> picture(std::size_t{899} * 64 + 64, 0xFF123456u), plain = picture;
    Block b = Random_Block(random, strip.Width, strip.Height);
    const cb::Target onPath{picture.data(), 64, 0, 0, 64, 900}, onPlain{plain.data(), 64, 0, 0, 64, 900};
    cb::Put(path, onPath, {b.Pixels.data(), 0, 0, b.Stride}, {false, Unset_Pixel});
    Put_Plainly(onPlain, b, strip, {false, Unset_Pixel});
    EXPECT_EQ(picture, plain);
}

TEST(ColumnBlock, FourWideTilesWriteTheBlockAsPixelByPixel) {
    Expect_Path_Writes_Every_Case_As_Plainly(cb::Path::SSE2);
}

TEST(ColumnBlock, EightWideTilesWriteTheBlockAsPixelByPixel) {
    if (!cb::Available(cb::Path::AVX2)) GTEST_SKIP() << "this processor has no AVX2";
    Expect_Path_Writes_Every_Case_As_Plainly(cb::Path::AVX2);
}

}  // namespace
