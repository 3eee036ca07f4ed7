/*
 * Draws the empty frames of the three live sky maps and takes over finished scans from the buffers
 * of RAD. new_scan and set_hovmoeller_title copy the grid, point count and value blocks into this
 * object's own members; the first then draws the maps, the second wakes the plot threads through
 * their events. Each works only while its ready flag is set, which neither of them resets.
 */
#include "viewers/Map2D.h"

#include <algorithm>
#include <iterator>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/ChartFrame.h"
#include "live/HiddenPageDrawing.h"
#include "shell/TForm1.h"

Map2D Map2DWin;

void Map2D::draw_frame(int n) {
    if (!Form1 || n < 1 || n > 3) return;
    // A frame is drawn from the layout's geometry alone: a hidden page draws it when shown.
    if (!hidden_pages::Maps_Shown()) {
        hidden_pages::Maps_Missed();
        return;
    }
    draw_frame_now(n);
}

void Map2D::draw_frame_now(int n) {
    if (!Form1 || n < 1 || n > 3) return;
    plat::Image* const maps[] = {&Form1->IWV2DHidden, &Form1->LWP2DHidden, &Form1->IRT2DHidden};
    plat::Image& image = *maps[n - 1];
    Clear_Chart(image);
    const plat::BitmapPtr picture = image.Picture();
    // Radius stays 0 until the layout sets it; until then the image is left cleared with no
    // circle.
    if (!picture || picture->Image().Empty() || Radius <= 0) return;
    plat::Canvas& c = picture->Canvas();
    if (!c.TryLock()) return;
    c.Pen.Color = plat::colors::Black;
    c.Brush.Style = plat::BrushStyle::Clear;
    // The box is 2 * Radius + 1 wide, so the centre has its own pixel: centre 120 and radius 100
    // give 20 .. 221.
    c.Ellipse(CentreX - Radius, CentreY - Radius, CentreX + Radius + 1, CentreY + Radius + 1);
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Unlock();
}

void Map2D::trigger_hovmoeller(int n) {
    if (n >= 1 && n <= 3) hStartHovmoeller[n - 1].Set();
}

namespace {

// Takes the blocks of count values the level-2 thread filled into buffer, one per shown product
// in the order IWV, LWP, infrared, into values; calls taken(p) for each product taken.
template <typename Taken>
void Take_Blocks(const std::array<std::int32_t, 3>& shown, std::int32_t count, const float* buffer,
                 std::array<std::vector<float>, 3>& values, Taken taken) {
    std::size_t offset = 0;
    for (std::size_t p = 0; p < shown.size(); ++p) {
        // A product that is not shown has no block in the buffer, so offset stays put and its old
        // values are kept. With count 360 and only IWV and infrared shown, infrared is read from
        // 360, not 720.
        if (!shown[p]) continue;
        // The end is held to the buffer's size, so a last block may come out shorter than count,
        // or empty.
        const std::size_t end = std::min(offset + static_cast<std::size_t>(count),
                                         static_cast<std::size_t>(Radiometer::Scan_Buffer_Size));
        values[p].assign(buffer + offset, buffer + end);
        offset = end;
        taken(p);
    }
}

}  // namespace

void Map2D::new_scan() {
    if (!Scan_Ready) return;
    std::copy(std::begin(RAD.Map_Grid), std::end(RAD.Map_Grid), Scan_Grid.begin());
    Cell_Count = std::clamp<std::int32_t>(RAD.Map_Cell_Index, 0, Radiometer::Scan_Buffer_Size);
    Take_Blocks(Map_Has_Sample, Cell_Count, RAD.Map_Buffer, Scan_Values, [this](std::size_t p) {
        // The limits start reversed, so the first value between them replaces both. They are reset
        // before the drawing calls, which come after the product's values are stored.
        Map_Min[p] = 100000.0f;
        Map_Max[p] = -100000.0f;
        draw_frame(static_cast<int>(p) + 1);
        draw_map(static_cast<int>(p) + 1);
    });
}

void Map2D::set_hovmoeller_title() {
    if (!Hovm_Ready) return;
    std::copy(std::begin(RAD.Hovm_Grid), std::end(RAD.Hovm_Grid), Hovm_Grid.begin());
    Hovm_Title = Sprintf("Hovmöller-Diagrams (Elevation: %4.1f°)", static_cast<double>(Hovm_Grid[0]));
    if (Form1) Form1->HovmGB.SetCaption(Hovm_Title);
    Hovm_Count = std::clamp<std::int32_t>(RAD.Hovm_Cell_Index, 0, Radiometer::Scan_Buffer_Size);
    // Grid, title and count are set before this, and each product's values before its event, so a
    // woken thread finds the new scan in place.
    Take_Blocks(Azimuth_Diagram_Sample, Hovm_Count, RAD.Hovm_Buffer, Hovm_Values,
                [this](std::size_t p) { trigger_hovmoeller(static_cast<int>(p) + 1); });
}
