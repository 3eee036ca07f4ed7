// The "Water Vapour Line Chart" window: one stored WVL file in the spectral chart family. Its
// contour levels and its colour-scale choice live in the configuration file, so they survive a
// restart.
#pragma once

#include "platform/LazyForm.h"
#include "viewers/spectral/SpectralChartViewer.h"

class TWVLDisp : public Spectral_Chart_Viewer {
  public:
    TWVLDisp();

    static constexpr int Places = 100;  // n temperatures and the angle field
    static constexpr int Zoom_Capacity = 100;
    static constexpr int Requester_Entry = 5, Requester_Filter = 7, Requester_Axis = 6;

  protected:
    bool Test_File() override;
    bool Open_File(BRT_File_Info& info) override;
    plat::Form* Sample_Form() const override;
    plat::Form* Channel_Form() const override;
};

extern plat::Lazy_Form<TWVLDisp> WVLDisp;
