/*
 * Edits the limits and automatic flag of a chart's value axis through pointers given by the
 * caller. Open loads the current values, leaving a field checks that one entry, and OK checks both
 * texts together, writes them back and asks the chart to redraw. Cancel closes without writing to
 * the targets.
 */
#include "viewers/TYAxis.h"

#include <cmath>
#include <cstdlib>

#include "live/IWVWindow.h"
#include "live/LWPWindow.h"
#include "shell/TextFormat.h"

TYAxis* YAxis = nullptr;

namespace {

// The number at the start of an edit's text ("12.50 kg/m^2"); false when there is none.
bool Number_Of(const std::string& text, float& value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    // Text without a leading number is refused, as are "inf" and "nan", which strtod accepts;
    // value is then left alone.
    if (end == begin || !std::isfinite(v)) return false;
    value = static_cast<float>(v);
    return true;
}

}  // namespace

TYAxis::TYAxis()
    : MinimumLb(this, "Minimum:"),
      MaximumLb(this, "Maximum:"),
      Minimum(this),
      Maximum(this),
      AutoScaling(this, "Auto Scaling"),
      Button1(this, "&OK"),
      Button2(this, "&Cancel") {
    SetCaption("YAxis");
    SetClientSize(206, 120);
    MinimumLb.SetBounds(8, 10, 60, 14);
    Minimum.SetBounds(76, 8, 120, 20);
    MaximumLb.SetBounds(8, 36, 60, 14);
    Maximum.SetBounds(76, 34, 120, 20);
    AutoScaling.SetBounds(8, 62, 120, 17);
    Button1.SetBounds(20, 90, 75, 22);
    Button2.SetBounds(110, 90, 75, 22);
    Minimum.OnExit = [this] { MinimumExit(); };
    Maximum.OnExit = [this] { MaximumExit(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Close(); };
}

// Keeps the pointers themselves, so the targets must outlive the open window. All three are read
// here and must not be null. min_ and max_ hold the last accepted entries.
void TYAxis::Open(const std::string& caption, const char* format, float* min, float* max,
                  std::int32_t* automatic, float lowest, float highest, float leastSpan,
                  std::int32_t selector, int left, int top) {
    MinTarget = min;
    MaxTarget = max;
    AutoTarget = automatic;
    LowestValue = lowest;
    HighestValue = highest;
    LeastSpan = leastSpan;
    Selector = selector;
    min_ = *min;
    max_ = *max;
    SetCaption(caption);
    Minimum.SetText(Sprintf(format, *min));
    Maximum.SetText(Sprintf(format, *max));
    AutoScaling.SetChecked(*automatic != 0);
    SetBounds(left, top, Width(), Height());
    ShowForm();
}

// Checked against the accepted maximum: with max_ 10 and a least span of 1, an entry of 9.5 is
// refused and min_ is shown again. Moving 0..10 to 20..30 therefore means entering the maximum
// first.
void TYAxis::MinimumExit() {
    float v = 0;
    if (Number_Of(Minimum.Text(), v) && v >= LowestValue && v <= HighestValue && max_ - v >= LeastSpan)
        min_ = v;
    Minimum.SetText(Sprintf("%-.2f", min_));
}

void TYAxis::MaximumExit() {
    float v = 0;
    if (Number_Of(Maximum.Text(), v) && v >= LowestValue && v <= HighestValue && v - min_ >= LeastSpan)
        max_ = v;
    Maximum.SetText(Sprintf("%-.2f", max_));
}

// Reads both texts afresh instead of using min_ and max_, and writes both limits or neither.
void TYAxis::Button1Click() {
    float lo = 0, hi = 0;
    const bool ok = Number_Of(Minimum.Text(), lo) && Number_Of(Maximum.Text(), hi) && lo >= LowestValue &&
                    hi <= HighestValue && hi - lo >= LeastSpan;
    if (ok && MinTarget && MaxTarget) {
        *MinTarget = lo;
        *MaxTarget = hi;
    }
    // Stored even if the limits were refused; the redraw and the closing follow in that case too.
    if (AutoTarget) *AutoTarget = AutoScaling.Checked() ? 1 : 0;
    // The casts give both windows one common pointer type. Selector 1 and 2 get a redraw request
    // through their flags; any other value runs the Rescale callback if one is set.
    Scalar_Chart* chart = Selector == 1   ? static_cast<Scalar_Chart*>(&LWPWin)
                          : Selector == 2 ? static_cast<Scalar_Chart*>(&IWVWin)
                                          : nullptr;
    if (chart)
        live::Post_Request(chart->DispFlags, scalar::Request_Redraw, chart->hStartDisp);
    else if (Rescale)
        Rescale();
    Close();
}
