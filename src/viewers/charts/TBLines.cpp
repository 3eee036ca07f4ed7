#include "viewers/charts/TBLines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/charts/AxisTicks.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/radiometric/BRTChart.h"
#include "products/radiometric/BRTWindow.h"
#include "products/retrieved/ATNWindow.h"
#include "shell/TForm1.h"

TBLines TBLinesWin;

namespace {

constexpr int kAttenuationWindow = 3;    // index of window 4
constexpr int kTextFrequency = 701;      // "Frequency [GHz]"
constexpr int kFormatBTAxisTitle = 83;   // "Brightness Temp. [K]"
constexpr int kFormatATNAxisTitle = 85;  // "Attenuation [dB]"
constexpr std::int32_t kFallbackFreqMin = 22, kFallbackFreqMax = 32;
constexpr int kAxisStrip = TBLines::Value_Axis_Width;
constexpr int kFreqStrip = TBLines::Frequency_Axis_Height;
const std::string kRule(36, '-');

constexpr plat::Color kAxisColour = plat::colors::Aqua;
constexpr plat::Color kRetrievedColour = plat::colors::Red;
constexpr plat::Color kMeasuredColour = plat::colors::Blue;
constexpr plat::Color kCrossColour = plat::colors::Navy;

// The controls of one window.
struct Window_Controls {
    plat::PaintBox* Box = nullptr;
    plat::Image* Hidden = nullptr;
    plat::Memo* List = nullptr;
};

Window_Controls Controls(int w) {
    TForm1& f = *Form1;
    switch (w) {
        case 0:
            return {&f.TBWin1PB, &f.TBWin1Hidden, &f.RichTBW1};
        case 1:
            return {&f.TBWin2PB, &f.TBWin2Hidden, &f.RichTBW2};
        case 2:
            return {&f.TBWin3PB, &f.TBWin3Hidden, &f.RichTBW3};
        default:
            return {&f.ATNPB, &f.ATNHidden, &f.RichATN};
    }
}

// The points window w is to draw. The counts are brought into the tables they index.
struct Window_Points {
    int MeasCount = 0, SpecCount = 0;
    const float* MeasFreq = nullptr;
    const float* MeasValue = nullptr;
    const float* SpecFreq = nullptr;
    const float* SpecValue = nullptr;
    bool Decibel = false;  // the attenuation window lists dB, the others K
};

// The list of a window's points as its last drawing placed them. The points are copied, and the
// text is written only when the list is shown or read: most lists are never looked at.
struct Value_List {
    bool Decibel = false, Spectrum = false, Measured = false;
    std::vector<float> SpecFreq, SpecValue, MeasFreq, MeasValue;

    Value_List(const Window_Points& p, bool spectrum, bool measured)
        : Decibel(p.Decibel),
          Spectrum(spectrum),
          Measured(measured),
          SpecFreq(p.SpecFreq, p.SpecFreq + (spectrum ? p.SpecCount : 0)),
          SpecValue(p.SpecValue, p.SpecValue + (spectrum ? p.SpecCount : 0)),
          MeasFreq(p.MeasFreq, p.MeasFreq + p.MeasCount),
          MeasValue(p.MeasValue, p.MeasValue + p.MeasCount) {}

    std::string Text() const {
        std::string text;
        const auto line = [&text](const std::string& l) {
            if (!text.empty()) text += '\n';
            text += l;
        };
        const auto header = [&line](const char* title) {
            line(kRule);
            line(std::string("         ") + title);
            line(kRule);
        };
        const auto values = [&](const std::vector<float>& freq, const std::vector<float>& value) {
            for (std::size_t i = 0; i < freq.size(); ++i) {
                const auto f = static_cast<double>(freq[i]), v = static_cast<double>(value[i]);
                line(Decibel ? Sprintf(" %7.3f GHz: %7.3f dB", f, v) : Sprintf(" %7.3f GHz: %7.2f K", f, v));
            }
        };
        if (Spectrum) {
            header(Measured ? "Measured Channels" : "Retrieved Channels");
            values(SpecFreq, SpecValue);
            if (!Measured) header("Measured Channels");
        }
        values(MeasFreq, MeasValue);
        return text;
    }
};

template <std::size_t M, std::size_t S>
Window_Points Points_Of(std::int32_t measCount, const std::array<float, M>& measFreq,
                        const std::array<float, M>& measValue, std::int32_t specCount,
                        const std::array<float, S>& specFreq, const std::array<float, S>& specValue) {
    constexpr int measLimit = std::min<int>(static_cast<int>(M), TBLines::Max_Measured);
    constexpr int specLimit = std::min<int>(static_cast<int>(S), TBLines::Max_Points);
    Window_Points p;
    p.MeasCount = std::clamp<int>(measCount, 0, measLimit);
    p.SpecCount = std::clamp<int>(specCount, 0, specLimit);
    p.MeasFreq = measFreq.data();
    p.MeasValue = measValue.data();
    p.SpecFreq = specFreq.data();
    p.SpecValue = specValue.data();
    return p;
}

Window_Points Points_Of(int w) {
    if (w == kAttenuationWindow) {
        const ATNWindow& a = ATNWin;
        Window_Points p = Points_Of(a.SpecATNCount, a.SpecATNFreq, a.SpecATNValue, a.SpecATSCount,
                                    a.SpecATSFreq, a.SpecATSValue);
        p.Decibel = true;
        return p;
    }
    const BRT_Chart& b = BRTChart;
    const auto i = static_cast<std::size_t>(w);
    return Points_Of(b.SpecCount[i], b.SpecFreq, b.SpecTB, b.SpecSpcCount[i], b.SpecSpcFreq, b.SpecSpc);
}

// Pixel placement of a window's points: x from the frequency range over the plot width, y from
// the value range over the plot height (bottom row H - 31).
struct Placement {
    double FreqMin = 0, PerGHz = 0, ValueMin = 0, PerUnit = 0;
    int Height = 0;

    static int To_Pixel(double v) {
        // Far outside the window (or not a number) still converts safely; it is clipped.
        if (std::isnan(v)) return -100000;
        return static_cast<int>(std::clamp(std::trunc(v), -100000.0, 100000.0));
    }
    int X(float f) const { return To_Pixel((static_cast<double>(f) - FreqMin) * PerGHz) + kAxisStrip; }
    int Y(float v) const {
        return (Height - kFreqStrip - 1) - To_Pixel((static_cast<double>(v) - ValueMin) * PerUnit);
    }
};

void Set_Pen(plat::Canvas& c, plat::Color colour) {
    c.Pen.Color = colour;
    c.Pen.Width = 1;
    c.Pen.Style = plat::PenStyle::Solid;
    c.Pen.Mode = plat::PenMode::Copy;
}

void Line(plat::Canvas& c, int x0, int y0, int x1, int y1) {
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

// The lines of a 7-pixel plus sign with a 3 x 3 centre, as line ends.
void Cross(std::vector<plat::Point>& ends, int x, int y) {
    ends.insert(ends.end(), {{x - 1, y + 1},
                             {x + 2, y + 1},
                             {x - 3, y},
                             {x + 4, y},
                             {x - 1, y - 1},
                             {x + 2, y - 1},
                             {x, y - 3},
                             {x, y + 4}});
}

// The lines of a filled 3 x 3 square.
void Square(std::vector<plat::Point>& ends, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) ends.insert(ends.end(), {{x - 1, y + dy}, {x + 2, y + dy}});
}

// The points joined by a line, then a marker on each; the markers' lines are drawn in one call, as
// a line each would draw them.
void Curve(plat::Canvas& c, const std::int32_t* xs, const std::int32_t* ys, int count, bool joined,
           void (*marker)(std::vector<plat::Point>&, int, int)) {
    if (joined && count >= 2) {
        std::vector<plat::Point> line;
        line.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) line.push_back({xs[i], ys[i]});
        c.Polyline(line);
    }
    if (!marker || count <= 0) return;
    std::vector<plat::Point> ends;
    ends.reserve(static_cast<std::size_t>(count) * 8);
    for (int i = 0; i < count; ++i) marker(ends, xs[i], ys[i]);
    c.Segments(ends);
    c.MoveTo(ends.back().X, ends.back().Y);
}

// The pixels a curve's line and markers can touch, as one drawing of it places them: the box of
// its points grown by a cross's reach (3 up and left, 4 down and right, with a pixel to spare).
// A point far outside the window keeps the box reaching to that side, as the line to it does.
plat::Rect Curve_Reach(const std::int32_t* xs, const std::int32_t* ys, int count) {
    if (count <= 0) return {};
    const auto [left, right] = std::minmax_element(xs, xs + count);
    const auto [top, bottom] = std::minmax_element(ys, ys + count);
    return {*left - 4, *top - 4, *right + 6, *bottom + 6};
}

plat::Rect Union(const plat::Rect& a, const plat::Rect& b) {
    if (a.Left >= a.Right || a.Top >= a.Bottom) return b;
    if (b.Left >= b.Right || b.Top >= b.Bottom) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// The first entry of a step table at or above the target, or the fallback when none is.
template <std::size_t N>
std::int32_t Step_For(std::int32_t target, const std::array<std::int32_t, N>& steps, std::int32_t fallback) {
    for (std::int32_t s : steps)
        if (s >= target) return s;
    return fallback;
}

// The first label: 0 or the minimum when that is a multiple of the step, else the next multiple.
std::int32_t First_Label(std::int32_t minimum, std::int32_t step) {
    if (minimum == 0 || minimum % step == 0) return minimum;
    return (minimum / step + 1) * step;
}

}  // namespace

TBLines::TBLines() {
    Window_Cleared.fill(1);
    Axis_Min.fill(10000);
    Axis_Max.fill(0);
}

// A window's curves as one drawing places them: the spectrum (a line with squares) while one is
// shown, then the measured channels, joined without a spectrum and crossed unless measured.
struct TBLines::Curves_View {
    bool Spectrum = false, Measured = false;
    const std::int32_t *Spec_X = nullptr, *Spec_Y = nullptr, *Meas_X = nullptr, *Meas_Y = nullptr;
    int Spec_Count = 0, Meas_Count = 0;
};

void TBLines::Draw_Spectrum(int n) {
    if (!Form1 || n < 1 || n > Windows) return;
    // The hidden "Attenuation" page's window keeps its drawing as a note instead.
    const bool noted = n == kAttenuationWindow + 1 && !hidden_pages::Attenuation_Shown();
    if (n == kAttenuationWindow + 1 && !noted) Draw_Waiting_ATN();
    const int w = n - 1;
    const auto wi = static_cast<std::size_t>(w);
    const Window_Controls ctl = Controls(w);
    const int W = ctl.Box->Width(), H = ctl.Box->Height();
    const BRT_Chart& b = BRTChart;
    const std::int32_t freqSpan = b.SpecFreqMax[wi] - b.SpecFreqMin[wi];
    const std::int32_t valueSpan = b.SpecTBMax[wi] - b.SpecTBMin[wi];
    // A range of zero width places nothing; what was drawn stays until a usable range arrives.
    if (freqSpan == 0 || valueSpan == 0) return;
    Placement at;
    at.FreqMin = b.SpecFreqMin[wi];
    at.PerGHz = static_cast<double>(W - kAxisStrip) / freqSpan;
    at.ValueMin = b.SpecTBMin[wi];
    at.PerUnit = static_cast<double>(H - kFreqStrip) / valueSpan;
    at.Height = H;

    plat::Canvas& c = ctl.Hidden->Canvas();
    if (!noted && !c.TryLock()) return;  // a copy in progress: the next sample draws again
    const plat::Rect plot{kAxisStrip + 1, 1, W, H - kFreqStrip - 1};
    // A list shown in place of the chart keeps the lines of the last drawing.
    const bool listed = ctl.Box->Visible();
    const bool measured = Spectrum_Available != 0;
    const bool spectrum = RAD.Spectrum_Active != 0;

    // Erase whatever the last drawing left, whichever kind of curve it was. Only the pixels the
    // old and the new curves reach change (the frames drawn after them are drawn over what they
    // were), so only they are shown again; a picture drawn at another size is shown whole.
    plat::Rect changed{};
    bool whole = Window_Cleared[wi] != 0 || Drawn_Width[wi] != W || Drawn_Height[wi] != H;
    if (!noted) {
        c.SetClipRect(plot);
        if (!Window_Cleared[wi]) {
            changed = Union(Curve_Reach(Meas_X[wi].data(), Meas_Y[wi].data(), Meas_Count[wi]),
                            Curve_Reach(Spec_X[wi].data(), Spec_Y[wi].data(), Spec_Count[wi]));
            Set_Pen(c, plat::colors::White);
            Curve(c, Meas_X[wi].data(), Meas_Y[wi].data(), Meas_Count[wi], true, Cross);
            Curve(c, Spec_X[wi].data(), Spec_Y[wi].data(), Spec_Count[wi], true, Square);
        }
    }
    Window_Cleared[wi] = 0;

    const Window_Points p = Points_Of(w);
    const auto place = [&](const float* freq, const float* value, int count, Points& xs, Points& ys) {
        for (int i = 0; i < count; ++i) {
            const auto k = static_cast<std::size_t>(i);
            xs[wi][k] = at.X(freq[i]);
            ys[wi][k] = at.Y(value[i]);
        }
    };
    Spec_Count[wi] = 0;
    if (spectrum) {
        place(p.SpecFreq, p.SpecValue, p.SpecCount, Spec_X, Spec_Y);
        Spec_Count[wi] = p.SpecCount;
    }
    place(p.MeasFreq, p.MeasValue, p.MeasCount, Meas_X, Meas_Y);
    Meas_Count[wi] = p.MeasCount;
    Curves_View curves{spectrum,          measured,          Spec_X[wi].data(), Spec_Y[wi].data(),
                       Meas_X[wi].data(), Meas_Y[wi].data(), Spec_Count[wi],    Meas_Count[wi]};

    if (noted) {
        // Each drawing leaves the plot white but for its own curves, which the next one erases:
        // the plot painted white is the erased plot. So a drawing covers the whole plot and the
        // frames, and only the newest one waits.
        const auto kept = [](const std::int32_t* v, int count) {
            return std::vector<std::int32_t>(v, v + count);
        };
        Note_Drawing(
            *ctl.Hidden, Step_Cover::Plot_Whole,
            [this, n, plot, W, H, spectrum, measured, sx = kept(curves.Spec_X, curves.Spec_Count),
             sy = kept(curves.Spec_Y, curves.Spec_Count), mx = kept(curves.Meas_X, curves.Meas_Count),
             my = kept(curves.Meas_Y, curves.Meas_Count)] {
                const Window_Controls window = Controls(n - 1);
                plat::Canvas& canvas = window.Hidden->Canvas();
                if (!canvas.TryLock()) return;
                canvas.SetClipRect(plot);
                Fill_Area(canvas, plat::colors::White, plot);
                Paint_Curves(canvas,
                             {spectrum, measured, sx.data(), sy.data(), mx.data(), my.data(),
                              static_cast<int>(sx.size()), static_cast<int>(mx.size())},
                             W, H);
                window.Box->Invalidate();
            });
    } else {
        Paint_Curves(c, curves, W, H);
        Drawn_Width[wi] = W;
        Drawn_Height[wi] = H;
        changed = Union(changed, Union(Curve_Reach(curves.Spec_X, curves.Spec_Y, curves.Spec_Count),
                                       Curve_Reach(curves.Meas_X, curves.Meas_Y, curves.Meas_Count)));
        if (whole)
            ctl.Box->Invalidate();
        else
            ctl.Box->InvalidateRect(changed);
    }
    if (listed) {
        plat::Font font = ctl.List->GetFont();
        font.Color = plat::colors::Black;
        ctl.List->SetFont(font);
        // The list is refilled with every sample: set in one go, it is laid out once.
        ctl.List->SetTextSource([list = Value_List(p, spectrum, measured)] { return list.Text(); });
    }
}

// Draws the curves inside the clipped plot, then the frames, and unlocks the canvas.
void TBLines::Paint_Curves(plat::Canvas& c, const Curves_View& curves, int W, int H) {
    if (curves.Spectrum) {
        Set_Pen(c, curves.Measured ? kMeasuredColour : kRetrievedColour);
        Curve(c, curves.Spec_X, curves.Spec_Y, curves.Spec_Count, true, Square);
    }
    Set_Pen(c, kMeasuredColour);
    Curve(c, curves.Meas_X, curves.Meas_Y, curves.Meas_Count, !curves.Spectrum, nullptr);
    if (!curves.Measured) {
        Set_Pen(c, kCrossColour);
        Curve(c, curves.Meas_X, curves.Meas_Y, curves.Meas_Count, false, Cross);
    }
    c.ClearClip();
    Frame_Area(c, {kAxisStrip, 0, W, H - kFreqStrip});
    Frame_Area(c, {0, 0, W, H});
    c.Unlock();
}

void TBLines::Forget_BT_Value_Axes() {
    constexpr std::int32_t kNone = std::numeric_limits<std::int32_t>::min();
    for (std::size_t w = 0; w < 3; ++w) Axis_Min[w] = Axis_Max[w] = kNone;
}

// A value axis as planned: its range, step and title, and the fonts it is written in.
struct TBLines::Value_Axis_Plan {
    int N = 0;
    std::int32_t Minimum = 0, Maximum = 0, Step = 1;
    std::int64_t Span = 1;
    plat::Font BoxFont, TitleFont;
    std::string Title;
};

// A frequency axis as planned: its range (an empty one already replaced) and its caption.
struct TBLines::Frequency_Axis_Plan {
    int N = 0;
    std::int32_t Minimum = 0, Maximum = 0;
    std::int64_t Span = 1;
    plat::Font BoxFont;
    std::string Caption;
};

void TBLines::Draw_Spectrum_Value_Axis(int n, std::int32_t minimum, std::int32_t maximum) {
    if (!Form1 || n < 1 || n > Windows) return;
    if (n == kAttenuationWindow + 1) Draw_Waiting_ATN();
    Value_Axis_Plan plan;
    if (Plan_Value_Axis(n, minimum, maximum, plan)) Paint_Value_Axis(plan);
}

bool TBLines::Plan_Value_Axis(int n, std::int32_t minimum, std::int32_t maximum, Value_Axis_Plan& plan) {
    const int w = n - 1;
    const auto wi = static_cast<std::size_t>(w);
    if (minimum == Axis_Min[wi] && maximum == Axis_Max[wi] && !ForceAxisRedraw) return false;
    if (minimum == maximum) return false;
    if (std::int64_t{maximum} - minimum < 2) {
        maximum = minimum + 2;
        BRTChart.SpecTBMax[wi] = maximum;
    }
    Axis_Min[wi] = minimum;
    Axis_Max[wi] = maximum;
    plan = Value_Plan(n, minimum, maximum);
    return true;
}

TBLines::Value_Axis_Plan TBLines::Value_Plan(int n, std::int32_t minimum, std::int32_t maximum) const {
    const int w = n - 1;
    Value_Axis_Plan plan;
    const std::int64_t span = std::int64_t{maximum} - minimum;
    constexpr std::array<std::int32_t, 9> steps{1, 2, 4, 5, 8, 10, 15, 20, 50};
    const std::int32_t target = std::max<std::int32_t>(1, static_cast<std::int32_t>(span / 6));
    plan.N = n;
    plan.Minimum = minimum;
    plan.Maximum = maximum;
    plan.Span = span;
    plan.Step = Step_For(target, steps, 50);
    plan.BoxFont = Controls(w).Box->GetFont();
    plan.TitleFont = Form1->hFontNarrow2;
    plan.Title =
        Form1->FormatTexts[w == kAttenuationWindow ? kFormatATNAxisTitle : kFormatBTAxisTitle].Text();
    return plan;
}

void TBLines::Paint_Value_Axis(const Value_Axis_Plan& plan) {
    const Window_Controls ctl = Controls(plan.N - 1);
    plat::Canvas& c = ctl.Hidden->Canvas();
    if (!c.TryLock()) return;
    Paint_Value_Axis_On(c, plan, ctl.Box->Width(), ctl.Box->Height());
    c.Unlock();
    ctl.Box->Invalidate();
}

void TBLines::Paint_Value_Axis_On(plat::Canvas& c, const Value_Axis_Plan& plan, int W, int H) {
    const std::int32_t minimum = plan.Minimum, maximum = plan.Maximum, step = plan.Step;
    const std::int64_t span = plan.Span;
    Fill_Area(c, kAxisColour, {0, 0, kAxisStrip, H - 24});
    Set_Pen(c, plat::colors::Black);
    c.Font = plan.BoxFont;
    c.Font.Color = plat::colors::Black;
    // A range far wider than the axis is high would put several labels on each row: the rows
    // bound the labels written.
    int rowsLeft = std::max(1, H);
    const axis_ticks::Run ticks = axis_ticks::Ticks(First_Label(minimum, step), step, maximum);
    for (int i = 0; i < ticks.Count && rowsLeft-- > 0; ++i) {
        const std::int64_t v = ticks.Whole(i);
        const int y = static_cast<int>(std::trunc(
            H - static_cast<double>(v - minimum) * (H - kFreqStrip) / static_cast<double>(span) - 31));
        Line(c, 49, y, 44, y);
        // The label stays whole inside the axis strip (the top one moves down into it).
        const std::string label = Sprintf("%d", static_cast<int>(v));
        c.TextOut(44 - c.TextWidth(label), std::clamp(y - 6, 1, std::max(1, H - 24 - c.TextHeight(label))),
                  label);
    }
    // The title written upwards, centred on the plot height by its width in the box's font.
    const int t = c.TextWidth(plan.Title);
    c.Font = plan.TitleFont;
    c.Font.Color = plat::colors::Black;
    c.TextOut(5, H - ((H - kFreqStrip - t) / 2 + kFreqStrip), plan.Title);
    c.Font = plan.BoxFont;
    Frame_Area(c, {0, 0, kAxisStrip, H - 24});
    Frame_Area(c, {0, 0, W, H});
}

void TBLines::Warm_Reset_Value_Axes() const {
    if (!Form1) return;
    // The range the start's reset gives the three windows (Init_BT_Spectrum_Chart), drawn into a
    // scratch image of each box's present size.
    for (int n = 1; n <= kAttenuationWindow; ++n) {
        const Window_Controls ctl = Controls(n - 1);
        const int W = ctl.Box->Width(), H = ctl.Box->Height();
        if (W <= 0 || H <= 0) continue;
        plat::Image32 scratch(W, H);
        plat::Canvas canvas(&scratch);
        Paint_Value_Axis_On(canvas, Value_Plan(n, Reset_TB_Min, Reset_TB_Max), W, H);
    }
}

void TBLines::Draw_Spectrum_Frequency_Axis(int n, std::int32_t minimum, std::int32_t maximum) {
    if (!Form1 || n < 1 || n > Windows) return;
    if (n == kAttenuationWindow + 1) Draw_Waiting_ATN();
    Paint_Frequency_Axis(Plan_Frequency_Axis(n, minimum, maximum));
}

TBLines::Frequency_Axis_Plan TBLines::Plan_Frequency_Axis(int n, std::int32_t minimum,
                                                          std::int32_t maximum) const {
    Frequency_Axis_Plan plan;
    plan.N = n;
    std::int64_t span = std::int64_t{maximum} - minimum;
    if (span == 0) {
        minimum = kFallbackFreqMin;
        maximum = kFallbackFreqMax;
        span = kFallbackFreqMax - kFallbackFreqMin;
    }
    plan.Minimum = minimum;
    plan.Maximum = maximum;
    plan.Span = span;
    plan.BoxFont = Controls(n - 1).Box->GetFont();
    plan.Caption = Form1->TextTable[kTextFrequency];
    return plan;
}

void TBLines::Paint_Frequency_Axis(const Frequency_Axis_Plan& plan) {
    const Window_Controls ctl = Controls(plan.N - 1);
    const int W = ctl.Box->Width(), H = ctl.Box->Height();
    const std::int32_t minimum = plan.Minimum, maximum = plan.Maximum;
    const std::int64_t span = plan.Span;
    constexpr std::array<std::int32_t, 9> steps{1, 2, 3, 4, 5, 8, 10, 15, 20};
    // A box narrower than one label's room still gets one.
    const std::int64_t labelsRoom = std::max(1, W / 35);
    const std::int32_t target = std::max<std::int32_t>(1, static_cast<std::int32_t>(span / labelsRoom));
    const std::int32_t step = Step_For(target, steps, 40);
    const double perGHz = static_cast<double>(W - kAxisStrip) / static_cast<double>(span);

    plat::Canvas& c = ctl.Hidden->Canvas();
    if (!c.TryLock()) return;
    Fill_Area(c, kAxisColour, {kAxisStrip, H - kFreqStrip, W, H});
    Fill_Area(c, kAxisColour, {0, H - 24, kAxisStrip + 1, H});
    c.Font = plan.BoxFont;
    c.Font.Color = plat::colors::Black;
    c.TextOut((W - kAxisStrip - c.TextWidth(plan.Caption)) / 2 + kAxisStrip, H - 15, plan.Caption);
    Set_Pen(c, plat::colors::Black);
    const axis_ticks::Run ticks = axis_ticks::Ticks(First_Label(minimum, step), step, maximum);
    for (int i = 0; i < ticks.Count; ++i) {
        const std::int64_t f = ticks.Whole(i);
        const int x = static_cast<int>(std::trunc(static_cast<double>(f - minimum) * perGHz)) + kAxisStrip;
        Line(c, x, H - kFreqStrip, x, H - 26);
        // Centred on its tick, but whole inside the window (the last one moves left).
        const std::string label = Sprintf("%d", static_cast<int>(f));
        const int width = c.TextWidth(label);
        c.TextOut(std::clamp(x - width / 2, 1, std::max(1, W - 1 - width)), H - 26, label);
    }
    Frame_Area(c, {0, 0, W, H});
    c.Unlock();
    ctl.Box->Invalidate();
}

void TBLines::Wipe_Window(int n) {
    const int w = n - 1;
    Paint_Wipe(n);
    Controls(w).List->Clear();
    Window_Cleared[static_cast<std::size_t>(w)] = 1;
}

void TBLines::Paint_Wipe(int n) {
    const Window_Controls ctl = Controls(n - 1);
    const int W = ctl.Box->Width(), H = ctl.Box->Height();
    plat::Canvas& c = ctl.Hidden->Canvas();
    if (c.TryLock()) {
        Fill_Area(c, plat::colors::White, {kAxisStrip, 0, W, H - kFreqStrip});
        Frame_Area(c, {kAxisStrip, 0, W, H - kFreqStrip});
        c.Unlock();
        ctl.Box->Invalidate();
    }
}

void TBLines::Init_BT_Spectrum_Chart(int reset, bool frequencyAxes) {
    if (!Form1) return;
    BRT_Chart& b = BRTChart;
    for (int n = 1; n <= kAttenuationWindow; ++n) {
        const auto w = static_cast<std::size_t>(n - 1);
        Wipe_Window(n);
        if (frequencyAxes) Draw_Spectrum_Frequency_Axis(n, b.SpecFreqMin[w], b.SpecFreqMax[w]);
        if (reset) {
            b.SpecTBMin[w] = Reset_TB_Min;
            b.SpecTBMax[w] = Reset_TB_Max;
        }
        Draw_Spectrum_Value_Axis(n, b.SpecTBMin[w], b.SpecTBMax[w]);
    }
}

void TBLines::Init_ATN_Spectrum_Chart(int reset) {
    if (!Form1) return;
    constexpr int n = kAttenuationWindow + 1;
    constexpr auto w = static_cast<std::size_t>(kAttenuationWindow);
    BRT_Chart& b = BRTChart;
    const Frequency_Axis_Plan frequency = Plan_Frequency_Axis(n, b.SpecFreqMin[w], b.SpecFreqMax[w]);
    if (reset) {
        // The curves follow the axis they are drawn on: the reset range is the window's range too.
        b.SpecTBMin[w] = 0;
        b.SpecTBMax[w] = 10;
        Form1->ATNYMax.SetText(" 10 dB");
    }
    Value_Axis_Plan value;
    const bool valueAxis = Plan_Value_Axis(n, 0, reset ? 10 : b.SpecTBMax[w], value);
    Controls(kAttenuationWindow).List->Clear();
    Window_Cleared[w] = 1;
    const auto paint = [this, frequency, value, valueAxis] {
        Paint_Wipe(n);
        Paint_Frequency_Axis(frequency);
        if (valueAxis) Paint_Value_Axis(value);
    };
    if (hidden_pages::Attenuation_Shown()) {
        Draw_Waiting_ATN();
        paint();
        return;
    }
    // With its value axis the drawing covers the whole picture: what waited before it goes.
    // Without, it draws over what waits, after it.
    Note_Drawing(*Controls(kAttenuationWindow).Hidden, valueAxis ? Step_Cover::Whole : Step_Cover::None,
                 paint);
}

void TBLines::Draw_Waiting_ATN() {
    if (Form1) Draw_Deferred(*Controls(kAttenuationWindow).Hidden);
}
