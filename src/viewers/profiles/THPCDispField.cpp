// The humidity viewer's picture: the colour field with its contours and the rain strip (read from
// the file on every drawing), the colour legend, the colour-axis dialog and the contour lists.
#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "files/Configuration.h"
#include "live/charts/ChartFrame.h"
#include "viewers/charts/TYAxis.h"
#include "viewers/profiles/THPCDisp.h"

namespace {

constexpr int Text_On = 30, Text_Off = 31, Text_Color_Axis = 287;
constexpr const char* Context_Field = "HPCDispWin --> THPCDisp::fill_colorfield";
constexpr int Label_Spacing = 20;  // a contour label keeps this far from the one before in its column

}  // namespace

std::vector<double> THPCDisp::Contour_Levels() {
    std::vector<double> levels;
    if (ContoursOn != 1) return levels;
    for (const std::string& item : Shown_Levels().Items()) {
        if (levels.size() >= static_cast<std::size_t>(HPC_Max_Contours)) break;
        const double v = Leading_Number(item);
        if (std::isfinite(v)) levels.push_back(v);
    }
    return levels;
}

void THPCDisp::fill_colorfield() {
    if (LevelCount < 2 || LevelCount > HPC_Max_Levels || SampleCount < 1) return;
    const viewer::Chart_Geometry g = Geometry();
    float cmin = Range_Min(), cmax = Range_Max();
    // Equal limits would leave the scale without a span.
    if (!(cmax > cmin)) cmax = cmin + 10.0f;
    const viewer::Colour_Scale scale = viewer::Colour_Scale::For(cmin, cmax);
    ColorFactor = static_cast<float>(scale.Factor);
    float levels[HPC_Max_Levels];
    for (int i = 0; i < LevelCount; ++i) levels[i] = static_cast<float>(Altitudes[i]);
    const std::vector<double> contours = Contour_Levels();
    const int W = g.W;
    const int columns[5] = {100, W / 3, W / 2, 3 * (W / 4), W - 50};
    viewer::Profile_Field f;
    f.Context = Context_Field;
    f.File = DisplayFileName;
    f.Geometry = Block_Geometry();
    f.Count = SampleCount;
    f.Levels = std::span<const float>(levels, static_cast<std::size_t>(LevelCount));
    f.Window = Window();
    f.Scale = scale;
    f.Clamp = AutoColorScale == 0;
    f.Clamp_Lo = cmin;
    f.Clamp_Hi = cmax;
    f.Contours = contours;
    // Every cell below the top pair that a level's line runs through in the first column past
    // a label column takes a label.
    f.Labels = {.Columns = columns, .Spacing = Label_Spacing};
    f.Rain = &HPCDispRFHidden.Canvas();
    f.View_Min = ViewMin;
    f.View_Max = ViewMax;
    if (!viewer::Draw_Profile_Field(HiddenHum.Canvas(), g, f)) return;
    HPCDispRFPB.Invalidate();
    PBHum.Invalidate();
}

int THPCDisp::Color_Index(float value) const {
    const double q = (static_cast<double>(value) - Range_Min()) * ColorFactor;
    return static_cast<int>(std::clamp(std::floor(q), -1.0e6, 1.0e6));
}

bool THPCDisp::check_Contour_Level(const double corners[4], double level) const {
    return viewer::check_Contour_Cell(corners[0], corners[1], corners[2], corners[3], level);
}

void THPCDisp::draw_Color_Legend(float minimum, float maximum) {
    plat::Canvas& c = HumHiddenLegend.Canvas();
    viewer::Draw_Legend_Labels_At(c, minimum, maximum, 55);
    c.Brush.Color = plat::colors::Gray;
    c.FillRect({0, 0, 52, 20});
    c.TextOut(2, 5, ShowRH == 1 ? "  RH[%]" : "H[g/m^3]");
    HumLegend.Invalidate();
}

void THPCDisp::HumLegendClick() {
    if (!YAxis) return;
    YAxis->Rescale = [this] { RescaleColorAxis.Execute(); };
    const std::string caption = Chart_Text(Text_Color_Axis, "Color Axis");
    if (ShowRH == 1)
        YAxis->Open(caption, " %4.1f %%", &RHColorMin, &RHColorMax, &AutoColorScale, 0.0f, 100.0f, 10.0f, 3,
                    Left() + 100, Top() + 100);
    else
        YAxis->Open(caption, " %4.1f g/m^3", &AHColorMin, &AHColorMax, &AutoColorScale, 0.0f, 100.0f, 0.2f, 3,
                    Left() + 100, Top() + 100);
}

void THPCDisp::RescaleColorAxisExecute() {
    fill_colorfield();
    draw_Color_Legend(Range_Min(), Range_Max());
}

// ---- The contour lists

void THPCDisp::AddAngButClick() {
    plat::ComboBox& list = Shown_Levels();
    const double level = Leading_Number(list.Text());
    if (!(level > 0.0) || !std::isfinite(level) || list.ItemCount() >= HPC_Max_Contours) return;
    // Sorted as text: the padded format keeps text order equal to number order below 1000.
    Add_Contour_Item(list, ShowRH == 1 ? Sprintf(" %5.1f%%", level) : Sprintf(" %5.1f g/m^3", level));
}

void THPCDisp::DelAngButClick() {
    plat::ComboBox& list = Shown_Levels();
    const int i = list.ItemIndex();
    if (list.ItemCount() == 0 || i < 0) return;
    std::vector<std::string> items = list.Items();
    items.erase(items.begin() + i);
    list.SetItems(items);
}

void THPCDisp::Button2Click() {
    fill_colorfield();
    draw_Time_Axis(TimeStart, TimeEnd);
}

void THPCDisp::Button3Click() {
    ContoursOn = 1 - ContoursOn;
    Button3.SetCaption(ContoursOn == 1 ? Chart_Text(Text_Off, "OFF") : Chart_Text(Text_On, "ON"));
    fill_colorfield();
    draw_Time_Axis(TimeStart, TimeEnd);
}
