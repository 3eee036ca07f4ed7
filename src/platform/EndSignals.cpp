// The system's requests to end the program: TERM (a shut-down or a kill), INT (Ctrl+C in the
// terminal) and HUP (the terminal was closed). The signals are blocked in every thread from the
// program's start, and one thread waits for them: it hands the first request to the main
// thread, which ends the program in order. Signals that come with the first one (a tool that
// signals the process and its group) are the same request; only one that comes a while later,
// while the orderly end runs, ends the process at once (EndRequestGate).
#include "platform/EndSignals.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/Application.h"
#include "platform/EndRequestGate.h"
#include "platform/MainThread.h"
#include "platform/Sync.h"

namespace plat {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

sigset_t gCaught;  // the end signals this program takes
pthread_t gWaiter;
bool gCatching = false;
EndRequestGate gGate;

// A signal ignored when the program started (nohup, a background job of a script) stays ignored.
bool IgnoredAtStart(int signo) {
    struct sigaction current {};
    return ::sigaction(signo, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

[[noreturn]] void EndAtOnce(int signo) {
    ::_exit(128 + signo);
}

void WaitForEndSignals() {
    for (;;) {
        const int signo = ::sigwaitinfo(&gCaught, nullptr);
        if (signo < 0) continue;
        switch (gGate.Arrived(TickCount())) {
            case EndRequestGate::Decision::Request:
                MainThread::Post([] { Application::Instance().EndRequested(); });
                break;
            case EndRequestGate::Decision::SameRequest:
                break;
            case EndRequestGate::Decision::EndAtOnce:
                EndAtOnce(signo);
        }
    }
}

// Runs in a thread that has the signals unblocked (the main thread while it starts another
// program, or a thread older than the catching): passes the signal on to the waiting thread.
void PassOnEndSignal(int signo) {
    const int savedErrno = errno;
    ::pthread_kill(gWaiter, signo);
    errno = savedErrno;
}

sigset_t AllEndSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signo : kEndSignals) sigaddset(&set, signo);
    return set;
}

}  // namespace

void StartWithoutEndSignals(const std::function<void()>& start) {
    const sigset_t ends = AllEndSignals();
    sigset_t previous;
    ::pthread_sigmask(SIG_BLOCK, &ends, &previous);
    start();
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

void WithEndSignalsUnblocked(const std::function<void()>& fn) {
    if (!gCatching) {
        fn();
        return;
    }
    sigset_t previous;
    ::pthread_sigmask(SIG_UNBLOCK, &gCaught, &previous);
    fn();
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

void Application::CatchEndSignals(std::function<void()> onEndRequest) {
    onEndRequest_ = std::move(onEndRequest);
    if (gCatching) return;
    sigemptyset(&gCaught);
    for (int signo : kEndSignals)
        if (!IgnoredAtStart(signo)) sigaddset(&gCaught, signo);
    // Blocked here, the signals stay blocked in every thread started from now on, the waiting
    // one included, which takes them with sigwaitinfo.
    ::pthread_sigmask(SIG_BLOCK, &gCaught, nullptr);
    std::thread waiter(WaitForEndSignals);
    gWaiter = waiter.native_handle();
    waiter.detach();

    struct sigaction action {};
    action.sa_handler = PassOnEndSignal;
    action.sa_mask = gCaught;
    action.sa_flags = SA_RESTART;
    for (int signo : kEndSignals)
        if (sigismember(&gCaught, signo)) ::sigaction(signo, &action, nullptr);
    gCatching = true;
}

void Application::EndRequested() {
    // Outside the message loop (while the windows are created) the request waits for it.
    if (running_) {
        DeliverEndRequest();
    } else {
        endRequestWaiting_ = true;
    }
}

void OrderlyEndBegun() {
    gGate.OrderlyEndBegun();
}

void Application::DeliverEndRequest() {
    OrderlyEndBegun();
    if (onEndRequest_) {
        onEndRequest_();
    } else {
        Terminate();
    }
}

}  // namespace plat
