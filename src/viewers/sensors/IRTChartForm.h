// The form design the cloud base height and the infrared viewers share: the chart (PBIRT over
// HiddenIRT), the info block, the value, date and time read-outs (IRTIRT, IRTDate, IRTTime), the
// load, Zoom Out, close and help buttons and the file name, on the series viewers' frame. The
// viewer lays out the buttons and adds its own controls and read-outs.
#pragma once

#include <initializer_list>
#include <utility>

#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/OpenDialog.h"
#include "viewers/frame/SeriesViewerParts.h"
#include "viewers/frame/ViewerInfoPanels.h"

namespace viewer {

struct IRT_Form_Spec {
    const char* Value_Caption;  // over the value read-out
    const char* Load_Caption;
    const char* Close_Caption;
    int Chart_Height;
    const char* Readout;  // the value under the pointer
};

class IRT_Chart_Form : public plat::Form, public Info_Block, public Series_Viewer {
  public:
    IRT_Chart_Form(const IRT_Form_Spec& form, const Series_Spec& spec);

    static constexpr int Chart_Width = 500;

    // ---- Controls
    plat::PaintBox PBIRT;
    plat::Image HiddenIRT;
    // The info block's controls (Label1 .. Label6, Panel1, Panel2 are the block's own).
    plat::Label &IRTStartDate = StartDate, &IRTStartTime = StartTime, &IRTEndDate = EndDate,
                &IRTEndTime = EndTime;
    plat::Label &Label7 = TimeRefCaption, &Label8 = DurationCaption, &Label9 = SamplesCaption;
    plat::Panel &IRTTimeRef = TimeRef, &IRTDuration = Duration, &IRTSamples = Samples;
    plat::Label Label10, Label11, Label12;
    plat::Panel IRTIRT, IRTDate, IRTTime;
    plat::Button IRTLoadBut;
    plat::Panel IRTFileName;
    plat::Button IRTZBackBut, IRTCloseBut, BitBtn1;
    plat::OpenDialog OpenIRTFile;
    plat::Action IRT_Display;

    // ---- Handlers
    void IRTLoadButClick() { Load_File(); }
    virtual void IRT_DisplayExecute() = 0;
    void PBIRTPaint() { Chart_Paint(); }
    void PBIRTMouseDown(int x, int y) { Chart_Down(x, y); }
    void PBIRTMouseMove(bool leftHeld, int x, int y) { Chart_Move(leftHeld, x, y); }
    void PBIRTMouseUp() { Chart_Up(); }
    void IRTZBackButClick() { Zoom_Back_Click(); }
    void IRTCloseButClick() { Close(); }

  protected:
    // Binds the events of the form's controls; the viewer binds its own after it.
    void Bind_IRT_Events();
    // The chart, the info block and the read-out rows below it (captions of captionWidth, the
    // viewer's own rows after the three), with Zoom Out disabled; returns the next row's top.
    int Place_IRT_Column(const Info_Layout& info, int captionWidth,
                         std::initializer_list<std::pair<plat::Label*, plat::Panel*>> ownRows = {});
    // The value, time and date under the pointer.
    void Show_Readouts(int x, int y) override;

  private:
    const IRT_Form_Spec& form_;
};

}  // namespace viewer
