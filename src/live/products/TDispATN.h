// The display thread of ATNWin ("Display_ATN_Samples_Thread"): for every delivered attenuation
// sample it checks the sample, keeps it in the history, stages it for the growing ATN and ATS
// files, accumulates CS.ATN, and draws it on the "Attenuation" page: one segment per panel and
// one strip piece in one main-thread call, a full redraw (rendered here, off screen) only when
// the window moves or a value leaves its panel's range. It also serves the page's redraw (0x08)
// and re-layout (0x04) requests.
#pragma once

#include <array>
#include <cstdint>

#include "live/products/ATNWindow.h"
#include "products/common/LiveDisplayScheme.h"

class TDispATN : public live::Live_Display_Thread {
  public:
    TDispATN();

    // Geometry of the panels copied from the main window's controls, so that drawing on this
    // thread never reads a control.
    std::int32_t PlotHeight = 0, PanelWidth = 0;
    std::array<std::int32_t, atn::Max_Channels> PanelLeft{}, PanelTop{};
    std::int32_t StripHeight = 0, StripWidth = 0;
    // Per channel: the newest value left its panel's range; the newest segment (previous and
    // newest point).
    std::array<std::uint8_t, atn::Max_Channels> OutOfRange{};
    std::uint8_t Scrolled = 0;
    std::array<std::array<std::int32_t, 2>, atn::Max_Channels> SegX{}, SegY{};

  protected:
    void New_Sample() override;
    void Read_Geometry() override;
    void Redraw_Charts() override;
    void Relayout() override;

  private:
    // Stores the delivered sample (file period, staging, history, current sample).
    void store_sample(bool newPeriod, bool newMeasurement);
    // Main thread: a new measurement's clean page, the sample panel's colour (red for an
    // implausible sample).
    void after_store(bool newMeasurement);
    void draw_new_sample();
    void redraw_all();
};
