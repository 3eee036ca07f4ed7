// Accessibility objects only for an assistive client. Qt makes the accessibility object of a
// widget as soon as the widget reports a change (a caption set, a text edited, a window shown),
// whether or not any client listens: some three thousand objects at start, with the properties
// and signal lists each keeps. While no client is active, each widget gets a dormant object of
// two pointers instead, which reports nothing; when a client arrives, the dormant objects are
// dropped and Qt makes the real ones as they are asked for.
#include "platform/Accessibility.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>
#include <vector>

#include "platform/QtBridge.h"

namespace plat {

namespace {

class Dormant_Accessible final : public QAccessibleInterface {
  public:
    explicit Dormant_Accessible(QObject* object) : object_(object), next_(first_) {
        if (next_) next_->prev_ = this;
        first_ = this;
    }
    ~Dormant_Accessible() override {
        (prev_ ? prev_->next_ : first_) = next_;
        if (next_) next_->prev_ = prev_;
    }

    // Drops every dormant object through Qt's cache of accessibility objects.
    static void Drop_All() {
        std::vector<QAccessible::Id> ids;
        for (Dormant_Accessible* d = first_; d; d = d->next_) ids.push_back(QAccessible::uniqueId(d));
        for (QAccessible::Id id : ids) QAccessible::deleteAccessibleInterface(id);
    }

    // Invalid: an event about the widget finds no object to report to anyone.
    bool isValid() const override { return false; }
    QObject* object() const override { return object_; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override { return {}; }

  private:
    QObject* object_;
    Dormant_Accessible* prev_ = nullptr;
    Dormant_Accessible* next_;
    static inline Dormant_Accessible* first_ = nullptr;
};

bool Client_Seen = false;  // once a client was active, widgets get their real objects

QAccessibleInterface* Dormant_Factory(const QString&, QObject* object) {
    if (Client_Seen || !object || !object->isWidgetType()) return nullptr;
    if (QAccessible::isActive()) {
        Client_Seen = true;
        Dormant_Accessible::Drop_All();
        return nullptr;
    }
    return new Dormant_Accessible(object);
}

class Client_Watch : public QAccessible::ActivationObserver {
  public:
    void accessibilityActiveChanged(bool active) override {
        if (!active || Client_Seen) return;
        Client_Seen = true;
        Dormant_Accessible::Drop_All();
    }
};

}  // namespace

void Keep_Accessibility_Dormant() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Factories installed later are asked first.
    QAccessible::installFactory(Dormant_Factory);
    static Client_Watch watch;
    QAccessible::installActivationObserver(&watch);
}

std::string AccessibleName(const Control& control) {
    QWidget* w = WidgetOf(&control);
    QAccessibleInterface* object = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    return object && object->isValid() ? FromQ(object->text(QAccessible::Name)) : std::string();
}

void AssistiveClientActive() {
    QAccessible::setActive(true);
}

}  // namespace plat
