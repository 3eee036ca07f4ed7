#include "platform/Form.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <vector>

#include "platform/Application.h"
#include "platform/MainThread.h"
#include "platform/QtBridge.h"

namespace plat {

namespace {

std::unique_ptr<Control::Impl> NewWindow() {
    LoadDesignFaces();  // before the first widget, when the application left it to the first window
    auto impl = std::make_unique<Control::Impl>();
    auto* w = new HostWidget(nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->resize(400, 300);
    impl->widget = w;
    return impl;
}

HostWidget* HostOf(const Form* f) {
    return static_cast<HostWidget*>(WidgetOf(f));
}

// The nested loops of modally shown forms, innermost last.
std::vector<std::pair<Form*, QEventLoop*>>& ModalLoops() {
    static std::vector<std::pair<Form*, QEventLoop*>> loops;
    return loops;
}

void EndModalLoop(Form* form) {
    for (auto& [f, loop] : ModalLoops())
        if (f == form) loop->quit();
}

}  // namespace

namespace {

// The windows in the order they were last shown. When the active window goes, the one shown last
// before it takes the keyboard again, so that a message box left open under a later dialog takes
// Enter without first being clicked.
std::vector<QPointer<QWidget>>& Shown_Order() {
    static std::vector<QPointer<QWidget>> order;
    return order;
}

void Forget_Shown(QWidget* w) {
    auto& order = Shown_Order();
    std::erase_if(order, [w](const QPointer<QWidget>& p) { return p.isNull() || p.data() == w; });
}

void Activate_Last_Shown(QWidget* leaving) {
    Forget_Shown(leaving);
    // The headless platform cannot raise windows (and says so on every call), but it does hand
    // the keyboard to the window activated.
    const bool canRaise = QGuiApplication::platformName() != QLatin1String("offscreen");
    QWidget* active = QApplication::activeWindow();
    if (active && active != leaving && active->isVisible()) return;
    auto& order = Shown_Order();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (*it && (*it)->isVisible()) {
            if (canRaise) (*it)->raise();
            (*it)->activateWindow();
            return;
        }
}

}  // namespace

Form::Form() : Control(nullptr, NewWindow()) {
    ++Application::Instance().formsMade_;
    HostWidget* w = HostOf(this);
    w->closeHook = [this] { return HandleCloseRequest(); };
    w->showHook = [this] {
        if (OnShow) OnShow();
        if (OnActivate) OnActivate();
    };
    w->hideHook = [this, w] {
        if (OnHide) OnHide();
        Activate_Last_Shown(w);
    };
    w->escapeHook = [this] {
        if (Application::Instance().MainForm() == this) return false;
        Close();
        return true;
    };
    Control::SetColor(colors::BtnFace);
}

Form::~Form() {
    Application::Instance().Forget(this);
    Forget_Shown(HostOf(this));
    EndModalLoop(this);
}

void Form::SetCaption(const std::string& caption) {
    impl_->caption = caption;
    HostOf(this)->setWindowTitle(ToQ(caption));
}

std::string Form::Caption() const {
    return impl_->caption;
}

void Form::SetBounds(int left, int top, int width, int height) {
    HostWidget* w = HostOf(this);
    // The size asked for holds the frame. A window without its native window has no frame yet and
    // takes the whole size for its inside: a main form shown at start would show its first
    // picture too large, and be shrunk and painted anew by the next layout. Its native window is
    // made first, so that a frame the platform knows before the window is up (a headless one
    // knows it; a window manager tells it only once the window is mapped) counts.
    Application& app = Application::Instance();
    if (!w->testAttribute(Qt::WA_WState_Created) && app.MainFormShownAtStart() && app.MainForm() == this)
        w->Create_Native();
    const QRect frame = w->frameGeometry();
    const QRect inner = w->geometry();
    const int dw = frame.width() - inner.width();
    const int dh = frame.height() - inner.height();
    w->move(left, top);
    w->resize(std::max(0, width - dw), std::max(0, height - dh));
}

int Form::Left() const {
    return HostOf(this)->frameGeometry().x();
}
int Form::Top() const {
    return HostOf(this)->frameGeometry().y();
}
int Form::Width() const {
    return HostOf(this)->frameGeometry().width();
}
int Form::Height() const {
    return HostOf(this)->frameGeometry().height();
}

int Form::ClientWidth() const {
    return HostOf(this)->width();
}
int Form::ClientHeight() const {
    return HostOf(this)->height();
}

void Form::SetClientWidth(int w) {
    SetClientSize(w, ClientHeight());
}
void Form::SetClientHeight(int h) {
    SetClientSize(ClientWidth(), h);
}

void Form::SetClientSize(int w, int h) {
    HostWidget* widget = HostOf(this);
    // Constraints must not fight a size set in code: widen them to the new size first.
    const int dw = widget->frameGeometry().width() - widget->width();
    const int dh = widget->frameGeometry().height() - widget->height();
    const int outerW = w + dw, outerH = h + dh;
    if (maxW_ && outerW > maxW_) maxW_ = outerW;
    if (maxH_ && outerH > maxH_) maxH_ = outerH;
    if (minW_ && outerW < minW_) minW_ = outerW;
    if (minH_ && outerH < minH_) minH_ = outerH;
    SetConstraints(minW_, minH_, maxW_, maxH_);
    widget->resize(std::max(0, w), std::max(0, h));
}

void Form::SetConstraints(int minWidth, int minHeight, int maxWidth, int maxHeight) {
    minW_ = minWidth;
    minH_ = minHeight;
    maxW_ = maxWidth;
    maxH_ = maxHeight;
    HostWidget* w = HostOf(this);
    const int dw = w->frameGeometry().width() - w->width();
    const int dh = w->frameGeometry().height() - w->height();
    w->setMinimumSize(minWidth ? std::max(0, minWidth - dw) : 0, minHeight ? std::max(0, minHeight - dh) : 0);
    w->setMaximumSize(maxWidth ? std::max(0, maxWidth - dw) : QWIDGETSIZE_MAX,
                      maxHeight ? std::max(0, maxHeight - dh) : QWIDGETSIZE_MAX);
}

void Form::SetBorderStyle(BorderStyle b) {
    border_ = b;
    HostWidget* w = HostOf(this);
    Qt::WindowFlags flags = w->windowFlags() & Qt::WindowStaysOnTopHint;
    switch (b) {
        case BorderStyle::None:
            flags |= Qt::Window | Qt::FramelessWindowHint;
            break;
        case BorderStyle::Dialog:
            flags |= Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
            break;
        case BorderStyle::ToolWindow:
        case BorderStyle::SizeToolWin:
            flags |= Qt::Tool;
            break;
        default:
            flags |= Qt::Window;
            break;
    }
    const bool visible = w->isVisible();
    w->setWindowFlags(flags);
    if (visible) w->show();
}

void Form::SetStayOnTop(bool on) {
    stayOnTop_ = on;
    HostWidget* w = HostOf(this);
    const bool visible = w->isVisible();
    w->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible) w->show();
}

void Form::SetSystemMenu(bool on) {
    HostWidget* w = HostOf(this);
    const bool visible = w->isVisible();
    w->setWindowFlag(Qt::CustomizeWindowHint, !on);
    w->setWindowFlag(Qt::WindowCloseButtonHint, on);
    w->setWindowFlag(Qt::WindowSystemMenuHint, on);
    if (visible) w->show();
}

void Form::PressKeyAtFocus(int virtualKey, ShiftState shift) {
    HostWidget* w = HostOf(this);
    QWidget* target = w->focusWidget();
    if (!target) {
        // The first control that takes the keyboard by Tab, as the window's activation picks it.
        for (QWidget* next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain())
            if (next->window() == w && next->isVisible() && next->isEnabled() &&
                (next->focusPolicy() & Qt::TabFocus)) {
                target = next;
                break;
            }
    }
    PressKeyOn(target ? target : w, virtualKey, shift);
}

void Form::CenterOnScreen() {
    const int sw = Application::Instance().ScreenWidth();
    const int sh = Application::Instance().ScreenHeight();
    SetBounds((sw - Width()) / 2, (sh - Height()) / 2, Width(), Height());
}

void Form::ShowForm() {
    HostWidget* w = HostOf(this);
    if (!shownOnce_ && (position_ == FormPosition::ScreenCenter || position_ == FormPosition::DesktopCenter))
        CenterOnScreen();
    shownOnce_ = true;
    const bool appears = !w->isVisible();
    w->show();
    // Showing hands each newly shown widget a request to be painted, posted behind what the loop
    // has waiting; the window's exposure may come first and paint it all, and the requests then
    // paint it all again. Taken now, they only mark it for the paint the exposure brings.
    if (appears) QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    Forget_Shown(w);
    Shown_Order().emplace_back(w);
    // The headless platform cannot raise windows and says so on every call.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        w->raise();
        w->activateWindow();
        // A window shown later never covers the stay-on-top ones (the message boxes), also
        // where no window manager keeps them on top.
        if (!stayOnTop_)
            for (const QPointer<QWidget>& other : Shown_Order())
                if (other && other != w && other->isVisible() &&
                    other->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                    other->raise();
    }
}

void Form::Close() {
    HandleCloseRequest();
}

bool Form::HandleCloseRequest() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(canClose);
    if (!canClose) return false;
    CloseAction action = CloseAction::Hide;
    if (OnClose) OnClose(action);
    if (action == CloseAction::None) return false;
    HostOf(this)->hide();
    if (modal_) {
        if (modalResult_ == mr::None) modalResult_ = mr::Cancel;
        EndModalLoop(this);
    }
    Application& app = Application::Instance();
    if (app.MainForm() == this) {
        app.Terminate();
    } else if (action == CloseAction::Free) {
        app.ReleaseAfterPaints(this);
    }
    return true;
}

int Form::ShowModal() {
    HostWidget* w = HostOf(this);
    modal_ = true;
    modalResult_ = mr::None;
    w->setWindowModality(Qt::ApplicationModal);
    ShowForm();
    QEventLoop loop;
    ModalLoops().emplace_back(this, &loop);
    if (modalResult_ == mr::None && w->isVisible()) loop.exec();
    ModalLoops().pop_back();
    w->hide();
    w->setWindowModality(Qt::NonModal);
    modal_ = false;
    return modalResult_;
}

void Form::CancelModalLoops() {
    for (auto& [form, loop] : ModalLoops()) {
        if (form->modalResult_ == mr::None) form->modalResult_ = mr::Cancel;
        loop->quit();
    }
}

void Form::SetModalResult(int r) {
    modalResult_ = r;
    if (modal_ && r != mr::None) HandleCloseRequest();
}

}  // namespace plat
