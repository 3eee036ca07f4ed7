#include "platform/Bitmap.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/Files.h"

namespace plat {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 2835;  // 72 dots per inch
// Larger files are refused rather than read into memory.
constexpr std::int64_t kMaxBmpBytes = std::int64_t{1} << 30;
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;

std::uint32_t Get32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

std::uint16_t Get16(const std::string& s, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) |
                                      (static_cast<unsigned char>(s[at + 1]) << 8));
}

const QImage& QtImage(const Image32& image) {
    return *static_cast<const QImage*>(image.Native());
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    int error = 0;
    const int h = file::Open(path, OpenMode::Create, &error);
    if (h < 0) return false;
    const bool ok = file::Write(h, bytes.data(), bytes.size(), &error);
    file::Close(h);
    if (!ok) fs::DeleteFile(path);
    return ok;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    int error = 0;
    const int h = file::Open(path, OpenMode::Read, &error);
    if (h < 0) return false;
    const std::int64_t size = file::Size(h);
    bool ok = size >= 0 && size <= kMaxBmpBytes;
    if (ok) {
        bytes.assign(static_cast<std::size_t>(size), '\0');
        std::size_t got = 0;
        ok = file::Read(h, bytes.data(), bytes.size(), &got, &error) && got == bytes.size();
    }
    file::Close(h);
    return ok;
}

// Writes an image through Qt's writer for a format (quality -1: the format has none), as the
// program's picture files have always been: 24-bit colour at 72 dots per inch, and none of the
// text, colour profile or pixel ratio that the image may have picked up where it came from.
bool Write_Image(const QImage& img, const char* format, int quality, std::string& out) {
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);  // shares the pixels when it is one
    // A bare read-only view over the same pixels, so that nothing is copied.
    QImage bare(rgb.constBits(), rgb.width(), rgb.height(), rgb.bytesPerLine(), QImage::Format_RGB32);
    bare.setDotsPerMeterX(kPixelsPerMetre);
    bare.setDotsPerMeterY(kPixelsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0) writer.setQuality(quality);
    if (!writer.write(bare)) return false;
    out.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

// Qt gives the pixel density in the JFIF header (dots per inch); the program's JPEG files have
// always given only the pixel aspect ratio, 1:1, and keep doing so.
void Keep_Aspect_Only_Density(std::string& jpeg) {
    // SOI, the APP0 marker, its length 16 and "JFIF\0"; the version follows, then the units
    // (0: aspect ratio only) and the horizontal and vertical density.
    static constexpr char kJfifStart[] = "\xFF\xD8\xFF\xE0\x00\x10JFIF";
    constexpr std::size_t kJfifStartSize = sizeof kJfifStart;  // with its zero byte
    constexpr std::size_t kUnitsAt = kJfifStartSize + 2;
    static constexpr char kAspectOnly[] = "\x00\x00\x01\x00\x01";
    if (jpeg.size() < kUnitsAt + 5 || jpeg.compare(0, kJfifStartSize, kJfifStart, kJfifStartSize) != 0)
        return;
    jpeg.replace(kUnitsAt, 5, kAspectOnly, 5);
}

}  // namespace

Bitmap::Bitmap() : canvas_(&image_) {}

Bitmap::Bitmap(int width, int height) : image_(width, height, colors::White), canvas_(&image_) {}

void Bitmap::SetSize(int width, int height) {
    image_.SetSize(width, height, colors::White);
}

bool Bitmap::EncodeBMP(std::string& out) const {
    if (image_.Empty()) return false;
    // The header's sizes are 32-bit.
    const std::uint64_t rowSize = (std::uint64_t(Width()) * 3 + 3) & ~std::uint64_t{3};
    if (kFileHeaderSize + kInfoHeaderSize + rowSize * std::uint64_t(Height()) > 0xFFFFFFFFu) return false;
    return Write_Image(QtImage(image_), "BMP", -1, out);
}

bool Bitmap::SaveToBMP(const std::string& path) const {
    std::string bytes;
    return EncodeBMP(bytes) && WriteWholeFile(path, bytes);
}

bool Bitmap::LoadFromBMP(const std::string& path) {
    std::string s;
    if (!ReadWholeFile(path, s)) return false;
    if (s.size() < kFileHeaderSize + kInfoHeaderSize || s[0] != 'B' || s[1] != 'M') return false;
    const std::uint32_t dataOffset = Get32(s, 10);
    const std::uint32_t headerSize = Get32(s, 14);
    if (headerSize < kInfoHeaderSize || kFileHeaderSize + std::uint64_t{headerSize} > s.size()) return false;
    const std::int32_t width = static_cast<std::int32_t>(Get32(s, 18));
    const std::int32_t rawHeight = static_cast<std::int32_t>(Get32(s, 22));
    const std::uint16_t planes = Get16(s, 26);
    const std::uint16_t bpp = Get16(s, 28);
    const std::uint32_t compression = Get32(s, 30);
    if (planes != 1 || (bpp != 24 && bpp != 32) || compression != 0) return false;
    if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) return false;
    const bool topDown = rawHeight < 0;
    const std::int64_t height = topDown ? -std::int64_t{rawHeight} : rawHeight;
    if (std::int64_t{width} * height > kMaxPixels) return false;
    const std::uint64_t rowSize = (std::uint64_t(width) * (bpp / 8) + 3) & ~std::uint64_t{3};
    if (dataOffset < kFileHeaderSize + std::uint64_t{headerSize} ||
        dataOffset + rowSize * static_cast<std::uint64_t>(height) > s.size())
        return false;
    Image32 loaded(width, static_cast<int>(height));
    if (loaded.Empty()) return false;
    QImage& img = *static_cast<QImage*>(loaded.Native());
    const int step = bpp / 8;
    for (std::int64_t r = 0; r < height; ++r) {
        const unsigned char* src =
            reinterpret_cast<const unsigned char*>(s.data()) + dataOffset + r * rowSize;
        QRgb* dst = reinterpret_cast<QRgb*>(img.scanLine(static_cast<int>(topDown ? r : height - 1 - r)));
        for (int x = 0; x < width; ++x) dst[x] = qRgb(src[x * step + 2], src[x * step + 1], src[x * step]);
    }
    image_ = loaded;
    return true;
}

bool Bitmap::EncodeJPEG(std::string& out, int quality) const {
    // JPEG frames cannot be larger than this.
    if (image_.Empty() || Width() > 65500 || Height() > 65500) return false;
    std::string jpeg;
    if (!Write_Image(QtImage(image_), "JPEG", std::clamp(quality, 1, 100), jpeg)) return false;
    Keep_Aspect_Only_Density(jpeg);
    out = std::move(jpeg);
    return true;
}

bool Bitmap::SaveToJPEG(const std::string& path, int quality) const {
    std::string bytes;
    return EncodeJPEG(bytes, quality) && WriteWholeFile(path, bytes);
}

bool Bitmap::SaveToPNG(const std::string& path) const {
    return !image_.Empty() && QtImage(image_).save(QString::fromStdString(path), "PNG");
}

}  // namespace plat
