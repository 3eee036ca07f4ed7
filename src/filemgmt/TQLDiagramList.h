// The "Quicklooks Diagram List" window.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Form.h"

class TQLDiagramList : public plat::Form {
  public:
    TQLDiagramList();

    // 1 = the quicklook image of list entry (diagram code) i is exported.
    std::array<std::int32_t, 60> DiagramOn{};
};

extern TQLDiagramList* QLDiagramList;
