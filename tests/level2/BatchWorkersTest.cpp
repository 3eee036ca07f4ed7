// The batch run's worker slots: a thread waiting for the disk lends its slot and goes on at once
// when it is back, and a tree transformed by several workers that lend their slots gives the
// files one worker gives; several workers take the largest files first.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "export/AsciiFixtures.h"
#include "level2/TAutoTrans.h"
#include "level2/WorkerSlots.h"
#include "retrieval/RetrievalFixtures.h"
#include "support/TempDir.h"

using namespace fixtures;
using ascii_fixture::Channel_Sample;
using testsupport::ReadFileBytes;

namespace {

TEST(WorkerSlots, ALentSlotLetsAWaitingThreadInAndTheLenderGoesOnWithoutWaiting) {
    worker_slots::Slots slots(1);
    {
        const worker_slots::Lent_While_Waiting none;  // no slot held: nothing lent
        EXPECT_EQ(slots.Free(), 1);
    }
    const worker_slots::Slot mine(slots);
    EXPECT_EQ(slots.Free(), 0);
    std::promise<void> taken, release;
    std::thread other([&] {
        const worker_slots::Slot theirs(slots);  // waits for the lent slot
        taken.set_value();
        release.get_future().wait();
    });
    {
        const worker_slots::Lent_While_Waiting lent;
        taken.get_future().wait();
        EXPECT_EQ(slots.Free(), 0);
    }
    // Back from the disk while the other still holds the slot: one more at work than slots.
    EXPECT_EQ(slots.Free(), -1);
    release.set_value();
    other.join();
    EXPECT_EQ(slots.Free(), 0);
}

constexpr Sample_Time T0 = 760000000;
const std::vector<float> Frequencies = {51.26f, 52.28f, 54.94f, 58.0f};

void Write_Day(const std::string& path, int samples, Sample_Time t0) {
    std::vector<Channel_Sample> brt;
    for (int k = 0; k < samples; ++k) {
        std::vector<float> tb;
        for (std::size_t c = 0; c < Frequencies.size(); ++c)
            tb.push_back(200.0f + 20.0f * static_cast<float>(c) + 0.01f * static_cast<float>(k));
        brt.push_back({t0 + k, static_cast<std::uint8_t>(k % 2), tb, 90.0f});
    }
    ascii_fixture::Write_Brightness(FileStore, DataFileType::BRT, path, Frequencies, brt);
}

std::string Temperature_Retrieval() {
    Ret_Text t;
    t.Line("RT=0").Line("TS=0").Line("HS=0").Line("PS=0").Line("I1=0").Line("I2=0").Line("DY=0");
    t.List("FR=", Frequencies).List("AG=", {90}).List("AL=", {0, 500, 1000});
    return t.Section("OS=", {{280.0f}, {275.0f}, {270.0f}}).Section("TL=", Coefficients(3, 4, 0.02f)).Text();
}

// More base names than workers, of different lengths, so that the slots change hands in no
// fixed order.
TEST(BatchWorkers, SeveralWorkersLendingTheirSlotsStoreEveryBaseNameAsOneWorkerDoes) {
    Clear_Retrievals();
    Write_Retrieval("TPROFILE_TROP/TPT_A.RET", Temperature_Retrieval());
    const std::string dir = testsupport::FreshDir("BATCHWORKERS");
    constexpr int Days = 7;
    for (int d = 0; d < Days; ++d)
        Write_Day(dir + "D" + std::to_string(d) + ".BRT", 40 + 30 * d, T0 + 86400 * d);
    auto run = [&](int workers, const std::string& prefix) {
        TAutoTrans t(true);
        t.TakeFromWindow = false;
        t.DataDir = dir;
        t.Workers = workers;
        t.Config.BaseName = prefix;
        t.AutoRetNames = {"NONE", "NONE", "NONE", "NONE", "NONE", "TPT_A.RET", "NONE", "NONE"};
        t.Start();
        t.WaitFor();
        EXPECT_EQ(t.BaseNamesDone, Days) << workers;
        EXPECT_EQ(t.StoredFiles.size(), static_cast<std::size_t>(Days)) << workers;
    };
    run(1, "ONE");
    run(3, "THREE");
    for (int d = 0; d < Days; ++d) {
        const std::string one = ReadFileBytes(dir + "ONE-D" + std::to_string(d) + ".TPC");
        EXPECT_GT(one.size(), 40u + 30u * static_cast<std::size_t>(d)) << d;
        EXPECT_EQ(ReadFileBytes(dir + "THREE-D" + std::to_string(d) + ".TPC"), one) << d;
    }
}

// A long day begun last would keep one worker busy while the others wait at the end.
TEST(BatchWorkers, SeveralWorkersTakeTheLargestFilesFirstAndOneWorkerKeepsTheTreesOrder) {
    const std::string dir = testsupport::FreshDir("BATCHORDER");
    const int samples[] = {40, 100, 40, 70};
    for (int d = 0; d < 4; ++d) Write_Day(dir + "D" + std::to_string(d) + ".BRT", samples[d], T0 + 86400 * d);
    const std::vector<batch::Base_Item> items = batch::Base_Names(dir);
    ASSERT_EQ(items.size(), 4u);
    struct Case {
        int workers;
        std::vector<std::size_t> order;
    };
    for (const Case& c : {Case{1, {0, 1, 2, 3}}, Case{2, {1, 3, 0, 2}}, Case{4, {1, 3, 0, 2}}})
        EXPECT_EQ(TAutoTrans::Work_Order(items, c.workers), c.order) << c.workers;
}

}  // namespace
