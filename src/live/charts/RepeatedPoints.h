// The points of a chart's full redraw wait with the picture of a hidden page until the page is
// shown, and a chart over a day's window takes a point for every sample where its plot is a few
// hundred pixels wide: long runs of samples land on the very same pixel. The pieces of a curve
// are drawn opaque, so a piece drawn twice in a row paints what it painted once: of a run of
// equal points (equal in what their pieces are drawn with) two are kept, and the pieces drawn
// are the same ones less the repeats.
#pragma once

#include <cstddef>

namespace live {

// Whether a new point adds nothing to the pieces drawn: it equals the last two of the kept
// points (same_as(i): it equals kept point i in every respect its pieces are drawn with).
template <class Equal>
bool Repeats_Last_Two(std::size_t kept, Equal same_as) {
    return kept >= 2 && same_as(kept - 1) && same_as(kept - 2);
}

}  // namespace live
