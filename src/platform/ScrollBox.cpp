#include "platform/ScrollBox.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

#include "platform/QtBridge.h"

namespace plat {

namespace {

// The style draws a vertical bar's groove and handle with lines and fills down its whole height,
// and the raster engine hands a blend of 96 lines or more to the shared thread pool and waits for
// it: for a bar's few pixels a line, that costs many times the work, on every paint. A tall bar is
// therefore drawn band by band into a picture of a band's height, with what the bar's own paint
// hands the style, and each band copied to the screen. The style's groove covers the whole bar
// with opaque colour first, so what lay beneath does not show through and the copy is what the
// one pass draws. A bar under the pointer or pressed paints itself, as it then knows which of its
// parts to light.
class Banded_Scroll_Bar : public QScrollBar {
  public:
    using QScrollBar::QScrollBar;

  protected:
    void paintEvent(QPaintEvent* e) override {
        constexpr int kBandLines = 80;
        if (ToolkitWayDrawing() || orientation() != Qt::Vertical || height() <= kBandLines || underMouse() ||
            isSliderDown() || QGuiApplication::mouseButtons() != Qt::NoButton || devicePixelRatio() != 1) {
            QScrollBar::paintEvent(e);
            return;
        }
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        option.activeSubControls = QStyle::SC_None;
        QImage band(width(), kBandLines, QImage::Format_ARGB32_Premultiplied);
        QPainter p(this);
        for (int y = 0; y < height(); y += kBandLines) {
            band.fill(Qt::transparent);
            QPainter q(&band);
            q.translate(0, -y);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &q, this);
            q.end();
            p.drawImage(QPoint(0, y), band, QRect(0, 0, width(), std::min(kBandLines, height() - y)));
        }
    }
};

// The control's own widget is the scrolled contents; the area around it is its parent's parent.
std::unique_ptr<Control::Impl> ScrolledContents(Control* parent) {
    auto* area = new QScrollArea(WidgetOf(parent));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBar(new Banded_Scroll_Bar(Qt::Vertical));
    // The area's viewport takes the pan gesture, and every event of every control inside it
    // (a main window's pages hold thousands) then went through the gesture recognition, which
    // made a gesture's state for each. A box scrolls by its bars and the wheel.
    area->viewport()->ungrabGesture(Qt::PanGesture);
    auto* contents = new HostWidget();
    area->setWidget(contents);
    area->show();
    auto impl = std::make_unique<Control::Impl>();
    impl->widget = contents;
    return impl;
}

QScrollArea* AreaOf(const ScrollBox* box) {
    QWidget* contents = WidgetOf(box);
    if (!contents || !contents->parentWidget()) return nullptr;
    return qobject_cast<QScrollArea*>(contents->parentWidget()->parentWidget());
}

}  // namespace

ScrollBox::ScrollBox(Control* parent) : Control(parent, ScrolledContents(parent)) {}

ScrollBox::~ScrollBox() {
    // The area owns the contents; the base class then finds its widget gone.
    delete AreaOf(this);
}

void ScrollBox::SetBounds(int left, int top, int width, int height) {
    if (QScrollArea* a = AreaOf(this)) a->setGeometry(left, top, std::max(0, width), std::max(0, height));
    UpdateRange();
}

int ScrollBox::Left() const {
    return AreaOf(this) ? AreaOf(this)->x() : 0;
}
int ScrollBox::Top() const {
    return AreaOf(this) ? AreaOf(this)->y() : 0;
}
int ScrollBox::Width() const {
    return AreaOf(this) ? AreaOf(this)->width() : 0;
}
int ScrollBox::Height() const {
    return AreaOf(this) ? AreaOf(this)->height() : 0;
}

void ScrollBox::SetScrollBars(bool horizontal, bool vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    if (QScrollArea* a = AreaOf(this)) {
        a->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        a->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    }
    UpdateRange();
}

namespace {

struct Bars {
    bool horizontal = false, vertical = false;
};

// The bars the area shows for contents of this size, each only where it is on: a bar takes room
// from the other axis, which may then need its own.
Bars Bars_For(const QScrollArea* a, QSize contents, bool horizontalOn, bool verticalOn) {
    const QSize room = a->maximumViewportSize();
    const int bar = a->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, a);
    Bars b;
    b.vertical = verticalOn && contents.height() > room.height();
    b.horizontal = horizontalOn && contents.width() > room.width() - (b.vertical ? bar : 0);
    b.vertical = verticalOn && contents.height() > room.height() - (b.horizontal ? bar : 0);
    return b;
}

}  // namespace

bool ScrollBox::HorzScrollBarShowing() const {
    QScrollArea* a = AreaOf(this);
    return a && Bars_For(a, WidgetOf(this)->size(), horizontal_, vertical_).horizontal;
}

bool ScrollBox::VertScrollBarShowing() const {
    QScrollArea* a = AreaOf(this);
    return a && Bars_For(a, WidgetOf(this)->size(), horizontal_, vertical_).vertical;
}

void ScrollBox::UpdateRange() {
    QScrollArea* a = AreaOf(this);
    QWidget* contents = WidgetOf(this);
    if (!a || !contents) return;
    // The extent is that of the contents' own children: a label deeper down (on a hidden page
    // above all) keeps waiting for its fit until it shows or its place is asked for.
    Fit_Waiting_Children(contents);
    const QRect extent = contents->childrenRect();
    // The contents fill the area, less the room a bar takes that the other axis needs: filled to
    // the area's full width under a vertical bar, they would reach under the bar and bring up a
    // horizontal one with nothing to scroll to.
    const QSize room = a->maximumViewportSize();
    const int bar = a->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, a);
    const int width = extent.right() + 1, height = extent.bottom() + 1;
    const Bars b = Bars_For(a, QSize(width, height), horizontal_, vertical_);
    contents->resize(std::max(width, room.width() - (b.vertical ? bar : 0)),
                     std::max(height, room.height() - (b.horizontal ? bar : 0)));
}

}  // namespace plat
