// The "Connecting Status" window: what the port scan and the connection threads are doing for
// the COM ports, the master, the slave and the external azimuth drive.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

class TConnStatus : public plat::Form {
  public:
    TConnStatus();

    void FormShow();
    // Empties the seven status panels.
    void Clear_Status();

    plat::GroupBox GroupCOMs{this, "COM Ports"};
    plat::GroupBox GroupMaster{this, "Master Radiometer"};
    plat::GroupBox GroupSlave{this, "Slave Radiometer"};
    plat::GroupBox GroupAzimuth{this, "Azimuth Positioner"};
    plat::Panel ScanCOMs{&GroupCOMs};
    plat::Label MasterActionLb{&GroupMaster, "Action"}, MasterMessageLb{&GroupMaster, "Connection Result"};
    plat::Panel MasterAction{&GroupMaster}, MasterMessage{&GroupMaster};
    plat::Label SlaveActionLb{&GroupSlave, "Action"}, SlaveMessageLb{&GroupSlave, "Connection Result"};
    plat::Panel SlaveAction{&GroupSlave}, SlaveMessage{&GroupSlave};
    plat::Label AzimuthActionLb{&GroupAzimuth, "Action"},
        AzimuthMessageLb{&GroupAzimuth, "Connection Result"};
    plat::Panel AzimuthAction{&GroupAzimuth}, AzimuthMessage{&GroupAzimuth};
};

extern TConnStatus* ConnStatus;
