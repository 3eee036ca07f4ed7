// The "Absolute Calibration" window: for now the fields and controls that the link's commands
// read and write.
#pragma once

#include <cstdint>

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
    void MAAbsCalTimerTimer();
    void ACIntTimeCBChange();
    void FormShow();
    void FormClose();

    std::int32_t AbsCal_Slot = 0;
    std::int32_t AbsCal_Quadrant = 0;
    std::int32_t AbsCal_Integration_Time = 10;
    std::int32_t AbsCal_Use_Rec1 = 1;
    std::int32_t AbsCal_Use_Rec2 = 1;
    char AbsCal_Message_Text[201]{};
    std::int32_t Progress_Count = 0;
    // Number of calibration cycles the radiometer announced.
    std::int32_t Cycle_Count = 0;

    plat::CheckBox AutoTemp{this, "Automatic"};
    plat::Edit AmbTempTarget{this, "    20.0 °C"};
    plat::RadioButton AutoPress{this, "Automatic"};
    plat::RadioButton UsePValue{this, "Use P Value"};
    plat::Edit PressureValue{this, "  950 mbar"};
    plat::Panel ACLNTemp{this}, ACAmbTemp{this}, ACElAng{this};
    plat::Button MSBut{this, "Slave"};
    // Model names, receiver groups and channel lists per radiometer, and the ambient target.
    plat::Label MAAbsCalID{this}, SLAbsCalID{this};
    plat::GroupBox MReceiverGB{this, "Receivers"}, SReceiverGB{this, "Receivers"};
    plat::ListBox ACRec1FrqLB_M{&MReceiverGB}, ACRec2FrqLB_M{&MReceiverGB};
    plat::ListBox ACRec1FrqLB_S{&SReceiverGB}, ACRec2FrqLB_S{&SReceiverGB};
    plat::GroupBox AmbTarTemp{this, "Ambient Target"};
    plat::Timer MAAbsCalTimer{200, false};

    // ---- Procedure: receivers, integration time, target position, buttons and the values shown
    plat::CheckBox MAACRec1CB{&MReceiverGB, "Receiver 1"}, MAACRec2CB{&MReceiverGB, "Receiver 2"};
    plat::CheckBox SLACRec1CB{&SReceiverGB, "Receiver 1"}, SLACRec2CB{&SReceiverGB, "Receiver 2"};
    plat::ComboBox ACIntTimeCB{this};
    plat::GroupBox LNTargetGB{this, "LN-Target Pos."};
    plat::RadioButton FirstQuad{&LNTargetGB, "1st Quadrant"}, SecondQuad{&LNTargetGB, "2nd Quadrant"};
    plat::Button ACStartBut{this, "&Start Calibration"};
    plat::Button ACContBut2{this, "&Continue"};
    plat::Button ACCancelBut{this, "Ca&ncel Calibration"};
    plat::Panel ACMess{this}, ACTimeOnLoad{this}, CalCycle{this};
    plat::GroupBox Rec1VoltsBox{this, "Receiver 1"}, Rec2VoltsBox{this, "Receiver 2"};
    plat::Panel ACFrqRec1{&Rec1VoltsBox}, ACRec1Volts{&Rec1VoltsBox}, ACRec1VoltsC{&Rec1VoltsBox};
    plat::Panel ACFrqRec2{&Rec2VoltsBox}, ACRec2Volts{&Rec2VoltsBox}, ACRec2VoltsC{&Rec2VoltsBox};

  private:
    void Build_Procedure_Controls();
};

extern TAbsCal* AbsCal;
