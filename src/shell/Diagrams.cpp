#include "shell/Diagrams.h"

#include <climits>
#include <cmath>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "platform/Controls.h"
#include "shell/TForm1.h"

Diagrams DiagramsObj;
DiagramReadoutBindings DiagramBindings;

namespace {

// Truncation toward zero that stays defined for values beyond the integer range.
int Trunc(double v) {
    if (!std::isfinite(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

bool ReadoutsActive() {
    return Form1 && Form1->StartupDone;
}

// Position of a paint box's top-left corner in the coordinates of the labels' parent: the lefts
// and tops of the box and of each group box around it.
plat::Point Origin_In(const plat::Control* box, const plat::Control* labelParent) {
    plat::Point p;
    for (const plat::Control* c = box; c && c != labelParent && c->Parent(); c = c->Parent()) {
        p.X += c->Left();
        p.Y += c->Top();
    }
    return p;
}

std::string Clock_Text(double sampleTime, const char* format) {
    int year, month, day, hour, minute, second;
    TForm1::Sec2001_to_DateTime(Trunc(sampleTime), year, month, day, hour, minute, second);
    return Sprintf(format, hour, minute, second);
}

// The temperature in a unit, with the offset the caller's text uses for the Celsius scale.
bool In_Unit(int unit, double kelvin, double zeroCelsius, double& value) {
    switch (unit) {
        case 0:
            value = kelvin;
            return true;
        case 1:
            value = kelvin - zeroCelsius;
            return true;
        case 2:
            value = (kelvin - zeroCelsius) * 1.8 + 32;
            return true;
        default:
            return false;
    }
}

constexpr const char* kUnitSuffix[] = {" K", "°C", "°F"};

// A value with fixed decimals; a value that rounds to zero shows no minus sign ("-0.0°C" for
// the freezing point would puzzle the reader).
std::string Fixed(double v, int decimals) {
    std::string text = Sprintf("%-.*f", decimals, v);
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

}  // namespace

namespace readout {

// Shows a pair of read-out labels, the second 15 pixels below the first. Left of the pointer
// the first label's right edge is 3 pixels off it; right of the pointer its left edge is.
void Place_Pair(plat::Label& first, plat::Label& second, const plat::Control* box, int x, int y,
                bool rightOfPointer) {
    const plat::Point o = Origin_In(box, first.Parent());
    const int left = rightOfPointer ? o.X + x + 3 : o.X + x - 3 - first.Width();
    const int top = o.Y + y + 3;
    first.SetBounds(left, top, first.Width(), first.Height());
    second.SetBounds(left, top + 15, second.Width(), second.Height());
    first.Show();
    second.Show();
}

// Marks a read-out as shown so that the clearing timer hides it once the pointer has left.
void Mark_Shown(int slot) {
    if (!Form1 || slot < 0 || slot >= static_cast<int>(Form1->CursorShown.size())) return;
    if (Form1->CursorShown[slot] == 0) ++Form1->CursorCount;
    Form1->CursorShown[slot] = 1;
    Form1->ClearCursor.SetEnabled(true);
}

}  // namespace readout

using readout::Mark_Shown;
using readout::Place_Pair;

bool Diagrams::pointer_to_values(int x, int y, int w, int h, int left, int bottom, const DiagramAxes& axes,
                                 double& horizontal, double& vertical) {
    if (x < left || x >= w || y < 0 || y >= h - bottom) return false;
    if (axes.Left == axes.Right || axes.Bottom == axes.Top) return false;
    // Double precision: a time axis in seconds since 2001 would lose up to a minute in single
    // precision.
    horizontal = axes.Left + static_cast<double>(x - left) * (axes.Right - axes.Left) / (w - left);
    vertical = axes.Bottom + static_cast<double>(h - y - bottom) * (axes.Top - axes.Bottom) / (h - bottom);
    return true;
}

void Diagrams::show_Profile_Cursor(int x, int y, int diagram) {
    const DiagramReadoutBindings& b = DiagramBindings;
    if (!ReadoutsActive() || diagram < 0 || diagram > 5) return;
    const plat::Control* box = b.ProfileBox[diagram];
    if (!box || !b.ProfileAxes || !b.ProfCursor || !b.ProfCursor2) return;
    double value, height;
    if (!pointer_to_values(x, y, box->Width(), box->Height(), ProfileLeft, ChartBottom,
                           b.ProfileAxes(diagram), value, height))
        return;
    b.ProfCursor->SetCaption(Sprintf("%d m", Trunc(height)));
    std::string text;
    if (diagram <= 2) {
        const int unit = b.ProfileTempUnit ? b.ProfileTempUnit() : 1;
        format_Temperature(unit - 1, static_cast<float>(value), text);
    } else if (diagram == 4) {
        text = Sprintf("%5.1f%%", value);
    } else {
        text = Sprintf("%5.2f g/m3", value);
    }
    b.ProfCursor2->SetCaption(text);
    Place_Pair(*b.ProfCursor, *b.ProfCursor2, box, x, y, false);
    Mark_Shown(ProfileSlot + diagram);
}

void Diagrams::show_Line_Profile_Cursor(int x, int y, int window) {
    const DiagramReadoutBindings& b = DiagramBindings;
    if (!ReadoutsActive() || window < 0 || window > 2) return;
    const plat::Control* box = b.LineBox[window];
    if (!box || !b.LineAxes || !b.TBCursor || !b.TBCursor2) return;
    double frequency, tb;
    if (!pointer_to_values(x, y, box->Width(), box->Height(), ChartLeft, ChartBottom, b.LineAxes(window),
                           frequency, tb))
        return;
    b.TBCursor->SetCaption(Sprintf("%6.2f K", tb));
    b.TBCursor2->SetCaption(Sprintf("F:%6.2f", frequency));
    Place_Pair(*b.TBCursor, *b.TBCursor2, box, x, y, false);
    Mark_Shown(LineSlot + window);
}

void Diagrams::show_Channel_Cursor(int x, int y, int channel, std::uint8_t kind) {
    const DiagramReadoutBindings& b = DiagramBindings;
    if (!ReadoutsActive() || channel < 0 || channel > 27 || kind > 1) return;
    const plat::Control* box = b.ChannelBox[kind][channel];
    plat::Label* cursor = b.ChannelCursor[kind][channel];
    plat::Label* time = b.ChannelTime[kind];
    if (!box || !cursor || !time || !b.ChannelAxes) return;
    // The bottom chart of each column carries the time axis; when it is the column's last
    // channel it shows that channel's values.
    const bool bottomChart = channel % 7 == 6;
    int axisChannel = channel;
    const int n = RAD.BRT_Channel_Count;
    if ((channel == 6 && n < 7) || (channel == 13 && n > 7 && n < 14) ||
        (channel == 20 && n > 14 && n < 21) || (channel == 27 && n > 21 && n < 28))
        axisChannel = n - 1;
    if (axisChannel < 0) return;
    double t, v;
    if (!pointer_to_values(x, y, box->Width(), box->Height(), ChartLeft, bottomChart ? ChartBottom : 0,
                           b.ChannelAxes(kind, axisChannel), t, v))
        return;
    if (kind == 1) {
        cursor->SetCaption(Sprintf("%5.1f", v));
    } else {
        const double shown = v * (b.ShowOpticalDepth && b.ShowOpticalDepth() ? DbToTau : 1.0f);
        cursor->SetCaption(Sprintf(shown < 100 ? "%5.2f" : "%5.1f", shown));
    }
    time->SetCaption(Clock_Text(t, "%02d|%02d|%02d"));
    cursor->Repaint();
    time->Repaint();
}

void Diagrams::show_Contour_Cursor(int x, int y, int panel) {
    const DiagramReadoutBindings& b = DiagramBindings;
    if (!ReadoutsActive() || panel < 0 || panel > 2) return;
    if (Form1->ContourCursor[0] == x && Form1->ContourCursor[1] == y) return;
    const plat::Control* box = b.ContourBox[panel];
    if (!box || !b.ContourAxes || !b.ACursor || !b.ACursor2) return;
    double t, height;
    if (!pointer_to_values(x, y, box->Width(), box->Height(), ChartLeft, ChartBottom, b.ContourAxes(panel), t,
                           height))
        return;
    b.ACursor->SetCaption(Sprintf("%5.0f m", height));
    b.ACursor2->SetCaption(Clock_Text(t, "%02d:%02d:%02d"));
    Place_Pair(*b.ACursor, *b.ACursor2, box, x, y, true);
    Mark_Shown(ContourSlot + panel);
    Form1->ContourCursor = {x, y};
}

void Diagrams::show_Attenuation_Spectrum_Cursor(int x, int y) {
    const DiagramReadoutBindings& b = DiagramBindings;
    if (!ReadoutsActive()) return;
    const plat::Control* box = b.AttenuationSpectrumBox;
    if (!box || !b.ATSCursor || !b.ATSCursor2 || !b.AttenuationSpectrumAxes) return;
    double frequency, value;
    if (!pointer_to_values(x, y, box->Width(), box->Height(), ChartLeft, ChartBottom,
                           b.AttenuationSpectrumAxes(), frequency, value))
        return;
    b.ATSCursor->SetCaption(Sprintf("%7.3f dB", value));
    b.ATSCursor2->SetCaption(Sprintf("F:%6.3f", frequency));
    Place_Pair(*b.ATSCursor, *b.ATSCursor2, box, x, y, false);
    Mark_Shown(AttenuationSpectrumSlot);
}

void Diagrams::format_Temperature(int unit, float t, std::string& text) {
    double v;
    if (In_Unit(unit, t, 273.15, v)) text = Fixed(v, 1) + kUnitSuffix[unit];
}

void Diagrams::format_Temperature_Pair(int unit, float t1, float t2, std::string& text) {
    // The pair's Celsius scale starts at 273.16, a hundredth above the single temperature's.
    double v1, v2;
    if (In_Unit(unit, t1, 273.16, v1) && In_Unit(unit, t2, 273.16, v2))
        text = Fixed(v1, 1) + "/" + Fixed(v2, 1) + kUnitSuffix[unit];
}

void Diagrams::format_Temperature_Difference(int unit, float d, std::string& text) {
    // A difference has no offset in any unit, only the scale.
    constexpr double kScale[] = {1.0, 1.0, 1.8};
    if (unit < 0 || unit > 2) return;
    text = Fixed(d * kScale[unit], 3) + kUnitSuffix[unit];
}
