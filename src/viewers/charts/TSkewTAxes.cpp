// The two axis strips beside the diagram: pressure on the left (one for the log-pressure
// diagrams, one each for the tephigram and the Stueve diagram), temperature below (one for the
// skew-T and tephigram, one for the Stueve diagram and emagram). The strips take their titles
// from the main window's text table, so a language change draws them again.
#include <cmath>
#include <functional>
#include <string>

#include "base/TextFormat.h"
#include "live/profiles/ThermoDiagramDrawing.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"
#include "viewers/charts/TSkewT.h"
#include "viewers/profiles/SingleProfileFrame.h"

namespace {

constexpr plat::Color Strip_Colour = 0xFFFF00;  // aqua
constexpr int Text_Temperature = 708, Text_Pressure_Title = 716;
constexpr int Label_Right = 46;  // pressure labels end here
constexpr int Chart_Left = 50;   // the chart's left edge in the temperature strip

// Fills the strip aqua, frames it black, blue canvas font on the aqua brush.
plat::Canvas& Begin_Strip(plat::Image& image) {
    plat::Canvas& c = image.Canvas();
    const plat::Rect all{0, 0, c.Width(), c.Height()};
    c.ClearClip();
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = Strip_Colour;
    c.FillRect(all);
    c.Brush.Color = plat::colors::Black;
    c.FrameRect(all);
    c.Brush.Color = Strip_Colour;
    thermo::Set_Label_Font(c, plat::colors::Blue, -11, 0, 0);
    thermo::Set_Pen(c, plat::colors::Black);
    return c;
}

// The main window's upright title font, or one like it before the main window exists.
plat::Font Vertical_Title_Font() {
    if (Form1) return Form1->hFontNarrow2;
    plat::Font f;
    f.Name = "Arial Narrow";
    f.Height = -10;
    f.Width = 5;
    f.Escapement = 900;
    return f;
}

// Title reading upward, labels of 150 .. 1000 hPa right-aligned 6 pixels above their rows, and
// "100" at the top. rowOf gives the row of a pressure label (its index from 150 hPa) in the strip.
void Draw_Pressure_Strip(plat::Image& image, const std::function<int(int p, int i, int H)>& rowOf) {
    plat::Canvas& c = Begin_Strip(image);
    const int H = c.Height();
    const std::string title = viewer::Main_Text(Text_Pressure_Title, "Barometric Pressure [mbar]");
    const int tw = c.TextWidth(title);
    const plat::Font saved = c.Font;
    c.Font = Vertical_Title_Font();
    c.Font.Color = plat::colors::Blue;
    c.TextOut(5, (H + tw) / 2, title);
    c.Font = saved;
    for (int i = 0, p = 150; p <= 1000; ++i, p += 50) {
        const std::string text = Sprintf("%d", p);
        c.TextOut(Label_Right - c.TextWidth(text), rowOf(p, i, H) - 6, text);
    }
    c.TextOut(Label_Right - c.TextWidth("100"), 1, "100");
}

// Title centred under the chart, ticks and labels every 10 °C from `from` to 40 °C, the chart's
// width spanning `span` K.
void Draw_Temperature_Strip(plat::Image& image, int chartWidth, int from, double span) {
    plat::Canvas& c = Begin_Strip(image);
    const std::string title = viewer::Main_Text(Text_Temperature, "Temperature") + " [°C]";
    c.TextOut((c.Width() - Chart_Left - c.TextWidth(title)) / 2 + Chart_Left, 16, title);
    const double s = chartWidth / span;
    for (int t = from; t <= 40; t += 10) {
        const int x = skewt::Trunc((t - from) * s + Chart_Left);
        c.MoveTo(x, 0);
        c.LineTo(x, 5);
        const std::string text = Sprintf("%d", t);
        c.TextOut(x - c.TextWidth(text) / 2, 5, text);
    }
}

// The tephigram's pressure labels follow its curved isobars at the left edge: the log-pressure
// row stretched by a fixed factor per label.
constexpr double Tephi_Row_Factors[18] = {1.024, 1.037, 1.047, 1.059, 1.07,  1.077, 1.082, 1.086, 1.09,
                                          1.095, 1.099, 1.104, 1.109, 1.113, 1.116, 1.12,  1.202, 1.205};

}  // namespace

void TSkewT::draw_SkewT_Ema_Pressure_Axis() {
    thermo::Mark_Log(1);
    Draw_Pressure_Strip(SkewYHidden,
                        [](int p, int, int H) { return H - skewt::Trunc(skewt::SkewT_Height(p, H)); });
    SkewYPB.Invalidate();
}

void TSkewT::draw_Tephi_Pressure_Axis() {
    thermo::Mark_Log(2);
    Draw_Pressure_Strip(SkewYHidden, [](int p, int i, int H) {
        return H - skewt::Trunc(skewt::SkewT_Height(p, H) * Tephi_Row_Factors[i]);
    });
    SkewYPB.Invalidate();
}

void TSkewT::draw_Stueve_Pressure_Axis() {
    Draw_Pressure_Strip(SkewYHidden,
                        [](int p, int, int H) { return H - skewt::Trunc(skewt::Stueve_Height(p, H)); });
    SkewYPB.Invalidate();
}

void TSkewT::draw_SkewT_Tephi_Temperature_Axis() {
    Draw_Temperature_Strip(SkewXHidden, SkewHidden.Canvas().Width(), -50, 100.0);
    SkewXPB.Invalidate();
}

void TSkewT::draw_Stueve_Ema_Temperature_Axis() {
    Draw_Temperature_Strip(SkewXHidden, SkewHidden.Canvas().Width(), -70, 120.0);
    SkewXPB.Invalidate();
}

void TSkewT::draw_Axes(std::int32_t type) {
    switch (type) {
        case 1:
            draw_SkewT_Tephi_Temperature_Axis();
            draw_Tephi_Pressure_Axis();
            return;
        case 2:
            draw_Stueve_Ema_Temperature_Axis();
            draw_Stueve_Pressure_Axis();
            return;
        case 3:
            draw_Stueve_Ema_Temperature_Axis();
            draw_SkewT_Ema_Pressure_Axis();
            return;
        default:
            draw_SkewT_Tephi_Temperature_Axis();
            draw_SkewT_Ema_Pressure_Axis();
    }
}
