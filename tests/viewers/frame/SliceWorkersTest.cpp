// The threads the slices of a drawing run on: every part of a run runs at once on a thread of its
// own (parts that wait for each other at a barrier all finish), the first on the caller's; the
// threads stay for the next run, which may have fewer or more parts. Threads roused ahead of a
// run serve it as sleeping ones do, whatever the parts of the rouse; a meeting's task runs once,
// before any part goes on.
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "viewers/frame/SliceWorkers.h"

namespace {

struct Run_Seen {
    std::vector<int> Times;
    std::set<std::thread::id> Threads;
    std::thread::id First;
};

Run_Seen Run_Meeting(viewer::Slice_Workers& workers, int parts) {
    Run_Seen seen;
    seen.Times.assign(static_cast<std::size_t>(parts), 0);
    std::mutex m;
    std::barrier meet(parts);
    workers.Run(parts, [&](std::size_t part) {
        meet.arrive_and_wait();  // returns only once every part runs
        std::lock_guard lock(m);
        ++seen.Times[part];
        seen.Threads.insert(std::this_thread::get_id());
        if (part == 0) seen.First = std::this_thread::get_id();
    });
    return seen;
}

TEST(SliceWorkers, EveryPartRunsOnceAtTheSameTimeOnAThreadOfItsOwnRunAfterRun) {
    viewer::Slice_Workers workers;
    for (int parts : {4, 1, 6, 2, 6, 3}) {
        const Run_Seen seen = Run_Meeting(workers, parts);
        EXPECT_EQ(seen.Times, std::vector<int>(static_cast<std::size_t>(parts), 1)) << parts;
        EXPECT_EQ(seen.Threads.size(), static_cast<std::size_t>(parts)) << parts;
        EXPECT_EQ(seen.First, std::this_thread::get_id()) << parts;
    }
    // The threads of the largest run are kept, no more.
    EXPECT_EQ(workers.Threads(), 5);
}

TEST(SliceWorkers, WarmedThreadsServeTheFirstRun) {
    viewer::Slice_Workers workers;
    workers.Warm(3);
    EXPECT_EQ(workers.Threads(), 2);
    const Run_Seen seen = Run_Meeting(workers, 3);
    EXPECT_EQ(seen.Times, std::vector<int>(3, 1));
    EXPECT_EQ(workers.Threads(), 2);
}

TEST(SliceWorkers, RousedThreadsServeTheNextRunsWhateverTheRousesParts) {
    viewer::Slice_Workers workers;
    // rouse parts, run parts: as many, more, fewer, and a rouse too small to wake anyone
    const std::pair<int, int> cases[] = {{4, 4}, {2, 5}, {6, 3}, {1, 4}, {5, 1}};
    for (auto [rouse, parts] : cases) {
        workers.Rouse(rouse);
        for (int again = 0; again < 2; ++again) {
            const Run_Seen seen = Run_Meeting(workers, parts);
            EXPECT_EQ(seen.Times, std::vector<int>(static_cast<std::size_t>(parts), 1))
                << rouse << " " << parts;
            EXPECT_EQ(seen.Threads.size(), static_cast<std::size_t>(parts)) << rouse << " " << parts;
        }
    }
    EXPECT_EQ(workers.Threads(), 5);
}

TEST(SliceWorkers, ManyShortRunsInARowLoseNoPart) {
    // Runs that follow each other at once, some with threads roused, some with parts left out:
    // a part that missed its wake-up would hang the run, one run twice would show in the count.
    viewer::Slice_Workers workers;
    std::vector<std::atomic<int>> times(6);
    int expected[6] = {};
    for (int run = 0; run < 300; ++run) {
        const int parts = 1 + run * 7 % 6;
        if (run % 3 == 0) workers.Rouse(6 - parts % 3);
        workers.Run(parts, [&](std::size_t part) { times[part].fetch_add(1); });
        for (int p = 0; p < parts; ++p) ++expected[p];
    }
    for (int p = 0; p < 6; ++p) EXPECT_EQ(times[p].load(), expected[p]) << p;
}

TEST(SliceWorkers, AMeetingsTaskRunsOnceBeforeAnyPartGoesOn) {
    viewer::Slice_Workers workers;
    for (int parts : {1, 3, 6}) {
        std::atomic<int> tasks{0}, arrived{0};
        std::vector<int> tasksSeen(static_cast<std::size_t>(parts), -1), arrivedSeen(tasksSeen);
        viewer::Slice_Meeting meet(parts, [&] { tasks.fetch_add(1); });
        workers.Run(parts, [&](std::size_t part) {
            arrived.fetch_add(1);
            meet.Arrive_And_Wait();
            tasksSeen[part] = tasks.load();
            arrivedSeen[part] = arrived.load();
        });
        EXPECT_EQ(tasksSeen, std::vector<int>(static_cast<std::size_t>(parts), 1)) << parts;
        EXPECT_EQ(arrivedSeen, std::vector<int>(static_cast<std::size_t>(parts), parts)) << parts;
    }
}

TEST(SliceWorkers, EndWhileRousedOrBetweenRuns) {
    // Ending joins every thread, awake or asleep.
    {
        viewer::Slice_Workers workers;
        workers.Rouse(4);
    }
    {
        viewer::Slice_Workers workers;
        workers.Rouse(3);
        EXPECT_EQ(Run_Meeting(workers, 3).Times, std::vector<int>(3, 1));
        workers.Rouse(5);
    }
    SUCCEED();
}

}  // namespace
