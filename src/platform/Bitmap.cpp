#include "platform/Bitmap.h"

// jpeglib.h needs <cstdio> first, jerror.h needs jpeglib.h.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <QImage>
#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/Files.h"

namespace plat {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 2835;  // 72 dots per inch
// Larger files are refused rather than read into memory.
constexpr std::int64_t kMaxBmpBytes = std::int64_t{1} << 30;
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;

void Put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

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

// libjpeg reports fatal errors through a callback that must not return.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void OnJpegError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

void OnJpegMessage(j_common_ptr) {}  // warnings are not shown on the console

// Compressed bytes collected in a growing malloc buffer that the caller frees on every path,
// the error path included (the library's own memory target loses track of it there).
struct JpegSink {
    jpeg_destination_mgr pub;
    unsigned char* data = nullptr;
    std::size_t capacity = 0;
};

constexpr std::size_t kJpegChunk = 64 * 1024;

void SinkInit(j_compress_ptr cinfo) {
    auto* sink = reinterpret_cast<JpegSink*>(cinfo->dest);
    sink->data = static_cast<unsigned char*>(std::malloc(kJpegChunk));
    if (!sink->data) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
    sink->capacity = kJpegChunk;
    sink->pub.next_output_byte = sink->data;
    sink->pub.free_in_buffer = sink->capacity;
}

boolean SinkGrow(j_compress_ptr cinfo) {
    auto* sink = reinterpret_cast<JpegSink*>(cinfo->dest);
    // Called when the buffer is full, whatever free_in_buffer says.
    const std::size_t used = sink->capacity;
    auto* grown = static_cast<unsigned char*>(std::realloc(sink->data, sink->capacity * 2));
    if (!grown) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
    sink->data = grown;
    sink->capacity *= 2;
    sink->pub.next_output_byte = sink->data + used;
    sink->pub.free_in_buffer = sink->capacity - used;
    return TRUE;
}

void SinkTerm(j_compress_ptr) {}

// Kept free of objects with destructors: the error path leaves by longjmp.
bool CompressJpeg(const QImage& img, int quality, JpegSink* sink, unsigned char* row) {
    jpeg_compress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = OnJpegError;
    err.mgr.output_message = OnJpegMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    sink->pub.init_destination = SinkInit;
    sink->pub.empty_output_buffer = SinkGrow;
    sink->pub.term_destination = SinkTerm;
    cinfo.dest = &sink->pub;
    cinfo.image_width = static_cast<JDIMENSION>(img.width());
    cinfo.image_height = static_cast<JDIMENSION>(img.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        const QRgb* src =
            reinterpret_cast<const QRgb*>(img.constScanLine(static_cast<int>(cinfo.next_scanline)));
        for (int x = 0; x < img.width(); ++x) {
            row[3 * x] = static_cast<unsigned char>(qRed(src[x]));
            row[3 * x + 1] = static_cast<unsigned char>(qGreen(src[x]));
            row[3 * x + 2] = static_cast<unsigned char>(qBlue(src[x]));
        }
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

Bitmap::Bitmap() : canvas_(&image_) {}

Bitmap::Bitmap(int width, int height) : image_(width, height, colors::White), canvas_(&image_) {}

void Bitmap::SetSize(int width, int height) {
    image_.SetSize(width, height, colors::White);
}

bool Bitmap::EncodeBMP(std::string& out) const {
    if (image_.Empty()) return false;
    const QImage& img = QtImage(image_);
    const std::uint32_t w = static_cast<std::uint32_t>(img.width());
    const std::uint32_t h = static_cast<std::uint32_t>(img.height());
    const std::uint64_t rowSize = (std::uint64_t{w} * 3 + 3) & ~std::uint64_t{3};
    const std::uint64_t dataSize = rowSize * h;
    const std::uint64_t fileSize = kFileHeaderSize + kInfoHeaderSize + dataSize;
    if (fileSize > 0xFFFFFFFFu) return false;
    std::string s;
    s.reserve(static_cast<std::size_t>(fileSize));
    s += "BM";
    Put32(s, static_cast<std::uint32_t>(fileSize));
    Put32(s, 0);  // two reserved words
    Put32(s, kFileHeaderSize + kInfoHeaderSize);
    Put32(s, kInfoHeaderSize);
    Put32(s, w);
    Put32(s, h);  // positive: bottom row first
    Put16(s, 1);  // planes
    Put16(s, 24);
    Put32(s, 0);  // uncompressed
    Put32(s, static_cast<std::uint32_t>(dataSize));
    Put32(s, kPixelsPerMetre);
    Put32(s, kPixelsPerMetre);
    Put32(s, 0);  // colours used
    Put32(s, 0);  // important colours
    const std::size_t pad = static_cast<std::size_t>(rowSize - std::uint64_t{w} * 3);
    for (int y = img.height() - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            s.push_back(static_cast<char>(qBlue(row[x])));
            s.push_back(static_cast<char>(qGreen(row[x])));
            s.push_back(static_cast<char>(qRed(row[x])));
        }
        s.append(pad, '\0');
    }
    out = std::move(s);
    return true;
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
    const QImage& img = QtImage(image_);
    std::vector<unsigned char> row(static_cast<std::size_t>(img.width()) * 3);
    JpegSink sink;
    const bool ok = CompressJpeg(img, std::clamp(quality, 1, 100), &sink, row.data());
    if (ok) out.assign(reinterpret_cast<const char*>(sink.data), sink.capacity - sink.pub.free_in_buffer);
    std::free(sink.data);
    return ok;
}

bool Bitmap::SaveToJPEG(const std::string& path, int quality) const {
    std::string bytes;
    return EncodeJPEG(bytes, quality) && WriteWholeFile(path, bytes);
}

bool Bitmap::SaveToPNG(const std::string& path) const {
    return !image_.Empty() && QtImage(image_).save(QString::fromStdString(path), "PNG");
}

}  // namespace plat
