#include "platform/Shape.h"

#include <QPainter>

#include "platform/QtBridge.h"

namespace plat {

namespace {
std::unique_ptr<Control::Impl> ShapeWidget(Control* parent) {
    auto impl = std::make_unique<Control::Impl>();
    impl->widget = new HostWidget(WidgetOf(parent));
    return impl;
}
}  // namespace

Shape::Shape(Control* parent) : Control(parent, ShapeWidget(parent)) {
    static_cast<HostWidget*>(WidgetOf(this))->paintHook = [this](QWidget* widget) {
        QPainter p(widget);
        const QRect r = widget->rect();
        p.fillRect(r, ToQColor(brush_));
        // A one-pixel shape is all outline.
        DrawOutline(p, r, ToQColor(pen_));
    };
}

// Lamps are given their colour again with every package: only a change is painted.
void Shape::SetPenColor(Color c) {
    if (c == pen_) return;
    pen_ = c;
    Invalidate();
}

void Shape::SetBrushColor(Color c) {
    if (c == brush_) return;
    brush_ = c;
    Invalidate();
}

}  // namespace plat
