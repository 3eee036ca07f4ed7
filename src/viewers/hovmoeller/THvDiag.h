// The "Hovmoeller Cuts" window: a cut picked in a Hovmoeller diagram as a blue line, a time
// series (time axis: the time and the date of each tick) or an azimuth scan (azimuth axis)
// against the value, with the fixed coordinate of the cut named beside it.
#pragma once

#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class THvDiag : public plat::Form {
  public:
    THvDiag();

    struct Cut_Request {
        bool Time_Axis = false;  // x in seconds since 2001 (else degrees of azimuth)
        std::vector<double> X, Y;
        std::string Caption, Fixed_Label, Fixed_Value, Axis_Title, Value_Title;
    };
    // Takes the cut and draws it. A cut of fewer than two points, or whose x values are all the
    // same, is drawn as its axes only.
    void show_Cut(const Cut_Request& r);

    // The value axis drawn: from, to and the tick step (the span widened by half each side,
    // equal values by 2).
    struct Axis {
        double Lo = 0, Hi = 1, Step = 1;
    };
    static Axis Value_Axis(const std::vector<double>& y);
    Axis Shown_Values() const { return values_; }

    plat::PaintBox CutPB;
    plat::Label CutValLB;
    plat::Panel CutVal;
    plat::Button CloseBut;

  private:
    void Paint();
    Cut_Request cut_;
    Axis values_;
};

extern plat::Lazy_Form<THvDiag> HvDiag;
