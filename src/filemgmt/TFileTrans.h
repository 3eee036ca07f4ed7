// The "File Transfer" window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/FileControls.h"
#include "platform/Form.h"

class TFileTrans : public plat::Form {
  public:
    TFileTrans();

    plat::DriveComboBox ThisPCDrives{this};
    // The drives of this PC and the directory each starts in (at most ten).
    std::array<std::string, 10> DriveNames, DrivePaths;
    std::int32_t DriveCount = 0;
};

extern TFileTrans* FileTrans;
