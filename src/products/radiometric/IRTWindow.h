// The live infrared radiometer object IRTWin: the averaged infrared samples of the master (one or
// two sky temperatures in °C and the viewing angle), handed from the level-2 thread to the display
// thread TDispIRT through the live display scheme. The thread keeps them in a history for the
// infrared chart of the "BTs" page (drawn by its display, live/radiometric/IRTChart.h), stages them
// in batches for the growing IRT file (and the cloud base height, while a temperature profile
// exists, for CBHWin's CBH file), and accumulates the current-sample files CS.IRT and CS.CBH.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Sync.h"
#include "products/common/BatchAge.h"
#include "products/common/LiveSampleFields.h"
#include "products/common/ZeroedArray.h"

class TDispIRT;

// Table sizes of the object; every count that indexes them is checked against them.
namespace irt {
constexpr int Max_Channels = 2;       // infrared channels kept
constexpr int Rows = 3;               // channel 1, channel 2, viewing angle
constexpr int History_Size = 100000;  // samples of the history ring
constexpr int Batch = 200;            // records appended to IRT.TMP at once
constexpr int CS_Capacity = 3000;     // samples of one current-sample interval
constexpr int Shift_Capacity = 600;   // longest shifting average
constexpr int Max_Profile_Levels = 100;

// Request bits of DispFlags.
constexpr std::uint8_t Request_Redraw = 0x01;
constexpr std::uint8_t Request_New_Sample = 0x02;
constexpr std::uint8_t Request_Relayout = 0x04;

// The infrared bit of RAD's contents, new-file and display-restart words.
constexpr std::int32_t Product_Bit = 0x40;
}  // namespace irt

// A running mean over the last Length values (over all values so far while fewer have come).
struct Shifting_Average {
    std::int32_t Pos = 0, Filling = 1;
    float Sum = 0;
    std::array<float, irt::Shift_Capacity> Buf{};
    float Next(float v, int length);
    void Reset() {
        Pos = 0;
        Filling = 1;
        Sum = 0;
    }
};

class IRTWindow : public Latest_Sample_Stamp, public File_Period_Markers, public Product_Averaging {
  public:
    IRTWindow();
    ~IRTWindow();
    IRTWindow(const IRTWindow&) = delete;
    IRTWindow& operator=(const IRTWindow&) = delete;

    std::array<std::int32_t, 2> Period_Marker2{-1, -1};  // the second file period
    // Where the temperature profile for the cloud base height comes from: 0 none yet in this
    // measurement, 1 a single profile, 2 the composite profile. The profile handlers copy the
    // profile (K, lowest level first; heights in m) before they set it.
    std::int32_t ProfileSource = 0;
    std::int32_t ProfileLevels = 0;
    std::array<float, irt::Max_Profile_Levels> ProfileTemps{};
    std::array<float, irt::Max_Profile_Levels> ProfileHeights{};

    // Current-sample file: interval in minutes as chosen in the settings, and whether the file
    // is written.
    std::int32_t CSInterval = 10;
    std::int32_t CSEnabled = 0;

    // ---- Live display scheme
    std::uint8_t DispFlags = 0;
    plat::Event hStartDispIRT{false, false};
    plat::Event hSyncDispIRT{true, true};
    TDispIRT* DispIRT = nullptr;  // the display thread, started with the master's threads
    // Held by the new-sample step while it stores and by the storing sweep of all file periods.
    plat::CriticalSection Period_Lock;

    // ---- The delivered sample (written by the level-2 thread while the gate is closed)
    static constexpr std::uint8_t Take_New_File = 0x01, Take_Restart = 0x02;
    std::int32_t SampleTime = 0;
    std::uint8_t SampleRain = 0;
    std::int32_t Channels = 0;  // 1 or 2
    std::array<float, irt::Max_Channels> Values{};
    float Angle = 0;
    // The cloud base height of the interval (m) and whether it exists (a temperature profile was
    // there for at least one sample of the interval).
    float Latest_CBH = 0;
    std::uint8_t CBH_Valid = 0;
    std::uint8_t Sample_Requests = 0;
    std::uint8_t SampleValid = 0;

    // ---- File period
    std::string File_Base;
    std::string IRTFileName;
    std::uint8_t File_Name_Set = 0;
    std::uint8_t CBH_Period = 0;  // the open period has stored cloud base heights
    std::int32_t FileSamples = -1;
    std::int32_t TmpCount = -1;                          // last staged record, -1 .. 199
    live::Batch_Age Staged_Age;                          // of the staged batch
    live::Zeroed_Array<std::int32_t> TimeTmp;            // [Batch]
    live::Zeroed_Array<std::uint8_t> RainTmp;            // [Batch]
    live::Zeroed_Array<float> IRTTmp;                    // [Rows * Batch], row r of record t at r * 200 + t
    std::array<float, irt::Max_Channels> Wavelengths{};  // of the open period

    // ---- History (ring slot = HistCount mod ring size)
    std::int32_t HistCount = -1;
    live::Zeroed_Array<std::int32_t> TimeHist;  // [History_Size]
    live::Zeroed_Array<std::uint8_t> RainHist;  // [History_Size]
    live::Zeroed_Array<float> IRTHist;          // [Rows * History_Size]

    // ---- Current-sample files CS.IRT and CS.CBH
    std::int32_t CS_Interval_Used = 10;
    std::int32_t CS_Shift_Length = 1;
    std::int32_t CS_Next_Time = 0;
    std::int32_t CS_Count = 0;
    std::int32_t CS_Dropped = 0;               // samples beyond the capacity of one interval
    std::uint8_t CS_Has_CBH = 0;               // a cloud base height was accumulated in this interval
    live::Zeroed_Array<std::int32_t> CS_Time;  // [CS_Capacity]
    live::Zeroed_Array<std::uint8_t> CS_Rain;  // [CS_Capacity]
    live::Zeroed_Array<float> CS_IRT;          // [2 * CS_Capacity]
    live::Zeroed_Array<float> CS_Angle;        // [CS_Capacity]
    live::Zeroed_Array<float> CS_CBH;          // [CS_Capacity]
    Shifting_Average Shift1, Shift2, ShiftCBH;

    // ---- Counters of the road
    std::atomic<std::int32_t> Samples_Stored{0};
    std::atomic<std::int32_t> Samples_Rejected{0};
    std::atomic<std::int32_t> CS_Files_Written{0};

    // The plausibility test: time within 200,000,000 .. 2,000,000,000 s, every value within
    // -200 .. 1,000 °C.
    static bool Sample_Valid(std::int32_t time, const float* values, int channels);

    void Begin_File_Period();
    // Appends the staged infrared records (and the cloud base heights staged with them) and
    // empties both stagings.
    void Append_Staged();
    // Closes the open period: staged records appended, IRT.TMP (and CBH.TMP) given their final
    // names. A closed period is left alone.
    void Close_File_Period();
    // Accumulates the stored sample for the current-sample files and writes them at the end of
    // an interval.
    void Accumulate_Current_Sample();
    void reset_file_counters();
    // Writes CS.IRT and, when cloud base heights were accumulated, CS.CBH.
    void CS_write(const std::string& fileName);

    void Start_Display();
    void Stop_Display(std::uint32_t timeout_ms);
};

extern IRTWindow IRTWin;
