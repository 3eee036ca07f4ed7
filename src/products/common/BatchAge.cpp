/*
 * Stores staged batches that are full or old enough. Store_Aged_Batches walks the Aged_Products
 * table, whose entries either hand a batch's lock, age, index and size to Store_If_Due or call the
 * product's own Store_Aged_Batch. Batch_Age keeps just the time of the first sample, so the index
 * must tell whether a batch exists at all. The ages share one replaceable clock with a mutex of
 * its own, which Store_If_Due takes while it holds the product's lock.
 */
#include "products/common/BatchAge.h"

#include <mutex>

#include "link/Radiometer.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/LPRWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/radiometric/SLHKDWindow.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "products/retrieved/STAWindow.h"

namespace live {

namespace {

struct Batch_Clock {
    std::mutex mutex;
    std::function<std::uint64_t()> now;
};
Batch_Clock& Clock() {
    // Made at first use, so the order in which the files' statics are set up does not matter.
    static Batch_Clock c;
    return c;
}

void Store_Scalar_Batch(Scalar_Chart& c) {
    Store_If_Due(c.Period_Lock, c.Staged_Age, c.TmpIndex, scalar::Buffer_Size, [&c] { c.Append_Block(); });
}

void Store_Housekeeping_Batch(Housekeeping_Store& s) {
    Store_If_Due(s.Period_Lock, s.Staged_Age, s.TmpCount, hkd::Batch, [&s] { s.Append_Staged(); });
}

// Every product's batch: its lock, age, index word, size and store. A product with a second file
// (spectrum, cloud base, attenuation spectrum) stores it with the first.
void (*const Aged_Products[])() = {
    [] {
        Store_If_Due(BRTWin.Period_Lock, BRTWin.Staged_Age, BRTWin.TmpCount, brt::Batch,
                     [] { BRTWin.Append_Staged(); });
    },
    [] {
        Store_If_Due(IRTWin.Period_Lock, IRTWin.Staged_Age, IRTWin.TmpCount, irt::Batch,
                     [] { IRTWin.Append_Staged(); });
    },
    [] {
        Store_If_Due(BLBWin.Period_Lock, BLBWin.Staged_Age, BLBWin.TmpCount, blb::Batch,
                     [] { BLBWin.Append_Staged(); });
    },
    [] { Store_Housekeeping_Batch(HKDWin); },
    [] { Store_Housekeeping_Batch(SlaveHKDWin); },
    [] {
        // A second batch of HKDWin with its own lock, age and index: it falls due independently of
        // the housekeeping batch above.
        Store_If_Due(HKDWin.LV0_Period_Lock, HKDWin.LV0_Staged_Age, HKDWin.LV0TmpCount, lv0::Batch,
                     [] { HKDWin.Append_LV0_Staged(); });
    },
    [] {
        Store_If_Due(METWin.Period_Lock, METWin.Staged_Age, METWin.TmpLast, met::Block,
                     [] { METWin.Append_Block(); });
    },
    [] {
        Store_If_Due(ATNWin.Period_Lock, ATNWin.Staged_Age, ATNWin.TmpIndexATN, atn::Batch,
                     [] { ATNWin.Append_Staged(); });
    },
    [] {
        Store_If_Due(IWVWin.Tracking_Lock, IWVWin.TRK_Staged_Age, IWVWin.TmpIndexTRK, trk::Batch,
                     [] { IWVWin.Append_Tracking(); });
    },
    [] { Store_Scalar_Batch(IWVWin); },
    [] { Store_Scalar_Batch(LWPWin); },
    [] {
        Store_If_Due(STAWin.Period_Lock, STAWin.Staged_Age, STAWin.TmpIndexSTA, sta::Batch,
                     [] { STAWin.Append_Batch(); });
    },
    [] { TPCWin.Store_Aged_Batch(); },
    [] { TPBWin.Store_Aged_Batch(); },
    [] { HPCWin.Store_Aged_Batch(); },
    [] { LPRWin.Store_Aged_Batch(); },
};

}  // namespace

std::uint64_t Batch_Clock_Ms() {
    Batch_Clock& c = Clock();
    std::lock_guard<std::mutex> lock(c.mutex);
    // A set clock runs with the mutex held, so it must not call Batch_Clock_Ms or Set_Batch_Clock:
    // std::mutex is not recursive.
    return c.now ? c.now() : plat::TickCount();
}

void Set_Batch_Clock(std::function<std::uint64_t()> clock) {
    Batch_Clock& c = Clock();
    std::lock_guard<std::mutex> lock(c.mutex);
    // Start times already taken stay as they are, so a batch staged before the change is measured
    // against the new clock.
    c.now = std::move(clock);
}

bool Batch_Age::Staged(std::int32_t index, std::int32_t capacity) {
    // Later samples leave the time alone, so the batch is as old as its first sample.
    if (index == 0) since_ = Batch_Clock_Ms();
    return Due(index, capacity);
}

bool Batch_Age::Due(std::int32_t index, std::int32_t capacity) const {
    if (index < 0) return false;
    // Slots count from 0: a capacity of 100 is full at index 99. With its first sample at 5,000
    // ms, a batch is due from 65,000 ms on, however few samples it holds.
    return index >= capacity - 1 || Batch_Clock_Ms() >= since_ + Batch_Age_Limit_Ms;
}

void Store_If_Due(plat::CriticalSection& lock, const Batch_Age& age, const std::int32_t& index,
                  std::int32_t capacity, const std::function<void()>& store) {
    // The flag is tested here to leave early and again under the lock, since it may have been set
    // in between. A busy lock is not waited for.
    if (RAD.StoringTemporaries || !lock.TryEnter()) return;
    // index is a reference so that its value is read here, with the lock held; a copy made by the
    // caller could be out of date.
    if (!RAD.StoringTemporaries && age.Due(index, capacity)) store();
    lock.Leave();
}

void Store_Aged_Batches() {
    for (void (*store)() : Aged_Products) store();
}

}  // namespace live
