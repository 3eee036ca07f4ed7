#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QUrl>
#include <mutex>

#include "platform/EndSignals.h"
#include "platform/QtBridge.h"

namespace plat::desktop {

namespace {

std::mutex& OpenerLock() {
    static std::mutex m;
    return m;
}

std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

QUrl ParseWebAddress(const std::string& url) {
    const QUrl u(ToQ(url), QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty()) return QUrl();
    const QString scheme = u.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return QUrl();
    return u;
}

}  // namespace

bool IsWebAddress(const std::string& url) {
    return ParseWebAddress(url).isValid();
}

bool OpenUrl(const std::string& url) {
    const QUrl u = ParseWebAddress(url);
    if (!u.isValid()) return false;
    std::function<bool(const std::string&)> opener;
    {
        const std::lock_guard<std::mutex> lock(OpenerLock());
        opener = Opener();
    }
    if (opener) return opener(FromQ(u.toString(QUrl::FullyEncoded)));
    // The browser is a program of its own: it must be able to receive the end signals that
    // this program keeps from its threads.
    bool opened = false;
    WithEndSignalsUnblocked([&] { opened = QDesktopServices::openUrl(u); });
    return opened;
}

void SetUrlOpener(std::function<bool(const std::string&)> opener) {
    const std::lock_guard<std::mutex> lock(OpenerLock());
    Opener() = std::move(opener);
}

}  // namespace plat::desktop
