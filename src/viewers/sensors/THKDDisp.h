// The "Housekeeping Data (HKD)" window: one stored housekeeping file (the master's HKD or the
// slave's .SL.HKD) as one of six panels over time: GPS position, four instrument temperatures,
// the two receiver stabilities, the free flash memory, the product quality flags and the
// instrument status flags. Each panel keeps its own zoom history; a rubber band zooms, a double
// click starts a pan that the next click ends, Zoom Out steps back. Nothing of the records is
// kept: every value range and every drawing reads the window's records from the file again.
// The drawing of the panels is in THKDDispDrawing.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "files/Files.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "platform/OpenDialog.h"
#include "viewers/frame/LanguageRedraw.h"
#include "viewers/frame/ViewerFrame.h"
#include "viewers/frame/ViewerInfoPanels.h"
#include "viewers/sensors/HousekeepingLayout.h"

class THKDDisp : public plat::Form, public viewer::Info_Block {
  public:
    THKDDisp();

    static constexpr int Panels = 6;
    static constexpr int Zoom_Capacity = 100;  // level 0 and 99 zoom or pan steps per panel
    enum Panel : int { GPS_Panel, Temps_Panel, Stab_Panel, Flash_Panel, Quality_Panel, Status_Panel };

    // ---- Controls
    plat::PaintBox HKDPB;
    plat::Image HKDHidden;
    // The info block's controls (Label1 .. Label6, Panel1, Panel2 are the block's own).
    plat::Label &HKDStartDate = StartDate, &HKDStartTime = StartTime, &HKDEndDate = EndDate,
                &HKDEndTime = EndTime;
    plat::Label &Label10 = TimeRefCaption, &Label8 = DurationCaption, &Label7 = SamplesCaption;
    plat::Panel &HKDTimeRef = TimeRef, &HKDDuration = Duration, &HKDSamples = Samples;
    plat::Label HKDT1, HKDT2, HKDT3, HKDT4;
    plat::Panel Message;
    plat::Button HKDLoadBut;
    plat::Panel HKDFileName;
    plat::Button DispTemps, DispStab, DispStat, DispQual, DispGPS, DispFlash;
    plat::Button HKDZBackBut;
    plat::ProgressBar HKDProgress;
    plat::Button Button2, Button1, BitBtn7;
    plat::OpenDialog OpenHKDFile;

    // ---- Data
    std::string DisplayFileName;
    int CurrentPanel = Temps_Panel;
    int ChartShown = 0;
    std::int32_t SampleCount = 0;
    std::int32_t FirstSampleTime = 0, LastSampleTime = 0;
    int InstrumentModel = 0;
    std::int32_t ColumnMask = 0;
    FrameGeometry RecordFrame;  // header and record size, from the file service
    std::array<std::string, hkd_layout::Name_Slots> ModelShortNames;
    // What the file's instrument has or delivers (HasLWP, HasIWV, HasHumidityProfile, ... are its
    // fields): the same layout the live housekeeping charts use.
    hkd_layout::Instrument_Layout Layout;
    // Per panel: the windows zoomed through; the value window is unused by the flag panels.
    std::array<viewer::Zoom_History, Panels> Zoom{
        viewer::Zoom_History{Zoom_Capacity}, viewer::Zoom_History{Zoom_Capacity},
        viewer::Zoom_History{Zoom_Capacity}, viewer::Zoom_History{Zoom_Capacity},
        viewer::Zoom_History{Zoom_Capacity}, viewer::Zoom_History{Zoom_Capacity}};
    viewer::Rubber_Band Band;
    int PanMode = 0;
    int PanAnchorX = 0, PanAnchorY = 0;
    int PanX = 0, PanY = 0;  // the pan's current point
    bool PanLineShown = false;
    bool PanEnded = false;  // the next mouse-up only makes the band idle
    int SavedCursor = 0;
    int WindowRecordCount = 0;
    viewer::Language_Redraw Axis_Texts{
        [this] { draw_Time_Axis(Current_Window().Start, Current_Window().End); }};

    int ZoomLevel(int panel) const { return Zoom.at(static_cast<std::size_t>(panel)).Level(); }
    const viewer::View& Current_Window() const {
        return Zoom.at(static_cast<std::size_t>(CurrentPanel)).Current();
    }
    static int Left_Edge(int panel) { return panel == Temps_Panel || panel == Stab_Panel ? 50 : 100; }
    viewer::Chart_Geometry Geometry() const {
        return {HKDPB.Width(), HKDPB.Height(), Left_Edge(CurrentPanel)};
    }

    // ---- Loading and the panels
    void FormShow();
    void HKDLoadButClick();
    bool Load_HKD_File();
    void Set_Instrument_Captions(int model);
    void draw_Current_Window();
    void Show_Panel(int panel);
    void Button2Click();
    void BitBtn7Click();

    // ---- Mouse tools and zoom
    void HKDPBMouseDown(plat::MouseButton button, plat::ShiftState shift, int x, int y);
    void HKDPBMouseMove(plat::ShiftState shift, int x, int y);
    void HKDPBMouseUp();
    void HKDZBackButClick();

    // ---- Value ranges of a time window (each also sets WindowRecordCount); nothing is set when
    //      the file cannot be found.
    void Det_GPS_Min_Max(std::int32_t start, std::int32_t end, float& low, float& high);
    void Det_Temps_Min_Max(std::int32_t start, std::int32_t end, float& low, float& high);
    void Det_Stab_Min_Max(std::int32_t start, std::int32_t end, float& low, float& high);
    void Det_Flash_Min_Max(std::int32_t start, std::int32_t end, float& low, float& high);

    // ---- Drawing (THKDDispDrawing.cpp)
    void Draw_GPS_window(std::int32_t start, std::int32_t end, float low, float high);
    void Draw_Temps_window(std::int32_t start, std::int32_t end, float low, float high);
    void Draw_Stab_window(std::int32_t start, std::int32_t end, float low, float high);
    void Draw_Flash_window(std::int32_t start, std::int32_t end, float low, float high);
    void Draw_Quality_window(std::int32_t start, std::int32_t end);
    void Draw_Status_window(std::int32_t start, std::int32_t end);
    void draw_Time_Axis(std::int32_t start, std::int32_t end);
    void draw_Temps_Axis(int kind, float low, float high);
    void draw_Flash_Axis(float low, float high);
    void draw_GPS_Axis(float low, float high);
    void draw_Status_Labels();
    void draw_Quality_Labels();

    // The records of a window, from the last one before its start up to the first at or after
    // its end; -1 when the file cannot be found, else the number of records passed to each.
    int Scan_Window(std::int32_t start, std::int32_t end, const std::function<void(const HKD_Record&)>& each);
    // The receiver channel counts of the file's model (0 for a model the table lacks).
    int Receiver_Channels(int receiver) const;

  private:
    void Build_Layout();
    void Bind_Events();
    plat::Button& Panel_Button(int panel);
    void Range_Of(int panel, const viewer::View& v, float& low, float& high);
    void Draw_Panel(int panel, const viewer::View& v);
    void Step_To(const viewer::View& v);
    void End_Pan();
    void Draw_Line_Panel(int panel, std::int32_t start, std::int32_t end, float low, float high);
    void Draw_Flag_Panel(int panel, std::int32_t start, std::int32_t end);
};

extern plat::Lazy_Form<THKDDisp> HKDDisp;
