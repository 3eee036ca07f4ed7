// The family of stored-file chart windows that draw brightness temperature over time and channel
// frequency (brightness temperatures, water-vapour line, oxygen line): one colour field with the
// elevation line, contour levels, the rain strip and the colour legend; zoom, read-outs and the
// picks of one sample or one channel for the companion windows. Nothing of the records is kept:
// every drawing and every pick reads the file again.
//
// What differs between the members is a table (`Spectral_Viewer_Kind`: texts, sizes, requester
// codes, tables, axis fallback, zoom thresholds, colour scale and contour labels) and a few hooks:
// the file test and open, the steps after the channels are read, what a picked sample does and
// which companion windows are shown and closed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "files/Files.h"
#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Menu.h"
#include "platform/OpenDialog.h"
#include "platform/ReadBuffer.h"
#include "viewers/frame/ColourField.h"
#include "viewers/frame/FieldTools.h"
#include "viewers/frame/LanguageRedraw.h"
#include "viewers/frame/ViewerFrame.h"
#include "viewers/frame/ViewerInfoPanels.h"
#include "viewers/profiles/TFilter.h"

// The defaults are those of the water-vapour band that the brightness-temperature and the
// water-vapour-line charts share; an entry names what it does otherwise.
struct Spectral_Viewer_Kind {
    const char* Caption;
    int Client_Width, Client_Height;
    const char* Font_Name = "MS Sans Serif";
    bool Bold = false;
    int Caption_Format;  // entry of the main window's format table, and its fallback
    const char* Caption_Fallback;
    int Wrong_Type_Text;
    const char* Wrong_Type_Fallback;
    const char* Context_Sample;
    const char* Context_Field;
    const char* Open_Filter;
    const char* Close_Caption = "&Close";
    const char* Frequency_Caption = "Frequ.:";
    int Places;  // sample tables: n temperatures and the angle field
    int Zoom_Capacity;
    int Requester_Entry, Requester_Filter, Requester_Axis;  // no colour-axis dialog when 0
    // Record layout: header of Header_Fixed + Header_Per_Channel x n bytes, records 9 + 4n.
    int Header_Fixed = 24, Header_Per_Channel = 4;
    int Least_Zoom_Height = 5;  // pixels a band must be taller than
    // A frequency window narrower than this is labelled, and kept, as the fallback window.
    float Least_Axis_Span = 1.0f, Fallback_Low = 22.0f, Fallback_High = 32.0f;
    float Default_Low = 22.0f, Default_High = 30.0f, Default_Min = 5.0f, Default_Max = 55.0f;
    bool User_Colour_Scale = true;     // else always the file's range
    bool One_Label_Per_Level = false;  // else labels near the left, the middle and the right
    bool Draw_On_Show = true;          // else the empty chart is drawn on activation
    int Bottom_Row_Top = 409, Close_Left = 568, Close_Top;
};

class Spectral_Chart_Viewer : public plat::Form, public viewer::Info_Block, public viewer::Field_Tools {
  public:
    static constexpr int Table_Places = 200;

    explicit Spectral_Chart_Viewer(const Spectral_Viewer_Kind& kind);
    const Spectral_Viewer_Kind& Kind;
    int Most_Channels() const { return Kind.Places - 1; }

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
    // The info block's controls (Label1 .. Label6, Panel1, Panel2 are the block's own).
    plat::Label &WVLStartDate = StartDate, &WVLStartTime = StartTime, &WVLEndDate = EndDate,
                &WVLEndTime = EndTime;
    plat::Label &Label10 = TimeRefCaption, &Label8 = DurationCaption, &Label7 = SamplesCaption;
    plat::Panel &WVLTimeRef = TimeRef, &WVLDuration = Duration, &WVLSamples = Samples;
    plat::Label Label11, Label9, Label13, Label15;
    plat::Panel WVLAng, WVLLayers, WVLFreq;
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
    int DisplayRuns = 0;             // display actions run so far: tells whether the filter showed a file
    std::uint8_t SingleChannel = 0;  // only the brightness-temperature viewer draws one channel
    std::int32_t SampleCount = 0;
    std::int32_t ChannelCount = 0;
    std::array<float, Table_Places> Frequencies{};
    std::int32_t FileStartTime = 0, FileEndTime = 0;
    float FileMinValue, FileMaxValue;
    std::int32_t AutoColorScale = 1;
    float ColorScaleMin = 0.0f, ColorScaleMax = 300.0f;
    float ColorFactor = 0;
    std::int32_t WindowStartTime = 0, WindowEndTime = 7400;
    float FreqLow, FreqHigh;
    // The frequency window the display left (the file's after a new file, the kept zoom's after
    // a filter); zooming leaves it.
    float FileFreqLow, FileFreqHigh;
    std::int32_t SelectedTime = 0;
    float SelectedFrequency = 0;
    std::array<float, Table_Places> SampleBT{};
    std::array<float, Table_Places> ChannelMin{}, ChannelMax{};
    int ShowContours = 0;
    int BlankAngle = 0;
    // The seven filter settings; the configuration sets and stores them.
    Filter_Settings Filter;
    viewer::Language_Redraw Axis_Texts{[this] { draw_Time_Axis(WindowStartTime, WindowEndTime); }};

    viewer::Chart_Geometry Geometry() const override { return {PBWVL.Width(), PBWVL.Height()}; }
    viewer::View Window() const override { return {WindowStartTime, WindowEndTime, FreqLow, FreqHigh}; }
    FrameGeometry Record_Geometry(int n) const {
        return {Kind.Header_Fixed + Kind.Header_Per_Channel * static_cast<std::int64_t>(n),
                9 + 4 * static_cast<std::int64_t>(n)};
    }

    // ---- Life cycle and loading
    void FormShow();
    void FormClose();
    void WVLLoadButClick();
    void WVL_DisplayExecute();
    // The record at or after t into sample (n temperatures, then the angle field).
    void get_Bt_Array(std::int32_t t, float* sample) { Read_Sample(t, sample); }
    void WVLFilterClick();
    void BitBtn1Click();

    // ---- Drawing
    void Activate_Graph();
    void draw_Frequency_Axis(float low, float high);
    void draw_Time_Axis(std::int32_t start, std::int32_t end);
    void draw_Color_Scale(float lo, float hi);
    void set_BTMon_Ang_axis();
    // The colour field drawn from the file; beside (when given) is what is drawn after it, the
    // value and time strips afresh among it: drawn while the field's slices are.
    void fill_colorfield(const std::function<void()>& beside = {});
    int get_Color_Index(float v) const;

    // ---- Tools (the mouse, the zoom and the picks are the frame's tool set)
    void EditorBoxExecute();
    void WVLLegendClick();
    void RescaleColorAxisExecute();
    void AddAngButClick();
    void DelAngButClick();
    void Button2Click();
    void Button3Click();
    void BlankShowClick();

  protected:
    // ---- Hooks of the members
    virtual bool Test_File() = 0;
    virtual bool Open_File(BRT_File_Info& info) = 0;
    // After the file's channels are in Frequencies (the frequency list is made from them after).
    virtual void Channels_Loaded(const BRT_File_Info&) {}
    // A sample taken at t, by the mouse or by the date-and-time entry.
    virtual void Take_Sample(std::int32_t t);
    // After a sample picked with the mouse is shown in the sample window.
    virtual void Mouse_Sample_Shown() {}
    virtual plat::Form* Sample_Form() const = 0;
    virtual plat::Form* Channel_Form() const = 0;

    // The record index read, or nothing when nothing was read (the sample is left as it was).
    std::optional<std::int64_t> Read_Sample(std::int32_t t, float* sample);
    viewer::Colour_Scale Scale() const;
    float Legend_Low() const {
        return Kind.User_Colour_Scale && AutoColorScale != 1 ? ColorScaleMin : FileMinValue;
    }
    float Legend_High() const {
        return Kind.User_Colour_Scale && AutoColorScale != 1 ? ColorScaleMax : FileMaxValue;
    }

    // ---- The tool set's hooks
    void Show_Window(const viewer::View& v) override;
    void Redraw_Field_And_Axes() override;
    viewer::Zoom_Rule Field_Zoom_Rule() const override;
    void Sample_Picked(std::int32_t t) override;
    void Channel_Picked(int y) override;
    void Show_Readouts(int x, int y) override;

  private:
    void Build_Layout();
    // fill_colorfield's drawing; besideDrawn: beside was drawn with the field's slices.
    void Draw_Field(const std::function<void()>& beside, bool& besideDrawn);
    // The frequency and time axes of the window.
    void Draw_Axes();
    // The file's name, its info panels and the list of its channels (as drawn) in the window.
    void Show_File(const BRT_File_Info& info);
    void Bind_Events();
    // The records of the last drawing's window, kept while the window is open: a redraw (a zoom,
    // a new colour scale) reads into pages already mapped.
    plat::ReadBuffer FieldRecords;
};
