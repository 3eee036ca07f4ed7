// The live boundary-layer scan object BLBWin: the newest scan of the master (and slave) in the
// combined channel order, with its time and rain flag, handed from the level-2 thread to the
// display thread TDispBLB through the live display scheme. The thread stages scans in batches of
// three for the growing BLB file, accumulates the current-sample file CS.BLB and hands each scan to
// its display (live/radiometric/BLBChart.h), which draws the newest scan of the selected frequency
// on the "BTs" page. There is no history: the chart shows the newest scan only.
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

class TDispBLB;

// Table sizes of the object; every count that indexes them is checked against them.
namespace blb {
constexpr int Max_Values = 2500;   // values of one scan (channels x (angles + 1))
constexpr int Max_Angles = 29;     // scan angles the chart takes (30 points per channel)
constexpr int Max_Channels = 100;  // channels of a scan
constexpr int Batch = 3;           // scans appended to BLB.TMP at once
constexpr int CS_Capacity = 40;    // scans of one current-sample interval

// Request bits of DispFlags.
constexpr std::uint8_t Request_Redraw = 0x01;
constexpr std::uint8_t Request_New_Sample = 0x02;
constexpr std::uint8_t Request_Relayout = 0x04;

// The scan bit of RAD's contents, new-file and display-restart words.
constexpr std::int32_t Product_Bit = 0x800;
}  // namespace blb

class BLBWindow : public Latest_Sample_Stamp, public File_Period_Markers {
  public:
    BLBWindow();
    ~BLBWindow();
    BLBWindow(const BLBWindow&) = delete;
    BLBWindow& operator=(const BLBWindow&) = delete;

    std::int32_t SampleCount = 0;  // samples of the current measurement
    // Current-sample file: interval in minutes, and whether the file is written.
    std::int32_t CSInterval = 10;
    std::int32_t CSEnabled = 1;

    // ---- Live display scheme
    std::uint8_t DispFlags = 0;
    plat::Event hStartDispBLB{false, false};
    plat::Event hSyncDispBLB{true, true};
    TDispBLB* DispBLB = nullptr;  // the display thread, started with the master's threads
    plat::CriticalSection Period_Lock;

    // ---- The delivered scan (written by the level-2 thread while the gate is closed): n
    //      channels at ascending frequencies, m angles, channel c's values at c * (m + 1) .. with
    //      one further value after the m angles.
    static constexpr std::uint8_t Take_New_File = 0x01;
    std::int32_t SampleTime = 0;
    std::uint8_t SampleRain = 0;
    std::int32_t Channels = 0;
    std::int32_t Angle_Count = 0;
    std::array<float, blb::Max_Channels> Frequencies{};
    std::array<float, blb::Max_Angles> Angles{};  // elevations, degrees
    float Azimuth = 0;                            // of the scan, degrees
    std::array<float, blb::Max_Values> Scan{};
    std::uint8_t Sample_Requests = 0;
    std::uint8_t SampleValid = 0;
    // Values of one scan; 0 when the counts do not fit the tables.
    int Scan_Values() const;

    // ---- File period
    std::string File_Base;
    std::string BLBFileName;
    std::uint8_t File_Name_Set = 0;
    std::int32_t FileSamples = -1;
    std::int32_t TmpCount = -1;  // last staged scan, -1 .. 2
    live::Batch_Age Staged_Age;  // of the staged batch
    std::array<std::int32_t, blb::Batch> TimeTmp{};
    std::array<std::uint8_t, blb::Batch> RainTmp{};
    live::Zeroed_Array<float> TBTmp;  // [Batch * Max_Values], scan t from t * V
    // Layout of the staged scans (a change of layout appends the batch first).
    std::int32_t Staged_Channels = 0, Staged_Angles = 0;
    // The azimuth of the period's first scan, which the file's scan angles carry.
    float Staged_Azimuth = 0;
    // The scan angles as the files write them: each elevation with the azimuth.
    std::array<float, blb::Max_Angles> Pointing_Angles(float azimuth) const;

    // ---- Current-sample file CS.BLB
    std::int32_t CS_Interval_Used = 10;
    std::int32_t CS_Next_Time = 0;
    std::int32_t CS_Count = 0;
    std::int32_t CS_Dropped = 0;  // scans beyond the capacity of one interval
    std::array<std::int32_t, blb::CS_Capacity> CS_Time{};
    std::array<std::uint8_t, blb::CS_Capacity> CS_Rain{};
    live::Zeroed_Array<float> CS_TB;  // [Max_Values * CS_Capacity], value v of scan j at v * 40 + j

    // ---- Counters of the road
    std::atomic<std::int32_t> Samples_Stored{0};
    std::atomic<std::int32_t> Samples_Rejected{0};
    std::atomic<std::int32_t> CS_Files_Written{0};

    // The plausibility test of the delivered scan: time within 200,000,000 .. 2,000,000,000 s, no
    // value above 10,000 K; negative values become 0.
    bool Sample_Valid();
    void Begin_File_Period();
    void Append_Staged();
    void Close_File_Period();
    void Accumulate_Current_Sample();
    void CS_write(const std::string& fileName);
    void Start_Display();
    void Stop_Display(std::uint32_t timeout_ms);
};

extern BLBWindow BLBWin;
