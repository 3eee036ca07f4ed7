#include "products/common/LiveDisplayScheme.h"

#include <algorithm>
#include <cstdio>

#include "base/ProgramSettings.h"
#include "base/SampleTime.h"
#include "files/Files.h"
#include "files/OwnNames.h"
#include "link/InstrumentState.h"
#include "link/Radiometer.h"
#include "platform/Files.h"
#include "products/common/LiveSampleFields.h"

namespace {

constexpr const char* Naming_Routine = "LiveDisplayScheme --> Period_File_Name";

bool Replaying() {
    return Current_Instrument_State().AutoViewerActive != 0;
}

// The name a period tries first: a replay keeps the replayed hour's name; a measurement's period
// is dated by the package that opened it, else by its first sample.
std::string First_Period_Name(const std::string& base, std::int32_t sample_time) {
    if (Replaying()) return base;
    const std::int32_t start = RAD.Period_Start_Time.load();
    return Dated_Period_Name(base, start != 0 ? start : sample_time);
}

}  // namespace

std::string Dated_Period_Name(const std::string& base, std::int32_t time) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    Sec2001_to_DateTime(time, year, month, day, hour, minute, second);
    char suffix[40];
    std::snprintf(suffix, sizeof suffix, "_%02d%02d%02d_%02d%02d%02d", year - 2000, month, day, hour, minute,
                  second);
    return base + suffix;
}

std::string Period_File_Name(const std::string& base, std::int32_t sample_time,
                             const std::string& extension) {
    const std::string& dir = Current_Settings().DataDir;
    return Period_File_Name(base, sample_time, [&](const std::string& name) {
        return own_names::Held_In(dir, name + extension);
    });
}

std::string Period_File_Name(const std::string& base, std::int32_t sample_time,
                             const std::function<bool(const std::string&)>& taken) {
    const std::string first = First_Period_Name(base, sample_time);
    if (!taken(first)) return first;
    // The files of an earlier measurement or replay hold that name (a clock set back, a start within
    // the same second, the same hour replayed again): they stay, and this period takes a copy number
    // before the date, a replay's the opening package's, a measurement's its first sample's.
    const std::int32_t start = RAD.Period_Start_Time.load();
    const std::int32_t dated = Replaying() && start != 0 ? start : sample_time;
    return own_names::First_Free_Copy(
        [&](int copy) {
            return Dated_Period_Name(copy == 1 ? base : base + "_" + std::to_string(copy), dated);
        },
        [&](const std::string& name) { return name == first || taken(name); });
}

std::string Name_File_Period(const std::string& base, std::int32_t sample_time,
                             const std::string& extension) {
    std::string name = Period_File_Name(base, sample_time, extension);
    if (name.empty())
        FileStore.log_access_error(
            plat::err::AlreadyExists,
            Current_Settings().DataDir + First_Period_Name(base, sample_time) + extension, FOP_OPEN,
            Naming_Routine);
    return name;
}

std::string Period_Final_Name(const std::string& name, const std::string& extension) {
    return name.empty() ? std::string(No_Final_Name) : Current_Settings().DataDir + name + extension;
}

namespace live {

void Post_Request(std::uint8_t& flags, std::uint8_t bit, plat::Event& wake) {
    std::atomic_ref<std::uint8_t>(flags).fetch_or(bit);
    wake.Set();
}

bool Take_Request(std::uint8_t& flags, std::uint8_t bit) {
    return (std::atomic_ref<std::uint8_t>(flags).fetch_and(static_cast<std::uint8_t>(~bit)) & bit) != 0;
}

std::atomic<std::int32_t>& Skipped_Hand_Overs() {
    static std::atomic<std::int32_t> skipped{0};
    return skipped;
}

Wait_End Wait_Bounded(plat::Event& event, const std::function<bool()>& stop, std::uint32_t limit_ms,
                      std::atomic<std::int32_t>* slow_waits) {
    bool counted = false;
    for (std::uint32_t waited = 0;; waited += Wait_Slice_Ms) {
        if (event.Wait(std::min(Wait_Slice_Ms, limit_ms - std::min(waited, limit_ms))) ==
            plat::WaitResult::Signaled)
            return Wait_End::Set;
        if (stop && stop()) return Wait_End::Stopped;
        if (waited + Wait_Slice_Ms >= limit_ms) return Wait_End::Timed_Out;
        if (slow_waits && !counted) {
            ++*slow_waits;
            counted = true;
        }
    }
}

bool Wait_For_Gate(plat::Event& gate, const std::function<bool()>& stop,
                   std::atomic<std::int32_t>* slow_waits, std::uint32_t limit_ms) {
    const Wait_End end = Wait_Bounded(gate, stop, limit_ms, slow_waits);
    if (end == Wait_End::Timed_Out) ++Skipped_Hand_Overs();
    return end == Wait_End::Set;
}

bool Hand_Over_Gate(plat::Event& gate, const std::function<bool()>& stop,
                    std::atomic<std::int32_t>* slow_waits) {
    if (!Wait_For_Gate(gate, stop, slow_waits)) return false;
    gate.Reset();
    return true;
}

bool Take_Product_Bit(std::atomic<std::int32_t>& word, std::int32_t bit) {
    return (word.fetch_and(~bit) & bit) != 0;
}

void Carry_Product_Marks(std::uint8_t& requests, std::int32_t bit) {
    std::uint8_t marks = 0;
    if (Take_Product_Bit(RAD.New_File_Flags, bit)) marks |= Carry_New_File;
    if (Take_Product_Bit(RAD.New_Meas_Flags, bit)) marks |= Carry_Restart;
    std::atomic_ref<std::uint8_t>(requests).fetch_or(marks);
}

std::uint8_t Take_Carried_Marks(std::uint8_t& requests) {
    return std::atomic_ref<std::uint8_t>(requests).exchange(0);
}

Live_Display_Thread::Live_Display_Thread(const std::string& name, std::uint8_t& flags, plat::Event& wake,
                                         plat::Event& gate, int mirror_index)
    : flags_(flags), wake_(wake), gate_(gate), mirror_(mirror_index) {
    SetName(name);
}

void Live_Display_Thread::WakeForTerminate() {
    wake_.Set();
}

void Live_Display_Thread::Set_Mirror(std::uint8_t value) {
    auto& mirrors = Current_Settings().SyncEventState;
    if (mirror_ >= 0 && static_cast<std::size_t>(mirror_) < mirrors.size())
        std::atomic_ref<std::uint8_t>(mirrors[static_cast<std::size_t>(mirror_)]).store(value);
}

void Live_Display_Thread::Run_New_Sample() {
    gate_.Reset();
    Set_Mirror(0);
    deferred_ = false;
    New_Sample();
    if (deferred_) return;
    End_Sample();
}

void Live_Display_Thread::End_Sample() {
    ++Steps_Run;
    gate_.Set();
    Set_Mirror(1);
}

void Live_Display_Thread::Execute() {
    while (!Terminated()) {
        // No time-out: the end sets the wake event too, and a thread per live object that woke
        // five times a second to look for it kept the processor from resting.
        wake_.Wait();
        if (Terminated()) break;
        // The geometry is read before the requests are taken, so that what the wake serves
        // matches it; a class that reads it inside its sample step needs no call of its own then.
        const bool inSample = Geometry_In_Sample_Step();
        if (!inSample) Read_Geometry();
        const bool sample = Take_Request(flags_, 0x02);
        if (inSample && !sample) Read_Geometry();
        if (sample) Run_New_Sample();
        if (Take_Request(flags_, 0x01)) Redraw_Panel();
        if (Take_Request(flags_, 0x08)) Redraw_Charts();
        if (Take_Request(flags_, 0x04)) Relayout();
    }
    // A sample handed over just before the end is still stored: its producer saw the gate open.
    if (Take_Request(flags_, 0x02)) Run_New_Sample();
}

}  // namespace live
