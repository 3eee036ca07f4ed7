// The "Cloud Base Height Chart" window: a stored cloud base height file (live, or made from an
// infrared file) as white dots of the height over time on blue, in metres. Nothing of the
// records is kept: every drawing reads the file again.
#pragma once

#include <cstdint>
#include <string>

#include "files/Files.h"
#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/OpenDialog.h"
#include "viewers/ViewerFrame.h"
#include "viewers/ViewerInfoPanels.h"

class TDispCBH : public plat::Form, public viewer::Info_Block {
  public:
    TDispCBH();

    static constexpr int Zoom_Capacity = 100;
    static constexpr int Chart_Width = 500, Chart_Height = 311;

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

    // ---- Data
    std::string FileName;
    std::int32_t FileLoaded = 0;
    std::int32_t SampleCount = 0;
    std::int32_t TimeStart = 0, TimeEnd = 7400;
    float ValMin = 0.0f, ValMax = 10000.0f;  // metres
    FrameGeometry Layout;
    viewer::Zoom_History Zoom{Zoom_Capacity};
    viewer::Rubber_Band Band;
    viewer::Language_Redraw Axis_Texts{[this] { draw_Time_Axis(TimeStart, TimeEnd); }};

    int ZoomCount() const { return Zoom.Level(); }
    viewer::Chart_Geometry Geometry() const { return {Chart_Width, Chart_Height}; }
    viewer::View Window() const { return {TimeStart, TimeEnd, ValMin, ValMax}; }

    // ---- Handlers
    void FormShow();
    void FormClose();
    void IRTLoadButClick();
    void IRT_DisplayExecute();
    void PBIRTPaint();
    void PBIRTMouseDown(int x, int y);
    void PBIRTMouseMove(bool leftHeld, int x, int y);
    void PBIRTMouseUp();
    void IRTZBackButClick();
    void IRTCloseButClick();
    void BitBtn1Click();

    // ---- Drawing
    void draw_Diagram_Frame();
    void draw_Value_Axis(int min, int max);
    void draw_Time_Axis(std::int32_t start, std::int32_t end);
    void fill_colorfield();

  private:
    void Build_Layout();
    void Bind_Events();
    viewer::View Show_View(const viewer::View& v);
    void Redraw();
};

extern TDispCBH* DispCBH;
