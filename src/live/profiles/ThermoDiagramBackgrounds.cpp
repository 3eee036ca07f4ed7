// The four diagram backgrounds, each drawn once per layout into its own hidden image of the main
// window: isobars (black), isotherms (red), dry adiabats (teal), saturated adiabats (fuchsia,
// dashed) and saturation mixing-ratio lines (green, dashed), then their labels and the frame.
// The expensive families (92-step moist adiabats, 14 x 21 dew-point inversions) are why the
// backgrounds are kept: a new profile only copies one of them.
#include <cmath>
#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "live/profiles/TPCMonitor.h"
#include "live/profiles/ThermoDiagramDrawing.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"

using thermo::Pixel;
using thermo::Size;

namespace {

// Saturation mixing ratios of the green lines, g/kg.
constexpr float Mixing_Ratios[] = {0.1f, 0.4f, 1, 2, 4, 7, 10, 16, 24, 32, 40, 48, 56, 68};
constexpr int Line_Points = 21;  // points of a mixing-ratio line and a skew-T dry adiabat
constexpr int Moist_Points = 92;
constexpr int Far = 10000;                       // half length of the tephigram's straight families
constexpr plat::Color Dry_Colour = 0x808000;     // teal
constexpr plat::Color Moist_Colour = 0xFF00FF;   // fuchsia
constexpr plat::Color Mixing_Colour = 0x008000;  // green

// One background being drawn: the image under its lock, its size and projection.
class Background {
  public:
    Background(plat::Image& image, std::int32_t projection)
        : lock_(image), size_(thermo::Size_Of(image)), projection_(projection) {
        if (!lock_.Held()) return;
        plat::Canvas& c = lock_.Canvas();
        const plat::Rect diagram = Diagram_Rect();
        c.Brush.Color = plat::colors::White;
        c.Brush.Style = plat::BrushStyle::Solid;
        c.FillRect(diagram);
        thermo::Set_Label_Font(c, plat::colors::Black, -11, 0, 0);
    }
    ~Background() {
        if (!lock_.Held()) return;
        plat::Canvas& c = lock_.Canvas();
        c.Brush.Color = plat::colors::Black;
        c.FrameRect(Diagram_Rect());
        thermo::Set_Pen(c, plat::colors::Black);
    }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    bool Ok() const { return lock_.Held() && size_.W > 0 && size_.H > 0; }
    plat::Canvas& C() { return lock_.Canvas(); }
    Size S() const { return size_; }
    int W() const { return size_.W; }
    int H() const { return size_.H; }
    Pixel At(double T, double p) const { return thermo::To_Pixel(projection_, T, p, size_); }
    plat::Point Pt(double T, double p) const { return thermo::Point_Of(At(T, p)); }

    void Line(plat::Point a, plat::Point b) {
        C().MoveTo(a.X, a.Y);
        C().LineTo(b.X, b.Y);
    }
    void Text(int x, int y, const std::string& text) { C().TextOut(x, y, text); }

  private:
    // The diagram is as large as the paint box that shows it (and its image).
    plat::Rect Diagram_Rect() const { return {0, 0, size_.W, size_.H}; }

    thermo::Canvas_Try lock_;
    Size size_;
    std::int32_t projection_;
};

// The visible part of the segment a-b inside the image, or false when none is.
bool Visible_Part(double& x0, double& y0, double& x1, double& y1, Size s) {
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x0, s.W - 1 - x0, y0, s.H - 1 - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::fmax(t0, r);
        else
            t1 = std::fmin(t1, r);
    }
    if (t0 > t1) return false;
    const double ax = x0 + t0 * dx, ay = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = ax;
    y0 = ay;
    return true;
}

// A label parallel to a straight line from a to b at the middle of the line's visible part,
// 7.5 pixels higher and moved off the line by (-24 sin a, 24 cos a) plus a shift.
void Label_Along(Background& g, plat::Point a, plat::Point b, const std::string& text, plat::Color colour,
                 double shift) {
    double x0 = a.X, y0 = a.Y, x1 = b.X, y1 = b.Y;
    if (!Visible_Part(x0, y0, x1, y1, g.S())) return;
    const double alpha = std::atan2(static_cast<double>(a.Y - b.Y), static_cast<double>(b.X - a.X));
    thermo::Set_Label_Font(g.C(), colour, -10, 5, thermo::Trunc(572.9746936 * alpha));
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2 - 7.5;
    g.Text(thermo::Trunc(mx - 24 * std::sin(alpha) + shift), thermo::Trunc(my + 24 * std::cos(alpha) + shift),
           text);
}

// Saturated adiabat through (Tstart, 1000 hPa): 92 moist steps of 10 hPa up to 90 hPa, and a
// straight piece from 1000 hPa down to 1000 + below hPa along the lapse rate at its start.
struct Moist_Adiabat {
    std::vector<plat::Point> Up;
    plat::Point Start, Low;
};

Moist_Adiabat Moist_Adiabat_Of(const Background& g, double Tstart, double below) {
    Moist_Adiabat m;
    double T = Tstart, p = 1000.0;
    for (int i = 0; i < Moist_Points; ++i) {
        m.Up.push_back(g.Pt(T, p));
        T -= 10.0 * TPCWin.Moist_Lapse_Rate(static_cast<float>(T), static_cast<float>(p));
        p -= 10.0;
    }
    const double lapse = TPCWin.Moist_Lapse_Rate(static_cast<float>(Tstart), 1000.0f);
    m.Start = g.Pt(Tstart, 1000.0);
    m.Low = g.Pt(Tstart + below * lapse, 1000.0 + below);
    return m;
}

void Draw_Moist_Adiabats(Background& g, int tFrom, int tTo, double offset, double below,
                         std::vector<Moist_Adiabat>* kept = nullptr) {
    thermo::Set_Pen(g.C(), Moist_Colour, 1, plat::PenStyle::Dash);
    for (int t = tFrom; t <= tTo; t += 5) {
        Moist_Adiabat m = Moist_Adiabat_Of(g, t + offset, below);
        g.C().Polyline(m.Up);
        g.Line(m.Start, m.Low);
        if (kept) kept->push_back(std::move(m));
    }
}

// Saturation mixing-ratio line of r g/kg: 21 points from 100 hPa down to 1050 hPa, equally
// spaced in the skew-T's vertical coordinate. Returns the points, the lowest last.
std::vector<plat::Point> Mixing_Line(const Background& g, float r) {
    std::vector<plat::Point> points;
    const double w = r / 1000.0;
    for (int k = 0; k < Line_Points; ++k) {
        const double Y = TPC_Monitor::SkewSpan - k * 0.05 * TPC_Monitor::SkewSpan;
        const double p = thermo::Skew_P_Of_Y(Y);
        const double e = p * w / (0.622 + w);
        points.push_back(g.Pt(TPCWin.T_of_Es(static_cast<float>(e)), p));
    }
    return points;
}

std::string Mixing_Label(float r) {
    return r < 10 ? Sprintf("%3.1f", static_cast<double>(r)) : Sprintf("%2.0f", static_cast<double>(r));
}

// The 14 lines; their labels 20 pixels above the lower ends, in a font rotated by escapement.
void Draw_Mixing_Lines(Background& g, std::vector<plat::Point>& lowerEnds) {
    thermo::Set_Pen(g.C(), Mixing_Colour, 1, plat::PenStyle::Dash);
    for (float r : Mixing_Ratios) {
        const std::vector<plat::Point> line = Mixing_Line(g, r);
        g.C().Polyline(line);
        lowerEnds.push_back(line.back());
    }
}

void Label_Mixing_Lines(Background& g, const std::vector<plat::Point>& lowerEnds, int escapement) {
    for (std::size_t i = 0; i < lowerEnds.size(); ++i) {
        if (escapement != 0)
            thermo::Set_Label_Font(g.C(), Mixing_Colour, -10, 5, escapement);
        else
            thermo::Set_Label_Font(g.C(), Mixing_Colour, -11, 0, 0);
        g.Text(lowerEnds[i].X - 6, lowerEnds[i].Y - 20, Mixing_Label(Mixing_Ratios[i]));
    }
}

void Draw_Horizontal_Isobars(Background& g, int from, int to) {
    thermo::Set_Pen(g.C(), plat::colors::Black);
    for (int p = from; p <= to; p += 50) {
        const int y = g.At(273.15, p).Y;
        g.Line({0, y}, {g.W(), y});
    }
}

// ---- Skew-T

// Dry adiabat theta on the skew-T: 21 points from 100 hPa down to 1050 hPa.
std::vector<plat::Point> Skew_Dry_Adiabat(const Background& g, double theta) {
    std::vector<plat::Point> points;
    constexpr double R = TPC_Monitor::RDryAir, Cp = TPC_Monitor::CpDryAir;
    for (int k = 0; k < Line_Points; ++k) {
        const double Y = TPC_Monitor::SkewSpan - k * 0.05 * TPC_Monitor::SkewSpan;
        const double T = theta * TPC_Monitor::SkewThetaFactor * std::exp(-Y / Cp);
        points.push_back({thermo::Trunc(0.01 * g.W() * (T - 223.17 - Y * TPC_Monitor::SkewSlope / R)),
                          g.H() - thermo::Trunc((g.H() / TPC_Monitor::SkewSpan) * Y)});
    }
    return points;
}

// Where a polyline running to the right crosses the right edge: the row, or -1.
int Right_Edge_Row(const std::vector<plat::Point>& line, int W) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const plat::Point a = line[i - 1], b = line[i];
        if (a.X < W && b.X >= W && b.X != a.X) return a.Y + (W - a.X) * (b.Y - a.Y) / (b.X - a.X);
    }
    return -1;
}

}  // namespace

void TPC_Monitor::draw_SkewT_Background() {
    if (!Form1) return;
    Background g(Form1->SkewHidden2, thermo::SkewT);
    if (!g.Ok()) return;
    Draw_Horizontal_Isobars(g, 150, 1000);

    thermo::Set_Pen(g.C(), plat::colors::Red);
    for (int t = -130; t <= 40; t += 10) g.Line(g.Pt(t + 273.17, 1050.0), g.Pt(t + 273.17, 100.0));

    thermo::Set_Pen(g.C(), Dry_Colour);
    std::vector<std::vector<plat::Point>> dry;
    for (int t = -50; t <= 190; t += 10) {
        dry.push_back(Skew_Dry_Adiabat(g, t + 273.17));
        g.C().Polyline(dry.back());
    }
    Draw_Moist_Adiabats(g, -40, 40, 273.17, 50.0);
    std::vector<plat::Point> lowerEnds;
    Draw_Mixing_Lines(g, lowerEnds);

    // Labels: the dry adiabats beside their point near 830 hPa (or just inside the right edge
    // where they leave the image there), the isotherms along their visible middle, the
    // mixing-ratio lines above their lower ends.
    thermo::Set_Label_Font(g.C(), Dry_Colour, -10, 5, -450);
    for (std::size_t i = 1; i < dry.size(); ++i) {
        const std::string text = Sprintf("%d°C", -50 + 10 * static_cast<int>(i));
        const plat::Point near830 = dry[i][18];
        const int edgeRow = Right_Edge_Row(dry[i], g.W());
        if (near830.X + 20 + static_cast<int>(i) < g.W() - 24)
            g.Text(near830.X + 20 + static_cast<int>(i), near830.Y + 4, text);
        else if (edgeRow >= 0)
            g.Text(g.W() - 30, edgeRow - 24, text);
    }
    for (int t = -130; t <= 40; t += 10)
        Label_Along(g, g.Pt(t + 273.17, 1050.0), g.Pt(t + 273.17, 100.0), Sprintf(" %d°C ", t),
                    plat::colors::Red, 0);
    Label_Mixing_Lines(g, lowerEnds, -150);
}

void TPC_Monitor::draw_Tephi_Background() {
    if (!Form1) return;
    Background g(Form1->SkewHidden3, thermo::Tephigram);
    if (!g.Ok()) return;
    thermo::Set_Pen(g.C(), plat::colors::Black);
    for (int p = 50; p <= 1100; p += 50) {
        std::vector<plat::Point> isobar;
        for (int T = 120; T <= 325; T += 5) isobar.push_back(g.Pt(T, p));
        g.C().Polyline(isobar);
    }
    // Isotherms rise at 45 degrees to the right from their point on the bottom edge.
    thermo::Set_Pen(g.C(), plat::colors::Red);
    for (int i = 0; i <= 19; ++i) {
        const double T = 133.15 + 10.0 * i;
        const int x = thermo::Trunc((T - thermo::TephiT0) * 0.01 * g.W());
        g.Line({x, g.H()}, {x + Far, g.H() - Far});
    }
    // Dry adiabats at 45 degrees the other way, through their point at 1000 hPa.
    thermo::Set_Pen(g.C(), Dry_Colour);
    std::vector<plat::Point> dryAt1000;
    for (int i = 0; i < 25; ++i) {
        const plat::Point a = g.Pt(183.15 + 10.0 * i, 1000.0);
        dryAt1000.push_back(a);
        g.Line({a.X - Far, a.Y - Far}, {a.X + Far, a.Y + Far});
    }
    std::vector<Moist_Adiabat> moist;
    Draw_Moist_Adiabats(g, -50, 45, 273.15, 150.0, &moist);
    std::vector<plat::Point> lowerEnds;
    Draw_Mixing_Lines(g, lowerEnds);

    for (int t = -130; t <= 40; t += 10) {
        const int x = thermo::Trunc((t + 273.15 - thermo::TephiT0) * 0.01 * g.W());
        Label_Along(g, {x, g.H()}, {x + Far, g.H() - Far}, Sprintf(" %d°C ", t), plat::colors::Red, -12);
    }
    for (std::size_t i = 0; i < dryAt1000.size(); ++i) {
        const plat::Point a = dryAt1000[i];
        Label_Along(g, {a.X - Far, a.Y - Far}, {a.X + Far, a.Y + Far},
                    Sprintf("%3.0f°C", 183.15 + 10.0 * static_cast<double>(i) - 273.15), Dry_Colour, 0);
    }
    thermo::Set_Label_Font(g.C(), Moist_Colour, -11, 0, 0);
    for (std::size_t i = 0; i < moist.size(); ++i) {
        const double t = -50.0 + 5.0 * static_cast<double>(i);
        const double lapse = TPCWin.Moist_Lapse_Rate(static_cast<float>(t + 273.15), 1000.0f);
        const plat::Point at1100 = g.Pt(t + 273.15 + 100.0 * lapse, 1100.0);
        g.Text(at1100.X - 12, at1100.Y, Sprintf("%3.0f°C", t));
    }
    Label_Mixing_Lines(g, lowerEnds, 0);
}

namespace {

// The Stueve diagram and the emagram differ only in their vertical scale.
void Draw_Linear_Background(plat::Image& image, std::int32_t projection) {
    Background g(image, projection);
    if (!g.Ok()) return;
    Draw_Horizontal_Isobars(g, 150, 1100);
    thermo::Set_Pen(g.C(), plat::colors::Red);
    for (int i = 0; i <= 10; ++i) {
        const int x = g.At(213.15 + 10.0 * i, 1000.0).X;
        g.Line({x, 0}, {x, g.H()});
    }
    // Dry adiabats from the left edge while colder than 333.15 K; where each passes 203.15 K
    // and 323.15 K is kept for its label.
    thermo::Set_Pen(g.C(), Dry_Colour);
    std::vector<plat::Point> coldEnds, warmEnds;
    for (int i = 0; i < 25; ++i) {
        const double theta = 183.15 + 10.0 * i;
        std::vector<plat::Point> line;
        for (int k = 0; k < 26; ++k) {  // 203.15 K to 328.15 K
            const double T = 203.15 + 5.0 * k;
            line.push_back(g.Pt(T, 1000.0 * std::pow(T / theta, 1.0 / 0.28572)));
            if (k == 24) warmEnds.push_back(line.back());  // 323.15 K
        }
        coldEnds.push_back(line.front());
        g.C().Polyline(line);
    }
    std::vector<Moist_Adiabat> moist;
    Draw_Moist_Adiabats(g, -70, 45, 273.15, 150.0, &moist);
    std::vector<plat::Point> lowerEnds;
    Draw_Mixing_Lines(g, lowerEnds);

    thermo::Set_Label_Font(g.C(), Moist_Colour, -11, 0, 0);
    for (std::size_t i = 0; i < moist.size(); ++i)
        g.Text(moist[i].Start.X - 20, g.H() - 16, Sprintf("%3.0f°C", -70.0 + 5.0 * static_cast<double>(i)));
    Label_Mixing_Lines(g, lowerEnds, 0);
    thermo::Set_Label_Font(g.C(), Dry_Colour, -11, 0, 0);
    for (std::size_t i = 0; i < coldEnds.size(); ++i) {
        const std::string text = Sprintf("%3.0f°C", 183.15 + 10.0 * static_cast<double>(i) - 273.15);
        if (i < 14)
            g.Text(3, coldEnds[i].Y, text);
        else
            g.Text(g.W() - 30, warmEnds[i].Y - 20, text);
    }
}

}  // namespace

void TPC_Monitor::draw_Stueve_Background() {
    if (Form1) Draw_Linear_Background(Form1->SkewHidden4, thermo::Stueve);
}

void TPC_Monitor::draw_Ema_Background() {
    if (Form1) Draw_Linear_Background(Form1->SkewHidden5, thermo::Emagram);
}
