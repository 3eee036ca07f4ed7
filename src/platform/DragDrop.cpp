/*
 * Runs drags between controls, from the mouse or from code. For the mouse, an event filter on the
 * source's widget remembers the press, runs the start handler once the mouse has moved far enough,
 * and on release looks up the control under the mouse and asks its over handler before its drop
 * handler. Drag runs the same handlers without any mouse events. Both find the handlers in one
 * table keyed by the control's address, so an entry must be forgotten before that address can
 * belong to another control.
 */
#include "platform/DragDrop.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <map>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/QtBridge.h"

namespace plat {

namespace {

// The filter is owned by the widget it watches; the pointer here only tells whether automatic mode
// is on and which filter to remove.
struct Handlers {
    std::function<void()> start;
    std::function<bool(Control*, int, int)> over;
    std::function<void(Control*, int, int)> drop;
    QObject* filter = nullptr;
};

// Looking up with [] creates an empty entry; the drop code uses find so that controls without
// handlers get none.
std::map<Control*, Handlers>& Table() {
    static std::map<Control*, Handlers> table;
    return table;
}

DragCursor g_cursor = DragCursor::None;

Qt::CursorShape Shape_Of(DragCursor c) {
    switch (c) {
        case DragCursor::NoDrop:
            return Qt::ForbiddenCursor;
        case DragCursor::Drag:
            return Qt::DragMoveCursor;
        case DragCursor::MultiDrag:
            return Qt::DragCopyCursor;
        default:
            return Qt::ArrowCursor;
    }
}

// The control of a widget, or of the nearest parent widget that belongs to a control.
Control* Control_At(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (Control* c = ControlOf(w)) return c;
    return nullptr;
}

// Follows the mouse of a control in automatic drag mode.
class Drag_Filter : public QObject {
  public:
    explicit Drag_Filter(Control* source) : source_(source) {}
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                auto* m = static_cast<QMouseEvent*>(event);
                if (m->button() == Qt::LeftButton) {
                    pressed_ = true;
                    origin_ = m->globalPosition().toPoint();
                }
                // The press is passed on, so the widget still handles it as an ordinary click.
                return false;
            }
            case QEvent::MouseMove: {
                auto* m = static_cast<QMouseEvent*>(event);
                if (!pressed_) return false;
                // The distance is the sum of both axes: with a start distance of 10, a move of 6
                // right and 4 down begins the drag.
                if (!dragging_ && (m->globalPosition().toPoint() - origin_).manhattanLength() >=
                                      QApplication::startDragDistance()) {
                    dragging_ = true;
                    // Cleared first, so that a start handler that sets no cursor gets the arrow
                    // and not the cursor of the previous drag.
                    g_cursor = DragCursor::None;
                    auto& h = Table()[source_];
                    if (h.start) h.start();
                    // The cursor is read once, after the start handler; a later SetCursor does not
                    // change the one shown. This pushes onto Qt's cursor stack, and the release
                    // must pop it exactly once.
                    QGuiApplication::setOverrideCursor(Shape_Of(g_cursor));
                }
                return dragging_;  // the list keeps its selection while the drag runs
            }
            case QEvent::MouseButtonRelease: {
                auto* m = static_cast<QMouseEvent*>(event);
                const bool was = dragging_;
                // Reset before any handler runs, so that every return below leaves the filter
                // ready for the next press.
                pressed_ = dragging_ = false;
                if (!was) return false;
                QGuiApplication::restoreOverrideCursor();
                const QPoint global = m->globalPosition().toPoint();
                // The release is delivered to the widget where the button went down, so the target
                // has to be found from the global position.
                QWidget* under = QApplication::widgetAt(global);
                Control* target = Control_At(under);
                if (!target) return true;
                auto it = Table().find(target);
                if (it == Table().end()) return true;
                const QPoint p = WidgetOf(target)->mapFromGlobal(global);
                // The over handler is asked only now, not during the move; a refusal or a missing
                // handler ends the drag without a drop.
                if (it->second.over && it->second.over(source_, p.x(), p.y()) && it->second.drop)
                    it->second.drop(source_, p.x(), p.y());
                return true;
            }
            default:
                return false;
        }
    }

  private:
    Control* source_;
    bool pressed_ = false;
    bool dragging_ = false;
    QPoint origin_;
};

// A scroll area receives its mouse events on the viewport, so a filter on the outer widget would
// miss them.
QWidget* Mouse_Widget(Control* c) {
    QWidget* w = WidgetOf(c);
    if (auto* view = qobject_cast<QAbstractScrollArea*>(w)) return view->viewport();
    return w;
}

}  // namespace

namespace dragdrop {

void SetAutomatic(Control* control, bool on) {
    Handlers& h = Table()[control];
    QWidget* w = Mouse_Widget(control);
    if (!w) return;
    // Switching on twice keeps the one filter; a second would run the start handler twice.
    if (on && !h.filter) {
        h.filter = new Drag_Filter(control);
        h.filter->setParent(w);
        w->installEventFilter(h.filter);
    } else if (!on && h.filter) {
        w->removeEventFilter(h.filter);
        delete h.filter;
        h.filter = nullptr;
    }
}

void OnStartDrag(Control* control, std::function<void()> handler) {
    Table()[control].start = std::move(handler);
}

void OnDragOver(Control* control, std::function<bool(Control*, int, int)> handler) {
    Table()[control].over = std::move(handler);
}

void OnDragDrop(Control* control, std::function<void(Control*, int, int)> handler) {
    Table()[control].drop = std::move(handler);
}

void Forget(Control* control) {
    Table().erase(control);
}

bool Drag(Control* source, Control* target, int x, int y) {
    g_cursor = DragCursor::None;
    auto s = Table().find(source);
    if (s != Table().end() && s->second.start) s->second.start();
    // Looked up after the start handler has run, so handlers it registers still count.
    auto t = Table().find(target);
    if (t == Table().end() || !t->second.over || !t->second.over(source, x, y) || !t->second.drop)
        return false;
    t->second.drop(source, x, y);
    return true;
}

void SetCursor(DragCursor cursor) {
    g_cursor = cursor;
}
DragCursor Cursor() {
    return g_cursor;
}

}  // namespace dragdrop

int ListItemAt(const ListBox& list, int x, int y) {
    auto* l = qobject_cast<QListWidget*>(WidgetOf(&list));
    if (!l) return -1;
    const QModelIndex i = l->indexAt(QPoint(x, y));
    return i.isValid() ? i.row() : -1;
}

bool ListItemPoint(const ListBox& list, int index, int& x, int& y) {
    auto* l = qobject_cast<QListWidget*>(WidgetOf(&list));
    if (!l || index < 0 || index >= l->count()) return false;
    // The rectangle is in viewport coordinates, the same that indexAt takes.
    const QRect r = l->visualItemRect(l->item(index));
    x = r.center().x();
    y = r.center().y();
    return true;
}

Form* OwnerForm(const Control* control) {
    // The search begins with the control itself, so a form is its own owner.
    for (const Control* c = control; c; c = c->Parent())
        if (auto* f = dynamic_cast<const Form*>(c)) return const_cast<Form*>(f);
    return nullptr;
}

}  // namespace plat
