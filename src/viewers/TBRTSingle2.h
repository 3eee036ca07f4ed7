// The "Brightness Temperature Time Series" window: the brightness temperature at the frequency
// picked in the brightness-temperature viewer, blended linearly between the two channels around
// it, over the viewer's time window; it zooms over the points it read.
#pragma once

#include <span>

#include "viewers/ChannelSeriesForm.h"

class TBRTSingle2 : public viewer::Channel_Series_Form {
  public:
    TBRTSingle2();

  protected:
    bool Prepare(viewer::Series_Request& request) override;
    float Record_Value(std::span<const std::uint8_t> record) const override;

  private:
    int lower_ = 0;     // the lower channel of the pair, in the record
    int upper_ = 1;     // the upper one (the same channel for a single-channel file)
    float weight_ = 0;  // of the upper channel
};

extern TBRTSingle2* BRTSingle2;
