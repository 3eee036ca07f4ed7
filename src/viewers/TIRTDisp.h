// The "IRT Chart" window: one stored infrared file as the sky temperature over time, one curve per
// infrared channel (two are drawn), the elevation and azimuth of the sample under the pointer for
// scanning files, and the making of a cloud base height file from the loaded file and the
// temperature profile file recorded with it. Nothing of the records is kept: every drawing reads
// the file again.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/Files.h"
#include "live/ZeroedArray.h"
#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/OpenDialog.h"
#include "viewers/LanguageRedraw.h"
#include "viewers/ViewerFrame.h"
#include "viewers/ViewerInfoPanels.h"

class TIRTDisp : public plat::Form, public viewer::Info_Block {
  public:
    TIRTDisp();

    static constexpr int Zoom_Capacity = 100;
    static constexpr int Angle_Places = 100000;
    static constexpr int Drawn_Channels = 2;
    static constexpr int Wavelength_Places = 3;

    // ---- Controls
    plat::PaintBox PBIRT;
    plat::Image HiddenIRT;
    // The info block's controls (Label1 .. Label6, Panel1, Panel2 are the block's own).
    plat::Label &IRTStartDate = StartDate, &IRTStartTime = StartTime, &IRTEndDate = EndDate,
                &IRTEndTime = EndTime;
    plat::Label &Label7 = TimeRefCaption, &Label8 = DurationCaption, &Label9 = SamplesCaption;
    plat::Panel &IRTTimeRef = TimeRef, &IRTDuration = Duration, &IRTSamples = Samples;
    plat::Label Label10, Label11, Label12, Label13, Label14;
    plat::Panel IRTIRT, IRTDate, IRTTime, IWVEl, IWVAz;
    plat::Panel IRR1WL, IRR2WL;
    plat::Button IRTLoadBut;
    plat::Panel IRTFileName;
    plat::Button IRTZBackBut, IRTCloseBut, BitBtn1;
    plat::GroupBox GroupBox1;
    plat::Button Button1, BitBtn7;
    plat::OpenDialog OpenIRTFile;
    plat::Action IRT_Display;

    // ---- Data
    std::string FileName;        // chosen in the open dialog
    std::string LoadedFileName;  // last file that passed the type test; the CBH button works on it
    std::int32_t FileLoaded = 0;
    std::int32_t SampleCount = 0;
    std::int32_t TimeStart = 0, TimeEnd = 7400;
    float ValMin = -45.0f, ValMax = 7.5f;
    std::int32_t IRCount = 1;
    std::array<float, Wavelength_Places> Wavelengths{};
    std::int32_t LoadedFileCode = 0;  // which of the two versions is shown
    FrameGeometry Layout;             // header and record size of the loaded file
    // The angle codes of the records read by the last data pass; AngleCount is the index of the
    // last one stored (-1 for none), the last place taking every record beyond the table.
    live::Zeroed_Vector<float> AngleBuffer;
    std::int32_t AngleCount = 0;
    viewer::Zoom_History Zoom{Zoom_Capacity};
    viewer::Rubber_Band Band;
    viewer::Language_Redraw Axis_Texts{[this] { draw_Time_Axis(TimeStart, TimeEnd); }};

    int ZoomCount() const { return Zoom.Level(); }
    viewer::Chart_Geometry Geometry() const { return {PBIRT.Width(), PBIRT.Height()}; }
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
    void BitBtn7Click();
    void Button1Click();

    // ---- Drawing
    void draw_Diagram_Frame();
    void draw_Value_Axis(float min, float max);
    void draw_Time_Axis(std::int32_t start, std::int32_t end);
    void fill_colorfield();

  private:
    void Build_Layout();
    void Bind_Events();
    viewer::View Show_View(const viewer::View& v);
    void Redraw();
    void Store_Angle(float code);
    void Show_Angle_At(int x);
};

extern TIRTDisp* IRTDisp;
