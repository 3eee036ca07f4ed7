#include "viewers/Map2D.h"

#include <algorithm>
#include <iterator>

#include "link/Radiometer.h"
#include "live/ChartFrame.h"
#include "shell/TForm1.h"
#include "shell/TextFormat.h"

Map2D Map2DWin;

void Map2D::draw_frame(int n) {
    if (!Form1 || n < 1 || n > 3) return;
    plat::Image* const maps[] = {&Form1->IWV2DHidden, &Form1->LWP2DHidden, &Form1->IRT2DHidden};
    plat::Image& image = *maps[n - 1];
    Clear_Chart(image);
    const plat::BitmapPtr picture = image.Picture();
    if (!picture || picture->Image().Empty() || Radius <= 0) return;
    plat::Canvas& c = picture->Canvas();
    if (!c.TryLock()) return;
    c.Pen.Color = plat::colors::Black;
    c.Brush.Style = plat::BrushStyle::Clear;
    c.Ellipse(CentreX - Radius, CentreY - Radius, CentreX + Radius + 1, CentreY + Radius + 1);
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Unlock();
}

void Map2D::trigger_hovmoeller(int n) {
    if (n >= 1 && n <= 3) hStartHovmoeller[n - 1].Set();
}

void Map2D::new_scan() {
    if (!Scan_Ready) return;
    std::copy(std::begin(RAD.Map_Grid), std::end(RAD.Map_Grid), Scan_Grid.begin());
    Cell_Count = std::clamp<std::int32_t>(RAD.Map_Cell_Index, 0, Radiometer::Scan_Buffer_Size);
    std::size_t offset = 0;
    for (std::size_t p = 0; p < 3; ++p) {
        if (!Map_Has_Sample[p]) continue;
        // The level-2 thread filled one block of Cell_Count values per shown map.
        const std::size_t end = std::min(offset + static_cast<std::size_t>(Cell_Count),
                                         static_cast<std::size_t>(Radiometer::Scan_Buffer_Size));
        Scan_Values[p].assign(RAD.Map_Buffer + offset, RAD.Map_Buffer + end);
        offset = end;
        Map_Min[p] = 100000.0f;
        Map_Max[p] = -100000.0f;
        draw_frame(static_cast<int>(p) + 1);
        draw_map(static_cast<int>(p) + 1);
    }
}

void Map2D::set_hovmoeller_title() {
    if (!Hovm_Ready) return;
    std::copy(std::begin(RAD.Hovm_Grid), std::end(RAD.Hovm_Grid), Hovm_Grid.begin());
    Hovm_Title = Sprintf("Hovmöller-Diagrams (Elevation: %4.1f°)", static_cast<double>(Hovm_Grid[0]));
    if (Form1) Form1->HovmGB.SetCaption(Hovm_Title);
    Hovm_Count = std::clamp<std::int32_t>(RAD.Hovm_Cell_Index, 0, Radiometer::Scan_Buffer_Size);
    std::size_t offset = 0;
    for (std::size_t p = 0; p < 3; ++p) {
        if (!Azimuth_Diagram_Sample[p]) continue;
        const std::size_t end = std::min(offset + static_cast<std::size_t>(Hovm_Count),
                                         static_cast<std::size_t>(Radiometer::Scan_Buffer_Size));
        Hovm_Values[p].assign(RAD.Hovm_Buffer + offset, RAD.Hovm_Buffer + end);
        offset = end;
        trigger_hovmoeller(static_cast<int>(p) + 1);
    }
}
