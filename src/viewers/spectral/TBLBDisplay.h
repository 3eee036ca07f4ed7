// The "Boundary Layer Scan Brightness Temperatures" window: one stored BLB file as a colour field
// of one channel's brightness temperature over time and elevation angle, with the rain strip and
// the colour legend; zoom, and the picks of one scan or one elevation for the companion windows.
// Nothing of the records is kept: every drawing and every pick reads the file again.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "files/Files.h"
#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "platform/Menu.h"
#include "platform/OpenDialog.h"
#include "viewers/frame/ColourField.h"
#include "viewers/frame/FieldTools.h"
#include "viewers/frame/LanguageRedraw.h"
#include "viewers/frame/ViewerFrame.h"
#include "viewers/frame/ViewerInfoPanels.h"

class TBLBDisplay : public plat::Form, public viewer::Info_Block, public viewer::Field_Tools {
  public:
    TBLBDisplay();

    static constexpr int Rows = 100;                       // the row tables: m + 1 elevations
    static constexpr int Most_Angles = Viewer_Angles - 1;  // the file-information record's angle list
    static constexpr int Most_Channels = Viewer_Channels;
    static constexpr int Zoom_Capacity = 100;
    static constexpr int Requester_Entry = 6;

    // ---- Controls
    plat::PaintBox PBWVL;
    plat::Image HiddenWVL;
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
    plat::Label Label11, Label9, Label15, Label13, Label14;
    plat::Panel WVLAng, WVLLayers, AziAng, WVLFileName;
    plat::ComboBox WVLFreqList, WVLAngList;
    plat::Button WVLLoadBut, WVLZBackBut, WVLSelBut, ButWVLDispTS, WVLCloseBut, BitBtn1;
    plat::OpenDialog OpenWVLFile;
    plat::Action BLB_Display, CursorSelect, EditorBox;
    plat::PopupMenu PopupMenu1;

    // ---- Data
    std::string DisplayFileName;
    std::int32_t FileStartTime = 0, FileEndTime = 0;
    std::int32_t SelectedTime = 0;
    std::int32_t WindowStartTime = 0, WindowEndTime = 7400;
    float ElevLow = 0.0f, ElevHigh = 90.0f;
    float FileMinValue = 285.0f, FileMaxValue = 300.0f;
    float ColorFactor = 0;
    std::int32_t SampleCount = 0, ChannelCount = 0, AngleCount = 0;
    std::int32_t SelectedRecord = 0;
    std::array<float, Rows> SampleBT{};
    std::array<float, Rows> Elevations{};
    std::array<float, Rows> RowMin{}, RowMax{};
    float SelectedElevation = 0;
    float ProfileElevLow = 0, ProfileElevHigh = 0;
    // The header of the file whose layout the lists show; cleared when a file is refused, so that
    // nothing reads a rejected file with the previous file's layout.
    BLB_File_Info Data_File_Info;
    bool LayoutKnown = false;
    viewer::Language_Redraw Axis_Texts{[this] { draw_Time_Axis(WindowStartTime, WindowEndTime); }};

    viewer::Chart_Geometry Geometry() const override { return {PBWVL.Width(), PBWVL.Height()}; }
    viewer::View Window() const override { return {WindowStartTime, WindowEndTime, ElevLow, ElevHigh}; }

    // ---- Life cycle and loading
    void FormShow();
    void FormClose();
    void WVLLoadButClick();
    void BLB_DisplayExecute();
    void WVLFreqListChange();
    // The m + 1 values of the shown channel of the first record at or after t, in row order.
    void get_Bt_Array(std::int32_t t, float* out);
    void BitBtn1Click();

    // ---- Drawing
    void Activate_Graph();
    void fill_colorfield();
    int get_Color_Index(float tb) const;
    void draw_Color_Scale(float maximum, float minimum);
    void draw_Frequency_Axis(float high, float low);
    void draw_Time_Axis(std::int32_t start, std::int32_t end);

    // ---- Tools (the mouse, the zoom and the picks are the frame's tool set)
    void EditorBoxExecute();

  protected:
    void Show_Window(const viewer::View& v) override;
    void Redraw_Field_And_Axes() override;
    viewer::Zoom_Rule Field_Zoom_Rule() const override;
    void Sample_Picked(std::int32_t t) override;
    void Channel_Picked(int y) override;

  private:
    void Build_Layout();
    void Bind_Events();
    void Show_Channel();
    void Refuse(const BLB_File_Info& info);
    viewer::Colour_Scale Scale() const;
    // Byte offset of the shown channel's block in a record.
    std::int64_t Block_Offset() const;
};

extern plat::Lazy_Form<TBLBDisplay> BLBDisplay;
