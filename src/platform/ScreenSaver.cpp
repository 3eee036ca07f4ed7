#include "platform/ScreenSaver.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QString>
#include <optional>

namespace plat::screensaver {

namespace {

const char* const kService = "org.freedesktop.ScreenSaver";
const char* const kPath = "/org/freedesktop/ScreenSaver";

bool gHeld = false;
// The session bus's cookie of the inhibition in force (0: none).
unsigned gCookie = 0;
// An inhibition was asked for and its cookie has not come yet.
bool gAsking = false;

// The session bus, when this session has one; no attempt is made to start one.
std::optional<QDBusConnection> Session_Bus() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return std::nullopt;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return std::nullopt;
    return bus;
}

void Release(QDBusConnection& bus) {
    if (gCookie == 0) return;
    QDBusMessage m = QDBusMessage::createMethodCall(kService, kPath, kService, "UnInhibit");
    m << gCookie;
    bus.asyncCall(m);
    gCookie = 0;
}

void Inhibit(QDBusConnection& bus) {
    if (gCookie != 0 || gAsking) return;
    QDBusMessage m = QDBusMessage::createMethodCall(kService, kPath, kService, "Inhibit");
    m << QCoreApplication::applicationName() << QString("measurement host running");
    gAsking = true;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(m));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [](QDBusPendingCallWatcher* w) {
        QDBusPendingReply<unsigned> reply = *w;
        w->deleteLater();
        gAsking = false;
        if (reply.isError()) return;  // no screen saver on the bus: nothing to hold back
        gCookie = reply.value();
        // Released while the cookie was on its way.
        if (auto bus = Session_Bus(); bus && !gHeld) Release(*bus);
    });
}

}  // namespace

void Hold(bool on) {
    gHeld = on;
    auto bus = Session_Bus();
    if (!bus) return;
    if (on)
        Inhibit(*bus);
    else
        Release(*bus);
}

bool Held() {
    return gHeld;
}

}  // namespace plat::screensaver
