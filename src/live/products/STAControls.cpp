// The main window's controls of the stability chart: the span list, the pointer read-out over the
// chart, the explanation behind a double click on each index read-out, and the places of the
// read-outs in the band under the chart's rain-flag strip.
#include <algorithm>
#include <array>
#include <functional>

#include "live/products/STAWindow.h"
#include "platform/Controls.h"
#include "platform/TextFit.h"
#include "shell/TForm1.h"

namespace {

// Each index read-out in its curve's colour, and the explanation it opens.
struct Index_Readout {
    plat::Panel TForm1::*Panel;
    plat::Label TForm1::*Label;
    plat::Color Colour;
    void (STAWindow::*Explain)();
};

const std::array<Index_Readout, sta::Index_Count> Readouts{{
    {&TForm1::LI, &TForm1::LILb, plat::colors::Black, &STAWindow::show_LI_info},
    {&TForm1::KOI, &TForm1::KOILb, plat::colors::Red, &STAWindow::show_KOI_info},
    {&TForm1::TTI, &TForm1::TTILb, plat::colors::Green, &STAWindow::show_TTI_info},
    {&TForm1::KI, &TForm1::KILb, plat::colors::Blue, &STAWindow::show_KI_info},
    {&TForm1::SI, &TForm1::SILb, plat::colors::Aqua, &STAWindow::show_SI_info},
    {&TForm1::CAPE, &TForm1::CAPELb, plat::colors::Gray, &STAWindow::show_CAPE_info},
}};

void Readout_Font(plat::Panel& panel, plat::Color colour) {
    plat::Font font{"Arial", -11};
    font.Color = colour;
    panel.SetFont(font);
}

}  // namespace

void Wire_STA_Controls(TForm1& f) {
    f.STACB.SetHint("time axis span");
    f.STACB.OnChange = [] { STAWin.options_changed(); };
    f.STAPB.OnMouseMove = [](plat::ShiftState, int x, int y) { STAWin.show_cursor_value(x, y); };
    for (const Index_Readout& r : Readouts) {
        Readout_Font(f.*r.Panel, r.Colour);
        (f.*r.Panel).OnDblClick = [explain = r.Explain] { (STAWin.*explain)(); };
    }
    // The pointer's index value explains the total totals index, its CAPE value CAPE.
    f.CurK.OnDblClick = [] { STAWin.show_TTI_info(); };
    f.CurJ.OnDblClick = [] { STAWin.show_CAPE_info(); };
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
    constexpr int columns[] = {4, 80, 156};
    constexpr int label = 30, panel = 46, row = 15;
    for (std::size_t i = 0; i < Readouts.size(); ++i) {
        const int x = columns[i % 3];
        // The first row below the box's frame line.
        const int y = 18 + static_cast<int>(i / 3) * row;
        (f.*Readouts[i].Label).SetBounds(x, y, label, 13);
        (f.*Readouts[i].Panel).SetBounds(x + label, y, panel + (i % 3 == 2 ? 4 : 0), 13);
    }
    const int cursorRow = 18 + 2 * row;
    f.CurKLb.SetBounds(4, cursorRow, label, 13);
    f.CurK.SetBounds(4 + label, cursorRow, panel, 13);
    f.CurJLb.SetBounds(columns[1] + 30, cursorRow, 40, 13);
    f.CurJ.SetBounds(columns[2], cursorRow, label + panel + 4, 13);
}
