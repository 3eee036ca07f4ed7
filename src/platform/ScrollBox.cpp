#include "platform/ScrollBox.h"

#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "platform/QtBridge.h"

namespace plat {

namespace {

// The control's own widget is the scrolled contents; the area around it is its parent's parent.
std::unique_ptr<Control::Impl> ScrolledContents(Control* parent) {
    auto* area = new QScrollArea(WidgetOf(parent));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
