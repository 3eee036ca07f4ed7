#include <QImage>
#include <algorithm>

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

QImage MakeImage(int width, int height, Color fill) {
    if (width <= 0 || height <= 0) return QImage();
    QImage img(width, height, QImage::Format_RGB32);
    // A failed allocation gives a null image, which behaves as an empty one.
    if (!img.isNull()) img.fill(ToQRgb(fill));
    return img;
}

}  // namespace

struct Image32::Impl {
    QImage image;
};

Image32::Image32() : impl_(std::make_unique<Impl>()) {}

Image32::Image32(int width, int height, Color fill) : impl_(std::make_unique<Impl>()) {
    impl_->image = MakeImage(width, height, fill);
}

Image32::~Image32() = default;

Image32::Image32(const Image32& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}

Image32& Image32::operator=(const Image32& other) {
    if (this != &other) impl_->image = other.impl_->image;
    return *this;
}

int Image32::Width() const {
    return impl_->image.width();
}

int Image32::Height() const {
    return impl_->image.height();
}

void Image32::SetSize(int width, int height, Color fill) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    QImage& old = impl_->image;
    if (width == old.width() && height == old.height()) return;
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
    const QImage& img = impl_->image;
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return colors::None;
    return FromQRgb(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x]);
}

void Image32::SetPixel(int x, int y, Color c) {
    QImage& img = impl_->image;
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return;
    reinterpret_cast<QRgb*>(img.scanLine(y))[x] = ToQRgb(c);
}

void Image32::Fill(Color c) {
    if (!impl_->image.isNull()) impl_->image.fill(ToQRgb(c));
}

// The QImage behind the image (QImage::Format_RGB32), for the other platform files.
void* Image32::Native() const {
    return &impl_->image;
}

}  // namespace plat
