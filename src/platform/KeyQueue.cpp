/*
 * Catches key presses and releases in an event filter on the application object, and later posts
 * them again to the widgets they were meant for. A single Holder, shared through TheHolder, is
 * both the queue and the state: holding means that it exists. Hold creates and installs it, and
 * TakeFirst removes it, reports the oldest event as a virtual key code and reposts the rest.
 */
#include "platform/KeyQueue.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <memory>

#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/QtBridge.h"

namespace plat::KeyQueue {

namespace {

// A copy of the event's data, since Qt's event does not outlive its delivery. The QPointer turns
// null if the widget is destroyed meanwhile.
struct Kept {
    QPointer<QObject> target;
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// Both Enter keys give Return; F5 gives keys::F1 + 4. Other codes pass only within 0x20 to 0x7F,
// and the rest give 0.
int VirtualKeyOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Escape:
            return keys::Escape;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return keys::Return;
        case Qt::Key_Space:
            return keys::Space;
        case Qt::Key_Tab:
            return keys::Tab;
        case Qt::Key_Backspace:
            return keys::Back;
        default:
            if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return keys::F1 + (qtKey - Qt::Key_F1);
            return qtKey >= 0x20 && qtKey < 0x80 ? qtKey : 0;
    }
}

int QtKeyOf(int vk) {
    switch (vk) {
        case keys::Escape:
            return Qt::Key_Escape;
        case keys::Return:
            return Qt::Key_Return;
        case keys::Space:
            return Qt::Key_Space;
        case keys::Tab:
            return Qt::Key_Tab;
        case keys::Back:
            return Qt::Key_Backspace;
        default:
            if (vk >= keys::F1 && vk < keys::F1 + 12) return Qt::Key_F1 + (vk - keys::F1);
            return vk;
    }
}

class Holder : public QObject {
  public:
    std::deque<Kept> kept;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        // Key events travel up from the focus widget to its parents: keep only the first sight.
        if (!object->isWidgetType()) return false;
        // Returning true below ends the delivery, so neither the widget nor its parents see the
        // key.
        auto* k = static_cast<QKeyEvent*>(event);
        kept.push_back({object, event->type(), k->key(), k->modifiers(), k->text()});
        return true;
    }
};

std::unique_ptr<Holder>& TheHolder() {
    static std::unique_ptr<Holder> h;
    return h;
}

}  // namespace

void Hold() {
    if (TheHolder() || !QCoreApplication::instance()) return;
    TheHolder() = std::make_unique<Holder>();
    QCoreApplication::instance()->installEventFilter(TheHolder().get());
}

bool Holding() {
    return TheHolder() != nullptr;
}

KeyMessage TakeFirst() {
    KeyMessage first;
    // Emptying the shared pointer ends the holding at once, while the local one keeps the queue
    // alive for the loop.
    std::unique_ptr<Holder> h = std::move(TheHolder());
    if (!h) return first;
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(h.get());
    for (std::size_t i = 0; i < h->kept.size(); ++i) {
        const Kept& k = h->kept[i];
        if (i == 0) {
            first.Present = true;
            first.Down = k.type == QEvent::KeyPress;
            first.VirtualKey = VirtualKeyOf(k.key);
            continue;
        }
        // Posted events wait for the event loop and meet no filter then; Qt deletes them after
        // delivery.
        if (k.target)
            QCoreApplication::postEvent(k.target, new QKeyEvent(k.type, k.key, k.modifiers, k.text));
    }
    return first;
}

// Without a focus widget or main form the key is dropped.
void PostKey(int virtualKey, bool down) {
    QWidget* target = QApplication::focusWidget();
    if (!target) {
        Form* main = Application::Instance().MainForm();
        target = main ? WidgetOf(main) : nullptr;
    }
    if (!target) return;
    const int key = QtKeyOf(virtualKey);
    const QString text = key == Qt::Key_Escape ? QString(QChar(0x1B)) : QString();
    QCoreApplication::postEvent(
        target, new QKeyEvent(down ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, text));
}

}  // namespace plat::KeyQueue
