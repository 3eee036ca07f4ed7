// The display thread of CBHWin ("Display_CBH_Samples_Thread"), woken by the infrared display
// thread after it has stored a cloud base. A new value normally costs one dot, one piece of the
// freezing-level line and one piece of the rain strip, drawn in one main-thread call; when a
// value reaches the top of the altitude axis or the window has to move, the whole chart is
// rendered here into off-screen bitmaps and only copied on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "live/products/CBHWindow.h"
#include "platform/Bitmap.h"
#include "products/common/LiveDisplayScheme.h"

class TDisplayCBH : public live::Live_Display_Thread {
  public:
    TDisplayCBH();

    // Copies of the chart's (CBHPB) and the rain strip's (CBHRFPB) sizes and places.
    std::int32_t ChartHeight = 0, ChartWidth = 0, ChartTop = 0, ChartLeft = 0;
    std::int32_t StripHeight = 0, StripWidth = 0;

    // Steps (also run by tests that drive the thread's logic on the main thread).
    void get_chart_geometry();
    void new_sample();
    void redraw_window();

  protected:
    void Read_Geometry() override;
    void New_Sample() override { new_sample(); }
    void Redraw_Panel() override;
    void Relayout() override;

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
    // Runs a main-thread step unless the program is ending.
    void On_Main(const std::function<void()>& step);

    bool geometryRead_ = false;
    plat::Bitmap chart_, strip_;
    // The newest segment: x, y of the cloud base and y of the freezing level of the previous and
    // the newest sample, and whether the previous one was rainy.
    int x0_ = 0, x1_ = 0, y0_ = 0, y1_ = 0, f0_ = 0, f1_ = 0;
    bool segmentRain_ = false;
    bool segmentPending_ = false;
};
