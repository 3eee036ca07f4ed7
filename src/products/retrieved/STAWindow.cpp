// The stability-index object: its buffers, the steps through which the humidity profile handler
// stores samples and file periods, and its display thread, which hands its steps to the chart.
#include "products/retrieved/STAWindow.h"

#include <algorithm>
#include <limits>

#include "files/Files.h"
#include "files/ProductFiles.h"
#include "link/InstrumentEvents.h"
#include "link/InstrumentState.h"
#include "link/Radiometer.h"
#include "platform/Controls.h"
#include "platform/Thread.h"
#include "products/common/CurrentSampleFile.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPCWindow.h"

STAWindow STAWin;

namespace sta {

// A null record gives six NaN values, not zeros, since zero is a valid index value. The order in
// the returned list must match the Stability_Index enum, because later code addresses the values
// by position only.
Index_Values Values_Of(const Stability_Indices* computed) {
    if (!computed) {
        Index_Values missing;
        missing.fill(std::numeric_limits<float>::quiet_NaN());
        return missing;
    }
    const Stability_Indices& r = *computed;
    return {r.LI, r.KOI, r.TTI, r.KI, r.SI, r.CAPE};
}

}  // namespace sta

namespace {

// Running index 50,003 lands in slot 3, over the sample stored as 3. The index must not be
// negative: -1 stays -1 under % and becomes a huge size_t, so callers test for an empty ring
// first.
std::size_t Slot(std::int32_t running) {
    return static_cast<std::size_t>(running % sta::Ring_Size);
}

using live::Zeroed;

}  // namespace

// The cast comes before the multiplication so that the sizes are computed as size_t; the value
// ring holds 300,000 floats.
STAWindow::STAWindow()
    : RainRing(Zeroed<std::uint8_t>(sta::Ring_Size)),
      CSRain(Zeroed<std::uint8_t>(sta::CS_Capacity)),
      CSTime(Zeroed<std::int32_t>(sta::CS_Capacity)),
      TimeRing(Zeroed<std::int32_t>(sta::Ring_Size)),
      ValueRing(Zeroed<float>(static_cast<std::size_t>(sta::Ring_Size) * sta::Index_Count)),
      CSValues(Zeroed<float>(static_cast<std::size_t>(sta::CS_Capacity) * sta::Index_Count)) {}

// The display thread is ended by the main window's shut-down (Stop_Display) before the buffers go.
STAWindow::~STAWindow() = default;

// Each index owns a block of 50,000 values: CAPE (5) of running index 50,003 is at 5 * 50,000 + 3
// = 250,003.
float STAWindow::Value(int index, std::int32_t running) const {
    return ValueRing[static_cast<std::size_t>(index) * sta::Ring_Size + Slot(running)];
}

std::int32_t STAWindow::Time_At(std::int32_t running) const {
    return TimeRing[Slot(running)];
}

std::uint8_t STAWindow::Flags_At(std::int32_t running) const {
    return RainRing[Slot(running)];
}

// With 49,999 as the newest index this gives 0; with 50,000 it gives 1, as slot 0 has been
// overwritten. An empty ring also gives 0, so the result alone does not prove that a sample
// exists.
std::int32_t STAWindow::Oldest_Held() const {
    const std::int32_t last = LastIndex.load();
    return last >= sta::Ring_Size ? last - (sta::Ring_Size - 1) : 0;
}

std::int32_t STAWindow::Newest_Time() const {
    // Loaded once, so the test and the slot use the same index even if a restart sets it to -1 in
    // between.
    const std::int32_t last = LastIndex.load();
    return last < 0 ? 0 : Time_At(last);
}

// ---- Producer side

bool STAWindow::Product_Active() {
    return Current_Instrument_State().ProductActive[sta::Product_Entry] != 0;
}

void STAWindow::Next_File_Period(const std::string& finalName) {
    if (!Product_Active()) return;
    // Closing comes before the new name is set, so the finished file is still renamed while its
    // own name is in place.
    Close_File_Period();
    plat::Lock lock(Period_Lock);
    FileStore.FinalNames[sta::Product_Entry] = finalName;
    PeriodIndex = -1;
    TmpIndexSTA = -1;
}

// Only the index goes back; old slots and SampleCount stay until the next sample, which takes slot
// 0 and sets the count to 1.
void STAWindow::Restart_Series() {
    if (Product_Active()) LastIndex = -1;
}

void STAWindow::Store_Sample(const Stability_Sample& sample) {
    if (!Product_Active()) return;
    plat::Lock lock(Period_Lock);
    const auto b = static_cast<std::size_t>(++TmpIndexSTA);
    ++PeriodIndex;
    TmpTime[b] = sample.Time;
    TmpRain[b] = sample.Flags;
    TmpValues[b] = sample.Values;
    // Append_Batch puts the index back to -1, so the next sample starts at entry 0 and does not
    // run past the ten-entry arrays.
    if (Staged_Age.Staged(TmpIndexSTA, sta::Batch)) Append_Batch();
    // The slot is complete before the new running index makes it visible to the display thread.
    const std::int32_t running = LastIndex.load() + 1;
    const std::size_t s = Slot(running);
    TimeRing[s] = sample.Time;
    RainRing[s] = sample.Flags;
    for (int i = 0; i < sta::Index_Count; ++i)
        ValueRing[static_cast<std::size_t>(i) * sta::Ring_Size + s] =
            sample.Values[static_cast<std::size_t>(i)];
    LastIndex = running;
    // Running index 0 gives 1; from 49,999 on the count stays at 50,000.
    SampleCount = std::min(running + 1, sta::Ring_Size);
    SamplesStored = 1;

    // The humidity window's switch governs this collection. Leaving here skips only the
    // current-sample part; batch and ring are already updated.
    if (!cs_file::Generation_Enabled(HPCWin.CSEnabled)) return;
    // An interval that holds more samples than the collection keeps the first 200.
    if (CSCount >= sta::CS_Capacity) {
        ++CS_Dropped;
        return;
    }
    const auto k = static_cast<std::size_t>(CSCount++);
    CSTime[k] = sample.CS_Time;
    CSRain[k] = sample.CS_Flags;
    // Unlike the ring, the six values of one sample lie together: CAPE of sample 2 is at 2 * 6 + 5
    // = 17.
    for (int i = 0; i < sta::Index_Count; ++i)
        CSValues[k * sta::Index_Count + static_cast<std::size_t>(i)] =
            sample.Values[static_cast<std::size_t>(i)];
}

// An interval without collected samples writes no file.
void STAWindow::CS_Interval_End(const std::string& datedName) {
    if (SamplesStored == 1 && CSCount > 0) CS_write(datedName);
}

void STAWindow::Sample_Shown() {
    if (!Product_Active()) return;
    live::Post_Request(DispFlags, sta::Request_New_Sample, hStartDispSTA);
    Events().Control_State(Instrument_Control::Stability_Choice, 0, true);
}

// ---- File periods

void STAWindow::New_File_Period() {
    plat::Lock lock(Period_Lock);
    // The qualified name calls the base class's step; unqualified, this method would call itself
    // without end.
    File_Period_Markers::New_File_Period();
    PeriodIndex = -1;
    TmpIndexSTA = -1;
}

// The index is cleared first, so a second close returns at once. The append must precede the
// rename, or the last staged samples would miss their file: of 13 samples with ten already
// appended, entries 0 to 2 are still waiting.
void STAWindow::Close_File_Period() {
    plat::Lock lock(Period_Lock);
    if (PeriodIndex < 0) return;
    PeriodIndex = -1;
    Append_Batch();
    FileStore.Rename_TMP_Files(static_cast<int>(sta::Product_Entry));
}

// Takes no lock itself; Store_Sample and Close_File_Period call it with Period_Lock held.
void STAWindow::Append_Batch() {
    if (TmpIndexSTA < 0) return;
    Stability_Samples samples;
    samples.Sample_Times = TmpTime;
    samples.Rain_Flags = TmpRain;
    samples.Index_Values = TmpValues;
    samples.Time_Reference = RAD.Time_Reference;
    samples.Index_Enabled = &IndexEnabled;
    FileStore.store_STA_temporary(&TmpIndexSTA, samples);
    TmpIndexSTA = -1;  // a batch the file could not take is not kept: its slots are needed
}

// ---- Display thread

void STAWindow::Start_Display() {
    if (DispThread) return;
    auto* thread = new TDisplaySTA();
    thread->SetFreeOnTerminate(true);
    DispThread = thread;
    thread->Start();
}

// The thread object frees itself when it ends, so the pointer is cleared here; that also lets
// Start_Display create a new thread.
void STAWindow::Stop_Display(std::uint32_t timeout_ms) {
    if (!DispThread) return;
    plat::ThreadRegistry::TerminateAndJoin({DispThread}, timeout_ms);
    DispThread = nullptr;
}

namespace {

// The display thread's idle gate: the object has none, and nobody waits on this one.
plat::Event& Unused_Gate() {
    // A function-local static outlives the threads, so the reference handed to their base class
    // stays valid.
    static plat::Event gate{true, true};
    return gate;
}

}  // namespace

// These are the same flag byte and event that Sample_Shown posts to, which is how a stored sample
// reaches New_Sample.
TDisplaySTA::TDisplaySTA()
    : Live_Display_Thread("Display_STA_Samples_Thread", STAWin.DispFlags, STAWin.hStartDispSTA, Unused_Gate(),
                          -1) {}

void TDisplaySTA::Read_Geometry() {
    Display_Step(Product::STA, Sample_Step::Geometry);
}

void TDisplaySTA::New_Sample() {
    Display_Step(Product::STA, Sample_Step::Sample);
}

void TDisplaySTA::Redraw_Panel() {
    Display_Step(Product::STA, Sample_Step::Redraw_Panel);
}

void TDisplaySTA::Relayout() {
    Display_Step(Product::STA, Sample_Step::Relayout);
}
