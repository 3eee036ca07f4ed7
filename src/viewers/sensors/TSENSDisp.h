// The "Surface Sensor Data" window: one stored surface-sensor file as stacked curves over one
// common time axis (pressure, temperature, relative humidity and, when the file carries wind, the
// wind speed with the wind direction drawn as compass-sector bars). A drag in any chart zooms the
// common time window and that chart's value range; every redraw redraws all charts from the file.
// Wind_Sector, the mapping of a direction to its compass sector, is pure and also serves the live
// displays' threads.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "files/Files.h"
#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "platform/OpenDialog.h"
#include "viewers/frame/LanguageRedraw.h"
#include "viewers/frame/ViewerFrame.h"
#include "viewers/frame/ViewerInfoPanels.h"

class TSENSDisp : public plat::Form, public viewer::Info_Block {
  public:
    TSENSDisp();

    static constexpr int Zoom_Capacity = 100;
    // The charts, in the order of the zoom rows.
    enum Chart : int { Pressure = 0, Temperature = 1, Humidity = 2, Wind = 3 };
    static constexpr int Charts = 4;
    static constexpr int Plot_Width = 450, Plot_Height = 130;

    // ---- Controls
    plat::PaintBox PBSENSPress;
    plat::Image HiddenSENSPress;
    plat::PaintBox PBSENSTemp;
    plat::Image HiddenSENSTemp;
    plat::PaintBox PBSENSWind;
    plat::Image HiddenSENSWind;
    plat::PaintBox PBSENSHum;
    plat::Image HiddenSENSHum;
    // The info block's controls (Label1 .. Label6, Panel1, Panel2 are the block's own).
    plat::Label &SENSStartDate = StartDate, &SENSStartTime = StartTime, &SENSEndDate = EndDate,
                &SENSEndTime = EndTime;
    plat::Label &Label7 = TimeRefCaption, &Label8 = DurationCaption, &Label9 = SamplesCaption;
    plat::Panel &SENSTimeRef = TimeRef, &SENSDuration = Duration, &SENSSamples = Samples;
    plat::Label Label10, Label11, Label12, Label13, Label14, Label15, Label16;
    plat::Panel SENSPress, SENSTemp, SENSHum, SENSWS, SENSWD, SENSTime, SENSDate;
    plat::Button SENSLoadBut;
    plat::Panel SENSFileName;
    plat::Button SENSZBackBut, SENSCloseBut, BitBtn1;
    plat::OpenDialog OpenSENSFile;
    plat::Action SENS_Display;

    // ---- Data
    std::string FileName;
    std::int32_t FileLoaded = 0;
    std::int32_t SampleCount = 0;
    std::int32_t TimeStart = 0, TimeEnd = 7400;
    float PressMin = 950.0f, PressMax = 1000.0f;
    float TempMin = 270.0f, TempMax = 295.0f;
    float HumMin = 35.0f, HumMax = 42.0f;
    float WindSpeedMin = 0.0f, WindSpeedMax = 10.0f;
    std::int32_t QuantityCount = 3;
    FrameGeometry Layout;  // header and record size of the loaded file
    // One history per chart; entry k of every one belongs to the same view.
    std::array<viewer::Zoom_History, Charts> Zoom{
        viewer::Zoom_History{Zoom_Capacity}, viewer::Zoom_History{Zoom_Capacity},
        viewer::Zoom_History{Zoom_Capacity}, viewer::Zoom_History{Zoom_Capacity}};
    viewer::Rubber_Band Band;
    int DragChart = Pressure;
    // The charts come back as frames without curves; the view and the loaded file stay.
    viewer::Language_Redraw Axis_Texts{[this] {
        draw_Time_Axis(TimeStart, TimeEnd);
        draw_diagram_frames();
    }};

    int ZoomCount() const { return Zoom[0].Level(); }
    bool Has_Wind() const { return QuantityCount > 3; }
    // The compass sector (0 north .. 15, clockwise) of a direction in degrees; 0 also for one
    // below 0, from 360 up, or not a number. Keeps no state: the live displays' threads call it.
    static int Wind_Sector(float direction);

    plat::PaintBox& Box(int chart);
    plat::Image& Hidden(int chart);
    // The chart's value range, as the members named above.
    float& Range_Min(int chart);
    float& Range_Max(int chart);
    // Every chart maps its samples on the same 450 x 130 field; the wind chart's box is wider.
    static viewer::Chart_Geometry Field_Geometry() { return {500, Plot_Height + 30}; }
    viewer::View Window(int chart) { return {TimeStart, TimeEnd, Range_Min(chart), Range_Max(chart)}; }

    // ---- Handlers
    void FormShow();
    void FormClose();
    void SENSLoadButClick();
    void SENS_DisplayExecute();
    void Chart_Paint(int chart);
    void Chart_MouseDown(int chart, int x, int y);
    void Chart_MouseMove(int chart, bool leftHeld, int x, int y);
    void Chart_MouseUp(int chart);
    void PBSENSPressPaint() { Chart_Paint(Pressure); }
    void PBSENSTempPaint() { Chart_Paint(Temperature); }
    void PBSENSHumPaint() { Chart_Paint(Humidity); }
    void PBSENSWindPaint() { Chart_Paint(Wind); }
    void SENSZBackButClick();
    void SENSCloseButClick();
    void BitBtn1Click();

    // ---- Drawing
    void fill_colorfield();
    void draw_Pressure_Axis(float min, float max) { Draw_Chart_Axis(Pressure, min, max); }
    void draw_Temperature_Axis(float min, float max) { Draw_Chart_Axis(Temperature, min, max); }
    void draw_Humidity_Axis(float min, float max) { Draw_Chart_Axis(Humidity, min, max); }
    void draw_Wind_Axis(float min, float max);
    void draw_Time_Axis(std::int32_t start, std::int32_t end);
    void draw_diagram_frames();

  private:
    void Build_Layout();
    void Bind_Events();
    void Place_Charts(bool wind);
    void Draw_Chart_Axis(int chart, float min, float max);
    void Redraw();
    void Push_View();
    void Show_Readout(int chart, int x, int y);
};

extern plat::Lazy_Form<TSENSDisp> SENSDisp;
