// The "Stability Indices Chart" window: a stored stability index file as up to six curves over
// time, five indices on the left axis and CAPE on its own fixed axis in a strip at the right,
// with the rain flag of every sample in a strip under the chart. The file can be handed to the
// data filter, whose filtered copy is then shown in the same view. Nothing of the records is
// kept: every drawing reads the file again.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/LazyForm.h"
#include "viewers/frame/SeriesViewerParts.h"
#include "viewers/profiles/TFilter.h"

class TBTDisp : public plat::Form, public viewer::Info_Block, public viewer::Series_Viewer {
  public:
    TBTDisp();

    static constexpr int Slots = 6;  // LI, KOI, TTI, KI, SI, CAPE
    static constexpr int CAPE_Slot = 5;
    static constexpr int Chart_Width = 459, Chart_Height = 313;
    static constexpr int Strip_Width = 41, Rain_Width = 409, Rain_Height = 17;
    static constexpr int Filter_Kind = 5;

    // ---- Controls
    plat::PaintBox PBBT;
    plat::Image HiddenBT;
    plat::PaintBox AngMonPB;
    plat::Image AngMonHidden;
    plat::PaintBox BTDispRFPB;
    plat::Image BTDispRFHidden;
    plat::Label RFLabel;
    plat::Label Label15, Label21, Label16, Label20, Label17, Label19;  // the legend, in slot order below
    plat::Button BTLoadBut;
    plat::Panel BTFileName;
    plat::Button BTZBackBut, BTFilter;
    plat::Panel FilterStatus;
    // The info block's controls (Label1 .. Label6, Panel1, Panel2 are the block's own).
    plat::Label &BTStartDate = StartDate, &BTStartTime = StartTime, &BTEndDate = EndDate,
                &BTEndTime = EndTime;
    plat::Label &Label10 = TimeRefCaption, &Label8 = DurationCaption, &Label7 = SamplesCaption;
    plat::Panel &BTTimeRef = TimeRef, &BTDuration = Duration, &BTSamples = Samples;
    plat::Label Label11, Label13;  // the names the translation tables give the two axis captions
    plat::Panel BTBT, BTAng;
    plat::Button Button1, BitBtn1, Button2;
    plat::OpenDialog OpenBTFile;
    plat::Action STA_Display;

    // ---- Data
    std::string DisplayFileName;  // FileName, or the filter's copy
    std::array<std::int32_t, Slots> IndexEnabled{};
    Filter_Settings Filter{0, 1, 0, 1, 12, 5, 5.0f};
    int DisplayRuns = 0;  // how often the display action ran (the filter's hand-over runs it)

    plat::Label& Legend(int slot);

    // ---- Handlers
    void BTLoadButClick();
    void STA_DisplayExecute();
    void PBBTPaint() { Chart_Paint(); }
    void PBBTMouseDown(int x, int y) { Chart_Down(x, y); }
    void PBBTMouseMove(bool leftHeld, int x, int y) { Chart_Move(leftHeld, x, y); }
    void PBBTMouseUp() { Chart_Up(); }
    void BTZBackButClick() { Zoom_Back_Click(); }
    void BTFilterClick();
    void Button1Click();
    void Legend_Click(int slot);
    void Button2Click();

    // ---- Drawing
    void draw_Diagram_Frame() override;
    void draw_Value_Axis(float min, float max) override;
    void draw_CAPE_Axis();
    void fill_colorfield() override;

  protected:
    void Show_Readouts(int x, int y) override;

  private:
    void Build_Layout();
    void Bind_Events();
    void Clear_Rain_Strip();
    void Rain_Mark(int prevX, int curX, std::uint8_t flag);
};

extern plat::Lazy_Form<TBTDisp> BTDisp;
