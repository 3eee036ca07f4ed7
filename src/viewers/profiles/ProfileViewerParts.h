// What the humidity profile viewer and the time-height profile viewers do alike with their own
// controls: the zoom chart's painting and mouse, the altitude list of a file's levels, and the
// profile of the shown file at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "files/DataFileFrame.h"
#include "platform/Controls.h"
#include "viewers/frame/ViewerFrame.h"

namespace viewer {

// The chart shows its picture with the rubber band over it; its mouse goes to the viewer with
// the left button's state.
struct Band_Chart_Mouse {
    std::function<void(plat::MouseButton, int, int)> Down;
    std::function<void(bool, int, int)> Move;
    std::function<void()> Up;
};
void Bind_Band_Chart(plat::PaintBox& chart, plat::Image& hidden, const Rubber_Band& band,
                     Band_Chart_Mouse mouse);

// The levels into the altitude list ("%d m" each, the first selected) and into table, and their
// lowest and highest altitude.
void List_Levels(std::span<const std::int32_t> altitudes, plat::ComboBox& list, std::int32_t* table,
                 std::int32_t& low, std::int32_t& high);

// The k values of the profile file's first record at or after time (its last record when none
// reaches it) into out, a value beyond what a profile has as missing; false, out untouched, when
// the file cannot be read or its records are too short.
bool Read_Values_At(const std::string& context, const std::string& file, const FrameGeometry& g,
                    std::int64_t count, std::int32_t time, int k, float* out);

}  // namespace viewer
