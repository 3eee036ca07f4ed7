// The "Attenuation Time Series" window: the attenuation at the frequency picked on the
// attenuation viewer's colour field, over the viewer's visible time span, interpolated linearly
// between the two channels around the frequency. A member of the single-level time-series family
// (its layout, read-out panels and request from the viewer), with its own differences: it keeps
// its time span, value range and the samples it drew, so that a dragged band zooms into the
// curve (to whole dB) by redrawing the stored samples, without a zoom history; activating the
// window again takes the span from the viewer once more.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/LazyForm.h"
#include "products/common/ZeroedArray.h"
#include "viewers/profiles/LevelSeriesForm.h"

class TATNSingle2 : public viewer::Level_Series_Form {
  public:
    static constexpr std::size_t Store_Size = 200000;

    TATNSingle2();

    plat::PaintBox& WVLDrawSing2PB = Chart;
    plat::Image& WVLDrawSing2Hidden = Hidden;
    plat::Panel& WVLSelectFrq2 = Altitude_Panel;
    plat::Panel& WVLSelDate2 = Date_Panel;
    plat::Panel& WVLSelTime2 = Time_Panel;
    plat::Panel& WVLSelBt2 = Value_Panel;
    plat::Label Label6{this, ""};

    viewer::Rubber_Band Band;  // DragX0 .. DragY1 and the mouse state
    // The samples of the last activation's drawing; a span with more draws the rest unstored.
    live::Zeroed_Vector<std::int32_t> StoredTimes;
    live::Zeroed_Vector<float> StoredValues;
    std::int32_t StoredCount = 0;
    std::int32_t TimeStart = 0, TimeEnd = 0;
    // The mapping of the drawing shown: pixels per dB from DrawnValMin up.
    float DrawnScale = 0, DrawnValMin = 0;

    void FormActivate() override;
    void FormShow() override {}  // the window is not locked to its size
    void Chart_Mouse_Move(int x, int y) override;
    void WVLDrawSing2PBMouseDown(int x, int y);
    void WVLDrawSing2PBMouseMove(bool leftHeld, int x, int y);
    void WVLDrawSing2PBMouseUp();
    void draw_Time_Axis(std::int32_t start, std::int32_t end);
    void draw_Value_Axis(float low, float high);

  protected:
    bool Prepare(viewer::Level_Series_Request& request) override;
    std::string Value_Text(double v) const override;
    Label_Text Axis_Labels(double top) const override;

  private:
    void Redraw_From_Store();
};

// The pair of channels (i, i + 1) around a frequency among ascending ones, and the weight of the
// upper one; a frequency outside them keeps to the end pair. Needs two entries.
int Channel_Pair(std::span<const float> frequencies, float f, double& weight);

extern plat::Lazy_Form<TATNSingle2> ATNSingle2;
