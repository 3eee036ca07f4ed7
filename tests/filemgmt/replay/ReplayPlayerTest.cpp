// The replay's steps and pacing thread: one package per sample time in time order, new hourly
// files at the first sample and at each new hour, the source directory scanned at most every
// 10 s while nothing is open, and halt, continue and terminate at any moment.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "filemgmt/replay/ReplayPlayer.h"
#include "files/Files.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

using testsupport::Bytes;
using testsupport::ReadAt;

constexpr Sample_Time T0 = 3600 * 211112 - 20;  // 20 s before a full hour
const std::array<float, 2> Channels{22.24f, 23.04f};

std::string Brt_Bytes(const std::vector<Sample_Time>& times) {
    Bytes b;
    b.i32(FileCode::BRT).i32(static_cast<std::int32_t>(times.size())).i32(1).i32(2);
    b.f32(22.24f).f32(23.04f).f32(200.0f).f32(200.0f).f32(300.0f).f32(300.0f);
    for (Sample_Time t : times) b.i32(t).u8(0).f32(250.0f).f32(260.0f).f32(90.0f);
    return b.data;
}

std::array<std::int32_t, 12> Brt_Only() {
    std::array<std::int32_t, 12> on{};
    on[static_cast<int>(replay::Replay_Product::BRT)] = 1;
    return on;
}

// The sample time and the new-file marker of a handed package.
struct Package_Mark {
    Sample_Time time;
    bool new_file;
    bool operator==(const Package_Mark&) const = default;
};

class ReplayPlayer : public ::testing::Test {
  protected:
    void SetUp() override { source = testsupport::FreshDir("replay-player"); }
    void Put(const std::string& name, const std::string& bytes) {
        testsupport::WriteFileBytes(plat::fs::Join(source, name), bytes);
    }
    replay::Player_Links Links() {
        replay::Player_Links links;
        links.Hand_Package = [this](const std::vector<std::uint8_t>& p, const replay::Replay_Sample&) {
            const std::string bytes(p.begin(), p.end());
            std::lock_guard lock(mutex);
            handed.push_back({ReadAt<std::int32_t>(bytes, 7), ReadAt<std::uint16_t>(bytes, 39) == 0xFFFF});
            arrived.Set();
        };
        links.Layout = [] { return replay::Package_Layout{Channels, 0}; };
        links.File_Info_Pending = [] { return false; };
        links.Now = [this] { return now; };
        links.Log = [this](const std::string& m) { log.push_back(m); };
        return links;
    }
    replay::Replay_Steps Steps() {
        return replay::Replay_Steps(replay::Source_Walk(FileStore, source, Brt_Only()), Links());
    }
    std::string source;
    std::int64_t now = 1000;
    std::mutex mutex;
    std::vector<Package_Mark> handed;
    std::vector<std::string> log;
    plat::Event arrived{false, false};
};

TEST_F(ReplayPlayer, HandsOnePackagePerSampleTimeAndOpensNewFilesEachHour) {
    Put("A.BRT", Brt_Bytes({T0, T0 + 10, T0 + 20, T0 + 30}));
    replay::Replay_Steps steps = Steps();
    while (steps.Step() == replay::Step_Result::Handed || handed.empty()) {
    }
    const std::vector<Package_Mark> expected{{T0, true}, {T0 + 10, false}, {T0 + 20, true}, {T0 + 30, false}};
    EXPECT_EQ(handed, expected);
    EXPECT_EQ(steps.Clock(), T0 + 30);
}

TEST_F(ReplayPlayer, ScansTheSourceAtMostEveryTenSecondsWhileNothingIsOpen) {
    replay::Replay_Steps steps = Steps();
    EXPECT_EQ(steps.Step(), replay::Step_Result::Scanning);  // an empty directory
    Put("A.BRT", Brt_Bytes({T0}));
    now += 9;
    EXPECT_EQ(steps.Step(), replay::Step_Result::Scanning);  // too soon to look again
    now += 1;
    EXPECT_EQ(steps.Step(), replay::Step_Result::Handed);
    EXPECT_EQ(handed.size(), 1u);
}

TEST_F(ReplayPlayer, AThreadStartedHaltedWaitsThenContinuesAndTerminatesWithoutDeleting) {
    Put("A.BRT", Brt_Bytes({T0, T0 + 10, T0 + 20}));
    replay::Replay_Thread thread(Steps(), 200);
    thread.Halt();
    thread.Start();
    thread.Continue();
    ASSERT_EQ(arrived.Wait(10000), plat::WaitResult::Signaled);
    thread.Halt();
    thread.Terminate();
    thread.WaitFor();
    // Whatever was still open is set aside with the played files, byte for byte.
    EXPECT_FALSE(plat::fs::FileExists(plat::fs::Join(source, "A.BRT")));
    EXPECT_EQ(testsupport::ReadFileBytes(plat::fs::Join(source, "REPLAYED/A.BRT")),
              Brt_Bytes({T0, T0 + 10, T0 + 20}));
}

TEST(ReplayTick, IntervalFollowsTheSpeedWithinItsRange) {
    EXPECT_EQ(replay::Tick_Interval_Ms(1), 1000u);
    EXPECT_EQ(replay::Tick_Interval_Ms(200), 5u);
    EXPECT_EQ(replay::Tick_Interval_Ms(0), 1000u);
    EXPECT_EQ(replay::Tick_Interval_Ms(1000), 5u);
}

}  // namespace
