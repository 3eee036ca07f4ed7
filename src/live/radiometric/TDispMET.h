// The display threads of METWin. TDispMET ("Display_MET_Samples_Thread") takes each averaged
// surface-sensor sample that the level-2 thread hands over: it stores it (file period, the block
// of MET.TMP, both rings, the current-sample file), draws it into the five "Surface Sensors"
// charts and wakes TDispMET24 ("Display_MET24_Samples_Thread"), which draws the 24-hour ring into
// the monitor charts. Charts are rendered here, on the threads, into off-screen bitmaps; the main
// thread only copies a finished bitmap into its hidden image and draws the axes.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "live/radiometric/METChartDrawing.h"
#include "live/radiometric/METWindows.h"
#include "platform/Bitmap.h"
#include "products/common/LiveDisplayScheme.h"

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

// The drawing shared by both threads, on the main ring or on the 24-hour ring.
class Met_Display_Thread : public live::Live_Display_Thread {
  public:
    Met_Display_Thread(const std::string& name, bool monitor);

    std::array<met_charts::Chart_Size, met::Quantities> Size{};
    // Charts rendered whole and pieces added, for the cost of a sample to be seen.
    std::atomic<std::int32_t> Full_Redraws{0};
    std::atomic<std::int32_t> Segments_Drawn{0};

  protected:
    void Read_Geometry() override;
    void Redraw_Panel() override { Redraw_All(); }
    void Relayout() override;
    // Decides, on the thread, what the newest sample of the ring does to each chart: the first
    // one sets window and ranges and clears the charts; a sample beyond the window moves it on by
    // a tenth of its span and has every chart redrawn; a value beyond a range widens it and has
    // its chart redrawn; otherwise each chart gets one piece. Full redraws are rendered here.
    Sample_Drawing Plan_New_Sample();
    // Shows a planned sample on the main thread: the redrawn charts copied, the pieces drawn into
    // the hidden images (and their boxes repainted when on view), the axes where they changed.
    void Show_New_Sample(const Sample_Drawing& drawing);
    // Both in one main-thread call.
    void Draw_New_Sample();
    void Redraw_All();
    // Renders the charts whose flag is set and copies them with their axes in one main-thread
    // call; a chart whose refit flag is set gets its value axis fitted to the window first.
    void Redraw(const std::array<bool, met::Quantities>& charts,
                const std::array<bool, met::Quantities>& refit);
    int Charts_In_Use() const;
    // Gives back the surfaces' memory once their pictures are copied.
    void Release_Surfaces();

    bool monitor_;
    Met_Ring& ring_;

  private:
    void Render(int chart, bool refit, std::int32_t last);
    void Copy_Charts(const std::array<bool, met::Quantities>& charts);
    void Clear_Chart(int chart);
    void Draw_Segment(int chart, const std::array<plat::Point, 2>& segment);
    void Draw_Axes(int chart);
    void Draw_Time_Axis();
    bool On_View(int chart) const;
    std::array<plat::Bitmap, met::Quantities> surfaces_;
    // The pixels of each chart's full redraw; the surfaces are rendered only while the page is
    // shown (asked once per drawing, at its first redraw).
    std::array<std::shared_ptr<const std::vector<plat::Point>>, met::Quantities> points_;
    std::array<bool, met::Quantities> rendered_{};
    bool shown_ = false, asked_ = false;
};

class TDispMET : public Met_Display_Thread {
  public:
    TDispMET();

  protected:
    // Stores the sample, plans its drawing, and shows drawing, value labels and the sample
    // indicator in one main-thread call.
    void New_Sample() override;
    // The newest sample's time, date, count of the file period and values in the labels.
    static void show_sample_values(std::int32_t newest, int charts);
    // The sample indicator (red for a refused sample), the span choice enabled at a restart.
    static void show_sample_state(bool accepted, bool restart);
};

class TDispMET24 : public Met_Display_Thread {
  public:
    TDispMET24();

  protected:
    void New_Sample() override { Draw_New_Sample(); }
};
