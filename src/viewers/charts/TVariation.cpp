/*
 * Redraws two side-by-side charts whenever the window is activated. Activation paints each chart
 * into its hidden image, and the paint boxes only copy those images to the screen, so a repaint
 * shows the last activation's data. The input is the form's own comparison count and arrays, which
 * have to be filled before an activation for the values to appear.
 */
#include "viewers/charts/TVariation.h"

#include <algorithm>
#include <span>

#include "live/charts/ChartFrame.h"
#include "viewers/charts/OffsetRmsCharts.h"

plat::Lazy_Form<TVariation> Variation{"Variation"};

namespace {

constexpr int Chart_Width = 345, Chart_Height = 281, Chart_Top = 47;
constexpr int Offset_Left = 16, Stda_Left = 376;

// The paint handler keeps references to both controls, so they must live as long as the handler
// does; here they are members of one form.
void Place_Chart(plat::Image& hidden, plat::PaintBox& box, int left) {
    hidden.SetVisible(false);
    hidden.SetBounds(left, Chart_Top, Chart_Width, Chart_Height);
    Size_Hidden(hidden, Chart_Width, Chart_Height);
    box.SetBounds(left, Chart_Top, Chart_Width, Chart_Height);
    box.OnPaint = [&hidden, &box] { box.Show_Picture(hidden.Picture(), {0, 0, box.Width(), box.Height()}); };
}

void Legend(plat::Label& label, plat::Color colour, int left, int width) {
    plat::Font f = label.GetFont();
    f.Color = colour;
    f.SetBold(true);
    label.SetFont(f);
    label.SetBounds(left, 26, width, 16);
}

}  // namespace

TVariation::TVariation() {
    SetCaption("Offset and RMS");
    SetClientSize(743, 344);
    Place_Chart(OffsetHidden, OffsetPB, Offset_Left);
    Place_Chart(StdaHidden, StdaPB, Stda_Left);
    Title.SetBounds(Offset_Left, 6, 300, 16);
    Legend(Label1, plat::colors::Red, Offset_Left, 130);
    Legend(Label2, plat::colors::Green, 150, 130);
    Legend(Label3, plat::colors::Blue, 284, 130);
    Legend(Label5, plat::colors::Black, 418, 130);
    Legend(Label4, plat::colors::Black, 560, 170);
    OnActivate = [this] { FormActivate(); };
}

void TVariation::FormActivate() {
    // The three spans share this length, so heights and values pair up by index. A count of 250
    // gives 100 levels, a negative one gives empty spans.
    const auto n = static_cast<std::size_t>(std::clamp(Comparison_Count, 0, Max_Levels));
    const std::span<const std::int32_t> heights(Comparison_Height.data(), n);
    const struct {
        plat::Image& hidden;
        plat::PaintBox& box;
        offset_rms::Chart chart;
        std::span<const float> values;
    } charts[] = {{OffsetHidden, OffsetPB, offset_rms::Chart::Bias, {Comparison_Bias.data(), n}},
                  {StdaHidden, StdaPB, offset_rms::Chart::RMS, {Comparison_RMS.data(), n}}};
    for (const auto& c : charts) {
        plat::Canvas* canvas = Try_Canvas(c.hidden);
        // A chart whose canvas is not to be had is skipped and keeps its earlier picture; the
        // other one is still drawn.
        if (!canvas) continue;
        offset_rms::Draw_Chart(*canvas, c.chart, heights, c.values);
        canvas->Unlock();
        c.box.Invalidate();
    }
}
