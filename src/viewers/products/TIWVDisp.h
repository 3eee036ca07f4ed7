// The "IWV Data" window: a stored integrated water vapour file over time, labelled as IWV or as
// wet delay (6.5 mm per kg/m^2) in the mode it shares with the live IWV display.
#pragma once

#include "platform/LazyForm.h"
#include "viewers/products/ColumnChartViewer.h"

class TIWVDisp : public TColumnChartViewer {
  public:
    TIWVDisp();

    plat::Button Button1;  // the wet-delay switch: shows the mode a click switches to

    // The controls under their names in this window.
    plat::PaintBox& PBIWV = PBChart;
    plat::Image& HiddenIWV = HiddenChart;
    plat::PaintBox& IWVDispRFPB = RFPB;
    plat::Image& IWVDispRFHidden = RFHidden;
    plat::Button& IWVLoadBut = LoadBut;
    plat::Panel& IWVFileName = FileNamePanel;
    plat::Button& IWVZBackBut = ZBackBut;
    plat::Button& IWVCloseBut = CloseBut;
    plat::Label& IWVStartDate = StartDate;
    plat::Label& IWVStartTime = StartTime;
    plat::Label& IWVEndDate = EndDate;
    plat::Label& IWVEndTime = EndTime;
    plat::Panel& IWVTimeRef = TimeRef;
    plat::Panel& IWVDuration = Duration;
    plat::Panel& IWVSamples = Samples;
    plat::Panel& IWVRetrieval = Retrieval;
    plat::Panel& IWVIWV = ValuePanel;
    plat::Panel& IWVDate = DatePanel;
    plat::Panel& IWVEl = ElPanel;
    plat::Panel& IWVAz = AzPanel;
    plat::OpenDialog& OpenIWVFile = OpenFile;
    plat::Action& IWV_Display = Display;

    void Button1Click();
    void draw_Diagram_Frame() override;

  protected:
    const FormatText& Caption_Format() const override;
    std::string Value_Title() const override;
    int Title_Lift(bool onAxis) const override;
    double Label_Factor() const override;
    std::string Value_Text(double v) const override;

  private:
    bool Wet_Delay() const;
    void Show_Mode_Captions();
};

extern plat::Lazy_Form<TIWVDisp> IWVDisp;
