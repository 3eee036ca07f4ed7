// The "Oxygen Line Time Series" window: the brightness temperature at the frequency picked in the
// oxygen-line viewer over the viewer's time window. Its viewer keeps no channel extremes, so the
// window reads its records twice: once for the temperature range, once to draw.
#pragma once

#include "platform/LazyForm.h"
#include "viewers/spectral/LineSeriesForm.h"

class TO2LSingle2 : public viewer::Line_Series_Form {
  public:
    TO2LSingle2();

    // This window's names of the shared controls.
    plat::Image& O2LDrawSing2Hidden = WVLDrawSing2Hidden;
    plat::PaintBox& O2LDrawSing2PB = WVLDrawSing2PB;
    plat::Panel& O2LSelectFrq2 = WVLSelectFrq2;
    plat::Panel& O2LSelDate2 = WVLSelDate2;
    plat::Panel& O2LSelTime2 = WVLSelTime2;
    plat::Panel& O2LSelBt2 = WVLSelBt2;

  protected:
    const Spectral_Chart_Viewer* Viewer() const override;
};

extern plat::Lazy_Form<TO2LSingle2> O2LSingle2;
