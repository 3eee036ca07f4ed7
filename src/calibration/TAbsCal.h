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
    // Shows the spooler message that RAD holds (the display arrives with the calibration
    // subsystem; until then the message is only counted).
    void show_calibration_progress();

    std::int32_t AbsCal_Slot = 0;
    std::int32_t AbsCal_Quadrant = 0;
    std::int32_t AbsCal_Integration_Time = 10;
    std::int32_t AbsCal_Use_Rec1 = 1;
    std::int32_t AbsCal_Use_Rec2 = 1;
    char AbsCal_Message_Text[201]{};
    std::int32_t Progress_Count = 0;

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
};

extern TAbsCal* AbsCal;
