// The axis strips of the thermodynamic diagram: pressure left of it (skew-T and emagram share
// one, since both are linear in ln p between the same ends), temperature below it. Each is
// drawn into its hidden image under the image's canvas lock and shown by refreshing its box.
#include <cmath>
#include <string>

#include "base/TextFormat.h"
#include "live/profiles/TPCMonitor.h"
#include "live/profiles/ThermoDiagramDrawing.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"

namespace {

constexpr plat::Color Strip_Colour = 0xFFFF00;  // aqua
constexpr int Pressure_Title_Text = 716;        // "Barometric Pressure [mbar]"
constexpr int Temperature_Title_Text = 708;     // "Temperature"
constexpr int Label_Right = 46;                 // pressure labels end here
constexpr int Diagram_Offset = 50;              // the diagram starts this far into the strip

// One strip being drawn: filled aqua, framed black, black 11-pixel Arial.
class Strip {
  public:
    explicit Strip(plat::Image& image) : lock_(image), size_(thermo::Size_Of(image)) {
        if (!lock_.Held()) return;
        plat::Canvas& c = lock_.Canvas();
        const plat::Rect all{0, 0, size_.W, size_.H};
        c.Brush.Color = Strip_Colour;
        c.Brush.Style = plat::BrushStyle::Solid;
        c.FillRect(all);
        c.Brush.Color = plat::colors::Black;
        c.FrameRect(all);
        thermo::Set_Label_Font(c, plat::colors::Black, -11, 0, 0);
        thermo::Set_Pen(c, plat::colors::Black);
    }
    bool Ok() const { return lock_.Held(); }
    plat::Canvas& C() { return lock_.Canvas(); }
    int W() const { return size_.W; }
    int H() const { return size_.H; }

  private:
    thermo::Canvas_Try lock_;
    thermo::Size size_;
};

// The vertical title, reading upward and centred, in the main window's narrow upright font.
void Pressure_Title(Strip& s) {
    plat::Canvas& c = s.C();
    const plat::Font saved = c.Font;
    c.Font = Form1->hFontNarrow2;
    c.Font.Color = plat::colors::Black;
    const std::string& title = Form1->TextTable[Pressure_Title_Text];
    c.TextOut(5, (s.H() + c.TextWidth(title)) / 2, title);
    c.Font = saved;
}

void Pressure_Label(Strip& s, int p, int row) {
    const std::string text = Sprintf("%d", p);
    s.C().TextOut(Label_Right - s.C().TextWidth(text), row, text);
}

// Pressure labels 150 .. 1000 hPa 6 pixels above the rows of their isobars, and "100" at the top.
template <class Row>
void Draw_Pressure_Axis(Row rowOf) {
    if (!Form1) return;
    {
        Strip s(Form1->SkewYHidden);
        if (!s.Ok()) return;
        Pressure_Title(s);
        for (int p = 150; p <= 1000; p += 50) Pressure_Label(s, p, rowOf(p, s.H()) - 6);
        Pressure_Label(s, 100, 1);
    }
    Form1->SkewYPB.Invalidate();
}

// Temperature ticks and labels every 10 K from `from` to 40 °C, the diagram's width spanning
// `span` K from `from` on.
void Draw_Temperature_Axis(int from, double span) {
    if (!Form1) return;
    const int Wd = thermo::Size_Of(Form1->SkewHidden).W;
    {
        Strip s(Form1->SkewXHidden);
        if (!s.Ok()) return;
        plat::Canvas& c = s.C();
        const std::string title = Form1->TextTable[Temperature_Title_Text] + " [°C]";
        c.TextOut(Diagram_Offset + (s.W() - Diagram_Offset - c.TextWidth(title)) / 2, 16, title);
        for (int t = from; t <= 40; t += 10) {
            const int x = thermo::Trunc((t - from) * Wd / span) + Diagram_Offset;
            c.MoveTo(x, 0);
            c.LineTo(x, 5);
            const std::string text = Sprintf("%d", t);
            c.TextOut(x - c.TextWidth(text) / 2, 5, text);
        }
    }
    Form1->SkewXPB.Invalidate();
}

}  // namespace

void TPC_Monitor::draw_SkewT_Ema_Pressure_Axis() {
    Draw_Pressure_Axis([](int p, int H) {
        return thermo::Trunc(H - (H / SkewSpan) * (SkewBase - RDryAir * std::log(static_cast<double>(p))));
    });
}

void TPC_Monitor::draw_Stueve_Pressure_Axis() {
    // 1050^0.28572 and 100^0.28572 as 32-bit floats.
    constexpr double Bottom = 7.298174f, Top = 3.727692f;
    Draw_Pressure_Axis([](int p, int H) {
        return thermo::Trunc(H - (Bottom - std::pow(static_cast<double>(p), 0.28572)) * H / (Bottom - Top));
    });
}

void TPC_Monitor::draw_Tephi_Pressure_Axis() {
    // The rows follow the diagram's scales, which need its width.
    if (!Form1 || Form1->SkewPB.Width() <= 0) return;
    {
        Strip s(Form1->SkewYHidden);
        if (!s.Ok()) return;
        Pressure_Title(s);
        // Each label goes where its isobar meets the diagram's left edge; one row counter climbs
        // across all labels, and a label within 8 pixels of the top is left out.
        int r = 0;
        for (int p = 1000; p >= 50; p -= 50) {
            while (r < s.H() - 8 && get_P_from_Y(r) > p) ++r;
            if (r < s.H() - 8) Pressure_Label(s, p, s.H() - r - 6);
        }
    }
    Form1->SkewYPB.Invalidate();
}

void TPC_Monitor::draw_SkewT_Tephi_Temperature_Axis() {
    Draw_Temperature_Axis(-50, 100.0);
}

void TPC_Monitor::draw_Stueve_Ema_Temperature_Axis() {
    Draw_Temperature_Axis(-70, 120.0);
}

float TPC_Monitor::get_P_from_Y(std::int32_t row) {
    const int W = Form1 ? Form1->SkewPB.Width() : 0;
    const thermo::Tephi_Scales k = thermo::Tephi_Scales_For(W);
    const double phi = row / k.sPhi * 0.5 + thermo::TephiPhi0;
    thermo::Mark_Log(41);
    const double theta = std::exp(-phi);
    const double T = thermo::TephiT0 - (phi - thermo::TephiPhi0) * k.sPhi / k.sT;
    thermo::Mark_Pow(1);
    const double p = 1000.0 * std::pow(std::fabs(T / theta), 1.0 / thermo::TephiKappa);
    if (std::isfinite(p)) return static_cast<float>(p);
    thermo::Report_Fault(thermo::Fault_get_P_from_Y);
    return 10.0f;
}
