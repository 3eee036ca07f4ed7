#include "platform/Snapshot.h"

#include <QPixmap>

#include "platform/QtBridge.h"

namespace plat {

bool GrabToBitmap(const Control& control, Bitmap& bitmap) {
    QWidget* w = WidgetOf(&control);
    if (!w) return false;
    Fit_All_Waiting(w);
    const QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shot.isNull()) return false;
    *static_cast<QImage*>(bitmap.Image().Native()) = shot;
    return true;
}

}  // namespace plat
