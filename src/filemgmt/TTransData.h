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
};

extern TTransData* TransData;
