// The shared form of the cloud base height and infrared viewers: its controls, their events, the
// right column and the read-outs under the pointer.
#include "viewers/sensors/IRTChartForm.h"

#include "base/TextFormat.h"

namespace viewer {

// The bases are built before the members, so Series_Viewer gets references to controls that do not
// exist yet; its constructor may bind them but must not use them. The form keeps only a reference
// to the form spec, so the spec has to outlive it.
IRT_Chart_Form::IRT_Chart_Form(const IRT_Form_Spec& form, const Series_Spec& spec)
    : Info_Block(this),
      Series_Viewer({*this, *this, PBIRT, HiddenIRT, IRTFileName, IRTZBackBut, OpenIRTFile, IRT_Display},
                    spec),
      PBIRT(this),
      HiddenIRT(this),
      Label10(this, form.Value_Caption),
      Label11(this, "Date:"),
      Label12(this, "Time:"),
      IRTIRT(this),
      IRTDate(this),
      IRTTime(this),
      IRTLoadBut(this, form.Load_Caption),
      IRTFileName(this),
      IRTZBackBut(this, "Zoom &Out"),
      IRTCloseBut(this, form.Close_Caption),
      BitBtn1(this, "?"),
      form_(form) {
    Set_Viewer_Font(*this);
}

void IRT_Chart_Form::Bind_IRT_Events() {
    Bind_Series_Events(BitBtn1);
    IRTLoadBut.OnClick = [this] { IRTLoadButClick(); };
    IRTCloseBut.OnClick = [this] { IRTCloseButClick(); };
    // The call is resolved when the action runs, so it reaches the concrete viewer's own drawing
    // method.
    IRT_Display.OnExecute = [this] { IRT_DisplayExecute(); };
}

int IRT_Chart_Form::Place_IRT_Column(const Info_Layout& info, int captionWidth,
                                     std::initializer_list<std::pair<plat::Label*, plat::Panel*>> ownRows) {
    Set_Up_Chart(PBIRT, HiddenIRT, 8, 8, Chart_Width, form_.Chart_Height);
    const Readout_Rows rows{.X = info.X, .Width = info.Width, .Caption_Width = captionWidth};
    // Each placing step returns the top of the next free row, so the order of these calls is the
    // order on screen.
    int y = Place_Info(info) + 4;
    y = Place_Readouts(rows, y, {{&Label10, &IRTIRT}, {&Label11, &IRTDate}, {&Label12, &IRTTime}});
    y = Place_Readouts(rows, y, ownRows);
    IRTZBackBut.SetEnabled(false);
    return y;
}

void IRT_Chart_Form::Show_Readouts(int x, int y) {
    const Chart_Geometry g = Geometry();
    // The format comes from the form spec and must hold exactly one conversion that fits the axis
    // value.
    IRTIRT.SetCaption(Sprintf(form_.Readout, Axis_Value_At(g, Window(), y)));
    IRTIRT.Repaint();
    Show_Pointer_Time(IRTTime, IRTDate, Time_At(g, Window(), x));
}

}  // namespace viewer
