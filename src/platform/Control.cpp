#include "platform/Control.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QBrush>
#include <QCloseEvent>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolTip>
#include <cctype>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/Application.h"
#include "platform/FindNamed.h"
#include "platform/KeyQueue.h"
#include "platform/QtBridge.h"

namespace plat {

std::string StripAccelerator(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

std::string TitleText(const std::string& caption) {
    std::string text = caption;
    for (std::size_t at = text.find("(&"); at != std::string::npos; at = text.find("(&", at)) {
        const bool mark = at + 3 < text.size() && text[at + 3] == ')' &&
                          std::isalnum(static_cast<unsigned char>(text[at + 2]));
        if (!mark) {
            at += 2;
            continue;
        }
        std::size_t from = at;
        while (from > 0 && text[from - 1] == ' ') --from;
        text.erase(from, at + 4 - from);
        at = from;
    }
    return StripAccelerator(text);
}

namespace {
bool Toolkit_Way = false;
}  // namespace

void DrawControlsTheToolkitsWay(bool on) {
    Toolkit_Way = on;
}

bool ToolkitWayDrawing() {
    return Toolkit_Way;
}

void DrawOutline(QPainter& p, const QRect& r, const QColor& colour) {
    p.setPen(colour);
    if (Toolkit_Way || colour.alpha() != 255 || r.isEmpty() || p.testRenderHint(QPainter::Antialiasing) ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver ||
        p.worldTransform().type() > QTransform::TxTranslate) {
        p.drawRect(r.adjusted(0, 0, -1, -1));
        return;
    }
    if (r.width() == 1 && r.height() == 1) return;  // the painter draws no outline of no size
    if (r.width() <= 2 || r.height() <= 2) {
        p.fillRect(r, colour);
        return;
    }
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), colour);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), colour);
}

void HostWidget::paintEvent(QPaintEvent* e) {
    exposedRect = e->rect();
    if (paintHook)
        paintHook(this);
    else
        QWidget::paintEvent(e);
}

void HostWidget::closeEvent(QCloseEvent* e) {
    if (closeHook && !closeHook())
        e->ignore();
    else
        e->accept();
}

void HostWidget::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (showHook) showHook();
}

void HostWidget::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (hideHook) hideHook();
}

void HostWidget::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && escapeHook && escapeHook()) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void HostWidget::timerEvent(QTimerEvent* e) {
    if (timerHook)
        timerHook(e->timerId());
    else
        QWidget::timerEvent(e);
}

namespace {

// The control of each registered widget. A dynamic property on each of the some two thousand
// widgets gave every one its own property store (a name list and a value list).
std::unordered_map<const QObject*, Control*>& Registered() {
    static std::unordered_map<const QObject*, Control*> controls;
    return controls;
}

// Counts the controls made, named and gone: a name index made at another count is stale.
std::uint64_t& Names_Generation() {
    static std::uint64_t generation = 0;
    return generation;
}

// The named controls within one control, each name with the control that carries it, or in
// `several` when more than one does (the walk's answer then depends on the widgets' order).
struct Name_Index {
    std::uint64_t generation = 0;
    bool made = false;
    std::unordered_map<std::string, Control*> only;
    std::unordered_set<std::string> several;
};

// The indexes while a NameIndexScope lives; null otherwise.
std::unordered_map<const Control*, Name_Index>*& Active_Name_Indexes() {
    static std::unordered_map<const Control*, Name_Index>* indexes = nullptr;
    return indexes;
}

void Register(const QWidget* widget, Control* control) {
    Registered()[widget] = control;
    control->impl()->registered = widget;
    ++Names_Generation();
}

void Unregister(Control* control) {
    auto& controls = Registered();
    const auto entry = controls.find(control->impl()->registered);
    if (entry != controls.end() && entry->second == control) controls.erase(entry);
    control->impl()->registered = nullptr;
    ++Names_Generation();
}

// One brush per colour for the controls' palettes: a palette role set to a colour of its own
// keeps a brush of its own, for each of the six or nine roles each of the thousands of
// coloured controls sets. A shared brush is the same value.
const QBrush& BrushOf(Color c) {
    static std::unordered_map<Color, QBrush> brushes;
    auto known = brushes.find(c);
    if (known == brushes.end()) known = brushes.emplace(c, QBrush(ToQColor(c))).first;
    return known->second;
}

// A control's font colour: only the enabled looks take it, so a disabled control still looks
// disabled.
void Set_Text_Brush(QPalette& pal, const QBrush& brush) {
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            pal.setBrush(g, r, brush);
}

// A control's colour: its background in every look.
void Set_Background_Brush(QPalette& pal, const QBrush& brush) {
    for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setBrush(r, brush);
}

}  // namespace

Control* ControlOf(const QObject* widget) {
    auto& controls = Registered();
    const auto entry = controls.find(widget);
    if (entry == controls.end()) return nullptr;
    // A widget freed while its control lives may have left its address to a new widget.
    if (WidgetOf(entry->second) != widget) return nullptr;
    return entry->second;
}

namespace {

ShiftState ShiftOf(Qt::KeyboardModifiers m, Qt::MouseButtons b) {
    ShiftState s;
    s.Shift = m & Qt::ShiftModifier;
    s.Ctrl = m & Qt::ControlModifier;
    s.Alt = m & Qt::AltModifier;
    s.Left = b & Qt::LeftButton;
    s.Right = b & Qt::RightButton;
    s.Middle = b & Qt::MiddleButton;
    return s;
}

MouseButton ButtonOf(Qt::MouseButton b) {
    if (b == Qt::RightButton) return MouseButton::Right;
    if (b == Qt::MiddleButton) return MouseButton::Middle;
    return MouseButton::Left;
}

int VirtualKeyOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Backspace:
            return keys::Back;
        case Qt::Key_Tab:
            return keys::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return keys::Return;
        case Qt::Key_Escape:
            return keys::Escape;
        case Qt::Key_Space:
            return keys::Space;
        case Qt::Key_PageUp:
            return keys::PageUp;
        case Qt::Key_PageDown:
            return keys::PageDown;
        case Qt::Key_End:
            return keys::End;
        case Qt::Key_Home:
            return keys::Home;
        case Qt::Key_Left:
            return keys::Left;
        case Qt::Key_Up:
            return keys::Up;
        case Qt::Key_Right:
            return keys::Right;
        case Qt::Key_Down:
            return keys::Down;
        case Qt::Key_Delete:
            return keys::Delete;
        default:
            if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return keys::F1 + (qtKey - Qt::Key_F1);
            if (qtKey >= 0x20 && qtKey < 0x80) return qtKey;
            return 0;
    }
}

// Enter and Escape as a window's dialog keys: Enter clicks the button that has the focus or else
// the window's default button, Escape the cancel button. A multi-line text keeps its Enter.
// True when a button took the key.
bool ClickDialogButton(QWidget* widget, int key) {
    if (key == keys::Return) {
        if (qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)) return false;
        if (auto* focused = qobject_cast<QPushButton*>(widget); focused && focused->isEnabled()) {
            focused->click();
            return true;
        }
    }
    for (QPushButton* b : widget->window()->findChildren<QPushButton*>()) {
        if (!b->isVisible() || !b->isEnabled()) continue;
        if (key == keys::Return ? b->isDefault() : b->property(kCancelButtonProperty).toBool()) {
            b->click();
            return true;
        }
    }
    return false;
}

class EventBridge : public QObject {
  public:
    static bool Bridged(QEvent::Type type) {
        switch (type) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Enter:
            case QEvent::Leave:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::Show:
            case QEvent::Resize:
            case QEvent::ToolTip:
                return true;
            default:
                return false;
        }
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        // Most events (polish, layout, paint, font and child changes, timers) are no control's
        // business: they pass without the look-up of the control.
        if (!Bridged(event->type())) return false;
        // Keys held back while the program starts are no control's yet: the holder, a filter of
        // the application like this one, takes them after this one has passed them.
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && KeyQueue::Holding())
            return false;
        Control* control = ControlOf(object);
        if (!control) return false;
        auto* widget = static_cast<QWidget*>(object);
        switch (event->type()) {
            case QEvent::Show:
                Fit_Waiting(control);
                return false;
            case QEvent::MouseButtonPress: {
                auto* m = static_cast<QMouseEvent*>(event);
                const QPoint p = m->position().toPoint();
                control->MouseDown(ButtonOf(m->button()), ShiftOf(m->modifiers(), m->buttons()), p.x(),
                                   p.y());
                return false;
            }
            case QEvent::MouseButtonRelease: {
                auto* m = static_cast<QMouseEvent*>(event);
                const QPoint p = m->position().toPoint();
                control->MouseUp(ButtonOf(m->button()), ShiftOf(m->modifiers(), m->buttons()), p.x(), p.y());
                if (control->impl()->clickFromMouse && m->button() == Qt::LeftButton &&
                    widget->rect().contains(p))
                    control->Click();
                return false;
            }
            case QEvent::MouseButtonDblClick:
                control->DblClick();
                return false;
            case QEvent::MouseMove: {
                auto* m = static_cast<QMouseEvent*>(event);
                const QPoint p = m->position().toPoint();
                control->MouseMove(ShiftOf(m->modifiers(), m->buttons()), p.x(), p.y());
                return false;
            }
            case QEvent::Enter:
                if (control->OnMouseEnter) control->OnMouseEnter();
                return false;
            case QEvent::Leave:
                if (control->OnMouseLeave) control->OnMouseLeave();
                return false;
            case QEvent::KeyPress: {
                auto* k = static_cast<QKeyEvent*>(event);
                int key = VirtualKeyOf(k->key());
                if (control->OnKeyDown) {
                    control->OnKeyDown(key, ShiftOf(k->modifiers(), Qt::NoButton));
                    if (key == 0) return true;
                }
                if ((key == keys::Return || key == keys::Escape) && ClickDialogButton(widget, key))
                    return true;
                if (control->OnKeyPress && !k->text().isEmpty()) {
                    // The typed character as the code page's byte ('?' for one it lacks), so
                    // that a character such as the euro sign is not taken for a swallowed key.
                    const std::string typed = FromQ(k->text());
                    std::size_t pos = 0;
                    char c = Cp1252Char(NextUtf8(typed, pos));
                    control->OnKeyPress(c);
                    if (c == 0) return true;
                }
                return false;
            }
            case QEvent::KeyRelease: {
                auto* k = static_cast<QKeyEvent*>(event);
                int key = VirtualKeyOf(k->key());
                if (control->OnKeyUp) control->OnKeyUp(key, ShiftOf(k->modifiers(), Qt::NoButton));
                return false;
            }
            case QEvent::FocusIn:
                if (control->OnEnter) control->OnEnter();
                return false;
            case QEvent::FocusOut:
                if (control->OnExit) control->OnExit();
                return false;
            case QEvent::Resize:
                if (control->OnResize) control->OnResize();
                return false;
            case QEvent::ToolTip:
                return !control->ShowHint();
            default:
                return false;
        }
    }
};

// One filter of the application serves every control: a filter installed on each widget gave
// each of the thousands of widgets a store of its own for its filter list.
void Install_Bridge() {
    static EventBridge* bridge = nullptr;
    if (bridge) return;
    bridge = new EventBridge();
    QCoreApplication::instance()->installEventFilter(bridge);
}

// A text view takes its mouse in its viewport, past the bridge of the view itself: its double
// click (the one mouse event the program handles on a text) is handed to the view's control.
class ViewportDoubleClick : public QObject {
  public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonDblClick) return false;
        auto* view = qobject_cast<QAbstractScrollArea*>(static_cast<QWidget*>(object)->parentWidget());
        Control* control = view ? ControlOf(view) : nullptr;
        if (control) control->DblClick();
        return false;
    }
};

ViewportDoubleClick& Viewport_Bridge() {
    static ViewportDoubleClick* bridge = new ViewportDoubleClick();
    return *bridge;
}

}  // namespace

void InstallEventBridge(QWidget* widget, Control* control) {
    Keep_Accessibility_Dormant();
    Register(widget, control);
    Install_Bridge();
    widget->setMouseTracking(true);
    // Item views report their double clicks through their own signal.
    if (auto* view = qobject_cast<QAbstractScrollArea*>(widget);
        view && !qobject_cast<QAbstractItemView*>(widget))
        view->viewport()->installEventFilter(&Viewport_Bridge());
}

namespace {

// Children follow their window's visibility. A child of a window on the screen is shown at once;
// a child of a hidden window only loses its hidden mark, and the window's first showing polishes,
// sizes and shows it. Most windows are never shown in a run, and showing each control of each
// of them at start cost more than the rest of their construction.
void Show_With_Parent(QWidget* w) {
    if (w->parentWidget() && w->parentWidget()->isVisible())
        w->show();
    else
        w->setAttribute(Qt::WA_WState_Hidden, false);
}

}  // namespace

Control::Control(Control* parent, std::unique_ptr<Impl> impl) : impl_(std::move(impl)), parent_(parent) {
    QWidget* w = impl_->widget;
    if (!w) return;
    if (parent && !w->parentWidget()) w->setParent(WidgetOf(parent));
    InstallEventBridge(w, this);
    if (parent) Show_With_Parent(w);
}

Control::~Control() {
    Forget_Waiting_Fit(this);
    if (!impl_) return;
    Unregister(this);
    delete impl_->widget.data();
}

void Control::SetName(const std::string& name) {
    name_ = name;
    ++Names_Generation();
}

namespace {

Control* Walk_For_Name(const QWidget& own, const Control& within, const std::string& name) {
    for (const QWidget* child : own.findChildren<QWidget*>()) {
        Control* c = ControlOf(child);
        if (c && c != &within && c->Name() == name) return c;
    }
    return nullptr;
}

void Make_Name_Index(const QWidget& own, const Control& within, Name_Index& index) {
    index.only.clear();
    index.several.clear();
    for (const QWidget* child : own.findChildren<QWidget*>()) {
        Control* c = ControlOf(child);
        if (!c || c == &within || c->Name().empty() || index.several.count(c->Name())) continue;
        const auto [it, fresh] = index.only.emplace(c->Name(), c);
        if (!fresh && it->second != c) {  // a control of several widgets is one control
            index.several.insert(c->Name());
            index.only.erase(it);
        }
    }
    index.generation = Names_Generation();
    index.made = true;
}

}  // namespace

Control* FindNamed(const Control& within, const std::string& name) {
    const QWidget* own = WidgetOf(&within);
    if (!own || name.empty()) return nullptr;
    if (auto* indexes = Active_Name_Indexes()) {
        Name_Index& index = (*indexes)[&within];
        if (!index.made || index.generation != Names_Generation()) Make_Name_Index(*own, within, index);
        if (!index.several.count(name)) {
            const auto it = index.only.find(name);
            return it == index.only.end() ? nullptr : it->second;
        }
    }
    return Walk_For_Name(*own, within, name);
}

NameIndexScope::NameIndexScope() : outermost_(Active_Name_Indexes() == nullptr) {
    if (outermost_) Active_Name_Indexes() = new std::unordered_map<const Control*, Name_Index>;
}

NameIndexScope::~NameIndexScope() {
    if (!outermost_) return;
    delete Active_Name_Indexes();
    Active_Name_Indexes() = nullptr;
}

std::vector<Control*> Descendants(const Control& within) {
    std::vector<Control*> found;
    const QWidget* own = WidgetOf(&within);
    if (!own) return found;
    // A control may own more than one widget: each control once, at its first widget.
    std::unordered_set<const Control*> seen{&within};
    for (const QWidget* child : own->findChildren<QWidget*>()) {
        Control* c = ControlOf(child);
        if (c && seen.insert(c).second) found.push_back(c);
    }
    return found;
}

void Control::SetCaption(const std::string& caption) {
    impl_->caption = caption;
}
std::string Control::Caption() const {
    return impl_->caption;
}

void Control::SetCaptionFromEntry(const std::string& caption, int entry) {
    SetCaption(caption);
    captionEntry_ = entry;
    captionFromEntry_ = Caption();
}
int Control::CaptionEntry() const {
    return captionEntry_ != 0 && Caption() == captionFromEntry_ ? captionEntry_ : 0;
}

void Control::SetEnabled(bool enabled) {
    if (auto* w = WidgetOf(this)) w->setEnabled(enabled);
}
bool Control::Enabled() const {
    auto* w = WidgetOf(this);
    return w && !w->testAttribute(Qt::WA_ForceDisabled);
}

void Control::SetVisible(bool visible) {
    if (auto* w = WidgetOf(this)) w->setVisible(visible);
}
bool Control::Visible() const {
    auto* w = WidgetOf(this);
    if (!w) return false;
    return w->parentWidget() ? !w->isHidden() : w->isVisible();
}
bool Control::Showing() const {
    auto* w = WidgetOf(this);
    return w && w->isVisible();
}

void Control::SetBounds(int left, int top, int width, int height) {
    if (auto* w = WidgetOf(this)) w->setGeometry(left, top, std::max(0, width), std::max(0, height));
}
int Control::Left() const {
    Fit_Waiting(const_cast<Control*>(this));
    return WidgetOf(this) ? WidgetOf(this)->x() : 0;
}
int Control::Top() const {
    Fit_Waiting(const_cast<Control*>(this));
    return WidgetOf(this) ? WidgetOf(this)->y() : 0;
}
int Control::Width() const {
    Fit_Waiting(const_cast<Control*>(this));
    return WidgetOf(this) ? WidgetOf(this)->width() : 0;
}
int Control::Height() const {
    Fit_Waiting(const_cast<Control*>(this));
    return WidgetOf(this) ? WidgetOf(this)->height() : 0;
}

void Control::SetAlign(Align a) {
    align_ = a;
    QWidget* w = WidgetOf(this);
    QWidget* p = w ? w->parentWidget() : nullptr;
    if (!p || a == Align::None) return;
    switch (a) {
        case Align::Top:
            SetBounds(0, 0, p->width(), Height());
            break;
        case Align::Bottom:
            SetBounds(0, p->height() - Height(), p->width(), Height());
            break;
        case Align::Left:
            SetBounds(0, 0, Width(), p->height());
            break;
        case Align::Right:
            SetBounds(p->width() - Width(), 0, Width(), p->height());
            break;
        case Align::Client:
            SetBounds(0, 0, p->width(), p->height());
            break;
        case Align::None:
            break;
    }
}

void Control::SetColor(Color c) {
    // Status lamps are set to their colour again with every package; a palette change repaints.
    if (colorApplied_ && c == color_) return;
    color_ = c;
    if (auto* w = WidgetOf(this)) {
        colorApplied_ = true;
        if (auto* host = dynamic_cast<HostWidget*>(w); host && host->colorHook && host->colorHook()) return;
        QPalette pal = w->palette();
        Set_Background_Brush(pal, BrushOf(c));
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
}

void Control::SetFont(const plat::Font& f) {
    // Status texts are given their colour again with every package; a font change refits and
    // repaints.
    if (fontApplied_ && f == font_) return;
    plat::Font face = font_;
    face.Color = f.Color;
    // Blinking and state texts change only the colour: the face stays, and so does every size
    // fitted to it (a new face is resolved again and sent to every child).
    const bool sameFace = fontApplied_ && face == f;
    font_ = f;
    if (auto* w = WidgetOf(this)) {
        fontApplied_ = true;
        if (!sameFace) w->setFont(ToQFont(f));
        QPalette pal = w->palette();
        Set_Text_Brush(pal, BrushOf(f.Color));
        w->setPalette(pal);
    }
    if (!sameFace) FontChanged();
}

void Control::SetFontAndColor(const plat::Font& f, Color c) {
    auto* w = WidgetOf(this);
    plat::Font face = font_;
    face.Color = f.Color;
    // A new face refits, and a drawn widget may take its colour without the palette.
    if (!w || !fontApplied_ || !colorApplied_ || !(face == f) || dynamic_cast<HostWidget*>(w)) {
        SetFont(f);
        SetColor(c);
        return;
    }
    if (f == font_ && c == color_) return;
    font_ = f;
    color_ = c;
    QPalette pal = w->palette();
    Set_Text_Brush(pal, BrushOf(f.Color));
    Set_Background_Brush(pal, BrushOf(c));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void Control::SetHint(const std::string& hint) {
    hint_ = hint;
    if (auto* w = WidgetOf(this)) w->setToolTip(ToQ(hint));
}

void Control::SetCursor(int cursor) {
    cursor_ = cursor;
    Qt::CursorShape shape = cursor ? Qt::CrossCursor : Qt::ArrowCursor;
    if (cursor == static_cast<int>(Cursor::HSplit)) shape = Qt::SplitHCursor;
    if (cursor == static_cast<int>(Cursor::VSplit)) shape = Qt::SplitVCursor;
    if (auto* w = WidgetOf(this)) w->setCursor(shape);
}

void Control::BringToFront() {
    if (auto* w = WidgetOf(this)) w->raise();
}
void Control::SendToBack() {
    if (auto* w = WidgetOf(this)) w->lower();
}
void Control::SetFocus() {
    if (auto* w = WidgetOf(this)) w->setFocus();
}
bool Control::Focused() const {
    return WidgetOf(this) && WidgetOf(this)->hasFocus();
}
void Control::Invalidate() {
    if (auto* w = WidgetOf(this)) w->update();
}
void Control::InvalidateRect(const Rect& r) {
    QWidget* w = WidgetOf(this);
    if (!w) return;
    const QRect part = QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top).intersected(w->rect());
    if (!part.isEmpty()) w->update(part);
}
void Control::Repaint() {
    if (auto* w = WidgetOf(this)) w->repaint();
}

void Control::Click() {
    if (OnClick) OnClick();
}

void Control::PressKey(int virtualKey, ShiftState shift) {
    PressKeyOn(WidgetOf(this), virtualKey, shift);
}

void PressKeyOn(QWidget* w, int virtualKey, ShiftState shift) {
    if (!w) return;
    int qtKey = 0;
    QString text;
    switch (virtualKey) {
        case keys::Return:
            qtKey = Qt::Key_Return;
            text = QStringLiteral("\r");
            break;
        case keys::Escape:
            qtKey = Qt::Key_Escape;
            text = QString(QChar(0x1B));
            break;
        case keys::Tab:
            qtKey = Qt::Key_Tab;
            text = QStringLiteral("\t");
            break;
        case keys::Space:
            qtKey = Qt::Key_Space;
            text = QStringLiteral(" ");
            break;
        default:
            if (virtualKey >= keys::F1 && virtualKey < keys::F1 + 12) {
                qtKey = Qt::Key_F1 + (virtualKey - keys::F1);
            } else if (virtualKey > 0x20 && virtualKey < 0x80) {
                qtKey = QChar(virtualKey).toUpper().unicode();
                text =
                    QString(QChar(shift.Shift ? QChar(virtualKey).toUpper() : QChar(virtualKey).toLower()));
            }
            break;
    }
    if (qtKey == 0) return;
    Qt::KeyboardModifiers mods;
    if (shift.Shift) mods |= Qt::ShiftModifier;
    if (shift.Ctrl) mods |= Qt::ControlModifier;
    if (shift.Alt) mods |= Qt::AltModifier;
    const QPointer<QWidget> target(w);
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QApplication::sendEvent(w, &press);
    if (!target) return;  // the key closed and freed the window
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
    QApplication::sendEvent(target, &release);
}
void Control::DblClick() {
    if (OnDblClick) OnDblClick();
}
void Control::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    if (OnMouseDown) OnMouseDown(b, s, x, y);
}
void Control::MouseMove(ShiftState s, int x, int y) {
    if (OnMouseMove) OnMouseMove(s, x, y);
}
void Control::MouseUp(MouseButton b, ShiftState s, int x, int y) {
    if (OnMouseUp) OnMouseUp(b, s, x, y);
}

bool Control::Grab(const std::string& pngPath) {
    auto* w = WidgetOf(this);
    if (!w) return false;
    Fit_All_Waiting(w);
    return Grab_Widget(w).save(ToQ(pngPath), "PNG");
}

}  // namespace plat
