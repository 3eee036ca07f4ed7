/*
 * Draws temperature and dew-point profiles over a grid of isobars and isotherms on one of four
 * thermodynamic diagrams. A draw call copies the caller's arrays into the form and then runs
 * Redraw, which paints everything into the hidden picture; the visible paint box merely copies
 * that picture. After a change of Diagram_Type, Redraw alone is enough, because the profiles are
 * kept. The index panels are separate: drawing does not touch them, so they must be filled or
 * cleared along with a new profile.
 */
#include "viewers/TSkewT.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "live/ChartFrame.h"
#include "live/TPCWindow.h"
#include "live/ThermoDiagramProjection.h"
#include "viewers/ViewerFrame.h"

TSkewT* SkewT = nullptr;

namespace {

// Indexed by the clamped Diagram_Type, so the order must follow the type numbers.
constexpr const char* Diagram_Names[4] = {"Skew-T Diagram", "Tephigram", "Stüve Diagram", "Emagram"};
// Metres of height over which the pressure falls to a tenth.
constexpr double Barometric_Scale = 18400.0;

// Limits a level count to the 100 elements of the member arrays; a negative count becomes 0.
std::int32_t Stored(std::int32_t n) {
    return std::clamp(n, 0, 100);
}

// Starts from a default pen so that no style left by earlier drawing carries over, and puts the
// width back to 1 afterwards.
void Line_Through(plat::Canvas& c, const std::vector<plat::Point>& points, plat::Color colour, int width) {
    if (points.empty()) return;
    c.Pen = plat::Pen{};
    c.Pen.Color = colour;
    c.Pen.Width = width;
    c.Polyline(points);
    c.Pen.Width = 1;
}

}  // namespace

// GroupBox1 is declared ahead of the labels and panels that take its address as parent, so it is
// built before them.
TSkewT::TSkewT()
    : SkewPB(this),
      SkewHidden(this),
      GroupBox1(this, "Stab. Index"),
      TTLabel(&GroupBox1, "TT"),
      KLabel(&GroupBox1, "K"),
      KOLabel(&GroupBox1, "KO"),
      LLabel(&GroupBox1, "L"),
      SLabel(&GroupBox1, "S"),
      CAPELabel(&GroupBox1, "CAPE"),
      TTInd(&GroupBox1),
      KInd(&GroupBox1),
      KOInd(&GroupBox1),
      LInd(&GroupBox1),
      SInd(&GroupBox1),
      CAPEInd(&GroupBox1),
      Button1(this, "&Close") {
    SetCaption("Thermodynamic Diagrams");
    SetClientSize(711, 536);
    viewer::Set_Up_Chart(SkewPB, SkewHidden, 65, 24, 550, 410);
    viewer::Copy_On_Paint(SkewPB, SkewHidden);
    GroupBox1.SetBounds(627, 9, 78, 142);
    plat::Label* labels[] = {&TTLabel, &KLabel, &KOLabel, &LLabel, &SLabel};
    plat::Panel* panels[] = {&TTInd, &KInd, &KOInd, &LInd, &SInd};
    // Rows are 18 pixels apart, so the fifth label sits at 17 + 72 = 89; CAPE follows below at 105
    // with its panel on a line of its own.
    for (int i = 0; i < 5; ++i) {
        labels[i]->SetBounds(3, 17 + 18 * i, 15, 14);
        panels[i]->SetBounds(20, 15 + 18 * i, 54, 17);
        viewer::Style_Info_Panel(*panels[i]);
    }
    CAPELabel.SetBounds(3, 105, 40, 14);
    CAPEInd.SetBounds(8, 120, 66, 17);
    viewer::Style_Info_Panel(CAPEInd);
    Button1.SetBounds(637, 434, 60, 20);
    Button1.OnClick = [this] { Close(); };
    // Leaves a blank chart to copy until the first profile is drawn.
    Clear_Chart(SkewHidden);
}

void TSkewT::draw_Thermodynamic_Diagram(std::int32_t humidityFound, std::int32_t dewLevels,
                                        const float* temps, const std::int32_t* heights,
                                        std::int32_t tempLevels, const float* dews,
                                        const std::int32_t* dewHeights, float groundPressure) {
    // A null array gives a count of 0, and copy_n with 0 never reads its source, so the copies
    // below need no checks of their own.
    Temp_Levels = Tpp_Temp_Levels = temps && heights ? Stored(tempLevels) : 0;
    std::copy_n(heights, Temp_Levels, Temp_Heights);
    std::copy_n(temps, Temp_Levels, Temp_Values);
    std::copy_n(heights, Temp_Levels, Tpp_Temp_Heights);
    std::copy_n(temps, Temp_Levels, Tpp_Temp_Values);
    // Dew points need the humidity flag and both arrays; otherwise the count is 0 and a curve from
    // an earlier call is not drawn again.
    Show_DewPoint = humidityFound != 0 && dews && dewHeights ? 1 : 0;
    DewPoint_Levels = Tpp_Dew_Levels = Show_DewPoint ? Stored(dewLevels) : 0;
    std::copy_n(dewHeights, DewPoint_Levels, DewPoint_Heights);
    std::copy_n(dews, DewPoint_Levels, DewPoint_Values);
    std::copy_n(dewHeights, DewPoint_Levels, Tpp_Dew_Heights);
    std::copy_n(dews, DewPoint_Levels, Tpp_Dew_Values);
    Ground_Pressure = Tpp_Ground_Pressure = groundPressure;
    Redraw();
}

void TSkewT::Redraw() {
    // Clamps a local copy, so an out-of-range type such as 7 draws as 3 while the member keeps its
    // value.
    const std::int32_t type = std::clamp(Diagram_Type, 0, 3);
    const plat::BitmapPtr picture = SkewHidden.Picture();
    const thermo::Size size{picture->Width(), picture->Height()};
    plat::Canvas& c = SkewHidden.Canvas();
    // A clip region left on the canvas would keep the fill below from covering the whole picture.
    c.ClearClip();
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = plat::colors::White;
    c.FillRect({0, 0, size.W, size.H});
    auto at = [&](double T, double p) {
        const thermo::Pixel px = thermo::To_Pixel(type, T, p, size);
        return plat::Point{px.X, px.Y};
    };
    // Isobars every 100 hPa and isotherms every 10 K: enough to read the curves against.
    for (int p = 1000; p >= 100; p -= 100) {
        // Sampled every 5 K rather than drawn end to end, since an isobar is not straight on every
        // diagram type.
        std::vector<plat::Point> isobar;
        for (double T = 173.15; T <= 333.15; T += 5.0) isobar.push_back(at(T, p));
        Line_Through(c, isobar, plat::colors::Black, 1);
    }
    // From -80 °C upward; the points start at 1050 hPa, a little below the lowest isobar.
    for (double T = 193.15; T <= 323.15; T += 10.0) {
        std::vector<plat::Point> isotherm;
        for (int p = 1050; p >= 100; p -= 50) isotherm.push_back(at(T, p));
        Line_Through(c, isotherm, plat::colors::Red, 1);
    }
    auto curve = [&](std::int32_t n, const std::int32_t* h, const float* v, plat::Color colour) {
        std::vector<plat::Point> points;
        for (std::int32_t i = 0; i < n; ++i) {
            // Height 0 gives the ground pressure itself. With 1000 hPa at the ground, 9200 m is
            // half the scale, so p = 1000 / 10^0.5, about 316 hPa.
            const double p = Ground_Pressure / std::pow(10.0, h[i] / Barometric_Scale);
            // A level with a non-finite value is left out, and the line then joins its neighbours
            // directly.
            if (std::isfinite(p) && std::isfinite(v[i])) points.push_back(at(v[i], p));
        }
        Line_Through(c, points, colour, 2);
    };
    curve(Temp_Levels, Temp_Heights, Temp_Values, plat::colors::Blue);
    // Drawn second, so it covers the temperature curve where the two meet.
    if (Show_DewPoint) curve(DewPoint_Levels, DewPoint_Heights, DewPoint_Values, plat::colors::Green);
    c.Font.Name = "Arial";
    c.Font.Height = -11;
    c.Font.Color = plat::colors::Black;
    // Keeps the grid visible behind the name; the opaque setting is put back right after.
    c.OpaqueText = false;
    c.TextOut(4, 2, Diagram_Names[type]);
    c.OpaqueText = true;
    // The picture has changed but the screen has not; this asks for the paint that copies it.
    SkewPB.Invalidate();
}

void TSkewT::Show_Indices(const Stability_Texts& t) {
    TTInd.SetCaption(t.TTI);
    KInd.SetCaption(t.KI);
    KOInd.SetCaption(t.KOI);
    LInd.SetCaption(t.LI);
    SInd.SetCaption(t.SI);
    CAPEInd.SetCaption(t.CAPE);
}

void TSkewT::Clear_Indices() {
    for (plat::Panel* p : {&TTInd, &KInd, &KOInd, &LInd, &SInd, &CAPEInd}) p->SetCaption("");
}
