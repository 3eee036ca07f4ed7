// The "Auto Viewer Setup" window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Form.h"

class TAutoViewer : public plat::Form {
  public:
    TAutoViewer();

    std::string SourceDir;
    std::string TargetDir;
    std::int32_t Speed = 1;  // replay speed factor: 1, 2, 5, 10, 20, 50, 100 or 200
    // Replay selection of the level-1 products: [0] HKD, [1] BRT, [5] IRT, [7] MET, [8] BLB.
    std::array<std::int32_t, 12> ProductOn{1, 1, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0};
};

extern TAutoViewer* AutoViewer;
