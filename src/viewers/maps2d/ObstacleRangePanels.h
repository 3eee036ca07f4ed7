// The three obstacle-range switches of a sky-map or Hovmoeller window: green while its range is
// on, grey while it is off.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Controls.h"

inline void Colour_Obstacle_Range_Panels(const std::array<plat::Panel*, 3>& panels,
                                         const std::array<std::int32_t, 3>& on) {
    for (std::size_t i = 0; i < panels.size(); ++i)
        panels[i]->SetColor(on[i] != 0 ? plat::colors::Green : plat::colors::Gray);
}
