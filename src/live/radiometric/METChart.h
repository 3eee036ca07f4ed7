// The display of the live surface-sensor object METWin: the five "Surface Sensors" charts drawn
// from the main ring and the five monitor charts of the "24 Hour History" drawn from the 24-hour
// ring, each set with its window and value ranges, the wind and temperature-unit switches, the
// read-outs under the pointer, and the drawing of each sample that the display threads TDispMET
// and TDispMET24 hand over. Charts are rendered on those threads, into off-screen bitmaps; the
// main thread only copies a finished bitmap into its hidden image and draws the axes.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "link/InstrumentEvents.h"
#include "live/radiometric/METChartDrawing.h"
#include "platform/Bitmap.h"
#include "products/radiometric/METWindows.h"

// What one new sample does to a chart: nothing (not in use), clearing (the first sample of the
// ring), one more piece of the curve, or a full redraw (a value beyond the range, a window that
// moved on).
enum class Chart_Step : std::uint8_t { None, Clear, Segment, Redraw };

struct Sample_Drawing {
    std::int32_t Newest = -1;  // running number of the sample drawn; -1 nothing to draw
    std::array<Chart_Step, met::Quantities> Step{};
    // The pixels of the previous and of the newest sample of each chart with a segment.
    std::array<std::array<plat::Point, 2>, met::Quantities> Segment{};
};

// The drawing one display thread does of its ring (the main ring or the 24-hour ring), on that
// thread: every step takes the thread it runs on, whose main-thread calls it makes.
class Met_Drawing {
  public:
    Met_Drawing(Met_View& view, bool monitor);
    Met_Drawing(const Met_Drawing&) = delete;
    Met_Drawing& operator=(const Met_Drawing&) = delete;

    std::array<met_charts::Chart_Size, met::Quantities> Size{};
    // Charts rendered whole and pieces added, for the cost of a sample to be seen.
    std::atomic<std::int32_t> Full_Redraws{0};
    std::atomic<std::int32_t> Segments_Drawn{0};

    void Read_Geometry(live::Live_Display_Thread& thread);
    void Relayout(live::Live_Display_Thread& thread);
    void Redraw_All(live::Live_Display_Thread& thread);
    // Decides, on the thread, what the newest sample of the ring does to each chart: the first
    // one sets window and ranges and clears the charts; a sample beyond the window moves it on by
    // a tenth of its span and has every chart redrawn; a value beyond a range widens it and has
    // its chart redrawn; otherwise each chart gets one piece. Full redraws are rendered here.
    Sample_Drawing Plan_New_Sample(live::Live_Display_Thread& thread);
    // Shows a planned sample on the main thread: the redrawn charts copied, the pieces drawn into
    // the hidden images (and their boxes repainted when on view), the axes where they changed.
    void Show_New_Sample(const Sample_Drawing& drawing);
    // Both in one main-thread call (the monitor's sample).
    void Draw_New_Sample(live::Live_Display_Thread& thread);
    // The main ring's stored sample: its drawing, value labels and sample indicator in one
    // main-thread call.
    void Show_Stored_Sample(live::Live_Display_Thread& thread, std::uint8_t requests);
    // The newest sample's time, date, count of the file period and values in the labels.
    static void show_sample_values(std::int32_t newest, int charts);
    // The sample indicator (red for a refused sample), the span choice enabled at a restart.
    static void show_sample_state(bool accepted, bool restart);
    int Charts_In_Use() const;
    // Gives back the surfaces' memory once their pictures are copied.
    void Release_Surfaces();

  private:
    // Renders the charts whose flag is set and copies them with their axes in one main-thread
    // call; a chart whose refit flag is set gets its value axis fitted to the window first.
    void Redraw(live::Live_Display_Thread& thread, const std::array<bool, met::Quantities>& charts,
                const std::array<bool, met::Quantities>& refit);
    void Render(live::Live_Display_Thread& thread, int chart, bool refit, std::int32_t last);
    void Copy_Charts(const std::array<bool, met::Quantities>& charts);
    void Clear_Chart(int chart);
    void Draw_Segment(int chart, const std::array<plat::Point, 2>& segment);
    void Draw_Axes(int chart);
    void Draw_Time_Axis();
    bool On_View(int chart) const;

    bool monitor_;
    Met_View& view_;
    const Met_Ring& ring_;
    std::array<plat::Bitmap, met::Quantities> surfaces_;
    // The pixels of each chart's full redraw; the surfaces are rendered only while the page is
    // shown (asked once per drawing, at its first redraw).
    std::array<std::shared_ptr<const std::vector<plat::Point>>, met::Quantities> points_;
    std::array<bool, met::Quantities> rendered_{};
    bool shown_ = false, asked_ = false;
};

class MET_Chart {
  public:
    MET_Chart();
    MET_Chart(const MET_Chart&) = delete;
    MET_Chart& operator=(const MET_Chart&) = delete;

    // The window and ranges of the main charts (METWin.Ring) and of the monitor (METWin.Ring24).
    Met_View View{METWin.Ring};
    Met_View View24{METWin.Ring24};
    std::uint8_t WindDisplay = 2;    // 1 wind charts in the upper places, 2 pressure and temperature
    std::uint8_t WindDisplay24 = 2;  // the same for the monitor
    std::int32_t TempUnit = 2;       // 1 K, 2 °C, 3 °F
    // Pointer position of the last read-out, shared by the ten charts.
    std::int32_t LastMouseX = -100, LastMouseY = -100;
    // The drawing of TDispMET and of TDispMET24.
    Met_Drawing Drawing{View, false};
    Met_Drawing Drawing24{View24, true};

    // ---- Charts (main thread)
    // Clears and frames the five main charts and draws their axes; with reset the window
    // becomes 20,000,000 .. + the chosen span and the ranges their defaults.
    void draw_chart(int reset);
    // The same for the five monitor charts.
    void draw_monitor();
    // Empties the 24-hour ring and draws the monitor charts empty.
    void reset_monitor();
    void draw_time_axis(std::int32_t start, std::int32_t end);
    void draw_monitor_time_axis(std::int32_t start, std::int32_t end);
    void draw_value_axes(int chart, std::int32_t min, std::int32_t max);
    void draw_monitor_value_axes(int chart, std::int32_t min, std::int32_t max);
    void options_changed();
    void set_time_range(int hours);
    void change_temperature_unit(std::int32_t keep);
    void toggle_wind_display(std::uint8_t mode);
    void toggle_monitor_wind_display(std::uint8_t mode);
    // The value and time under the pointer of a main chart (TSCursor, left of the pointer) or a
    // monitor chart (the pair of its place, right of the pointer; temperatures in kelvin).
    void show_cursor_value(int chart, int x, int y);
    void show_monitor_cursor_value(int chart, int x, int y);
};

extern MET_Chart METChart;

// The steps of a sample TDispMET (MET) and TDispMET24 (MET_24h) hand over, on that thread.
void Show_MET_Step(Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t requests);
void Show_MET24_Step(Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t requests);
