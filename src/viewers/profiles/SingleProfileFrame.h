// The frame of the four single-profile windows (tropospheric and boundary-layer temperature,
// humidity, liquid water) and the axis rules they share with the profile plot window: value
// across, height up, a 50-pixel height strip at the left and a 30-pixel value strip at the bottom.
//
// How a window plugs in:
//   - It derives from `Single_Profile_Frame` with a `Single_Profile_Layout` (a static table
//     entry: caption, design client size, base outer size, growth caps, whether the hidden image
//     follows the paint box) and names the frame's controls as its own (references).
//   - It implements `Activate_Graph` (the full drawing from its viewer's members), `Place_Column`
//     (the right-hand controls at their design x plus `GrowWidth`) and, where it has them, the
//     pointer read-out and the axis dialog.
//   - Its viewer shows it with `Show`, which also redraws a window already on the screen, since
//     every activation draws the whole window from the viewer as it stands.
// The drawing helpers below take the viewer's height range by reference: an unusable range is
// replaced, and written back, by the window's rule.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "viewers/frame/ViewerFrame.h"
#include "viewers/profiles/ProfileRecords.h"

namespace viewer {

// Widens lo .. hi to a value; values that are not finite (a damaged record) are left out.
void Widen_Range(float v, float& lo, float& hi);
// A level count a window may index with: 0 .. the table's room.
std::int32_t Usable_Levels(std::int32_t count, std::int32_t room = Max_Profile_Levels);

struct Single_Profile_Layout {
    const char* Caption;
    int Client_W, Client_H;  // the design client size every showing starts at
    int Base_W, Base_H;      // outer size growth is measured from (recalibrated when shown)
    int Grow_W_Cap, Grow_H_Cap;
    bool Resize_Hidden;  // false: the hidden image keeps Fixed_Hidden_W x Fixed_Hidden_H
    int Fixed_Hidden_W = 0, Fixed_Hidden_H = 0;
};

// Where a value and a height lie on the plot. Offset_Trunc: the offsets are truncated before
// they are added to the plot's edges (x = 50 + trunc(..), y = (H - 31) - trunc(..)); otherwise
// the sums are (x = trunc(.. + 50), y = trunc((H - 31) - ..)).
struct Plot_Map {
    int W = 0, H = 0;
    float AxisMin = 0, XScale = 1;
    std::int32_t AltMin = 0;
    float YScale = 1;
    bool Offset_Trunc = false;
    int X(float v) const;
    int Y(double h) const;
};

// A curve through n levels (first point a move), pen of the colour and width, clipped to the
// plot area; heights in metres (int32 or float tables).
void Draw_Profile_Curve(plat::Canvas& c, const Plot_Map& m, plat::Color colour, int width, std::int32_t n,
                        const float* values, const std::int32_t* heights);
void Draw_Profile_Curve(plat::Canvas& c, const Plot_Map& m, plat::Color colour, int width, std::int32_t n,
                        const float* values, const float* heights);
// Clip off, pen width 1, the black frame round the plot area.
void Frame_Plot(plat::Canvas& c, int W, int H);

// ---- Height axis (metres, labels in km): the rule that replaces an unusable range.
struct Height_Axis_Rule {
    std::int32_t Least_Span;  // a span below it is unusable
    bool Check_Wide;          // a span beyond 20000 m is unusable too
    std::int32_t Reset_Max;   // the range then drawn: 0 .. Reset_Max
    bool Write_Back;          // and stored in the viewer's range
    bool Offset_Trunc;        // a tick's offset is truncated before it is taken from H - 31
};
inline constexpr Height_Axis_Rule Troposphere_Heights{50, true, 10000, true, false};
inline constexpr Height_Axis_Rule Humidity_Heights{11, true, 10000, true, false};
inline constexpr Height_Axis_Rule Boundary_Layer_Heights{1, true, 2000, true, false};
inline constexpr Height_Axis_Rule Liquid_Heights{1, true, 2000, true, true};
inline constexpr Height_Axis_Rule Cut_Heights{50, false, 100, false, true};
// Draws the height strip; min and max become the range drawn (written back by the rule).
void Draw_Height_Axis(plat::Canvas& c, int W, int H, std::int32_t& min, std::int32_t& max,
                      const Height_Axis_Rule& rule, plat::Color text = plat::colors::Blue);
// The range the rule draws, without drawing.
void Fit_Height_Range(std::int32_t& min, std::int32_t& max, const Height_Axis_Rule& rule);

// ---- Temperature axis (whole kelvin, labelled in a unit): a span under Least_Span is drawn
// as Widen_To wide and max is widened to it. Labels "%4.0f", steps 1 .. 40 units.
void Draw_Temperature_Axis(plat::Canvas& c, int W, int H, std::int32_t min, std::int32_t& max,
                           std::int32_t unit, std::int32_t leastSpan, std::int32_t widenTo);

// A temperature in a unit: "%5.1f K", "%5.1f °C" or "%5.1f °F"; a level list line
// "%d m: %5.1f K" (and so on).
std::string Temperature_Text(double kelvin, std::int32_t unit);
std::string Temperature_Level_Text(std::int32_t height, double kelvin, std::int32_t unit);

// Profile value at a height: linear between the two levels around it, from the lowest two below
// the lowest level, the top value above the top level (no level beyond the table is read); not a
// number without levels.
float Value_At_Altitude(std::int32_t height, std::int32_t n, const std::int32_t* heights,
                        const float* values);

// ---- Fraction axis (humidity, liquid water, the plot window's values).
struct Fraction_Axis_Rule {
    float Least_Span;  // a narrower span is drawn as Widen_To
    float Widen_To;
    std::span<const double> Steps;  // the first not below 0.2 x span; the last one beyond
    const char* Format;             // null: "%4.2f" below 1, "%4.1f" below 50, "%3.0f" from 50
};
extern const Fraction_Axis_Rule Humidity_Axis, Liquid_Axis, Cut_Axis;
// Draws the strip from min to max; max is widened as the rule says (the widened maximum).
void Draw_Fraction_Axis(plat::Canvas& c, int W, int H, float min, float& max, const Fraction_Axis_Rule& rule,
                        plat::Color text = plat::colors::Blue);

// "%02d:%02d:%02d" of hour, minute, second and of day, month, four-digit year.
std::string Profile_Time_Text(std::int32_t t);
std::string Profile_Date_Text(std::int32_t t);
// The main window's texts, or the English default while there is none.
std::string Main_Text(int number, const char* english);
std::string Altitude_Title();

// The temperature range of the two temperature profile windows: found from the levels shown, or
// the manual range where automatic scaling is off or found none; drawn in whole kelvin, 2 K above
// and 1 K below it.
struct Temperature_Range {
    Temperature_Range(std::int32_t low, std::int32_t high)
        : AxisTMin(low),
          AxisTMax(high),
          ManualTMin(static_cast<float>(low)),
          ManualTMax(static_cast<float>(high)) {}

    std::int32_t AutoScale = 1;
    std::int32_t AxisTMin, AxisTMax;
    float TMin = 0, TMax = 0;
    float XScale = 1, YScale = 1;
    float CurveTMin = 0;
    float ManualTMin, ManualTMax;

    // Before the levels are scanned: an empty range that every value widens.
    void Start_Scan() {
        TMin = 10000.0f;
        TMax = 0;
    }
    // The range to draw (TMin, TMax) and the axis's whole-kelvin ends from it.
    void Settle_Range();
    // The plot's scales for a plot of w x h over the height range, once the axis is drawn.
    void Set_Scales(int w, int h, std::int32_t altMin, std::int32_t altMax);
};

class Single_Profile_Frame : public plat::Form {
  public:
    explicit Single_Profile_Frame(const Single_Profile_Layout& layout);

    plat::PaintBox Chart;
    plat::Image Hidden;
    plat::Timer ResizeTimer{100, false};

    std::int32_t BaseWidth, BaseHeight, LastWidth, LastHeight;
    std::int32_t ResizeTicks = 0, GrowWidth = 0, GrowHeight = 0;

    // Shows the window; one already shown is drawn again and brought to the front.
    void Show();
    void FormShow();
    void FormActivate() { Activate_Graph(); }
    // false: the size is refused (below the base, or the size of the last re-layout).
    bool FormCanResize(int width, int height);
    void ResizeTimerTimer();
    virtual void Activate_Graph() = 0;

  protected:
    virtual void Place_Column() = 0;
    // The pointer inside the plot area.
    virtual void Readout(int, int) {}
    virtual void Axis_Dialog() {}

    int W() const { return Chart.Width(); }
    int H() const { return Chart.Height(); }
    plat::Canvas& Picture() { return Hidden.Canvas(); }
    // White picture, aqua strips, axis font, the horizontal title centred under the plot and the
    // height title upward at the left.
    void Begin_Picture(const std::string& title);
    void Draw_Value_Title(const std::string& title);
    // The temperature strip with its title in the unit (the strip covers the title).
    void Temperature_Axis(std::int32_t min, std::int32_t& max, std::int32_t unit, std::int32_t leastSpan,
                          std::int32_t widenTo, const std::string& title);
    void Refresh() { Chart.Invalidate(); }
    // The right-hand control at its design place moved by the growth.
    void Move_Right(plat::Control& c, int designX) { c.SetLeft(designX + GrowWidth); }
    void Move_Down(plat::Control& c, int designY) { c.SetTop(designY + GrowHeight); }
    void Show_Readout(plat::Panel& panel, const std::string& text);
    // The plot area white again, strips kept.
    void Clear_Plot();
    // The profile of another file at time t in black, where that file holds one.
    void Draw_Second_Profile(const char* context, const std::string& fileName, std::int32_t t,
                             const Plot_Map& m);

    // The read-out rows of the right column, 34 pixels apart from the top: each caption at the
    // left edge (Place_Column moves it), its panel under it at panelX, its text in a colour.
    struct Readout_Row {
        plat::Label* Caption;
        plat::Panel* Panel;
    };
    void Place_Readouts(std::initializer_list<Readout_Row> rows, int captionWidth, int panelX, int panelWidth,
                        plat::Color colour);
    // The profile's time and date in their panels.
    void Show_Profile_Time(plat::Panel& time, plat::Panel& date, std::int32_t t);
    // The value across the plot under the pointer's x, for a value axis from low over span.
    float Value_At_X(int x, float low, float span) const;
    // The height under the pointer's y as "%d m" in its panel, for a height axis altMin .. altMax.
    void Show_Height_Readout(plat::Panel& panel, int y, std::int32_t altMin, std::int32_t altMax);

  private:
    void Apply_Layout();
    const Single_Profile_Layout& layout_;
    bool placing_ = false;  // sizes set by the frame itself are no resize requests
};

// The two temperature profile windows: their range, the unit's axis title, the axis dialog over
// the manual range and the read-out of temperature and height under the pointer.
class Temperature_Profile_Frame : public Single_Profile_Frame, public Temperature_Range {
  public:
    Temperature_Profile_Frame(const Single_Profile_Layout& layout, std::int32_t low, std::int32_t high)
        : Single_Profile_Frame(layout), Temperature_Range(low, high) {}

  protected:
    // "Temperature" in the main window's language with the unit, as the value axis's title.
    static std::string Unit_Title(std::int32_t unit);
    // The axis dialog in the unit over the manual range, bounded to lowest .. highest; an accepted
    // range draws the window again.
    void Open_Temperature_Axis(std::int32_t unit, float lowest, float highest, std::int32_t code);
    // The temperature under x on an axis lo .. hi (whole kelvin) and the height under y on
    // altMin .. altMax; nothing on an empty axis.
    void Temperature_Readout(int x, int y, std::int32_t lo, std::int32_t hi, std::int32_t altMin,
                             std::int32_t altMax, plat::Panel& height, plat::Panel& value, std::int32_t unit);
};

}  // namespace viewer
