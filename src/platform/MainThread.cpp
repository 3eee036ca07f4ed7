#include "platform/MainThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace plat::MainThread {
namespace {

struct Job {
    std::function<void()> fn;
    bool* done = nullptr;  // set for Send: the sender waits for it
};

// Function-local so that threads started during static initialisation find them built.
struct State {
    std::mutex mutex;
    std::condition_variable done;
    std::deque<Job> jobs;
    std::function<void()> notifier;
    std::thread::id mainId = std::this_thread::get_id();
};
State& S() {
    static State s;
    return s;
}

void Enqueue(Job job) {
    std::function<void()> notifier;
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        S().jobs.push_back(std::move(job));
        notifier = S().notifier;
    }
    if (notifier) notifier();
}

}  // namespace

void Adopt() {
    S().mainId = std::this_thread::get_id();
}

bool IsCurrent() {
    return std::this_thread::get_id() == S().mainId;
}

void Send(std::function<void()> fn) {
    if (IsCurrent()) {
        fn();
        return;
    }
    bool done = false;
    Enqueue(Job{std::move(fn), &done});
    std::unique_lock<std::mutex> lock(S().mutex);
    S().done.wait(lock, [&] { return done; });
}

void Post(std::function<void()> fn) {
    Enqueue(Job{std::move(fn), nullptr});
}

bool CheckSynchronize() {
    if (!IsCurrent()) return false;
    bool ranAny = false;
    for (;;) {
        Job job;
        {
            std::lock_guard<std::mutex> lock(S().mutex);
            if (S().jobs.empty()) break;
            job = std::move(S().jobs.front());
            S().jobs.pop_front();
        }
        ranAny = true;
        // The sender must be released even when the call throws.
        struct Release {
            bool* done;
            ~Release() {
                if (!done) return;
                {
                    std::lock_guard<std::mutex> lock(S().mutex);
                    *done = true;
                }
                S().done.notify_all();
            }
        } release{job.done};
        job.fn();
    }
    return ranAny;
}

void SetWakeNotifier(std::function<void()> notifier) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().notifier = std::move(notifier);
}

}  // namespace plat::MainThread
