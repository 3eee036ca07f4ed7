// The LWP viewer: its row of the column viewers' table and the zero-line mode.
#include "viewers/products/TLWPDisp.h"

#include <chrono>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "files/ProductFiles.h"
#include "live/charts/ChartFrame.h"

plat::Lazy_Form<TLWPDisp> LWPDisp{"LWPDisp"};

namespace {

constexpr int Text_Zero_On = 51, Text_Zero_Off = 52;
constexpr double Value_Steps[8] = {1, 5, 10, 20, 40, 50, 100, 200};
const FormatText LWP_Caption(150, "LWP Chart [g/m^2]  <%s>");

// Values here may be negative, so the load range reaches down to -10, unlike the IWV row, which
// starts at 0.
const Column_Viewer_Kind LWP_Kind{
    .Unit = "LWPDispWin",
    .Class = "TLWPDisp",
    .Client_Width = 665,
    .Client_Height = 418,
    .Test = &Files::test_for_LWP_file,
    .Open = &Files::open_LWP_file,
    .Older_Code = 934501977,
    .Current_Code = 934501978,
    .Wrong_Type_Text = 366,
    .Wrong_Type = "The selected file is not a|Liquid Water Path (LWP) Chart!|File Identification",
    .Caption_Format = 31,
    .Caption_Fallback = &LWP_Caption,
    .Load_Caption = "&Load LWP Chart",
    .Load2_Caption = "&Load 2nd LWP Chart",
    .Filter = "LWP Chart (*.LWP)|*.LWP",
    .Value_Label = "LWP:",
    .Value_Title = "LWP [g/m^2]",
    .Value_Format = "%5.1f g/m^2",
    .Default_Min = 5.0f,
    .Default_Max = 155.0f,
    .Load_Min = -10.0f,
    .Max_Add = 0.0f,
    .Least_Load_Span = 20.0f,
    .Steps = Value_Steps,
    .Zero_Step = 5.0,
    .Least_Axis_Span = 10.0f,
    .Store_Least_Span = false,
    .First_Not_Below = true,
    .Title_On_Axis = false,
    .Whole_Load_Axis = true,
    .Zoom_Least_Value = 10.0,
    .Pen_Width = 1,
    .Whole_Mapping = false,
    .Draw_Limit = LWP_Display_Limit,
};

}  // namespace

// The button's first text fits ZeroLineMode 0, where a click switches the mode on. The client size
// is fixed at each showing instead of here.
TLWPDisp::TLWPDisp() : TColumnChartViewer(LWP_Kind), ZeroL(this, "&Zero Line On") {
    SetCaption("LWP Data");
    ZeroL.SetBounds(299, 395, 128, 20);
    ZeroL.OnClick = [this] { ZeroLClick(); };
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
}

void TLWPDisp::FormShow() {
    Fix_Client_Size(*this, Kind.Client_Width, Kind.Client_Height);
}

// Without a file, each activation draws the empty frame. With one loaded, the chart is left as it
// stands.
void TLWPDisp::FormActivate() {
    if (FileLoaded == 0) draw_Diagram_Frame();
}

void TLWPDisp::ZeroLClick() {
    // A mode other than 0 goes back to 0, so the two states alternate from whatever was stored.
    ZeroLineMode = ZeroLineMode == 0 ? 1 : 0;
    ZeroL.SetCaption(ZeroLineMode == 0 ? Chart_Text(Text_Zero_On, "Zero Line ON")
                                       : Chart_Text(Text_Zero_Off, "Zero Line OFF"));
    // The mode changes the drawn values, not just labels, so a loaded file must be drawn again.
    // The frame goes first because the curve lies on top of it.
    draw_Diagram_Frame();
    if (FileLoaded == 1) Redraw();
}

// Seeds the generator that Drawn_Value takes its noise from. The clock count differs between
// passes, so a redraw of the same file shows different noise.
void TLWPDisp::Before_Pass() {
    Noise().seed(
        static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

// The base class's treatment comes first, and the sign test applies to its result. Zero, positive
// values and values that are not a number pass through unchanged, even with the mode on.
float TLWPDisp::Drawn_Value(float v) {
    v = TColumnChartViewer::Drawn_Value(v);
    // Below zero the value is drawn as noise between -2.0 and 1.9996, a fresh draw each time.
    if (ZeroLineMode == 1 && v < 0) {
        std::uniform_int_distribution<int> steps(0, 9999);
        // How far the value lies below zero plays no part. Step 0 gives -2.0, step 5000 gives 0.0
        // and step 9999 gives 1.9996.
        return static_cast<float>(steps(Noise()) * 0.0004 - 2.0);
    }
    return v;
}
