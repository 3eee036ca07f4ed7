// What the time-series viewers (one value or a few over time on the frame's chart) repeat in
// their chart handlers: the paint handler with the zoom band, the pointer over the chart, the
// view kept in the viewer's own members, and the opening and closing of a data pass's field.
#pragma once

#include <cstdint>

#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "viewers/ViewerFrame.h"

namespace viewer {

// The paint handler of a zooming chart: the hidden image over the chart's size, then the band
// over the copy.
void Paint_With_Band(plat::PaintBox& box, plat::Image& hidden, const Rubber_Band& band,
                     const Chart_Geometry& g);

// A pointer move over a zooming chart. With the left button held the band follows the pointer
// (the box repaints when it moved) and false is returned; otherwise true when the read-outs are
// due: a file is shown and the pointer lies in the field.
bool Readout_Due(Rubber_Band& band, plat::PaintBox& box, const Chart_Geometry& g, bool leftHeld, bool loaded,
                 int x, int y);

// The members a viewer keeps its view in, set from a view.
void Store_View(const View& v, std::int32_t& start, std::int32_t& end, float& low, float& high);

// The scale of a data pass over the viewer's window; a window the scale widened (a file of one
// sample) moves the viewer's window end.
Series_Scale Pass_Scale(const Chart_Geometry& g, const View& shown, std::int32_t& end);

// The field at the start of a data pass: filled in its colour and clipped to.
void Open_Series_Field(plat::Canvas& c, const Chart_Geometry& g, plat::Color field);
// The end of the pass: the default pen back, no clip.
void Close_Series_Field(plat::Canvas& c);

}  // namespace viewer
