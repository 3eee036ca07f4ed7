// The time-series window of the viewers that draw brightness temperature over frequency
// (brightness temperatures, water-vapour line, oxygen line): the value at the viewer's picked
// frequency, blended linearly between the two channels around it, at every record of the
// viewer's window. A member names its viewer.
#pragma once

#include <span>

#include "viewers/frame/ChannelSeriesForm.h"

class Spectral_Chart_Viewer;

namespace viewer {

class Line_Series_Form : public Channel_Series_Form {
  public:
    using Channel_Series_Form::Channel_Series_Form;

  protected:
    virtual const Spectral_Chart_Viewer* Viewer() const = 0;
    bool Prepare(Series_Request& request) override;
    float Record_Value(std::span<const std::uint8_t> record) const override;

  private:
    int lower_ = 0;     // the lower channel of the pair, in the record
    int upper_ = 1;     // the upper one (the same channel for a single-channel file)
    float weight_ = 0;  // of the upper channel
};

}  // namespace viewer
