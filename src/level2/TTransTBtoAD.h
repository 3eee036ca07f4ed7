// The "Brightness Temperature Data --> Atmospheric Data     (Level 1 --> Level 2)" window.
#pragma once

#include <cstdint>

#include "platform/Form.h"
#include "retrieval/TransformRetrievals.h"

// Evaluates the measurement definition window's retrieval set (Transform_Retrievals).
class TTransTBtoAD : public plat::Form, public Transform_Retrievals {
  public:
    TTransTBtoAD();

    // 1 while the automatic level-1 to level-2 transformation runs.
    std::uint8_t AutoTransRunning = 0;
    // Puts the first retrieval file of each product into the automatic transformation's choice
    // (the choice arrives with the level-2 processing; until then there is nothing to set).
    void Init_Retrieval_Set() {}
};

extern TTransTBtoAD* TransTBtoAD;
