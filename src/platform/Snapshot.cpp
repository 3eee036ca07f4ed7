#include "platform/Snapshot.h"

#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include "platform/QtBridge.h"

namespace plat {

namespace {
int grabs = 0;  // grabs under way (main thread only)
}  // namespace

bool Grab_Under_Way() {
    return grabs > 0;
}

QPixmap Grab_Widget(QWidget* w) {
    ++grabs;
    QPixmap shot = w->grab();
    --grabs;
    return shot;
}

bool GrabToBitmap(const Control& control, Bitmap& bitmap) {
    QWidget* w = WidgetOf(&control);
    if (!w) return false;
    Fit_All_Waiting(w);
    const QImage shot = Grab_Widget(w).toImage().convertToFormat(QImage::Format_RGB32);
    if (shot.isNull()) return false;
    *static_cast<QImage*>(bitmap.Image().Native()) = shot;
    return true;
}

bool GrabScreenToBitmap(const Control& control, Bitmap& bitmap) {
    QWidget* w = WidgetOf(&control);
    if (!w || !w->isVisible() || !w->window()->windowHandle()) return false;
    QScreen* screen = w->window()->windowHandle()->screen();
    if (!screen) return false;
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    const QImage shot = screen->grabWindow(w->window()->winId(), at.x(), at.y(), w->width(), w->height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    if (shot.isNull()) return false;
    *static_cast<QImage*>(bitmap.Image().Native()) = shot;
    return true;
}

}  // namespace plat
