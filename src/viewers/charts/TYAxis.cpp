/*
 * Lets the user edit the limits of a chart axis and hands them back through pointers that the
 * opener supplied. Open stores those addresses with the permitted range, leaving an edit checks
 * that one limit, and OK parses both texts again before it writes the results and triggers a
 * redraw. The pointers are kept after Open returns, so the opener's fields must stay alive for as
 * long as OK can be pressed.
 */
#include "viewers/charts/TYAxis.h"

#include <cmath>
#include <cstdlib>

#include "base/TextFormat.h"
#include "live/profiles/TPBMonitor.h"
#include "live/profiles/TPCMonitor.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"

plat::Lazy_Form<TYAxis> YAxis{"YAxis"};

namespace {

// The number at the start of an edit's text ("12.50 kg/m^2"); false when there is none.
bool Number_Of(const std::string& text, float& value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    // strtod also accepts words such as "inf" and "nan", hence the test for a finite number. On
    // failure the caller's value stays untouched.
    if (end == begin || !std::isfinite(v)) return false;
    value = static_cast<float>(v);
    return true;
}

// The unit a temperature dialog's values are typed and shown in (1 K for other dialogs).
std::int32_t Unit_Of(std::int32_t selector) {
    if (selector == 8) return TPCMonitor.TempUnit;
    if (selector == 9) return TPBMonitor.TempUnit;
    return 1;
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
    // Room for the captions' longer translations before the boxes.
    MinimumLb.SetBounds(8, 10, 74, 14);
    Minimum.SetBounds(84, 8, 114, 20);
    MaximumLb.SetBounds(8, 36, 74, 14);
    Maximum.SetBounds(84, 34, 114, 20);
    AutoScaling.SetBounds(8, 62, 120, 17);
    Button1.SetBounds(20, 90, 75, 22);
    Button2.SetBounds(110, 90, 75, 22);
    Minimum.OnExit = [this] { MinimumExit(); };
    Maximum.OnExit = [this] { MaximumExit(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Close(); };
}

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
    // The accepted limits start from the opener's values, so a first entry that is refused falls
    // back to them.
    min_ = *min;
    max_ = *max;
    SetCaption(caption);
    Minimum.SetEnabled(true);  // an opener that fixes the lower limit disables it again
    Minimum.SetText(Sprintf(format, *min));
    Maximum.SetText(Sprintf(format, *max));
    AutoScaling.SetChecked(*automatic != 0);
    SetBounds(left, top, Width(), Height());
    ShowForm();
}

void TYAxis::Open_Texts(const std::string& caption, const std::string& minText, const std::string& maxText,
                        float* min, float* max, std::int32_t* automatic, float lowest, float highest,
                        float leastSpan, std::int32_t selector, int left, int top) {
    Open(caption, "%.2f", min, max, automatic, lowest, highest, leastSpan, selector, left, top);
    // Open has just filled the edits with the unconverted values, so the given texts must be set
    // after it.
    Minimum.SetText(minText);
    Maximum.SetText(maxText);
}

// Converts to kelvin before any range test: with unit 2 a typed 25 becomes 298.15, and with unit 3
// a typed 77 gives (77 - 32) / 1.8 + 273.15, also 298.15.
bool TYAxis::Typed(const std::string& text, float& value) const {
    if (!Number_Of(text, value)) return false;
    const std::int32_t unit = Unit_Of(Selector);
    if (unit == 2) value += 273.15f;
    if (unit == 3) value = (value - 32.0f) / 1.8f + 273.15f;
    return true;
}

// The inverse of Typed: 298.15 K is shown as 25.00 in unit 2 and as 77.00 in unit 3.
std::string TYAxis::Shown(float value) const {
    const std::int32_t unit = Unit_Of(Selector);
    double v = value;
    if (unit == 2) v -= 273.15;
    if (unit == 3) v = (v - 273.15) * 1.8 + 32.0;
    return Sprintf("%-.2f", v);
}

// The new minimum is measured against the accepted maximum, not the text in the other edit. To
// move 10..20 up to 30..40 with a positive least span, the maximum has to be entered first, as 20
// - 30 fails the span test. The text is rewritten in either case, which also normalises its
// format.
void TYAxis::MinimumExit() {
    float v = 0;
    if (Typed(Minimum.Text(), v) && v >= LowestValue && v <= HighestValue && max_ - v >= LeastSpan) min_ = v;
    Minimum.SetText(Shown(min_));
}

void TYAxis::MaximumExit() {
    float v = 0;
    if (Typed(Maximum.Text(), v) && v >= LowestValue && v <= HighestValue && v - min_ >= LeastSpan) max_ = v;
    Maximum.SetText(Shown(max_));
}

// Works from the texts and not from min_ and max_, so it does not depend on the exit handlers
// having run. Limits that fail the test are dropped as a pair, and the dialog still closes.
void TYAxis::Button1Click() {
    float lo = 0, hi = 0;
    const bool ok = Typed(Minimum.Text(), lo) && Typed(Maximum.Text(), hi) && lo >= LowestValue &&
                    hi <= HighestValue && hi - lo >= LeastSpan;
    if (ok && MinTarget && MaxTarget) {
        *MinTarget = lo;
        *MaxTarget = hi;
    }
    // Written even when the limits were refused, so automatic scaling can be switched on whatever
    // the edits contain.
    if (AutoTarget) *AutoTarget = AutoScaling.Checked() ? 1 : 0;
    Scalar_Chart* chart = Selector == 1   ? static_cast<Scalar_Chart*>(&LWPWin)
                          : Selector == 2 ? static_cast<Scalar_Chart*>(&IWVWin)
                                          : nullptr;
    // The request comes after the writes above, so that the redraw finds the new limits.
    if (chart)
        live::Post_Request(chart->DispFlags, scalar::Request_Redraw, chart->hStartDisp);
    else if (Rescale)
        Rescale();
    Close();
}
