// The single-sample profile window of the chart viewers: layout, drawing and read-out shared by
// the brightness-temperature, line and scan members; each member's differences are its table
// entry and its Read_Sample.
#include "viewers/spectral/SampleProfileForm.h"

#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "files/Files.h"
#include "live/charts/AxisTicks.h"
#include "live/charts/ChartFrame.h"
#include "platform/Application.h"
#include "shell/TForm1.h"
#include "viewers/spectral/WaterVapourLineQuality.h"

namespace viewer {

namespace {

// These numbers go to Chart_Text together with an English text, so a number and its wording at the
// call must stay paired.
constexpr int Text_High = 297, Text_Medium = 298, Text_Low = 299;
constexpr int Text_No_Comment = 300, Text_Interference = 301, Text_LWP = 302;
constexpr int Grade_Channels = wvl_quality::Channels;
constexpr int Work_Slots = 100;  // the file service's quality work arrays
constexpr plat::Color White = plat::colors::White;

// A level outside 1 to 3 gives an empty word, so a result word whose level bits are zero leaves
// the quality panel blank.
std::string Grade_Word(int level) {
    switch (level) {
        case 1:
            return Chart_Text(Text_High, "HIGH");
        case 2:
            return Chart_Text(Text_Medium, "MEDIUM");
        case 3:
            return Chart_Text(Text_Low, "LOW");
        default:
            return "";
    }
}

// Label and panel together take 14 + 17 = 31 pixels; the 34-pixel row step of Add_Column_Panel
// leaves 3 pixels between pairs.
void Place(plat::Label& label, plat::Panel& panel, int x, int y, int width) {
    label.SetBounds(x, y, width, 14);
    panel.SetBounds(x, y + 14, width, 17);
    Style_Info_Panel(panel);
}

void Regular(plat::Control& c) {
    plat::Font f = c.GetFont();
    f.Name = "Arial";
    f.SetBold(false);
    c.SetFont(f);
}

// The first step not below the least one; the table's last beyond it.
int Step_For_Span(std::span<const int> steps, int least) {
    // The table must ascend, as the first match wins: with 1, 2, 3, 4, 5, 8, 10, 15, 40 a least
    // step of 6 gives 8, and 50 gives 40. An empty table gives 1, so the caller has no zero step
    // to divide by.
    for (int step : steps)
        if (step >= least) return step;
    return steps.empty() ? 1 : steps.back();
}

// A grade needs seven channels from its first one, inside the sample and the work arrays.
bool Grade_Fits(int first, std::size_t count) {
    // An absent line (index -1) fails the first test. With 7 values, first 0 ends at index 6 and
    // fits, while first 1 would end at 7 and does not.
    return first >= 0 && first + Grade_Channels - 1 < static_cast<int>(count) &&
           first + Grade_Channels - 1 < Work_Slots;
}

}  // namespace

// The order of the tests matters: a contrast of 30 is set to 2 and then overwritten with 3. The
// limits belong to the better grade, so exactly 100 stays 1 and exactly 40 stays 2.
int O2L_Grade(float contrast) {
    int grade = 1;
    if (contrast < 100.0f) grade = 2;
    if (contrast < 40.0f) grade = 3;
    return grade;
}

// The form keeps a reference to the spec, not a copy, so the table entry must outlive the form.
// spec_ is declared after the controls and so is initialised after them, which is why their
// initialisers read the parameter instead.
Sample_Profile_Form::Sample_Profile_Form(const Profile_Form_Spec& spec)
    : WVLDrawSing1PB(this),
      WVLDrawSing1Hidden(this),
      LabelDate(this, "Date:"),
      LabelTime(this, "Time:"),
      LabelElev(this, "Elevation:"),
      LabelAzi(this, "Azimuth:"),
      LabelFrq(this, spec.Readout_Label),
      LabelBt(this, "Brightness T.:"),
      LabelList(this, "BTs:"),
      WVLSelDate1(this),
      WVLSelTime1(this),
      DispElev(this),
      DispAzi(this),
      WVLSelFrq1(this),
      WVLSelBt1(this),
      ComboBox1(this),
      HostConfig(this, "WVL Quality"),
      LabelWVLQual(&HostConfig, "Quality:"),
      LabelWVLReas(&HostConfig, "Reason:"),
      WVLQual(&HostConfig),
      WVLReas(&HostConfig),
      GroupBox2(this, "O2L Quality"),
      LabelO2LQual(&GroupBox2, "Quality:"),
      LabelO2LReas(&GroupBox2, "Reason:"),
      O2LQual(&GroupBox2),
      O2LReas(&GroupBox2),
      Button1(this, "&Close"),
      spec_(spec) {
    SetCaption(spec.Caption);
    SetClientSize(spec.Client_W, spec.Client_H);
    viewer::Set_Viewer_Font(*this);
    Build_Layout();
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    // Painting copies the finished picture from the hidden image and never asks the viewer for
    // data. Whatever draws on the hidden image must therefore invalidate the paint box to become
    // visible.
    WVLDrawSing1PB.OnPaint = [this] {
        WVLDrawSing1PB.Canvas().CopyFrom(0, 0, WVLDrawSing1Hidden.Canvas(),
                                         {0, 0, WVLDrawSing1PB.Width(), WVLDrawSing1PB.Height()});
    };
    WVLDrawSing1PB.OnMouseMove = [this](plat::ShiftState, int x, int y) { WVLDrawSing1PBMouseMove(x, y); };
    Button1.OnClick = [this] { Close(); };
}

void Sample_Profile_Form::Build_Layout() {
    Set_Up_Chart(WVLDrawSing1PB, WVLDrawSing1Hidden, 8, 8, 417, 281);
    WVLDrawSing1PB.SetCursor(static_cast<int>(plat::Cursor::Cross));
    for (auto [label, panel] : {std::pair{&LabelDate, &WVLSelDate1},
                                {&LabelTime, &WVLSelTime1},
                                {&LabelElev, &DispElev},
                                {&LabelAzi, &DispAzi},
                                {&LabelFrq, &WVLSelFrq1},
                                {&LabelBt, &WVLSelBt1}}) {
        // A hidden pair skips Add_Column_Panel, so nextRow_ does not advance and the pairs after
        // it move up without a gap.
        if (!spec_.Has_Pointing && (panel == &DispElev || panel == &DispAzi)) {
            label->Hide();
            panel->Hide();
            continue;
        }
        Add_Column_Panel(*label, *panel);
    }
    // The chart ends at y = 289, so this row starts at 296. The grades then go under the list from
    // a client height of 296 + 26 + 66 + 8 = 396.
    const int below = 8 + 281 + 7;
    // A window too low for a row of grades under the channel list has its grade beside the list.
    const bool stacked = spec_.Client_H >= below + 26 + 66 + 8;
    LabelList.SetBounds(8, below + 3, 30, 14);
    ComboBox1.SetBounds(40, below, 160, 21);
    plat::Font red = ComboBox1.GetFont();
    red.Color = plat::colors::Red;
    red.SetBold(false);
    ComboBox1.SetFont(red);
    Regular(LabelList);
    if (!spec_.Has_Channel_List) {
        LabelList.Hide();
        ComboBox1.Hide();
    }
    // gx moves on only past a box that is shown, so an oxygen grade without a water-vapour grade
    // takes the first place. With both in the stacked layout the boxes start at 8 and 216.
    int gx = stacked ? 8 : 208;
    const int gy = stacked ? below + 26 : below - 4, gh = stacked ? 66 : 60, row = stacked ? 20 : 19;
    for (auto [box, on, q, r, lq, lr] :
         {std::tuple{&HostConfig, spec_.Has_WVL_Grade, &WVLQual, &WVLReas, &LabelWVLQual, &LabelWVLReas},
          {&GroupBox2, spec_.Has_O2L_Grade, &O2LQual, &O2LReas, &LabelO2LQual, &LabelO2LReas}}) {
        if (!on) {
            box->Hide();
            continue;
        }
        box->SetBounds(gx, gy, 200, gh);
        lq->SetBounds(8, row, 50, 14);
        q->SetBounds(60, row - 2, 132, 17);
        lr->SetBounds(8, row + 22, 50, 14);
        r->SetBounds(60, row + 20, 132, 17);
        for (plat::Panel* p : {q, r}) Style_Info_Panel(*p);
        for (plat::Label* l : {lq, lr}) Regular(*l);
        gx += 208;
    }
    Button1.SetCaption(spec_.Close_Caption);
    Button1.SetBounds(spec_.Client_W - 83, spec_.Client_H - 30, 75, 22);
}

// The base constructor has already placed its own pairs, so a member's panel added afterwards
// lands below them: at 8 + 6 * 34 = 212 with pointing, at 144 without. The width shrinks below 91
// when the client width is under 531.
void Sample_Profile_Form::Add_Column_Panel(plat::Label& label, plat::Panel& panel) {
    constexpr int x = 432;
    const int w = std::min(91, spec_.Client_W - x - 8);
    Place(label, panel, x, nextRow_, w);
    Regular(label);
    nextRow_ += 34;
}

void Sample_Profile_Form::FormShow() {
    Fix_Client_Size(*this, spec_.Client_W, spec_.Client_H);
}

// Visibility is read before ShowForm, since afterwards it no longer tells a first showing from a
// repeated one. A first showing leaves the drawing to the activation handler.
void Sample_Profile_Form::Show_From_Viewer() {
    // Showing a form already on the screen only raises it: the new pick must redraw it.
    const bool shown = Visible();
    ShowForm();
    if (shown) FormActivate();
}

void Sample_Profile_Form::Show_Time(std::int32_t t) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TForm1::Sec2001_to_DateTime(t, year, month, day, hour, minute, second);
    WVLSelTime1.SetCaption(Sprintf("%02d:%02d:%02d", hour, minute, second));
    WVLSelDate1.SetCaption(Sprintf("%02d:%02d:%02d", day, month, year));
}

// ---- Drawing

void Sample_Profile_Form::FormActivate() {
    // The sample starts fresh at every activation because Take_Points appends. When Read_Sample
    // returns false, the window keeps its previous picture and captions.
    Profile_Sample s;
    if (!Read_Sample(s)) return;
    Show_Time(s.Time);
    plat::Canvas& c = WVLDrawSing1Hidden.Canvas();
    const Chart_Geometry g = Geometry();
    Paint_Empty_Chart(c, g, White);
    Draw_Vertical_Title(c, g, 1, BT_Axis_Title());
    // Draw_X_Axis may replace these two by the fallback range, so anything scaled horizontally has
    // to be computed after it has run.
    XMin = s.XMin;
    XMax = s.XMax;
    if (s.Points.empty()) {
        // Nothing inside the viewer's range: the empty axes only.
        BTMin = BTBase = 10.0f;
        BTMax = 30.0f;
        BTScale = g.Field_Height() / 20.0f;
        Draw_BT_Axis(10, 30);
        Draw_X_Axis(XMin, XMax);
        WVLDrawSing1PB.Invalidate();
        return;
    }
    // Grade_Lines writes captions only for a line that fits the sample, so the old ones are
    // cleared first.
    for (plat::Panel* p : {&WVLQual, &WVLReas, &O2LQual, &O2LReas}) p->SetCaption("");
    Grade_Lines(s);
    Draw_X_Axis(XMin, XMax);
    if (spec_.Has_Pointing && s.Has_Angle) {
        DispElev.SetCaption(Sprintf(" %5.1f\xC2\xB0", Elevation_Of(s.Angle_Code)));
        DispAzi.SetCaption(Sprintf(" %5.1f\xC2\xB0", Azimuth_Of(s.Angle_Code)));
        DispElev.Repaint();
        DispAzi.Repaint();
    }
    // The running value is the first argument of min and max below, so a value that is not a
    // number is passed over. If no value is a number, smallest stays above largest and Pad_Range
    // still bounds the ends.
    float smallest = 100000.0f, largest = spec_.Search_Low;
    if (spec_.Has_Channel_List) ComboBox1.ClearItems();
    for (const Profile_Point& p : s.Points) {
        if (spec_.Has_Channel_List)
            ComboBox1.AddItem(Sprintf("%5.2f:%5.1f K", static_cast<double>(p.X), static_cast<double>(p.T)));
        smallest = std::min(smallest, p.T);
        largest = std::max(largest, p.T);
    }
    // There is a first item to select, because an empty sample has already returned above.
    if (spec_.Has_Channel_List) ComboBox1.SetItemIndex(0);
    Pad_Range(smallest, largest);
    // Both ends become whole kelvin, and the curve, the axis and the read-out share them. If
    // damaged values clamp both ends to 10000, high becomes 10001 with a least span of 1.
    // Least_BT_Span is cut to an int here, so it must be at least 1 to keep the divisor below
    // above zero.
    const int low = static_cast<int>(std::trunc(BTMin));
    const int high =
        std::max(static_cast<int>(std::trunc(BTMax)), low + static_cast<int>(spec_.Least_BT_Span));
    BTScale = static_cast<float>(g.Field_Height()) / static_cast<float>(high - low);
    BTBase = static_cast<float>(low);
    // XMin and XMax are read back from the members because Draw_X_Axis has settled them by now.
    const float xs = static_cast<float>(g.Field_Width()) / static_cast<float>(XMax - XMin);
    Draw_Curve(c, s, xs);
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({50, 0, g.W, g.Field_Height()});
    Draw_BT_Axis(low, high);
    WVLDrawSing1PB.Invalidate();
}

void Sample_Profile_Form::Draw_Curve(plat::Canvas& c, const Profile_Sample& s, float xs) {
    const Chart_Geometry g = Geometry();
    // XMin sits at column 50 and BTBase at row H - 31. With XMin 22 and 36.7 pixels per unit, X =
    // 24 lies trunc(73.4) = 73 pixels right of column 50. With BTBase 10 and BTScale 5, T = 30
    // lies 100 pixels above the base row.
    auto at = [&](const Profile_Point& p) {
        return std::pair{Plot_Pixel(std::trunc((p.X - static_cast<float>(XMin)) * xs)) + 50,
                         g.H - 31 - Plot_Pixel(std::trunc((p.T - BTBase) * BTScale))};
    };
    // LineTo leaves out its end pixel, so ending at x + 3 fills columns x - 2 to x + 2, five in
    // each of the five rows.
    auto square = [&](int x, int y) {
        for (int row = y - 2; row <= y + 2; ++row) {
            c.MoveTo(x - 2, row);
            c.LineTo(x + 3, row);
        }
    };
    // The clip covers the curve, markers and crosses, and must be cleared at the end or it would
    // also cut the axis labels drawn next.
    if (spec_.Clip_Curve) c.SetClipRect({50, 0, g.W, g.Field_Height()});
    c.Pen = plat::Pen{};
    c.Pen.Color = spec_.Curve_Colour;
    c.Pen.Width = spec_.Curve_Width;
    for (std::size_t i = 0; i < s.Points.size(); ++i) {
        const auto [x, y] = at(s.Points[i]);
        if (i == 0)
            c.MoveTo(x, y);
        else
            c.LineTo(x, y);
    }
    // The squares and crosses are built from one-pixel lines; the curve's width would make them
    // thicker.
    c.Pen.Width = 1;
    if (spec_.Markers) {
        c.Pen.Color = plat::colors::Navy;
        for (const Profile_Point& p : s.Points) {
            const auto [x, y] = at(p);
            square(x, y);
        }
    }
    c.Pen.Color = plat::colors::Red;
    for (const Profile_Point& p : s.Marks) {
        const auto [x, y] = at(p);
        // Marks on or left of the axis are dropped, as are those too close to the bottom. The
        // lowest one drawn, at y = H - 35, reaches down to H - 32 and so stays above the base row.
        if (x <= 50 || y >= g.H - 34) continue;
        square(x, y);
        c.MoveTo(x - 4, y);
        c.LineTo(x + 5, y);
        c.MoveTo(x, y - 3);
        c.LineTo(x, y + 4);
    }
    if (spec_.Clip_Curve) c.ClearClip();
    c.Pen = plat::Pen{};
}

void Sample_Profile_Form::Pad_Range(float smallest, float largest) {
    switch (spec_.Padding) {
        case Profile_Padding::Five_Percent:
            BTMax = largest + 1.0f;
            BTMin = smallest - 1.0f;
            // The second line already uses the raised maximum, so the lower margin is slightly
            // larger. For 20 to 30 K the ends are first 31 and 19, then 31 + 0.05 * 12 = 31.6 and
            // 19 - 0.05 * 12.6 = 18.37.
            BTMax += 0.05f * (BTMax - BTMin);
            BTMin -= 0.05f * (BTMax - BTMin);
            break;
        case Profile_Padding::Ten_Percent:
            // For 20 to 30 K the top becomes 31 + 0.1 * 11 = 32.1 and the bottom 20 - 0.1 * 10 =
            // 19.
            BTMax = largest + 1.0f;
            BTMax += 0.1f * (BTMax - smallest);
            BTMin = smallest - 0.1f * (largest - smallest);
            if (BTMax - BTMin < 1.0f) {
                BTMax += 1.0f;
                BTMin -= 1.0f;
            }
            break;
        case Profile_Padding::Two_Kelvin:
            // Truncation follows the padding: 20.6 to 30.5 K gives 18 to 32.
            BTMin = std::trunc(smallest - 2.0f);
            BTMax = std::trunc(largest + 2.0f);
            break;
        case Profile_Padding::Three_Kelvin:
            BTMin = std::max(0.0f, smallest - 3.0f);
            BTMax = largest + 3.0f;
            break;
    }
    // A damaged sample's values far beyond any temperature still give an axis of whole kelvin,
    // with a few hundred labels at most.
    constexpr float Lowest = -1000.0f, Highest = 10000.0f;
    // The finite test comes first because clamp does not replace a value that is not a number, and
    // FormActivate converts both ends to int.
    BTMin = std::isfinite(BTMin) ? std::clamp(BTMin, Lowest, Highest) : 0.0f;
    BTMax = std::isfinite(BTMax) ? std::clamp(BTMax, Lowest, Highest) : 0.0f;
}

void Sample_Profile_Form::Draw_BT_Axis(int low, int high) {
    if (high - low < 1) high = low + 1;
    static constexpr plat::Color gap = White;
    Value_Axis_Rule rule;
    // With the default table and divisor, a 60 K axis has a least step of 60 / 10 = 6 and so is
    // drawn in steps of 8.
    rule.Steps = spec_.BT_Steps;
    rule.Format = "%5.1f";
    rule.Grid_Gap = &gap;
    rule.Whole_Divisor = spec_.BT_Divisor;
    Draw_Value_Axis(WVLDrawSing1Hidden.Canvas(), Geometry(), low, high, rule);
}

void Sample_Profile_Form::Draw_X_Axis(int low, int high) {
    plat::Canvas& c = WVLDrawSing1Hidden.Canvas();
    const Chart_Geometry g = Geometry();
    const int H = g.H;
    Set_Axis_Font(c);
    c.FillRect({50, H - 30, g.W, H - 24});
    c.FillRect({0, H - 24, g.W, H});
    // The fallback is written to the members as well as the local ends, so the curve and the
    // read-out use the axis that is actually drawn.
    if (high - low < spec_.Least_X_Span) {
        low = XMin = spec_.Fallback_Low;
        high = XMax = spec_.Fallback_High;
    }
    const int span = high - low;
    // A span of 38 gives 38 / 6 = 6 and, with the default table, a step of 8. Spans under 6 divide
    // to 0 and are raised to 1.
    const int step = Step_For_Span(spec_.X_Steps, std::max(1, span / 6));
    int first = low;
    // The first tick is the first multiple of the step inside the axis. Integer division rounds
    // towards zero, so a positive low needs one more step: with step 8, 23 gives (2 + 1) * 8 = 24,
    // while -23 gives -2 * 8 = -16 unaided.
    if (low != 0 && low % step != 0) first = (low / step + (low > 0 ? 1 : 0)) * step;
    const float scale = static_cast<float>(g.Field_Width()) / static_cast<float>(span);
    const axis_ticks::Run ticks = axis_ticks::Ticks(first, step, high);
    for (int i = 0; i < ticks.Count; ++i) {
        const auto v = static_cast<int>(ticks.Whole(i));
        const int x = static_cast<int>(std::trunc(static_cast<float>(v - low) * scale)) + 50;
        c.MoveTo(x, H - 30);
        c.LineTo(x, H - 25);
        Dotted_Line(c, White, x, H - 30, x, 0);
        const std::string label = Sprintf("%d", v);
        const int w = c.TextWidth(label);
        // Labels are centred on their tick but kept inside the image. The inner max keeps clamp's
        // upper bound from falling below its lower one when a label is wider than the image.
        c.TextOut(std::clamp(x - w / 2, 0, std::max(0, g.W - w)), H - 25, label);
    }
    // The title under the labels, written after them so that no strip cuts it.
    const std::string title = Chart_Text(spec_.X_Title_Text, spec_.X_Title);
    c.TextOut(50 + (g.Field_Width() - c.TextWidth(title)) / 2, H - 13, title);
}

void Sample_Profile_Form::Grade_Lines(const Profile_Sample& s) {
    // Both indexes in the shared file store are reset first, so a line that is not graded leaves
    // -1 rather than the index of an earlier sample.
    FileStore.WVLQualIndex = -1;
    FileStore.O2LQualIndex = -1;
    const std::size_t n = std::min(s.Values.size(), s.Frequencies.size());
    // Values keep their sample index in the work arrays, which is why Grade_Fits also checks
    // against Work_Slots.
    auto copy = [&](int k) {
        for (int i = k; i < k + Grade_Channels; ++i) {
            const auto u = static_cast<std::size_t>(i);
            FileStore.QualTB[u] = s.Values[u];
            FileStore.QualFrequ[u] = s.Frequencies[u];
        }
    };
    if (spec_.Has_WVL_Grade && Grade_Fits(s.WVL_Index, n)) {
        // The index and the seven channels must be in the file store before Grade_WVL runs,
        // because it grades from there.
        FileStore.WVLQualIndex = s.WVL_Index;
        copy(s.WVL_Index);
        WVLQuality = Grade_WVL();
        WVLQual.SetCaption(Grade_Word(WVLQuality & wvl_quality::Level_Bits));
        // Several flags may be set at once; interference is named ahead of the liquid-water
        // reason. With no flag and no level the reason stays blank.
        if (WVLQuality & wvl_quality::Interference)
            WVLReas.SetCaption(Chart_Text(Text_Interference, "external interference"));
        else if (WVLQuality & wvl_quality::LWP_Too_High)
            WVLReas.SetCaption(Chart_Text(Text_LWP, "LWP too high"));
        else if (WVLQuality & wvl_quality::Level_Bits)
            WVLReas.SetCaption(Chart_Text(Text_No_Comment, "no comment"));
    }
    if (spec_.Has_O2L_Grade && Grade_Fits(s.O2L_Index, n)) {
        const int k = s.O2L_Index;
        FileStore.O2LQualIndex = k;
        copy(k);
        // The contrast is the seventh channel minus the first: 250 K against 120 K gives 130 and
        // grade 1, while 215 K against 120 K gives 95 and grade 2. Grade_Fits has ensured that k +
        // 6 exists.
        const int grade =
            O2L_Grade(s.Values[static_cast<std::size_t>(k + 6)] - s.Values[static_cast<std::size_t>(k)]);
        O2LQual.SetCaption(Grade_Word(grade));
        O2LReas.SetCaption(grade == 1 ? Chart_Text(Text_No_Comment, "no comment")
                                      : Chart_Text(Text_LWP, "LWP too high"));
    }
}

std::int32_t Sample_Profile_Form::Grade_WVL() {
    return wvl_quality::Evaluate_WVL_Quality(FileStore, &CheckCount);
}

// ---- Read-out

void Sample_Profile_Form::WVLDrawSing1PBMouseMove(int x, int y) {
    const Chart_Geometry g{WVLDrawSing1PB.Width(), WVLDrawSing1PB.Height()};
    // Before the first drawing XMin and XMax are both 0, so this test also prevents a division by
    // zero. Outside the field the panels keep their last reading.
    if (!g.Inside(x, y) || XMax == XMin || !(BTScale != 0)) return;
    const float xs = static_cast<float>(g.Field_Width()) / static_cast<float>(XMax - XMin);
    // This reverses the curve's horizontal mapping: with XMin 22 and 36.7 pixels per unit, column
    // 123 reads 22 + 73 / 36.7, shown as 24.0.
    const double value = XMin + (x - 50) / xs;
    const double t = BTBase + (g.H - y - 30) / BTScale;
    // The format comes from the spec and must take exactly one floating-point value.
    WVLSelFrq1.SetCaption(Sprintf(spec_.Readout_Format, value));
    WVLSelBt1.SetCaption(Sprintf("%5.1f K", t));
    WVLSelFrq1.Repaint();
    WVLSelBt1.Repaint();
}

// Points are appended without clearing, and the shorter span sets the count, so surplus positions
// or values are ignored.
void Take_Points(Profile_Sample& s, std::span<const float> positions, std::span<const float> values) {
    const std::size_t n = std::min(positions.size(), values.size());
    for (std::size_t i = 0; i < n; ++i) s.Points.push_back({positions[i], values[i]});
}

void Whole_Axis(Profile_Sample& s, float low, float high) {
    // Ends beyond any axis (a damaged header) are kept to a range of a few hundred labels.
    constexpr float Far = 1000.0f;
    // The finite test comes before clamp, so an end that is infinite or not a number becomes 0 and
    // the int conversions below stay in range.
    low = std::isfinite(low) ? std::clamp(low, -Far, Far) : 0.0f;
    high = std::isfinite(high) ? std::clamp(high, -Far, Far) : 0.0f;
    s.XMin = static_cast<int>(std::trunc(low));
    s.XMax = static_cast<int>(std::trunc(high));
    // The tolerance keeps a tiny excess from adding a whole unit: 31.4 raises the end from 31 to
    // 32, while 58.005 stays at 58.
    if (high - static_cast<float>(s.XMax) > 0.01f) ++s.XMax;
}

}  // namespace viewer
