// The "Liquid Water Profile" window: the liquid-water profile picked in the liquid-water viewer,
// its level list, date and time and the pointer read-out.
#pragma once

#include "platform/Controls.h"
#include "platform/LazyForm.h"
#include "viewers/profiles/SingleProfileFrame.h"

class TLPRSingle1 : public viewer::Single_Profile_Frame {
  public:
    TLPRSingle1();

    plat::PaintBox& TPBDrawSing1PB = Chart;
    plat::Image& TPBDrawSing1Hidden = Hidden;
    plat::Label Label1, Label2, Label3, Label5;
    plat::Panel TPBSelTime1, TPBSelAlt1, TPBSelTemp1, TPBSelDate1;
    plat::ComboBox ComboBox1;
    plat::Button btQuit;

    void Activate_Graph() override;

    float LWCMin = 0, LWCMax = 0.1f;

  protected:
    void Place_Column() override;
    void Readout(int x, int y) override;
};

extern plat::Lazy_Form<TLPRSingle1> LPRSingle1;
