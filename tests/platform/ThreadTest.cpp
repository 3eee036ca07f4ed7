#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/MainThread.h"
#include "platform/StartsAside.h"
#include "platform/Sync.h"
#include "platform/Thread.h"

namespace {

TEST(Event, AutoResetReleasesOneWaitAndResetsItself) {
    plat::Event e(false, false);
    EXPECT_EQ(e.Wait(10), plat::WaitResult::Timeout);
    e.Set();
    EXPECT_EQ(e.Wait(0), plat::WaitResult::Signaled);
    EXPECT_EQ(e.Wait(10), plat::WaitResult::Timeout);
}

TEST(Event, ManualResetStaysSignalledUntilReset) {
    plat::Event e(true, true);
    EXPECT_EQ(e.Wait(0), plat::WaitResult::Signaled);
    EXPECT_EQ(e.Wait(0), plat::WaitResult::Signaled);
    e.Reset();
    EXPECT_EQ(e.Wait(10), plat::WaitResult::Timeout);
}

// Two threads hand a turn back and forth through two auto-reset events, each set while the other
// side is about to sleep or already asleep: a wake lost between the look at the signal and the
// sleep shows as a wait that runs out.
TEST(Event, AHandOverBackAndForthLosesNoWake) {
    plat::Event ping(false, false), pong(false, false);
    constexpr int kRounds = 20000;
    std::atomic<int> lost{0};
    std::thread other([&] {
        for (int i = 0; i < kRounds; ++i) {
            if (ping.Wait(5000) != plat::WaitResult::Signaled) ++lost;
            pong.Set();
        }
    });
    for (int i = 0; i < kRounds; ++i) {
        ping.Set();
        if (pong.Wait(5000) != plat::WaitResult::Signaled) ++lost;
    }
    other.join();
    EXPECT_EQ(lost.load(), 0);
}

// Sleepers that are already asleep: a manual-reset event releases them all at once, an
// auto-reset event one for each time it is set, and never one more.
TEST(Event, SleepersAreReleasedAllByAManualEventAndOneEachByAnAutoEvent) {
    constexpr int kSleepers = 4;
    using Clock = std::chrono::steady_clock;
    // Waits up to a generous bound for the count; a wake that never comes runs it out.
    auto reaches = [](const std::atomic<int>& n, int wanted) {
        const auto end = Clock::now() + std::chrono::seconds(5);
        while (n.load() < wanted && Clock::now() < end) std::this_thread::yield();
        return n.load() >= wanted;
    };
    for (const bool manual : {true, false}) {
        SCOPED_TRACE(manual ? "manual reset" : "auto reset");
        plat::Event e(manual, false);
        std::atomic<int> released{0}, started{0};
        std::vector<std::thread> sleepers;
        for (int i = 0; i < kSleepers; ++i)
            sleepers.emplace_back([&] {
                ++started;
                if (e.Wait(manual ? 60000 : 2000) == plat::WaitResult::Signaled) ++released;
            });
        ASSERT_TRUE(reaches(started, kSleepers));
        if (manual) {
            e.Set();
            EXPECT_TRUE(reaches(released, kSleepers));
            // Sleepers a faulty wake left asleep are let go before the threads are joined.
            while (released.load() < kSleepers) e.Set();
        } else {
            // Each set is taken before the next, so that none falls on a signal still standing;
            // the last sleeper waits out its time.
            for (int i = 0; i < kSleepers - 1; ++i) {
                e.Set();
                EXPECT_TRUE(reaches(released, i + 1));
            }
        }
        for (auto& t : sleepers) t.join();
        EXPECT_EQ(released.load(), manual ? kSleepers : kSleepers - 1);
        EXPECT_EQ(e.IsSet(), manual);
    }
}

TEST(CriticalSection, TheOwnerMayEnterAgainOthersWait) {
    plat::CriticalSection cs;
    plat::Lock outer(cs);
    {
        plat::Lock inner(cs);  // recursion on the owning thread
    }
    std::atomic<bool> got{true};
    std::thread other([&] { got = cs.TryEnter(); });
    other.join();
    EXPECT_FALSE(got);
}

// A worker that sleeps on its wake event and reports to the main thread.
class Worker : public plat::Thread {
  public:
    plat::Event wake{false, false};
    std::atomic<int> rounds{0};
    std::thread::id syncThread;
    ~Worker() override {
        Terminate();
        WaitFor();
    }
    void WakeForTerminate() override { wake.Set(); }

  protected:
    void Execute() override {
        while (!Terminated()) {
            wake.Wait();
            if (Terminated()) break;
            ++rounds;
            Synchronize([this] { syncThread = std::this_thread::get_id(); });
        }
    }
};

TEST(Thread, IsCreatedSuspendedAndSynchronizesWithTheMainThread) {
    Worker w;
    w.SetName("Test_Worker_Thread");
    w.wake.Set();
    plat::Sleep(20);
    EXPECT_EQ(w.rounds.load(), 0);  // not started yet
    w.Start();
    plat::Application::Instance().ProcessUntil([&] { return w.rounds.load() == 1; }, 2000);
    plat::Application::Instance().ProcessUntil([&] { return w.syncThread != std::thread::id(); }, 2000);
    EXPECT_EQ(w.syncThread, std::this_thread::get_id());
}

// A level below Normal makes the started thread nicer by its step; Normal and the levels above it
// leave the thread at the level of the one that started it, and the starter keeps its own.
TEST(Thread, APriorityBelowNormalMakesTheThreadNicerToTheOthers) {
    class Reporter : public plat::Thread {
      public:
        std::atomic<int> niceness{-100};

      protected:
        void Execute() override { niceness = plat::Current_Thread_Niceness(); }
    };
    const int own = plat::Current_Thread_Niceness();
    const struct {
        plat::ThreadPriority level;
        int step;
    } cases[] = {{plat::ThreadPriority::Lower, 5},  {plat::ThreadPriority::Lowest, 10},
                 {plat::ThreadPriority::Idle, 19},  {plat::ThreadPriority::Normal, 0},
                 {plat::ThreadPriority::Higher, 0}, {plat::ThreadPriority::TimeCritical, 0}};
    for (const auto& c : cases) {
        Reporter r;
        r.SetPriority(c.level);
        r.Start();
        r.WaitFor();
        EXPECT_EQ(r.niceness.load(), std::min(19, own + c.step)) << static_cast<int>(c.level);
    }
    EXPECT_EQ(plat::Current_Thread_Niceness(), own);
}

TEST(Thread, ShutDownWakesAndJoinsEveryRegisteredThread) {
    Worker a, b;
    a.SetName("A");
    b.SetName("B");
    a.Start();
    b.Start();
    EXPECT_GE(plat::ThreadRegistry::RunningCount(), 2);  // registered when started
    EXPECT_TRUE(plat::ThreadRegistry::TerminateAndJoinAll(2000));
    EXPECT_TRUE(a.Finished());
    EXPECT_TRUE(b.Finished());
    EXPECT_EQ(plat::ThreadRegistry::RunningNames(), "");
}

TEST(Thread, JoiningOnTheMainThreadKeepsSynchronizedCallsFlowing) {
    // A thread blocked in Synchronize must not dead-lock a main thread that waits for it.
    class SyncAtEnd : public plat::Thread {
      protected:
        void Execute() override {
            plat::Sleep(20);
            Synchronize([] {});
        }
    } t;
    t.Start();
    t.Terminate();
    t.WaitFor();
    EXPECT_TRUE(t.Finished());
}

TEST(Thread, AFreeOnTerminateThreadDeletesItselfAndShutDownWaitsForIt) {
    static std::atomic<int> destroyed{0};
    class OneShot : public plat::Thread {
      public:
        ~OneShot() override { ++destroyed; }

      protected:
        void Execute() override {
            plat::Sleep(30);
            Synchronize([] {});
        }
    };
    destroyed = 0;
    for (int i = 0; i < 3; ++i) {
        auto* t = new OneShot;
        t->SetFreeOnTerminate(true);
        t->Start();
    }
    EXPECT_TRUE(plat::ThreadRegistry::TerminateAndJoinAll(2000));
    EXPECT_EQ(destroyed.load(), 3);
}

// Starts handed aside: the threads exist once the scope is over as far as anyone can ask, and an
// end asked for at once still finds, ends and joins each of them.
TEST(StartsAside, ThreadsNotedInTheScopeAreStartedForEveryoneWhoAsksOnceItEnds) {
    Worker a, b;
    {
        const plat::Starts_Aside aside;
        a.Start();
        b.Start();
        a.Start();  // a second start changes nothing
        EXPECT_FALSE(a.Started());
        EXPECT_FALSE(b.Started());
    }
    EXPECT_GE(plat::ThreadRegistry::RunningCount(), 2);
    EXPECT_TRUE(a.Started());
    EXPECT_TRUE(b.Started());
    a.wake.Set();
    plat::Application::Instance().ProcessUntil([&] { return a.rounds.load() == 1; }, 2000);
    EXPECT_EQ(a.rounds.load(), 1);
    EXPECT_TRUE(plat::ThreadRegistry::TerminateAndJoin({&a, &b}, 2000));
    EXPECT_TRUE(a.Finished());
    EXPECT_TRUE(b.Finished());
}

TEST(StartsAside, AThreadEndedOrDestroyedRightAfterTheScopeIsStartedFirst) {
    static std::atomic<int> destroyed{0};
    class Waits_For_End : public plat::Thread {
      public:
        plat::Event wake{false, false};
        ~Waits_For_End() override { ++destroyed; }
        void WakeForTerminate() override { wake.Set(); }

      protected:
        void Execute() override {
            while (!Terminated()) wake.Wait();
        }
    };
    destroyed = 0;
    auto* freeing = new Waits_For_End;
    freeing->SetFreeOnTerminate(true);
    auto owned = std::make_unique<Worker>();
    {
        const plat::Starts_Aside aside;
        freeing->Start();
        owned->Start();
    }
    // The owner lets its worker go at once: the starter must not create it afterwards.
    owned.reset();
    EXPECT_TRUE(plat::ThreadRegistry::TerminateAndJoin({freeing}, 2000));
    EXPECT_EQ(destroyed.load(), 1);
}

TEST(StartsAside, AThreadGoneBeforeTheScopeEndsIsNeverStarted) {
    const int before = plat::ThreadRegistry::RunningCount();
    {
        const plat::Starts_Aside aside;
        auto w = std::make_unique<Worker>();
        w->Start();
        w.reset();
    }
    EXPECT_EQ(plat::ThreadRegistry::RunningCount(), before);
}

TEST(StartsAside, AStartOnAnotherThreadMeanwhileIsNotHeldBack) {
    Worker w;
    const plat::Starts_Aside aside;
    std::thread other([&] { w.Start(); });
    other.join();
    EXPECT_TRUE(w.Started());
}

// A worker that only waits for its event and counts the wakes it handled.
class Event_Worker : public plat::Thread {
  public:
    plat::Starting_Event wake{false, false};
    std::atomic<int> runs{0};     // times Execute was entered: one thread, however it started
    std::atomic<int> handled{0};  // wakes it acted on
    plat::Event handledOne{false, false};

    Event_Worker() { wake.Set_Worker(this); }
    ~Event_Worker() override {
        Terminate();
        WaitFor();
    }
    void WakeForTerminate() override { wake.Set(); }

  protected:
    void Execute() override {
        ++runs;
        while (!Terminated()) {
            wake.Wait();
            if (Terminated()) break;
            ++handled;
            handledOne.Set();
        }
    }
};

TEST(StartingEvent, TheWorkerStartsAtTheFirstWakeFromAnyThreadAndDoesItsJob) {
    Event_Worker w;
    EXPECT_FALSE(w.Started());
    std::thread other([&] { w.wake.Set(); });
    other.join();
    ASSERT_EQ(w.handledOne.Wait(5000), plat::WaitResult::Signaled);
    EXPECT_TRUE(w.Started());
    // Later wakes reach the same thread.
    w.wake.Set();
    ASSERT_EQ(w.handledOne.Wait(5000), plat::WaitResult::Signaled);
    EXPECT_EQ(w.handled.load(), 2);
    EXPECT_EQ(w.runs.load(), 1);
}

TEST(StartingEvent, FirstWakesFromManyThreadsAtOnceStartOneThread) {
    Event_Worker w;
    std::atomic<bool> go{false};
    std::vector<std::thread> setters;
    for (int i = 0; i < 8; ++i)
        setters.emplace_back([&] {
            while (!go.load()) std::this_thread::yield();
            w.wake.Set();
        });
    go = true;
    for (std::thread& t : setters) t.join();
    ASSERT_EQ(w.handledOne.Wait(5000), plat::WaitResult::Signaled);
    EXPECT_EQ(w.runs.load(), 1);
    EXPECT_TRUE(plat::ThreadRegistry::TerminateAndJoinAll(2000));
    EXPECT_EQ(w.runs.load(), 1);
}

// A program that never needed the worker ends without one: asking it to end (as the shut-down
// and its owner do) starts nothing, nor does a wake afterwards.
TEST(StartingEvent, AWorkerNeverWokenIsNeverStartedAndEndsAtOnce) {
    auto w = std::make_unique<Event_Worker>();
    EXPECT_TRUE(plat::ThreadRegistry::TerminateAndJoinAll(2000));
    w->Terminate();
    w->wake.Set();
    EXPECT_FALSE(w->Started());
    EXPECT_EQ(w->runs.load(), 0);
    EXPECT_FALSE(w->Finished());
    w.reset();  // joins nothing
}

TEST(MainThread, PostedWorkRunsInOrderOnTheMainThread) {
    std::vector<int> order;
    std::thread poster([&] {
        for (int i = 0; i < 5; ++i) plat::MainThread::Post([&order, i] { order.push_back(i); });
    });
    poster.join();
    plat::Application::Instance().ProcessUntil([&] { return order.size() == 5; }, 2000);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

// Work handed over in a burst reaches a message loop that only waits for events (a modal box),
// in order; a job that itself opens a modal loop does not hold back the work queued behind it.
TEST(MainThread, HandedOverWorkReachesModalLoopsInOrderEvenBehindAJobThatOpensOne) {
    plat::Form outer, inner;
    std::vector<int> order;
    std::thread worker([&] {
        plat::MainThread::Post([&] {
            inner.ShowModal();
            order.push_back(-1);
        });
        for (int i = 0; i < 100; ++i) plat::MainThread::Post([&order, i] { order.push_back(i); });
        plat::MainThread::Post([&] { inner.SetModalResult(plat::mr::Ok); });
        plat::MainThread::Post([&] { outer.SetModalResult(plat::mr::Ok); });
    });
    EXPECT_EQ(outer.ShowModal(), plat::mr::Ok);
    worker.join();
    ASSERT_EQ(order.size(), 101u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(order.back(), -1);
}

// Many threads that wait for the main thread at once are all served by the one message loop.
TEST(MainThread, SynchronousCallsFromManyThreadsAllReturn) {
    plat::Form box;
    std::atomic<int> served{0};
    std::vector<std::thread> senders;
    for (int t = 0; t < 8; ++t)
        senders.emplace_back([&] {
            for (int i = 0; i < 50; ++i) plat::MainThread::Send([&] { ++served; });
        });
    std::thread closer([&] {
        for (auto& s : senders) s.join();
        plat::MainThread::Post([&] { box.SetModalResult(plat::mr::Ok); });
    });
    box.ShowModal();
    closer.join();
    EXPECT_EQ(served.load(), 8 * 50);
}

// Each waiting thread is released by its own call and by no other: it finds its call done when
// it returns, however many wait beside it.
TEST(MainThread, EachSynchronousCallReturnsOnlyOnceItRan) {
    plat::Form box;
    std::atomic<int> early{0};
    std::atomic<int> served{0};
    std::vector<std::thread> senders;
    for (int t = 0; t < 12; ++t)
        senders.emplace_back([&] {
            for (int i = 0; i < 30; ++i) {
                bool ran = false;
                plat::MainThread::Send([&] {
                    ran = true;
                    ++served;
                });
                if (!ran) ++early;
            }
        });
    std::thread closer([&] {
        for (auto& s : senders) s.join();
        plat::MainThread::Post([&] { box.SetModalResult(plat::mr::Ok); });
    });
    box.ShowModal();
    closer.join();
    EXPECT_EQ(early.load(), 0);
    EXPECT_EQ(served.load(), 12 * 30);
}

}  // namespace
