// The sky-tipping fit window. Points are drawn as plus signs in thousandths of the plotted
// quantity (opacity, or detector voltage in mV for a channel the log holds no fit for); the
// logged line runs solid over the points and dotted back to air mass 0 at its intercept.
#include "calibration/TSkyDipFit.h"

#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "calibration/TInspCals.h"
#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"

// Shows one logged sky tipping for one channel as points, fitted line and result values. The
// constructor places the controls; draw_tip_curve then reads the entry from InspCals, fills the
// value panels, derives the axis ranges from the points and paints strips, points and line into
// the hidden image. Ranges are integers in thousandths, while the logged values are in plain
// units. The drawing leaves its y scale and origin in YScale and YOrigin, from which the mouse
// handler turns a pixel back into a value.
plat::Lazy_Form<TSkyDipFit> SkyDipFit{"SkyDipFit"};

namespace {

constexpr int kClientWidth = 696, kClientHeight = 437;
// The picture is 466 by 350 with a 50 pixel y strip at the left and a 30 pixel x strip at the
// bottom, which leaves 416 by 320 for the plot.
constexpr int kW = 466, kH = 350, kStrip = 50, kBottom = 30;
constexpr int kSucceeded = 2;
const int kYSteps[] = {1, 2, 4, 5, 8, 10, 15, 20, 50, 100, 200, 400, 500, 1000};
const int kXSteps[] = {1, 2, 3, 4, 5, 8, 10, 15, 20, 50, 100, 200, 400, 500, 1000};

// The first tick at or above min for a step.
int First_Tick(int min, int step) {
    if (min == 0 || min % step == 0) return min;
    // Integer division cuts toward zero, which moves a negative min up to the next multiple: -37
    // with step 10 gives -30.
    return (min / step) * step;
}

// The values of the fit: red on white, from the left.
void Value_Panel(plat::Panel& p) {
    Style_Value_Panel(p, plat::colors::White, plat::colors::Red, 11);
    p.SetAlignment(plat::Alignment::Left);
}

}  // namespace

TSkyDipFit::TSkyDipFit() {
    SetCaption("Sky Tipping Fit");
    Set_Plot_Window_Font(*this);
    SetClientSize(kClientWidth, kClientHeight);
    SetBounds(350, 105, Width(), Height());
    Set_Up_Plot_Frame(O2LMonPB, O2LMonHidden, 8, 72, kW, kH, true);
    O2LMonPB.OnMouseMove = [this](plat::ShiftState, int x, int y) { O2LMonPBMouseMove(x, y); };
    struct Row {
        plat::Label* label;
        plat::Panel* panel;
        int labelRight, x, y, w;
    };
    const Row rows[] = {
        {&Label1, &ChannelText, 70, 72, 16, 97},     {&Label3, &StatusText, 294, 296, 16, 89},
        {&Label2, &DateTimeText, 470, 472, 16, 150}, {&Label4, &LinCorrText, 115, 117, 40, 73},
        {&Label5, &ChiText, 258, 260, 40, 81},       {&Label6, &DispTau, 406, 408, 40, 81}};
    for (const Row& r : rows) {
        r.label->SetAutoSize(false);
        r.label->SetAlignment(plat::Alignment::Right);
        plat::Font lf = r.label->GetFont();
        lf.SetBold(false);
        lf.Color = plat::colors::Black;
        r.label->SetFont(lf);
        // The caption ends 2 pixels before labelRight and is right-aligned, so the empty front
        // part of its box may reach past the window's left edge: for Label1 it spans -48 to 68.
        r.label->SetBounds(r.labelRight - 118, r.y + 3, 116, 14);
        Value_Panel(*r.panel);
        r.panel->SetBounds(r.x, r.y, r.w, 20);
    }
    Button1.SetBounds(629, 16, 60, 20);
    Button1.OnClick = [this] { Close(); };
    TipDetails.SetBounds(479, 72, 210, 350);
    TipDetails.SetColor(plat::colors::Lime);
    TipDetails.SetText("TipDetails");
    // The list stays hidden until a click on a tip bar fills and shows it.
    TipDetails.Hide();
    Fill_Area(O2LMonHidden.Canvas(), plat::colors::White, {0, 0, kW, kH});
    OnShow = [this] { FormShow(); };
}

void TSkyDipFit::FormShow() {
    Fix_Client_Size(*this, kClientWidth, kClientHeight);
}

void TSkyDipFit::draw_Y_Axis(int min, int max, int code) {
    plat::Canvas& c = O2LMonHidden.Canvas();
    Fill_Area(c, plat::colors::Aqua, {0, 0, kStrip, kH});
    c.Brush.Color = plat::colors::Aqua;
    const std::string title =
        code != 0 ? Chart_Text(647, "Optical Thickness (*1000)") : Chart_Text(648, "Detector Voltage [mV]");
    Set_Chart_Font(c);
    const int w = c.TextWidth(title);
    const plat::Font saved = c.Font;
    if (Form1) c.Font = Form1->hFontNarrow;
    // Escapement counts tenths of a degree, so 900 turns the title upright. It is set after the
    // font is replaced, which would otherwise undo it, and the saved font returns before the tick
    // labels are measured.
    c.Font.Escapement = 900;
    // Turned text runs upward from its start: a width of 120 gives y 220 and an end near 100, the
    // middle of the plot's height.
    c.TextOut(1, kH - ((kH - kBottom - w) / 2 + kBottom), title);
    c.Font = saved;
    // An empty range keeps the strip and title but gets no ticks; going on would divide by zero.
    if (max <= min) return;
    // Aims at about six intervals; max keeps the wanted step at 1 or more when the span is below
    // 6.
    const int step = Step_For(kYSteps, std::max(1, (max - min) / 6));
    const int start = First_Tick(min, step);
    const double scale = static_cast<double>(kH - kBottom) / (max - min);
    c.Pen.Color = plat::colors::Black;
    for (int v = start; v <= max; v += step) {
        // The value min lands on y 319, the lowest row of the plot, just as py in draw_tip_curve
        // places it.
        const int y = kH - Plot_Pixel((v - min) * scale) - (kBottom + 1);
        c.MoveTo(49, y);
        c.LineTo(44, y);
        const std::string label = Sprintf("%d", v);
        // A label that would be cut at the picture's top is left out; its tick stays.
        if (y >= 6) c.TextOut(44 - c.TextWidth(label), y - 6, label);
    }
}

void TSkyDipFit::draw_X_Axis(int min, int max) {
    plat::Canvas& c = O2LMonHidden.Canvas();
    // The corner at the lower left belongs to the y strip, so the two strips can be drawn in
    // either order.
    Fill_Area(c, plat::colors::Aqua, {kStrip, kH - kBottom, kW, kH});
    c.Brush.Color = plat::colors::Aqua;
    Set_Chart_Font(c);
    const std::string title = Chart_Text(646, "Airmass");
    c.TextOut(kStrip + (kW - kStrip - c.TextWidth(title)) / 2, kH - 14, title);
    if (max <= min) return;
    const int step = Step_For(kXSteps, std::max(1, (max - min) / 6));
    const int start = First_Tick(min, step);
    const double scale = static_cast<double>(kW - kStrip) / (max - min);
    c.Pen.Color = plat::colors::Black;
    for (int v = start; v <= max; v += step) {
        const int x = Plot_Pixel((v - min) * scale) + kStrip;
        c.MoveTo(x, kH - kBottom);
        c.LineTo(x, kH - 25);
        const std::string label = Sprintf("%5.3f", v * 0.001);
        // Labels are centred on their tick but held inside the picture: at x 466 a label 30 wide
        // starts at 436 instead of 451.
        c.TextOut(std::max(0, std::min(x - c.TextWidth(label) / 2, kW - c.TextWidth(label))), kH - 25, label);
    }
}

void TSkyDipFit::draw_tip_curve(int k, int ch) {
    Show();
    const TInspCals& m = *InspCals;
    const int C = m.Channels();
    // The window is already shown here; an entry or channel out of range leaves the previous
    // drawing and texts in place.
    if (k < 0 || k >= m.TipStored || ch < 0 || ch >= C) return;
    const std::size_t K = static_cast<std::size_t>(k);
    const std::size_t j = K * static_cast<std::size_t>(C) + static_cast<std::size_t>(ch);
    // Each list holds its own receiver's channels, so with 7 channels on receiver 1, channel 9 is
    // item 2 of the second list.
    const std::string label =
        ch < m.NumChanRec1 ? InspCals->Rec1TipCB.Item(ch) : InspCals->Rec2TipCB.Item(ch - m.NumChanRec1);
    ChannelText.SetCaption(label);
    InspCals->TipActChan.SetCaption(label);
    int year, month, day, hour, minute, second;
    TForm1::Sec2001_to_DateTime(m.TipCalTime[K], year, month, day, hour, minute, second);
    DateTimeText.SetCaption(
        Sprintf(" %02d-%02d-%04d   %02d:%02d:%02d", day, month, year, hour, minute, second));
    const std::int32_t code = m.TipCalChanResult[j];
    StatusText.SetCaption(" " + (code == kSucceeded ? Chart_Text(84, "SUCCESS") : Chart_Text(83, "FAILED")));
    LinCorrText.SetCaption(Sprintf(" %8.6f", static_cast<double>(m.TipCalCorrelation[j])));
    ChiText.SetCaption(Sprintf(" %8.6f", static_cast<double>(m.TipCalChi2[j])));

    // Points: opacities where the log holds a fit, else the detector voltages.
    const int n = std::clamp(m.TipCalNumPoints[K], 0, Cal_Max_Points);
    const std::vector<float>& ys = code != 0 ? m.TipCalOpacity : m.TipCalVoltage;
    // Air masses are stored once per entry and shared by its channels, whereas the values read by
    // yv are stored per entry and channel; hence K here and j there.
    auto air = [&](int i) {
        return static_cast<double>(m.TipCalAirMass[K * Cal_Point_Places + static_cast<std::size_t>(i)]);
    };
    auto yv = [&](int i) {
        return static_cast<double>(ys[j * Cal_Point_Places + static_cast<std::size_t>(i)]);
    };
    double ymin = 100000.0, ymax = 0.0, xmax = 0.0;
    for (int i = 0; i < n; ++i) {
        ymin = std::min(ymin, yv(i));
        ymax = std::max(ymax, yv(i));
        xmax = std::max(xmax, air(i));
    }
    // Zero is always kept in the y range because the origin is marked too. The added 5 keeps the
    // range open when all values are 0.
    ymin = std::min(ymin, 0.0) * 1000;
    ymax = ymax * 1000 + 5;
    xmax *= 1000;
    const double dx = xmax, dy = ymax - ymin;
    // A tenth of the span is added on both sides. Values up to 0.295 and air masses up to 3 give y
    // from -30 to 330 and x from -300 to 3300.
    const int x0 = Plot_Pixel(-0.1 * dx), x1 = Plot_Pixel(xmax + 0.1 * dx);
    const int y0 = Plot_Pixel(ymin - 0.1 * dy), y1 = Plot_Pixel(ymax + 0.1 * dy);

    plat::Canvas& c = O2LMonHidden.Canvas();
    Fill_Area(c, plat::colors::White, {kStrip, 0, kW, kH - kBottom});
    // Without points, or with every air mass 0, there is no x scale: the frame stays empty.
    if (x1 <= x0 || y1 <= y0) {
        draw_Y_Axis(0, 0, code);
        draw_X_Axis(0, 0);
        O2LMonPB.Invalidate();
        return;
    }
    const double sx = static_cast<double>(kW - kStrip) / (x1 - x0);
    const double sy = static_cast<double>(kH - kBottom) / (y1 - y0);
    YScale = static_cast<float>(sy);
    YOrigin = static_cast<float>(y0);
    draw_Y_Axis(y0, y1, code);
    draw_X_Axis(x0, x1);
    // The range comes from the points alone, so the line or its intercept may fall outside it;
    // clipping keeps them off the axis strips.
    c.SetClipRect({kStrip, 0, kW, kH - kBottom});
    auto px = [&](double a) { return Plot_Pixel((a * 1000 - x0) * sx) + kStrip; };
    auto py = [&](double v) { return (kH - kBottom - 1) - Plot_Pixel((v * 1000 - y0) * sy); };
    auto plus = [&](int x, int y) {
        c.MoveTo(x - 5, y);
        c.LineTo(x + 5, y);
        c.MoveTo(x, y - 5);
        c.LineTo(x, y + 5);
    };
    c.Pen.Color = plat::colors::Blue;
    c.Pen.Width = 1;
    for (int i = 0; i < n; ++i) plus(px(air(i)), py(yv(i)));
    // Marks the origin, air mass 0 and value 0, in addition to the logged points.
    plus(px(0), py(0));
    const double slope = m.TipCalFitSlope[j], offset = m.TipCalFitOffset[j];
    // A log written before undefined fits were refused may still hold one: no line is drawn for it.
    if (code != 0 && n > 0 && std::isfinite(slope) && std::isfinite(offset)) {
        auto fit = [&](double a) { return slope * a + offset; };
        c.Pen.Color = plat::colors::Black;
        c.MoveTo(px(air(0)), py(fit(air(0))));
        c.LineTo(px(air(n - 1)), py(fit(air(n - 1))));
        // The dotted part goes from the first point back to air mass 0, where the line's value is
        // the offset: slope 0.09 and offset 0.01 give 0.10 at air mass 1 and end at 0.01.
        c.Pen.Style = plat::PenStyle::Dot;
        c.MoveTo(px(air(0)), py(fit(air(0))));
        c.LineTo(px(0), py(offset));
        // The axes and plus signs set no pen style of their own, so a style left dotted would
        // carry over into the next drawing.
        c.Pen.Style = plat::PenStyle::Solid;
    }
    // A clip left in place would cut off the axis strips of the next drawing.
    c.ClearClip();
    O2LMonPB.Invalidate();
}

void TSkyDipFit::O2LMonPBMouseMove(int x, int y) {
    // YScale is 0 until a curve has been drawn, and dividing by it would give no value.
    if (x < kStrip || x >= kW || y < 0 || y >= kH - kBottom || YScale == 0) return;
    // Goes back from pixel to value: with scale 0.5 and origin -30, y 120 gives 200 / 0.5 - 30 =
    // 370 thousandths, shown as 0.37000.
    const double v = (kH - y - kBottom) / static_cast<double>(YScale) + YOrigin;
    DispTau.SetCaption(Sprintf("%7.5f", v * 0.001));
    DispTau.Repaint();
}
