// The four backgrounds of the diagram window: isobars (black), isotherms (red), dry adiabats
// (teal), saturated pseudo-adiabats (fuchsia, dashed) and saturation mixing-ratio lines (green,
// dashed) with their labels. Each is drawn into the working image and kept in its own image,
// so that a new profile only copies one: the 92-step moist ascents and the dew-point inversions
// of the mixing-ratio lines are too dear to repeat per drawing.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "live/profiles/ThermoDiagramDrawing.h"
#include "viewers/charts/SkewTConstants.h"
#include "viewers/charts/TSkewT.h"

namespace {

using namespace skewt_formula;

constexpr plat::Color Isotherm_Colour = 0x0000FF;  // red
constexpr plat::Color Dry_Colour = 0x808000;       // teal
constexpr plat::Color Moist_Colour = 0xFF00FF;     // fuchsia
constexpr plat::Color Mixing_Colour = 0x008000;    // green
// Saturation mixing ratios of the green lines, g/kg.
constexpr double Mixing_Ratios[] = {0.1, 0.4, 1, 2, 4, 7, 10, 16, 24, 32, 40, 48, 56, 68};
constexpr int Line_Points = 21;  // points of a mixing-ratio line and a skew-T dry adiabat
constexpr int Moist_Steps = 92;  // 10 hPa steps from 1000 hPa up to 90 hPa
constexpr int Far = 10000;       // half length of the tephigram's straight families
constexpr int Rotated_Height = -10, Rotated_Width = 5;

// One background being drawn into the working image: its canvas, size and diagram type.
struct Chart {
    plat::Canvas& c;
    int W, H;
    std::int32_t type;
    std::vector<plat::Rect> taken{};

    skewt::Point At(double T, double p) const { return skewt::Pixel_Of(type, T, p, W, H); }
    plat::Point Pt(double T, double p) const {
        const skewt::Point q = At(T, p);
        return {q.X, q.Y};
    }
    void Line(plat::Point a, plat::Point b) {
        c.MoveTo(a.X, a.Y);
        c.LineTo(b.X, b.Y);
    }
    // Labels are written opaque, on the white of the chart. Where the families crowd (the
    // saturated adiabats 5 K apart along the bottom, the wettest mixing-ratio lines) an upright
    // label that would cover part of one written before is left out.
    void Text(int x, int y, const std::string& text) {
        if (c.Font.Escapement == 0) {
            constexpr int Gap = 3;
            const plat::Rect r{x - Gap, y, x + c.TextWidth(text) + Gap, y + c.Font.PixelHeight()};
            for (const plat::Rect& t : taken)
                if (r.Left < t.Right && t.Left < r.Right && r.Top < t.Bottom && t.Top < r.Bottom) return;
            taken.push_back(r);
        }
        c.Brush.Color = plat::colors::White;
        c.Brush.Style = plat::BrushStyle::Solid;
        c.OpaqueText = true;
        c.TextOut(x, y, text);
    }
    void Canvas_Font(plat::Color colour) { thermo::Set_Label_Font(c, colour, -11, 0, 0); }
    void Rotated_Font(plat::Color colour, int escapement) {
        thermo::Set_Label_Font(c, colour, Rotated_Height, Rotated_Width, escapement);
    }
    void Frame() {
        c.Brush.Color = plat::colors::Black;
        c.FrameRect({0, 0, W, H});
        c.Brush.Color = plat::colors::White;
    }
};

// White, framed, canvas font: what every background starts with.
Chart Begin(plat::Canvas& c, std::int32_t type) {
    Chart g{c, c.Width(), c.Height(), type};
    c.ClearClip();
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = plat::colors::White;
    c.FillRect({0, 0, g.W, g.H});
    g.Frame();
    g.Canvas_Font(plat::colors::Black);
    thermo::Set_Pen(c, plat::colors::Black);
    return g;
}

void End(Chart& g) {
    thermo::Set_Pen(g.c, plat::colors::Black);
    g.Frame();
    g.Canvas_Font(plat::colors::Black);
}

// Temperature change per hPa of saturated air at (T, p), with the saturation pressure in the
// same closed form as the skew-T's mixing-ratio lines.
double Moist_Lapse(double T, double p) {
    const double es = 6.11 * std::exp(19.8521 - 5423.0 / T);
    const double r = 0.622 * es / (p - es);
    const double cpm = (0.84 * r + 1.0) * 1004.67;
    return ((2.5e6 * r + 287.0 * T) / (TPCWin.MoistFactor * r / T / T + cpm)) / p;
}

// The saturated adiabat through t °C (+ offset K) at 1000 hPa, up to 90 hPa, and a straight
// piece from 1000 hPa down by `below` hPa along its 1000-hPa lapse; that lapse is returned.
double Draw_Moist_Adiabat(Chart& g, double tStart, double below) {
    std::vector<plat::Point> up;
    double T = tStart, p = 1000.0, first = 0;
    for (int i = 0; i < Moist_Steps; ++i) {
        up.push_back(g.Pt(T, p));
        const double lapse = Moist_Lapse(T, p);
        if (i == 0) first = lapse;
        T -= 10.0 * lapse;
        p -= 10.0;
    }
    g.c.Polyline(up);
    g.Line(up.front(), g.Pt(tStart + below * first, 1000.0 + below));
    return first;
}

// 1000-hPa lapses of the curves t = from .. to °C in steps of 5.
std::vector<double> Draw_Moist_Adiabats(Chart& g, int from, int to, double offset, double below) {
    thermo::Set_Pen(g.c, Moist_Colour, 1, plat::PenStyle::Dash);
    std::vector<double> lapses;
    for (int t = from; t <= to; t += 5) lapses.push_back(Draw_Moist_Adiabat(g, t + offset, below));
    return lapses;
}

// Pressure of point k (0 at 100 hPa .. 20 at 1050 hPa) of the lines drawn at equal steps of the
// log-pressure coordinate.
double Log_Step_Pressure(int k) {
    return std::exp((C0 - (Z - k * 0.05 * Z)) / R);
}

// The 21 points of the saturation mixing-ratio line of m g/kg, 100 hPa first. The skew-T takes
// the dew point in its closed form, the others the program's dew-point routine.
std::vector<plat::Point> Mixing_Line(const Chart& g, double m) {
    const double r = 0.001 * m;
    std::vector<plat::Point> points;
    for (int k = 0; k < Line_Points; ++k) {
        const double p = Log_Step_Pressure(k);
        const double T = g.type == 0 ? 5423.0 / (std::log(TPCWin.EsFactor * (r + 0.622) / r) - std::log(p))
                                     : TPCWin.T_of_Es(static_cast<float>(p * r / (r + 0.622)));
        points.push_back(g.Pt(T, p));
    }
    return points;
}

// All 14 lines; each line's points, 100 hPa first.
std::vector<std::vector<plat::Point>> Draw_Mixing_Lines(Chart& g) {
    thermo::Set_Pen(g.c, Mixing_Colour, 1, plat::PenStyle::Dash);
    std::vector<std::vector<plat::Point>> lines;
    for (double m : Mixing_Ratios) {
        lines.push_back(Mixing_Line(g, m));
        g.c.Polyline(lines.back());
    }
    return lines;
}

std::string Mixing_Label(double m) {
    return m >= 10 ? Sprintf("%2.0f", m) : Sprintf("%3.1f", m);
}

void Horizontal_Isobars(Chart& g, int from, int to) {
    thermo::Set_Pen(g.c, plat::colors::Black);
    for (int p = from; p <= to; p += 50) {
        const int y = g.At(273.15, p).Y;
        g.Line({0, y}, {g.W, y});
    }
}

// ---- Skew-T

// The dry adiabat of theta K: 21 points from 100 hPa down to 1050 hPa.
std::vector<plat::Point> Skew_Dry_Adiabat(const Chart& g, double theta) {
    const double sx = g.W * 0.01, sy = g.H / Z;
    std::vector<plat::Point> points;
    for (int i = 0; i < Line_Points; ++i) {
        const double z = Z - 0.05 * Z * i;
        const double T = theta * P1050 * std::exp(-z / Cp);
        points.push_back({skewt::Trunc(sx * (T - 223.17 + z * (-C) / R)), g.H - skewt::Trunc(sy * z)});
    }
    return points;
}

void Label_Skew_Dry_Adiabats(Chart& g, const std::vector<std::vector<plat::Point>>& dry) {
    const plat::Font saved = g.c.Font;
    g.Rotated_Font(Dry_Colour, -450);
    for (std::size_t d = 1; d < dry.size(); ++d) {
        const std::vector<plat::Point>& line = dry[d];
        const std::string text = Sprintf("%d°C", -50 + 10 * static_cast<int>(d));
        const plat::Point p18{line[18].X + 4, line[18].Y + 4};
        if (line[20].X < g.W) {
            g.Text(p18.X + static_cast<int>(d) + 16, p18.Y, text);
            continue;
        }
        const auto inside =
            std::find_if(line.rbegin(), line.rend(), [&](plat::Point q) { return q.X <= g.W; });
        if (inside == line.rend()) continue;
        const int k = 24 - (g.W - inside->X);
        g.Text(inside->X - k, inside->Y - k - 16, text);
    }
    g.c.Font = saved;
}

// Isotherm labels along the middle of each isotherm's visible part, turned to its slope.
void Label_Skew_Isotherms(Chart& g) {
    const double sx = g.W * 0.01;
    const double vTop = skewt::SkewT_Height(100.0, g.H), vBottom = skewt::SkewT_Height(1050.0, g.H);
    const double xTop = 273.17 + C * std::log(100.0), xBottom = 273.17 + C * std::log(1050.0);
    const double a = std::atan(((vTop - vBottom) / (xTop - xBottom)) / sx);
    const int ds = -skewt::Trunc(24 * std::sin(a)), dc = skewt::Trunc(24 * std::cos(a));
    const plat::Font saved = g.c.Font;
    g.Rotated_Font(Isotherm_Colour, skewt::Trunc(a * 572.9746936176986));
    for (int t = -110; t <= 40; t += 10) {
        const skewt::Point b0 = g.At(t + 273.17, 1050.0), t0 = g.At(t + 273.17, 100.0);
        const double xb = b0.X, xt = t0.X, vb = g.H - b0.Y, vt = g.H - t0.Y;
        if (xt == xb) continue;
        const double m = (vt - vb) / (xt - xb), b = vb - xb * m;
        // The part inside the chart: from the left edge or the bottom up to the top or the
        // right edge; an isotherm leaving through the right edge is measured from the bottom.
        double low = xb < 0 ? b : 0, high = vt;
        if (xt > g.W) {
            low = 0;
            high = g.W * m + b;
        }
        const double vm = (low + high + 15) * 0.5;
        g.Text(skewt::Trunc((vm - b) / m) + ds, dc + g.H - skewt::Trunc(vm), Sprintf(" %d°C ", t));
    }
    g.c.Font = saved;
}

void Label_Skew_Mixing_Lines(Chart& g, const std::vector<std::vector<plat::Point>>& lines) {
    const plat::Font saved = g.c.Font;
    g.Rotated_Font(Mixing_Colour, -150);
    for (std::size_t i = 0; i < lines.size(); ++i)
        g.Text(lines[i].back().X, lines[i].back().Y - 20, Mixing_Label(Mixing_Ratios[i]));
    g.c.Font = saved;
}

// ---- Stueve diagram and emagram: the same chart with another vertical scale.

void Draw_Linear_Background(plat::Canvas& c, std::int32_t type) {
    Chart g = Begin(c, type);
    Horizontal_Isobars(g, 150, 1100);
    thermo::Set_Pen(c, Isotherm_Colour);
    for (int i = 0; i <= 10; ++i) {
        const int x = g.At(213.15 + 10.0 * i, 1000.0).X;
        g.Line({x, 0}, {x, g.H});
    }
    thermo::Set_Pen(c, Dry_Colour);
    constexpr int Dry_Points = 27;  // 203.15 K .. 333.15 K in steps of 5
    std::vector<int> leftRows, rightRows;
    for (int i = 0; i < 25; ++i) {
        const double theta = 183.15 + 10.0 * i;
        std::vector<plat::Point> line;
        for (int k = 0; k < Dry_Points; ++k) {
            const double T = 203.15 + 5.0 * k;
            line.push_back(g.Pt(T, 1000.0 * std::pow(T / theta, 1.0 / 0.28572)));
        }
        leftRows.push_back(line.front().Y);
        rightRows.push_back(line[24].Y);  // 323.15 K
        c.Polyline(line);
    }
    const std::vector<double> lapses = Draw_Moist_Adiabats(g, -70, 45, 273.15, 150.0);
    const std::vector<std::vector<plat::Point>> mixing = Draw_Mixing_Lines(g);

    g.Canvas_Font(Moist_Colour);
    for (std::size_t i = 0; i < lapses.size(); ++i) {
        const double t = -70.0 + 5.0 * static_cast<double>(i);
        g.Text(g.At(t + 273.15 + 50.0 * lapses[i], 1050.0).X - 20, g.H - 16, Sprintf("%3.0f°C", t));
    }
    g.Canvas_Font(Mixing_Colour);
    for (std::size_t i = 0; i < mixing.size(); ++i)
        g.Text(mixing[i].front().X, 6, Mixing_Label(Mixing_Ratios[i]));
    g.Canvas_Font(Dry_Colour);
    for (std::size_t i = 0; i < leftRows.size(); ++i) {
        const std::string text = Sprintf("%3.0f°C", 183.15 + 10.0 * static_cast<double>(i) - 273.15);
        if (i < 14)
            g.Text(3, leftRows[i], text);
        else
            g.Text(g.W - 30, rightRows[i] - 20, text);
    }
    End(g);
}

}  // namespace

void TSkewT::draw_SkewT_Background() {
    Chart g = Begin(SkewHidden.Canvas(), 0);
    thermo::Mark_Log(3);
    Horizontal_Isobars(g, 150, 1000);

    thermo::Set_Pen(g.c, Dry_Colour);
    std::vector<std::vector<plat::Point>> dry;
    for (int t = -50; t <= 190; t += 10) {
        dry.push_back(Skew_Dry_Adiabat(g, t + 273.17));
        g.c.Polyline(dry.back());
    }
    thermo::Mark_Log(5);
    Draw_Moist_Adiabats(g, -40, 40, 273.17, 50.0);
    thermo::Set_Pen(g.c, Isotherm_Colour);
    for (int t = -110; t <= 40; t += 10) g.Line(g.Pt(t + 273.17, 1050.0), g.Pt(t + 273.17, 100.0));
    thermo::Mark_Log(7);
    const std::vector<std::vector<plat::Point>> mixing = Draw_Mixing_Lines(g);

    Label_Skew_Dry_Adiabats(g, dry);
    thermo::Mark_Log(9);
    Label_Skew_Isotherms(g);
    Label_Skew_Mixing_Lines(g, mixing);
    End(g);
}

void TSkewT::draw_Tephi_Background() {
    thermo::Canvas_Try lock(SkewHidden);
    if (!lock.Held()) return;
    Chart g = Begin(lock.Canvas(), 1);
    thermo::Mark_Log(10);
    thermo::Set_Pen(g.c, plat::colors::Black);
    for (int p = 150; p <= 1100; p += 50) {
        std::vector<plat::Point> isobar{g.Pt(120.0, p)};
        for (int T = 125; T <= 325; T += 5) isobar.push_back(g.Pt(T, p));
        g.c.Polyline(isobar);
    }
    // Isotherms rise at 45 degrees to the right from their point on the bottom edge.
    thermo::Set_Pen(g.c, Isotherm_Colour);
    for (int i = 0; i < 20; ++i) {
        const int x = skewt::Trunc((133.15 + 10.0 * i - 223.15) * g.W * 0.01);
        g.Line({x, g.H}, {x + Far, g.H - Far});
    }
    // Dry adiabats fall at 45 degrees to the right through their point at 1000 hPa.
    thermo::Set_Pen(g.c, Dry_Colour);
    std::vector<plat::Point> dryAt1000;
    for (int i = 0; i < 25; ++i) {
        const plat::Point a = g.Pt(183.15 + 10.0 * i, 1000.0);
        dryAt1000.push_back(a);
        g.Line({a.X - Far, a.Y - Far}, {a.X + Far, a.Y + Far});
    }
    thermo::Mark_Log(14);
    const std::vector<double> lapses = Draw_Moist_Adiabats(g, -50, 45, 273.15, 150.0);
    thermo::Mark_Log(16);
    const std::vector<std::vector<plat::Point>> mixing = Draw_Mixing_Lines(g);

    const plat::Font saved = g.c.Font;
    g.Rotated_Font(Isotherm_Colour, 450);
    const double a = 0.7854;
    const int ds = -12 - skewt::Trunc(24 * std::sin(a)), dc = skewt::Trunc(24 * std::cos(a)) - 12;
    for (int t = -130; t <= 40; t += 10) {
        const int x0 = skewt::Trunc((t + 273.15 - 223.15) * g.W * 0.01);
        double low = 0, high = g.H;
        if (x0 < 0) low = -x0;
        if (x0 + g.H > g.W) high = g.W - x0;
        const double vm = (low + high + 15) * 0.5;
        g.Text(skewt::Trunc(x0 + vm) + ds, dc + g.H - skewt::Trunc(vm), Sprintf(" %d°C ", t));
    }
    g.Rotated_Font(Dry_Colour, -450);
    for (std::size_t i = 0; i < dryAt1000.size(); ++i) {
        const int x = dryAt1000[i].X, w = g.H - dryAt1000[i].Y;
        if (x <= 0) continue;
        const int left = std::max(0, x - (g.H - w)), top = std::min(g.H, w + x);
        const std::string text = Sprintf("%3.0f°C", 183.15 + 10.0 * static_cast<double>(i) - 273.15);
        if (top == g.H)
            g.Text(left + 39, g.H - top + 16, text);
        else
            g.Text(left + 16, g.H - top - 8, text);
    }
    g.c.Font = saved;
    thermo::Mark_Log(20);
    g.Canvas_Font(Moist_Colour);
    for (std::size_t i = 0; i < lapses.size(); ++i) {
        const double t = -50.0 + 5.0 * static_cast<double>(i);
        g.Text(g.At(t + 273.15 + 100.0 * lapses[i], 1100.0).X - 12, g.H - 16, Sprintf("%3.0f°C", t));
    }
    g.Canvas_Font(Mixing_Colour);
    for (std::size_t i = 0; i < mixing.size(); ++i) {
        const plat::Point q = mixing[i].back();
        if (i < 4)
            g.Text(q.X + 7, q.Y - 23, Mixing_Label(Mixing_Ratios[i]));
        else
            g.Text(q.X, q.Y - 12, Mixing_Label(Mixing_Ratios[i]));
    }
    End(g);
}

void TSkewT::draw_Stueve_Background() {
    thermo::Canvas_Try lock(SkewHidden);
    if (lock.Held()) Draw_Linear_Background(lock.Canvas(), 2);
}

void TSkewT::draw_Ema_Background() {
    thermo::Canvas_Try lock(SkewHidden);
    if (!lock.Held()) return;
    thermo::Mark_Log(21);
    Draw_Linear_Background(lock.Canvas(), 3);
}

void TSkewT::build_Diagram_Backgrounds() {
    struct Kept {
        void (TSkewT::*draw)();
        plat::Image TSkewT::*keep;
    };
    static constexpr Kept kept[] = {{&TSkewT::draw_SkewT_Background, &TSkewT::SkewHidden2},
                                    {&TSkewT::draw_Tephi_Background, &TSkewT::SkewHidden3},
                                    {&TSkewT::draw_Stueve_Background, &TSkewT::SkewHidden4},
                                    {&TSkewT::draw_Ema_Background, &TSkewT::SkewHidden5}};
    for (const Kept& k : kept) {
        (this->*k.draw)();
        (this->*k.keep).Canvas().CopyFrom(0, 0, SkewHidden.Canvas(), {0, 0, SkewPB.Width(), SkewPB.Height()});
    }
    backgrounds_built_ = true;
}
