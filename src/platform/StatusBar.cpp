#include "platform/StatusBar.h"

#include <QPainter>

#include "platform/QtBridge.h"

namespace plat {

namespace {
std::unique_ptr<Control::Impl> BarWidget(Control* parent) {
    auto impl = std::make_unique<Control::Impl>();
    impl->widget = new HostWidget(WidgetOf(parent));
    return impl;
}
}  // namespace

StatusBar::StatusBar(Control* parent) : Control(parent, BarWidget(parent)) {
    auto* w = static_cast<HostWidget*>(WidgetOf(this));
    w->paintHook = [this](QWidget* widget) {
        QPainter p(widget);
        p.setFont(widget->font());
        int left = 0;
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            // The last panel takes the rest of the bar.
            const int width = i + 1 == texts_.size() ? widget->width() - left : widths_[i];
            const QRect r(left, 0, width, widget->height());
            p.setPen(QColor(160, 160, 160));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.setPen(widget->palette().color(QPalette::WindowText));
            p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, ToQ(texts_[i]));
            left += width;
        }
    };
}

void StatusBar::SetPanelWidths(const std::vector<int>& widths) {
    widths_ = widths;
    texts_.assign(widths.size(), std::string());
    Invalidate();
}

void StatusBar::SetPanelText(int index, const std::string& text) {
    if (index < 0 || index >= PanelCount()) return;
    texts_[static_cast<std::size_t>(index)] = text;
    Invalidate();
}

std::string StatusBar::PanelText(int index) const {
    if (index < 0 || index >= PanelCount()) return {};
    return texts_[static_cast<std::size_t>(index)];
}

}  // namespace plat
