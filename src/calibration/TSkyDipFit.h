// The "Sky Tipping Fit" window: one logged sky tipping of one channel, its points over air mass,
// the straight line the instrument fitted to them, the result values and the entry's details.
// The window fits nothing itself; it draws what the inspection window's model holds.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "platform/RichEdit.h"

class TSkyDipFit : public plat::Form {
  public:
    TSkyDipFit();

    // Shows the window with sky tipping `entry` of the inspection model, channel counted over
    // both receivers.
    void draw_tip_curve(int entry, int channel);
    // The axis strips for a range in thousandths; code 0: detector voltages, else opacities.
    void draw_Y_Axis(int min, int max, int code);
    void draw_X_Axis(int min, int max);
    void O2LMonPBMouseMove(int x, int y);
    void FormShow();

    // From the last drawing, for the read-out: the value at the foot of the y axis (thousandths)
    // and pixels per thousandth.
    float YOrigin = 0, YScale = 0;

    plat::Image O2LMonHidden{this};
    plat::PaintBox O2LMonPB{this};
    plat::Label Label1{this, "Channel:"}, Label3{this, "Calibration Status:"}, Label2{this, "Date/Time:"};
    plat::Label Label4{this, "Linear Correlation:"}, Label5{this, "Chi^2:"}, Label6{this, "Tau:"};
    plat::Panel ChannelText{this}, StatusText{this}, DateTimeText{this}, LinCorrText{this}, ChiText{this},
        DispTau{this};
    plat::Button Button1{this, "&Close"};
    plat::RichEdit TipDetails{this};
};

extern plat::Lazy_Form<TSkyDipFit> SkyDipFit;
