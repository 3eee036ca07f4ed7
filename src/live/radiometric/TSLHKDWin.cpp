/*
 * Builds the fixed-size window of the slave's housekeeping data and describes it to the shared
 * chart drawing in hkd_charts. The constructor places the controls from static tables and gives
 * each chart a visible paint box, a hidden image and an off-screen bitmap of the same size;
 * painting a box only copies from its hidden image. Slave_Display bundles these with the slave's
 * data and axis ranges, and draw_chart clears the charts through it. Choosing another span changes
 * SlaveHKDChart and posts a redraw request, so the handler itself draws nothing.
 */
#include "live/radiometric/TSLHKDWin.h"

#include <cstdlib>
#include <span>
#include <string>

#include "base/LayoutWords.h"
#include "commands/MonitorPainting.h"
#include "link/Radiometer.h"
#include "live/charts/ChartFrame.h"
#include "live/radiometric/HKDChart.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/SLHKDWindow.h"
#include "viewers/sensors/THKDColor.h"

plat::Lazy_Form<TSLHKDWin> SLHKDWin{"SLHKDWin"};

namespace {

using namespace plat::colors;

plat::Font Font_Of(const char* name, int height, bool bold = false, plat::Color colour = WindowText) {
    plat::Font f;
    f.Name = name;
    f.Height = height;
    f.SetBold(bold);
    f.Color = colour;
    return f;
}

// Pointers to members let a static table name controls before any window exists; the constructor
// resolves them against its own object. Left is ignored for the flag-row names, which are placed
// by Flag_Panel_Left instead.
struct Placed_Label {
    plat::Label TSLHKDWin::*Label;
    int Left, Top;
};

struct Readout {
    plat::Panel TSLHKDWin::*Panel;
    int Left, Top, Width, Height;
    plat::Color Colour;
    bool Small;  // the read-outs of the two chart boxes use the small font
};

// The read-outs of the charts' group boxes, the position, the time and the sample number.
const Readout Readouts[] = {
    {&TSLHKDWin::Amb1, 8, 32, 59, 15, Blue, true},
    {&TSLHKDWin::Amb2, 8, 64, 59, 15, Green, true},
    {&TSLHKDWin::Rec1, 8, 96, 59, 15, Red, true},
    {&TSLHKDWin::Rec2, 8, 128, 59, 15, Fuchsia, true},
    {&TSLHKDWin::Stab1, 8, 32, 59, 15, Blue, true},
    {&TSLHKDWin::Stab2, 8, 64, 59, 15, Green, true},
    {&TSLHKDWin::FDCap, 8, 128, 59, 15, Black, true},
    {&TSLHKDWin::Longitude, 48, 19, 113, 17, Blue, false},
    {&TSLHKDWin::Latitude, 216, 19, 113, 17, Blue, false},
    {&TSLHKDWin::TimeDate, 77, 502, 175, 15, Blue, false},
    {&TSLHKDWin::Samp, 283, 502, 41, 15, Blue, false},
};

const Placed_Label Chart_Labels[] = {
    {&TSLHKDWin::Label1, 8, 19},   {&TSLHKDWin::Label2, 8, 51},    {&TSLHKDWin::Label5, 8, 83},
    {&TSLHKDWin::Label6, 8, 115},  {&TSLHKDWin::Label10, 8, 19},   {&TSLHKDWin::Label11, 8, 51},
    {&TSLHKDWin::Label9, 8, 115},  {&TSLHKDWin::Label32, 21, 19},  {&TSLHKDWin::Label33, 195, 19},
    {&TSLHKDWin::Label3, 19, 502}, {&TSLHKDWin::Label4, 272, 502},
};

// Row names of the flag panels, tops in group-box pixels; each ends 4 pixels left of its panel.
const Placed_Label Digital_Labels[] = {
    {&TSLHKDWin::Label7, 0, 25},   {&TSLHKDWin::Label14, 0, 51},  {&TSLHKDWin::Label12, 0, 75},
    {&TSLHKDWin::Label15, 0, 87},  {&TSLHKDWin::Label16, 0, 99},  {&TSLHKDWin::Label13, 0, 111},
    {&TSLHKDWin::Label17, 0, 123}, {&TSLHKDWin::Label18, 0, 135}, {&TSLHKDWin::Label19, 0, 147},
    {&TSLHKDWin::Label20, 0, 159}, {&TSLHKDWin::Label8, 0, 171},  {&TSLHKDWin::Label21, 0, 183},
    {&TSLHKDWin::Label22, 0, 195}, {&TSLHKDWin::Label23, 0, 207},
};
const Placed_Label Quality_Labels[] = {
    {&TSLHKDWin::Label24, 0, 27},  {&TSLHKDWin::Label26, 0, 51},  {&TSLHKDWin::Label25, 0, 75},
    {&TSLHKDWin::Label27, 0, 99},  {&TSLHKDWin::Label28, 0, 123}, {&TSLHKDWin::Label29, 0, 147},
    {&TSLHKDWin::Label30, 0, 171}, {&TSLHKDWin::Label31, 0, 195},
};

// Shared by the two flag charts and by the names beside them, so moving the panels moves the right
// edge of the names too.
constexpr int Flag_Panel_Left = 122;

// Where the slave's flag rows lie: receiver 2's channels at status bits 8 .. 15, and the quality
// rows 24 pixels apart, so that each lines up with its name.
constexpr hkd_charts::Flag_Layout Slave_Flag_Layout{14, 40, true, 67, 18, 24, 1, true};

// The numbers are read back from these texts with atoi, which skips the leading blanks and stops
// at the blank before the s: "    2000 s    " gives 2000. Each text must therefore start with its
// number, apart from blanks.
const char* const Span_Items[] = {"     100 s     ", "     200 s     ", "     500 s     ", "    1000 s    ",
                                  "    2000 s    ",  "    5000 s    ",  "   10000 s   ",   "   20000 s   ",
                                  "   50000 s   ",   "  100000 s  "};

}  // namespace

TSLHKDWin::TSLHKDWin() {
    SetCaption("Housekeeping Data (Slave)");
    SetFont(Font_Of("Tahoma", -11));
    SetBounds(100, 105, 714, 565);
    SetClientSize(706, 538);
    const plat::Font bold = Font_Of("Arial", -11, true), arial = Font_Of("Arial", -11);
    struct Box_Place {
        plat::GroupBox TSLHKDWin::*Box;
        int Left, Top, Width, Height;
    };
    const Box_Place boxes[] = {
        {&TSLHKDWin::GroupBox1, 8, 8, 337, 185},   {&TSLHKDWin::GroupBox2, 360, 8, 337, 185},
        {&TSLHKDWin::GroupBox3, 8, 200, 337, 233}, {&TSLHKDWin::GroupBox4, 360, 200, 337, 233},
        {&TSLHKDWin::GroupBox5, 8, 440, 337, 49},  {&TSLHKDWin::GroupBox6, 360, 440, 337, 49}};
    for (const Box_Place& b : boxes) {
        (this->*b.Box).SetFont(bold);
        (this->*b.Box).SetBounds(b.Left, b.Top, b.Width, b.Height);
    }
    struct Chart_Place {
        plat::PaintBox TSLHKDWin::*Box;
        plat::Image TSLHKDWin::*Hidden;
        int Left, Top, Width, Height;
    };
    const Chart_Place charts[] = {
        {&TSLHKDWin::TempsPB, &TSLHKDWin::TempsHidden, 72, 16, 257, 161},
        {&TSLHKDWin::StabPB, &TSLHKDWin::StabHidden, 72, 16, 257, 161},
        {&TSLHKDWin::DigFlagsPB, &TSLHKDWin::DigFlagsHidden, Flag_Panel_Left, 16, 207, 209},
        {&TSLHKDWin::QualityPB, &TSLHKDWin::QualityHidden, Flag_Panel_Left, 16, 207, 209}};
    // Surfaces are numbered in the order of the table above: temperatures, stability, digital
    // flags, quality. Slave_Display lists the hidden images and boxes in the same order, so a row
    // moved here has to move there as well.
    std::size_t n = 0;
    for (const Chart_Place& c : charts) {
        plat::PaintBox& box = this->*c.Box;
        plat::Image& hidden = this->*c.Hidden;
        // The hidden image has the bounds of its paint box, so a picture position is the same in
        // both and the paint handler needs no scaling.
        hidden.SetBounds(c.Left, c.Top, c.Width, c.Height);
        Size_Hidden(hidden, c.Width, c.Height);
        hidden.Hide();
        box.SetBounds(c.Left, c.Top, c.Width, c.Height);
        box.SetOpaque(true);
        // The captured references name members of the form, not the loop's variables, so they stay
        // valid after the loop for as long as the form lives.
        box.OnPaint = [&box, &hidden] { Paint_From_Hidden(box, hidden); };
        surfaces_[n++] = std::make_shared<plat::Bitmap>(c.Width, c.Height);
    }
    TempsPB.SetFont(Font_Of("Arial", -11, true, Blue));
    for (const Placed_Label& l : Chart_Labels) {
        (this->*l.Label).SetFont(arial);
        (this->*l.Label).SetBounds(l.Left, l.Top, 60, 13);
    }
    const plat::Font small = Font_Of("Small Fonts", -9);
    for (const Readout& r : Readouts) {
        plat::Panel& p = this->*r.Panel;
        p.SetCaption("");
        p.SetBevel(false);
        p.SetColor(HighlightText);
        // A copy for each read-out: setting its colour below must not change the font that the
        // next read-outs start from.
        plat::Font f = r.Small ? small : arial;
        f.Color = r.Colour;
        p.SetFont(f);
        p.SetBounds(r.Left, r.Top, r.Width, r.Height);
    }
    auto place_names = [](TSLHKDWin& w, std::span<const Placed_Label> labels, const plat::Font& font) {
        for (const Placed_Label& l : labels) {
            plat::Label& label = w.*l.Label;
            // Automatic sizing is turned off first, because a label shrunk to its text would have
            // no common right edge to align to.
            label.SetAutoSize(false);
            label.SetFont(font);
            label.SetAlignment(plat::Alignment::Right);
            // The label runs from 4 over a width of 122 - 8 = 114 and ends at 118, which leaves 4
            // pixels before the flag panel at 122.
            label.SetBounds(4, l.Top, Flag_Panel_Left - 8, 13);
        }
    };
    place_names(*this, Digital_Labels, Font_Of("Trebuchet MS", -9));
    place_names(*this, Quality_Labels, arial);
    Label31.SetEnabled(false);
    Alarm.SetCaption("");
    Alarm.SetColor(Green);
    Alarm.SetBounds(8, 20, 321, 17);
    TempsCB.SetEditable(false);
    TempsCB.SetFont(arial);
    TempsCB.SetItems({std::begin(Span_Items), std::end(Span_Items)});
    TempsCB.SetBounds(362, 501, 71, 21);
    TempsCB.OnChange = [this] { TempsCBChange(); };
    Button1.SetFont(arial);
    Button1.SetBounds(510, 504, 108, 17);
    Button1.OnClick = [this] { Button1Click(); };
    Button2.SetFont(arial);
    Button2.SetBounds(637, 504, 60, 17);
    Button2.OnClick = [this] { Button2Click(); };
    OnShow = [this] { FormShow(); };
    // Runs last, since it selects an entry of the span list that is filled above.
    FormCreate();
}

void TSLHKDWin::FormCreate() {
    // Entry 3, counted from 0, is "1000 s" and agrees with the window of 0 to 1000 set below; the
    // two have to be changed together.
    TempsCB.SetItemIndex(3);
    SlaveHKDChart.WinStart = 0;
    SlaveHKDChart.WinEnd = 1000;
    SlaveHKDChart.TempMin = 250.0f;
    SlaveHKDChart.TempMax = 320.0f;
    SlaveHKDChart.StabMin = 0.0f;
    SlaveHKDChart.StabMax = 0.03f;
    TempsCB.SetEnabled(false);
    AlarmState = 0;
}

// The window keeps its designed client size and cannot be resized.
void TSLHKDWin::FormShow() {
    // The size limits are lifted before the client size is set, so that limits left from an
    // earlier showing cannot hold the window at another size. The new size is fixed afterwards.
    SetConstraints(0, 0, 0, 0);
    SetClientSize(706, 538);
    FixHeight();
    FixWidth();
}

// Built afresh at each call, so the sky-tip and model settings are those of the moment. The result
// points at controls of this form and must not be used after the form is gone.
hkd_charts::Display TSLHKDWin::Slave_Display() {
    hkd_charts::Display d;
    d.W = &SlaveHKDWin;
    d.V = &SlaveHKDChart;
    d.Slot = 1;
    d.Hidden = {&TempsHidden, &StabHidden, &DigFlagsHidden, &QualityHidden};
    d.Boxes = {&TempsPB, &StabPB, &DigFlagsPB, &QualityPB};
    d.Surfaces = surfaces_;
    // The read-outs are told apart by their position in this list alone, and latitude comes before
    // longitude here, unlike in the Readouts table.
    d.Panels = {&Latitude, &Longitude, &Amb1,  &Amb2,     &Rec1, &Rec2,
                &Stab1,    &Stab2,     &FDCap, &TimeDate, &Samp, &Alarm};
    d.Layout = Slave_Flag_Layout;
    d.Temps_Title = "Temperatures [K]";
    d.Temps_Title_Text = layout_word::Temperatures_K;
    d.Stab_Title = "Rec.Stabilty [K]";
    d.Time_Title = true;
    // One of the slave's two sky-tip flags is enough to give the flag chart this row.
    d.Sky_Tip_Row = RAD.SkyTip_Capable[1][0] || RAD.SkyTip_Capable[1][1];
    d.Model = RAD.Radiometer_Type[1];
    return d;
}

// Restarts the charts at the current sample: a sample time of 5000 gives a window of 5000 to 6000.
// The value ranges return to those of FormCreate. All of this is set before the clearing, which
// works from SlaveHKDChart through the display description.
void TSLHKDWin::draw_chart() {
    SlaveHKDChart.WinStart = SlaveHKDWin.Current.Time;
    SlaveHKDChart.WinEnd = SlaveHKDChart.WinStart + 1000;
    SlaveHKDChart.TempMin = 250.0f;
    SlaveHKDChart.TempMax = 320.0f;
    SlaveHKDChart.StabMin = 0.0f;
    SlaveHKDChart.StabMax = 0.03f;
    hkd_charts::Display d = Slave_Display();
    hkd_charts::Clear_Charts(d);
}

void TSLHKDWin::TempsCBChange() {
    // The request is posted only when Set_Span reports true; otherwise the charts are left as they
    // are.
    if (SlaveHKDChart.Set_Span(std::atoi(TempsCB.Text().c_str())))
        live::Post_Request(SlaveHKDWin.DispFlags, hkd::Request_Redraw, SlaveHKDWin.hStartDispHKD);
}

void TSLHKDWin::Button1Click() {
    // The colour window may not exist, and the button then does nothing.
    if (HKDColor) HKDColor->Show();
}

void TSLHKDWin::Button2Click() {
    Close();
}
