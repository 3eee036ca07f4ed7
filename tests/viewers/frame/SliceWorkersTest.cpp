// The threads the slices of a drawing run on: every part of a run runs at once on a thread of its
// own (parts that wait for each other at a barrier all finish), the first on the caller's; the
// threads stay for the next run, which may have fewer or more parts.
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <mutex>
#include <set>
#include <thread>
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

}  // namespace
