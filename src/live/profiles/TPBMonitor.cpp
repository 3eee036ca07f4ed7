// The boundary-layer monitor of the main window's " Profiles" page (TPBMonPB, drawn into the
// hidden image TPBMonHidden): the shown profile in blue on a white plot field, the dew point at
// the humidity levels in green, a height strip on the left (40 pixels) and a temperature strip at
// the bottom (30 pixels), the read-outs in RichTPBMon and the panels of the newest sample. Every
// routine only tries the canvas lock: while another drawing holds the image it leaves the picture
// as it is and the next sample redraws it.
#include "live/profiles/TPBMonitor.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "files/ConfigurationFields.h"
#include "link/Radiometer.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/AxisTicks.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/charts/TemperatureUnit.h"
#include "live/profiles/ProfileMonitorPanels.h"
#include "live/profiles/TPCMonitor.h"
#include "platform/Sync.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"
#include "viewers/charts/TYAxis.h"
#include "viewers/profiles/TTPBSingle1.h"
#include "viewers/profiles24/Profiles24.h"

namespace {

constexpr int Axis = Monitor_Strip;
constexpr int Bottom = Monitor_Bottom;
constexpr int Text_Temperature = 708;
constexpr int Text_Dewpoint = 709;
constexpr int Format_Caption = 23;  // "Temperature Profiles (Boundary Layer)  <%s>"

const int Height_Steps[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 3000, 4000, 5000};
const int Temperature_Steps[] = {1, 2, 5, 10, 15, 20, 25, 30, 40};

// The first "%s" of a caption template filled with a text; the template comes from the language
// file, so it is never handed to printf.
std::string Fill_Template(const std::string& pattern, const std::string& text) {
    const std::size_t at = pattern.find("%s");
    return at == std::string::npos ? pattern : pattern.substr(0, at) + text + pattern.substr(at + 2);
}

// A pixel offset; far outside the picture (a damaged level height) it stays an integer.
int Pixels(double offset) {
    return static_cast<int>(std::trunc(std::clamp(offset, -1.0e6, 1.0e6)));
}

struct Plot_Scale {
    int Width = 0, Height = 0;
    double X = 0, Y = 0;  // pixels per K and per m
    std::int32_t TMin = 0, HMin = 0;
    plat::Point At(float kelvin, std::int32_t height) const {
        return {Axis + Pixels((static_cast<double>(kelvin) - TMin) * X),
                Height - 31 - Pixels((static_cast<double>(height) - HMin) * Y)};
    }
};

void Draw_Curve(plat::Canvas& c, const std::vector<plat::Point>& points, plat::Color colour) {
    if (points.empty()) return;
    c.Pen.Color = colour;
    c.Pen.Width = 2;
    c.Pen.Style = plat::PenStyle::Solid;
    c.MoveTo(points.front().X, points.front().Y);
    for (std::size_t i = 1; i < points.size(); ++i) c.LineTo(points[i].X, points[i].Y);
}

Profile_Panels TPB_Panels(TForm1& f) {
    return {&f.TPBMonTime, &f.TPBMonDate, &f.TPBMonSamp, &f.TPBMonitorRF,
            &f.TPBMonRet,  &f.TPBQual,    &f.TPBReas};
}

}  // namespace

TPB_Monitor TPBMonitor;

namespace {

// The settings this display keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<TPBMonitor, &TPB_Monitor::TempUnit>(Config_Id::TPBWin_TempUnit),
    });
}

}  // namespace

TPB_Monitor::TPB_Monitor() {
    Bind_Configuration_Settings();
}

void TPB_Monitor::update_Display() {
    TPBWindow& w = TPBWin;
    if (!Form1) return;
    if (w.Display_Reset) {
        w.Display_Reset = 0;
        Display_Restart();
    }
    if (!w.SampleValid) {
        Form1->TPBMonSamp.SetColor(plat::colors::Red);
    } else {
        Form1->TPBMonSamp.SetColor(plat::colors::HighlightText);
        if (!TPCWin.TPC_Received) Add_To_24h_Panel();
        if (hidden_pages::Profiles_Shown()) {
            draw_Profile();
        } else {
            // The other monitors share the dew points; the picture waits for the page to be shown.
            if (HPCWin.NewProfile && w.ShownLevels > 0) {
                plat::Lock lock(TPCWin.Profile_CS);
                compute_Dew_Points();
            }
            hidden_pages::Profiles_Missed();
        }
    }
}

// Until a tropospheric profile arrives the 24-hour temperature panel shows the boundary layer, on
// its own height range.
void TPB_Monitor::Add_To_24h_Panel() {
    const TPBWindow& w = TPBWin;
    Profiles24& p = Profiles24Win;
    p.Source[1] = {w.Heights, w.Levels};
    p.HeightMin[1] = 0;
    p.HeightMax[1] = Boundary_Layer_Top;
    p.Add_TP_Sample(w.SampleTime, w.Profile);
}

void TPB_Monitor::Display_Restart() {
    const TPBWindow& w = TPBWin;
    // The height range reaches no higher than the retrieval's top level.
    const int n = std::clamp(w.Levels, 0, profile::Max_Levels);
    if (n > 0 && Form1->TPBMaxHeight > w.Heights[n - 1]) Form1->TPBMaxHeight = w.Heights[n - 1];
    HAxisMin = 0;
    HAxisMax = Form1->TPBMaxHeight;
    draw_Height_Axis(HAxisMin, HAxisMax);
    Set_Caption();
}

void TPB_Monitor::rescale() {
    if (!TPBWin.SampleValid || !Form1) return;
    Display_Restart();
    draw_Profile();
}

void TPB_Monitor::temperature_Unit_Changed() {
    if (!Form1) return;
    Form1->ButTPBMonPr.SetCaption(TPC_Monitor::Unit_Button_Caption(TempUnit));
    draw_Profile();
    draw_Value_Axis(TAxisMin, TAxisMax);
}

void TPB_Monitor::Set_Caption() {
    const std::string pattern = Form1->FormatTexts[Format_Caption].Text();
    Form1->TPBGB.SetCaption(Fill_Template(pattern, Sprintf("0-%d m", HAxisMax)));
}

// Keeps 1 to 3 K of room above and below the profile's visible levels; the axis moves only when
// the profile leaves that band.
void TPB_Monitor::Fit_Temperature_Axis() {
    const int n = std::clamp(TPBWin.ShownLevels, 0, profile::Max_Levels);
    int m = n - 1;
    for (int i = 0; i < n; ++i)
        if (TPBWin.ShownHeights[i] >= HAxisMax) {
            m = i;
            break;
        }
    int hi = 1, lo = 100000;
    if (m > 0) {
        hi = INT_MIN;
        lo = INT_MAX;
        for (int i = 0; i < m; ++i) {
            // A level that is not a number (the sample test lets it pass) takes no part.
            if (!std::isfinite(TPBWin.ShownProfile[i])) continue;
            hi = std::max(hi, static_cast<int>(TPBWin.ShownProfile[i]) + 1);
            lo = std::min(lo, static_cast<int>(TPBWin.ShownProfile[i]));
        }
        if (hi == INT_MIN) {
            hi = 1;
            lo = 100000;
        }
    }
    bool changed = false;
    if (TAxisMax <= hi || TAxisMax - hi >= 4) {
        TAxisMax = hi + 2;
        changed = true;
    }
    if (TAxisMin >= lo || lo - TAxisMin >= 4) {
        TAxisMin = lo - 2;
        changed = true;
    }
    if (changed && TAxisMax <= TAxisMin) TAxisMax = TAxisMin + 4;
    if (TAxisMax <= TAxisMin) {
        TAxisMin = 260;
        TAxisMax = 300;
    }
}

void TPB_Monitor::draw_Profile() {
    if (!Form1) return;
    plat::Image& image = Form1->TPBMonHidden;
    if (plat::Canvas* c = Try_Canvas(image)) {
        Fill_Area(*c, plat::colors::White, {Axis, 0, c->Width(), c->Height() - Bottom});
        c->Unlock();
    }
    if (TPBWin.FileCount < 0) {
        Form1->TPBMonPB.Invalidate();
        return;
    }
    Fit_Temperature_Axis();
    if (HAxisMax <= HAxisMin) {
        HAxisMin = 0;
        HAxisMax = 2000;
    }
    const plat::BitmapPtr picture = image.Picture();
    Plot_Scale s;
    s.Width = picture ? picture->Image().Width() : 0;
    s.Height = picture ? picture->Image().Height() : 0;
    s.X = static_cast<double>(s.Width - Axis) / static_cast<double>(TAxisMax - TAxisMin);
    s.Y = static_cast<double>(s.Height - Bottom) / static_cast<double>(HAxisMax - HAxisMin);
    s.TMin = TAxisMin;
    s.HMin = HAxisMin;

    // The profile and its read-outs: every level is listed, also those outside the plot.
    plat::Memo& list = Form1->RichTPBMon;
    list.Clear();
    Readout_Header(list, Chart_Text(Text_Temperature, "Temperature"));
    const int n = std::clamp(TPBWin.ShownLevels, 0, profile::Max_Levels);
    std::vector<plat::Point> profile, dew;
    for (int i = 0; i < n; ++i) {
        if (std::isfinite(TPBWin.ShownProfile[i]))
            profile.push_back(s.At(TPBWin.ShownProfile[i], TPBWin.ShownHeights[i]));
        list.AddLine(Temperature_Readout(TPBWin.ShownHeights[i], TPBWin.ShownProfile[i], TempUnit));
    }
    // The dew point at the humidity levels, from the latest humidity profile (relative humidity
    // when there is one). The dew-point profile is shared with the other monitors.
    if (HPCWin.NewProfile && n > 0) {
        Readout_Header(list, Chart_Text(Text_Dewpoint, "Dewpoint"));
        plat::Lock lock(TPCWin.Profile_CS);
        const int levels = compute_Dew_Points();
        for (int j = 0; j < levels; ++j) {
            const float td = TPBWin.DewPointProfile[j];
            if (std::isfinite(td)) dew.push_back(s.At(td, RAD.HPCLevels[j]));
            list.AddLine(Temperature_Readout(RAD.HPCLevels[j], td, TempUnit));
        }
    }
    if (plat::Canvas* c = Try_Canvas(image)) {
        c->SetClipRect({Axis, 0, s.Width, s.Height - Bottom});
        Draw_Curve(*c, profile, plat::colors::Blue);
        Draw_Curve(*c, dew, plat::colors::Green);
        c->ClearClip();
        Frame_Area(*c, {Axis, 0, s.Width, s.Height - Bottom});
        c->Unlock();
    }
    draw_Value_Axis(TAxisMin, TAxisMax);
    Show_Panels();
    Form1->TPBMonPB.Invalidate();
}

int TPB_Monitor::compute_Dew_Points() {
    const int n = std::clamp(TPBWin.ShownLevels, 0, profile::Max_Levels);
    const int levels = std::clamp(RAD.HPCLevelCount, 0, profile::Room);
    const int kind = RAD.RHValid ? 1 : 0;
    for (int j = 0; j < levels; ++j) {
        const float humidity = kind ? RAD.RH_Profile[j] : RAD.HPC_Profile[j];
        TPBWin.DewPointProfile[j] = TTPBSingle1::calc_DewPoint(kind, RAD.HPCLevels[j], humidity, n,
                                                               TPBWin.ShownHeights, TPBWin.ShownProfile);
    }
    return levels;
}

void TPB_Monitor::Show_Panels() {
    Show_Profile_Sample(TPB_Panels(*Form1), TPBWin.SampleTime, TPBWin.SampleFlags, TPBWin.FileCount,
                        TPBWin.RetrievalType);
}

void TPB_Monitor::draw_Height_Axis(std::int32_t minimum, std::int32_t maximum) {
    if (!Form1) return;
    const long long range = static_cast<long long>(maximum) - minimum;
    if (range <= 100 || range > 20000) {
        minimum = HAxisMin = 0;
        maximum = HAxisMax = 2000;
    }
    const int step = Step_For(Height_Steps, std::max(1, (maximum - minimum) / 10));
    const int first = minimum == 0 || minimum % step == 0 ? minimum : (minimum / step + 1) * step;
    plat::Canvas* c = Try_Canvas(Form1->TPBMonHidden);
    if (!c) return;
    const int w = c->Width(), h = c->Height();
    const double ys = static_cast<double>(h - Bottom) / static_cast<double>(maximum - minimum);
    Fill_Area(*c, plat::colors::Aqua, {0, 0, Axis, h});
    Set_Chart_Font(*c);
    const std::string title = Altitude_Title();
    const plat::Font horizontal = c->Font;
    const int tw = c->TextWidth(title);
    c->Font = Form1->hFontNarrow;
    c->Font.Color = plat::colors::Black;
    c->TextOut(1, h - Bottom - (h - Bottom - tw) / 2, title);
    c->Font = horizontal;
    c->Pen.Color = plat::colors::Black;
    c->Pen.Width = 1;
    c->Pen.Style = plat::PenStyle::Solid;
    const axis_ticks::Run ticks = axis_ticks::Ticks(first, step, maximum);
    for (int i = 0; i < ticks.Count; ++i) {
        const long long tick = ticks.Whole(i);
        const int y = h - 31 - static_cast<int>(std::trunc(static_cast<double>(tick - minimum) * ys));
        c->MoveTo(39, y);
        c->LineTo(34, y);
        const std::string label = Sprintf("%4.1f", static_cast<double>(tick) * 0.001);
        axis_labels::Value_Label(*c, 34, y, label);
    }
    Frame_Area(*c, {0, 0, w, h});
    c->Unlock();
}

void TPB_Monitor::draw_Value_Axis(std::int32_t minimum, std::int32_t maximum) {
    if (!Form1) return;
    minimum = std::max(minimum, 180);
    maximum = std::min(maximum, 340);
    double low = Temperature_In_Unit(minimum, TempUnit), high = Temperature_In_Unit(maximum, TempUnit);
    int span = static_cast<int>(std::trunc(high - low + 0.1));
    if (span <= 0 || std::abs(span) > 400) {
        TAxisMin = minimum = 270;
        TAxisMax = maximum = 310;
        low = Temperature_In_Unit(minimum, TempUnit);
        high = Temperature_In_Unit(maximum, TempUnit);
        span = static_cast<int>(std::trunc(high - low + 0.1));
    }
    const int lowest = static_cast<int>(std::trunc(low));
    const int step = Step_For(Temperature_Steps, std::max(1, span / 5));
    // The smallest multiple of the step at or above the lower end, also below zero.
    const int first = static_cast<int>(std::ceil(static_cast<double>(lowest) / step)) * step;
    plat::Canvas* c = Try_Canvas(Form1->TPBMonHidden);
    if (!c) return;
    const int w = c->Width(), h = c->Height();
    const double xs = static_cast<double>(w - Axis) / (high - low);
    Fill_Area(*c, plat::colors::Aqua, {Axis, h - Bottom, w, h});
    Set_Chart_Font(*c);
    const std::string title = Chart_Text(Text_Temperature, "Temperature") + Temperature_Unit_Title(TempUnit);
    c->TextOut(50 + (w - 50 - c->TextWidth(title)) / 2, h - 14, title);
    c->Pen.Color = plat::colors::Black;
    c->Pen.Width = 1;
    c->Pen.Style = plat::PenStyle::Solid;
    const axis_ticks::Run ticks = axis_ticks::Ticks(first, step, high);
    axis_labels::Label_Row tick_labels(*c);
    for (int i = 0; i < ticks.Count; ++i) {
        const auto tick = static_cast<int>(ticks.Whole(i));
        if (tick < low) continue;
        const int x = Axis + static_cast<int>(std::trunc((tick - low) * xs));
        c->MoveTo(x, h - Bottom);
        c->LineTo(x, h - Bottom + 4);
        const std::string label = Sprintf("%4.0f", static_cast<double>(tick));
        tick_labels.Centred(x, h - Bottom + 3, label);
    }
    Frame_Area(*c, {0, 0, w, h});
    c->Unlock();
    Form1->TPBMonPB.Invalidate();
}

void TPB_Monitor::clear_Profile(int flag) {
    if (!Form1) return;
    Form1->ButTPBMonPr.SetCaption(TPC_Monitor::Unit_Button_Caption(TempUnit));
    if (flag) {
        TAxisMax = 305;
        TAxisMin = 245;
        HAxisMin = 0;
        HAxisMax = 2000;
    }
    hidden_pages::Draw_Profiles_Picture(Form1->TPBMonHidden, [this] {
        if (plat::Canvas* c = Try_Canvas(Form1->TPBMonHidden)) {
            Paint_Empty_Monitor(*c, plat::colors::White);
            c->Unlock();
        }
        // The axis strips write their titles.
        draw_Height_Axis(HAxisMin, HAxisMax);
        draw_Value_Axis(TAxisMin, TAxisMax);
    });
    Clear_Profile_Flags(TPB_Panels(*Form1));
}

void Place_TPB_Monitor_Controls(TForm1& f) {
    // The column left of the chart.
    f.ButTPBMonPr.SetBounds(4, 16, 24, 20);
    f.TPBTimeLb.SetBounds(4, 44, 66, 13);
    f.TPBMonTime.SetBounds(4, 58, 66, 17);
    f.TPBMonDate.SetBounds(4, 77, 66, 17);
    f.TPBSampLb.SetBounds(4, 100, 14, 13);
    f.TPBMonSamp.SetBounds(20, 98, 50, 17);
    f.TPBRainLb.SetBounds(4, 122, 30, 13);
    f.TPBMonitorRF.SetBounds(36, 122, 20, 12);
    f.TPBRetLb.SetBounds(4, 144, 30, 13);
    f.TPBMonRet.SetBounds(36, 142, 34, 17);
    Place_Curve_Legend(f.TPBTempLeg, f.TPBDewLeg, 176, 66);
    // The row below it.
    const int below = f.TPBMonPB.Top() + f.TPBMonPB.Height() + 2;
    const int left = f.TPBMonPB.Left();
    f.TPBQualLb.SetBounds(left, below + 2, 44, 13);
    f.TPBQual.SetBounds(left + 46, below, 70, 17);
    f.TPBReasLb.SetBounds(left + 124, below + 2, 44, 13);
    f.TPBReas.SetBounds(left + 170, below, std::max(40, f.TPBMonPB.Width() - 172), 17);
}

namespace {

constexpr int Height_Strip = 50, Value_Strip = 30;
constexpr std::int32_t Lowest_Top = 100;

// The highest level of the loaded boundary-layer retrieval (m), 0 while none is loaded.
std::int32_t Highest_Retrieval_Level() {
    const int levels = std::clamp(RAD.TPBLevelCount, 0, static_cast<int>(std::size(RAD.TPBLevels)));
    return levels > 0 ? RAD.TPBLevels[levels - 1] : 0;
}

void Set_Top_Height() {
    if (!YAxis || !Form1) return;
    const std::int32_t h = std::atoi(YAxis->Maximum.Text().c_str());
    if (h >= Lowest_Top && h <= Highest_Retrieval_Level()) Form1->TPBMaxHeight = h;
    TPBMonitor.rescale();
}

}  // namespace

void Open_TPB_Top_Height_Dialog(TForm1& f, int x, int y) {
    if (!YAxis || x >= Height_Strip || y >= f.TPBMonPB.Height() - Value_Strip) return;
    YAxis->Rescale = Set_Top_Height;
    // The dialog keeps its caption and place; every opening takes this diagram's values afresh.
    YAxis->Open_Texts(YAxis->Caption(), "  0 m", Sprintf("  %d m", f.TPBMaxHeight), &f.TPBYAxisMin,
                      &f.TPBYAxisMax, &f.TPBYAxisAuto, 0.0f, 10000.0f, 100.0f, 14, YAxis->Left(),
                      YAxis->Top());
    YAxis->Minimum.SetEnabled(false);
}

void Wire_TPB_Monitor_Controls(TForm1& f) {
    f.TPBMonPB.OnMouseDown = [&f](plat::MouseButton, plat::ShiftState, int x, int y) {
        Open_TPB_Top_Height_Dialog(f, x, y);
    };
}
