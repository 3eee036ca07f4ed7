#include <QImage>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

#include "platform/Canvas.h"

namespace plat {
namespace {

QRgb ToQRgb(Color c) {
    c = ResolveColor(c);
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

Color FromQRgb(QRgb p) {
    return Rgb(qRed(p), qGreen(p), qBlue(p));
}

std::atomic<std::size_t> Held_Pixel_Bytes{0};

struct Pixel_Block {
    void* pixels;
    std::size_t bytes;
};

// Called by the image library once the last image sharing the pixels is gone.
void Give_Back_Pixels(void* block) {
    auto* b = static_cast<Pixel_Block*>(block);
    Held_Pixel_Bytes.fetch_sub(b->bytes, std::memory_order_relaxed);
    std::free(b->pixels);
    delete b;
}

QImage MakeImage(int width, int height, Color fill) {
    if (width <= 0 || height <= 0) return QImage();
    // The pixels are the image's own block, as the image library would take it (rows of 32-bit
    // pixels, no padding), so that what the pictures hold can be counted.
    const std::size_t line = static_cast<std::size_t>(width) * 4;
    if (static_cast<std::size_t>(height) > std::numeric_limits<qsizetype>::max() / line) return QImage();
    const std::size_t bytes = line * static_cast<std::size_t>(height);
    void* pixels = std::malloc(bytes);
    // A failed allocation gives a null image, which behaves as an empty one.
    if (!pixels) return QImage();
    auto* block = new (std::nothrow) Pixel_Block{pixels, bytes};
    if (!block) {
        std::free(pixels);
        return QImage();
    }
    Held_Pixel_Bytes.fetch_add(bytes, std::memory_order_relaxed);
    QImage img(static_cast<uchar*>(pixels), width, height, static_cast<qsizetype>(line), QImage::Format_RGB32,
               Give_Back_Pixels, block);
    if (img.isNull()) {
        Give_Back_Pixels(block);
        return img;
    }
    img.fill(ToQRgb(fill));
    return img;
}

}  // namespace

// An image takes its memory when its pixels are first drawn or read out, not when it is sized:
// until then it has its size and its one fill colour only. Layouts size many images that are
// drawn later, at another size, or never (pages and charts not shown).
struct Image32::Impl {
    QImage image;
    // The size and colour of the image still to be made (width 0: none); the image is then null.
    int lazyWidth = 0, lazyHeight = 0;
    Color lazyFill = colors::White;
    // A frame of one pixel around the whole image still to be made, in its own colour: an empty
    // chart is a filled and framed image.
    bool lazyFramed = false;
    Color lazyFrame = colors::Black;

    bool Lazy() const { return lazyWidth > 0; }
    void Defer(int width, int height, Color fill) {
        image = QImage();
        lazyWidth = width > 0 && height > 0 ? width : 0;
        lazyHeight = lazyWidth > 0 ? height : 0;
        lazyFill = fill;
        lazyFramed = false;
    }
    bool On_Frame(int x, int y) const {
        return lazyFramed && (x == 0 || y == 0 || x == lazyWidth - 1 || y == lazyHeight - 1);
    }
    QImage& Made() {
        if (Lazy()) {
            image = MakeImage(lazyWidth, lazyHeight, lazyFill);
            if (lazyFramed && !image.isNull()) Draw_Frame(image, ToQRgb(lazyFrame));
            lazyWidth = lazyHeight = 0;
            lazyFramed = false;
        }
        return image;
    }
    static void Draw_Frame(QImage& img, QRgb c) {
        const int w = img.width(), h = img.height();
        for (int y : {0, h - 1}) std::fill_n(reinterpret_cast<QRgb*>(img.scanLine(y)), w, c);
        for (int y = 0; y < h; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            row[0] = row[w - 1] = c;
        }
    }
};

Image32::Image32() : impl_(std::make_unique<Impl>()) {}

Image32::Image32(int width, int height, Color fill) : impl_(std::make_unique<Impl>()) {
    impl_->Defer(width, height, fill);
}

Image32::~Image32() = default;

Image32::Image32(const Image32& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}

Image32& Image32::operator=(const Image32& other) {
    if (this != &other) *impl_ = *other.impl_;
    return *this;
}

int Image32::Width() const {
    return impl_->Lazy() ? impl_->lazyWidth : impl_->image.width();
}

int Image32::Height() const {
    return impl_->Lazy() ? impl_->lazyHeight : impl_->image.height();
}

void Image32::SetSize(int width, int height, Color fill) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Width() && height == Height()) return;
    // Nothing drawn yet: nothing to keep either, unless the kept area was filled in another colour
    // than the new area takes.
    if (impl_->image.isNull() && (!impl_->Lazy() || (impl_->lazyFill == fill && !impl_->lazyFramed))) {
        impl_->Defer(width, height, fill);
        return;
    }
    QImage& old = impl_->Made();
    QImage resized = MakeImage(width, height, fill);
    const int keepW = std::min(width, old.width());
    const int keepH = std::min(height, old.height());
    if (!resized.isNull() && keepW > 0 && keepH > 0) {
        for (int y = 0; y < keepH; ++y) {
            std::copy_n(reinterpret_cast<const QRgb*>(old.constScanLine(y)), keepW,
                        reinterpret_cast<QRgb*>(resized.scanLine(y)));
        }
    }
    impl_->image = std::move(resized);
}

Color Image32::Pixel(int x, int y) const {
    if (impl_->Lazy()) {
        if (x < 0 || y < 0 || x >= impl_->lazyWidth || y >= impl_->lazyHeight) return colors::None;
        return FromQRgb(ToQRgb(impl_->On_Frame(x, y) ? impl_->lazyFrame : impl_->lazyFill));
    }
    const QImage& img = impl_->image;
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return colors::None;
    return FromQRgb(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x]);
}

void Image32::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    QImage& img = impl_->Made();
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return;
    reinterpret_cast<QRgb*>(img.scanLine(y))[x] = ToQRgb(c);
}

void Image32::Fill(Color c) {
    if (impl_->Lazy()) {
        impl_->lazyFill = c;
        impl_->lazyFramed = false;
    } else if (!impl_->image.isNull()) {
        impl_->image.fill(ToQRgb(c));
    }
}

bool Image32::Frame_Whole(Color c) {
    if (!impl_->Lazy() || impl_->lazyFramed) return false;
    impl_->lazyFramed = true;
    impl_->lazyFrame = c;
    return true;
}

std::size_t Image32::Pixel_Bytes_Held() noexcept {
    return Held_Pixel_Bytes.load(std::memory_order_relaxed);
}

// The QImage behind the image (QImage::Format_RGB32), for the other platform files; made here
// when it has not been yet.
void* Image32::Native() const {
    return &impl_->Made();
}

}  // namespace plat
