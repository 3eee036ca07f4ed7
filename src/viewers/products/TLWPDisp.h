// The "LWP Data" window: a stored liquid water path file over time, clipped at 2000 g/m^2, with
// negative values drawn as noise around zero in its zero-line mode.
#pragma once

#include "platform/LazyForm.h"
#include "viewers/products/ColumnChartViewer.h"

class TLWPDisp : public TColumnChartViewer {
  public:
    TLWPDisp();

    plat::Button ZeroL;  // the zero-line switch: shows the mode a click switches to
    std::int32_t ZeroLineMode = 0;

    // The controls under their names in this window.
    plat::PaintBox& PBLWP = PBChart;
    plat::Image& HiddenLWP = HiddenChart;
    plat::PaintBox& LWPDispRFPB = RFPB;
    plat::Image& LWPDispRFHidden = RFHidden;
    plat::Button& LWPLoadBut = LoadBut;
    plat::Panel& LWPFileName = FileNamePanel;
    plat::Button& LWPZBackBut = ZBackBut;
    plat::Button& LWPCloseBut = CloseBut;
    plat::Label& LWPStartDate = StartDate;
    plat::Label& LWPStartTime = StartTime;
    plat::Label& LWPEndDate = EndDate;
    plat::Label& LWPEndTime = EndTime;
    plat::Panel& LWPTimeRef = TimeRef;
    plat::Panel& LWPDuration = Duration;
    plat::Panel& LWPSamples = Samples;
    plat::Panel& LWPRetriev = Retrieval;
    plat::Panel& LWPLWP = ValuePanel;
    plat::Panel& LWPDate = DatePanel;
    plat::Panel& LWPEl = ElPanel;
    plat::Panel& LWPAz = AzPanel;
    plat::OpenDialog& OpenLWPFile = OpenFile;
    plat::Action& LWP_Display = Display;

    void FormShow();
    void FormActivate();
    void ZeroLClick();

  protected:
    float Drawn_Value(float v) override;
    void Before_Pass() override;
};

extern plat::Lazy_Form<TLWPDisp> LWPDisp;
