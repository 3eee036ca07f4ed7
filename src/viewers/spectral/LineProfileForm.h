// The profile window of the water-vapour-line and oxygen-line viewers: the picked sample at
// every channel of the file, its pointing, its channel list and the grade of the viewer's line,
// which always starts at the file's first channel. A member names its viewer and the frequency
// range its axis spans.
#pragma once

#include "viewers/spectral/SampleProfileForm.h"

class Spectral_Chart_Viewer;

namespace viewer {

struct Frequency_Range {
    float Low = 0, High = 0;
};

class Line_Profile_Form : public Sample_Profile_Form {
  public:
    using Sample_Profile_Form::Sample_Profile_Form;

  protected:
    virtual const Spectral_Chart_Viewer* Viewer() const = 0;
    virtual Frequency_Range Axis_Range(const Spectral_Chart_Viewer& v) const = 0;
    bool Read_Sample(Profile_Sample& sample) override;
};

}  // namespace viewer
