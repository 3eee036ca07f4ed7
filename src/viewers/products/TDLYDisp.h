// The "Atmospheric Attenuation" window: a stored attenuation file (ATN, or ATS of the spectrum
// channels, one layout) as a time x frequency colour field, the attenuation linear in frequency
// between neighbouring channels, with the elevation trace across it and its scale at the right,
// the rain strip and the colour legend under it; rubber-band zoom with a bounded history, the
// frequency and elevation read-out, and the pick of a frequency whose time series the
// "Attenuation Time Series" window draws. Nothing of the records is kept: every drawing reads
// the file again.
//
// The drawing is in TDLYDispField.cpp, the mouse and the colour axis in TDLYDispTools.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "files/Files.h"
#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "platform/OpenDialog.h"
#include "viewers/frame/ColourField.h"
#include "viewers/frame/LanguageRedraw.h"
#include "viewers/frame/ViewerFrame.h"
#include "viewers/frame/ViewerInfoPanels.h"

constexpr int ATN_Max_Frequencies = 100;  // the channel tables take no more

class TDLYDisp : public plat::Form, public viewer::Info_Block {
  public:
    TDLYDisp();

    // ---- Controls
    plat::PaintBox PBWVL{this};
    plat::Image HiddenWVL{this};
    plat::PaintBox AngMonPB{this};
    plat::Image AngMonHidden{this};
    plat::Label Label12{this, "RF:"};
    plat::PaintBox WVLDispRFPB{this};
    plat::Image WVLDispRFHidden{this};
    plat::PaintBox WVLLegend{this};
    plat::Image WVLHiddenLegend{this};
    plat::Button ATNLoadBut{this, "&Load Attenuation Chart"};
    plat::Panel ATNFileName{this};
    plat::Button ATNZBackBut{this, "Zoom &Out"};
    plat::Button BlankShow{this, "Bl&ank Angle"};
    plat::Button Button1{this, "&Time Series"};
    plat::Button ATNCloseBut{this, "&Close"};
    plat::Button BitBtn1{this, "?"};
    // The info block's controls under this window's names.
    plat::Label &ATNStartDate = StartDate, &ATNStartTime = StartTime, &ATNEndDate = EndDate,
                &ATNEndTime = EndTime;
    plat::Panel &ATNTimeRef = TimeRef, &ATNDuration = Duration, &ATNSamples = Samples;
    // The captions carry the names the translation tables give them.
    plat::Label Label9{this, "Retrieval:"};
    plat::Panel ATNRetrieval{this};
    plat::Label Label11{this, "Frequency:"}, Label13{this, "Date:"}, Label14{this, "Time:"},
        Label16{this, "Elev.:"}, Label15{this, "Freq. List:"};
    plat::Panel ATNFreq{this}, ATNDate{this}, ATNTime{this}, ATNAng{this};
    plat::ComboBox ATNFreqList{this};
    plat::OpenDialog OpenATNFile;
    plat::Action ATN_Display, RescaleColorAxis;

    // ---- The file and the view; the time-series window reads these.
    std::string FileName;
    std::int32_t FileLoaded = 0;
    std::int32_t SampleCount = 0;
    std::int32_t TimeStart = 0, TimeEnd = 7400;
    float ValMin = 22.0f, ValMax = 60.0f;  // the frequency window, GHz
    std::int32_t ChannelCount = 0;
    // GHz in file order; a single channel f is drawn as f - 1, f, f + 1 carrying one value.
    float ChannelFreq[ATN_Max_Frequencies] = {};
    std::uint8_t SingleChannel = 0;
    std::int32_t MouseMode = 0;  // 0 zoom and read-out, 2 frequency pick
    std::int32_t BlankAngle = 0;
    float SelectedFreq = 0;
    viewer::Zoom_History Zoom{100};
    viewer::Rubber_Band Band;
    viewer::Pick_Mode Pick;
    FrameGeometry File_Geometry{};  // header and record size of the loaded file

    // ---- Colour axis: the automatic range (widened by every file loaded) or the user's
    // (kept in the configuration file).
    std::int32_t AutoColorAxis = 1;
    float AutoColorMin = 0.0f, AutoColorMax = 20.0f;
    float UserColorMin = 0.0f, UserColorMax = 100.0f;
    float ColorFactor = 0;
    // Per channel, the smallest and largest attenuation drawn in the current view.
    float ViewMin[ATN_Max_Frequencies] = {}, ViewMax[ATN_Max_Frequencies] = {};

    viewer::Language_Redraw Axis_Texts{[this] { draw_Time_Axis(TimeStart, TimeEnd); }};

    viewer::Chart_Geometry Geometry() const { return {PBWVL.Width(), PBWVL.Height()}; }
    viewer::View Window() const { return {TimeStart, TimeEnd, ValMin, ValMax}; }
    // The channel list the field is drawn over: three entries for a single channel.
    int Field_Channels() const { return SingleChannel == 1 ? 3 : ChannelCount; }
    float Range_Min() const { return AutoColorAxis == 1 ? AutoColorMin : UserColorMin; }
    float Range_Max() const { return AutoColorAxis == 1 ? AutoColorMax : UserColorMax; }

    // ---- Life cycle, loading
    void FormShow();
    void FormClose();
    void ATNLoadButClick();
    void ATN_DisplayExecute();
    void BitBtn1Click();

    // ---- Drawing
    void draw_Diagram_Frame();
    void draw_Value_Axis(float minimum, float maximum);
    void draw_Time_Axis(std::int32_t start, std::int32_t end);
    void draw_Angle_Scale();
    void fill_colorfield();
    int Color_Index(float value) const;
    void draw_Color_Legend(float minimum, float maximum);
    void WVLLegendClick();
    void RescaleColorAxisExecute();

    // ---- Mouse, picks
    void PBWVLMouseDown(plat::MouseButton button, int x, int y);
    void PBWVLMouseMove(bool leftHeld, int x, int y);
    void PBWVLMouseUp();
    void ATNZBackButClick();
    void Button1Click();
    void BlankShowClick();

  private:
    void Build_Layout();
    void Bind_Events();
    void Redraw_Field_And_Axes();
    void Show_View(const viewer::View& v);
    // A frequency window under 1 GHz becomes 22 .. 32 GHz; true when it did.
    bool Widen_Narrow_Window();
    float drawnColourLow_ = 0;  // the colour range's low end of the field last drawn
};

extern plat::Lazy_Form<TDLYDisp> DLYDisp;
