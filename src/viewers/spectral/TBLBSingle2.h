// The "Boundary Layer Scan Time Series" window: the brightness temperature of the channel shown in
// the boundary-layer scan viewer at the picked elevation, blended linearly between the two rows
// around it, over the viewer's time window.
#pragma once

#include <span>

#include "platform/LazyForm.h"
#include "viewers/frame/ChannelSeriesForm.h"

class TBLBSingle2 : public viewer::Channel_Series_Form {
  public:
    TBLBSingle2();

  protected:
    bool Prepare(viewer::Series_Request& request) override;
    float Record_Value(std::span<const std::uint8_t> record) const override;

  private:
    std::size_t block_ = 5;  // byte offset of the channel's values in a record
    int angles_ = 1;         // m: the block holds m + 1 values, the 0-degree value last
    int lower_ = 0;          // the lower row of the pair
    float weight_ = 0;       // of the upper row
};

extern plat::Lazy_Form<TBLBSingle2> BLBSingle2;
