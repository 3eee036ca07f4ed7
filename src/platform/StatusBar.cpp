#include "platform/StatusBar.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/QtBridge.h"

namespace plat {

namespace {
// Blank pixels between a panel's edges and its text.
constexpr int kTextMargin = 3;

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
        for (int i = 0; i < PanelCount(); ++i) {
            // The last panel takes the rest of the bar: what the panels before it left.
            const int width = i + 1 < PanelCount() ? PanelWidth(i) : std::max(0, Width() - left);
            const QRect r(left, 0, width, widget->height());
            DrawOutline(p, r, QColor(160, 160, 160));
            p.setPen(widget->palette().color(QPalette::WindowText));
            p.drawText(r.adjusted(kTextMargin, 0, -kTextMargin, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       ToQ(texts_[static_cast<std::size_t>(i)]));
            left += width;
        }
    };
}

void StatusBar::SetPanelWidths(const std::vector<int>& widths) {
    widths_ = widths;
    texts_.assign(widths.size(), std::string());
    wordEntries_.assign(widths.size(), 0);
    Invalidate();
}

void StatusBar::SetPanelText(int index, const std::string& text) {
    SetPanelText(index, text, 0);
}

void StatusBar::SetPanelText(int index, const std::string& text, int wordEntry) {
    if (index < 0 || index >= PanelCount()) return;
    wordEntries_[static_cast<std::size_t>(index)] = wordEntry;
    if (texts_[static_cast<std::size_t>(index)] == text) return;
    texts_[static_cast<std::size_t>(index)] = text;
    Invalidate();
}

int StatusBar::PanelWordEntry(int index) const {
    return index < 0 || index >= PanelCount() ? 0 : wordEntries_[static_cast<std::size_t>(index)];
}

std::string StatusBar::PanelText(int index) const {
    if (index < 0 || index >= PanelCount()) return {};
    return texts_[static_cast<std::size_t>(index)];
}

// A panel is as wide as set, or wider when its text needs it (a longer text or a translation
// pushes the panels on its right along); the last panel takes the rest of the bar.
int StatusBar::PanelWidth(int index) const {
    if (index < 0 || index >= PanelCount()) return 0;
    const QFontMetrics fm(WidgetOf(this)->font());
    const auto width = [&](int i) {
        const auto k = static_cast<std::size_t>(i);
        return std::max(widths_[k], fm.horizontalAdvance(ToQ(texts_[k])) + 2 * kTextMargin);
    };
    if (index + 1 < PanelCount()) return width(index);
    int left = 0;
    for (int i = 0; i < index; ++i) left += width(i);
    return std::max(0, Width() - left);
}

}  // namespace plat
