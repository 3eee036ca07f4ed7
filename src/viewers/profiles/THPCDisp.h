// The "Absolute Humidity Profiles" window: a stored humidity profile file as a time x altitude
// colour field (absolute humidity, or the relative-humidity block behind it), with contour
// lines, the colour legend and the rain strip; rubber-band zoom with a bounded history, the
// altitude read-out, the data filter, and the picks of a profile (for the single-profile window)
// and of an altitude (for the time-series window). Nothing of the records is kept: every drawing
// and every pick reads the file again.
//
// The drawing is in THPCDispField.cpp, the mouse, the picks and the single-profile controls in
// THPCDispPicks.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/Files.h"
#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "platform/Menu.h"
#include "platform/OpenDialog.h"
#include "viewers/frame/ColourField.h"
#include "viewers/frame/ViewerFrame.h"
#include "viewers/profiles/TFilter.h"

constexpr int HPC_Max_Levels = 100;
constexpr int HPC_Max_Contours = 100;  // the level lists take no more entries

class THPCDisp : public plat::Form {
  public:
    THPCDisp();

    // ---- Controls
    plat::PaintBox PBHum{this};
    plat::Image HiddenHum{this};
    plat::Label Label12{this, "RF:"};
    plat::PaintBox HPCDispRFPB{this};
    plat::Image HPCDispRFHidden{this};
    plat::PaintBox HumLegend{this};
    plat::Image HumHiddenLegend{this};
    plat::Button HumLoadBut{this, "&Load Profile Chart"};
    plat::Panel HPCFileName{this};
    plat::Button Temp2LoadBut{this, "&Load 2nd Profile"};
    plat::Panel TPCFile2Name{this};
    plat::Button Prof2OnOff{this, "OFF"};
    plat::Button Button1{this, "&Import RS Data"};
    plat::Panel Panel3{this};
    plat::Button HumFilter{this, "&Filter"};
    plat::Panel FilterStatus{this};
    plat::Button HumZBackBut{this, "Zoom &Out"};
    plat::Button DispRadDataBut{this, "&Display RS Data"};
    plat::Button HumSelBut{this, "&Select Profile"};
    plat::Button ButHPCDispTS{this, "&Time Series"};
    plat::Label Label1{this, "Start Recording:"}, Label2{this, "End Recording:"};
    plat::Panel Panel1{this}, Panel2{this};
    plat::Label Label3{&Panel1, "Date (D:M:Y):"}, Label4{&Panel1, "Time (H:M:S):"};
    plat::Label Label5{&Panel2, "Date (D:M:Y):"}, Label6{&Panel2, "Time (H:M:S):"};
    plat::Label HPCStartDate{&Panel1, "----"}, HPCStartTime{&Panel1, "----"};
    plat::Label HPCEndDate{&Panel2, "----"}, HPCEndTime{&Panel2, "----"};
    plat::Label Label7{this, "Time Reference:"}, Label8{this, "Duration:"}, Label9{this, "Samples:"};
    plat::Label Label10{this, "Retrieval:"}, Label11{this, "Altitude Layers:"};
    plat::Label Label13{this, "Altitudes:"}, Label14{this, "Altitude:"};
    plat::Panel HPCTimeRef{this}, HPCDuration{this}, HPCSamples{this}, HPCRetrieval{this}, HPCLayers{this};
    plat::ComboBox HPCAltList{this};
    plat::Panel HumAlt{this};
    plat::GroupBox GroupBox1{this, "Humidity Contours"};
    plat::Button AddAngBut{&GroupBox1, "&Add"}, DelAngBut{&GroupBox1, "&Del"};
    plat::Button Button2{&GroupBox1, "&Redr."}, Button3{&GroupBox1, "ON"};
    // Contour levels of absolute and relative humidity (kept in text order).
    plat::ComboBox AngCB{&GroupBox1};
    plat::ComboBox RHPCConts{&GroupBox1};
    plat::Button RelHumBut{this, "&Rel. Hum."};
    plat::Button Button4{this, "&Quit"};
    plat::Button BitBtn1{this, "?"};
    plat::Panel RSMatchMarker{this};
    plat::OpenDialog OpenHPCFile;
    plat::Action HPC_Display, RescaleColorAxis, CursorSelect, EditorBox;
    plat::PopupMenu PopupMenu1{this};

    // ---- Colour axis: one automatic-range flag for both quantities, a manual range for each
    // (saved in the configuration file), the automatic ranges from the file's header.
    std::int32_t AutoColorScale = 1;
    float AHColorMin = 0, AHColorMax = 10;
    float RHColorMin = 0, RHColorMax = 100;
    static constexpr float First_Colour_Min = 2.0f, First_Colour_Max = 15.0f;
    float AutoColorMin = First_Colour_Min, AutoColorMax = First_Colour_Max;
    float RHAutoColorMin = 0, RHAutoColorMax = 0;
    float ColorFactor = 0;
    std::int32_t ContoursOn = 0;
    Filter_Settings AHFilter, RHFilter;

    // Copies the profile of the displayed file at or after time (in the current humidity mode)
    // into buffer (room for LevelCount values); the buffer stays as it was when the file cannot
    // be read.
    void get_Temp_Array(std::int32_t time, float* buffer);

    // ---- The file and the view; the single-profile and time-series windows read these.
    std::string FileName, ShortFileName;
    std::string DisplayFileName;
    std::int32_t FileLoaded = 0;
    std::int32_t HasRHBlock = 0;
    std::int32_t RHBlockOffset = 0;
    std::int32_t ShowRH = 0;  // 0 absolute, 1 relative humidity
    std::int32_t SampleCount = 0;
    std::int32_t LevelCount = 0;
    std::int32_t Altitudes[HPC_Max_Levels] = {};
    std::int32_t TimeStart = 0, TimeEnd = 7400;
    std::int32_t FileTimeStart = 0, FileTimeEnd = 0;
    std::int32_t ValMin = 0, ValMax = 10000;  // height axis, m
    // Per level, the smallest and largest value of the current view.
    float ViewMin[HPC_Max_Levels] = {}, ViewMax[HPC_Max_Levels] = {};
    std::int32_t MouseMode = 0;
    std::int32_t SelectedTime = 0, SelectedAltitude = 0;
    std::string SecondFileName;
    std::uint8_t SecondProfileOn = 0;
    std::int32_t ShowRSData = 0;
    std::int32_t RSLevelCount = 0;
    std::uint8_t RSMatch = 0;
    viewer::Zoom_History Zoom{100};
    viewer::Rubber_Band Band;
    viewer::Pick_Mode Pick;
    viewer::Language_Redraw Axis_Texts{[this] { draw_Time_Axis(TimeStart, TimeEnd); }};

    viewer::Chart_Geometry Geometry() const { return {PBHum.Width(), PBHum.Height()}; }
    viewer::View Window() const {
        return {TimeStart, TimeEnd, static_cast<float>(ValMin), static_cast<float>(ValMax)};
    }
    // Where the shown quantity's records begin: behind the header, or in the second block.
    FrameGeometry Block_Geometry() const;
    // The colour range in use (min, max) of the shown quantity.
    float Range_Min() const;
    float Range_Max() const;

    // ---- Life cycle, loading
    void FormShow();
    void FormClose();
    void HumLoadButClick();
    void HPC_DisplayExecute();
    void RelHumButClick();
    void HumFilterClick();
    void BitBtn1Click();

    // ---- Drawing
    void draw_Diagram_Frame();
    void draw_Value_Axis(std::int32_t min, std::int32_t max);
    void draw_Time_Axis(std::int32_t start, std::int32_t end);
    void fill_colorfield();
    int Color_Index(float value) const;
    bool check_Contour_Level(const double corners[4], double level) const;
    void draw_Color_Legend(float minimum, float maximum);
    void HumLegendClick();
    void RescaleColorAxisExecute();
    void AddAngButClick();
    void DelAngButClick();
    void Button2Click();
    void Button3Click();

    // ---- Mouse, picks, single-profile controls
    void PBHumMouseDown(plat::MouseButton button, int x, int y);
    void PBHumMouseMove(bool leftHeld, int x, int y);
    void PBHumMouseUp();
    void HumZBackButClick();
    void HumSelButClick();
    void CursorSelectExecute();
    void EditorBoxExecute();
    void ButHPCDispTSClick();
    void Temp2LoadButClick();
    void Prof2OnOffClick();
    void Button1Click();
    void DispRadDataButClick();
    void FormDblClick();

  private:
    void Build_Layout();
    void Bind_Events();
    void Redraw_Field_And_Axes();
    void Show_View(const viewer::View& v);
    void Enable_Tools(bool loaded);
    void Hand_To_Filter(bool apply);
    plat::ComboBox& Shown_Levels() { return ShowRH == 1 ? RHPCConts : AngCB; }
    std::vector<double> Contour_Levels();
    FrameGeometry file_{};       // header and record size of the loaded file
    std::int64_t rhOffset_ = 0;  // RHBlockOffset without the int32 member's limit
    int displayRuns_ = 0;        // tells whether the filter showed a file
};

extern plat::Lazy_Form<THPCDisp> HPCDisp;
