// The "Thermodynamic Diagrams" window: the temperature and dew-point profile of a picked
// single profile on one of four aerological diagrams (skew-T, tephigram, Stueve diagram,
// emagram), with the stability indices and levels of the pick and a read-out of the air under
// the pointer. The four backgrounds are drawn once and kept; a drawing copies one of them and
// puts the profiles on top. The window keeps the profiles it was given, so that a change of type
// draws them again.
#pragma once

#include <cstdint>

#include "live/profiles/ThermoDiagramProjection.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "viewers/frame/LanguageRedraw.h"

struct Stability_Texts;

// Where air (temperature in K, pressure in hPa) lies on a diagram image of W x H pixels, and
// back. Every drawing of the window and its read-out go through these.
namespace skewt {

struct Point {
    int X = 0, Y = 0;
};

// What the pointer reads at a pixel: temperature (K), pressure (hPa) and the temperature of the
// dry adiabat through it (K).
struct Air {
    double T = 0, p = 0, Theta = 0;
};

// Truncation toward zero, kept inside a range a canvas takes: the live diagram's rule.
using thermo::Trunc;
// The pixel of (T, p) on a diagram of the type (0 skew-T, 1 tephigram, 2 Stueve, 3 emagram;
// another type is drawn as the skew-T).
Point Pixel_Of(std::int32_t type, double T, double p, int W, int H);
// Height above the bottom edge (pixels, not truncated) of pressure p on the log-pressure
// (skew-T and emagram share the same ends), Stueve and emagram scales.
double SkewT_Height(double p, int H);
double Stueve_Height(double p, int H);
double Emagram_Height(double p, int H);
// The air at a pixel (x, y) of the diagram.
Air Air_At(std::int32_t type, int x, int y, int W, int H);
// Pressure of a height (m) over a ground pressure (hPa), and the height of a pressure.
double Pressure_At_Height(double groundPressure, double h);
double Height_At_Pressure(double groundPressure, double p);

}  // namespace skewt

class TSkewT : public plat::Form {
  public:
    TSkewT();

    // Sizes of the chart and its two strips.
    static constexpr int Chart_W = 550, Chart_H = 410;
    static constexpr int Pressure_Strip_W = 50, Temperature_Strip_W = 600, Temperature_Strip_H = 48;
    static constexpr int Max_Levels = 100;
    // Designed widths of the two floating read-outs.
    static constexpr int Cursor_Width = 110, Cursor2_Width = 168;

    plat::GroupBox SkewTBox;
    plat::Image SkewHidden, SkewHidden2, SkewHidden3, SkewHidden4, SkewHidden5;
    plat::Image SkewYHidden, SkewXHidden;
    plat::PaintBox SkewPB, SkewYPB, SkewXPB;
    plat::Label Label288, Label289, Label290, Label291, Label292;
    plat::Panel Panel1, Panel2, TPPLabel;
    plat::GroupBox GroupBox1;
    plat::Label TTLabel, KLabel, KOLabel, LLabel, SLabel, CAPELabel;
    plat::Panel TTInd, KInd, KOInd, LInd, SInd, CAPEInd;
    plat::GroupBox GroupBox2;
    plat::Label LCLLabel, LCL2Label, LFCLabel, LFC2Label;
    plat::Panel LCL, LCL2, LFC, LFC2;
    plat::GroupBox GroupBox69;
    plat::Label CurTempLabel, CurPressLabel, CurAltLabel;
    plat::Panel CurTemp, CurPress, CurAlt;
    plat::Button TppBut;
    plat::Button Button1;
    plat::Panel SkewCursor, SkewCursor2;

    // Pointer position of the last full read-out.
    std::int32_t Last_Cursor_X = -100, Last_Cursor_Y = -100;
    // The profiles for the pseudo-potential temperature curve (heights m, K), lowest first.
    std::int32_t Tpp_Temp_Heights[Max_Levels] = {}, Tpp_Dew_Heights[Max_Levels] = {};
    std::int32_t Tpp_Temp_Levels = 0, Tpp_Dew_Levels = 0;
    // 0 skew-T, 1 tephigram, 2 Stueve, 3 emagram (kept in the configuration file).
    std::int32_t Diagram_Type = 0;
    // The profiles drawn (heights m, K), lowest level first; Show_DewPoint non-zero when a
    // dew-point profile is present and drawn.
    std::int32_t Show_DewPoint = 0, DewPoint_Levels = 0;
    std::int32_t DewPoint_Heights[Max_Levels] = {};
    std::int32_t Temp_Levels = 0;
    std::int32_t Temp_Heights[Max_Levels] = {};
    // Ground pressure (hPa) of the Tpp curve and of the read-out altitude.
    float Tpp_Ground_Pressure = 1000.0f;
    float Tpp_Temp_Values[Max_Levels] = {}, Tpp_Dew_Values[Max_Levels] = {};
    // Ground pressure (hPa) of the drawn profiles.
    float Ground_Pressure = 1000.0f;
    float DewPoint_Values[Max_Levels] = {}, Temp_Values[Max_Levels] = {};

    // Keeps the profiles in both stores (at most 100 levels each; without the humidity flag no
    // dew points) and draws the diagram of Diagram_Type; does not show the window. The levels of
    // the previous profiles are no longer marked: the stability computation of these profiles
    // marks its own through Show_Indices.
    void draw_Thermodynamic_Diagram(std::int32_t humidityFound, std::int32_t dewLevels, const float* temps,
                                    const std::int32_t* heights, std::int32_t tempLevels, const float* dews,
                                    const std::int32_t* dewHeights, float groundPressure);
    // The diagram of Diagram_Type from the profiles kept.
    void Redraw();
    // The index and level panels from the texts of the stability computation of the profiles
    // drawn, whose LCL and LFC (as the computation left them in TPCWin) are then marked.
    void Show_Indices(const Stability_Texts& texts);
    // Empties the index and level panels and takes the level markers off.
    void Clear_Indices();

    // The four backgrounds, each drawn into SkewHidden and kept in SkewHidden2 .. SkewHidden5.
    void build_Diagram_Backgrounds();
    void draw_SkewT_Background();
    void draw_Tephi_Background();
    void draw_Stueve_Background();
    void draw_Ema_Background();
    // The temperature strip (types 0/1 and 2/3) and the pressure strip (types 0/3, 1, 2).
    void draw_SkewT_Tephi_Temperature_Axis();
    void draw_Stueve_Ema_Temperature_Axis();
    void draw_SkewT_Ema_Pressure_Axis();
    void draw_Tephi_Pressure_Axis();
    void draw_Stueve_Pressure_Axis();
    // Both strips of a diagram type.
    void draw_Axes(std::int32_t type);

    // Events.
    void FormShow();
    void SkewPBMouseMove(const plat::ShiftState& shift, int x, int y);
    void Hide_Cursors();
    // Hides them for a pointer at (x, y) in the form's coordinates unless it is over the chart.
    void Hide_Cursors_Off_Chart(int x, int y);
    void Move_Cursors_Away(int x, int y, int dy);
    void SkewCursorMouseMove(int x, int y);
    void SkewCursor2MouseMove(int x, int y);
    void TppButClick();

  private:
    void Build_Controls();
    void Wire_Events();
    void Draw_Curve(std::int32_t levels, const std::int32_t* heights, const float* values,
                    plat::Color colour);
    void Mark_Levels();

    bool backgrounds_built_ = false;
    bool panel_moved_ = false;
    // The LCL and LFC (K, hPa) of the profiles drawn; a pressure of 0 when none is known.
    float lcl_T_ = 0, lcl_p_ = 0, lfc_T_ = 0, lfc_p_ = 0;
    viewer::Language_Redraw axis_texts_{[this] { draw_Axes(Diagram_Type); }};
};

extern plat::Lazy_Form<TSkewT> SkewT;
