// Worker threads. A thread is created suspended and runs Execute once started. It reaches the
// main thread through Synchronize (waits) and Queue (does not wait). Every live thread is
// registered so that shut-down can ask all of them to end and join them.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Sync.h"

namespace plat {

enum class ThreadPriority { Idle, Lowest, Lower, Normal, Higher, Highest, TimeCritical };

class Thread {
  public:
    Thread();
    virtual ~Thread();  // joins the thread when it was started
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    void Start();
    bool Started() const { return started_; }
    // Asks Execute to end: sets Terminated and calls WakeForTerminate.
    void Terminate();
    bool Terminated() const { return terminated_.load(); }
    bool Finished() const { return finished_.load(); }
    // Waits for Execute to return (pumps the main thread's handed-over work when called on it).
    void WaitFor();

    // A number of its own that no other thread of the process has or will have, unlike its
    // address, which the next thread object may get once this one is gone.
    std::uint64_t Serial() const { return serial_; }

    void SetName(const std::string& name) { name_ = name; }
    const std::string& Name() const { return name_; }
    // Taken when the thread starts: a level below Normal makes the thread nicer to the others.
    void SetPriority(ThreadPriority p) { priority_ = p; }
    // A thread marked free-on-terminate deletes itself when Execute returns; nobody may use it
    // afterwards. Only threads created with new may be marked, and only before Start.
    void SetFreeOnTerminate(bool on) { freeOnTerminate_ = on; }
    bool FreeOnTerminate() const { return freeOnTerminate_; }
    ThreadPriority Priority() const { return priority_; }

    // Called by Terminate so that a thread sleeping on its own events wakes up to see it.
    virtual void WakeForTerminate() {}

  protected:
    virtual void Execute() = 0;
    void Synchronize(std::function<void()> fn);
    void Queue(std::function<void()> fn);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string name_;
    const std::uint64_t serial_;
    ThreadPriority priority_ = ThreadPriority::Normal;
    std::atomic<bool> started_{false};  // set by a starter thread for a start handed aside
    bool freeOnTerminate_ = false;
    bool selfDeleting_ = false;
    std::atomic<bool> terminated_{false};
    std::atomic<bool> finished_{false};
    friend struct ThreadRunner;
};

// The calling thread's niceness (0 for the normal level; higher gives way to others).
int Current_Thread_Niceness();

// The event a worker thread waits for, which starts that thread at its first Set, on whichever
// thread sets it first (a later setter waits until it has started): a worker that only ever
// waits for its event is no thread until it is first needed. A worker asked to end before then
// is never started.
class Starting_Event : public Event {
  public:
    Starting_Event(bool manualReset, bool initialState) : Event(manualReset, initialState) {}
    // The worker to start; given once, before the event is first set.
    void Set_Worker(Thread* worker) { worker_ = worker; }
    void Set();

  private:
    Thread* worker_ = nullptr;
    std::once_flag started_;
};

// The cores this process may run on (at least one): a work split into parts for several threads
// takes no more parts than there are cores to run them.
int Usable_Cores();

// Every started thread that has not been destroyed.
namespace ThreadRegistry {
// Number of threads whose Execute has not returned.
int RunningCount();
// Terminates every registered thread and waits up to timeoutMs for all to finish, running the
// main thread's handed-over work meanwhile. True when all finished.
bool TerminateAndJoinAll(std::uint32_t timeoutMs);
// Whether the thread with this serial number still runs (its Execute has not returned).
bool Running(std::uint64_t serial);
// Names of the threads still running (for diagnostics).
std::string RunningNames();
// Asks the given threads to end and waits up to timeoutMs until all have finished, running the
// main thread's handed-over work meanwhile. A thread that has left the registry (one that freed
// itself) counts as finished: its pointer is then only compared, never used. Null entries are
// skipped. True when all finished.
bool TerminateAndJoin(const std::vector<Thread*>& threads, std::uint32_t timeoutMs);
}  // namespace ThreadRegistry

}  // namespace plat
