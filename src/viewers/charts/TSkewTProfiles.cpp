// What the diagram window draws over its kept backgrounds: the temperature (blue) and dew-point
// (green) profiles, the LCL and LFC of the stability computation of those profiles, on request
// the pseudo-potential temperature curve, and the read-out of the air under the pointer.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "live/profiles/TPCMonitor.h"
#include "live/profiles/ThermoDiagramDrawing.h"
#include "platform/TextFit.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"
#include "viewers/charts/TSkewT.h"
#include "viewers/profiles/SingleProfileFrame.h"

namespace {

// The names of the four diagrams in the main window's text table (T24 .. T27).
constexpr int Text_Diagram_Names = 24;
constexpr const char* Diagram_Names[4] = {"Skew-T Diagram", "Tephigram", "Stüve Diagram", "Emagram"};

std::int32_t Type_Of(std::int32_t type) {
    return type >= 0 && type <= 3 ? type : 0;
}

// Keeps at most the levels the tables hold; nothing without both arrays.
std::int32_t Keep(std::int32_t n, const std::int32_t* heights, const float* values, std::int32_t* keptHeights,
                  float* keptValues) {
    if (!heights || !values) return 0;
    n = std::clamp<std::int32_t>(n, 0, TSkewT::Max_Levels);
    std::copy_n(heights, n, keptHeights);
    std::copy_n(values, n, keptValues);
    return n;
}

// A floating read-out's width: its design or, where the platform's font runs wider, its text's.
int Floating_Width(const plat::Panel& panel, int designedWidth, const std::string& text) {
    constexpr int Margin = 8;
    return std::max(designedWidth, plat::TextWidth(panel.GetFont(), text) + Margin);
}

void Place_Floating(plat::Panel& panel, const std::string& text, int left, int top, int width) {
    panel.SetCaption(text);
    panel.SetBounds(left, top, width, panel.Height());
    panel.Show();
    panel.BringToFront();
    panel.Repaint();
}

// An integer read-out, or dashes where the value is not a number.
std::string Whole(const char* format, double v) {
    return std::isfinite(v) ? Sprintf(format, skewt::Trunc(v)) : std::string("---");
}

}  // namespace

void TSkewT::draw_Thermodynamic_Diagram(std::int32_t humidityFound, std::int32_t dewLevels,
                                        const float* temps, const std::int32_t* heights,
                                        std::int32_t tempLevels, const float* dews,
                                        const std::int32_t* dewHeights, float groundPressure) {
    Temp_Levels = Keep(tempLevels, heights, temps, Temp_Heights, Temp_Values);
    Tpp_Temp_Levels = Keep(tempLevels, heights, temps, Tpp_Temp_Heights, Tpp_Temp_Values);
    const bool humidity = humidityFound != 0;
    DewPoint_Levels = humidity ? Keep(dewLevels, dewHeights, dews, DewPoint_Heights, DewPoint_Values) : 0;
    Tpp_Dew_Levels = humidity ? Keep(dewLevels, dewHeights, dews, Tpp_Dew_Heights, Tpp_Dew_Values) : 0;
    // A humidity profile without levels has no dew-point curve to draw nor a Tpp curve to offer.
    Show_DewPoint = DewPoint_Levels > 0 ? 1 : 0;
    Ground_Pressure = Tpp_Ground_Pressure = groundPressure;
    // The levels marked belong to the profiles they were computed for.
    lcl_p_ = lfc_p_ = 0;
    Redraw();
}

void TSkewT::Redraw() {
    if (!backgrounds_built_) build_Diagram_Backgrounds();
    TppBut.SetEnabled(false);
    const std::int32_t type = Type_Of(Diagram_Type);
    static constexpr plat::Image TSkewT::*kept[4] = {&TSkewT::SkewHidden2, &TSkewT::SkewHidden3,
                                                     &TSkewT::SkewHidden4, &TSkewT::SkewHidden5};
    SkewTBox.SetCaption(viewer::Main_Text(Text_Diagram_Names + type, Diagram_Names[type]));
    SkewHidden.Canvas().CopyFrom(0, 0, (this->*kept[type]).Canvas(), {0, 0, SkewPB.Width(), SkewPB.Height()});
    draw_Axes(type);
    Draw_Curve(Temp_Levels, Temp_Heights, Temp_Values, plat::colors::Blue);
    if (Show_DewPoint) {
        Draw_Curve(DewPoint_Levels, DewPoint_Heights, DewPoint_Values, plat::colors::Green);
        TppBut.SetEnabled(true);
    }
    thermo::Set_Pen(SkewHidden.Canvas(), plat::colors::Black, 1);
    Mark_Levels();
    SkewPB.Invalidate();
}

// A level that cannot be placed (a pressure or temperature that is not a number, from a damaged
// height or value) breaks the curve there; the levels on either side are still drawn.
void TSkewT::Draw_Curve(std::int32_t levels, const std::int32_t* heights, const float* values,
                        plat::Color colour) {
    plat::Canvas& c = SkewHidden.Canvas();
    thermo::Set_Pen(c, colour, 2);
    const int W = SkewPB.Width(), H = SkewPB.Height();
    std::vector<plat::Point> run;
    auto flush = [&] {
        if (run.size() > 1) c.Polyline(run);
        run.clear();
    };
    for (std::int32_t i = 0; i < levels; ++i) {
        thermo::Mark_Pow(28);
        const double p = skewt::Pressure_At_Height(Ground_Pressure, heights[i]);
        thermo::Mark_Log(29 + Type_Of(Diagram_Type));
        if (!(p > 0) || !std::isfinite(p) || !std::isfinite(values[i]) || !(values[i] > 0)) {
            flush();
            continue;
        }
        const skewt::Point q = skewt::Pixel_Of(Diagram_Type, values[i], p, W, H);
        run.push_back({q.X, q.Y});
    }
    flush();
}

void TSkewT::Mark_Levels() {
    thermo::Mark_Log(36);
    if (lcl_p_ > 0) TPCMonitor.draw_level_TDD(SkewHidden, lcl_T_, lcl_p_, "LCL");
    if (lfc_p_ > 0) TPCMonitor.draw_level_TDD(SkewHidden, lfc_T_, lfc_p_, "LFC");
}

void TSkewT::Show_Indices(const Stability_Texts& t) {
    const std::pair<plat::Panel*, const std::string*> panels[] = {
        {&TTInd, &t.TTI},    {&KInd, &t.KI}, {&KOInd, &t.KOI}, {&LInd, &t.LI}, {&SInd, &t.SI},
        {&CAPEInd, &t.CAPE}, {&LCL, &t.LCL}, {&LCL2, &t.LCL2}, {&LFC, &t.LFC}, {&LFC2, &t.LFC2}};
    for (const auto& [panel, text] : panels) panel->SetCaption(*text);
    // The computation leaves a level it did not find with a temperature of -1 and the pressure of
    // an earlier computation.
    const bool lcl = TPCWin.LCLTemperature > 0 && TPCWin.LCLPressure > 0;
    const bool lfc = TPCWin.LFCTemperature > 0 && TPCWin.LFCPressure > 0;
    lcl_T_ = TPCWin.LCLTemperature;
    lcl_p_ = lcl ? TPCWin.LCLPressure : 0;
    lfc_T_ = TPCWin.LFCTemperature;
    lfc_p_ = lfc ? TPCWin.LFCPressure : 0;
    Redraw();
}

void TSkewT::Clear_Indices() {
    for (plat::Panel* p : {&TTInd, &KInd, &KOInd, &LInd, &SInd, &CAPEInd, &LCL, &LCL2, &LFC, &LFC2})
        p->SetCaption("");
    if (lcl_p_ > 0 || lfc_p_ > 0) {
        lcl_p_ = lfc_p_ = 0;
        Redraw();
    }
}

void TSkewT::TppButClick() {
    TPCMonitor.draw_Tpp(SkewHidden, SkewPB, Tpp_Ground_Pressure, Tpp_Temp_Levels, Tpp_Temp_Heights,
                        Tpp_Temp_Values, Tpp_Dew_Levels, Tpp_Dew_Heights, Tpp_Dew_Values);
}

void TSkewT::SkewPBMouseMove(const plat::ShiftState& shift, int x, int y) {
    const int W = SkewPB.Width(), H = SkewPB.Height();
    if (x < 0 || y < 0 || x >= W || y >= H) return;
    const std::int32_t type = Type_Of(Diagram_Type);
    thermo::Mark_Log(type == 1 ? 38 : 37);
    const skewt::Air air = skewt::Air_At(type, x, y, W, H);
    const double altitude = skewt::Height_At_Pressure(Tpp_Ground_Pressure, air.p);
    const double celsius = air.T - 273.15;
    CurTemp.SetCaption(std::isfinite(celsius) ? Sprintf("%-.1f°C", celsius) : std::string("---"));
    CurPress.SetCaption(Whole("%d mbar", air.p));
    CurAlt.SetCaption(Whole("%d m", altitude));
    for (plat::Panel* p : {&CurTemp, &CurPress, &CurAlt}) p->Repaint();

    if (x == Last_Cursor_X && y == Last_Cursor_Y) return;
    const std::string text = Sprintf("%-.1f°C / %d mbar", celsius, skewt::Trunc(air.p));
    std::string text2;
    if (shift.Shift) {
        // Where saturation would take all the air (warm and high) there is no mixing ratio.
        const double es = TPCWin.Es_of_T(static_cast<float>(air.T));
        const double rs = air.p - es > 0 ? 622.0 * es / (air.p - es) : NAN;
        text2 = std::isfinite(rs) ? Sprintf("DryAd:%-.1f°C, MRs:%-.1f g/kg", air.Theta - 273.15, rs)
                                  : Sprintf("DryAd:%-.1f°C, MRs:--- g/kg", air.Theta - 273.15);
    }
    const int width = Floating_Width(SkewCursor, Cursor_Width, text);
    const int width2 = shift.Shift ? Floating_Width(SkewCursor2, Cursor2_Width, text2) : 0;
    // 3 pixels right of the pointer; where that would run past the window's right edge, both go 3
    // pixels left of it, right-aligned, so that their texts stay whole.
    constexpr int Pointer_Gap = 3;
    const int pointer = SkewTBox.Left() + SkewPB.Left() + x;
    const bool flip = pointer + Pointer_Gap + std::max(width, width2) > ClientWidth();
    const auto left = [&](int w) { return flip ? pointer - Pointer_Gap - w : pointer + Pointer_Gap; };
    Place_Floating(SkewCursor, text, left(width), SkewTBox.Top() + y + 19, width);
    // Without Shift the second read-out goes: left standing it would show the air of another place.
    if (shift.Shift)
        Place_Floating(SkewCursor2, text2, left(width2), SkewTBox.Top() + y + 32, width2);
    else
        SkewCursor2.Hide();
    Last_Cursor_X = x;
    Last_Cursor_Y = y;
}

void TSkewT::Hide_Cursors() {
    SkewCursor.Hide();
    SkewCursor2.Hide();
}

// The pointer on a read-out panel moves the pair out of its way: the first panel down by dy, the
// second one row (13 px) further.
void TSkewT::Move_Cursors_Away(int x, int y, int dy) {
    panel_moved_ = true;
    SkewCursor.SetBounds(SkewCursor.Left() + x + 3, SkewCursor.Top() + y + dy, SkewCursor.Width(),
                         SkewCursor.Height());
    SkewCursor2.SetBounds(SkewCursor2.Left() + x + 3, SkewCursor2.Top() + y + dy + 13, SkewCursor2.Width(),
                          SkewCursor2.Height());
    SkewCursor.Repaint();
    SkewCursor2.Repaint();
}

void TSkewT::SkewCursorMouseMove(int x, int y) {
    Move_Cursors_Away(x, y, 3);
}

void TSkewT::SkewCursor2MouseMove(int x, int y) {
    Move_Cursors_Away(x, y, 16);
}
