// The display of the live temperature profiles (TPCWin): the tropospheric and composite monitors
// of the main window's " Profiles" page and the thermodynamic diagram, all on the main thread. The
// level-2 step hands each sample to update_Display once TPCWin has kept it.
#pragma once

#include <cstdint>

class TForm1;

namespace plat {
class Image;
class Label;
class PaintBox;
struct ShiftState;
}  // namespace plat

class TPC_Monitor {
  public:
    TPC_Monitor();

    // The display step of a sample (main thread, after TPCWin's file step).
    void update_Display();

    // Unit of the tropospheric and composite profiles and of the single temperature-profile
    // windows: 1 K, 2 °C, 3 °F.
    std::int32_t TempUnit = 1;
    // The action of the "change temperature unit" buttons: K -> °C -> °F -> K, also for the
    // boundary-layer monitor; the buttons' captions and the temperature axes follow at once, the
    // profiles and read-outs at their next drawing.
    void change_Temperature_Unit();
    // A unit button's caption: the letter of the unit a press switches to ("C" while in K).
    static const char* Unit_Button_Caption(std::int32_t unit);

    // ---- Display ranges of the tropospheric and composite monitors (integer K and m).
    std::int32_t ProfileMax = 0, ProfileMin = 1000;
    std::int32_t TAxisMax = 305, TAxisMin = 245;
    std::int32_t HAxisMin = 0, HAxisMax = 10000;
    std::int32_t CmpProfileMax = 0, CmpProfileMin = 1000;
    std::int32_t CmpTAxisMin = 245, CmpTAxisMax = 305;
    std::int32_t CmpHAxisMin = 0, CmpHAxisMax = 0;
    // ---- The tropospheric and composite monitors of the " Profiles" page (TPCMonitors.cpp),
    //      main thread. Each draws into its hidden image under the non-waiting canvas lock.
    // Empties both monitors: frame, titles, axes and flag panels; reset puts the tropospheric
    // ranges back to 245 .. 305 K and 0 .. 10000 m.
    void clear_Profile(int reset);
    // The newest tropospheric profile (and the dew points of the newest humidity sample) with
    // its read-outs and panels; hands the profiles to the thermodynamic diagram. Without draw
    // (the page is hidden) only what other parts read is computed: the freezing level, the
    // ranges, the dew points and the diagram's profiles.
    void draw_Profile(bool draw = true);
    // The same for the composite profile, once the boundary-layer monitor has shown a sample.
    void draw_Composite_Profile(bool draw = true);
    // Height axes (m). A range below 50 m or above 20000 m is replaced by 0 .. 10000 m; the range
    // drawn is kept as the monitor's height range, so that its curves follow its labels.
    void set_Mon_altitude_axis(std::int32_t min, std::int32_t max);
    // The height range these axes are drawn with.
    static void Fit_Altitude_Range(std::int32_t& min, std::int32_t& max);
    void set_Comp_altitude_axis(std::int32_t min, std::int32_t max);
    // Temperature axes (K), labelled in TempUnit; a range under 7 K is widened to 6 K.
    void set_Mon_Temperature_axis(std::int32_t min, std::int32_t max);
    void set_Comp_Temperature_axis(std::int32_t min, std::int32_t max);

    // ---- Thermodynamic diagrams (ThermoDiagram*.cpp): the main window's skew-T, tephigram,
    //      Stueve diagram and emagram with their axis strips, the stored profiles drawn on them,
    //      the LCL/LFC markers, the pseudo-potential temperature curve and the cursor read-out.
    //      Everything here runs on the main thread.
    // Gas constant and specific heat of dry air, and the skew-T's scales: SkewSlope x ln 1050 =
    // -223.17, SkewBase = RDryAir ln 1050, SkewThetaFactor = (1050/1000)^(RDryAir/CpDryAir),
    // SkewSpan = RDryAir ln(1050/100).
    static constexpr float RDryAir = 287.053f;
    static constexpr float CpDryAir = 1004.67f;
    static constexpr float SkewSlope = -32.0806f;
    static constexpr float SkewBase = 1996.8972f;
    static constexpr float SkewThetaFactor = 1.014038f;
    static constexpr float SkewSpan = 674.9693f;
    // Levels the stored diagram profiles hold.
    static constexpr int DiagramMaxLevels = 200;
    // The profiles last passed with the store flag (counts -1 until the first one), m and K.
    std::int32_t DiagramTLevels = -1;
    std::int32_t DiagramTHeights[DiagramMaxLevels]{};
    float DiagramTemperatures[DiagramMaxLevels]{};
    std::int32_t DiagramTdLevels = -1;
    std::int32_t DiagramTdHeights[DiagramMaxLevels]{};
    float DiagramDewPoints[DiagramMaxLevels]{};
    // The last cursor position on the diagram.
    std::int32_t CursorLastX = -100, CursorLastY = -100;

    // The four backgrounds, each into its hidden image (SkewHidden2 .. SkewHidden5).
    void draw_SkewT_Background();
    void draw_Tephi_Background();
    void draw_Stueve_Background();
    void draw_Ema_Background();
    // The pressure strip SkewYPB (skew-T and emagram share one) and the temperature strip SkewXPB.
    void draw_SkewT_Ema_Pressure_Axis();
    void draw_Tephi_Pressure_Axis();
    void draw_Stueve_Pressure_Axis();
    void draw_SkewT_Tephi_Temperature_Axis();
    void draw_Stueve_Ema_Temperature_Axis();
    // Pressure (hPa) on the tephigram's left edge, row pixels above its bottom. Fallback 10.
    float get_P_from_Y(std::int32_t row);
    // Temperature, pressure and height at the pointer into the read-out panels.
    bool MoveMouse_Skew_T(std::int32_t x, std::int32_t y, const plat::ShiftState& shift);
    // A marker with its label at (T, p) on an image, in the projection of the image's window.
    bool draw_level_TDD(plat::Image& target, float T, float p, const char* label);
    // The pseudo-potential temperature of a temperature profile with its dew points, less 60 K
    // (skew-T, tephigram) or 30 K (Stueve diagram, emagram), as a red curve; refreshes box.
    bool draw_Tpp(plat::Image& target, plat::PaintBox& box, float psfc, std::int32_t nT,
                  const std::int32_t* heightsT, const float* T, std::int32_t nD, const std::int32_t* heightsD,
                  const float* Td);
    // The Tpp curve of the profiles on the main window's diagram (its Tpp button).
    void show_Tpp_Curve();
    // Stores the profiles (store flag non-zero; a count of 0 or less keeps the stored one) and
    // draws the diagram of the main window's projection: background, axes, curves, markers.
    // False when the surface pressure lies outside 850 to 1300 hPa (nothing stored or drawn).
    // Profiles stored while the diagram's page is hidden are drawn when it is shown.
    bool Draw_TDD(std::int32_t nT, const std::int32_t* heightsT, const float* T, std::int32_t nD,
                  const std::int32_t* heightsD, const float* Td, std::int32_t store);

  private:
    void Add_To_24h_Panel();
};

// The main window's controls of the two monitors: the unit buttons' handler and hint, the panels'
// start state, and their places beside the monitors (after each layout of the " Profiles" page).
void Wire_TPC_Monitor_Controls(TForm1& form);
void Place_TPC_Monitor_Controls(TForm1& form);
// The two words of a temperature monitor's curve legend, one under the other from top, each in
// its curve's colour.
void Place_Curve_Legend(plat::Label& temperature, plat::Label& dewPoint, int top, int width);

extern TPC_Monitor TPCMonitor;
