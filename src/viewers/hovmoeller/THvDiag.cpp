#include "viewers/hovmoeller/THvDiag.h"

#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/ChartFrame.h"
#include "platform/CalendarTime.h"

plat::Lazy_Form<THvDiag> HvDiag{"HvDiag"};

namespace {

// The value axis's title stands in the top margin, above the frame, which it would otherwise
// cross.
constexpr int Title_Top = 2, Axis_Left = 50, Axis_Bottom = 30, Axis_Top = 18, Axis_Right = 10;
// A time axis has two rows under the frame, the time of each tick and its date, each titled at
// the left; the rows take the place of the axis title.
constexpr int Time_Row = 4, Date_Row = 16, Text_Ti = 704, Text_Da = 705;

// A tick step of about a fifth of span from 1, 2, 5 times a power of ten.
double Nice_Step(double span) {
    if (!(span > 0)) return 1;
    const double raw = span / 5, p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * p) return m * p;
    return 10 * p;
}

// At most five ticks: each carries its date under its time, which is wider.
double Time_Step(double span) {
    for (double s : {60.0, 300.0, 600.0, 1800.0, 3600.0, 7200.0, 10800.0, 21600.0})
        if (span / s <= 5) return s;
    return 43200;
}

}  // namespace

THvDiag::THvDiag() : CutPB(this), CutValLB(this, "Azimuth:"), CutVal(this), CloseBut(this, "&Close") {
    SetCaption("Hovmoeller Cuts");
    SetClientSize(386, 318);
    CutPB.SetBounds(4, 4, 378, 270);
    CutValLB.SetBounds(8, 287, 60, 14);
    CutVal.SetBounds(70, 284, 150, 20);
    CloseBut.SetBounds(300, 282, 80, 25);
    CloseBut.OnClick = [this] { Close(); };
    CutPB.OnPaint = [this] { Paint(); };
}

THvDiag::Axis THvDiag::Value_Axis(const std::vector<double>& y) {
    Axis a;
    if (y.empty()) return a;
    const auto [lo, hi] = std::minmax_element(y.begin(), y.end());
    const double span = *hi - *lo;
    a.Lo = span > 0 ? *lo - span / 2 : *lo - 2;
    a.Hi = span > 0 ? *hi + span / 2 : *hi + 2;
    a.Step = Nice_Step(a.Hi - a.Lo);
    return a;
}

void THvDiag::show_Cut(const Cut_Request& r) {
    cut_ = r;
    values_ = Value_Axis(r.Y);
    SetCaption(r.Caption.empty() ? "Hovmoeller Cuts" : r.Caption);
    CutValLB.SetCaption(r.Fixed_Label);
    CutVal.SetCaption(r.Fixed_Value);
    CutPB.Invalidate();
}

void THvDiag::Paint() {
    plat::Canvas& c = CutPB.Canvas();
    const int W = CutPB.Width(), H = CutPB.Height();
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = plat::colors::White;
    c.FillRect({0, 0, W, H});
    const int x0 = Axis_Left, x1 = W - Axis_Right, y0 = H - Axis_Bottom, y1 = Axis_Top;
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({x0, y1, x1 + 1, y0 + 1});
    c.Font.Name = "Arial";
    c.Font.Height = -11;
    c.Font.Color = plat::colors::Black;
    c.Brush.Style = plat::BrushStyle::Clear;
    // Values up the left side.
    const double vs = (y0 - y1) / (values_.Hi - values_.Lo);
    for (double v = std::ceil(values_.Lo / values_.Step) * values_.Step; v <= values_.Hi + 1e-9;
         v += values_.Step) {
        const int y = y0 - static_cast<int>(std::lround((v - values_.Lo) * vs));
        c.MoveTo(x0 - 4, y);
        c.LineTo(x0, y);
        const std::string t = Sprintf(std::fabs(values_.Step) < 1 ? "%.2f" : "%.0f", v);
        c.TextOut(x0 - 6 - c.TextWidth(t), y - 7, t);
    }
    c.TextOut(4, Title_Top, cut_.Value_Title);
    if (cut_.X.size() < 2) return;
    const auto [xlo, xhi] = std::minmax_element(cut_.X.begin(), cut_.X.end());
    // Relative to the first point: double keeps every second of a time series.
    const double from = *xlo, span = *xhi - *xlo;
    if (!(span > 0)) return;
    const double xs = (x1 - x0) / span;
    const double step = cut_.Time_Axis ? Time_Step(span) : (span > 180 ? 90 : span > 60 ? 30 : 10);
    axis_labels::Label_Row labels(c);
    for (double t = std::ceil(from / step) * step; t <= *xhi + 1e-9; t += step) {
        const int x = x0 + static_cast<int>(std::lround((t - from) * xs));
        c.MoveTo(x, y0);
        c.LineTo(x, y0 + 4);
        if (cut_.Time_Axis) {
            const plat::DateTimeParts p = plat::DateTimeSince2001(static_cast<std::int64_t>(t));
            labels.Centred(x, y0 + Time_Row, Sprintf("%02d:%02d", p.Hour, p.Minute), y0 + Date_Row,
                           Sprintf("%02d-%02d-%02d", p.Day, p.Month, p.Year - 2000));
        } else {
            const std::string label = Sprintf("%.0f", t);
            c.TextOut(x - c.TextWidth(label) / 2, y0 + 5, label);
        }
    }
    if (cut_.Time_Axis) {
        c.TextOut(4, y0 + Time_Row, Chart_Text(Text_Ti, "Ti:"));
        c.TextOut(4, y0 + Date_Row, Chart_Text(Text_Da, "Da:"));
    } else {
        c.TextOut((x0 + x1 - c.TextWidth(cut_.Axis_Title)) / 2, H - 13, cut_.Axis_Title);
    }
    c.Pen.Color = plat::colors::Blue;
    c.Pen.Width = 2;
    for (std::size_t i = 0; i < cut_.X.size(); ++i) {
        const int x = x0 + static_cast<int>(std::lround((cut_.X[i] - from) * xs));
        const int y = y0 - static_cast<int>(std::lround((cut_.Y[i] - values_.Lo) * vs));
        if (i == 0)
            c.MoveTo(x, y);
        else
            c.LineTo(x, y);
    }
    c.Pen.Width = 1;
}
