// What the three time-height profile viewers (full-troposphere and boundary-layer temperature,
// liquid water) have in common: the window with its chart, legend and rain strip, the loading and
// display of one profile file, the colour field with its contours, the zoom, the picks and the
// hand-over to the data filter. Their single-profile and altitude time-series windows read the
// members below through the viewer's form variable when they are shown, so the twins carry the
// same names.
//
// What differs between the twins is a table (`Time_Height_Kind`: texts, sizes, file type, axis
// and zoom rules, colour ranges, label formats, requester codes) and a few hooks: the windows a
// pick shows and the windows closed with the viewer. The controls carry the names of the
// full-troposphere viewer; the twins add their own names as references to them. Nothing of the
// records is kept: every drawing and every pick reads the file again.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "files/Configuration.h"
#include "files/Files.h"
#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Menu.h"
#include "platform/OpenDialog.h"
#include "viewers/frame/ViewerFrame.h"
#include "viewers/profiles/TFilter.h"

namespace viewer {
class Single_Profile_Frame;
class Level_Series_Form;
}  // namespace viewer

constexpr int Time_Height_Max_Levels = 100;
constexpr int Time_Height_Zoom_Levels = 100;
// The contour-level list is bounded: a redraw walks every level through every cell.
constexpr int Time_Height_Max_Contours = 200;

struct Time_Height_Kind {
    const char* Caption;
    int Client_Width, Client_Height;
    int Caption_Format;  // entry of the main window's format table, and its fallback
    const char* Caption_Fallback;
    bool (Files::*Test)(const std::string&);
    bool (Files::*Open)(const std::string&, Product_File_Info*);
    int Wrong_Type_Text;
    const char* Wrong_Type_Fallback;
    const char* Unit;   // the routine text of the file-layer calls: "TPCDispWin --> TTempProf::..."
    const char* Class;  // "TTempProf"
    const char* Open_Filter;
    std::int32_t Default_Alt_Min, Default_Alt_Max;
    float Default_File_Min, Default_File_Max;    // the file's range until a file is shown
    float Default_Color_Min, Default_Color_Max;  // the manual colour range
    const char* Contour_Caption;
    Contour_Default Contours;
    bool Temperature;  // second profile and radiosonde overlay
    // The altitude axis: a span below this (or above 20000 m) resets the window to 0 .. Reset_Alt_Max.
    std::int32_t Least_Alt_Span, Reset_Alt_Max;
    std::int32_t Least_Display_Span;  // a file's time window is widened to at least this
    const char* Legend_Unit;
    int Legend_Unit_X;
    const char* Legend_Format;
    const char* Contour_Label_Format;
    bool Signed_Rain_Flag;    // the flag byte as signed: a negative odd byte is no rain
    float Least_Colour_Span;  // a narrower colour range becomes the default range (0: none)
    float Axis_Lowest, Axis_Highest, Axis_Least_Span;
    std::int32_t Axis_Code;
    const char* Axis_Format;
    double Zoom_Least_Seconds, Zoom_Least_Metres;  // a band must span more
    std::int32_t Entry_Code, Filter_Code;
    float Contour_Low;  // accepted contour levels: Contour_Low (< or <=) v <= Contour_High
    bool Contour_Low_Included;
    float Contour_High;
    const char* Contour_Format;
    Filter_Settings Filter_Defaults;
    int Close_Top;  // the help and close buttons' row
};

class Time_Height_Viewer : public plat::Form {
  public:
    explicit Time_Height_Viewer(const Time_Height_Kind& kind);
    const Time_Height_Kind& Kind;

    // ---- Controls
    plat::PaintBox PBTemp1;
    plat::Image HiddenTemp1;
    plat::PaintBox Legend;
    plat::Image HiddenLegend;
    plat::Label Label12;  // "RF:"
    plat::PaintBox TPCDispRFPB;
    plat::Image TPCDispRFHidden;
    plat::Label Label1, Label2;
    plat::Panel Panel1, Panel2;
    plat::Label Label3, Label4, Label5, Label6;
    plat::Label TPCStartDate, TPCStartTime, TPCEndDate, TPCEndTime;
    plat::Label Label10, Label8, Label7, Label9, Label11, Label13, Label14;
    plat::Panel TPCTimeRef, TPCDuration, TPCSamples, TPCLayers, TPCRetrieval, TempAlt;
    plat::ComboBox TPCAltList;
    plat::Button TempLoadBut;
    plat::Panel TPCFileName;
    plat::Button TempFilter;
    plat::Panel FilterStatus;
    plat::Button TempZBackBut, TempSelBut, ButTPCDispTS;
    plat::GroupBox ContourGroup;
    plat::ComboBox AngCB;  // contour levels (kept in text order)
    plat::Button AddAngBut, DelAngBut, Button2, Button3;
    // The temperature viewers' second profile and radiosonde overlay (hidden in the liquid-water
    // viewer).
    plat::Button Temp2LoadBut, Prof2OnOff;
    plat::Panel TPCFile2Name;
    plat::Button ImportRSBut, DispRadDataBut;
    plat::Panel Panel3;  // the radiosonde file imported last
    plat::Button BitBtn1, CloseBut;
    plat::OpenDialog OpenTPCFile;
    plat::Action TPC_Display, RescaleColorAxis, CursorSelect, EditorBox;
    plat::PopupMenu PopupMenu1;

    // ---- State
    std::string OpenedFileName;    // the path chosen in the load dialog
    std::string FilterSourceName;  // the file the user chose, before any filtering
    std::string DisplayFileName;   // the file drawn (the filtered copy when filtered)
    viewer::Rubber_Band Band;      // ZoomX0 .. ZoomY1 and MouseState
    viewer::Zoom_History Zoom{Time_Height_Zoom_Levels};
    viewer::Pick_Mode Pick;  // CursorSelectMode and SavedCursor
    float ColorScale = 0;    // colour indices per value unit of the last drawing
    float FileValueMin, FileValueMax;
    std::int32_t ChartLoaded = 0;
    std::int32_t LevelCount = 0;
    std::int32_t LevelAltitude[Time_Height_Max_Levels] = {};
    std::int32_t ContoursOn = 0;
    Filter_Settings Filter;
    std::int32_t FileStartTime = 0, FileEndTime = 0;
    std::int32_t AutoColorScale = 1;
    std::int32_t ChartStartTime = 0;
    std::int32_t PickedTime = 0, PickedAltitude = 0;
    std::int32_t TimeStart = 0, TimeEnd = 7400;
    std::int32_t AltMin, AltMax;
    std::int32_t SampleCount = 0;
    float ColorMin, ColorMax;
    float PickedProfile[Time_Height_Max_Levels] = {};
    // Per-level extremes of the values drawn by the last colour field.
    float LevelMin[Time_Height_Max_Levels] = {}, LevelMax[Time_Height_Max_Levels] = {};
    std::int32_t CursorSelectMode = 0;  // 0 zoom, 1 profile pick, 2 altitude pick
    // Second profile and radiosonde overlay of the temperature viewers.
    std::string SecondFileName;
    std::uint8_t SecondProfileOn = 0;
    std::int32_t RSLevelCount = 0;
    std::int32_t RSShown = 0;
    std::uint8_t RSMatchMode = 0;
    viewer::Language_Redraw Axis_Texts{[this] { draw_Time_Axis(TimeStart, TimeEnd); }};

    int ZoomLevel() const { return Zoom.Level(); }
    viewer::Chart_Geometry Geometry() const { return {PBTemp1.Width(), PBTemp1.Height()}; }
    viewer::View Window() const {
        return {TimeStart, TimeEnd, static_cast<float>(AltMin), static_cast<float>(AltMax)};
    }
    FrameGeometry Record_Geometry() const {
        return {28 + 4 * std::int64_t{FileLevels}, 5 + 4 * std::int64_t{FileLevels}};
    }
    float Colour_Low() const { return AutoColorScale == 1 ? FileValueMin : ColorMin; }
    float Colour_High() const { return AutoColorScale == 1 ? FileValueMax : ColorMax; }
    // The contour levels of the list, in list order, at most Time_Height_Max_Contours.
    std::vector<double> Contour_Levels() const;

    // ---- Life cycle and loading
    void FormShow();
    void FormClose();
    void TempLoadButClick();
    void TPC_DisplayExecute();
    void BitBtn1Click();
    void ImportRSClick();
    // Fills Values[0 .. LevelCount-1] with the sample of DisplayFileName at or after Time (the
    // last sample after the end); leaves Values as they were when the file cannot be read.
    void get_Temp_Array(std::int32_t Time, float* Values);
    // The radiosonde import has loaded a sounding of levels levels for this viewer from the file
    // shown by its name: the overlay is switched on and its button enabled.
    void Radiosonde_Imported(std::int32_t levels, const std::string& fileName);

    // ---- Drawing
    void draw_Chart_Frame();
    void draw_Altitude_Axis(std::int32_t Low, std::int32_t High);
    void draw_Time_Axis(std::int32_t Start, std::int32_t End);
    void draw_Legend_Labels(float Low, float High);
    void fill_colorfield();
    int get_Color_Index(float Value) const;
    static bool check_Contour_Cell(const double* Corners, double Level);

    // ---- Tools
    void PBTemp1MouseDown(plat::MouseButton button, int x, int y);
    void PBTemp1MouseMove(bool leftHeld, int x, int y);
    void PBTemp1MouseUp();
    void TempZBackButClick();
    void TempSelButClick();
    void CursorSelectExecute();
    void EditorBoxExecute();
    void ButTPCDispTSClick();
    void TempFilterClick();
    void LegendClick();
    void RescaleColorAxisExecute();
    void AddAngButClick();
    void DelAngButClick();
    void Button2Click();
    void Button3Click();
    void Temp2LoadButClick();
    void Prof2OnOffClick();
    void DispRadDataButClick();

  protected:
    // The window a profile pick shows, and what follows once it is shown; the window an altitude
    // pick shows.
    virtual viewer::Single_Profile_Frame* Profile_Form() const = 0;
    virtual void Profile_Shown() {}
    virtual viewer::Level_Series_Form* Altitude_Form() const = 0;
    // The windows closed with the viewer: the two pick windows unless a viewer has more.
    virtual std::vector<plat::Form*> Companion_Forms() const;
    std::string Context(const char* routine) const;

  private:
    // The levels of the file shown. LevelCount and LevelAltitude are also written from outside
    // (the oxygen-line viewer hands its retrieved profile to the single-profile window through
    // them), so the drawing and the picks read the file by this copy, and a pick restores them.
    std::int32_t FileLevels = 0;
    std::int32_t FileAltitudes[Time_Height_Max_Levels] = {};
    void Build_Layout();
    void Bind_Events();
    void Enable_Tools(bool loaded);
    void Show_Window(const viewer::View& v);
    // A zoom's view shown and drawn; the view as drawn.
    viewer::View Show_And_Redraw(const viewer::View& v);
    void Redraw_Chart();
    void Take_Profile(std::int32_t t);
    void Refuse(const Product_File_Info& info);
};

// The boundary-layer viewer's names of the controls. The liquid-water viewer was made from it
// and carries the same names.
class Boundary_Layer_Named_Viewer : public Time_Height_Viewer {
  public:
    using Time_Height_Viewer::Time_Height_Viewer;

    plat::PaintBox& PBTempB = PBTemp1;
    plat::Image& HiddenTempB = HiddenTemp1;
    plat::PaintBox& LegendB = Legend;
    plat::Image& HiddenLegendB = HiddenLegend;
    plat::PaintBox& TPBDispRFPB = TPCDispRFPB;
    plat::Image& TPBDispRFHidden = TPCDispRFHidden;
    plat::Button& TempBLoadBut = TempLoadBut;
    plat::OpenDialog& OpenTPBFile = OpenTPCFile;
    plat::Action& TPB_Display = TPC_Display;
    plat::ComboBox& TPBAltList = TPCAltList;
    plat::Panel& TempBAlt = TempAlt;
    plat::Button& TempBZBackBut = TempZBackBut;
    plat::Button& TempBSelBut = TempSelBut;
    plat::Button& ButTPBDispTS = ButTPCDispTS;
    plat::Button& TempBFilter = TempFilter;
};
