// The "Oxygen Line Profile" window: the sample picked in the oxygen-line viewer at every channel
// of the file, over the frequency range of the viewer's last display (zooming leaves it), with
// the line's grade.
#pragma once

#include "platform/LazyForm.h"
#include "viewers/spectral/LineProfileForm.h"

class TO2LSingle1 : public viewer::Line_Profile_Form {
  public:
    TO2LSingle1();

    // This window's names of the shared controls.
    plat::Image& O2LDrawSing1Hidden = WVLDrawSing1Hidden;
    plat::PaintBox& O2LDrawSing1PB = WVLDrawSing1PB;
    plat::Panel& O2LSelDate1 = WVLSelDate1;
    plat::Panel& O2LSelTime1 = WVLSelTime1;
    plat::Panel& O2LSelFrq1 = WVLSelFrq1;
    plat::Panel& O2LSelBt1 = WVLSelBt1;
    plat::Label& Label5 = LabelElev;
    plat::Label& Label6 = LabelAzi;

    void O2LDrawSing1PBMouseMove(int x, int y) { WVLDrawSing1PBMouseMove(x, y); }

  protected:
    const Spectral_Chart_Viewer* Viewer() const override;
    viewer::Frequency_Range Axis_Range(const Spectral_Chart_Viewer& v) const override;
};

extern plat::Lazy_Form<TO2LSingle1> O2LSingle1;
