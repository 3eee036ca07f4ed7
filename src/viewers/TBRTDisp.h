// The "Brightness Temperature Chart" window: one stored BRT or SPC file as a colour field of
// brightness temperature over time and channel frequency, with the elevation line, contour
// levels, the rain strip and the colour legend; zoom, read-outs and the picks of one sample or one
// channel for the companion windows. Nothing of the records is kept: every drawing and every pick
// reads the file again.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Menu.h"
#include "platform/OpenDialog.h"
#include "viewers/ColourField.h"
#include "viewers/TFilter.h"
#include "viewers/ViewerFrame.h"

class TBRTDisp : public plat::Form {
  public:
    TBRTDisp();

    static constexpr int Places = 200;  // the sample tables: n temperatures and the angle field
    static constexpr int Most_Channels = Places - 1;
    static constexpr int Zoom_Capacity = 200;
    static constexpr int Requester_Entry = 8, Requester_Filter = 8, Requester_Axis = 12;

    // ---- Controls
    plat::PaintBox PBWVL;
    plat::Image HiddenWVL;
    plat::PaintBox AngMonPB;
    plat::Image AngMonHidden;
    plat::Label Label12;
    plat::PaintBox WVLDispRFPB;
    plat::Image WVLDispRFHidden;
    plat::PaintBox WVLLegend;
    plat::Image WVLHiddenLegend;
    plat::Label Label1, Label2;
    plat::Panel Panel1, Panel2;
    plat::Label Label3, Label4, Label5, Label6;  // "Date (D:M:Y):" / "Time (H:M:S):" in both panels
    plat::Label WVLStartDate, WVLStartTime, WVLEndDate, WVLEndTime;
    plat::Label Label10, Label8, Label7, Label11, Label9, Label13, Label15;
    plat::Panel WVLTimeRef, WVLDuration, WVLSamples, WVLAng, WVLLayers, WVLFreq;
    plat::ComboBox WVLFreqList;
    plat::Button WVLLoadBut;
    plat::Panel WVLFileName;
    plat::Button WVLFilter;
    plat::Panel FilterStatus;
    plat::Button BlankShow, WVLZBackBut, WVLSelBut, ButWVLDispTS;
    plat::GroupBox GroupBox1;
    plat::Button AddAngBut, DelAngBut, Button2, Button3;
    plat::ComboBox AngCB;
    plat::Button BitBtn1, Button1;
    plat::OpenDialog OpenWVLFile;
    plat::Action RescaleColorAxis, WVL_Display, CursorSelect, EditorBox;
    plat::PopupMenu PopupMenu1;

    // ---- Data
    std::string SourceFileName, DisplayFileName;
    int ChartShown = 0;
    int DisplayRuns = 0;  // display actions run so far: tells whether the filter showed a file
    std::uint8_t SpectrumMode = 0;
    std::uint8_t SingleChannel = 0;
    std::int32_t SampleCount = 0;
    std::int32_t ChannelCount = 0;
    std::array<float, Places> Frequencies{};
    std::int32_t FileStartTime = 0, FileEndTime = 0;
    float FileMinValue = 5.0f, FileMaxValue = 55.0f;
    std::int32_t AutoColorScale = 1;
    float ColorScaleMin = 0.0f, ColorScaleMax = 300.0f;
    float ColorFactor = 0;
    std::int32_t WindowStartTime = 0, WindowEndTime = 7400;
    float FreqLow = 22.0f, FreqHigh = 30.0f;
    viewer::Zoom_History Zoom{Zoom_Capacity};
    viewer::Rubber_Band Band;
    viewer::Pick_Mode Pick;
    std::int32_t SelectedTime = 0;
    float SelectedFrequency = 0;
    std::array<float, Places> SampleBT{};
    std::int32_t SisterChannelCount = 0;
    std::array<float, Places> SisterFrequencies{};
    std::array<float, Places> SisterBT{};
    std::array<float, Places> ChannelMin{}, ChannelMax{};
    int ShowContours = 0;
    int BlankAngle = 0;
    // The seven filter settings; the configuration sets and stores them.
    Filter_Settings Filter;

    int ZoomLevel() const { return Zoom.Level(); }
    viewer::Chart_Geometry Geometry() const { return {PBWVL.Width(), PBWVL.Height()}; }
    viewer::View Window() const { return {WindowStartTime, WindowEndTime, FreqLow, FreqHigh}; }

    // ---- Life cycle and loading
    void FormShow();
    void FormClose();
    void WVLLoadButClick();
    void WVL_DisplayExecute();
    // The record at or after t into sample (n temperatures, then the angle field); in spectrum
    // mode the sister BRT record of the same index into sister.
    void get_Bt_Array(std::int32_t t, float* sample, float* sister);
    void WVLFilterClick();
    void BitBtn1Click();

    // ---- Drawing
    void Activate_Graph();
    void draw_Frequency_Axis(float low, float high);
    void draw_Time_Axis(std::int32_t start, std::int32_t end);
    void draw_Color_Scale(float lo, float hi);
    void set_BTMon_Ang_axis();
    void fill_colorfield();
    int get_Color_Index(float v) const;

    // ---- Tools
    void PBWVLMouseDown(plat::MouseButton button, int x, int y);
    void PBWVLMouseMove(bool leftHeld, int x, int y);
    void PBWVLMouseUp();
    void WVLZBackButClick();
    void WVLSelButClick();
    void CursorSelectExecute();
    void EditorBoxExecute();
    void ButWVLDispTSClick();
    void WVLLegendClick();
    void RescaleColorAxisExecute();
    void AddAngButClick();
    void DelAngButClick();
    void Button2Click();
    void Button3Click();
    void BlankShowClick();

  private:
    void Build_Layout();
    void Bind_Events();
    void Redraw_Field_And_Axes();
    void Show_Window(const viewer::View& v);
    viewer::Colour_Scale Scale() const;
    void Enable_Tools(bool shown);
    void Read_Sister(std::int64_t index, float* sister);
};

extern TBRTDisp* BRTDisp;
