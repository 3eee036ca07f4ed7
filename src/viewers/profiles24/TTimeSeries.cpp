/*
 * Draws the series in Profiles24Win's TS fields into a hidden picture, which the paint handler
 * copies to the window, and turns pointer positions on it back into time and value.
 * Plot24hTSExecute sets the drawn range first, then draws the curve, then calls the two axis
 * methods, which each fetch and unlock the canvas on their own. Start, End, Value_Min and
 * Value_Max outlive the drawing, because the pointer read-out computes from them. Curve, axes and
 * read-out share the same strip widths and scales, so a change to one mapping has to be made in
 * the others too.
 */
#include "viewers/profiles24/TTimeSeries.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/TextFormat.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"
#include "viewers/profiles24/Profiles24.h"

plat::Lazy_Form<TTimeSeries> TimeSeries{"TimeSeries"};

namespace {

constexpr int Axis_Strip = 50, Time_Strip = 30;
// Both step tables must stay ascending, because the axis methods take the first entry that is
// large enough.
constexpr std::int32_t Time_Steps[] = {1,   2,    5,    10,   20,   30,    60,    120,  300,
                                       600, 1200, 1800, 3600, 7200, 18000, 36000, 86400};
constexpr double Value_Steps[] = {0.01, 0.02, 0.04, 0.06, 0.1, 0.2, 0.4, 0.6, 1,   1.5,
                                  2,    4,    6,    10,   20,  25,  40,  100, 200, 500};
constexpr std::int32_t Single_Sample_Lead = 60;  // a one-sample series spans a minute each side

// Puts the default pen back at the end, so the next tick mark is not drawn dotted.
void Dotted(plat::Canvas& c, int x0, int y0, int x1, int y1) {
    c.Pen = plat::Pen{};
    c.Pen.Style = plat::PenStyle::Dot;
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
    c.Pen = plat::Pen{};
}

}  // namespace

TTimeSeries::TTimeSeries() {
    SetCaption("Time Series");
    SetClientSize(386, 322);
    TimeSeriesHidden.SetVisible(false);
    // Picture and paint box have the same size, so a pointer position in the box is the same pixel
    // in the picture. The read-out relies on this.
    TimeSeriesHidden.SetBounds(8, 8, 369, 281);
    Size_Hidden(TimeSeriesHidden, 369, 281);
    TimeSeriesPB.SetBounds(8, 8, 369, 281);
    TimeSeriesPB.SetCursor(static_cast<int>(plat::Cursor::Cross));
    TimeSeriesPB.OnPaint = [this] {
        TimeSeriesPB.Show_Picture(TimeSeriesHidden.Picture(),
                                  {0, 0, TimeSeriesPB.Width(), TimeSeriesPB.Height()});
    };
    TimeSeriesPB.OnMouseMove = [this](plat::ShiftState, int x, int y) { TimeSeriesPBMouseMove(x, y); };
    Label2.SetBounds(8, 296, 50, 16);
    Altitude.SetBounds(60, 294, 80, 20);
    const auto green = [](plat::Control& c, bool bold) {
        plat::Font f = c.GetFont();
        f.Color = plat::colors::Green;
        f.SetBold(bold);
        c.SetFont(f);
    };
    green(Altitude, false);
    for (plat::Panel* p : {&XCursor, &YCursor}) {
        p->SetBounds(0, 0, 65, 13);
        green(*p, true);
        p->Hide();
    }
    Button1.SetBounds(300, 292, 75, 24);
    Button1.SetCancel(true);
    Button1.OnClick = [this] { Close(); };
}

void TTimeSeries::Plot24hTSExecute() {
    // The read-out was of the cut drawn before: it goes, and the pointer's next move reads anew.
    XCursor.Hide();
    YCursor.Hide();
    // -100 lies outside the plot, so no pointer position that gets a read-out can equal it.
    Last_Cursor_X = Last_Cursor_Y = -100;
    const Profiles24& p = Profiles24Win;
    Altitude.SetCaption(Sprintf("%d m", p.TS_Altitude));
    // Only samples that have both a time and a value are used if the two lists differ in length.
    const std::size_t n = std::min(p.TS_Times.size(), p.TS_Values.size());
    Start = p.TS_Start_Time;
    End = p.TS_End_Time;
    // Also keeps the time scale below from dividing by zero. Start moves first and End follows
    // from the new Start: a single sample at 1000 gives 940 to 1060.
    if (End <= Start) Start -= Single_Sample_Lead, End = Start + 2 * Single_Sample_Lead;
    float lo = 10000.0f, hi = -100000.0f;
    for (std::size_t j = 0; j < n; ++j)
        if (std::isfinite(p.TS_Values[j]))
            lo = std::min(lo, p.TS_Values[j]), hi = std::max(hi, p.TS_Values[j]);
    // With no finite value hi is still below lo, and the range becomes -2 to 2.
    if (hi < lo) lo = hi = 0;
    const float span = hi - lo;
    // One data span is added on each side, which puts the curve in the middle third: values from 4
    // to 6 give an axis from 2 to 8. A constant series has no span and gets 2 units each side, so
    // 5 gives 3 to 7, and the value scale never divides by zero.
    Value_Min = span > 0 ? lo - span : lo - 2;
    Value_Max = span > 0 ? hi + span : hi + 2;
    plat::Canvas* c = Try_Canvas(TimeSeriesHidden);
    if (!c) return;
    const int W = c->Width(), H = c->Height();
    Fill_Area(*c, plat::colors::White, {0, 0, W, H});
    Fill_Area(*c, plat::colors::Aqua, {0, H - Time_Strip, W, H});
    Fill_Area(*c, plat::colors::Aqua, {0, 0, Axis_Strip, H});
    Set_Chart_Font(*c);
    c->Font.Color = plat::colors::Blue;
    const int tw = c->TextWidth(p.TS_Title);
    c->Font.Escapement = 900;
    // The turned title runs upwards from its starting point, so it starts below the middle by half
    // its length. Its width is measured before the font is turned.
    c->TextOut(1, H - Time_Strip - (H - Time_Strip - tw) / 2, p.TS_Title);
    c->Font.Escapement = 0;
    const double xPerSecond = static_cast<double>(W - Axis_Strip) / (std::int64_t{End} - Start);
    const double yPerUnit = (H - Time_Strip) / static_cast<double>(Value_Max - Value_Min);
    std::vector<plat::Point> line;
    for (std::size_t j = 0; j < n; ++j) {
        // A non-finite sample is left out, and the line joins its neighbours directly.
        if (!std::isfinite(p.TS_Values[j])) continue;
        line.push_back({Plot_Pixel((std::int64_t{p.TS_Times[j]} - Start) * xPerSecond) + Axis_Strip,
                        H - Time_Strip - 1 - Plot_Pixel((p.TS_Values[j] - Value_Min) * yPerUnit)});
    }
    c->Pen = plat::Pen{};
    c->Pen.Color = plat::colors::Blue;
    c->Pen.Width = 2;
    // Keeps the curve out of the axis strips, even for a sample time outside Start to End.
    c->SetClipRect({Axis_Strip, 0, W, H - Time_Strip});
    // A single point makes no line, so a second one a pixel to the right lets it show as a dot.
    if (line.size() == 1) line.push_back({line[0].X + 1, line[0].Y});
    if (line.size() > 1) c->Polyline(line);
    c->ClearClip();
    c->Pen = plat::Pen{};
    Frame_Area(*c, {Axis_Strip, 0, W, H - Time_Strip});
    c->Unlock();
    // The axes come after Unlock since each takes the canvas itself. The value axis clears its
    // strip only from x = 13 and down to H - 26, which spares the title and the "Ti:" and "Da:"
    // captions drawn before it.
    Draw_Time_Axis(Start, End);
    Draw_Value_Axis(Value_Max, Value_Min);
    TimeSeriesPB.Invalidate();
}

void TTimeSeries::Draw_Time_Axis(std::int32_t start, std::int32_t end) {
    plat::Canvas* c = Try_Canvas(TimeSeriesHidden);
    if (!c) return;
    const int W = c->Width(), H = c->Height();
    const std::int64_t span = std::max<std::int64_t>(std::int64_t{end} - start, 1);
    // Aims at about five intervals: a span of 86400 s gives 17280, and the next step in the table
    // is 18000. Spans beyond five days keep the 86400 s step.
    const std::int64_t target = std::max<std::int64_t>(span / 5, 1);
    std::int32_t step = 86400;
    for (std::int32_t s : Time_Steps)
        if (s >= target) {
            step = s;
            break;
        }
    std::int64_t tick = start;
    // Ticks fall on multiples of the step: a start of 940 with a step of 30 gives 960 as the
    // first. The 64-bit tick can pass the end of the range without overflowing.
    if (start != 0 && start % step != 0) tick = (std::int64_t{start} / step + 1) * step;
    Fill_Area(*c, plat::colors::Aqua, {0, H - Time_Strip, W, H});
    Set_Chart_Font(*c);
    c->Font.Color = plat::colors::Blue;
    for (; tick <= end; tick += step) {
        const int x =
            Plot_Pixel(static_cast<double>(tick - start) * (W - Axis_Strip) / static_cast<double>(span)) +
            Axis_Strip;
        c->MoveTo(x, H - Time_Strip);
        c->LineTo(x, H - 26);
        Dotted(*c, x, H - Time_Strip, x, 0);
        int year, month, day, hour, minute, second;
        TForm1::Sec2001_to_DateTime(static_cast<std::int32_t>(tick), year, month, day, hour, minute, second);
        const std::string time = Sprintf("%02d:%02d:%02d", hour, minute, second);
        const std::string date = Sprintf("%02d|%02d|%02d", day, month, year - 2000);
        c->TextOut(x - c->TextWidth(time) / 2, H - 26, time);
        c->TextOut(x - c->TextWidth(date) / 2, H - 14, date);
    }
    c->TextOut(8, H - 26, "Ti:");
    c->TextOut(8, H - 14, "Da:");
    c->Unlock();
}

void TTimeSeries::Draw_Value_Axis(float maximum, float minimum) {
    plat::Canvas* c = Try_Canvas(TimeSeriesHidden);
    if (!c) return;
    const int H = c->Height(), W = c->Width();
    const double span = static_cast<double>(maximum) - minimum;
    // Written as a negation so that a NaN span is turned away as well. The canvas is already held
    // here and must be unlocked before returning.
    if (!(span > 0)) {
        c->Unlock();
        return;
    }
    double step = 500;
    for (double s : Value_Steps)
        if (s >= 0.2 * span) {
            step = s;
            break;
        }
    double first = 0;
    if (minimum != 0) {
        const double k = std::trunc(minimum / step);
        // A minimum within 2% of a step above a multiple keeps that multiple: 3.01 with step 1.5
        // starts at 3. Otherwise the next one is taken, so 2 to 8 gets labels at 3, 4.5, 6 and
        // 7.5.
        first = std::fabs(minimum - k * step) < 0.02 * step ? k * step : (k + 1) * step;
    }
    Fill_Area(*c, plat::colors::Aqua, {13, 0, Axis_Strip, H - 26});
    Set_Chart_Font(*c);
    c->Font.Color = plat::colors::Blue;
    const char* format = maximum < 1 ? "%4.2f" : maximum < 50 ? "%4.1f" : "%5.1f";
    axis_labels::Label_Column labels(*c);
    // Counted, so that a step far below the span's size still ends.
    for (int i = 0; i <= 1000; ++i) {
        // Multiplied rather than summed up, so rounding errors do not grow from tick to tick.
        const double v = first + i * step;
        if (v > maximum) break;
        // The 31 is Time_Strip plus one, the same base row as the curve's.
        const int y = H - Plot_Pixel((v - minimum) * (H - Time_Strip) / span) - 31;
        c->MoveTo(49, y);
        c->LineTo(44, y);
        Dotted(*c, Axis_Strip, y, W, y);
        const std::string label = Sprintf(format, v);
        labels.Left_Of(44, y, label);
    }
    c->Unlock();
}

void TTimeSeries::TimeSeriesPBMouseMove(int x, int y) {
    const int W = TimeSeriesPB.Width(), H = TimeSeriesPB.Height();
    if (x < Axis_Strip || x >= W || y < 0 || y >= H - Time_Strip) {
        XCursor.Hide();
        YCursor.Hide();
        return;
    }
    if (x == Last_Cursor_X && y == Last_Cursor_Y) return;
    // Inverse of the curve's x mapping, cut to whole seconds: in a 369 pixel wide chart over 86400
    // s, x = 210 is 160 / 319 of the span, or 43335 s after Start.
    const auto t = static_cast<std::int32_t>(
        static_cast<std::int64_t>((x - Axis_Strip) * static_cast<double>(std::int64_t{End} - Start) /
                                  (W - Axis_Strip)) +
        Start);
    // The top row, y = 0, reads exactly Value_Max.
    const double v =
        (H - y - Time_Strip) * static_cast<double>(Value_Max - Value_Min) / (H - Time_Strip) + Value_Min;
    int year, month, day, hour, minute, second;
    TForm1::Sec2001_to_DateTime(t, year, month, day, hour, minute, second);
    XCursor.SetCaption(Sprintf("%02d:%02d:%02d", hour, minute, second));
    YCursor.SetCaption(Sprintf("Y:%6.2f", v));
    XCursor.SetBounds(TimeSeriesPB.Left() + x + 3, TimeSeriesPB.Top() + y + 3, 65, 13);
    YCursor.SetBounds(TimeSeriesPB.Left() + x + 3, TimeSeriesPB.Top() + y + 16, 65, 13);
    XCursor.Show();
    YCursor.Show();
    Last_Cursor_X = x;
    Last_Cursor_Y = y;
}
