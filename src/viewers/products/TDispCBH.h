// The "Cloud Base Height Chart" window: a stored cloud base height file (live, or made from an
// infrared file) as white dots of the height over time on blue, in metres. Nothing of the
// records is kept: every drawing reads the file again. The form is the infrared viewer's design
// (viewers/IRTChartForm.h) without the angles and the file generation.
#pragma once

#include <cstdint>

#include "platform/LazyForm.h"
#include "viewers/sensors/IRTChartForm.h"

class TDispCBH : public viewer::IRT_Chart_Form {
  public:
    TDispCBH();

    static constexpr int Chart_Height = 311;

    void IRT_DisplayExecute() override;

    // ---- Drawing
    void draw_Diagram_Frame() override;
    void draw_Value_Axis(int min, int max);
    // The axis over a window: its ends in whole metres.
    void draw_Value_Axis(float min, float max) override;
    void fill_colorfield() override;

  private:
    void Build_Layout();
};

extern plat::Lazy_Form<TDispCBH> DispCBH;
