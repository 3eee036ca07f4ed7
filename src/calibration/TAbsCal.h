// The "Absolute Calibration" window: the operator's parameters for an absolute calibration of
// the master or the slave radiometer (receivers, integration time, cold-target position,
// pressure, ambient target), the start, the radiometer's status messages and values polled from
// its message spooler every 200 ms, and the answers "Continue" and "Cancel". While it is open
// the main window's connection and measurement commands are locked.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "link/Radiometer.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class TAbsCal : public plat::Form {
  public:
    TAbsCal();

    // Shows the given radiometer (0 master, 1 slave) in the window.
    void Switch_To(int slot);
    // Shows the spooler message that RAD holds (and the text of a text message); answers the
    // radiometer's request to go on and asks for the results when it offers to save them.
    void show_calibration_progress();

    // ---- Handlers of the calibration procedure (TAbsCalProcedure.cpp)
    void ACStartButClick();
    void ACContBut2Click();
    void ACCancelButClick();
    void Ready_For_Next_Run();
    void MAAbsCalTimerTimer();
    void ACIntTimeCBChange();
    void MSButClick();
    // A receiver box of a radiometer clicked: one receiver at least stays chosen.
    void Receiver_Click(plat::CheckBox& clicked, plat::CheckBox& other);
    void PressureValueExit();
    void AmbTempTargetExit();
    void BitBtn7Click();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();

    std::int32_t AbsCal_Slot = 0;               // the radiometer served: 0 master, 1 slave
    std::int32_t AbsCal_Quadrant = 0;           // cold-target position: 0 first, 1 second quadrant
    std::int32_t AbsCal_Integration_Time = 15;  // seconds
    std::int32_t AbsCal_Use_Rec1 = 1;
    std::int32_t AbsCal_Use_Rec2 = 1;
    // The radiometer's progress text, kept by the radiometer object that reads it.
    char (&AbsCal_Message_Text)[201] = RAD.AbsCal_Message_Text;
    std::int32_t Progress_Count = 0;
    // Number of calibration cycles the radiometer announced.
    std::int32_t Cycle_Count = 0;
    // Enabled states of the main window's locked actions while the window is open.
    std::vector<bool> Saved_Action_States;

    // ---- Radiometer and receivers
    plat::Label IDLabel{this, "ID:"};
    plat::Label MAAbsCalID{this, "No MASTER instrument detected!"},
        SLAbsCalID{this, "No SLAVE instrument detected!"};
    plat::Button MSBut{this, "Slave"};
    plat::GroupBox MReceiverGB{this, "Rec. Selection"}, SReceiverGB{this, "Rec. Selection"};
    plat::CheckBox MAACRec1CB{&MReceiverGB, "Receiver 1"}, MAACRec2CB{&MReceiverGB, "Receiver 2"};
    plat::CheckBox SLACRec1CB{&SReceiverGB, "Receiver 1"}, SLACRec2CB{&SReceiverGB, "Receiver 2"};
    plat::GroupBox RecFrqGB_M{this, "Rec. Frequencies"}, RecFrqGB_S{this, "Rec. Frequencies"};
    plat::ListBox ACRec1FrqLB_M{&RecFrqGB_M}, ACRec2FrqLB_M{&RecFrqGB_M};
    plat::ListBox ACRec1FrqLB_S{&RecFrqGB_S}, ACRec2FrqLB_S{&RecFrqGB_S};

    // ---- Parameters
    plat::Label IntTimeLabel{this, "Integration Time"};
    plat::ComboBox ACIntTimeCB{this};
    plat::GroupBox LNTargetGB{this, "LN-Target Pos."};
    plat::RadioButton FirstQuad{&LNTargetGB, "1st Quadrant"}, SecondQuad{&LNTargetGB, "2nd Quadrant"};
    plat::GroupBox PressureGB{this, "Pressure Corr."};
    plat::RadioButton AutoPress{&PressureGB, "Automatic"};
    plat::RadioButton UsePValue{&PressureGB, "Use P Value"};
    plat::Edit PressureValue{&PressureGB, "  950 mbar"};
    plat::GroupBox AmbTarTemp{this, "Ambient Target"};
    plat::Edit AmbTempTarget{&AmbTarTemp, "    20.0 °C"};
    plat::CheckBox AutoTemp{&AmbTarTemp, "Automatic"};

    // ---- Procedure and the values the radiometer reports
    plat::Button ACStartBut{this, "&Start Calibration"};
    plat::Button ACContBut2{this, "&Continue"};
    plat::Button ACCancelBut{this, "Ca&ncel Calibration"};
    plat::Button Button1{this, "&Close"};
    plat::Button BitBtn7{this, "?"};
    plat::Label MessLabel{this, "Msg.:"};
    plat::Panel ACMess{this};
    plat::Label ElAngLabel{this, "Elev. Angle"}, LNTempLabel{this, "LN-Temp."},
        AmbTempLabel{this, "Amb. Target"};
    plat::Label TimeOnLoadLabel{this, "Time on Load"}, CycleLabel{this, "Calibration Cycle:"};
    plat::Panel ACElAng{this}, ACLNTemp{this}, ACAmbTemp{this}, ACTimeOnLoad{this}, CalCycle{this};
    plat::GroupBox ChannelInfoGB{this, "Channel Information"};
    plat::GroupBox Rec1VoltsBox{&ChannelInfoGB, "Receiver 1"}, Rec2VoltsBox{&ChannelInfoGB, "Receiver 2"};
    plat::Panel ACFrqRec1{&Rec1VoltsBox}, ACRec1Volts{&Rec1VoltsBox}, ACRec1VoltsC{&Rec1VoltsBox};
    plat::Panel ACFrqRec2{&Rec2VoltsBox}, ACRec2Volts{&Rec2VoltsBox}, ACRec2VoltsC{&Rec2VoltsBox};
    plat::Timer MAAbsCalTimer{200, false};

  private:
    void Build_Layout();
    void Build_Procedure_Controls();
    std::vector<std::unique_ptr<plat::Label>> captions_;
    bool switching_ = false;  // Switch_To sets the receiver boxes
};

extern TAbsCal* AbsCal;
