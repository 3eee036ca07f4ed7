/*
 * Reads and moves the mouse pointer through QCursor and maps a control's top-left corner to the
 * screen, all in Qt's global coordinates.
 */
#include "platform/Pointer.h"

#include <QCursor>
#include <QWidget>

#include "platform/Control.h"
#include "platform/QtBridge.h"

namespace plat {

Point PointerPos() {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void SetPointerPos(Point p) {
    QCursor::setPos(p.X, p.Y);
}

Point ScreenOrigin(const Control& control) {
    const QWidget* w = WidgetOf(&control);
    // A control without a live widget gives a default Point.
    if (!w) return {};
    const QPoint p = w->mapToGlobal(QPoint(0, 0));
    return {p.x(), p.y()};
}

}  // namespace plat
