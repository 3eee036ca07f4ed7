// The display threads of METWin. TDispMET ("Display_MET_Samples_Thread") takes each averaged
// surface-sensor sample that the level-2 thread hands over: it stores it (file period, the block
// of MET.TMP, both rings, the current-sample file), draws it into the five "Surface Sensors"
// charts and wakes TDispMET24 ("Display_MET24_Samples_Thread"), which draws the 24-hour ring into
// the monitor charts. Charts are rendered here, on the threads, into off-screen bitmaps; the main
// thread only copies a finished bitmap into its hidden image and draws the axes.
#pragma once

#include <array>
#include <cstdint>

#include "live/LiveDisplayScheme.h"
#include "live/METChartDrawing.h"
#include "live/METWindows.h"
#include "platform/Bitmap.h"

// The drawing shared by both threads, on the main ring or on the 24-hour ring.
class Met_Display_Thread : public live::Live_Display_Thread {
  public:
    Met_Display_Thread(const std::string& name, bool monitor);

    std::array<met_charts::Chart_Size, met::Quantities> Size{};

  protected:
    void Read_Geometry() override;
    void Redraw_Panel() override { Redraw_All(); }
    void Relayout() override;
    // Draws the newest sample of the ring: the first one sets window and ranges and clears the
    // charts; a sample beyond the window moves it on by a tenth of its span; a value beyond a
    // range widens it.
    void Draw_New_Sample();
    void Redraw_All();
    // Renders the charts whose flag is set and copies them with their axes in one main-thread
    // call; a chart whose refit flag is set gets its value axis fitted to the window first.
    void Redraw(const std::array<bool, met::Quantities>& charts,
                const std::array<bool, met::Quantities>& refit);
    int Charts_In_Use() const;

    bool monitor_;
    Met_Ring& ring_;

  private:
    void Copy_Charts(const std::array<bool, met::Quantities>& charts);
    std::array<plat::Bitmap, met::Quantities> surfaces_;
};

class TDispMET : public Met_Display_Thread {
  public:
    TDispMET();

  protected:
    void New_Sample() override;
};

class TDispMET24 : public Met_Display_Thread {
  public:
    TDispMET24();

  protected:
    void New_Sample() override { Draw_New_Sample(); }
};
