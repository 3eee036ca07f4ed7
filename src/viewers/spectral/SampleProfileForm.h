// The small window of a chart viewer that shows one picked sample as a curve: brightness
// temperature across the channel frequencies (or across the elevations of a scan), the sample's
// time and pointing, its channel list, the grades of its water-vapour and oxygen lines and a
// read-out of the axes under the pointer.
//
// How a viewer's form plugs in:
//   - It derives from `Sample_Profile_Form` with a `Profile_Form_Spec` (a static table entry: its
//     caption, size, axis title and fallback range, step tables, temperature padding, curve pen
//     and which panels it has) and implements `Read_Sample`, which copies the viewer's picked
//     sample (the viewer read it from the file; this form reads no file) into a `Profile_Sample`.
//   - The viewer shows it with `Show_From_Viewer`, which also redraws a form already on the
//     screen; every activation redraws the whole window from the viewer's members.
// The form keeps only what painting and the read-out need between activations.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "viewers/frame/ViewerFrame.h"

namespace viewer {

struct Profile_Point {
    float X = 0;  // GHz, or degrees of elevation
    float T = 0;  // K
};

// The temperature padding around the sample's smallest and largest value.
enum class Profile_Padding {
    Five_Percent,  // +-1 K, then 5 % of the span each way
    Ten_Percent,   // +1 K and 10 % above, 10 % below, at least 1 K wide
    Two_Kelvin,    // +-2 K, whole kelvin
    Three_Kelvin   // +-3 K, not below 0 K
};

// The step tables the profile forms draw their axes with: the horizontal axis (frequency or
// elevation; the oxygen line form has its own) and the brightness temperature.
inline constexpr int Profile_X_Steps[9] = {1, 2, 3, 4, 5, 8, 10, 15, 40};
inline constexpr double Profile_BT_Steps[9] = {1, 2, 4, 5, 8, 10, 15, 20, 50};

// The defaults are the frequency axis and the colour-scale steps the spectral profiles share; an
// entry names what it does otherwise.
struct Profile_Form_Spec {
    const char* Caption;
    int Client_W, Client_H;
    int X_Title_Text = 701;  // main-window text of the horizontal title
    const char* X_Title = "Frequency [GHz]";
    const char* Readout_Label = "Frequency:";   // caption of the horizontal read-out
    const char* Readout_Format = "%5.1f GHz";   // of the horizontal value under the pointer
    int Fallback_Low = 22, Fallback_High = 32;  // the horizontal axis when its span is under Least_X_Span
    int Least_X_Span = 2;
    std::span<const int> X_Steps = Profile_X_Steps;  // the first not below span / 6; the last one beyond
    std::span<const double> BT_Steps =
        Profile_BT_Steps;     // the first not below the least step; the last one beyond
    int BT_Divisor = 10;      // the least temperature step is span / BT_Divisor
    float Least_BT_Span = 1;  // a narrower temperature axis is drawn this wide
    Profile_Padding Padding;
    float Search_Low = 0.0f;  // where the search for the largest value starts (smallest starts high)
    plat::Color Curve_Colour = plat::colors::Blue;
    int Curve_Width = 2;
    bool Clip_Curve = true;  // else channels outside a kept zoom run over the axis labels
    bool Markers = false;    // 5 x 5 squares at the points
    bool Has_Pointing = true, Has_Channel_List = true, Has_WVL_Grade = false, Has_O2L_Grade = false;
    const char* Close_Caption = "&Close";
};

// The sample a viewer hands over. Channel indexes of the grades are indexes of Values.
struct Profile_Sample {
    std::int32_t Time = 0;              // the picked time, shown in the panels
    std::vector<Profile_Point> Points;  // the curve, in file order
    std::vector<Profile_Point> Marks;   // red crosses (the sister channels of a spectrum)
    bool Has_Angle = false;
    float Angle_Code = 0;
    // The horizontal axis; with no point, the empty chart's range.
    int XMin = 0, XMax = 0;
    // The line channels: the 22.24 GHz and 51.26 GHz channel (-1 when absent) and the sample's
    // values and frequencies in file order, for the grades.
    int WVL_Index = -1, O2L_Index = -1;
    std::span<const float> Values, Frequencies;
};

class Sample_Profile_Form : public plat::Form {
  public:
    explicit Sample_Profile_Form(const Profile_Form_Spec& spec);

    // Shows the form; a form already shown is redrawn and brought to the front.
    void Show_From_Viewer();
    // Redraws everything from the viewer's current sample.
    void FormActivate();
    void FormShow();
    void WVLDrawSing1PBMouseMove(int x, int y);

    plat::PaintBox WVLDrawSing1PB;
    plat::Image WVLDrawSing1Hidden;
    plat::Label LabelDate, LabelTime, LabelElev, LabelAzi, LabelFrq, LabelBt, LabelList;
    plat::Panel WVLSelDate1, WVLSelTime1, DispElev, DispAzi, WVLSelFrq1, WVLSelBt1;
    plat::ComboBox ComboBox1;
    plat::GroupBox HostConfig;
    plat::Label LabelWVLQual, LabelWVLReas;
    plat::Panel WVLQual, WVLReas;
    plat::GroupBox GroupBox2;
    plat::Label LabelO2LQual, LabelO2LReas;
    plat::Panel O2LQual, O2LReas;
    plat::Button Button1;

    std::int32_t XMin = 0, XMax = 0;
    float BTMin = 0, BTMax = 0;
    float BTScale = 1, BTBase = 0;
    std::int32_t WVLQuality = 0;
    std::int32_t CheckCount = 0;

    Chart_Geometry Geometry() const { return {WVLDrawSing1Hidden.Width(), WVLDrawSing1Hidden.Height()}; }
    const Profile_Form_Spec& Spec() const { return spec_; }

  protected:
    // A panel of the member's own under the others of the right-hand column.
    void Add_Column_Panel(plat::Label& label, plat::Panel& panel);
    // The viewer's picked sample; false when the viewer has none to give (nothing is drawn).
    virtual bool Read_Sample(Profile_Sample& sample) = 0;
    // The water-vapour-line grade of the work fields the form has filled (the result word).
    virtual std::int32_t Grade_WVL();

  private:
    void Build_Layout();
    void Show_Time(std::int32_t t);
    void Draw_BT_Axis(int low, int high);
    void Draw_X_Axis(int low, int high);
    void Grade_Lines(const Profile_Sample& s);
    void Pad_Range(float smallest, float largest);
    void Draw_Curve(plat::Canvas& c, const Profile_Sample& s, float xs);

    const Profile_Form_Spec& spec_;
    int nextRow_ = 8;  // top of the next panel of the right-hand column
};

// The curve of a sample: channel (or row) i at positions[i] with values[i], in that order.
void Take_Points(Profile_Sample& s, std::span<const float> positions, std::span<const float> values);
// The horizontal axis over a range: its whole-unit ends, the upper one raised by one when the range
// reaches more than 0.01 beyond it.
void Whole_Axis(Profile_Sample& s, float low, float high);

// The oxygen-line grade from the contrast of the line (58.00 minus 51.26 GHz in the standard
// channel set): 1 "HIGH" from 100 K, 2 "MEDIUM" from 40 K, else 3 "LOW"; not a number keeps the
// better grade.
int O2L_Grade(float contrast);

}  // namespace viewer
