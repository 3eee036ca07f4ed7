/*
 * Reads picture files and puts them into bitmaps, form icons and button glyphs. Both file loaders
 * go through ReadPicture, which answers with a null image for a refused or unreadable file; they
 * then return false and leave the target as it was.
 */
#include "platform/Pictures.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPushButton>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/QtBridge.h"

namespace plat {

namespace {

// Pictures come from files named in outside text files: a huge declared size must not make
// the reader allocate gigabytes.
constexpr int kMaxPictureSide = 16384;
// 67,108,864 pixels: 16384 by 4096 just passes, while 16384 by 16384 keeps to the side limit but
// is refused here.
constexpr qint64 kMaxPicturePixels = qint64{1} << 26;

QImage ReadPicture(const std::string& path) {
    QImageReader reader(ToQ(path));
    // The size is asked for before read() decodes the pixels, so a refused picture is never
    // decoded.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide ||
                           qint64{size.width()} * size.height() > kMaxPicturePixels))
        return QImage();
    return reader.read();
}

}  // namespace

bool LoadPictureFile(const std::string& path, Bitmap& bitmap) {
    const QImage img = ReadPicture(path);
    if (img.isNull()) return false;
    *static_cast<QImage*>(bitmap.Image().Native()) = img.convertToFormat(QImage::Format_RGB32);
    return true;
}

bool SetFormIcon(Form& form, const std::string& path) {
    const QImage img = ReadPicture(path);
    if (img.isNull()) return false;
    WidgetOf(&form)->setWindowIcon(QIcon(QPixmap::fromImage(img)));
    return true;
}

bool FormHasIcon(const Form& form) {
    return !WidgetOf(&form)->windowIcon().isNull();
}

void SetButtonGlyph(Button& button, const Bitmap& glyph) {
    auto* b = static_cast<QPushButton*>(WidgetOf(&button));
    const QImage& img = *static_cast<const QImage*>(glyph.Image().Native());
    // An empty bitmap takes the glyph off the button.
    b->setIcon(img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img)));
    // Without this Qt would scale a larger glyph down to the button's current icon size.
    if (!img.isNull()) b->setIconSize(img.size());
}

bool ButtonHasGlyph(const Button& button) {
    return !static_cast<QPushButton*>(WidgetOf(&button))->icon().isNull();
}

}  // namespace plat
