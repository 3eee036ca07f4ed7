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

bool ScrollBox::HorzScrollBarShowing() const {
    QScrollArea* a = AreaOf(this);
    return a && horizontal_ && WidgetOf(this)->width() > a->width();
}

bool ScrollBox::VertScrollBarShowing() const {
    QScrollArea* a = AreaOf(this);
    return a && vertical_ && WidgetOf(this)->height() > a->height();
}

void ScrollBox::UpdateRange() {
    QScrollArea* a = AreaOf(this);
    QWidget* contents = WidgetOf(this);
    if (!a || !contents) return;
    Fit_All_Waiting(contents);
    const QRect extent = contents->childrenRect();
    contents->resize(std::max(a->width(), extent.right() + 1), std::max(a->height(), extent.bottom() + 1));
}

}  // namespace plat
