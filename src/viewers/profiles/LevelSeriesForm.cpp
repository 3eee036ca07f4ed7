// The single-altitude time-series window of the time-height viewers: layout, the reading of the
// viewer's file, the curve, both axes and the read-out.
#include "viewers/profiles/LevelSeriesForm.h"

#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "files/Files.h"
#include "live/charts/ChartFrame.h"
#include "platform/Application.h"
#include "shell/TForm1.h"

namespace viewer {

namespace {

constexpr int Time_Divisor = 5;
constexpr double Value_Steps[17] = {0.01, 0.02, 0.04, 0.06, 0.1, 0.2, 0.4, 0.6, 1,
                                    1.5,  2,    4,    6,    10,  20,  25,  40};
constexpr double Kelvin_Steps[9] = {1, 2, 5, 10, 20, 30, 40, 50, 100};

void Regular(plat::Control& c) {
    plat::Font f = c.GetFont();
    f.Name = "Arial";
    f.Height = -11;
    f.SetBold(false);
    c.SetFont(f);
}

}  // namespace

// Returns the lower index of the two neighbouring levels that enclose the altitude, and the share
// of the upper one in weight. The altitudes must ascend. For levels 0, 100, 250 and altitude 160
// the result is 1 with weight 60/150 = 0.4. An altitude below the first level gives pair 0 and a
// negative weight.
int Level_Pair(std::span<const std::int32_t> altitudes, std::int32_t altitude, double& weight) {
    const int k = static_cast<int>(altitudes.size());
    weight = 0;
    if (k < 2) return 0;
    // An altitude above the highest level keeps to the top pair (and extrapolates from it).
    int i = 0;
    while (i < k - 1 && altitude > altitudes[static_cast<std::size_t>(i)]) ++i;
    // The search stops at the upper level of the pair, so one step back gives the lower one.
    if (i > 0) --i;
    const double a0 = altitudes[static_cast<std::size_t>(i)], a1 = altitudes[static_cast<std::size_t>(i) + 1];
    // Two levels at the same altitude would divide by zero; the lower one then counts alone.
    weight = a1 != a0 ? (altitude - a0) / (a1 - a0) : 0.0;
    return i;
}

Level_Series_Form::Level_Series_Form(const Level_Series_Spec& spec)
    : Chart(this),
      Hidden(this),
      Label2(this, "Altitude:"),
      Label4(this, "Date:"),
      Label1(this, "Time:"),
      Label3(this, spec.Value_Caption),
      Altitude_Panel(this),
      Date_Panel(this),
      Time_Panel(this),
      Value_Panel(this),
      Button1(this, "&Close"),
      spec_(spec) {
    SetCaption(spec.Caption);
    SetClientSize(spec.Client_W, spec.Client_H);
    Build_Layout();
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    // Drawing goes to the hidden image and the visible chart is copied from it, which is why
    // FormActivate ends by invalidating Chart.
    Copy_On_Paint(Chart, Hidden);
    Chart.OnMouseMove = [this](plat::ShiftState, int x, int y) { Chart_Mouse_Move(x, y); };
    Button1.OnClick = [this] { Close(); };
}

void Level_Series_Form::Build_Layout() {
    Set_Up_Chart(Chart, Hidden, 8, 8, 417, 281);
    Chart.SetCursor(static_cast<int>(plat::Cursor::Cross));
    constexpr int x = 432, w = 81;
    for (auto [label, panel, y] : {std::tuple{&Label2, &Altitude_Panel, 10},
                                   {&Label4, &Date_Panel, 50},
                                   {&Label1, &Time_Panel, 82},
                                   {&Label3, &Value_Panel, 114}}) {
        label->SetBounds(x, y, w, 14);
        Regular(*label);
        panel->SetBounds(x, y + 14, w, 17);
        Style_Info_Panel(*panel);
    }
    Button1.SetBounds(442, spec_.Client_H - 28, 60, 20);
    Regular(Button1);
}

void Level_Series_Form::FormShow() {
    Fix_Client_Size(*this, spec_.Client_W, spec_.Client_H);
}

void Level_Series_Form::Show_From_Viewer() {
    // Showing a window already on the screen only raises it: the new pick must redraw it.
    const bool shown = Visible();
    ShowForm();
    if (shown) FormActivate();
}

// Sets ValMin and ValMax from the extremes of the two levels that the curve is interpolated
// between. Lower_Level must already belong to this request.
void Level_Series_Form::Set_Range(const Level_Series_Request& r) {
    const auto i = static_cast<std::size_t>(Lower_Level);
    double lo = 0, hi = 10;
    // A viewer that drew nothing of these levels leaves no range: the chart gets a default one.
    if (r.Level_Min.size() > i + 1 && r.Level_Max.size() > i + 1) {
        const double l = std::min(r.Level_Min[i], r.Level_Min[i + 1]);
        const double h = std::max(r.Level_Max[i], r.Level_Max[i + 1]);
        // Infinite, reversed or absurdly wide extremes are refused, and the range stays at 0 to 10
        // before the margins.
        if (std::isfinite(l) && std::isfinite(h) && l <= h && h - l < 1.0e6) {
            lo = l;
            hi = h;
        }
    }
    lo -= 0.2 * (hi - lo);
    // This margin is taken from the span already widened below: 268 to 280 becomes 265.6 and then
    // 282.88.
    hi += 0.2 * (hi - lo);
    lo -= spec_.Below;
    hi += spec_.Above;
    // Raising the lower end can shrink the span, so this comes before the span check.
    if (spec_.No_Negative && lo < 0) lo = 0;
    // The negated comparison also catches an empty span, which would otherwise make the pixel
    // scale in FormActivate divide by zero.
    if ((spec_.Keep_Replaced && hi - lo < spec_.Least_Span) || !(hi > lo)) hi = lo + spec_.Replace_Span;
    ValMin = static_cast<float>(lo);
    ValMax = static_cast<float>(hi);
}

// Redraws the whole chart at each activation: it fetches the request, picks the levels, sets the
// range, passes through the file and then draws the axes. The early returns leave the previous
// picture in place.
void Level_Series_Form::FormActivate() {
    Level_Series_Request r;
    if (!Prepare(r) || r.Altitudes.size() < 2) return;
    if (!FileStore.safe_exists(spec_.Context, r.File)) return;
    // Set_Range and the record reading below both depend on this pair and weight.
    Lower_Level = Level_Pair(r.Altitudes, r.Altitude, Weight);
    const std::size_t k = r.Altitudes.size();
    // A record shorter than its levels would be read past its end.
    if (r.Geometry.RecordSize < 5 + 4 * static_cast<std::int64_t>(k)) return;
    Altitude_Panel.SetCaption(Sprintf("%d m", r.Altitude));
    Set_Range(r);
    plat::Canvas& c = Hidden.Canvas();
    const Chart_Geometry g = Geometry();
    start_ = r.Start;
    end_ = r.End;
    const double fy = g.Field_Height() / static_cast<double>(ValMax - ValMin);
    // Subtracting as doubles cannot overflow, and the lower limit of one second keeps the scale
    // finite when start and end coincide.
    const double span = std::max<double>(1.0, static_cast<double>(r.End) - r.Start);
    const double fx = g.Field_Width() / span;
    const std::size_t lower = static_cast<std::size_t>(Lower_Level);
    bool first = true;
    Series_Pass pass;
    // The old picture is wiped and the pen and clip are set in this step, before the records are
    // drawn; Draw relies on all of it.
    pass.Opened = [&] {
        Paint_Empty_Chart(c, g, plat::colors::White);
        Draw_Vertical_Title(c, g, 1, r.Title);
        c.Pen = plat::Pen{};
        c.Pen.Color = plat::colors::Red;
        c.Pen.Width = 2;
        if (spec_.Clip_Curve) c.SetClipRect({50, 0, g.W, g.Field_Height()});
    };
    pass.Draw = [&](std::span<const std::uint8_t> rec) {
        const std::int32_t t = Record_I32(rec, 0);
        // Levels are floats from byte 5 on, after the time and one more byte. For lower level 3
        // the two values are at 17 and 21.
        const double p0 = Record_F32(rec, 5 + 4 * lower), p1 = Record_F32(rec, 9 + 4 * lower);
        const double v = p0 + (p1 - p0) * Weight;
        const int x = Plot_Pixel((t - static_cast<double>(r.Start)) * fx) + 50;
        // Pixel rows count downwards, so ValMin falls on the lowest row of the field and larger
        // values lie higher.
        const int y = g.Field_Height() - 1 - Plot_Pixel((v - ValMin) * fy);
        // The first record only places the pen; a line there would start from wherever the pen was
        // before.
        if (first)
            c.MoveTo(x, y);
        else
            c.LineTo(x, y);
        first = false;
    };
    if (Time_Series_Pass(FileStore, spec_.Context, r.File, r.Geometry, r.Count, r.Start, r.End, pass) < 0)
        return;
    c.Pen.Width = 1;
    // The clip covers the plot field only and must go before the axes are drawn around it.
    if (spec_.Clip_Curve) c.ClearClip();
    static constexpr plat::Color gap = plat::colors::White;
    const std::int32_t drawn = Draw_Time_Axis(c, g, r.Start, r.End, &gap, Time_Divisor);
    // The axis may end at another time than requested. The new end is kept for the read-out and
    // also written to the viewer, because Chart_Mouse_Move fetches the span from there again and
    // would otherwise bring back the old one.
    if (drawn != r.End) {
        end_ = drawn;
        if (r.End_Target) *r.End_Target = drawn;
    }
    if (spec_.Whole_Kelvin)
        Draw_Value_Axis(std::trunc(ValMin), std::trunc(ValMax + 1.0f));
    else
        Draw_Value_Axis(ValMin, ValMax);
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({50, 0, g.W, g.Field_Height()});
    Chart.Invalidate();
}

void Level_Series_Form::Draw_Value_Axis(double low, double high) {
    if (high - low < spec_.Least_Span) high = low + spec_.Replace_Span;
    static constexpr plat::Color gap = plat::colors::White;
    Value_Axis_Rule rule;
    rule.Grid_Gap = &gap;
    // FormActivate passes whole-kelvin ends already cut to integers, which suits steps of at least
    // 1 and labels without decimals.
    if (spec_.Whole_Kelvin) {
        rule.Steps = Kelvin_Steps;
        rule.Whole_Divisor = 10;
        rule.First_Inside = true;
        rule.Format = "%.0f";
    } else {
        rule.Steps = Value_Steps;
        rule.Least_Part = 0.2;
        rule.Snap = 0.02;
        rule.Label = Axis_Labels(high);
    }
    // The qualifier is needed: the member of the same name hides the free function.
    viewer::Draw_Value_Axis(Hidden.Canvas(), Geometry(), low, high, rule);
}

void Level_Series_Form::Chart_Mouse_Move(int x, int y) {
    const Chart_Geometry g{Chart.Width(), Chart.Height()};
    // Until an activation has set a range there is no scale to read values from.
    if (!g.Inside(x, y) || !(ValMax > ValMin)) return;
    // The span comes from the viewer at every movement.
    Level_Series_Request r;
    if (Prepare(r)) {
        start_ = r.Start;
        end_ = r.End;
    }
    const std::int32_t t = Time_At(g, {start_, end_, 0, 0}, x);
    // Reverses the curve's mapping for the pointer's position; the samples themselves are not
    // consulted. In a chart 281 high, y = 151 lies 100 pixels above the base, so at 10 pixels per
    // unit and ValMin 265 it reads 275.
    const double v = (g.H - y - 30) / (g.Field_Height() / static_cast<double>(ValMax - ValMin)) + ValMin;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TForm1::Sec2001_to_DateTime(t, year, month, day, hour, minute, second);
    Value_Panel.SetCaption(Value_Text(v));
    Time_Panel.SetCaption(Sprintf("%02d:%02d:%02d", hour, minute, second));
    Date_Panel.SetCaption(Sprintf("%02d:%02d:%02d", day, month, year));
    for (plat::Panel* p : {&Value_Panel, &Time_Panel, &Date_Panel}) p->Repaint();
}

}  // namespace viewer
