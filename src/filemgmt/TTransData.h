// The "Transfer Data and System Files" window: for now what the connection writes.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Controls.h"
#include "platform/Form.h"

class TTransData : public plat::Form {
  public:
    TTransData();

    // Per slot: the radiometer's file list has been read.
    std::array<std::int32_t, 2> Directory_Loaded{};
    plat::Button MSBut{this, "Slave"};
    plat::RadioButton MasterRadiometer{this, "Master Radiometer"}, SlaveRadiometer{this, "Slave Radiometer"};
    std::int32_t Selected_Radiometer = 0;  // 0 master, 1 slave
    // True while a file transfer to or from the radiometer runs (the transfer arrives with the
    // file management and sets TransferRunning meanwhile).
    void Transfer_In_Progress(bool& active) { active = TransferRunning != 0; }
    std::uint8_t TransferRunning = 0;
};

extern TTransData* TransData;
