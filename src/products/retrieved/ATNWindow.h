// The live attenuation object ATNWin: the attenuation of every channel (dB) that the level-2
// thread delivers, kept in a history ring for the "Attenuation" page (one panel per channel, a
// page of spectrum channels at a time), staged in batches of 30 for the growing ATN and ATS
// files, accumulated for the current-sample file CS.ATN, and handed to the display thread
// TDispATN through the request byte, the wake event and the idle gate of the live display scheme.
// What the page shows of it (its window, ranges, panels and layout) is the application's
// ATNChart.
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

class TDispATN;

// Table sizes of the object; every count that indexes them is checked against them.
namespace atn {
constexpr int Max_Channels = 28;                       // channels of a sample, one panel each
constexpr int Value_Rows = Max_Channels + 1;           // channel values plus the angle word
constexpr int Max_Spectrum = 99;                       // spectrum channels kept (ring, files, CS)
constexpr int Spectrum_Rows = Max_Spectrum + 1;        // spectrum values plus the angle word
constexpr int History_Size = 50000;                    // samples of the history ring
constexpr int Spectrum_History_Size = 10000;           // samples of the spectrum history ring
constexpr int Batch = 30;                              // records appended to a ".TMP" file at once
constexpr int CS_Capacity = 3000;                      // samples of one current-sample interval
constexpr int CS_Rows = Spectrum_Rows;                 // channel (or spectrum) means plus the angle
constexpr int Shift_Capacity = 600;                    // longest shifting average
constexpr float Tau_Factor = 0.2302585f;               // ln 10 / 10: dB to optical depth
constexpr std::int32_t First_Sample_Time = 200000000;  // plausible sample times
constexpr std::int32_t Last_Sample_Time = 2000000000;
constexpr float Value_Limit = 1000;  // dB: a larger attenuation is not plausible

// Request bits of DispFlags.
constexpr std::uint8_t Request_New_Sample = 0x02;
constexpr std::uint8_t Request_Relayout = 0x04;
constexpr std::uint8_t Request_Redraw = 0x08;

// The attenuation bit of RAD's new-file and display-restart words.
constexpr std::int32_t Product_Bit = 0x04;
}  // namespace atn

class ATNWindow : public File_Period_Markers, public Product_Averaging {
  public:
    ATNWindow();
    ~ATNWindow();
    ATNWindow(const ATNWindow&) = delete;
    ATNWindow& operator=(const ATNWindow&) = delete;

    // The spectrum sample store of the connection (1,000,000 entries, allocated once).
    live::Zeroed_Array<float> SPC_Store;
    std::uint8_t SPC_Store_Allocated = 0;

    // Current-sample file: interval in minutes as chosen in the settings, and whether the file
    // is written (configuration file).
    std::int32_t CSInterval = 10;
    std::int32_t CSEnabled = 0;

    std::int32_t SampleCount = 0;  // samples in the history (LastIndex + 1, at most the ring)

    // ---- Live display scheme
    std::uint8_t DispFlags = 0;
    std::uint8_t Sample_Requests = 0;  // the package's marks carried with the sample
    plat::Event hStartDispATN{false, false};
    plat::Event hSyncDispATN{true, true};
    TDispATN* DispThread = nullptr;  // started with the master's threads
    // Held by the new-sample step while it stores and by the storing sweep of all file periods,
    // so that a sample arriving during the sweep waits instead of being lost.
    plat::CriticalSection Period_Lock;

    // ---- The delivered sample (written by the level-2 thread while the gate is open):
    //      n attenuations in dB, then the angle word; its rain flag byte and time. The spectrum
    //      values come in RAD.Avg_Spectrum_Attenuation.
    std::array<float, atn::Value_Rows> CurrentSample{};
    std::uint8_t CurrentRain = 0;
    std::int32_t CurrentTime = 0;
    std::int32_t RetrievalType = 0;  // 0 "LR", 1 "QR", 2 "NN", 3 "TMR"
    std::uint8_t SampleValid = 0;
    // Copies taken when the sample is stored: what the panels, read-outs, spectrum window and
    // the tracking table show.
    std::array<float, atn::Value_Rows> ShownATN{};
    std::array<float, atn::Spectrum_Rows> ShownATS{};

    // ---- File period
    std::string FileBaseName;        // base name of the open period
    std::uint8_t File_Name_Set = 0;  // FileBaseName and the final names belong to the open period
    std::uint8_t Spectrum_In_Period = 0;
    std::int32_t PeriodIndex = -1;             // samples in the open period minus one; -1 none open
    std::int32_t TmpIndexATN = -1;             // last staged ATN record, -1 .. 29
    std::int32_t TmpIndexATS = -1;             // last staged ATS record, -1 .. 29
    live::Batch_Age Staged_Age;                // of the staged batch
    live::Zeroed_Array<std::int32_t> TmpTime;  // [Batch]
    live::Zeroed_Array<std::uint8_t> TmpRain;  // [Batch]
    live::Zeroed_Array<float> TmpATN;          // [Value_Rows * Batch], channel k of record j at k * 30 + j
    live::Zeroed_Array<float> TmpATS;          // [Spectrum_Rows * Batch]
    std::array<float, 30> FileMinATN{}, FileMaxATN{};   // running extremes of ATN.TMP
    std::array<float, 100> FileMinATS{}, FileMaxATS{};  // and of ATS.TMP

    // ---- History (ring slot = LastIndex mod ring size)
    std::int32_t LastIndex = -1;
    live::Zeroed_Array<std::int32_t> TimeRing;  // [History_Size]
    live::Zeroed_Array<std::uint8_t> RainRing;  // [History_Size]
    live::Zeroed_Array<float> ATNRing;          // [Value_Rows * History_Size], channel k at k * 50,000
    live::Zeroed_Array<float> ATSRing;          // [Spectrum_Rows * Spectrum_History_Size]

    // ---- Current-sample file CS.ATN
    std::int32_t CS_Interval_Used = 10;  // minutes in effect (copied from CSInterval on apply)
    std::int32_t MeanLength = 1;         // shifting-average length in samples
    std::int32_t NextCSTime = 0;
    std::int32_t CSCount = 0;
    std::int32_t CS_Dropped = 0;              // samples beyond the capacity of one interval
    live::Zeroed_Array<std::int32_t> CSTime;  // [CS_Capacity]
    live::Zeroed_Array<std::uint8_t> CSRain;  // [CS_Capacity]
    live::Zeroed_Array<float> CSValues;       // [CS_Rows * CS_Capacity], channel k at k * 3,000
    std::int32_t MeanPos = 0, MeanFilling = 1;
    live::Zeroed_Array<float> MeanSum;      // [CS_Rows]
    live::Zeroed_Array<float> MeanHistory;  // [CS_Rows * Shift_Capacity], channel k at k * 600
    live::Zeroed_Array<float> MeanLast;     // [CS_Rows] the last output of each channel

    // ---- Spectrum window (the attenuation spectrum): channel lists and the values handed over,
    //      which the page fills and the "BTs" page's spectrum window reads
    std::int32_t SpecATNCount = 0, SpecATSCount = 0;
    std::array<std::int32_t, 30> SpecATNChannel{};
    std::array<std::int32_t, atn::Max_Spectrum> SpecATSChannel{};
    std::array<float, 30> SpecATNValue{}, SpecATNFreq{};
    std::array<float, atn::Max_Spectrum> SpecATSValue{}, SpecATSFreq{};

    // ---- Counters of the road (visible in the event status)
    std::atomic<std::int32_t> Samples_Stored{0};
    std::atomic<std::int32_t> Samples_Rejected{0};
    std::atomic<std::int32_t> CS_Files_Written{0};

    // Channels and spectrum channels of the running measurement, brought into the tables
    // (0 when the count does not fit).
    static int Channels();
    static int Spectrum_Count();
    // Whether the spectrum channel set is derived and kept (SpectrumNeeded), and whether the
    // current-sample file carries it instead of the channels (Interpolate_Spectrum).
    static bool Spectrum_Needed();
    static bool Interpolate_Spectrum();
    // The plausibility test of a delivered sample: time within 200,000,000 .. 2,000,000,000 s
    // and every value a number within -1000 .. 1000 dB.
    static bool Sample_Is_Valid(std::int32_t time, const float* values, int channels);

    // A new measurement starts: no period is open and nothing is staged.
    void New_File_Period();
    // Opens a file period: its base name from RAD's and the sample time (unless replayed), the
    // final names of ATN and ATS in the data directory, empty staging.
    void Begin_File_Period();
    // Appends the staged records to ATN.TMP (and ATS.TMP) and empties the staging.
    void Append_Staged();
    // Closes the open period: the staged records appended, the temporary files given their
    // final names. A closed period is left alone.
    void Close_File_Period();
    // Accumulates the stored sample for CS.ATN and writes the file at the end of an interval.
    void Accumulate_Current_Sample();
    void reset_file_counters();
    // Shifting average of m channel values (non-numbers hold the channel's last mean).
    void running_mean(const float* input, float* output, int m);
    void CS_write(const std::string& fileName);

    void Start_Display();
    void Stop_Display(std::uint32_t timeout_ms);
};

extern ATNWindow ATNWin;
