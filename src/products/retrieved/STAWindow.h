// The live stability-index object STAWin: the six convective indices (LI, KOI, TTI, KI, SI in K,
// CAPE in J/kg) of the running measurement, kept in a ring of 50,000 samples for the chart of the
// "Stability Indices" group on the "Skew-T && Stability" page, staged in batches of ten for the
// growing STA.TMP file and collected for the current-sample file CS.STA.
//
// The object has no idle gate: the humidity profile handler stores each stability sample on the
// level-2 thread (Store_Sample and the period steps below), then wakes the display thread from the
// main thread (Sample_Shown). The display thread TDisplaySTA stores nothing: it hands each wake's
// steps to the chart's display (live/products/STAChart.h), which draws one segment per index and
// one rain-strip piece per sample, a full redraw off screen when a value reaches the index axis's
// limits or the window advances.
//
// An index that could not be computed for a sample is stored as NaN (missing): the files carry it
// as such, the chart leaves a gap, the read-out shows dashes and no range includes it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "platform/Sync.h"
#include "products/common/BatchAge.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/common/LiveSampleFields.h"
#include "products/common/ZeroedArray.h"

class TDisplaySTA;
struct Stability_Indices;

namespace sta {
// Index order of the chart, the STA files and the current-sample file.
enum Stability_Index : int { LI, KOI, TTI, KI, SI, CAPE, Index_Count };
constexpr int K_Indices = 5;         // LI .. SI share the index axis in K
constexpr int Ring_Size = 50000;     // samples of the chart's ring
constexpr int Batch = 10;            // samples appended to STA.TMP at once
constexpr int CS_Capacity = 200;     // samples of one current-sample interval
constexpr int CAPE_Axis_Min = -100;  // J/kg, the fixed CAPE axis
constexpr int CAPE_Axis_Max = 2000;
constexpr std::size_t Product_Entry = 20;  // STA in TForm1::ProductActive and the file types

constexpr std::uint8_t Request_Redraw = 0x01;
constexpr std::uint8_t Request_New_Sample = 0x02;
constexpr std::uint8_t Request_Relayout = 0x04;

using Index_Values = std::array<float, Index_Count>;
// The six values in chart order from a stability computation's record; all missing without one.
Index_Values Values_Of(const Stability_Indices* computed);

}  // namespace sta

// One stability sample as the humidity profile handler hands it over.
struct Stability_Sample {
    std::int32_t Time = 0;   // the newest temperature profile's time (ring and STA.TMP)
    std::uint8_t Flags = 0;  // the data package's flag byte (bit 0 rain)
    // The humidity sample's own time and flag byte, which the current-sample file carries.
    std::int32_t CS_Time = 0;
    std::uint8_t CS_Flags = 0;
    // LI, KOI, TTI, KI, SI, CAPE; NaN for an index not computed for this sample.
    sta::Index_Values Values{};
};

class STAWindow : public File_Period_Markers {
  public:
    STAWindow();
    ~STAWindow();
    STAWindow(const STAWindow&) = delete;
    STAWindow& operator=(const STAWindow&) = delete;

    // ---- Rings (slot = running index mod 50,000), STA.TMP batch, current-sample collection
    live::Zeroed_Array<std::uint8_t> RainRing;  // [Ring_Size]
    std::array<std::uint8_t, sta::Batch> TmpRain{};
    live::Zeroed_Array<std::uint8_t> CSRain;  // [CS_Capacity]
    std::uint8_t DispFlags = 0;
    live::Zeroed_Array<std::int32_t> CSTime;  // [CS_Capacity]
    std::int32_t CSCount = 0;
    // 1 once a sample was stored since the measurement was launched or resumed.
    std::int32_t SamplesStored = 0;
    std::atomic<std::int32_t> PeriodIndex{-1};  // samples in the open period minus one; -1 none
    std::int32_t TmpIndexSTA = -1;              // last used batch entry; -1 empty
    live::Batch_Age Staged_Age;                 // of the staged batch
    std::atomic<std::int32_t> LastIndex{-1};    // running index of the newest sample; -1 empty
    std::array<std::int32_t, sta::Index_Count> IndexEnabled{1, 1, 1, 1, 1, 1};
    live::Zeroed_Array<std::int32_t> TimeRing;  // [Ring_Size]
    std::array<std::int32_t, sta::Batch> TmpTime{};
    plat::Event hStartDispSTA{false, false};
    TDisplaySTA* DispThread = nullptr;
    live::Zeroed_Array<float> ValueRing;  // index i of slot s at i * 50,000 + s
    std::array<sta::Index_Values, sta::Batch> TmpValues{};
    live::Zeroed_Array<float> CSValues;  // index i of sample k at 6k + i

    // Samples held in the ring (the main window's re-layout asks for a redraw when there are).
    std::atomic<std::int32_t> SampleCount{0};
    // Samples beyond one current-sample interval's capacity, not collected.
    std::atomic<std::int32_t> CS_Dropped{0};
    std::atomic<std::int32_t> CS_Files_Written{0};
    // Held while a sample is stored and while a file period is closed, so that the closing of
    // all file periods at a measurement's end never meets a half-stored batch.
    plat::CriticalSection Period_Lock;

    float Value(int index, std::int32_t running) const;
    std::int32_t Time_At(std::int32_t running) const;
    std::uint8_t Flags_At(std::int32_t running) const;
    // The oldest running index the ring still holds.
    std::int32_t Oldest_Held() const;

    // ---- Producer side: the humidity profile handler, on the level-2 thread. Each step does
    //      nothing while the running measurement does not make the stability product.
    static bool Product_Active();
    // A new data-file period: the open one is closed (batch appended, STA.TMP given its final
    // name) and the next one is to be named finalName.
    void Next_File_Period(const std::string& finalName);
    // A new measurement restarts the chart: the next sample begins a new series.
    void Restart_Series();
    // Stores one sample in the batch (appending a full batch first), the ring and, while
    // current-sample files are generated, the collection.
    void Store_Sample(const Stability_Sample& sample);
    // The end of one of the handler's current-sample intervals: CS_write with the dated name.
    void CS_Interval_End(const std::string& datedName);
    // Main thread, after a valid humidity sample: wakes the display thread and enables the
    // chart's span choice.
    void Sample_Shown();

    // ---- File periods (measurement start and end)
    // Nothing open, nothing staged: the next period begins with the next sample's period step.
    void New_File_Period();
    // Closes the open period: the batch appended, STA.TMP renamed. A closed period is left alone.
    void Close_File_Period();
    void Append_Batch();
    // The current-sample collection restarts (measurement start, settings applied).
    void reset_file_counters() { CSCount = 0; }

    void CS_write(const std::string& name);

    // ---- Display thread
    void Start_Display();
    void Stop_Display(std::uint32_t timeout_ms);

    // The time of the newest stored sample (the newest temperature profile's).
    std::int32_t Newest_Time() const;
};

extern STAWindow STAWin;

// The display thread of STAWin ("Display_STA_Samples_Thread"): each wake's geometry, sample,
// panel-redraw and re-layout steps go to the chart's display.
class TDisplaySTA : public live::Live_Display_Thread {
  public:
    TDisplaySTA();

    // The newest sample the display drew for this thread (the display's; a new thread begins a
    // new series on the chart).
    std::int32_t Drawn = -1;

  protected:
    void Read_Geometry() override;
    void New_Sample() override;
    void Redraw_Panel() override;
    void Relayout() override;
};
