// The colour legends of the 24-hour panels: a grey strip beside each panel with the 53 colour
// cells of the palette (the highest at the top), the unit and eleven value labels from the colour
// range's maximum at the top to its minimum at the bottom.
#include <array>
#include <cmath>
#include <string>

#include "base/TextFormat.h"
#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"
#include "viewers/frame/ColourField.h"
#include "viewers/profiles24/Profiles24.h"

namespace {

constexpr int Legend_Cells = 53;
constexpr int Bar_Left = 5, Bar_Right = 21, Bar_Top = 20, Label_Left = 27, Label_Top = 14;

struct Legend {
    plat::Image TForm1::*Hidden;
    plat::PaintBox TForm1::*Box;
};
constexpr Legend Humidity{&TForm1::HiddenHLegend, &TForm1::HLegend};
constexpr Legend Temperature{&TForm1::HiddenTLegend, &TForm1::TLegend};
constexpr Legend Liquid{&TForm1::HiddenLLegend, &TForm1::LLegend};

void Legend_Font(plat::Canvas& c) {
    Set_Chart_Font(c);
    c.Font.Color = plat::colors::Lime;
    c.OpaqueText = false;
}

void Draw_Bar(const Legend& l, const char* unit, int unitX) {
    if (!Form1) return;
    plat::Canvas* c = Try_Canvas(Form1->*l.Hidden);
    if (!c) return;
    const int W = c->Width(), H = c->Height();
    Legend_Font(*c);
    Fill_Area(*c, plat::colors::Gray, {0, 0, W, H});
    const double step = (H - 30) / static_cast<double>(Legend_Cells);
    double y = 0;
    for (int i = 0; i < Legend_Cells; ++i) {
        Fill_Area(
            *c, viewer::Palette_Colour(Legend_Cells - 1 - i),
            {Bar_Left, static_cast<int>(Bar_Top + y), Bar_Right, static_cast<int>(Bar_Top + 1 + y + step)});
        y += step;
    }
    if (unit) c->TextOut(unitX, 1, unit);
    c->OpaqueText = true;
    c->Unlock();
}

// The eleven labels of lo .. hi, each text made by format from its value.
template <class Format>
void Draw_Labels(const Legend& l, double lo, double hi, const char* unit, Format format) {
    if (!Form1) return;
    plat::Canvas* c = Try_Canvas(Form1->*l.Hidden);
    if (!c) return;
    const int W = c->Width(), H = c->Height();
    Legend_Font(*c);
    if (unit) {
        Fill_Area(*c, plat::colors::Gray, {0, 0, W, Bar_Top - 1});
        c->TextOut(4, 1, unit);
    }
    // From the top label's row: a label of the range before must not show under the new one.
    Fill_Area(*c, plat::colors::Gray, {Bar_Right + 1, Label_Top, W, H});
    const float dv = static_cast<float>((hi - lo) * 0.1), dy = static_cast<float>((H - 30) * 0.1);
    float v = static_cast<float>(hi), o = 0;
    c->Pen = plat::Pen{};
    for (int i = 0; i <= 10; ++i) {
        const int y = static_cast<int>(Label_Top + o);
        c->MoveTo(Bar_Right, y + 6);
        c->LineTo(Label_Left, y + 6);
        c->TextOut(Label_Left, y, format(v));
        v -= dv;
        o += dy;
    }
    c->OpaqueText = true;
    Frame_Area(*c, {0, 0, W, H});
    c->Unlock();
    (Form1->*l.Box).Invalidate();
}

}  // namespace

void Profiles24::Draw_Legend_Bars() {
    Draw_Bar(Humidity, nullptr, 0);
    Draw_Humidity_Legend(HumidityMode);
    Draw_Bar(Temperature, "[K]", 14);
    Draw_Temperature_Legend();
    Draw_Bar(Liquid, "[g/m^3]", 4);
    Draw_LPR_Legend();
}

void Profiles24::Draw_Humidity_Legend(int mode) {
    if (mode == 0)
        Draw_Labels(Humidity, ColourMin[0], ColourMax[0], "[g/m^3] ",
                    [](float v) { return Sprintf(v >= 1 ? "%4.1f  " : "%4.2f  ", static_cast<double>(v)); });
    else
        Draw_Labels(Humidity, ColourMin[1], ColourMax[1], "  [%]      ", [](float v) {
            return Sprintf("%d   ", static_cast<int>(std::isfinite(v) ? std::trunc(v) : 0.0f));
        });
}

void Profiles24::Draw_Temperature_Legend() {
    Draw_Labels(Temperature, ColourMin[2], ColourMax[2], nullptr,
                [](float v) { return Sprintf("%5.1f", static_cast<double>(v)); });
}

void Profiles24::Draw_LPR_Legend() {
    Draw_Labels(Liquid, ColourMin[3], ColourMax[3], nullptr,
                [](float v) { return Sprintf("%5.3f", static_cast<double>(v)); });
}
