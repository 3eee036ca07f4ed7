// The live housekeeping object HKDWin of the master radiometer: the newest housekeeping samples,
// kept in a history for the four charts of the "Housekeeping" page, staged in batches for the
// growing HKD file and accumulated for the current-sample file CS.HKD; and the raw level-0
// samples (detector voltages with the instrument state to recalibrate them), staged for the
// growing LV0 file. Two display threads serve it: TDispHKD for the housekeeping and TDispLV0 for
// the level-0 samples, each behind its own idle gate of the live display scheme.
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
#include "products/radiometric/HousekeepingStore.h"

class TDispHKD;
class TDispLV0;

namespace lv0 {
constexpr int Max_Channels = 40;    // microwave channels of a record (master and slave)
constexpr int Max_IR = 2;           // infrared channels of a record
constexpr int Buffer_Size = 30000;  // staging block of raw records
constexpr int Batch = 30;

// The layout of a raw record: n channels, m infrared channels, with or without the slave's two
// fields. Records of one file share one layout.
struct Layout {
    std::int32_t Channels = 0, IR = 0, Slave = 0;
    int Record_Size() const { return 32 + 16 * Channels + 4 * IR + (Slave ? 8 : 0); }
    bool operator==(const Layout&) const = default;
};
}  // namespace lv0

// One level-0 sample as the level-2 thread hands it over.
struct LV0_Values {
    lv0::Layout Layout;
    std::int32_t Time = 0;
    std::array<float, lv0::Max_Channels> Ud{}, Gain{}, Tsys{}, Tn{};
    float Elevation = 0, Azimuth = 0, Tamb = 0, TambSlave = 0;
    std::int32_t Flags = 0, FlagsSlave = 0;
    float EnvTemp = 0, Pressure = 0, Humidity = 0;
    std::array<float, lv0::Max_IR> IRT{-100.0f, -100.0f};
};

class HKDWindow : public Housekeeping_Store, public File_Period_Markers {
  public:
    HKDWindow();
    ~HKDWindow();

    // ---- Written by the data-package parser: the level-0 sample's environment and infrared
    //      values, and the level-0 file-period marker of the measurement status.
    float LV0_Env_Temp = 0, LV0_Pressure = 0, LV0_Humidity = 0;
    std::array<float, 2> LV0_IRR_Temp{-100.0f, -100.0f};
    std::array<std::int32_t, 2> LV0_Period_Marker{-1, -1};

    // ---- Current-sample file CS.HKD: interval in minutes as chosen in the settings (and in
    //      effect), whether it is written, and its accumulation.
    std::int32_t CSInterval = 10;
    std::int32_t CSEnabled = 0;
    std::int32_t CS_Interval_Used = 10;
    std::int32_t CS_Next_Time = 0;  // end of the current interval; 0 not yet set
    std::int32_t CS_Count = 0;      // 0 .. hkd::CS_Capacity
    std::atomic<std::int32_t> CS_Dropped{0}, CS_Files_Written{0};
    std::int32_t CS_Columns = 0;  // column word of the newest accumulated sample
    live::Zeroed_Array<std::int32_t> CS_Time, CS_Flash, CS_QualFlags, CS_StatFlags;  // [4,000]
    live::Zeroed_Array<std::uint8_t> CS_Alarm;                                       // [4,000]
    live::Zeroed_Array<float> CS_GPS, CS_Temps, CS_Stab;  // blocks of 4,000: 2, 4, 2

    // ---- Display threads
    TDispHKD* DispHKD = nullptr;
    TDispLV0* DispLV0 = nullptr;
    void Start_Display();
    void Stop_Display(std::uint32_t timeout_ms);

    // ---- Level 0
    std::uint8_t DispFlagsLV0 = 0;
    plat::Event hStartDispLV0{false, false};
    plat::Event hSyncDispLV0{true, true};
    plat::CriticalSection LV0_Period_Lock;
    LV0_Values LV0;                 // the delivered sample (written inside the closed gate)
    std::uint8_t LV0_Requests = 0;  // hkd::Take_New_File taken with it
    std::string LV0_File_Base;      // RAD's file-name base at the hand-over
    std::string LV0FileName;        // base name of the current LV0 period
    std::uint8_t LV0_File_Name_Set = 0;
    std::int32_t LV0FileSamples = -1;            // samples in the open LV0 period; -1 none open
    std::int32_t LV0TmpCount = -1;               // last staged raw record, -1 .. 29
    live::Batch_Age LV0_Staged_Age;              // of the staged raw records
    lv0::Layout LV0_Staged_Layout;               // layout of the records of the open period
    live::Zeroed_Array<std::uint8_t> LV0Buffer;  // [30,000]
    std::atomic<std::int32_t> LV0_Samples_Stored{0}, LV0_Refused{0};
    void Begin_LV0_Period(std::int32_t sample_time);
    void Append_LV0_Staged();
    void Close_LV0_Period();
    // Stores one delivered level-0 sample: file period, layout check, raw record.
    void Store_LV0(const LV0_Values& v, std::uint8_t requests);

    // ---- Housekeeping steps of TDispHKD (on that thread)
    // Stores the delivered sample: file period, plausibility, staging, history, current sample.
    void Store_Sample(const HKD_Values& v, std::uint8_t requests);
    void Accumulate_Current_Sample(const HKD_Values& v);
    void Current_Sample_Interval(std::int32_t sample_time);
    // Writes the accumulated samples to the current-sample file of the given name.
    void CS_write(const std::string& fileName);
    // Restarts the current-sample accumulation (measurement launch, settings reset).
    void reset_file_counters();

    // The request byte of TDispHKD (hkd::Request_* bits) is Housekeeping_Store::DispFlags.
};

extern HKDWindow HKDWin;
