// The altitude time-series windows of the time-height viewers (temperature, boundary-layer
// temperature, liquid water): the request each fills from its viewer (its file, its window, its
// levels, its pick and the per-level extremes of its view), and the two temperature windows,
// which differ only in their table entry and their viewer. The record layout follows from the
// level count: a header of 28 + 4k bytes and records of 5 + 4k bytes.
#pragma once

#include <string>

#include "viewers/profiles/LevelSeriesForm.h"
#include "viewers/profiles/TimeHeightViewer.h"

namespace viewer {

// False when there is no viewer or its level count is not one the tables hold (two at least).
bool Request_From(Time_Height_Viewer* v, Level_Series_Request& r);

// A window that plots its viewer's request under its own axis title. The viewer is asked for at
// every activation: the viewer's form variable may change while the window lives.
class Altitude_Series_Form : public Level_Series_Form {
  public:
    using Viewer_Of = Time_Height_Viewer* (*)();
    using Title_Of = std::string (*)();
    Altitude_Series_Form(const Level_Series_Spec& spec, Viewer_Of viewer, Title_Of title)
        : Level_Series_Form(spec), viewer_(viewer), title_(title) {}

  protected:
    bool Prepare(Level_Series_Request& r) override;

  private:
    Viewer_Of viewer_;
    Title_Of title_;
};

// The temperature windows: whole-kelvin read-outs and the series axis's own labels.
class Temperature_Series_Form : public Altitude_Series_Form {
  public:
    Temperature_Series_Form(const Level_Series_Spec& spec, Viewer_Of viewer);

    // The temperatures (K) at the bottom and the top of the plot area.
    float& ScaleMin = ValMin;
    float& ScaleMax = ValMax;

  protected:
    std::string Value_Text(double v) const override;
    Label_Text Axis_Labels(double top) const override;
};

// The boundary-layer window's names of the controls, over either window kind. The liquid-water
// window was made from it and carries the same names.
template <class Form>
class Boundary_Layer_Series_Names : public Form {
  public:
    using Form::Form;

    plat::PaintBox& TPBDrawSing2PB = this->Chart;
    plat::Image& TPBDrawSing2Hidden = this->Hidden;
    plat::Panel& TPBSelectAlt2 = this->Altitude_Panel;
    plat::Panel& TPBSelDate2 = this->Date_Panel;
    plat::Panel& TPBSelTime2 = this->Time_Panel;
    plat::Panel& TPBSelTemp2 = this->Value_Panel;
};

}  // namespace viewer
