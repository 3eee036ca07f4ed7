/*
 * Shared steps of the time-series charts: painting, pointer handling, keeping the view and framing
 * a data pass. Open_Series_Field and Close_Series_Field belong together, as the first sets a clip
 * that the second removes.
 */
#include "viewers/SeriesViewerParts.h"

namespace viewer {

void Paint_With_Band(plat::PaintBox& box, plat::Image& hidden, const Rubber_Band& band,
                     const Chart_Geometry& g) {
    box.Canvas().CopyFrom(0, 0, hidden.Canvas(), {0, 0, g.W, g.H});
    // The band goes onto the box only, so the hidden image stays free of it and the next paint
    // wipes the old band.
    band.Draw(box.Canvas());
}

bool Readout_Due(Rubber_Band& band, plat::PaintBox& box, const Chart_Geometry& g, bool leftHeld, bool loaded,
                 int x, int y) {
    if (leftHeld) {
        if (band.Drag(g, leftHeld, x, y)) box.Repaint();
        return false;
    }
    return loaded && g.Inside(x, y);
}

void Store_View(const View& v, std::int32_t& start, std::int32_t& end, float& low, float& high) {
    start = v.Start;
    end = v.End;
    low = v.Low;
    high = v.High;
}

Series_Scale Pass_Scale(const Chart_Geometry& g, const View& shown, std::int32_t& end) {
    // The scale works on a copy, and of its changes only the window end is handed back.
    View v = shown;
    const Series_Scale s = Time_Series_Scale(g, v);
    end = v.End;
    return s;
}

void Open_Series_Field(plat::Canvas& c, const Chart_Geometry& g, plat::Color field) {
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = field;
    c.FillRect({Chart_Geometry::Value_Strip, 0, g.W, g.Field_Height()});
    c.SetClipRect({Chart_Geometry::Value_Strip, 0, g.W, g.Field_Height()});
}

void Close_Series_Field(plat::Canvas& c) {
    c.Pen = plat::Pen{};
    c.ClearClip();
}

}  // namespace viewer
