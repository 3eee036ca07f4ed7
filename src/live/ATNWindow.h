// The live attenuation object ATNWin: for now its spectrum sample store.
#pragma once

#include <cstdint>
#include <memory>

class ATNWindow {
  public:
    std::unique_ptr<float[]> SPC_Store;
    std::uint8_t SPC_Store_Allocated = 0;
};

extern ATNWindow ATNWin;
