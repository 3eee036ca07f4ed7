#include "platform/Application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QThreadPool>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

#include "platform/EndSignals.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "platform/MainThread.h"
#include "platform/QtBridge.h"
#include "platform/ScreenSaver.h"

namespace plat {

namespace {
int gArgc = 1;
char gArg0[] = "orlenta";
char* gArgv[] = {gArg0, nullptr};
QApplication* gQtApp = nullptr;

// A window made at its first use whose creation failed has shown its error already; the event
// that wanted it is dropped and the program goes on.
class Program_Qt_Application : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        // Qt asks each new widget to be polished once the loop turns. Showing a window polishes
        // every part of it not yet polished, so a widget whose window is not on the screen is
        // left as it is: most of the program's thousands of widgets stand in windows that are
        // never shown in a run, and their requests kept the loop from the start timer.
        if (event->type() == QEvent::PolishRequest && receiver->isWidgetType() &&
            !static_cast<QWidget*>(receiver)->window()->isVisible())
            return true;
        try {
            return QApplication::notify(receiver, event);
        } catch (const Form_Creation_Failed&) {
            return true;
        }
    }
};
}  // namespace

Application& Application::Instance() {
    static Application* app = new Application();
    return *app;
}

// Qt's own event loop instead of GLib's: the program's loop wakes a dozen times a second for its
// timers and hand-overs, and GLib's prepare, check and dispatch rounds over its sources cost more
// than the work of a light wake. Nothing here needs GLib's loop: no dialog is a platform-native
// one. A choice made in the environment stands. Set before any helper thread reads the
// environment (the font configuration's reader does): a change of the environment while another
// thread reads it can crash that thread.
void Application::Choose_Event_Loop() {
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    // Every Latin face the windows use has a bold face of its own; the Chinese and Korean face
    // has none, and a bold made up from its regular strokes fills the small characters of a
    // bold caption into black blocks. Such text is drawn in the regular strokes instead.
    if (!qEnvironmentVariableIsSet("QT_NO_SYNTHESIZED_BOLD")) qputenv("QT_NO_SYNTHESIZED_BOLD", "1");
}

void Application::Initialize(int argc, char** argv, bool facesAtFirstWindow) {
    if (gQtApp) return;
    MainThread::Adopt();
    Choose_Event_Loop();
    if (argc > 0 && argv) {
        gArgc = argc;
        gQtApp = new Program_Qt_Application(gArgc, argv);
    } else {
        gQtApp = new Program_Qt_Application(gArgc, gArgv);
    }
    // Numbers are written and parsed with a decimal point whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's raster painter splits each fill taller than about a hundred lines over the global
    // thread pool, one thread per core, and waits for them: for the few small repaints a second
    // this program makes, that is a dozen idle threads and a hand-over per fill, and nothing
    // else here uses the pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    if (!facesAtFirstWindow) LoadDesignFaces();
    MainThread::SetWakeNotifier([] {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [] { MainThread::CheckSynchronize(); }, Qt::QueuedConnection);
    });
}

int Application::Control_Timers_Running() const {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!gQtApp || !dispatcher) return 0;
    qsizetype n = 0;
    for (QWidget* w : QApplication::allWidgets()) n += dispatcher->registeredTimers(w).size();
    // A call due later (QTimer::singleShot) runs from a timer object of the dispatcher's own.
    for (QObject* o : dispatcher->children()) n += dispatcher->registeredTimers(o).size();
    return static_cast<int>(n);
}

bool Application::Initialized() const {
    return gQtApp != nullptr;
}

void Application::SetMessageHook(MessageHook hook) {
    messageHook_ = std::move(hook);
    // The desktop's screen saver asks nobody before it starts: it is asked here, once for the
    // hook, what the system would ask, and the answer is held for it.
    screensaver::Hold(DeliverSystemMessage(SysCommandMessage, ScreenSaveCommand));
}

bool Application::DeliverSystemMessage(unsigned message, std::uintptr_t wParam) {
    return messageHook_ && messageHook_(message, wParam);
}

void Application::SetTitle(const std::string& title) {
    title_ = title;
    QApplication::setApplicationName(ToQ(title));
}

void Application::Adopt(Form* form) {
    Own(form);
    if (!mainForm_) mainForm_ = form;
    form->FormCreate();
}

void Application::Own(Form* form) {
    forms_.push_back(form);
    owned_.push_back({form, {}});
}

void Application::Own_Ended_By(std::function<void()> end) {
    owned_.push_back({nullptr, std::move(end)});
}

void Application::Drop(const Form* form) {
    std::erase(forms_, form);
    std::erase_if(owned_, [form](const Owned& o) { return o.form == form; });
    if (mainForm_ == form) mainForm_ = nullptr;
}

int Application::TopLevelWindows() const {
    return gQtApp ? static_cast<int>(QApplication::topLevelWidgets().size()) : 0;
}

namespace {

// Calls posted behind the windows' repaints, which the repaint manager posts at low priority.
class After_Paints : public QObject {
  public:
    struct Call : QEvent {
        explicit Call(std::function<void()> f) : QEvent(Kind()), fn(std::move(f)) {}
        static Type Kind() {
            static const auto kind = static_cast<Type>(QEvent::registerEventType());
            return kind;
        }
        std::function<void()> fn;
    };
    static void Post(std::function<void()> fn) {
        // Made at the first use, with the application, and gone with it (calls still waiting
        // then are dropped: the application frees every form it owns itself).
        static QPointer<After_Paints> receiver;
        if (!receiver) receiver = new After_Paints(QCoreApplication::instance());
        QCoreApplication::postEvent(receiver, new Call(std::move(fn)), Qt::LowEventPriority - 1);
    }

  protected:
    bool event(QEvent* e) override {
        if (e->type() != Call::Kind()) return QObject::event(e);
        static_cast<Call*>(e)->fn();
        return true;
    }

  private:
    using QObject::QObject;
};

}  // namespace

void Application::ReleaseAfterPaints(Form* form) {
    if (std::find(releasing_.begin(), releasing_.end(), form) != releasing_.end()) return;
    releasing_.push_back(form);
    // Only a release still waiting frees: a form destroyed meanwhile (all windows made anew)
    // left the list, and a new form at its address is not the one to free.
    auto release = [this, form] {
        if (std::erase(releasing_, form) > 0) Release(form);
    };
    if (!QCoreApplication::instance()) {
        MainThread::Post(release);
        return;
    }
    After_Paints::Post(release);
}

void Application::Release(Form* form) {
    if (std::find(forms_.begin(), forms_.end(), form) == forms_.end()) return;
    Drop(form);
    delete form;
}

void Application::Forget(const Form* form) {
    std::erase(releasing_, form);
    Drop(form);
}

namespace {

std::atomic<bool> gInsideMessageLoop{false};

// The window system's library ends the process with exit() when its connection to the display
// breaks. The global objects' destructors would then run while the worker threads still use
// them (the first one waits for ever on a condition a display thread waits on), and the program
// would hang with its window gone. An exit from inside the message loop ends the process at
// once instead: what was measured is on disk, and the next start recovers the files still open.
void EndAtOnceOnExitInsideTheLoop(int status, void*) {
    if (!gInsideMessageLoop.load()) return;
    std::fputs(
        "The program was ended from inside its message loop (was its display's connection lost?): "
        "it stops at once, and the next start recovers the data files still open.\n",
        stderr);
    std::fflush(nullptr);
    std::_Exit(status);
}

void End_At_Once_On_An_Exit_Inside_The_Loop() {
    // Registered once, after every global object was built: it runs before their destructors.
    static const bool registered = ::on_exit(EndAtOnceOnExitInsideTheLoop, nullptr) == 0;
    (void)registered;
}

}  // namespace

int Application::Run() {
    terminated_ = false;
    running_ = true;
    if (endRequestWaiting_) {
        endRequestWaiting_ = false;
        MainThread::Post([this] { DeliverEndRequest(); });
    }
    if (mainForm_) mainForm_->ShowForm();
    MainThread::CheckSynchronize();
    if (!terminated_) {
        inExec_ = true;
        End_At_Once_On_An_Exit_Inside_The_Loop();
        gInsideMessageLoop = true;
        QApplication::exec();
        gInsideMessageLoop = false;
        inExec_ = false;
    }
    running_ = false;
    // With the message loop over, the program ends: what follows is its orderly end.
    OrderlyEndBegun();
    MainThread::CheckSynchronize();
    return 0;
}

void Application::Terminate() {
    terminated_ = true;
    // A dialog shown modally returns as cancelled.
    Form::CancelModalLoops();
    // exit, not quit: quit first offers every open window the close, and one that refuses (a
    // box waiting for its count-down) would keep the program running with its main window gone.
    // Outside the loop there is nothing more to end (and exit would make the next loop return
    // at once).
    if (inExec_) QCoreApplication::exit(0);
}

void Application::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    MainThread::CheckSynchronize();
}

bool Application::ProcessUntil(const std::function<bool()>& pred, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() >= timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        MainThread::CheckSynchronize();
    }
    return true;
}

void Application::SetScreenCursor(Cursor c) {
    if (cursor_ != Cursor::Default) QApplication::restoreOverrideCursor();
    cursor_ = c;
    switch (c) {
        case Cursor::Default:
            break;
        case Cursor::HourGlass:
            QApplication::setOverrideCursor(Qt::WaitCursor);
            break;
        case Cursor::Cross:
            QApplication::setOverrideCursor(Qt::CrossCursor);
            break;
        case Cursor::HandPoint:
            QApplication::setOverrideCursor(Qt::PointingHandCursor);
            break;
        case Cursor::SizeWE:
            QApplication::setOverrideCursor(Qt::SizeHorCursor);
            break;
        case Cursor::SizeNS:
            QApplication::setOverrideCursor(Qt::SizeVerCursor);
            break;
        case Cursor::HSplit:
            QApplication::setOverrideCursor(Qt::SplitHCursor);
            break;
        case Cursor::VSplit:
            QApplication::setOverrideCursor(Qt::SplitVCursor);
            break;
        case Cursor::SizeAll:
            QApplication::setOverrideCursor(Qt::SizeAllCursor);
            break;
    }
}

void Application::ShowException(const std::string& message) {
    ++exceptionCount_;
    lastException_ = message;
    if (OnException) {
        OnException(message);
        return;
    }
    if (!gQtApp || QGuiApplication::platformName() == "offscreen") {
        std::fprintf(stderr, "%s: %s\n", title_.c_str(), message.c_str());
        return;
    }
    LoadDesignFaces();
    QMessageBox::critical(nullptr, ToQ(title_), ToQ(message));
}

void Application::Beep() {
    QApplication::beep();
}

int Application::ScreenWidth() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 1280;
}

int Application::ScreenHeight() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 1024;
}

void Application::DestroyForms() {
    while (!owned_.empty()) {
        Owned last = std::move(owned_.back());
        owned_.pop_back();
        if (last.form) {
            std::erase(forms_, last.form);
            delete last.form;
        } else {
            last.end();
        }
    }
    mainForm_ = nullptr;
}

}  // namespace plat
