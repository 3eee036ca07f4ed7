// The live brightness-temperature object BRTWin: the newest averaged samples of the master
// radiometer, kept in a history for the "BTs" page, staged in batches for the growing BRT, SPC
// and ALN files, accumulated for the current-sample file CS.BRT, and handed from the level-2
// thread to the display thread TDispBRT through the request byte, the wake event and the idle
// gate of the live display scheme. Also the spectrum sample store and the ordering of channel
// frequencies that the connection uses. What the page shows of it is BRTChart's
// (live/radiometric/BRTChart.h).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Sync.h"
#include "products/common/BatchAge.h"
#include "products/common/LiveSampleFields.h"
#include "products/common/ZeroedArray.h"

class TDispBRT;

// Table sizes of the object; every count that indexes them is checked against them.
namespace brt {
constexpr int Max_Channels = 28;              // channels of a sample (the angle code follows)
constexpr int Value_Rows = Max_Channels + 1;  // channel values plus the angle code
constexpr int Max_Spectrum = 199;             // spectral channels of a sample
constexpr int Spectrum_Rows = Max_Spectrum + 1;
constexpr int History_Size = 50000;           // samples of the history ring
constexpr int Spectrum_History_Size = 10000;  // samples of the spectral history ring
constexpr int Spectrum_History_Rows = 100;    // spectral channels the spectral history keeps
constexpr int Batch = 30;                     // records appended to a ".TMP" file at once
constexpr int CS_Capacity = 3000;             // samples of one current-sample interval
constexpr int CS_Rows = Spectrum_Rows;        // channel values (or spectrum) plus the angle code
constexpr int Shift_Capacity = 600;           // longest shifting average
constexpr int Max_Angles = 1000;              // elevation angles listed in the angle filter

// Request bits of DispFlags.
constexpr std::uint8_t Request_Panel_Redraw = 0x01;
constexpr std::uint8_t Request_New_Sample = 0x02;
constexpr std::uint8_t Request_Relayout = 0x04;
constexpr std::uint8_t Request_Redraw = 0x08;

// The brightness-temperature bit of RAD's contents, new-file and display-restart words.
constexpr std::int32_t Product_Bit = 0x20;
}  // namespace brt

class BRTWindow : public Latest_Sample_Stamp, public File_Period_Markers, public Product_Averaging {
  public:
    BRTWindow();
    ~BRTWindow();
    BRTWindow(const BRTWindow&) = delete;
    BRTWindow& operator=(const BRTWindow&) = delete;

    // Fills order with the indexes of the frequencies in ascending order, then drops every entry
    // within 0.001 of the one kept before it and lowers *count to the number kept.
    static void sort_unique_frequencies(const float* frequencies, std::int32_t* order, std::int32_t* count);

    // The spectrum sample store (1,000,000 entries, allocated once) and its sample count.
    live::Zeroed_Array<float> SPC_Store;
    std::uint8_t SPC_Store_Allocated = 0;
    std::int32_t SPC_Sample_Count = 0;

    // Current-sample file: interval in minutes as chosen in the settings, and whether the file
    // is written (CS_Enabled of the scheme).
    std::int32_t CSInterval = 10;
    std::int32_t CSEnabled = 1;

    std::int32_t SampleCount = 0;  // samples in the history (HistCount + 1, at most the ring size)

    // ---- Live display scheme
    // Request byte of the display thread (brt::Request_* bits), set by one indivisible OR and
    // cleared by one indivisible AND; its wake event (auto-reset) and the idle gate
    // (manual-reset, open while the display thread is not inside a new-sample step).
    std::uint8_t DispFlags = 0;
    plat::Event hStartDispBRT{false, false};
    plat::Event hSyncDispBRT{true, true};
    TDispBRT* DispBRT = nullptr;  // the display thread, started with the master's threads
    // Held by the new-sample step while it stores and by the storing sweep of all file periods,
    // so that a sample arriving during the sweep waits instead of being lost.
    plat::CriticalSection Period_Lock;

    // ---- The current sample (written by the acquisition side and the level-2 thread before the
    //      wake-up; Sample_Time and Rain_Flag of Latest_Sample_Stamp are its time and raw flag)
    std::int8_t RainFlag = 0;     // averaged rain flag with the quality bits of the delivered sample
    std::int32_t SampleTime = 0;  // time of the delivered sample, seconds since 2001-01-01
    // New-file and display-restart requests taken with the delivered sample (bit 0x01 new file
    // period, 0x02 restart the history), so that a request of the next package never reaches
    // this one.
    std::uint8_t Sample_Requests = 0;
    std::array<float, brt::Value_Rows + 1> TB{};  // n channel values, then the angle code
    std::array<float, brt::Spectrum_Rows> Spc{};  // m spectral values, then the angle code
    float Elevation = 0;                          // elevation of the current sample (degrees)
    std::uint8_t SampleValid = 0;                 // the current sample passed the plausibility test

    // ---- File period
    static constexpr std::uint8_t Take_New_File = 0x01, Take_Restart = 0x02;
    std::string File_Base;           // RAD's file-name base, copied by the level-2 thread
    std::string BRTFileName;         // base name of the current BRT/SPC period
    std::uint8_t File_Name_Set = 0;  // BRTFileName and the final names belong to the open period
    std::int32_t FileSamples = -1;   // samples in the open period; -1 none open
    std::int32_t TmpCount = -1;      // last staged BRT record, -1 .. 29
    std::int32_t SpcTmpCount = -1;   // last staged spectrum record, -1 .. 29
    std::int32_t AlnTmpCount = -1;   // last staged Allan-variance record, -1 .. 29
    live::Batch_Age Staged_Age;      // of the staged batch
    // Staging of the next batch, channel c of record t at c * 30 + t.
    live::Zeroed_Array<std::int32_t> TimeTmp;  // [30]
    live::Zeroed_Array<std::uint8_t> FlagTmp;  // [30]
    live::Zeroed_Array<float> TBTmp;           // [Value_Rows * 30]
    live::Zeroed_Array<float> SpcTmp;          // [Spectrum_Rows * 30]
    live::Zeroed_Array<float> TargetTempTmp;   // [30] ambient target 1 temperature (Allan file)

    // ---- History (ring slot = HistCount mod ring size)
    std::int32_t HistCount = -1;                // index of the newest sample; -1 empty
    live::Zeroed_Array<std::int32_t> TimeHist;  // [History_Size]
    live::Zeroed_Array<std::uint8_t> FlagHist;  // [History_Size]
    live::Zeroed_Array<float> TBHist;           // [Value_Rows * History_Size], channel c at c * 50,000
    live::Zeroed_Array<float> SpcHist;          // [Spectrum_History_Rows * Spectrum_History_Size]
    std::uint8_t SpectralMode = 0;              // the spectrum windows show the spectral channels

    // ---- Current-sample file CS.BRT
    std::int32_t CS_Interval_Used = 10;         // minutes in effect (copied from CSInterval on apply)
    std::int32_t CS_Next_Time = 0;              // end of the current interval; 0 not yet set
    std::int32_t CS_Count = 0;                  // samples accumulated, 0 .. CS_Capacity
    std::int32_t CS_Dropped = 0;                // samples beyond the capacity of one interval
    live::Zeroed_Array<std::int32_t> CS_Time;   // [CS_Capacity]
    live::Zeroed_Array<std::uint8_t> CS_Flags;  // [CS_Capacity]
    live::Zeroed_Array<float> CS_TB;            // [CS_Rows * CS_Capacity], channel c at c * 3,000
    // Shifting average of the current-sample values.
    std::int32_t ShiftLength = 1, ShiftPos = 0, ShiftWarmUp = 1;
    live::Zeroed_Array<float> ShiftSum;   // [CS_Rows]
    live::Zeroed_Array<float> ShiftHist;  // [CS_Rows * Shift_Capacity], channel c at c * 600

    // ---- Counters of the road (visible in the event status)
    std::atomic<std::int32_t> Samples_Stored{0};    // valid samples staged for the files
    std::atomic<std::int32_t> Samples_Rejected{0};  // implausible samples
    std::atomic<std::int32_t> CS_Files_Written{0};

    // Spectral channels that the running measurement delivers (0 none, at most 199).
    static int Spectrum_Count();
    // Elevation in degrees coded in a sample's angle code.
    static float Angle_Elevation(float code);
    // Opens a file period: its base name from File_Base and the sample time (unless replayed),
    // the final names of BRT and SPC in the data directory, empty staging.
    void Begin_File_Period();
    // While a receiver-stability run records, it takes every staged batch (records 0 .. last of
    // the staging) before the batch goes to BRT.TMP. Set and cleared under Period_Lock.
    std::function<void(std::int32_t last)> Stability_Batch;
    // Appends the staged records to BRT.TMP (SPC.TMP) and hands them to a stability run.
    void Append_Staged();
    // Closes the open period: the staged records appended, the temporary files given their
    // final names. A closed period is left alone, so closing twice stores nothing twice.
    void Close_File_Period();
    // Writes the current-sample file when the sample's time reaches the interval's end and
    // moves the end on.
    void Current_Sample_Interval(std::int32_t sample_time);
    // Starts the display thread (once) and ends it; ending waits for it.
    void Start_Display();
    void Stop_Display(std::uint32_t timeout_ms);

    // Restarts the shifting average and the current-sample accumulation (measurement launch,
    // replay start).
    void reset_file_counters();
    // Writes the accumulated samples to the current-sample file of the given name.
    void CS_write(const std::string& fileName);
    // Boxcar mean over the last ShiftLength samples of count channel values.
    void shifting_average(const float* input, float* output, int count);
};

extern BRTWindow BRTWin;
