// The "Water Vapour Line Profile" window: the sample picked in the water-vapour-line viewer at
// every channel of the file, over the viewer's visible frequency range, with the line's grade.
#pragma once

#include <cstdint>

#include "platform/LazyForm.h"
#include "viewers/spectral/LineProfileForm.h"

class TWVLSingle1 : public viewer::Line_Profile_Form {
  public:
    TWVLSingle1();

    // This window's names of the shared controls.
    plat::Label& Label20 = LabelElev;
    plat::Label& Label21 = LabelAzi;

  protected:
    const Spectral_Chart_Viewer* Viewer() const override;
    viewer::Frequency_Range Axis_Range(const Spectral_Chart_Viewer& v) const override;
    // The brightness-temperature profile window grades the line, so both windows count alike.
    std::int32_t Grade_WVL() override;
};

extern plat::Lazy_Form<TWVLSingle1> WVLSingle1;
