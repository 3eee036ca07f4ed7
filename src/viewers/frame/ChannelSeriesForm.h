// The small window of a chart viewer that plots one brightness temperature over the viewer's time
// window: the value at the picked frequency (or elevation) of every record, read again from the
// viewer's file at every activation, with a read-out of time and temperature under the pointer
// and, where the member has it, a rubber-band zoom over the points of the last reading.
//
// How a viewer's form plugs in:
//   - It derives from `Channel_Series_Form` with a `Series_Form_Spec` (a static table entry:
//     caption, size, context text of the file layer, temperature steps, zoom, clipping) and
//     implements `Prepare` (the viewer's file, its record layout, the window, the temperature
//     range of the two bracketing channels and the selection text) and `Record_Value` (the value
//     of one record's bytes; it must stay inside the record it is given).
//   - The viewer shows it with `Show_From_Viewer`, which also redraws a form already on the
//     screen.
// A file that is gone or cut gives a message; what could be read is drawn.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "files/DataFileFrame.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "products/common/ZeroedArray.h"
#include "viewers/frame/ViewerFrame.h"

namespace viewer {

struct Series_Form_Spec {
    const char* Caption;
    int Client_W, Client_H;
    const char* Context;               // for the file layer's error log
    std::span<const double> BT_Steps;  // the first not below span / 10; the last one beyond
    bool Has_Zoom;
    bool Clip_Curve;
    // The temperature range from the values of the window's records (a first pass over them),
    // not from the viewer's extremes.
    bool Range_From_Window = false;
    bool Has_Channel_Panel = false;  // the channel the series is taken from, above the selection
    bool Has_Rescale = true;
    const char* Selection_Label = "Frequency:";
    const char* Close_Caption = "&Close";
    const char* Font_Name = "Arial";
    bool Bold = true;
};

// The two neighbours of a position among ascending positions and the weight of the upper one:
// linear between them, extrapolated from the end pairs outside.
struct Bracket {
    int Lower = 0;
    float Weight = 0;
};
// notRising: the spacing taken for a pair that does not rise (0: such a pair gives the lower one).
Bracket Bracket_Of(std::span<const float> positions, float x, float notRising = 0);

// The lower of the two neighbours of x among ascending positions (at least two): the pair around
// it, or the end pair below or above them all.
template <class Position, class Value>
int Lower_Neighbour(std::span<const Position> positions, Value x) {
    const int last = static_cast<int>(positions.size()) - 1;
    int i = 0;
    while (i < last && x > positions[static_cast<std::size_t>(i)]) ++i;
    return i > 0 ? i - 1 : 0;
}

// What the viewer gives for one activation.
struct Series_Request {
    std::string File;
    FrameGeometry Geometry{};
    std::int64_t Count = 0;  // records in the file
    std::int32_t Start = 0, End = 0;
    // The smallest and largest value of the two channels the value is taken from over the
    // viewer's last drawing; low above high when it drew no record.
    float Low = 1, High = 0;
    std::string Selection;  // the text of the selection panel
    std::string Channel;    // the text of the channel panel, where the member has one
};

class Channel_Series_Form : public plat::Form {
  public:
    explicit Channel_Series_Form(const Series_Form_Spec& spec);

    static constexpr int Kept_Points = 200000;

    void Show_From_Viewer();
    void FormActivate();
    void FormShow();
    void WVLDrawSing2PBMouseDown(int x, int y);
    void WVLDrawSing2PBMouseMove(bool leftHeld, int x, int y);
    void WVLDrawSing2PBMouseUp();

    plat::PaintBox WVLDrawSing2PB;
    plat::Image WVLDrawSing2Hidden;
    plat::Label Label7, Label2, Label4, Label1, Label3;
    plat::Panel WVLSelFreq2, WVLSelectFrq2, WVLSelDate2, WVLSelTime2, WVLSelBt2;
    plat::Button RescaleBut, Button1;

    float BTMin = 0, BTMax = 0;
    float BTScale = 1, BTBase = 0;
    std::int32_t WindowStartTime = 0, WindowEndTime = 0;
    // The points drawn at the last activation (the first Kept_Points of them), which the zoom
    // plots again; zero-filled, so that they take memory only once drawn.
    live::Zeroed_Vector<std::int32_t> SeriesTimes;
    live::Zeroed_Vector<float> SeriesValues;
    std::int32_t SeriesCount = 0;
    Rubber_Band Band;

    Chart_Geometry Geometry() const { return {WVLDrawSing2Hidden.Width(), WVLDrawSing2Hidden.Height()}; }

  protected:
    // False when the viewer has no file to plot (nothing is drawn, no message).
    virtual bool Prepare(Series_Request& request) = 0;
    virtual float Record_Value(std::span<const std::uint8_t> record) const = 0;

  private:
    void Build_Layout();
    void Pad_Range(float low, float high);
    void Whole_Range(float low, float high);
    bool Window_Range(int handle, const Series_Request& r, std::int64_t first);
    enum class Read_Result { Read, Missing, Cut };
    Read_Result Read_And_Plot(const Series_Request& r);
    void Plot_Kept();
    void Draw_Axes_And_Frame(bool frame);
    void Draw_BT_Axis(int low, int high);
    void Curve_To(plat::Canvas& c, std::int32_t t, float v, bool first);

    const Series_Form_Spec& spec_;
    float timeScale_ = 0;  // pixels per second of the curve
};

}  // namespace viewer
