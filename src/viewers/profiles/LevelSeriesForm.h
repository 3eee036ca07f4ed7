// The small window of a time-height profile viewer that plots the value at one picked altitude
// over the viewer's visible time span: humidity, liquid water density, boundary-layer and
// full-troposphere temperature. It keeps no file or view state of its own: at every activation
// it reads the viewer's members (file, span, levels, picked altitude, per-level extremes of the
// viewer's view), reads the file again, interpolates linearly between the two levels around the
// altitude and draws the curve with its time and value axes. The read-out shows date, time and
// value under the pointer.
//
// How a member plugs in: it derives from `Level_Series_Form` with a `Level_Series_Spec` (a static
// table entry: caption, size, context text, title, margins, least span, value axis, read-out
// format, clipping) and implements `Prepare`, which fills a `Level_Series_Request` from its
// viewer. The viewer shows it with `Show_From_Viewer` after its pick.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "files/DataFileFrame.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "viewers/frame/ViewerFrame.h"

namespace viewer {

struct Level_Series_Spec {
    const char* Caption;
    int Client_W, Client_H;
    const char* Context;        // for the file layer's error log
    const char* Value_Caption;  // the label over the value read-out
    // The value range after the 20 % margins: low - Below, high + Above; a negative low becomes
    // 0 when No_Negative.
    double Below, Above;
    bool No_Negative;
    // The least span of the value axis and what replaces a smaller one (high = low + Replace).
    double Least_Span, Replace_Span;
    bool Keep_Replaced;  // the replaced high end is also kept for the read-out
    bool Whole_Kelvin;   // an axis of whole kelvin from trunc(low) to trunc(high + 1)
    bool Clip_Curve;
};

// What the viewer gives for one activation.
struct Level_Series_Request {
    std::string File;
    FrameGeometry Geometry{};  // HeaderSize: where the records of the shown quantity begin
    std::int64_t Count = 0;
    std::int32_t Start = 0, End = 0;
    std::int32_t* End_Target = nullptr;  // the viewer's window end, moved when the span is under 10 s
    std::span<const std::int32_t> Altitudes;
    std::span<const float> Level_Min, Level_Max;
    std::int32_t Altitude = 0;
    std::string Title;  // the vertical axis title
};

class Level_Series_Form : public plat::Form {
  public:
    explicit Level_Series_Form(const Level_Series_Spec& spec);

    void Show_From_Viewer();
    // A member whose window differs in its drawing or its mouse brings its own.
    virtual void FormActivate();
    virtual void FormShow();
    virtual void Chart_Mouse_Move(int x, int y);

    plat::PaintBox Chart;
    plat::Image Hidden;
    plat::Label Label2, Label4, Label1, Label3;
    plat::Panel Altitude_Panel, Date_Panel, Time_Panel, Value_Panel;
    plat::Button Button1;

    // The value range of the current drawing (bottom and top of the plot area).
    float ValMin = 0, ValMax = 0;
    // The levels used by the current drawing and the weight of the upper one.
    int Lower_Level = 0;
    double Weight = 0;

    Chart_Geometry Geometry() const { return {Hidden.Width(), Hidden.Height()}; }

  protected:
    // False when the viewer has nothing to plot.
    virtual bool Prepare(Level_Series_Request& request) = 0;
    // The read-out text of a value.
    virtual std::string Value_Text(double v) const = 0;
    // The value axis's label of a tick, chosen by the axis's top end.
    using Label_Text = std::string (*)(double tick);
    virtual Label_Text Axis_Labels(double top) const = 0;

  private:
    void Build_Layout();
    void Set_Range(const Level_Series_Request& r);
    void Draw_Value_Axis(double low, double high);

    const Level_Series_Spec& spec_;
    std::int32_t start_ = 0, end_ = 0;  // the span of the last drawing (the read-out asks again)
};

// The interval of an altitude among ascending levels: the lower level i of the pair i, i + 1
// (0 .. k - 2) and the weight of the upper one (below 0 under the lowest level, above 1 over the
// highest). Needs two levels.
int Level_Pair(std::span<const std::int32_t> altitudes, std::int32_t altitude, double& weight);

}  // namespace viewer
