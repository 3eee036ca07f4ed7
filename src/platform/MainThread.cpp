#include "platform/MainThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/LazyForm.h"

namespace plat::MainThread {
namespace {

struct Job {
    std::function<void()> fn;
    bool* done = nullptr;  // set for Send: the sender waits for it
    // The sender's own wake. At the start every display thread waits on a first call at once: one
    // wake shared by all had each finished call rouse every one of them, only to find its own
    // call not done yet and queue again on the lock the main thread needs for the next call.
    std::condition_variable* finished = nullptr;
};

// Function-local so that threads started during static initialisation find them built.
struct State {
    std::mutex mutex;
    std::deque<Job> jobs;
    std::function<void()> notifier;
    // A wake of the message loop is on its way: work handed over meanwhile joins the batch it
    // will run, instead of waking the loop once more for each call.
    bool wakePending = false;
    std::thread::id mainId = std::this_thread::get_id();
};
State& S() {
    static State s;
    return s;
}

// The notifier to call when no wake is on its way (the caller holds the lock); null otherwise.
std::function<void()> Take_Wake() {
    if (S().wakePending || !S().notifier) return nullptr;
    S().wakePending = true;
    return S().notifier;
}

void Enqueue(Job job) {
    std::function<void()> notifier;
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        S().jobs.push_back(std::move(job));
        notifier = Take_Wake();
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
    std::condition_variable finished;
    Enqueue(Job{std::move(fn), &done, &finished});
    std::unique_lock<std::mutex> lock(S().mutex);
    finished.wait(lock, [&] { return done; });
}

void Post(std::function<void()> fn) {
    Enqueue(Job{std::move(fn), nullptr});
}

bool CheckSynchronize() {
    if (!IsCurrent()) return false;
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        S().wakePending = false;  // this run takes whatever the wake was for
    }
    bool ranAny = false;
    for (;;) {
        Job job;
        std::function<void()> notifier;
        {
            std::lock_guard<std::mutex> lock(S().mutex);
            if (S().jobs.empty()) break;
            job = std::move(S().jobs.front());
            S().jobs.pop_front();
            // A job may open a modal loop and not return for long: the work behind it must still
            // reach the main thread meanwhile, so a wake is kept on its way while any waits.
            if (!S().jobs.empty()) notifier = Take_Wake();
        }
        if (notifier) notifier();
        ranAny = true;
        // The sender must be released even when the call throws.
        struct Release {
            bool* done;
            std::condition_variable* finished;
            ~Release() {
                if (!done) return;
                // Woken under the lock: the sender, once it finds its call done, returns and
                // takes its wake with it.
                std::lock_guard<std::mutex> lock(S().mutex);
                *done = true;
                finished->notify_one();
            }
        } release{job.done, job.finished};
        try {
            job.fn();
        } catch (const Form_Creation_Failed&) {
            // A window made at its first use failed and has been shown: the work that wanted
            // it is dropped, the rest goes on.
        }
    }
    return ranAny;
}

void SetWakeNotifier(std::function<void()> notifier) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().notifier = std::move(notifier);
}

}  // namespace plat::MainThread
