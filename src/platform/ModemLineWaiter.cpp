#include "platform/ModemLineWaiter.h"

#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <chrono>

namespace plat {

namespace {

// Interrupts the driver's wait when the port closes; the handler only has to exist, so that the
// signal ends the wait with EINTR instead of ending the process.
int WakeSignal() {
    static const int signo = [] {
        const int s = SIGRTMIN + 7;
        struct sigaction a {};
        a.sa_handler = [](int) {};
        sigemptyset(&a.sa_mask);
        a.sa_flags = 0;  // no SA_RESTART: the wait must return
        sigaction(s, &a, nullptr);
        return s;
    }();
    return signo;
}

// A driver that takes the wait but never reports (some adapters) shows itself by changes found
// only when a wait ran out; after this many without any report the port is polled instead.
constexpr int kMissedBeforePolling = 3;

}  // namespace

ModemLineWaiter::ModemLineWaiter(int fd) : fd_(fd) {
    WakeSignal();
    thread_ = std::thread([this] { Run(); });
}

ModemLineWaiter::~ModemLineWaiter() {
    stop_ = true;
    // The signal may come just before the thread enters the driver's wait: send it again until
    // the thread has ended.
    while (!ended_.load()) {
        pthread_kill(thread_.native_handle(), WakeSignal());
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, std::chrono::milliseconds(5), [this] { return ended_.load(); });
    }
    thread_.join();
}

void ModemLineWaiter::Run() {
    while (!stop_.load()) {
        const int r = ioctl(fd_, TIOCMIWAIT, TIOCM_CTS | TIOCM_DSR | TIOCM_RNG);
        if (r != 0 && errno == EINTR) continue;
        std::lock_guard<std::mutex> lock(mutex_);
        if (r == 0) {
            ++changes_;
        } else {
            // Refused (EINVAL, ENOTTY) or hung up (EIO): nothing more will be reported.
            usable_ = false;
            changed_.notify_all();
            break;
        }
        changed_.notify_all();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
    changed_.notify_all();
}

std::uint64_t ModemLineWaiter::Changes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return changes_;
}

bool ModemLineWaiter::WaitBeyond(std::uint64_t seen, int ms) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(ms > 0 ? ms : 0), [&] {
        return changes_ != seen || !usable_.load();
    }) && changes_ != seen;
}

void ModemLineWaiter::NoteMissedChange() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (changes_ == 0 && ++missed_ >= kMissedBeforePolling) usable_ = false;
}

}  // namespace plat
