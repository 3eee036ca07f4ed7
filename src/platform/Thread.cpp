#include "platform/Thread.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/EndSignals.h"
#include "platform/MainThread.h"
#include "platform/StartsAside.h"
#include "platform/Sync.h"

namespace plat {

struct Thread::Impl {
    std::thread thread;
    // Held by Start until the thread object is stored, so that a thread that ends at once
    // finds its own handle when it detaches itself.
    std::mutex launch;
    std::atomic<bool> aside{false};  // noted by a Starts_Aside: started by its starter thread
};

namespace {
// Function-local so that threads started during static initialisation find them built, and never
// destroyed: a thread object held by a global goes at the program's exit after every static built
// later than that global, which the order the program's libraries are linked in decides.
std::mutex& RegistryMutex() {
    static std::mutex& m = *new std::mutex;
    return m;
}
std::vector<Thread*>& Registry() {
    static std::vector<Thread*>& r = *new std::vector<Thread*>;
    return r;
}

void Register(Thread* t) {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    Registry().push_back(t);
}
void Unregister(Thread* t) {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    Registry().erase(std::remove(Registry().begin(), Registry().end(), t), Registry().end());
}

// Batches of starts handed aside and not yet done.
struct Aside_Starts {
    std::mutex mutex;
    std::condition_variable done;
    int pending = 0;
};
Aside_Starts& Asides() {
    // Never destroyed: a starter may still be at work when the program ends at once.
    static Aside_Starts& a = *new Aside_Starts;
    return a;
}
// The starts of this thread's innermost Starts_Aside, if one lives.
thread_local std::vector<Thread*>* tNoting = nullptr;

// Threads that delete themselves and have not yet finished doing so.
std::atomic<int>& SelfDeletingCount() {
    static std::atomic<int> n{0};
    return n;
}
}  // namespace

struct ThreadRunner {
    static void Launch(Thread* t) {
        t->started_ = true;
        Register(t);
        std::lock_guard<std::mutex> launching(t->impl_->launch);
        StartWithoutEndSignals([t] { t->impl_->thread = std::thread(&ThreadRunner::Run, t); });
    }
    static void Launch_Aside(Thread* t) {
        try {
            Launch(t);
        } catch (...) {
            // No thread could be made: nobody is to wait for its end.
            t->finished_.store(true);
        }
    }
    // A thread below the normal level gives way to the window and the link: its own niceness
    // goes up (on this system each thread has one). Above the normal level the thread keeps it:
    // raising needs a privilege an operator's account does not have, and a thread the account
    // could not slow down again must not depend on it.
    static void Apply_Priority(ThreadPriority p) {
        int nicer = 0;
        switch (p) {
            case ThreadPriority::Idle:
                nicer = 19;
                break;
            case ThreadPriority::Lowest:
                nicer = 10;
                break;
            case ThreadPriority::Lower:
                nicer = 5;
                break;
            default:
                return;
        }
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()),
                    std::min(19, Current_Thread_Niceness() + nicer));
    }
    static void Run(Thread* t) {
        { std::lock_guard<std::mutex> wait(t->impl_->launch); }
        // The system's tools (top -H, perf, /proc) then tell the threads apart; the system keeps
        // 15 characters of a name.
        if (!t->Name().empty()) pthread_setname_np(pthread_self(), t->Name().substr(0, 15).c_str());
        Apply_Priority(t->Priority());
        try {
            t->Execute();
        } catch (...) {
            // An escaping exception ends the thread; it must not end the program.
        }
        if (!t->freeOnTerminate_) {
            t->finished_.store(true);
            return;
        }
        // Leave the registry before the object goes, so that shut-down never touches a thread
        // that is half destroyed; shut-down still waits until the deletion has finished.
        ++SelfDeletingCount();
        Unregister(t);
        t->finished_.store(true);
        t->selfDeleting_ = true;
        t->impl_->thread.detach();
        delete t;
        --SelfDeletingCount();
    }
};

namespace {
std::uint64_t Next_Serial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Thread::Thread() : impl_(std::make_unique<Impl>()), serial_(Next_Serial()) {
    // The registry is built before any thread object, so that it outlives every one, a global
    // object's worker started only after the global was built (at its first wake) included.
    RegistryMutex();
    Registry();
}

Thread::~Thread() {
    if (impl_->aside) {
        // Still noted by a scope of this thread: its starter must not see it.
        if (tNoting) tNoting->erase(std::remove(tNoting->begin(), tNoting->end(), this), tNoting->end());
        Wait_For_Starts_Aside();
    }
    if (started_ && !selfDeleting_) {
        terminated_.store(true);
        WaitFor();
        if (impl_->thread.joinable()) impl_->thread.join();
        Unregister(this);
    }
}

void Thread::Start() {
    if (started_ || impl_->aside) return;
    if (tNoting) {
        impl_->aside = true;
        tNoting->push_back(this);
        return;
    }
    ThreadRunner::Launch(this);
}

void Thread::Terminate() {
    terminated_.store(true);
    WakeForTerminate();
}

void Thread::WaitFor() {
    if (impl_->aside) Wait_For_Starts_Aside();
    if (!started_) return;
    if (std::this_thread::get_id() == impl_->thread.get_id()) return;
    while (!finished_.load()) {
        if (MainThread::IsCurrent()) MainThread::CheckSynchronize();
        Sleep(2);
    }
    if (impl_->thread.joinable()) impl_->thread.join();
}

void Thread::Synchronize(std::function<void()> fn) {
    MainThread::Send(std::move(fn));
}

void Thread::Queue(std::function<void()> fn) {
    MainThread::Post(std::move(fn));
}

Starts_Aside::Starts_Aside() : outer_(tNoting) {
    tNoting = &threads_;
}

Starts_Aside::~Starts_Aside() {
    tNoting = outer_;
    if (threads_.empty()) return;
    Aside_Starts& a = Asides();
    {
        std::lock_guard<std::mutex> lock(a.mutex);
        ++a.pending;
    }
    // The starter blocks the end signals as every worker does; the workers it makes inherit that.
    StartWithoutEndSignals([threads = std::move(threads_)] {
        std::thread([threads] {
            for (Thread* t : threads) ThreadRunner::Launch_Aside(t);
            Aside_Starts& starts = Asides();
            std::lock_guard<std::mutex> lock(starts.mutex);
            --starts.pending;
            starts.done.notify_all();
        }).detach();
    });
}

void Wait_For_Starts_Aside() {
    Aside_Starts& a = Asides();
    std::unique_lock<std::mutex> lock(a.mutex);
    a.done.wait(lock, [&a] { return a.pending == 0; });
}

void Starting_Event::Set() {
    std::call_once(started_, [this] {
        if (worker_ && !worker_->Terminated()) worker_->Start();
    });
    Event::Set();
}

namespace ThreadRegistry {

int RunningCount() {
    Wait_For_Starts_Aside();
    std::lock_guard<std::mutex> lock(RegistryMutex());
    return static_cast<int>(std::count_if(Registry().begin(), Registry().end(),
                                          [](Thread* t) { return !t->Finished(); })) +
           SelfDeletingCount().load();
}

bool Running(std::uint64_t serial) {
    Wait_For_Starts_Aside();
    std::lock_guard<std::mutex> lock(RegistryMutex());
    return std::any_of(Registry().begin(), Registry().end(),
                       [serial](Thread* t) { return t->Serial() == serial && !t->Finished(); });
}

std::string RunningNames() {
    Wait_For_Starts_Aside();
    std::lock_guard<std::mutex> lock(RegistryMutex());
    std::string names;
    for (Thread* t : Registry()) {
        if (t->Finished()) continue;
        if (!names.empty()) names += ", ";
        names += t->Name().empty() ? std::string("(unnamed)") : t->Name();
    }
    return names;
}

bool TerminateAndJoinAll(std::uint32_t timeoutMs) {
    Wait_For_Starts_Aside();
    {
        std::lock_guard<std::mutex> lock(RegistryMutex());
        for (Thread* t : Registry()) t->Terminate();
    }
    const std::uint64_t end = TickCount() + timeoutMs;
    while (RunningCount() > 0) {
        if (MainThread::IsCurrent()) MainThread::CheckSynchronize();
        if (TickCount() >= end) return false;
        Sleep(2);
    }
    return true;
}

bool TerminateAndJoin(const std::vector<Thread*>& threads, std::uint32_t timeoutMs) {
    Wait_For_Starts_Aside();
    auto registered = [](Thread* t) {
        return std::find(Registry().begin(), Registry().end(), t) != Registry().end();
    };
    {
        std::lock_guard<std::mutex> lock(RegistryMutex());
        for (Thread* t : threads)
            if (t && registered(t)) t->Terminate();
    }
    const std::uint64_t end = TickCount() + timeoutMs;
    for (;;) {
        bool running = SelfDeletingCount().load() > 0;
        {
            std::lock_guard<std::mutex> lock(RegistryMutex());
            for (Thread* t : threads)
                if (t && registered(t) && !t->Finished()) running = true;
        }
        if (!running) return true;
        if (MainThread::IsCurrent()) MainThread::CheckSynchronize();
        if (TickCount() >= end) return false;
        Sleep(2);
    }
}

}  // namespace ThreadRegistry

int Current_Thread_Niceness() {
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    return errno == 0 ? now : 0;
}

int Usable_Cores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace plat
