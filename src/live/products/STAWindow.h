// The live stability-index object STAWin: the six convective indices (LI, KOI, TTI, KI, SI in K,
// CAPE in J/kg) of the running measurement, kept in a ring of 50,000 samples for the chart of the
// "Stability Indices" group on the "Skew-T && Stability" page, staged in batches of ten for the
// growing STA.TMP file and collected for the current-sample file CS.STA.
//
// The object has no idle gate: the humidity profile handler stores each stability sample on the
// level-2 thread (Store_Sample and the period steps below), then wakes the display thread from the
// main thread (Sample_Shown). The display thread TDisplaySTA only draws: one segment per index and
// one rain-strip piece per sample, a full redraw off screen when a value reaches the index axis's
// limits or the window advances.
//
// An index that could not be computed for a sample is stored as NaN (missing): the files carry it
// as such, the chart leaves a gap, the read-out shows dashes and no range includes it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Sync.h"
#include "products/common/BatchAge.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/common/LiveSampleFields.h"
#include "products/common/ZeroedArray.h"

class TForm1;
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

// Axis rules: the step of the index axis (K) and of the CAPE axis (J/kg) for a range, the first
// tick of each (0 or the minimum when it is a multiple of the step, else the multiple below the
// minimum on the index axis and above it on the CAPE axis), and the step of the time axis (s).
int Index_Step(int range);
int CAPE_Step(int range);
int First_Index_Tick(int min, int step);
int First_CAPE_Tick(int min, int step);
std::int32_t Time_Step(std::int32_t span);

// The point lists of one full redraw of the chart.
struct Chart_Points {
    std::vector<std::uint8_t> Rain;
    std::vector<std::int32_t> X;
    std::vector<std::array<std::int32_t, Index_Count>> Y;
};

// One main-thread drawing step of the display thread, with the geometry and the view it drew
// with: the cleared chart of a series' first sample, a full redraw from its points, or the
// newest sample's segment (x of both ends, y of both ends per index) and its strip piece.
struct Chart_Note {
    enum class Kind : std::uint8_t { Clear, Redraw, Segment };
    Kind What = Kind::Segment;
    std::int32_t Width = 0, Height = 0, StripWidth = 0, StripHeight = 0;
    std::int32_t Min = 0, Max = 0, Start = 0, End = 0;  // the axes of a clearing and a redraw
    std::array<std::int32_t, 2> SegX{};
    std::array<std::array<std::int32_t, 2>, Index_Count> SegY{};
    std::uint8_t Strip = 0, StripFlags = 0;  // a segment's strip piece and the flags it shows
};
// Draws a step onto the chart's pictures from its note (main thread).
void Draw_Note(const Chart_Note& note, const Chart_Points& points);

// The explanation window's caption and lines for an index.
std::string Explanation_Caption(Stability_Index index);
std::vector<std::string> Explanation_Lines(Stability_Index index);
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
    // Shown time range (s since 2001) and index range (K); the display thread and the main
    // thread both move them.
    std::atomic<std::int32_t> WindowStart{0}, WindowEnd{1000};
    std::atomic<std::int32_t> ValueMin{-10}, ValueMax{10};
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
    // Main thread, after a valid humidity sample: wakes the display thread, enables STACB.
    void Sample_Shown();

    // ---- File periods (measurement start and end)
    // Nothing open, nothing staged: the next period begins with the next sample's period step.
    void New_File_Period();
    // Closes the open period: the batch appended, STA.TMP renamed. A closed period is left alone.
    void Close_File_Period();
    void Append_Batch();
    // The current-sample collection restarts (measurement start, settings applied).
    void reset_file_counters() { CSCount = 0; }

    // ---- Main window (STAChart.cpp, STAWindow.cpp)
    void options_changed();
    void show_cursor_value(int x, int y);
    void draw_chart(bool reset);
    // A chart drawn while its page is hidden waits for the page: its frames, with the view they
    // show, and each drawing step of the display thread after them wait as notes on the chart's
    // picture (Note_Drawing: a clearing or a full redraw drops the samples' steps before it, as
    // its picture covers theirs, and the frames drop every step before them). They are drawn in
    // order when the page is shown, a quicklook reads one of the pictures, the chart is resized or
    // a sample draws on it (draw_missed_chart; nothing when nothing waits).
    void draw_missed_chart();
    // The step is kept for the page while it is hidden (true), or drawn now after what was
    // missed (false: the caller draws it).
    bool Note_Step(const sta::Chart_Note& note, sta::Chart_Points* points = nullptr);
    void draw_value_axis(int min, int max);
    void draw_CAPE_axis(int min, int max);
    void draw_time_axis(int start, int end);
    void CS_write(const std::string& name);

  private:
    // The empty chart, strip and CAPE axis with the axes of a view.
    void draw_frames(std::int32_t start, std::int32_t end, std::int32_t min, std::int32_t max);

  public:
    // ---- Explanation texts (STAExplanations.cpp)
    void show_LI_info();
    void show_KOI_info();
    void show_TTI_info();
    void show_KI_info();
    void show_SI_info();
    void show_CAPE_info();

    void Start_Display();
    void Stop_Display(std::uint32_t timeout_ms);

    // The time of the newest stored sample (the newest temperature profile's).
    std::int32_t Newest_Time() const;
};

extern STAWindow STAWin;

// The display thread of STAWin ("Display_STA_Samples_Thread").
class TDisplaySTA : public live::Live_Display_Thread {
  public:
    TDisplaySTA();

    // Copies of the chart's and the strip's geometry, taken in the main thread at every wake.
    std::int32_t PanelHeight = 0, PanelWidth = 0, PanelTop = 0, PanelLeft = 0;
    std::int32_t StripHeight = 0, StripWidth = 0;
    // The newest segment: x of the previous and the newest sample, y of both per index (a
    // missing end is marked by Missing_Y).
    std::array<std::int32_t, 2> SegX{};
    std::array<std::array<std::int32_t, 2>, sta::Index_Count> SegY{};
    static constexpr std::int32_t Missing_Y = -2147483647 - 1;

    // Steps (run also by tests that drive the thread's work without starting it).
    void get_chart_geometry();
    void new_sample();
    void redraw_window();

  protected:
    void Read_Geometry() override;
    void New_Sample() override { new_sample(); }
    void Redraw_Panel() override;
    void Relayout() override;

  private:
    using Points = sta::Chart_Points;
    sta::Chart_Note Note(sta::Chart_Note::Kind what) const;
    void draw_polylines(const Points& p);
    void copy_chart_image(Points& p, bool rendered);
    void draw_segment();
    void clear_chart();
    void show_current_values();
    std::int32_t X_Of(std::int32_t t) const;
    std::int32_t Y_Of(int index, float v) const;
    std::int32_t drawn_ = -1;  // the newest sample on the chart
};

// The main window's stability controls: the span list, the pointer read-out, the double-click
// explanations, and the places of the read-out panels after each layout.
void Wire_STA_Controls(TForm1& form);
void Place_STA_Controls(TForm1& form);
