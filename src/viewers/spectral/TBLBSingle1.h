// The "Boundary Layer Scan BT Profile" window: the scan picked in the boundary-layer scan viewer,
// brightness temperature of the shown channel against the elevation of each row, over the file's
// elevation range, with the channel and the index of the scan.
#pragma once

#include "platform/LazyForm.h"
#include "viewers/spectral/SampleProfileForm.h"

class TBLBSingle1 : public viewer::Sample_Profile_Form {
  public:
    TBLBSingle1();

    plat::Label LabelFreq, LabelIndex;
    plat::Panel WVLSelFreq1, Index;
    // This window's name of its elevation read-out's caption: the scan's rows are read by
    // elevation, in the column where the other profiles read their channel.
    plat::Label& Label8 = LabelFrq;

  protected:
    bool Read_Sample(viewer::Profile_Sample& sample) override;
};

extern plat::Lazy_Form<TBLBSingle1> BLBSingle1;
