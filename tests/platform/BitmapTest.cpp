// Bitmap files: BMP written byte for byte as the program's files have always been and read back,
// bad BMP files refused without reading past their end, JPEG files with the same header fields
// and the same pixels as before, decoded with the picture reader.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "platform/Pictures.h"
#include "support/TempDir.h"

namespace {

using plat::Bitmap;
using plat::Color;
namespace colors = plat::colors;
using testsupport::Bytes;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// Puts four bytes together with the lowest first, as BMP files store them: the loop starts at the
// last byte and shifts up, so 66 00 00 00 reads as 0x66, or 102. The cast to unsigned char keeps a
// byte of 0x80 or more from spreading its sign over the upper bits, and at() throws on a short
// string instead of reading past it.
std::uint32_t U32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s.at(at + i));
    return v;
}

std::uint16_t U16(const std::string& s, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(s.at(at)) |
                                      static_cast<unsigned char>(s.at(at + 1)) << 8);
}

// The writing twin of the reader above, lowest byte first: 24 goes out as 18 00 in hex. It hands
// back the builder so that calls can be chained.
Bytes& U16(Bytes& b, std::uint16_t v) {
    return b.u8(v & 0xFF).u8(v >> 8);
}

// Every pixel a different colour, so that swapped channels, rows or columns show.
Color PatternAt(int x, int y) {
    // Red steps with x, green with y and blue mixes both: (1, 2) gives 40, 120, 33, while (2, 1)
    // gives 70, 160, 27, so a transposed picture cannot pass.
    return plat::Rgb(10 + x * 30, 200 - y * 40, (x * 7 + y * 13) & 0xFF);
}

void Paint(Bitmap& b) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) b.Image().SetPixel(x, y, PatternAt(x, y));
}

// A BMP file built field by field; bpp 24 or 32, height negative for top-down rows.
std::string MakeBmp(int width, int height, int bpp, std::uint32_t compression = 0) {
    // The sign of the height only tells the order of the rows; the count is its absolute value.
    const int rows = height < 0 ? -height : height;
    // Each row is rounded up to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes, and
    // (15 + 3) & ~3 is 16; 4 pixels take 12 and stay 12. Rows of 32 bits are multiples of four
    // already.
    const int rowSize = (width * (bpp / 8) + 3) & ~3;
    Bytes b;
    // 54 is the 14-byte file header plus the 40-byte info header. A 5 x 3 picture of 24 bits comes
    // to 54 + 16 * 3 = 102 bytes.
    b.raw("BM").i32(54 + rowSize * rows);
    U16(b, 0);
    U16(b, 0);
    // The height is stored with its sign, since that is how a reader learns that the rows run from
    // the top down.
    b.i32(54).i32(40).i32(width).i32(height);
    U16(b, 1);
    U16(b, static_cast<std::uint16_t>(bpp));
    // The two 2835s are pixels per metre, which is 72 dots per inch. The fields are written even
    // for compressions whose pixel data is not built here, so such files differ from a good one in
    // the header field alone.
    b.i32(static_cast<std::int32_t>(compression)).i32(rowSize * rows).i32(2835).i32(2835).i32(0).i32(0);
    for (int r = 0; r < rows; ++r) {
        // Maps the row's place in the file to its row in the picture. With three rows stored
        // bottom first, r = 0 takes y = 2 and r = 2 takes y = 0; a negative height keeps r as it
        // is.
        const int y = height < 0 ? r : rows - 1 - r;
        int written = 0;
        for (int x = 0; x < width; ++x) {
            const Color c = PatternAt(x, y);
            b.u8(plat::BlueOf(c)).u8(plat::GreenOf(c)).u8(plat::RedOf(c));
            written += 3;
            if (bpp == 32) {
                b.u8(0);
                ++written;
            }
        }
        // Fills the row up to its padded size: a 24-bit row 5 pixels wide has 15 bytes written and
        // gets one zero.
        for (; written < rowSize; ++written) b.u8(0);
    }
    return b.data;
}

// The sizes are asserted first so that the loop compares only pixels both pictures have. A failed
// assertion leaves this helper, not the test that called it.
void ExpectPattern(const Bitmap& b, int width, int height) {
    ASSERT_EQ(b.Width(), width);
    ASSERT_EQ(b.Height(), height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) ASSERT_EQ(b.Image().Pixel(x, y), PatternAt(x, y)) << x << "," << y;
}

class BitmapTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so this runs again before every one.
    // File names are appended to it directly.
    std::string dir = testsupport::FreshDir("bitmaps");
};

// ---- BMP ----

TEST_F(BitmapTest, BmpHeaderAndRowsAreLaidOutByteForByte) {
    Bitmap b(5, 3);  // 15 bytes a row, padded to 16
    Paint(b);
    ASSERT_TRUE(b.SaveToBMP(dir + "a.bmp"));
    const std::string f = ReadFileBytes(dir + "a.bmp");
    // Asserted rather than expected, because the checks further down index into the string without
    // bounds checks.
    ASSERT_EQ(f.size(), 54u + 16 * 3);
    EXPECT_EQ(f.substr(0, 2), "BM");
    EXPECT_EQ(U32(f, 2), f.size());
    EXPECT_EQ(U32(f, 6), 0u);
    EXPECT_EQ(U32(f, 10), 54u);
    EXPECT_EQ(U32(f, 14), 40u);
    EXPECT_EQ(U32(f, 18), 5u);
    EXPECT_EQ(U32(f, 22), 3u);  // positive: bottom row first
    EXPECT_EQ(U16(f, 26), 1);
    EXPECT_EQ(U16(f, 28), 24);
    EXPECT_EQ(U32(f, 30), 0u);
    EXPECT_EQ(U32(f, 34), 16u * 3);
    EXPECT_EQ(U32(f, 38), 2835u);
    EXPECT_EQ(U32(f, 42), 2835u);
    EXPECT_EQ(U32(f, 46), 0u);
    EXPECT_EQ(U32(f, 50), 0u);
    // The first pixel stored is the bottom-left one, blue first.
    const Color bottomLeft = PatternAt(0, 2);
    // Compared as unsigned, since a plain char may be signed and would turn a component above 127
    // negative. PatternAt(0, 2) is 10, 120, 26, so the bytes here are 26, 120, 10.
    EXPECT_EQ(static_cast<unsigned char>(f[54]), plat::BlueOf(bottomLeft));
    EXPECT_EQ(static_cast<unsigned char>(f[55]), plat::GreenOf(bottomLeft));
    EXPECT_EQ(static_cast<unsigned char>(f[56]), plat::RedOf(bottomLeft));
    EXPECT_EQ(f[54 + 15], '\0');  // padding
    const Color topLeft = PatternAt(0, 0);
    // Two rows of 16 bytes come before the top row, which is stored last; red is the third byte of
    // its first pixel.
    EXPECT_EQ(static_cast<unsigned char>(f[54 + 32 + 2]), plat::RedOf(topLeft));

    std::string encoded;
    ASSERT_TRUE(b.EncodeBMP(encoded));
    EXPECT_EQ(encoded, f);
}

TEST_F(BitmapTest, BmpFilesAreTheBytesBuiltFieldByField) {
    // Padded and unpadded rows, a single column and a single row.
    for (const auto& [w, h] : {std::pair{5, 3}, {4, 4}, {1, 7}, {7, 1}, {33, 17}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Bitmap b(w, h);
        Paint(b);
        ASSERT_TRUE(b.SaveToBMP(dir + "f.bmp"));
        // The expected bytes come from the builder above and not from the class under test, so an
        // error made alike in saving and loading still shows.
        EXPECT_EQ(ReadFileBytes(dir + "f.bmp"), MakeBmp(w, h, 24));
    }
    // A picture read from a file of another density is still written at 72 dots per inch.
    Bitmap b(5, 3);
    Paint(b);
    ASSERT_TRUE(b.SaveToPNG(dir + "p.png"));
    Bitmap loaded;
    ASSERT_TRUE(plat::LoadPictureFile(dir + "p.png", loaded));
    std::string encoded;
    ASSERT_TRUE(loaded.EncodeBMP(encoded));
    EXPECT_EQ(encoded, MakeBmp(5, 3, 24));
}

TEST_F(BitmapTest, BmpWrittenThenReadBackIsTheSamePicture) {
    for (const auto& [w, h] : {std::pair{5, 3}, {4, 4}, {1, 7}, {7, 1}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Bitmap b(w, h);
        Paint(b);
        ASSERT_TRUE(b.SaveToBMP(dir + "r.bmp"));
        // Starts out empty, so whatever it holds afterwards came from the file.
        Bitmap back;
        ASSERT_TRUE(back.LoadFromBMP(dir + "r.bmp"));
        ExpectPattern(back, w, h);
    }
}

TEST_F(BitmapTest, ReadsOtherUncompressedLayouts) {
    const std::pair<const char*, std::string> files[] = {
        {"32 bit", MakeBmp(3, 2, 32)},
        {"top-down", MakeBmp(3, -2, 24)},
        {"top-down 32 bit", MakeBmp(3, -2, 32)},
        {"24 bit top-down odd width", MakeBmp(5, -3, 24)},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        WriteFileBytes(dir + "o.bmp", bytes);
        Bitmap b;
        ASSERT_TRUE(b.LoadFromBMP(dir + "o.bmp"));
        // Read as signed so that a top-down height is recognised: 0xFFFFFFFE becomes -2, and the
        // picture is expected to have 2 rows.
        const std::int32_t h = static_cast<std::int32_t>(U32(bytes, 22));
        ExpectPattern(b, static_cast<int>(U32(bytes, 18)), h < 0 ? -h : h);
    }
}

TEST_F(BitmapTest, BadBmpFilesAreRefusedAndThePictureKept) {
    // A valid file of 102 bytes. Most cases below change one thing in it, so a refusal can be put
    // down to that change.
    const std::string good = MakeBmp(5, 3, 24);
    // Returns a copy of the good file with one 32-bit header field replaced, lowest byte first;
    // the good file itself stays unchanged for the next case.
    auto with32 = [&](std::size_t at, std::uint32_t v) {
        std::string s = good;
        for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    auto with16 = [&](std::size_t at, std::uint16_t v) {
        std::string s = good;
        s[at] = static_cast<char>(v & 0xFF);
        s[at + 1] = static_cast<char>(v >> 8);
        return s;
    };
    // Several values aim at the arithmetic of a reader. 0xFFFFFFFB is -5 as a signed width. The
    // most negative height has no positive counterpart in 32 bits. A width of 0x7FFFFFFF overflows
    // once multiplied by the bytes per pixel. The offset 0xFFFFFFF0 plus 48 bytes of pixels wraps
    // to 32 in 32 bits and would then seem to lie within the file.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"file header only", good.substr(0, 14)},
        {"info header cut", good.substr(0, 40)},
        {"pixel data cut", good.substr(0, good.size() - 1)},
        {"not a bitmap", "PK" + good.substr(2)},
        {"run-length coded", MakeBmp(5, 3, 24, 1)},
        {"bit fields", MakeBmp(5, 3, 32, 3)},
        {"8 bit palette", with16(28, 8)},
        {"16 bit", with16(28, 16)},
        {"two planes", with16(26, 2)},
        {"zero width", with32(18, 0)},
        {"negative width", with32(18, 0xFFFFFFFBu)},
        {"zero height", with32(22, 0)},
        {"most negative height", with32(22, 0x80000000u)},
        {"huge width", with32(18, 0x7FFFFFFFu)},
        {"huge height", with32(22, 0x7FFFFFFFu)},
        {"data offset past the end", with32(10, 1000)},
        {"data offset inside the header", with32(10, 20)},
        {"data offset wraps around", with32(10, 0xFFFFFFF0u)},
        {"header size past the end", with32(14, 0x7FFFFFF0u)},
        {"header size too small", with32(14, 12)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        WriteFileBytes(dir + "bad.bmp", bytes);
        // Differs from the 5 x 3 files in size and carries one red pixel, so a load that fails
        // after changing the picture is noticed.
        Bitmap b(2, 2);
        b.Image().SetPixel(1, 1, colors::Red);
        EXPECT_FALSE(b.LoadFromBMP(dir + "bad.bmp"));
        EXPECT_EQ(b.Width(), 2);
        EXPECT_EQ(b.Image().Pixel(1, 1), colors::Red);
    }
    Bitmap b;
    EXPECT_FALSE(b.LoadFromBMP(dir + "missing.bmp"));
}

// ---- Saving in general ----

TEST_F(BitmapTest, SavingFailsCleanlyWhenItCannot) {
    Bitmap empty;
    std::string out;
    EXPECT_FALSE(empty.SaveToBMP(dir + "e.bmp"));
    EXPECT_FALSE(empty.EncodeBMP(out));
    EXPECT_FALSE(empty.EncodeJPEG(out));
    EXPECT_FALSE(empty.SaveToJPEG(dir + "e.jpg"));
    // A refused save must not leave an empty file behind either.
    EXPECT_FALSE(plat::fs::FileExists(dir + "e.bmp"));

    Bitmap b(4, 4);
    EXPECT_FALSE(b.SaveToBMP(dir + "no/such/folder/x.bmp"));
    EXPECT_FALSE(b.SaveToJPEG(dir + "no/such/folder/x.jpg"));

    // A file another part of the program holds open is not overwritten.
    ASSERT_TRUE(b.SaveToBMP(dir + "held.bmp"));
    const std::string before = ReadFileBytes(dir + "held.bmp");
    int error = 0;
    const int h = plat::file::Open(dir + "held.bmp", plat::OpenMode::Read, &error);
    // Without an open handle the refusals below would prove nothing, so the test stops here if
    // opening fails.
    ASSERT_GE(h, 0);
    // Makes the picture differ from the file, so that a save that went through would change the
    // bytes compared at the end.
    b.Image().Fill(colors::Red);
    EXPECT_FALSE(b.SaveToBMP(dir + "held.bmp"));
    Bitmap other;
    // Loading is refused too while the handle is open, although that handle only reads.
    EXPECT_FALSE(other.LoadFromBMP(dir + "held.bmp"));
    plat::file::Close(h);
    EXPECT_EQ(ReadFileBytes(dir + "held.bmp"), before);
}

TEST_F(BitmapTest, SetSizeKeepsThePictureAndWhitensTheNewArea) {
    Bitmap b(3, 3);
    b.Canvas().Brush.Color = colors::Blue;
    b.Canvas().FillRect({0, 0, 3, 3});
    b.SetSize(6, 4);
    // The last pixel of the old area; the next two lie in the added columns on the right and in
    // the added row below.
    EXPECT_EQ(b.Image().Pixel(2, 2), colors::Blue);
    EXPECT_EQ(b.Image().Pixel(5, 0), colors::White);
    EXPECT_EQ(b.Image().Pixel(0, 3), colors::White);
    // The canvas follows the resized image.
    b.Canvas().FillRect({5, 3, 6, 4});
    // The rectangle {5, 3, 6, 4} covers this one pixel, as right and bottom are left out. The
    // brush is still blue from before the resize.
    EXPECT_EQ(b.Image().Pixel(5, 3), colors::Blue);
}

TEST_F(BitmapTest, PngIsWritten) {
    Bitmap b(8, 8);
    ASSERT_TRUE(b.SaveToPNG(dir + "a.png"));
    EXPECT_EQ(ReadFileBytes(dir + "a.png").substr(0, 4), "\x89PNG");
}

// ---- JPEG ----

// Decodes a JPEG file with the program's picture reader.
void Decode(const std::string& jpegPath, Bitmap& decoded) {
    // A failure here does not stop the caller, so callers assert the decoded size before they read
    // pixels.
    EXPECT_TRUE(plat::LoadPictureFile(jpegPath, decoded)) << jpegPath;
}

void ExpectNear(Color actual, Color expected, int tolerance) {
    EXPECT_NEAR(plat::RedOf(actual), plat::RedOf(expected), tolerance);
    EXPECT_NEAR(plat::GreenOf(actual), plat::GreenOf(expected), tolerance);
    EXPECT_NEAR(plat::BlueOf(actual), plat::BlueOf(expected), tolerance);
}

TEST_F(BitmapTest, JpegDecodesToTheSameSizeAndColours) {
    // 33 is 4 * 8 + 1 and 17 is 2 * 8 + 1, so the last column and the last row each fall into a
    // block of their own that is mostly filling.
    Bitmap b(33, 17);  // not a multiple of the 8x8 blocks
    auto& c = b.Canvas();
    c.Brush.Color = colors::Red;
    c.FillRect({0, 0, 16, 17});
    c.Brush.Color = colors::Blue;
    c.FillRect({16, 0, 33, 8});
    c.Brush.Color = plat::Rgb(0x20, 0xC0, 0x40);
    c.FillRect({16, 8, 33, 17});
    ASSERT_TRUE(b.SaveToJPEG(dir + "a.jpg", 90));

    Bitmap p;
    Decode(dir + "a.jpg", p);
    ASSERT_EQ(p.Width(), 33);
    ASSERT_EQ(p.Height(), 17);
    // The sampled points lie inside the three areas, away from their borders, where the lossy
    // coding would blend neighbouring colours.
    ExpectNear(p.Image().Pixel(4, 8), colors::Red, 24);
    ExpectNear(p.Image().Pixel(28, 3), colors::Blue, 24);
    ExpectNear(p.Image().Pixel(28, 14), plat::Rgb(0x20, 0xC0, 0x40), 24);

    std::string encoded;
    ASSERT_TRUE(b.EncodeJPEG(encoded, 90));
    EXPECT_EQ(encoded, ReadFileBytes(dir + "a.jpg"));
    EXPECT_EQ(encoded.substr(0, 2), "\xFF\xD8");
    // Searching the whole file for a marker works because in the compressed data an FF byte is
    // followed by a zero or a restart marker, not by C0 or C2.
    EXPECT_NE(encoded.find("\xFF\xC0"), std::string::npos);  // baseline frame
    EXPECT_EQ(encoded.find("\xFF\xC2"), std::string::npos);  // not progressive
}

// The 9 x 5 pattern at quality 90 as the program's JPEG files have always carried it: the file
// size, the JFIF header (version 1.01, no density unit, 1:1 aspect, no thumbnail), the baseline
// frame (9 x 5, three components, luminance sampled 2 x 2) and the pixels it decodes to.
TEST_F(BitmapTest, JpegFileIsTheSameAsBefore) {
    Bitmap b(9, 5);
    Paint(b);
    ASSERT_TRUE(b.SaveToJPEG(dir + "p.jpg", 90));
    const std::string f = ReadFileBytes(dir + "p.jpg");
    EXPECT_EQ(f.size(), 677u);
    // The length is passed along because the literal contains zero bytes; without it the string
    // would end at the first one.
    EXPECT_EQ(f.substr(0, 20),
              std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20));
    const std::size_t frame = f.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    // The marker's two bytes and a segment of 0x11 = 17 make 19. The height, 00 05, stands before
    // the width, 00 09.
    EXPECT_EQ(
        f.substr(frame, 19),
        std::string("\xFF\xC0\x00\x11\x08\x00\x05\x00\x09\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19));
    EXPECT_EQ(f.substr(f.size() - 2), "\xFF\xD9");

    // One line for each row of the picture, compared without tolerance. The top-left pixel was
    // painted 0x0AC800 and decodes to 0x1BBC0E, so these are results of the coding and not the
    // painted colours.
    const std::uint32_t before[5][9] = {
        {0x1BBC0E, 0x30C217, 0x4FC21F, 0x6BC024, 0x8CC02D, 0xA9C032, 0xC5C13B, 0xE1C341, 0xFBC54B},
        {0x119B0A, 0x25A012, 0x44A019, 0x619F20, 0x829F28, 0x9F9F2F, 0xBA9F34, 0xD7A13D, 0xF0A446},
        {0x18721B, 0x2D7825, 0x4A792B, 0x677832, 0x877739, 0xA47740, 0xC07846, 0xDD7A50, 0xF77D58},
        {0x124921, 0x274F2A, 0x455030, 0x614F37, 0x824E40, 0x9E4E45, 0xBB4F4C, 0xD85155, 0xF1545D},
        {0x0B2A24, 0x20302D, 0x3F3035, 0x5B303A, 0x7C2F43, 0x992E48, 0xB5304F, 0xD23258, 0xEB3460},
    };  // 0xRRGGBB
    Bitmap p;
    Decode(dir + "p.jpg", p);
    ASSERT_EQ(p.Width(), 9);
    ASSERT_EQ(p.Height(), 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x) {
            const std::uint32_t rgb = before[y][x];
            EXPECT_EQ(p.Image().Pixel(x, y), plat::Rgb(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF))
                << x << "," << y;
        }
}

TEST_F(BitmapTest, LargeJpegIsWrittenWhole) {
    // Detailed pictures compress to more than the encoder's first output buffer.
    Bitmap b(640, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            b.Image().SetPixel(x, y, plat::Rgb((x * 7 + y * 3) & 0xFF, (x * x + y) & 0xFF, (y * 5) & 0xFF));
    ASSERT_TRUE(b.SaveToJPEG(dir + "large.jpg", 100));
    const std::string bytes = ReadFileBytes(dir + "large.jpg");
    ASSERT_GT(bytes.size(), 200u * 1024);
    // The end marker is the last thing an encoder writes, so finding it shows that the final part
    // of the output reached the file.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\xFF\xD9");
    Bitmap p;
    Decode(dir + "large.jpg", p);
    ASSERT_EQ(p.Width(), 640);
    ASSERT_EQ(p.Height(), 480);
    // Includes the bottom row because a baseline file cut short loses its lowest rows first. The
    // tolerance is wider than for the flat areas, as the colours here change from pixel to pixel.
    for (const auto& [x, y] : {std::pair{0, 0}, {639, 0}, {320, 240}, {5, 479}, {639, 479}})
        ExpectNear(p.Image().Pixel(x, y), b.Image().Pixel(x, y), 40);
}

TEST_F(BitmapTest, JpegQualityTradesSizeForFidelity) {
    Bitmap b(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            b.Image().SetPixel(x, y, plat::Rgb((x * 37) & 0xFF, (y * 53) & 0xFF, (x * y) & 0xFF));
    std::string low, high, clamped;
    ASSERT_TRUE(b.EncodeJPEG(low, 10));
    ASSERT_TRUE(b.EncodeJPEG(high, 95));
    // Asks for more than twice the size, so a quality setting that is ignored or barely has an
    // effect fails.
    EXPECT_LT(low.size() * 2, high.size());
    // Out-of-range qualities are brought into range rather than failing.
    ASSERT_TRUE(b.EncodeJPEG(clamped, 0));
    // Quality 0 has to give the very bytes of quality 1, the lowest in range.
    EXPECT_EQ(clamped, [&] {
        std::string q1;
        b.EncodeJPEG(q1, 1);
        return q1;
    }());
    // For a quality above the range only success is checked, not which quality was used.
    ASSERT_TRUE(b.EncodeJPEG(clamped, 1000));
}

}  // namespace
