// What the thermodynamic diagram shows over its background: the stored temperature (blue) and
// dew-point (green) profiles, the LCL and LFC of the last stability computation, and on request
// the pseudo-potential temperature curve (red). The profile monitors store new profiles here
// and the projection selectors redraw the stored ones.
#include <algorithm>
#include <cmath>
#include <vector>

#include "link/Radiometer.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/profiles/TPCMonitor.h"
#include "live/profiles/ThermoDiagramDrawing.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"

namespace {

constexpr double Barometric_Scale = 18400.0;
constexpr float Lowest_Drawn_Temperature = 100.0f;  // K; colder stored temperatures are raised to it

double Pressure_At(double psfc, double h) {
    return psfc / std::pow(10.0, h / Barometric_Scale);
}

bool Surface_Pressure_Usable(float psfc) {
    return psfc >= 850.0f && psfc < 1300.0f;
}

// Keeps a profile passed with a positive count, as much of it as the stored tables hold.
void Store_Profile(std::int32_t n, const std::int32_t* heights, const float* values, std::int32_t& storedN,
                   std::int32_t* storedHeights, float* storedValues) {
    if (n <= 0 || !heights || !values) return;
    storedN = std::min<std::int32_t>(n, TPC_Monitor::DiagramMaxLevels);
    std::copy_n(heights, storedN, storedHeights);
    std::copy_n(values, storedN, storedValues);
}

// The pixels of a profile on an image; false when a level's pressure is not a number.
bool Profile_Points(std::int32_t projection, thermo::Size size, float psfc, std::int32_t n,
                    const std::int32_t* heights, const float* values, std::vector<plat::Point>& points) {
    for (std::int32_t i = 0; i < n; ++i) {
        const double p = Pressure_At(psfc, heights[i]);
        if (!std::isfinite(p) || !std::isfinite(values[i])) return false;
        points.push_back(thermo::Point_Of(thermo::To_Pixel(projection, values[i], p, size)));
    }
    return true;
}

void Draw_Curve(plat::Image& image, const std::vector<plat::Point>& points, plat::Color colour) {
    if (points.empty()) return;
    thermo::Canvas_Try lock(image);
    if (!lock.Held()) return;
    plat::Canvas& c = lock.Canvas();
    c.Brush.Color = plat::colors::White;
    thermo::Set_Pen(c, colour, 2);
    c.Polyline(points);
    thermo::Set_Pen(c, colour, 1);
}

void Refresh(plat::PaintBox& box) {
    // The paint handler takes the image's lock for its copy; a box that is painting now is left
    // to show this picture at its next paint.
    box.Invalidate();
}

}  // namespace

bool TPC_Monitor::Draw_TDD(std::int32_t nT, const std::int32_t* heightsT, const float* T, std::int32_t nD,
                           const std::int32_t* heightsD, const float* Td, std::int32_t store) {
    if (!Form1) return false;
    const float psfc = RAD.Pressure[0];
    if (!Surface_Pressure_Usable(psfc)) return false;
    if (store != 0) {
        Store_Profile(nT, heightsT, T, DiagramTLevels, DiagramTHeights, DiagramTemperatures);
        Store_Profile(nD, heightsD, Td, DiagramTdLevels, DiagramTdHeights, DiagramDewPoints);
        if (!hidden_pages::Diagram_Shown()) {
            Form1->TppBut.SetEnabled(TPCWin.StabilityTexts[1].TppEnabled);
            hidden_pages::Diagram_Missed();
            return true;
        }
    }
    const std::int32_t projection = Form1->ThermoDiagramType;
    Form1->Setup_Diagram_Projection(projection);
    Form1->TppBut.SetEnabled(TPCWin.StabilityTexts[1].TppEnabled);

    plat::Image& image = Form1->SkewHidden;
    const thermo::Size size = thermo::Size_Of(image);
    std::vector<plat::Point> points;
    thermo::Mark_Pow(27);
    if (DiagramTLevels > 0) {
        for (std::int32_t i = 0; i < DiagramTLevels; ++i)
            DiagramTemperatures[i] = std::max(DiagramTemperatures[i], Lowest_Drawn_Temperature);
        thermo::Mark_Log(80);
        if (!Profile_Points(projection, size, psfc, DiagramTLevels, DiagramTHeights, DiagramTemperatures,
                            points))
            return thermo::Fault(thermo::Fault_Draw_TDD);
        Draw_Curve(image, points, plat::colors::Blue);
    }
    if (DiagramTdLevels > 0) {
        points.clear();
        thermo::Mark_Log(83);
        if (!Profile_Points(projection, size, psfc, DiagramTdLevels, DiagramTdHeights, DiagramDewPoints,
                            points))
            return thermo::Fault(thermo::Fault_Draw_TDD);
        Draw_Curve(image, points, plat::colors::Green);
    }
    if (TPCWin.LCLTemperature > 0) draw_level_TDD(image, TPCWin.LCLTemperature, TPCWin.LCLPressure, "LCL");
    if (TPCWin.LFCTemperature > 0) draw_level_TDD(image, TPCWin.LFCTemperature, TPCWin.LFCPressure, "LFC");
    Refresh(Form1->SkewPB);
    return true;
}

bool TPC_Monitor::draw_level_TDD(plat::Image& target, float T, float p, const char* label) {
    if (!Form1) return false;
    thermo::Mark_Log(72);
    if (!std::isfinite(T) || !(p > 0)) return thermo::Fault(thermo::Fault_draw_level);
    const thermo::Pixel at = thermo::Pixel_On(target, T, p);
    thermo::Canvas_Try lock(target);
    if (!lock.Held()) return true;
    plat::Canvas& c = lock.Canvas();
    const plat::Font saved = c.Font;
    c.Brush.Color = plat::colors::Blue;
    c.Brush.Style = plat::BrushStyle::Solid;
    thermo::Set_Pen(c, plat::colors::Black, 2);
    c.Font = Form1->hFontArial;
    c.Font.Color = plat::colors::Aqua;
    c.OpaqueText = true;
    c.MoveTo(at.X, at.Y);
    c.LineTo(at.X + 30, at.Y - 30);
    c.TextOut(at.X + 33, at.Y - 38, label ? label : "");
    c.Font = saved;
    c.OpaqueText = false;
    c.Brush.Color = plat::colors::White;
    thermo::Set_Pen(c, plat::colors::Black, 1);
    return true;
}

bool TPC_Monitor::draw_Tpp(plat::Image& target, plat::PaintBox& box, float psfc, std::int32_t nT,
                           const std::int32_t* heightsT, const float* T, std::int32_t nD,
                           const std::int32_t* heightsD, const float* Td) {
    if (nT <= 0 || !heightsT || !T || nD <= 0 || !heightsD || !Td) return true;
    const std::int32_t projection = thermo::Projection_Of(target);
    // The curve sits left of the profiles by a fixed amount so that it stays on the diagram; the
    // diagram window's legend names its 60 K on every type.
    const bool linear = projection == thermo::Stueve || projection == thermo::Emagram;
    const double shift = linear && !thermo::Diagram_Window_Image(target) ? 30.0 : 60.0;
    std::vector<plat::Point> points;
    for (std::int32_t i = 0; i < nT; ++i) {
        thermo::Mark_Pow(23);
        const double p = Pressure_At(psfc, heightsT[i]);
        const float dewPoint = TPCWindow::get_Temp_at_Pressure(psfc, static_cast<float>(p), nD, heightsD, Td);
        thermo::Mark_Pow(24);
        const double tpp = TPCWin.Pseudo_Potential_Temperature(T[i], dewPoint, static_cast<float>(p));
        if (!std::isfinite(p) || !std::isfinite(tpp)) return thermo::Fault(thermo::Fault_draw_Tpp);
        thermo::Mark_Log(76);
        points.push_back(thermo::Point_Of(thermo::Pixel_On(target, tpp - shift, p)));
    }
    Draw_Curve(target, points, plat::colors::Red);
    Refresh(box);
    return true;
}

void TPC_Monitor::show_Tpp_Curve() {
    // The curve belongs to the profiles on the diagram: nothing before a dew-point profile has
    // been drawn there, that is before the first humidity sample.
    if (!Form1 || DiagramTLevels <= 0 || DiagramTdLevels <= 0) return;
    draw_Tpp(Form1->SkewHidden, Form1->SkewPB, RAD.Pressure[0], DiagramTLevels, DiagramTHeights,
             DiagramTemperatures, DiagramTdLevels, DiagramTdHeights, DiagramDewPoints);
}
