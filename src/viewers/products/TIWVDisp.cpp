// The IWV viewer: its row of the column viewers' table and the wet-delay mode.
#include "viewers/products/TIWVDisp.h"

#include <cfloat>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "live/charts/ChartFrame.h"
#include "live/products/IWVChart.h"
#include "products/retrieved/IWVWindow.h"

plat::Lazy_Form<TIWVDisp> IWVDisp{"IWVDisp"};

namespace {

// These two numbers look up the wet-delay wording in the text tables; the English fallback is
// passed along with each lookup.
constexpr int Text_Wet_Delay = 23, Format_Wet_Delay = 33;
constexpr double Value_Steps[8] = {1, 5, 10, 20, 30, 40, 50, 100};
constexpr double Wet_Delay_Factor = 6.5;  // mm of wet delay per kg/m^2
const FormatText IWV_Caption(150, "IWV Chart [kg/m^2]  <%s>");
const FormatText Wet_Delay_Caption(150, "Wet Delay [mm]  <%s>");

// The row describes the IWV mode only. Its title, value format and caption are used while wet
// delay is off; the overrides below supply the wet-delay ones.
const Column_Viewer_Kind IWV_Kind{
    .Unit = "IWVDispWin",
    .Class = "TIWVDisp",
    .Client_Width = 664,
    .Client_Height = 418,
    .Test = &Files::test_for_IWV_file,
    .Open = &Files::open_IWV_file,
    .Older_Code = 594811067,
    .Current_Code = 594811068,
    .Wrong_Type_Text = 474,
    .Wrong_Type = "The selected file is not an|Integrated Water Vapour (IWV) Chart!|File Identification",
    .Caption_Format = 32,
    .Caption_Fallback = &IWV_Caption,
    .Load_Caption = "&Load IWV Chart",
    .Load2_Caption = "&Load 2nd IWV Chart",
    .Filter = "IWV Chart (*.IWV)|*.IWV",
    .Value_Label = "IWV:",
    .Value_Title = "IWV [kg/m^2]",
    .Value_Format = "%5.1f kg/m^2",
    .Default_Min = 0.0f,
    .Default_Max = 45.0f,
    .Load_Min = 0.0f,
    .Max_Add = 5.0f,
    .Least_Load_Span = 2.0f,
    .Steps = Value_Steps,
    .Zero_Step = 1.0,
    .Least_Axis_Span = 1.0f,
    .Store_Least_Span = true,
    .First_Not_Below = false,
    .Title_On_Axis = true,
    .Whole_Load_Axis = false,
    .Zoom_Least_Value = 1.0,
    .Pen_Width = 2,
    .Whole_Mapping = true,
    .Draw_Limit = FLT_MAX,
};

}  // namespace

// The button's first text is provisional. The shared mode may already be wet delay when this
// window is made, and the first frame drawing sets the captions that fit it.
TIWVDisp::TIWVDisp() : TColumnChartViewer(IWV_Kind), Button1(this, "IWV") {
    SetCaption("IWV Data");
    // The form's constraints hold the window at its design size.
    Fix_Client_Size(*this, Kind.Client_Width, Kind.Client_Height);
    Button1.SetBounds(445, 395, 62, 20);
    Button1.OnClick = [this] { Button1Click(); };
}

// The mode lives in IWVChart, not in this window, and is read anew at each question. Exactly 1
// means wet delay; other values read as IWV.
bool TIWVDisp::Wet_Delay() const {
    return IWVChart.ViewerWetDelay == 1;
}

const FormatText& TIWVDisp::Caption_Format() const {
    return Wet_Delay() ? viewer::Format_Or(Format_Wet_Delay, Wet_Delay_Caption)
                       : TColumnChartViewer::Caption_Format();
}

std::string TIWVDisp::Value_Title() const {
    return Wet_Delay() ? Chart_Text(Text_Wet_Delay, "Wet Delay [mm]") : Kind.Value_Title;
}

int TIWVDisp::Title_Lift(bool onAxis) const {
    if (Wet_Delay()) return 18;
    return onAxis ? 12 : 0;
}

// Only the labels are scaled. ValMin and ValMax stay in kg/m^2 in both modes, so an axis mark at
// 20 is labelled 130 when wet delay is on.
double TIWVDisp::Label_Factor() const {
    return Wet_Delay() ? Wet_Delay_Factor : 1.0;
}

// The value passed in is in kg/m^2 in either mode: 20 gives "130.0 mm" or " 20.0 kg/m^2".
std::string TIWVDisp::Value_Text(double v) const {
    return Wet_Delay() ? Sprintf("%5.1f mm", Wet_Delay_Factor * v) : Sprintf(Kind.Value_Format, v);
}

// The button names the other mode, while Label9 and the window caption name the current one. Call
// it after the mode has been stored.
void TIWVDisp::Show_Mode_Captions() {
    Button1.SetCaption(Wet_Delay() ? "IWV" : "WDY");
    Label9.SetCaption(Wet_Delay() ? " WDY:" : "IWV:");
    SetCaption(viewer::Caption_With(Caption_Format(), FileTitle));
}

// The mode can change without a click in this window, so each frame drawing also brings the
// captions up to date.
void TIWVDisp::draw_Diagram_Frame() {
    TColumnChartViewer::draw_Diagram_Frame();
    Show_Mode_Captions();
}

void TIWVDisp::Button1Click() {
    // One store from the main thread; the live display takes the mode at its next drawing.
    IWVChart.ViewerWetDelay = Wet_Delay() ? 0 : 1;
    // Both calls read the mode again, so the store has to come first. The curve needs no new pass
    // through the file: its values and range are the same in both modes, and only captions and
    // axis labels differ.
    Show_Mode_Captions();
    draw_Value_Axis(ValMin, ValMax);
}
