// The "Define Serial / TCP-IP Interfaces" window. For now the controls that the port scan and
// the line test use: the two baud-rate boxes, the scan progress panel and the option boxes that
// the scan's result follows. The port buttons and the rest of the dialog arrive later.
#pragma once

#include <cstdint>

#include "platform/Controls.h"
#include "platform/Form.h"

class TDefComPorts : public plat::Form {
  public:
    TDefComPorts();

    // Loads the option boxes and baud-rate boxes from the settings.
    void Update_Port_Selection();

    plat::ComboBox ComboBox1{this};
    plat::ComboBox ComboBox2{this};
    plat::CheckBox ConnSlave{this, "Activate"};
    plat::CheckBox ActivateAzimuth{this, "Activate"};
    plat::Label AziBaudR{this, "9600"};
    plat::CheckBox AutoConn{this, "Auto Connect"};
    plat::CheckBox DualTry{this, "Try again, if no success"};
    plat::CheckBox SyncToRad{this, "Sync. to Rad. GPS Clock"};
    plat::Panel ScanningCOMs{this};
    plat::Panel ScanningLANs{this};
    std::uint8_t LanTestActive = 0;
};

extern TDefComPorts* DefComPorts;
