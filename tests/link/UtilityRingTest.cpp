// The utility ring and the radiometer object's start state.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "acquisition/TUtility.h"
#include "link/LinkTestSupport.h"
#include "platform/Sync.h"

namespace {

using linktest::LinkTest;
using linktest::PumpUntil;

TEST(RadiometerObject, StartsWithGatesOpenWakeEventsClearAndAnIdleMasterWorker) {
    // An object of its own: the program's one has been through the tests run before this one.
    const auto fresh = std::make_unique<Radiometer>();
    const Radiometer& r = *fresh;
    for (int ms = 0; ms < 2; ++ms) {
        EXPECT_TRUE(r.hSyncLevel2[ms].IsSet());
        EXPECT_TRUE(r.hPackageAcqReady[ms].IsSet());
        EXPECT_FALSE(r.hStartLevel2[ms].IsSet());
        EXPECT_FALSE(r.hAcquirePackage[ms].IsSet());
    }
    // The worker exists and is idle; its thread starts at its first wake (not at the start).
    EXPECT_TRUE(r.Utility[0] != nullptr);
    EXPECT_TRUE(r.UtilityIdle[0]);
    EXPECT_EQ(r.S6W, '#');
    EXPECT_EQ(r.ResponseText, "responding");
}

class UtilityRing : public LinkTest {
  protected:
    void SetUp() override {
        LinkTest::SetUp();
        // The worker holds each code until the test releases it, so that codes can be posted
        // while it is busy.
        RAD.Utility[0]->Code_Handler = [this](std::uint8_t code) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                run.push_back(code);
            }
            started.Set();
            release.Wait(5000);
        };
    }
    void TearDown() override {
        release.Set();
        PumpUntil([] { return RAD.UtilityIdle[0].load() != 0; });
        RAD.Utility[0]->Code_Handler = nullptr;
        LinkTest::TearDown();
    }
    std::vector<int> Run() {
        std::lock_guard<std::mutex> lock(mutex);
        return run;
    }
    std::mutex mutex;
    std::vector<int> run;
    plat::Event started{false, false}, release{true, false};
};

TEST_F(UtilityRing, APendingCodeIsNotQueuedTwiceAndAllRunOnePerWakeUp) {
    RAD.hUtilityQueueEmpty[0].Reset();
    RAD.Post_Utility_Command(8, 0);
    ASSERT_EQ(started.Wait(5000), plat::WaitResult::Signaled);  // the worker is running code 8
    EXPECT_FALSE(RAD.UtilityIdle[0]);
    RAD.Post_Utility_Command(8, 0);  // still counts as waiting
    RAD.Post_Utility_Command(5, 0);
    RAD.Post_Utility_Command(5, 0);
    RAD.Post_Utility_Command(1, 0);
    release.Set();
    EXPECT_EQ(RAD.hUtilityQueueEmpty[0].Wait(5000), plat::WaitResult::Signaled);
    EXPECT_EQ(Run(), (std::vector<int>{8, 5, 1}));
    EXPECT_TRUE(RAD.UtilityIdle[0]);
    EXPECT_EQ(RAD.UtilityReadCount[0], RAD.UtilityWriteCount[0]);
}

TEST_F(UtilityRing, CodesForTheSlaveWaitUntilItsWorkerExists) {
    // As before the first slave connection: a worker that an earlier test started is ended.
    if (TUtility* worker = RAD.Utility[1]) {
        worker->Terminate();
        worker->WaitFor();
        delete worker;
        RAD.Utility[1] = nullptr;
        RAD.SlaveUtilityStarted = 0;
    }
    const std::uint32_t before = RAD.UtilityWriteCount[1];
    RAD.Post_Utility_Command(13, 1);
    RAD.Post_Utility_Command(13, 1);
    EXPECT_EQ(RAD.UtilityWriteCount[1] - before, 1u);
    EXPECT_EQ(RAD.UtilityReadCount[1], before);
    // The next test finds the slave's ring empty.
    std::lock_guard<std::mutex> lock(RAD.UtilityLock[1]);
    RAD.UtilityReadCount[1] = RAD.UtilityWriteCount[1];
    RAD.UtilityIdle[1] = 1;
    RAD.hUtility[1].Reset();
}

TEST_F(UtilityRing, CodesPostedFromManyThreadsAreNeitherLostNorLeftWaiting) {
    RAD.Utility[0]->Code_Handler = [this](std::uint8_t code) {
        std::lock_guard<std::mutex> lock(mutex);
        run.push_back(code);
    };
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t)
        posters.emplace_back([t] {
            for (int i = 0; i < 200; ++i)
                RAD.Post_Utility_Command(static_cast<std::uint8_t>(1 + (t * 7 + i) % 34), 0);
        });
    for (auto& p : posters) p.join();
    // A code posted just as the worker found its ring empty must still run.
    EXPECT_TRUE(PumpUntil([] { return RAD.UtilityIdle[0].load() != 0; }));
    EXPECT_EQ(RAD.UtilityReadCount[0], RAD.UtilityWriteCount[0]);
    std::vector<int> r = Run();
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    EXPECT_EQ(r.size(), 34u);
}

}  // namespace
