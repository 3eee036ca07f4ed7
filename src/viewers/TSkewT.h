// The "Thermodynamic Diagrams" window: the temperature and dew-point profile of a picked
// single profile on the diagram of the chosen type, with the stability indices of the pick.
// It keeps the profiles it was given, so that a change of type draws them again.
#pragma once

#include <cstdint>

#include "platform/Controls.h"
#include "platform/Form.h"

struct Stability_Texts;

class TSkewT : public plat::Form {
  public:
    TSkewT();

    plat::PaintBox SkewPB;
    plat::Image SkewHidden;
    plat::GroupBox GroupBox1;
    plat::Label TTLabel, KLabel, KOLabel, LLabel, SLabel, CAPELabel;
    plat::Panel TTInd, KInd, KOInd, LInd, SInd, CAPEInd;
    plat::Button Button1;

    // 0 skew-T, 1 tephigram, 2 Stueve, 3 emagram.
    std::int32_t Diagram_Type = 0;
    // The profiles drawn (heights m, K), lowest level first, and their ground pressure (hPa).
    std::int32_t Temp_Levels = 0, DewPoint_Levels = 0, Show_DewPoint = 0;
    std::int32_t Temp_Heights[100] = {}, DewPoint_Heights[100] = {};
    float Temp_Values[100] = {}, DewPoint_Values[100] = {};
    float Ground_Pressure = 1000.0f;
    // The same for the pseudo-potential temperature curve.
    std::int32_t Tpp_Temp_Levels = 0, Tpp_Dew_Levels = 0;
    std::int32_t Tpp_Temp_Heights[100] = {}, Tpp_Dew_Heights[100] = {};
    float Tpp_Temp_Values[100] = {}, Tpp_Dew_Values[100] = {};
    float Tpp_Ground_Pressure = 1000.0f;

    // Keeps the profiles (at most 100 levels each; without humidity no dew points) and draws
    // the diagram of Diagram_Type into SkewHidden; does not show the window.
    void draw_Thermodynamic_Diagram(std::int32_t humidityFound, std::int32_t dewLevels, const float* temps,
                                    const std::int32_t* heights, std::int32_t tempLevels, const float* dews,
                                    const std::int32_t* dewHeights, float groundPressure);
    // The diagram of Diagram_Type from the profiles kept.
    void Redraw();
    // The six index panels from the texts of a stability computation, or empty.
    void Show_Indices(const Stability_Texts& texts);
    void Clear_Indices();
};

extern TSkewT* SkewT;
