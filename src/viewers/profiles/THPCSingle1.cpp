/*
 * Draws one humidity profile against height, with the radiosonde and a second profile laid over it
 * on request, and turns mouse positions back into height and humidity. The humidity viewer owns
 * the mode, the picked time, the level heights and the height range, and it fills HPC_Profile
 * before a drawing. Activate_Graph then fixes the axis limits and scales, which Map, Draw_Sonde
 * and Readout use afterwards. Draw_Sonde also leaves the matched sonde values in RSMatched, from
 * which the date panel's double click writes the ".HMOD" copy.
 */
#include "viewers/profiles/THPCSingle1.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "filemgmt/radiosonde/TRS.h"
#include "viewers/charts/TYAxis.h"
#include "viewers/profiles/THPCDisp.h"

plat::Lazy_Form<THPCSingle1> HPCSingle1{"HPCSingle1"};

namespace {

constexpr char Context[] = "HPCSing1 --> THPCSingle1::Activate_Graph";
constexpr char Export_Context[] = "HPCSing1 --> THPCSingle1::HPCSelDate1DblClick";
constexpr int Text_AH_Title = 706, Text_RH_Title = 707, Text_AH_Axis = 291, Text_RH_Axis = 292;

const viewer::Single_Profile_Layout Layout{"Absolute Humidity Profile", 555, 299, 563, 326, 383, 280, true};

// Without a humidity viewer this answers false, so callers fall back to absolute humidity and its
// units.
bool Relative() {
    return HPCDisp && HPCDisp->ShowRH != 0;
}

std::string Value_Text(float v, bool relative) {
    return relative ? Sprintf("%5.1f %%", static_cast<double>(v))
                    : Sprintf("%6.2f g/m^3", static_cast<double>(v));
}

}  // namespace

THPCSingle1::THPCSingle1()
    : Single_Profile_Frame(Layout),
      Label5(this, "Date:"),
      Label1(this, "Time:"),
      Label2(this, "Altitude:"),
      Label3(this, "Humidity:"),
      HPCSelDate1(this),
      HPCSelTime1(this),
      HPCSelAlt1(this),
      HPCSelHum1(this),
      ComboBox1(this),
      Label4(this, "Radiosonde"),
      RSIWV(this),
      Label7(this, "Retrieval"),
      RetIWV(this),
      Label6(this, "Retrieval"),
      Button1(this, "&Close") {
    // Four rows of a label with its value panel 14 pixels below, 34 pixels apart: labels at 8, 42,
    // 76 and 110, the last panel ending at 141, just above the level list at 146.
    int y = 8;
    for (auto [label, panel] : {std::pair{&Label5, &HPCSelDate1}, std::pair{&Label1, &HPCSelTime1},
                                std::pair{&Label2, &HPCSelAlt1}, std::pair{&Label3, &HPCSelHum1}}) {
        label->SetBounds(0, y, 80, 14);
        panel->SetBounds(440, y + 14, 106, 17);
        viewer::Set_Text_Colour(*panel, plat::colors::Green);
        y += 34;
    }
    ComboBox1.SetBounds(430, 146, 123, 21);
    viewer::Set_Text_Colour(ComboBox1, plat::colors::Blue);
    int ly = 174;
    for (plat::Label* l : {&Label4, &RSIWV, &Label7, &RetIWV, &Label6}) {
        l->SetBounds(0, ly, 104, 14);
        ly += 16;
    }
    // Text colours follow the curves: red for the radiosonde, blue for the retrieval. A changed
    // curve colour in Activate_Graph or Draw_Sonde has to be changed here as well.
    viewer::Set_Text_Colour(Label4, plat::colors::Red);
    viewer::Set_Text_Colour(RSIWV, plat::colors::Red);
    viewer::Set_Text_Colour(Label7, plat::colors::Blue);
    viewer::Set_Text_Colour(RetIWV, plat::colors::Blue);
    // The second profile's legend stays hidden until the viewer's Temp2LoadButClick shows it;
    // Prof2OnOffClick hides it again.
    Label6.Hide();
    Button1.SetBounds(0, 266, 75, 25);
    Button1.OnClick = [this] { Close(); };
    HPCSelDate1.OnDblClick = [this] { HPCSelDate1DblClick(); };
    // The controls must have their bounds before this call. Inside a constructor the virtual call
    // reaches this class's own version.
    Place_Column();
}

void THPCSingle1::Place_Column() {
    Move_Right(Label1, 464);
    Move_Right(Label5, 464);
    Move_Right(Label2, 456);
    Move_Right(Label3, 456);
    // The second profile's legend goes with the others, so a wider chart does not cover it.
    for (plat::Control* c : {static_cast<plat::Control*>(&Label4), static_cast<plat::Control*>(&Label7),
                             static_cast<plat::Control*>(&RSIWV), static_cast<plat::Control*>(&RetIWV),
                             static_cast<plat::Control*>(&Label6), static_cast<plat::Control*>(&Button1)})
        Move_Right(*c, 448);
    for (plat::Panel* p : {&HPCSelDate1, &HPCSelTime1, &HPCSelAlt1, &HPCSelHum1}) Move_Right(*p, 440);
    Move_Right(ComboBox1, 430);
}

float THPCSingle1::calc_IWV(const std::int32_t* h, std::int32_t n, std::int32_t top, std::int32_t bottom,
                            const float* v) {
    // Besides rejecting missing input, this ensures that a level above the bottom exists, so h[i +
    // 1] is valid in the first layer below. Heights are expected in ascending order.
    if (n < 2 || !h || !v || h[n - 1] <= bottom) return 0.0f;
    // Linear interpolation in the layer from level k to k + 1. Two levels at the same height give
    // the lower one's value instead of a division by zero.
    auto at = [&](std::int32_t k, double z) {
        const double dz = static_cast<double>(h[k + 1]) - h[k];
        return dz == 0 ? static_cast<double>(v[k]) : v[k] + (z - h[k]) * (v[k + 1] - v[k]) / dz;
    };
    std::int32_t i = 0;
    double from = bottom;
    // Nothing is extrapolated below the lowest level: the integral then starts at h[0], not at the
    // bottom asked for.
    if (bottom < h[0]) {
        from = h[0];
    } else {
        while (i < n - 1 && h[i] <= bottom) ++i;
        // The search stops at the first level above the bottom, one too far. With heights 0, 100,
        // 200 and bottom 120 it stops at 2, and stepping back gives the layer from 100 to 200.
        if (i > 0) --i;
    }
    const double vb = at(i, from);
    // Top and bottom lie in the same layer, so one trapezoid is the whole result. The factor
    // 0.0005 is the half of the trapezoid rule times 0.001 from g to kg: 10 g/m^3 at 0 m and 6 at
    // 1000 m give, up to 500 m, (10 + 8) * 500 * 0.0005 = 4.5 kg/m^2.
    if (top < h[i + 1]) return static_cast<float>((vb + at(i, top)) * (top - from) * 0.0005);
    double sum = (vb + v[i + 1]) * (h[i + 1] - from) * 0.0005;
    ++i;
    // Only layers ending strictly below the top are added whole. The layer that reaches or crosses
    // it is left to the step after the loop, also when the top is exactly a level.
    while (i + 1 < n && h[i + 1] < top) {
        sum += (static_cast<double>(v[i]) + v[i + 1]) * (static_cast<double>(h[i + 1]) - h[i]) * 0.0005;
        ++i;
    }
    // When the levels end below the top, i is already the last one and nothing is added above it.
    if (i + 1 < n) sum += (v[i] + at(i, top)) * (top - static_cast<double>(h[i])) * 0.0005;
    return static_cast<float>(sum);
}

// Gives NaN without a viewer, since 0 would read as a real humidity. HPC_Profile and the viewer's
// Altitudes are paired by index, so both must come from the same displayed file.
float THPCSingle1::get_Value_at_Altitude(std::int32_t height) const {
    if (!HPCDisp) return std::nanf("");
    return viewer::Value_At_Altitude(height, viewer::Usable_Levels(HPCDisp->LevelCount), HPCDisp->Altitudes,
                                     HPC_Profile);
}

// Built anew from the current members at each call, so AxisMin, XScale and YScale must be set
// before anything is drawn through it.
viewer::Plot_Map THPCSingle1::Map() const {
    return {W(), H(), AxisMin, XScale, HPCDisp ? HPCDisp->ValMin : 0, YScale, false};
}

// Called from Activate_Graph once the scales are set; it relies on that method's check that the
// viewer exists.
void THPCSingle1::Draw_Sonde() {
    const THPCDisp& v = *HPCDisp;
    // A sonde is drawn once one has been imported, through the radiosonde window: a window not
    // made yet has none.
    const TRS* rs = RS.existing();
    if (!rs) return;
    const RS_Profile& s = *rs->HPCProfile;
    const bool relative = v.ShowRH != 0;
    const float* values = relative ? s.RelativeHumidity : s.AbsHumidity;
    const std::int32_t n = viewer::Usable_Levels(v.RSLevelCount, viewer::Max_Sonde_Levels);
    RSIWV.SetCaption("");
    const float* drawn = values;
    if (v.RSMatch) {
        // Smaller differences leave the sonde value as it is: 5 % in the relative mode, 0.2 g/m^3
        // in the absolute one. A NaN from the retrieval fails the comparison and also leaves it.
        const float threshold = relative ? 5.0f : 0.2f;
        for (std::int32_t i = 0; i < n; ++i) {
            const float r = values[i];
            float matched = r;
            const float m = get_Value_at_Altitude(s.Whole_Metres(i));
            if (std::fabs(m - r) > threshold) {
                // The mean offset over the two levels either side that exist.
                const std::int32_t from = std::max(0, i - 2), to = std::min(n - 1, i + 2);
                // Both sums take the imported values, never those already matched, so a correction
                // does not carry on into the next level. At i = 0 the window is levels 0 to 2;
                // with a sonde value of 40, a retrieval mean of 52 and a sonde mean of 44 the
                // result is 48.
                double retrieval = 0, sonde = 0;
                for (std::int32_t k = from; k <= to; ++k) {
                    retrieval += get_Value_at_Altitude(s.Whole_Metres(k));
                    sonde += values[k];
                }
                const double count = to - from + 1;
                matched = static_cast<float>(r + (retrieval - sonde) / count);
                if (relative) matched = std::min(matched, 100.0f);
            }
            RSMatched[i] = matched;
        }
        drawn = RSMatched;
    }
    viewer::Draw_Profile_Curve(Picture(), Map(), plat::colors::Red, 2, n, drawn, s.Height);
    const std::int32_t levels = viewer::Usable_Levels(v.LevelCount);
    // The sonde is integrated over the retrieval's range, from ValMin to its top level, so the two
    // IWV captions can be compared. It uses the imported humidities even when the matched curve is
    // drawn. Relative humidity has no such integral, and the caption stays empty.
    if (!relative && levels > 0) {
        std::vector<std::int32_t> heights(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i) heights[static_cast<std::size_t>(i)] = s.Whole_Metres(i);
        RSIWV.SetCaption(Sprintf("IWV: %6.3f kg/m^2",
                                 static_cast<double>(calc_IWV(heights.data(), n, v.Altitudes[levels - 1],
                                                              v.ValMin, s.AbsHumidity))));
    }
}

// Draws what HPC_Profile holds at the moment; the viewer's get_Temp_Array has to fill it for
// SelectedTime first. The order inside matters: axis limits, then scales, then the map, then the
// curves.
void THPCSingle1::Activate_Graph() {
    if (!HPCDisp) return;
    THPCDisp& v = *HPCDisp;
    const bool relative = v.ShowRH != 0;
    const std::int32_t n = viewer::Usable_Levels(v.LevelCount);
    HPCSelTime1.SetCaption(viewer::Profile_Time_Text(v.SelectedTime));
    HPCSelDate1.SetCaption(viewer::Profile_Date_Text(v.SelectedTime));
    Begin_Picture(relative ? viewer::Main_Text(Text_RH_Title, "Relative Humidity [%]")
                           : viewer::Main_Text(Text_AH_Title, "Absolute Humidity [g/m^3]"));
    plat::Canvas& c = Picture();
    viewer::Draw_Height_Axis(c, W(), H(), v.ValMin, v.ValMax, viewer::Humidity_Heights);
    ComboBox1.ClearItems();
    for (std::int32_t i = 0; i < n; ++i)
        ComboBox1.AddItem(
            relative ? Sprintf("%d m: %5.1f%%", v.Altitudes[i], static_cast<double>(HPC_Profile[i]))
                     : Sprintf("%d m: %5.2f g/m3", v.Altitudes[i], static_cast<double>(HPC_Profile[i])));
    ComboBox1.SetItemIndex(0);
    RetIWV.SetCaption("");
    RSIWV.SetCaption("");
    if (!relative && n > 0)
        RetIWV.SetCaption(Sprintf(
            "IWV: %5.2f kg/m2",
            static_cast<double>(calc_IWV(v.Altitudes, n, v.Altitudes[n - 1], v.ValMin, HPC_Profile))));
    // Each mode keeps its own automatic flag and manual limits. The automatic axis starts at 0:
    // the lowest value is collected but not used.
    if (relative ? AutoScaleRH : AutoScaleAH) {
        AxisMin = 0;
        AxisMax = 0;
        float lowest = 0;
        for (std::int32_t i = 0; i < n; ++i) viewer::Widen_Range(HPC_Profile[i], lowest, AxisMax);
    } else {
        AxisMin = relative ? ManualRHMin : ManualAHMin;
        AxisMax = relative ? ManualRHMax : ManualAHMax;
    }
    // Ten percent of headroom, on a manual maximum too: 12 becomes 13.2. AxisMax is set afresh
    // above in both branches, so the factor does not build up over repeated drawings.
    AxisMax *= 1.1f;
    // Labels, curves and read-out all start at the axis minimum, also a manual one.
    viewer::Draw_Fraction_Axis(c, W(), H(), AxisMin, AxisMax, viewer::Humidity_Axis);
    // The plot leaves 50 pixels at the left and 30 at the bottom, margins that Readout repeats. A
    // 600 pixel wide chart with an axis from 0 to 11 gets 50 pixels per unit.
    XScale = static_cast<float>(W() - 50) / (AxisMax - AxisMin);
    YScale = static_cast<float>(H() - 30) / static_cast<float>(v.ValMax - v.ValMin);
    const viewer::Plot_Map m = Map();
    viewer::Draw_Profile_Curve(c, m, plat::colors::Blue, 2, n, HPC_Profile, v.Altitudes);
    if (v.ShowRSData) Draw_Sonde();
    if (v.SecondProfileOn) {
        // Relative humidity only from a file that has its block.
        const std::int32_t relativeCode[1] = {viewer::HPC_RH_Code};
        // The second curve has its own level count and heights, independent of the viewer's. If
        // the read does not succeed, the curve is left out and the rest of the picture stands.
        viewer::Profile_Record second;
        if (viewer::Read_Profile_At(Context, v.SecondFileName, v.SelectedTime,
                                    relative ? std::span<const std::int32_t>(relativeCode)
                                             : std::span<const std::int32_t>(viewer::HPC_Codes),
                                    relative, second) == viewer::Profile_Read::Ok)
            viewer::Draw_Profile_Curve(c, m, plat::colors::Black, 2, second.Levels, second.Values,
                                       second.Heights);
    }
    viewer::Frame_Plot(c, W(), H());
    Refresh();
}

// Inverts the scales of Activate_Graph: on a 600 pixel wide chart with an axis from 0 to 11, x =
// 325 reads 275 * 11 / 550 = 5.5. The height is ValMin at y = H() - 30 and ValMax at y = 0, cut to
// whole metres.
void THPCSingle1::Readout(int x, int y) {
    if (!HPCDisp || HPCDisp->ValMax == HPCDisp->ValMin) return;
    const THPCDisp& v = *HPCDisp;
    const float value =
        AxisMin + static_cast<float>(x - 50) * (AxisMax - AxisMin) / static_cast<float>(W() - 50);
    const float height = static_cast<float>(H() - y - 30) * static_cast<float>(v.ValMax - v.ValMin) /
                             static_cast<float>(H() - 30) +
                         static_cast<float>(v.ValMin);
    Show_Readout(HPCSelAlt1, Sprintf("%d m", static_cast<int>(height)));
    Show_Readout(HPCSelHum1, Value_Text(value, Relative()));
}

void THPCSingle1::Axis_Dialog() {
    if (!YAxis) return;
    const bool relative = Relative();
    // The humidity viewer opens the same dialog with its own callback, so this one is set again
    // before each opening. The dialog gets pointers to this window's limits and flag, which
    // Activate_Graph reads when it redraws.
    YAxis->Rescale = [this] { Activate_Graph(); };
    if (relative)
        YAxis->Open_Texts(viewer::Main_Text(Text_RH_Axis, "Rel. Hum. Axis"),
                          Sprintf(" %5.1f%%", static_cast<double>(ManualRHMin)),
                          Sprintf(" %5.1f%%", static_cast<double>(ManualRHMax)), &ManualRHMin, &ManualRHMax,
                          &AutoScaleRH, 0.0f, 100.0f, 20.0f, 10, Left() + 100, Top() + 100);
    else
        YAxis->Open_Texts(viewer::Main_Text(Text_AH_Axis, "Abs. Hum. Axis"),
                          Sprintf(" %5.1f g/m^3", static_cast<double>(ManualAHMin)),
                          Sprintf(" %5.1f g/m^3", static_cast<double>(ManualAHMax)), &ManualAHMin,
                          &ManualAHMax, &AutoScaleAH, 0.0f, 50.0f, 2.0f, 10, Left() + 100, Top() + 100);
}

// Writes RSMatched as the last Draw_Sonde left it and computes nothing itself, so the sonde must
// have been drawn with matching on, in the relative mode, beforehand.
void THPCSingle1::HPCSelDate1DblClick() {
    // The matched values are relative humidities only in the relative mode; the humidity column
    // of the radiosonde text is not overwritten with absolute humidities.
    if (!HPCDisp || !HPCDisp->RSMatch || !RS_Loaded || !RS || !Relative()) return;
    const std::int32_t n = viewer::Usable_Levels(HPCDisp->RSLevelCount, viewer::Max_Sonde_Levels);
    const int largest = std::max({RS->AltColumn, RS->TempColumn, RS->HumColumn});
    viewer::Write_Matched_Sonde(Export_Context, RS->FileName, RS->FileName + ".HMOD", largest, RS->HumColumn,
                                std::span<const float>(RSMatched, static_cast<std::size_t>(n)), 0.0f);
}
