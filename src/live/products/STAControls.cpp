// The main window's controls of the stability chart: the span list, the pointer read-out over the
// chart, the explanation behind a double click on each index read-out, and the places of the
// read-outs in the band under the chart's rain-flag strip.
#include <algorithm>
#include <array>
#include <functional>

#include "live/products/STAChart.h"
#include "platform/Controls.h"
#include "platform/TextFit.h"
#include "shell/TForm1.h"

namespace {

// Each index read-out in its curve's colour, and the explanation it opens.
struct Index_Readout {
    plat::Panel TForm1::*Panel;
    plat::Label TForm1::*Label;
    plat::Color Colour;
    void (STA_Chart::*Explain)();
};

const std::array<Index_Readout, sta::Index_Count> Readouts{{
    {&TForm1::LI, &TForm1::LILb, plat::colors::Black, &STA_Chart::show_LI_info},
    {&TForm1::KOI, &TForm1::KOILb, plat::colors::Red, &STA_Chart::show_KOI_info},
    {&TForm1::TTI, &TForm1::TTILb, plat::colors::Green, &STA_Chart::show_TTI_info},
    {&TForm1::KI, &TForm1::KILb, plat::colors::Blue, &STA_Chart::show_KI_info},
    {&TForm1::SI, &TForm1::SILb, plat::colors::Aqua, &STA_Chart::show_SI_info},
    {&TForm1::CAPE, &TForm1::CAPELb, plat::colors::Gray, &STA_Chart::show_CAPE_info},
}};

void Readout_Font(plat::Panel& panel, plat::Color colour) {
    plat::Font font{"Arial", -11};
    font.Color = colour;
    panel.SetFont(font);
}

}  // namespace

void Wire_STA_Controls(TForm1& f) {
    f.STACB.SetHint("time axis span");
    f.STACB.OnChange = [] { STAChart.options_changed(); };
    f.STAPB.OnMouseMove = [](plat::ShiftState, int x, int y) { STAChart.show_cursor_value(x, y); };
    for (const Index_Readout& r : Readouts) {
        Readout_Font(f.*r.Panel, r.Colour);
        (f.*r.Panel).OnDblClick = [explain = r.Explain] { (STAChart.*explain)(); };
    }
    // The pointer's index value explains the total totals index, its CAPE value CAPE.
    f.CurK.OnDblClick = [] { STAChart.show_TTI_info(); };
    f.CurJ.OnDblClick = [] { STAChart.show_CAPE_info(); };
}

void Place_STA_Controls(TForm1& f) {
    const int band = f.STARFPB.Top() + f.STARFPB.Height();  // the read-outs lie below the strip
    const int right = 248;
    // Wide enough for the widest time the panel shows, in the panel's own font, with its bevels.
    const int timeWidth = std::max(65, plat::TextWidth(f.STA_Time.GetFont(), "00:00:00 (U)") + 8);
    f.STA_Time.SetBounds(right, band + 6, timeWidth, 13);
    f.STADate.SetBounds(right, band + 20, timeWidth, 13);
    f.STASampLb.SetBounds(right, band + 34, 10, 13);
    f.STASamp.SetBounds(right + 10, band + 34, 34, 13);
    f.STACB.SetBounds(right + 1, band + 48, 65, 20);
    f.STACB.Show();

    f.STAIndicesGB.SetBounds(6, band + 2, 236, std::max(60, f.StabIndexGB.Height() - band - 4));
    // Three rows inside the box's frame: the first a pixel below its top line and the title over
    // it (a caption on the line reads as cut), the last within its bottom; each read-out reaches
    // to the next column, the last to the frame.
    const plat::Rect inside = f.STAIndicesGB.Inside();
    const int columns[] = {4, 78, 152, inside.Right};
    constexpr int label = 30, height = 13;
    const int first = inside.Top + 1, row = std::clamp((inside.Bottom - first - height) / 2, height, 15);
    for (std::size_t i = 0; i < Readouts.size(); ++i) {
        const int x = columns[i % 3], end = columns[i % 3 + 1];
        const int y = first + static_cast<int>(i / 3) * row;
        (f.*Readouts[i].Label).SetBounds(x, y, label, height);
        (f.*Readouts[i].Panel).SetBounds(x + label, y, end - x - label, height);
    }
    const int cursorRow = first + 2 * row;
    f.CurKLb.SetBounds(columns[0], cursorRow, label, height);
    f.CurK.SetBounds(columns[0] + label, cursorRow, columns[1] - columns[0] - label, height);
    f.CurJLb.SetBounds(columns[1] + label, cursorRow, columns[2] - columns[1] - label, height);
    f.CurJ.SetBounds(columns[2], cursorRow, columns[3] - columns[2], height);
}
