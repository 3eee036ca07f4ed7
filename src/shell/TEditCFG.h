// The "Edit CFG Settings Before Launch" window: the start-up connection settings of "ESC.CFG"
// (scan for COM ports, the cable of each radiometer, auto connect, slave and azimuth drive),
// opened by the start-up sequence when Escape is held while the program starts.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TEditCFG : public plat::Form {
  public:
    TEditCFG();

    void FormShow();
    // Takes the settings from the controls, writes "ESC.CFG" and closes with OK.
    void QuitButClick();
    // Closes without writing or taking anything.
    void CancelButClick();

    plat::GroupBox GroupBox1{this, "Serial Communication"};
    plat::CheckBox AutoConn{&GroupBox1, "Auto Connect"};
    // The scan switch: each change of this check box is the setting (the main window's).
    plat::CheckBox ScanForCOM{&GroupBox1, "Scan for COM ports"};
    plat::GroupBox GroupBox2{this, "Master COM Cable"};
    plat::RadioButton AutoDetect{&GroupBox2, "Auto Detect"};
    plat::RadioButton Enforce6Wire{&GroupBox2, "6 Line Cable"};
    plat::RadioButton Enforce2Wire{&GroupBox2, "2 Line Cable"};
    plat::GroupBox GroupBox3{this, "Slave COM Cable"};
    plat::RadioButton AutoDetect_S{&GroupBox3, "Auto Detect"};
    plat::RadioButton Enforce6Wire_S{&GroupBox3, "6 Line Cable"};
    plat::RadioButton Enforce2Wire_S{&GroupBox3, "2 Line Cable"};
    plat::CheckBox ConnSlave{&GroupBox3, "Activate"};
    plat::CheckBox ActivateAzimuth{this, "Activate Azimuth"};
    plat::Button QuitBut{this, "&OK"};
    plat::Button CancelBut{this, "&Cancel"};

  private:
    void Keep_Clear_Of_Messages();
};

extern plat::Lazy_Form<TEditCFG> EditCFG;
