// The "LWP Hovmoeller Diagram" window.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "viewers/hovmoeller/StoredHovmoellerView.h"

class TDispHovLWP : public plat::Form {
  public:
    TDispHovLWP();

    // Obstacle azimuth ranges ("O. Ranges"): limits in degrees, and whether each range is applied
    // (its panel green when on, grey when off).
    plat::Edit ObstRang1Min{this, "0"}, ObstRang1Max{this, "0"};
    plat::Edit ObstRang2Min{this, "0"}, ObstRang2Max{this, "0"};
    plat::Edit ObstRang3Min{this, "0"}, ObstRang3Max{this, "0"};
    plat::Panel ObstRang1_ON_OFF{this}, ObstRang2_ON_OFF{this}, ObstRang3_ON_OFF{this};
    std::array<std::int32_t, 3> ObstRangeOn{};
    // The stored file's diagram and its controls.
    hovm::Stored_View View{
        this,
        hovm::Stored_Product::LWP,
        {&ObstRang1Min, &ObstRang1Max, &ObstRang2Min, &ObstRang2Max, &ObstRang3Min, &ObstRang3Max},
        {&ObstRang1_ON_OFF, &ObstRang2_ON_OFF, &ObstRang3_ON_OFF},
        ObstRangeOn};
};

extern TDispHovLWP* DispHovLWP;
