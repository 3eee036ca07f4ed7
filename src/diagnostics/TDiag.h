// The "Diagnostics and Manual Control" window: its four pages with the controls and fields that
// the link's commands and the connection read and write, per radiometer slot (the slave's
// controls carry the suffix _S). Most handlers of the pages arrive with the diagnostics
// subsystem.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "diagnostics/HeldActions.h"
#include "diagnostics/VoltageRecording.h"
#include "link/Radiometer.h"
#include "link/SensorCalibration.h"
#include "platform/Action.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/FileControls.h"
#include "platform/Form.h"
#include "platform/OpenDialog.h"
#include "platform/PageControl.h"
#include "platform/Sync.h"
#include "platform/Timer.h"

class TDiagLoop;

class TDiag : public plat::Form {
  public:
    TDiag();
    ~TDiag() override;

    // Shows the given radiometer's controls.
    void Switch_To(int slot);
    // Captions the radiometer's noise-diode and noise-switching boxes with the text table's words
    // for its configuration: one diode and one switch for all channels ("NDs", "DSs", "Noise
    // Switching"), or one of each per receiver.
    void Show_Noise_Words(int slot, bool oneForAll);

    // Receivers of a housekeeping reading: a reading below 0.02 V is refused with a message,
    // otherwise it becomes the sensor's calibration point for the selected radiometer.
    void take_acquired_P1();
    void take_acquired_P2();
    void take_acquired_T1();
    void take_acquired_T2();
    void take_acquired_T3();
    void take_acquired_T4();
    void take_acquired_T5();
    void take_acquired_T6();
    void take_acquired_T7();
    void take_acquired_T8();
    void take_acquired_T9();
    void take_acquired_T10();
    void take_acquired_H1();
    void take_acquired_H2();
    void take_acquired_Y1();
    void take_acquired_IRT2();

    // ---- Handlers of the link's commands (TDiagHandlers.cpp)
    // Noise switching of a slot's receiver (1 or 2) and its noise diodes, from their boxes.
    void Noise_Switching_Click(int ms, int receiver);
    void Noise_Diode_Click(int ms, int receiver);
    // A sensor's use box writes its flag into the slot's received calibration.
    void Use_Box_Click(int ms, int sensor);
    // Shows the selected radiometer's received calibration in the editor's boxes.
    void show_sensor_calibration();
    void LoadCalibRadClick();
    void Button29Click();
    void ReloadCalibClick();
    void butStoreConfClick();
    void butStoreShiftsClick();
    void CustCodeButClick();
    void Heater_Toggle_Click(int ms);
    void GetVoltageTimer();
    void FormClose();

    // ---- Fields
    std::int32_t Selected_Radiometer = 0;
    // Kept by the radiometer object, which sends and fills them.
    std::uint8_t& Calibration_Point = RAD.Calibration_Point;
    std::uint8_t (&Set_Date_Time)[6] = RAD.Set_Date_Time;
    std::uint8_t (&GPS_Date_Time)[6] = RAD.GPS_Date_Time;
    std::int32_t (&Dicke_Setting)[2][2] = RAD.Dicke_Setting;
    std::int32_t (&Recovery_State)[2] = RAD.Recovery_State;
    std::int32_t Heater_State[2]{};
    // 1: the next protected send asks for the user password (again after every closing).
    std::int32_t Store_Password_Needed = 1;
    // 1 while the radiometers stream channel voltages for the voltage display.
    std::atomic<std::int32_t> Chan_Volts_Started{0};
    std::int32_t Noise_Switch_State[2][2]{};
    SensorCalibration (&Received_Calibration)[2] = RAD.Sensor_Calibration_Received;
    SensorCalibration (&Editor_Calibration)[2] = RAD.Sensor_Calibration_Editor;
    // The last accepted reading per slot and handler (P1, P2, T1..T10, H1, H2, Y1, IRT2).
    float Acquired[2][16]{};

    // ---- Channel-voltage chart settings (kept in the configuration file)
    std::int32_t ChartSpan = 100;   // time span in seconds
    std::int32_t ValueSpan = 5000;  // span of the value axis
    std::int32_t ValueStart = 0;    // lower end of the value axis
    std::int32_t SpanIndex = 2;     // item of DiagDetVoltsTime: 10, 25, 50, 100 ... 100000 s
    std::int32_t IntTimeIndex = 3;  // item of DiagIntTime: 1, 2, 5, 10, 20, 30, 60 s
    // Item of DiagSource1..4 per chart channel: 0 disabled, 1/2 receiver 1/2 detector, 3 ambient
    // target, 4 environment, 5/6 receiver 1/2 temperature, 7 pressure, 8 humidity.
    std::array<std::int32_t, 4> ChannelSource{1, 2, 5, 6};

    // ---- The recording of the "Channel Voltages" page (VoltageCharts.cpp, VoltageControls.cpp)
    // The loop thread and its pulse: one pass per signal of the auto-reset event.
    std::unique_ptr<TDiagLoop> DiagLoop;
    plat::Event Loop_Event{false, false};
    std::atomic<std::int32_t> Loop_Busy{0};
    // Samples and values, laid out by voltage::Index; filled by the loop and by the file reader,
    // and touched only on the main thread (the loop stores through a synchronized call).
    voltage::Samples DiagTimes, DiagValues_M, DiagValues_S;
    std::int32_t DiagSampleCount = 0, DiagLoadedCount = 0, DiagLastTime = 0;
    // The channels of the shown recording: the radiometers' when it was started, or its file's.
    voltage::Description DiagDescription;
    std::int32_t DiagIntSeconds = 1;
    // The view and the sources are the settings the configuration file keeps.
    std::int32_t& DiagIntTimeIndex = IntTimeIndex;
    std::array<std::int32_t, 4>& DiagSourceKind = ChannelSource;
    std::int32_t DiagChanRec1 = 0, DiagChanRec2 = 0, DiagChanRec1_S = 0, DiagChanRec2_S = 0;
    std::int32_t DiagShowSlave = 0;
    // The averaging of the loop: acquisitions summed in the current period and their sums.
    std::int32_t DiagSubSampleCount = 0;
    float DiagSums_M[4][10]{}, DiagSums_S[4][10]{};
    // The view both charts share: time window in s, value window in mV.
    std::int32_t DiagTimeOrigin = 0;
    std::int32_t& DiagTimeSpan = ChartSpan;
    std::int32_t& DiagTimeSpanIndex = SpanIndex;
    std::int32_t& DiagValueMin = ValueStart;
    std::int32_t& DiagValueSpan = ValueSpan;
    std::int32_t DiagLastX = 0, DiagLastY_M[4]{}, DiagLastY_S[4]{};
    // 0 nothing recorded yet, 1 a live recording was started, 2 a loaded file is shown.
    std::int32_t DiagChartMode = 0;
    std::atomic<std::int32_t> Redraw_Pending{0}, Redraw_Running{0};
    // Zoom stack, pan and level marker.
    std::int32_t DiagZoomDepth = 0;
    std::int32_t DiagZoomOrigin[100]{}, DiagZoomSpan[100]{}, DiagZoomValueMin[100]{},
        DiagZoomValueSpan[100]{};
    std::int32_t DragX1 = 0, DragY1 = 0, DragX2 = 0, DragY2 = 0, DragState = 2;
    std::int32_t LevelMarkerMode = 0, PanMode = 0, PanX = 0, PanY = 0;
    // The shown charts and their scroll work areas.
    plat::Bitmap MADiagHidden, SLDiagHidden, MADiagHidden2, SLDiagHidden2;
    // Sample limit and integration time as the loop reads them at every pass.
    std::int32_t Sample_Limit() const;

    // ---- Chart drawing (VoltageCharts.cpp)
    void init_voltage_charts();
    void draw_Time_Axis(std::int32_t from, std::int32_t to);
    void draw_Value_Axis(std::int32_t from, std::int32_t to);
    void scroll_voltage_charts(int pixels);
    void scroll_slave_chart(int pixels);
    void redraw_live_from_start();
    void redraw_live_recent();
    void redraw_file_from_start();
    void redraw_file_window();
    void change_time_span();
    void redraw_after_channel_change();
    // Clears the charts and draws the recording again, live or loaded; a loaded file's view is
    // pushed on the zoom stack first when the time span changed.
    void redraw_recording(bool newSpan);
    // Draws the averaged values of a new sample (before it is counted) and scrolls the charts
    // when it reaches the right edge; then stores it and raises the count.
    void plot_new_sample(const float (&master)[4][10], const float (&slave)[4][10]);
    void store_new_sample(const float (&master)[4][10], const float (&slave)[4][10]);
    // The live redraw or the file redraw that fits the mode, after the view changed.
    void redraw_view();
    void Clear_Plot_Areas();
    void Push_View();

    // ---- Recording controls (VoltageControls.cpp)
    void ButDiagStartClick();
    void ButDiagStopClick();
    void ButDiagResWinClick();
    void DiagTimerMATimer();
    void DiagMaxSampExit();
    void DiagSpanExit();
    void DiagSourceChange(int source);
    // The source lists name the sources in the words of the text table, the choices kept.
    void Show_Source_Words();
    void DiagRecFreqChange(int slot, int receiver);
    void ButDiagVoltSaveClick();
    void ButDiagVoltLoadClick();
    void ToggleMSDataClick();
    // Takes a recording read from a file: buffers, kinds, channel lists (VoltageControls.cpp).
    void Take_Voltage_File(voltage::Recording&& r);
    void ButDiagZoomClick();
    void ButDiagVertClick();
    void center_value_axis(int source, plat::Panel& panel);
    void Chart_Mouse_Down(int slot, plat::MouseButton b, plat::ShiftState s, int x, int y);
    void Chart_Mouse_Move(int slot, plat::ShiftState s, int x, int y);
    void Chart_Mouse_Up(int slot, plat::MouseButton b, plat::ShiftState s, int x, int y);
    void Build_Voltage_Controls();
    void Place_Voltage_Controls();
    // The read-out panel of a slot's source (0..3).
    plat::Panel& Readout_Panel(int slot, int source);
    // Span in seconds of an item of the span list.
    static std::int32_t Span_Of_Item(int item);
    void Restart_Zoom_Stack();
    // The channels of the connected radiometers, which a recording started now is taken with.
    static voltage::Description Connected_Description();
    // Set while the shown recording came from an old-layout file (seven channels, no slave).
    bool File_Is_Old = false;

  private:
    // The left edge of a sensor row's group within the radiometer's "Voltages" group.
    int Sensor_Group_Left(int slot, int row) const;
    int Chart_Width() const;
    int Chart_Height() const;
    plat::Bitmap& Hidden(int slot);
    plat::PaintBox& Chart_Box(int slot);
    int Value_Y(float v) const;
    int Time_X(float t) const;
    bool Slave_Shown_In_Charts() const;
    bool Line_Drawn(int slot, int source) const;
    int Chart_Channels(int slot, std::int32_t kind) const;
    int Chart_Channel(int slot, int source) const;
    void Refresh_Shown_Chart();
    void Scroll_Chart(int slot, int pixels);
    void Draw_Curves(int first, int last, bool window);
    bool Sample_In_File_Window(int i) const;
    void Take_Last_Points();
    void Paint_Chart(int slot);
    // Whether slot's radiometer can be reached (serial link up or TCP), with the message if not.
    bool Reachable_Or_Tell(int slot);

  public:
    // ---- The frame: four pages, the master/slave switch and the close button. Each page holds
    // one group per radiometer at the same place; the shown radiometer's group is visible.
    plat::PageControl TPC1{this};
    plat::TabSheet TabSheet2{&TPC1, "Elevation / Azimuth"};
    plat::TabSheet PCDetVolt{&TPC1, "Channel Voltages"};
    plat::TabSheet PCSensCal{&TPC1, "Sensor Calibration"};
    plat::TabSheet TabSheet3{&TPC1, "Radiometer System"};
    plat::Button MSBut{this, "Slave"};
    plat::Button ButDiagLeave{this, "&Close"};
    // Opens the help page of the page shown; the sensor calibration has no page of its own.
    plat::Button HelpBut{this, "Help"};
    plat::GroupBox SlaveStatus{this, "Slave"};
    plat::GroupBox ElevationGB_M{&TabSheet2, "Elevation"}, ElevationGB_S{&TabSheet2, "Elevation (Slave)"};
    plat::GroupBox AzimuthGB_M{&TabSheet2, "Azimuth"}, AzimuthGB_S{&TabSheet2, "Azimuth (Slave)"};
    plat::GroupBox ExtElevGB{&TabSheet2, "External Elevation Axis"};
    // The positioner groups' parts: the relative move, the move to an absolute position and
    // (azimuth) the positioner's status.
    plat::GroupBox ElevRelativeGB_M{&ElevationGB_M, "Relative Move"},
        ElevRelativeGB_S{&ElevationGB_S, "Relative Move"};
    plat::GroupBox ElevAbsoluteGB_M{&ElevationGB_M, "Absolute Position"},
        ElevAbsoluteGB_S{&ElevationGB_S, "Absolute Position"};
    plat::GroupBox AziRelativeGB_M{&AzimuthGB_M, "Relative Move"},
        AziRelativeGB_S{&AzimuthGB_S, "Relative Move"};
    plat::GroupBox AziAbsoluteGB_M{&AzimuthGB_M, "Absolute Position"},
        AziAbsoluteGB_S{&AzimuthGB_S, "Absolute Position"};
    plat::GroupBox AziStatusGB_M{&AzimuthGB_M, "Status"}, AziStatusGB_S{&AzimuthGB_S, "Status"};
    plat::GroupBox ExtElevAbsoluteGB{&ExtElevGB, "Absolute Position"};
    plat::GroupBox MReceiversGB{&PCDetVolt, "Receivers"}, SReceiversGB{&PCDetVolt, "Receivers (Slave)"};
    plat::PaintBox MADiagPB{&PCDetVolt}, SLDiagPB{&PCDetVolt};
    plat::GroupBox VoltGB_M{&PCSensCal, "Sensors"}, VoltGB_S{&PCSensCal, "Sensors (Slave)"};
    plat::GroupBox MEmbeddedGB{&TabSheet3, "Embedded Master Radiometer PC"},
        SEmbeddedGB{&TabSheet3, "Embedded Slave Radiometer PC"};
    plat::GroupBox TimeGB_M{&MEmbeddedGB, "Radiometer Time / Date"},
        TimeGB_S{&SEmbeddedGB, "Radiometer Time / Date"};

    // ---- "Radiometer System" page: the 22 settings of the configuration block per slot
    plat::ComboBox* SystemSettings[2][22]{};
    // The configuration block's settings, the frequency shifts, the customer code and their stores.
    plat::GroupBox ConfigGB_M{&MEmbeddedGB, "Radiometer Configuration"},
        ConfigGB_S{&SEmbeddedGB, "Radiometer Configuration"};
    plat::Edit F1{&ConfigGB_M}, F2{&ConfigGB_M}, F3{&ConfigGB_M}, F4{&ConfigGB_M}, F5{&ConfigGB_M},
        F6{&ConfigGB_M}, F7{&ConfigGB_M};
    plat::Edit F1_S{&ConfigGB_S}, F2_S{&ConfigGB_S}, F3_S{&ConfigGB_S}, F4_S{&ConfigGB_S}, F5_S{&ConfigGB_S},
        F6_S{&ConfigGB_S}, F7_S{&ConfigGB_S};
    plat::Edit* Shift_Fields[2][7]{};
    plat::Label ElResLb_M{&MEmbeddedGB}, ElResLb_S{&SEmbeddedGB};
    plat::Edit CustomCode{&ConfigGB_M}, CustomCode_S{&ConfigGB_S};

    // ---- Receivers, noise switching, steppers and positioners
    plat::CheckBox IRCouplingEna_M{&ElevationGB_M, "Enable IRR Coupling"},
        IRCouplingEna_S{&ElevationGB_S, "Enable IRR Coupling"};
    plat::CheckBox MADiagNDRec1{&MReceiversGB, "ND1"}, SLDiagNDRec1{&SReceiversGB, "ND1"};
    plat::CheckBox MADiagNDRec2{&MReceiversGB, "ND2"}, SLDiagNDRec2{&SReceiversGB, "ND2"};
    plat::CheckBox Dicke1{&MReceiversGB, "Noise Switching (Rec.1)"},
        Dicke1_S{&SReceiversGB, "Noise Switching (Rec.1)"};
    plat::CheckBox Dicke2{&MReceiversGB, "Noise Switching (Rec.2)"},
        Dicke2_S{&SReceiversGB, "Noise Switching (Rec.2)"};
    plat::Label StepPosition_M{&ElevationGB_M}, StepPosition_S{&ElevationGB_S}, StepStat_M{&ElevationGB_M},
        StepStat_S{&ElevationGB_S};
    plat::Label IRPos_M{&ElevationGB_M}, IRPos_S{&ElevationGB_S}, IRStatus_M{&ElevationGB_M},
        IRStatus_S{&ElevationGB_S};
    plat::Label AzPos_M{&AzimuthGB_M}, AzPos_S{&AzimuthGB_S}, AzStatus_M{&AzimuthGB_M},
        AzStatus_S{&AzimuthGB_S};
    // External elevation axis (one pair for both radiometers); the radiometer's date and time as
    // the latest sample gave them stand on the system page.
    plat::Label ExtElevPos{&ExtElevGB}, ExtElevStatus{&ExtElevGB};
    plat::Label RadDate{&TimeGB_M}, RadDate_S{&TimeGB_S}, RadTime{&TimeGB_M}, RadTime_S{&TimeGB_S};
    // Movement buttons of the elevation and azimuth axes per radiometer (disabled while an axis
    // moves; the position watcher enables them again), and the flag of a running reference run.
    plat::Button ButStepMove{&ElevRelativeGB_M, "Move"}, ButStepGoto{&ElevAbsoluteGB_M, "Go To"},
        ButRef{&ElevationGB_M, "Ref."};
    plat::Button ButStepMove_S{&ElevRelativeGB_S, "Move"}, ButStepGoto_S{&ElevAbsoluteGB_S, "Go To"},
        ButRef_S{&ElevationGB_S, "Ref."};
    plat::Button AziMovBut{&AziRelativeGB_M, "Move"}, AziGoToBut{&AziAbsoluteGB_M, "Go To"},
        AziGetStat{&AziStatusGB_M, "Status"}, AziReset{&AziStatusGB_M, "Reset"},
        RandMovBut_M{&AziRelativeGB_M, "Random"};
    plat::Button AziMovBut_S{&AziRelativeGB_S, "Move"}, AziGoToBut_S{&AziAbsoluteGB_S, "Go To"},
        AziGetStat_S{&AziStatusGB_S, "Status"}, AziReset_S{&AziStatusGB_S, "Reset"},
        RandMovBut_S{&AziRelativeGB_S, "Random"};
    std::uint8_t Reference_Run = 0;
    plat::CheckBox IgnoreAzi{&AzimuthGB_M, "Ignore Azim."}, IgnoreAzi_S{&AzimuthGB_S, "Ignore Azim."};
    plat::ComboBox DiagRec1Freq{&MReceiversGB}, DiagRec1Freq_S{&SReceiversGB}, DiagRec2Freq{&MReceiversGB},
        DiagRec2Freq_S{&SReceiversGB};
    // Per radiometer: the receivers' thermal sensors and the second infrared radiometer, each
    // a row of the sensor table that the instrument model shows or hides.
    // Every sensor row stands in a group of its sensor; the five thermal sensors' groups in one.
    plat::GroupBox ThermSensGB_M{&VoltGB_M, "Thermal Sensors"}, ThermSensGB_S{&VoltGB_S, "Thermal Sensors"};
    plat::GroupBox ThermSensRec1GB_M{&ThermSensGB_M, "Receiver 1"},
        ThermSensRec1GB_S{&ThermSensGB_S, "Receiver 1"};
    plat::GroupBox ThermSensRec2GB_M{&ThermSensGB_M, "Receiver 2"},
        ThermSensRec2GB_S{&ThermSensGB_S, "Receiver 2"};
    plat::GroupBox AmbTarget1GB_M{&ThermSensGB_M, "Ambient Temperature Target 1"},
        AmbTarget1GB_S{&ThermSensGB_S, "Ambient Temperature Target 1"};
    plat::GroupBox AmbTarget2GB_M{&ThermSensGB_M, "Ambient Temperature Target 2"},
        AmbTarget2GB_S{&ThermSensGB_S, "Ambient Temperature Target 2"};
    plat::GroupBox EnvTempGB_M{&ThermSensGB_M, "Environmental Temperature"},
        EnvTempGB_S{&ThermSensGB_S, "Environmental Temperature"};
    plat::GroupBox PresSensGB_M{&VoltGB_M, "Pressure Sensor"}, PresSensGB_S{&VoltGB_S, "Pressure Sensor"};
    plat::GroupBox HumSensGB_M{&VoltGB_M, "Humidity Sensor"}, HumSensGB_S{&VoltGB_S, "Humidity Sensor"};
    plat::GroupBox IRR1SensGB_M{&VoltGB_M, "IR Radiometer 1"}, IRR1SensGB_S{&VoltGB_S, "IR Radiometer 1"};
    plat::GroupBox IRR2SensGB_M{&VoltGB_M, "IR Radiometer 2"}, IRR2SensGB_S{&VoltGB_S, "IR Radiometer 2"};
    plat::Timer DiagTimerMA{1000, false};
    // One random azimuth movement step a second per radiometer.
    plat::Timer RandAzMov_M{1000, false}, RandAzMov_S{1000, false};

    // ---- Azimuth status ("Status" group)
    plat::CheckBox PosReach{&AziStatusGB_M, "position reached"}, Driver{&AziStatusGB_M, "driver turned on"};
    plat::CheckBox Operating{&AziStatusGB_M, "operating"}, PosRef{&AziStatusGB_M, "position referenced"};
    plat::CheckBox NegLimSW{&AziStatusGB_M, "neg. LS"}, PosLimSW{&AziStatusGB_M, "pos. LS"};
    plat::CheckBox PosReach_S{&AziStatusGB_S, "position reached"},
        Driver_S{&AziStatusGB_S, "driver turned on"};
    plat::CheckBox Operating_S{&AziStatusGB_S, "operating"}, PosRef_S{&AziStatusGB_S, "position referenced"};
    plat::CheckBox NegLimSW_S{&AziStatusGB_S, "neg. LS"}, PosLimSW_S{&AziStatusGB_S, "pos. LS"};
    plat::Label PosZ_M{&AziStatusGB_M}, PosN_M{&AziStatusGB_M}, VelZ_M{&AziStatusGB_M},
        VelN_M{&AziStatusGB_M};
    plat::Label PosZ_S{&AziStatusGB_S}, PosN_S{&AziStatusGB_S}, VelZ_S{&AziStatusGB_S},
        VelN_S{&AziStatusGB_S};

    // ---- System page (SystemFunctions.cpp): per slot the power-failure, logging, clock and GPS
    //      controls of the radiometer PC, the reset, the configuration reload and the random
    //      azimuth movement of the positioner page.
    struct System_Controls {
        plat::GroupBox* Recovery;  // "Power Failure Handling"
        plat::GroupBox* Logging;   // "MDF Comm. LOG File"
        plat::GroupBox* SetTime;   // "Set Time / Date"
        plat::GroupBox* GPSClock;  // "GPS Clock"
        plat::Button* Reset;       // TerminateMasterBut / TerminateSlaveBut
        plat::Button* SetRecovery;
        plat::Button* ClearRecovery;
        plat::Button* ReadRecovery;
        plat::Button* RemoveMDFs;
        plat::Button* EnableLog;
        plat::Button* DisableLog;
        plat::Button* SendTime;
        plat::Button* GPSTime;
        plat::Button* GPSVectors;
        plat::Button* ReloadConf;  // butReloadConfM / butReloadConfS
        plat::Button* StopRandom;  // StopRandMovBut_M / StopRandMovBut_S
        plat::Edit* Time[6];       // Year, Month, Day, Hour, Minute, Second
        plat::Panel* GPS[6];       // the same order, as the GPS clock gave them
        plat::Timer* RandomMove;   // RandAzMov_M / RandAzMov_S
    };
    System_Controls System[2]{};
    plat::GroupBox RecoveryGB_M{&MEmbeddedGB, "Power Failure Handling"},
        RecoveryGB_S{&SEmbeddedGB, "Power Failure Handling"};
    plat::GroupBox GPSClockGB_M{&TimeGB_M, "GPS Clock"}, GPSClockGB_S{&TimeGB_S, "GPS Clock"};
    plat::Button* GPSPosBut = nullptr;  // "Get GPS Position", master only
    plat::Panel GPSPos{&GPSClockGB_M};
    plat::Panel RecoveryStatus{&RecoveryGB_M}, RecoveryStatus_S{&RecoveryGB_S};
    void Build_System_Controls();
    void Place_System_Controls();
    // The set-time edits of a slot filled with the host's UTC date and time.
    void Fill_Set_Time(int slot);
    // Normalising of a set-time edit (0 year ... 5 second) on leaving it or on Enter.
    void Set_Time_Exit(int slot, int field);
    // Guard, operation and its message: the master's text alone or beside a slave, the slave's.
    void System_Command(int slot, bool (*op)(int ms), int masterText, int pairText, int slaveText);
    void Reset_Radiometer_PC(int slot);
    void SetTimeClick(int slot);
    void GPSTimeClick(int slot);
    void GPSPositionClick();
    void GPSVectorsClick(int slot);
    void ReloadConfClick(int slot);
    void IgnoreAziClick(int slot);
    void Start_Random_Move(int slot);
    void Stop_Random_Move(int slot);
    void Random_Move_Step(int slot);

    // ---- Sensor-calibration page: per slot the voltage and result panels of the nine sensors
    // (receiver 1, receiver 2, ambient target 1 and 2, environment, pressure, humidity, IRR1,
    // IRR2) and their use check boxes.
    plat::Panel* Voltage_Panels[2][9]{};
    plat::Panel* Result_Panels[2][9]{};
    plat::CheckBox* Use_Boxes[2][9]{};
    plat::Button LoadCalibRad{&PCSensCal, "Load Parameters from Radiometer"};
    plat::Button Button29{&PCSensCal, "Send Parameters to Radiometer"};
    plat::Button ReloadCalib{&PCSensCal, "Reload Calib. File on Radiometer"};
    plat::Timer GetVoltage{500, false};

    // ---- Stores on the radiometer (the slave group's buttons act on the shown radiometer too)
    plat::Button butStoreConf{&ConfigGB_M, "&Store Config. on Radiometer"},
        Button1{&ConfigGB_S, "&Store Config. on Radiometer"};
    plat::Button butStoreShifts{&ConfigGB_M, "&Store Shifts on Radiometer"},
        Button16{&ConfigGB_S, "&Store Shifts on Radiometer"};
    plat::Button CustCodeBut{&ConfigGB_M, "&Send Customer Code to Radiometer"};
    plat::Button CustCodeBut_S{&ConfigGB_S, "&Send Customer Code to Radiometer"};

    // ---- Dew blower per radiometer
    plat::GroupBox DewBlowerGB_M{&MEmbeddedGB, "Dew Blower Speed"},
        DewBlowerGB_S{&SEmbeddedGB, "Dew Blower Speed"};
    plat::Panel MAHeaterStatus{&DewBlowerGB_M, "OFF"}, SLHeaterStatus{&DewBlowerGB_S, "OFF"};
    plat::Button MAHeaterToggle{&DewBlowerGB_M, "&Speed Toggle"},
        SLHeaterToggle{&DewBlowerGB_S, "&Speed Toggle"};

    // ---- "Channel Voltages" controls
    plat::GroupBox DiagGeneralGB{&PCDetVolt, "General Parameters"};
    plat::ComboBox DiagIntTime{&DiagGeneralGB};
    plat::Edit DiagMaxSamp{&DiagGeneralGB};
    plat::GroupBox DiagSourcesGB{&PCDetVolt, "Voltage Sources"};
    plat::ComboBox DiagSource1{&DiagSourcesGB}, DiagSource2{&DiagSourcesGB}, DiagSource3{&DiagSourcesGB},
        DiagSource4{&DiagSourcesGB};
    plat::ComboBox* DiagSource[4] = {&DiagSource1, &DiagSource2, &DiagSource3, &DiagSource4};
    plat::GroupBox DiagTimeChartGB{&PCDetVolt, "Time Chart"};
    plat::Button ButDiagStart{&DiagTimeChartGB, "S&tart"};
    plat::Button ButDiagStop{&DiagTimeChartGB, "&Stop"}, ButDiagResWin{&DiagTimeChartGB, "&Reset"};
    plat::ComboBox DiagDetVoltsTime{&DiagTimeChartGB};
    plat::Button ButDiagZoom{&DiagTimeChartGB, "&Zoom Out"}, ButDiagVert{&DiagTimeChartGB, "Level"};
    plat::Panel DiagVertInd{&DiagTimeChartGB, "0.000 V"};
    plat::Edit DiagSpan{&DiagTimeChartGB};
    plat::GroupBox DiagFilesGB{&PCDetVolt, "Files"};
    plat::Button ButDiagVoltLoad{&DiagFilesGB, "&Load"}, ButDiagVoltSave{&DiagFilesGB, "S&ave"};
    plat::Panel DiagVoltLoadFile{&DiagFilesGB, "No File"}, DiagVoltSaveFile{&DiagFilesGB, "No File"};
    plat::GroupBox DiagStatusGB{&PCDetVolt, "Status"}, DiagSlaveStatusGB{&PCDetVolt, "Slave Status"};
    plat::Panel MADiagSamp{&DiagStatusGB, "0"}, MADiagMeasTime{&DiagStatusGB, "--|--|--"};
    plat::Panel MADiagRec1Res{&DiagStatusGB, "------"}, MADiagRec2Res{&DiagStatusGB, "------"},
        MADiagRec3Res{&DiagStatusGB, "------"}, MADiagRec4Res{&DiagStatusGB, "------"};
    plat::Panel SLDiagRec1Res{&DiagSlaveStatusGB, "------"}, SLDiagRec2Res{&DiagSlaveStatusGB, "------"},
        SLDiagRec3Res{&DiagSlaveStatusGB, "------"}, SLDiagRec4Res{&DiagSlaveStatusGB, "------"};
    plat::Button ToggleMSData{&PCDetVolt, "See Master Data"};
    plat::SaveDialog DiagSave;
    plat::OpenDialog DiagOpen;

    // ---- "Sensor Calibration": the editor's coefficient edits and the acquisition of
    //      calibration points, per slot and sensor row (rows in the order of Voltage_Panels;
    //      SensorCalibrationEditor.cpp)
    struct Sensor_Row {
        plat::Edit* A = nullptr;
        plat::Edit* G = nullptr;
        plat::Panel* Status = nullptr;     // "----------", "calib." / "CALIB." / "UNCAL."
        plat::CheckBox* Change = nullptr;  // the acquired pair replaces the current one on store
        plat::Edit* Ref[2]{};              // references of points 1, 2 (IR: T1 and the minimum)
        plat::Button* Acquire[2]{};        // IR rows have one button
    };
    Sensor_Row Sensor_Rows[2][9];
    plat::Edit* HT_MS[2]{};
    plat::Edit* HOffset_MS[2]{};
    plat::Edit* HSlope_MS[2]{};
    plat::CheckBox* CapSens_MS[2]{};
    plat::CheckBox* HUseVoltages_MS[2]{};
    plat::Button DiagLoad{&PCSensCal, "&Load Calib. File"}, MADiagSave{&PCSensCal, "Store &Calib. File"};
    plat::Panel DiagFileDisp{&PCSensCal, ""}, DiagAction{&PCSensCal, ""};
    plat::Label Equations{&PCSensCal, ""};
    // Calibration points per slot and row: taken flags of points 1, 2 and (Ref1, Raw1, Ref2, Raw2).
    std::int32_t Taken[2][9][2]{};
    float Points[2][9][4]{};
    // Layout of the set last loaded or received per slot: 0 old (no IRR2), 1 new.
    std::int32_t SensCal_Format[2]{};
    void Build_Sensor_Controls();
    void Place_Sensor_Controls();
    void Acquire_Click(int row, int point);
    void DiagLoadClick();
    void MADiagSaveClick();
    void Coefficient_Exit(int slot, int row, bool gain);
    void Reference_Exit(int slot, int row, int point);
    void HT_Exit(int slot);
    void HUseVoltagesClick(int slot);
    // The current set of a slot into its edited set, the status panels, the "Change" boxes
    // disabled and the acquired points forgotten.
    void Take_Current_Into_Editor(int slot);
    // Shows the slot's current set in its editor edits and enable boxes.
    void Display_Sensor_Calibration(int slot);
    SensorCalibration Set_To_Store(int slot);

    // ---- "Elevation / Azimuth": the entries and choices of the hand-driven moves
    //      (ManualPositioner.cpp); per slot, index 0 master, 1 slave.
    struct Positioner_Controls {
        plat::Edit* Steps;      // elevation steps, degrees
        plat::Panel* DirPanel;  // holds cw / ccw
        plat::RadioButton* DirCW;
        plat::RadioButton* DirCCW;
        plat::Edit* Target;      // elevation target
        plat::Panel* SidePanel;  // holds Azimuth 0 / Azimuth 180
        plat::RadioButton* Azi0;
        plat::RadioButton* Azi180;
        plat::Edit* AziSteps;
        plat::Panel* AziDirPanel;
        plat::RadioButton* CWRB;
        plat::RadioButton* CCWRB;
        plat::Edit* AziTarget;  // MAStepAzi / StepAzi_S
        plat::Button* AziReference;
    };
    Positioner_Controls Positioner[2]{};
    plat::CheckBox ResPos{&ElevationGB_M, "Reset Position"};
    plat::Button ElevTest{&ElevationGB_M, "&Elev. Test File"};
    plat::Edit Elev2TargetPos{&ExtElevAbsoluteGB};
    plat::Button Elev2Go{&ExtElevAbsoluteGB, "&Go"};
    void Build_Positioner_Controls();
    void Place_Positioner_Controls();
    // The steps entry with its caption, the direction choice and the move button of a
    // relative-move group.
    void Place_Relative_Move(plat::GroupBox& group, const char* caption, plat::Edit& steps,
                             plat::Panel& direction, plat::RadioButton& cw, plat::RadioButton& ccw,
                             plat::Button& move);
    // Edits brought into their ranges and written back (on leaving them and on Enter).
    void Check_Elev_Steps(int slot);
    void Check_Elev_Target(int slot);
    void Check_Ext_Elev_Target();
    void Check_Azi_Steps(int slot);
    void Check_Azi_Target(int slot);
    void Elev_Move_Relative(int slot);
    void Elev_Go_To(int slot);
    void Elev_Reference(int slot);
    void Elev2GoClick();
    // Drives the slot's elevation back to where it stood when the window opened (on close,
    // with "Reset Position" ticked).
    void Reset_Elevation_Position(int slot);
    void Azi_Move_Relative(int slot);
    void Azi_Go_To(int slot);
    void Azi_Reference(int slot);
    // The elevation (3) or azimuth (5) buttons of a slot, disabled while its axis moves.
    void Enable_Elevation_Buttons(int slot, bool on);
    void Enable_Azimuth_Buttons(int slot, bool on);
    // A combined azimuth move over TCP/IP has ended: the buttons come back (the azimuth ones only
    // once a random movement is stopped).
    void Azimuth_Sequence_Ended(int slot);
    static float Edit_Float(const plat::Edit& e);

    // The captions of the values and boxes of the pages, each left of or above its control.
    std::vector<std::unique_ptr<plat::Label>> Captions;

    // Closes the window (the close runs FormClose).
    void ButDiagLeaveClick();
    void HelpButClick();
    // Shows the help button only on the pages that have a help page.
    void Follow_Active_Page();
    void MSButClick();
    // Opening: the main window goes offline and its commands that would talk to the radiometer
    // or measure are disabled until the window closes, which enables those that were enabled.
    void FormShow();
    // The noise-switching boxes of the shown radiometer follow its configured Dicke switches.
    void Follow_Dicke_Lists();
    void Release_Actions();
    Held_Actions Held;
    float Elev_Position_At_Show = 0;

  private:
    void Take_Acquired(int handler);
    // Every control in its place, each value beside its caption.
    void Place_Controls();
    // The groups of one radiometer, shown together.
    std::vector<plat::Control*> Slot_Groups(int ms);
    // A caption flush against the value right of it, or (Left) a heading or note from its left edge.
    plat::Label& Caption(plat::Control* parent, const std::string& text, int left, int top, int width,
                         plat::Alignment align = plat::Alignment::Right);
    void Build_Command_Controls();
    // Guard, password gate, question, send and success message of a store on the radiometer.
    void Protected_Send(int question, int success, bool (*send)(int ms));
    bool Reachable(int ms) const;
    // Set while the window changes its own boxes, so that their handlers send nothing.
    bool Quiet_ = false;
    std::vector<std::unique_ptr<plat::Control>> owned_;
};

extern TDiag* Diag;
