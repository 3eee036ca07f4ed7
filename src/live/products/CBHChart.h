// The cloud-base chart of the "Time Series" page (CBHChart): white dots of the cloud base on a
// blue plot, the freezing level as an aqua line, a rain-flag strip and the read-outs of the newest
// sample, drawn from CBHWin's ring and the infrared history. The main window's handlers draw the
// frame, the axes and the pointer read-out; the steps CBHWin's display thread hands over draw each
// new value there. A new value normally costs one dot, one piece of the freezing-level line and
// one piece of the rain strip, drawn in one main-thread call; when a value reaches the top of the
// altitude axis or the window has to move, the whole chart is rendered on the thread into
// off-screen bitmaps and only copied on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "link/InstrumentEvents.h"
#include "live/charts/ChartFrame.h"
#include "platform/Bitmap.h"

class TForm1;

namespace cbh {
// Geometry of the chart: altitude axis left of x = 50, time axis below H - 30.
constexpr int Axis = 50;
constexpr int Bottom = 30;
// Entry of TForm1::CursorShown of the chart's pointer read-out.
constexpr int Cursor_Slot = 4;
// A drawing step on the chart's or the strip's hidden image: drawn now while the "Time Series"
// page is shown, else kept for the page (Note_Drawing, with what it paints over).
void Step(plat::Image* image, bool shown, Step_Cover cover, std::function<void()> painter, int kind = 0);
// The plot filled with a colour and framed; the strip emptied (black).
void Clear_Plot(plat::Color colour, bool shown);
void Clear_Strip(bool shown);
}  // namespace cbh

class CBH_Chart {
  public:
    // ---- Shown window (s since 2001) and altitude range (m; the lower end is always 0)
    std::int32_t WindowStart = 0;
    std::int32_t ValueMin = 0;
    std::int32_t ValueMax = 1000;
    std::int32_t WindowEnd = 1000;

    // ---- Main thread. W, H: size of CBHPB; the plot is x 50 .. W, y 0 .. H - 30.
    // The blue chart with aqua axis strips and both axes; with reset the window becomes 0 .. the
    // span shown in CBHCB, the range 0 .. 1000 m, and CBHCB shows 2000 s and waits disabled for
    // the first sample after the next display restart.
    void draw_chart(bool reset);
    // The altitude axis in km (a range under 1 m becomes 0 .. 10000 m) and the time axis (a
    // window under 100 s becomes 0 .. 100 s); each skipped while the hidden image is busy.
    void draw_value_axis(int min, int max);
    void draw_time_axis(int start, int end);
    // Altitude and time under the pointer at x, y of CBHPB, in TSCursor and TSCursor2 beside it.
    void show_cursor_value(int x, int y);
    // The span chosen in CBHCB: the window ends a tenth of the span after the newest infrared
    // sample, or starts at the oldest one kept when that lies later; redrawn by the display
    // thread. Ignored before the first infrared sample after a display restart.
    void options_changed();

    // ---- The display thread's steps (also run by tests that drive them on the main thread)
    // Copies of the chart's (CBHPB) and the rain strip's (CBHRFPB) sizes and places.
    std::int32_t ChartHeight = 0, ChartWidth = 0, ChartTop = 0, ChartLeft = 0;
    std::int32_t StripHeight = 0, StripWidth = 0;
    void get_chart_geometry(live::Live_Display_Thread& thread);
    void new_sample(live::Live_Display_Thread& thread);
    void redraw_window(live::Live_Display_Thread& thread);
    // A step TDisplayCBH hands over, on that thread.
    void Step(Sample_Step step, live::Live_Display_Thread& thread);

  private:
    // The scales of the window and range in force; a window of zero length counts as 1000 s.
    float X_Scale() const;
    float Y_Scale() const;
    int X_Of(std::int32_t t, float xs) const;
    int Y_Of(float v, float ys) const;
    // Point lists of a full redraw: x, y of the cloud base, y of the freezing level, rain state,
    // with the geometry they were taken for.
    struct Points {
        std::vector<int> X, Y, Freezing;
        std::vector<std::uint8_t> Rain;
        std::int32_t ChartWidth = 0, ChartHeight = 0, StripWidth = 0, StripHeight = 0;
    };
    // Draws the point lists into bitmaps of the chart's and the strip's size (the display thread's
    // off-screen bitmaps, or a hidden page's own when it is shown).
    static void draw_polyline(const Points& p, plat::Bitmap& chart, plat::Bitmap& strip);
    // ---- Main thread
    void copy_chart_image(std::shared_ptr<const Points> points, bool rendered);
    void draw_segment();
    void clear_chart();
    void show_current_values();
    void draw_axes();

    // What the display thread read and rendered (that thread only; forgotten when it ends).
    bool geometryRead_ = false;
    plat::Bitmap chart_, strip_;
    // The newest segment: x, y of the cloud base and y of the freezing level of the previous and
    // the newest sample, and whether the previous one was rainy.
    int x0_ = 0, x1_ = 0, y0_ = 0, y1_ = 0, f0_ = 0, f1_ = 0;
    bool segmentRain_ = false;
    bool segmentPending_ = false;
};

extern CBH_Chart CBHChart;

// The main window's controls of the chart: the span selector's handler and the read-outs'
// colours, and their places beside the chart (after each layout of the "Time Series" page).
void Wire_CBH_Chart_Controls(TForm1& form);
void Place_CBH_Chart_Controls(TForm1& form);

// The steps of CBHWin's display thread (Product::CBH).
void Show_CBH_Step(Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t requests);
