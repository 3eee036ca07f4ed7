// The file store object: its state after construction, the hand-over of exports to its thread,
// and its teardown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>

#include "files/Files.h"
#include "files/TRAOBs.h"
#include "platform/Sync.h"
#include "platform/Thread.h"

namespace {

// Waits for the condition; the bound only ends a test that fails (a busy machine may be slow).
bool WaitUntil(const std::function<bool()>& condition, int ms = 30000) {
    const std::uint64_t deadline = plat::TickCount() + static_cast<std::uint64_t>(ms);
    while (!condition()) {
        if (plat::TickCount() > deadline) return false;
        plat::Sleep(2);
    }
    return true;
}

// Its export thread starts at the first export handed to it (an earlier test may have done so).
TEST(FileStoreObject, TheGlobalStoreIsBuiltBeforeTheProgramStarts) {
    ASSERT_NE(FileStore.RAOBThread, nullptr);
    EXPECT_FALSE(FileStore.RAOBThread->Finished());
}

TEST(FileStoreObject, StartsWithNoFinalNamesNoOpenFilesAndAnIdleExportThread) {
    Files store;
    for (const std::string& name : store.FinalNames) EXPECT_EQ(name, "#");
    for (std::int32_t h : store.OpenHandles) EXPECT_EQ(h, 0);
    EXPECT_EQ(store.OpenCount, 0);
    for (std::uint8_t started : store.TMPStarted) EXPECT_EQ(started, 0);
    EXPECT_EQ(store.RAOBBusy.load(), 0);
    EXPECT_EQ(store.Navigation_Table.size(), 2000u);
    // Its records stand in pages the store never clears: each reads as an empty one (all zeros).
    const auto bytes = std::as_bytes(store.Navigation_Table);
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](std::byte b) { return b == std::byte{0}; }));
    EXPECT_EQ(store.RAOBThread->Name(), "RAOB_File_Thread");
    EXPECT_FALSE(store.RAOBThread->Started());  // until the first export wakes it
    store.hRAOBEvent.Set();
    EXPECT_TRUE(store.RAOBThread->Started());
    plat::Sleep(30);
    EXPECT_FALSE(store.RAOBThread->Finished());
    EXPECT_EQ(store.RAOBThread->Requests_Taken(), 0);
}

TEST(FileStoreObject, AnExportHandedOverWhileOneRunsWaitsForItsTurn) {
    Files store;
    store.start_RAOB_export(RAOB_FROM_COMPLETION, 0, "TEMP/20240101.HPC");
    store.start_RAOB_export(RAOB_FROM_LEVEL2, 7, "TEMP/20240102.HPC");
    EXPECT_EQ(store.RAOBBaseName, "TEMP/20240102.HPC");
    EXPECT_EQ(store.RAOBLength, 7);
    EXPECT_EQ(store.RAOBSource, RAOB_FROM_LEVEL2);
    // Neither set exists, so each export ends without a file; both are taken.
    EXPECT_TRUE(
        WaitUntil([&] { return store.RAOBThread->Requests_Taken() == 2 && store.RAOBBusy.load() == 0; }));
}

TEST(FileStoreObject, DestroyingTheObjectStopsAndJoinsItsExportThread) {
    const int before = plat::ThreadRegistry::RunningCount();
    const std::uint64_t start = plat::TickCount();
    {
        Files store;
        EXPECT_EQ(plat::ThreadRegistry::RunningCount(), before);
        store.hRAOBEvent.Set();
        EXPECT_EQ(plat::ThreadRegistry::RunningCount(), before + 1);
    }
    EXPECT_EQ(plat::ThreadRegistry::RunningCount(), before);
    EXPECT_LT(plat::TickCount() - start, 1000u);
}

// A store whose export thread was never needed ends without starting it.
TEST(FileStoreObject, AStoreThatNeverExportedEndsWithoutAnExportThread) {
    const int before = plat::ThreadRegistry::RunningCount();
    auto store = std::make_unique<Files>();
    TRAOBs* thread = store->RAOBThread.get();
    EXPECT_FALSE(thread->Started());
    store.reset();
    EXPECT_EQ(plat::ThreadRegistry::RunningCount(), before);
}

}  // namespace
