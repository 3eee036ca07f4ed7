// The display of the stability indices STAChart: the chart of the "Stability Indices" group on the
// "Skew-T && Stability" page with its rain strip, CAPE axis and read-outs, drawn from STAWin's
// ring. Its display thread's steps (TDisplaySTA) come here: the geometry read at each wake, one
// segment per index and one strip piece for each new sample, a full redraw rendered off screen
// when a value reaches the index axis's limits, the window advances or samples were stored that
// the chart has not drawn, and the read-outs of the newest sample. A missing index value leaves a
// gap in its curve.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "link/InstrumentEvents.h"
#include "products/retrieved/STAWindow.h"

class TForm1;

namespace sta {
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

class STA_Chart {
  public:
    // Shown time range (s since 2001) and index range (K); the display thread and the main
    // thread both move them.
    std::atomic<std::int32_t> WindowStart{0}, WindowEnd{1000};
    std::atomic<std::int32_t> ValueMin{-10}, ValueMax{10};

    // Copies of the chart's and the strip's geometry, taken in the main thread at every wake.
    std::int32_t PanelHeight = 0, PanelWidth = 0, PanelTop = 0, PanelLeft = 0;
    std::int32_t StripHeight = 0, StripWidth = 0;
    // The newest segment: x of the previous and the newest sample, y of both per index (a
    // missing end is marked by Missing_Y).
    std::array<std::int32_t, 2> SegX{};
    std::array<std::array<std::int32_t, 2>, sta::Index_Count> SegY{};
    static constexpr std::int32_t Missing_Y = -2147483647 - 1;

    // ---- Main window (STAChart.cpp)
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

    // ---- Explanation texts (STAExplanations.cpp)
    void show_LI_info();
    void show_KOI_info();
    void show_TTI_info();
    void show_KI_info();
    void show_SI_info();
    void show_CAPE_info();

    // ---- The display thread's steps (STADisplay.cpp), on that thread (run also by tests that
    //      drive the thread's work on the main thread without starting it)
    void get_chart_geometry(TDisplaySTA& thread);
    void new_sample(TDisplaySTA& thread);
    void redraw_window(TDisplaySTA& thread);
    void Redraw_Panel(TDisplaySTA& thread);
    void Relayout(TDisplaySTA& thread);

  private:
    // The empty chart, strip and CAPE axis with the axes of a view.
    void draw_frames(std::int32_t start, std::int32_t end, std::int32_t min, std::int32_t max);

    using Points = sta::Chart_Points;
    sta::Chart_Note Note(sta::Chart_Note::Kind what);
    void draw_polylines(const Points& p) const;
    void copy_chart_image(Points& p, bool rendered);
    void draw_segment();
    void clear_chart();
    void show_current_values() const;
    std::int32_t X_Of(std::int32_t t) const;
    std::int32_t Y_Of(int index, float v) const;
};

extern STA_Chart STAChart;

// The step of a wake TDisplaySTA hands over, on that thread.
void Show_STA_Step(Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t requests);

// The main window's stability controls: the span list, the pointer read-out, the double-click
// explanations, and the places of the read-out panels after each layout.
void Wire_STA_Controls(TForm1& form);
void Place_STA_Controls(TForm1& form);
