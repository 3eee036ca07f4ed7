/*
 * Supplies the shared time-series window with humidity data taken from the profile viewer HPCDisp.
 * Prepare checks the viewer's level count, then fills a request whose spans point straight into
 * the viewer's arrays, so they stay usable only as long as that viewer does. The viewer's ShowRH
 * flag picks both the title and the unit of the value text, and Axis_Labels picks the number
 * format from the top of the axis.
 */
#include "viewers/profiles/THPCSingle2.h"

#include "base/TextFormat.h"
#include "live/charts/ChartFrame.h"
#include "viewers/profiles/THPCDisp.h"

plat::Lazy_Form<THPCSingle2> HPCSingle2{"HPCSingle2"};

namespace {

constexpr int Text_AH_Title = 706;

const viewer::Level_Series_Spec Humidity_Series{"Absolute Humidity Time Series",
                                                515,
                                                293,
                                                "HPCSing2 --> THPCSingle2::FormActivate",
                                                "Humidity:",
                                                2.0,
                                                1.0,
                                                false,
                                                0.2,
                                                1.0,
                                                true,
                                                false,
                                                false};

std::string Hundredths(double v) {
    return Sprintf("%4.2f", v);
}
std::string Tenths_Then_Whole(double v) {
    return v < 50 ? Sprintf("%3.1f", v) : Sprintf("%2.0f", v);
}
std::string Whole(double v) {
    return Sprintf("%2.0f", v);
}

}  // namespace

THPCSingle2::THPCSingle2() : Level_Series_Form(Humidity_Series) {}

bool THPCSingle2::Prepare(viewer::Level_Series_Request& r) {
    const THPCDisp* p = HPCDisp;
    // The count is checked before the cast to an unsigned size, so the spans below cover at least
    // 2 entries and at most HPC_Max_Levels.
    if (!p || p->LevelCount < 2 || p->LevelCount > HPC_Max_Levels) return false;
    const auto k = static_cast<std::size_t>(p->LevelCount);
    r.File = p->DisplayFileName;
    r.Geometry = p->Block_Geometry();
    r.Count = p->SampleCount;
    r.Start = p->TimeStart;
    r.End = p->TimeEnd;
    // End is a copy, while End_Target is the address of the viewer's own field; it is taken
    // through HPCDisp because p points to const.
    r.End_Target = &HPCDisp->TimeEnd;
    r.Altitudes = std::span<const std::int32_t>(p->Altitudes, k);
    r.Level_Min = std::span<const float>(p->ViewMin, k);
    r.Level_Max = std::span<const float>(p->ViewMax, k);
    r.Altitude = p->SelectedAltitude;
    // The flag is added to the text number: 0 asks for text 706 and 1 for text 707, with the
    // fallback chosen to match.
    r.Title = Chart_Text(Text_AH_Title + p->ShowRH,
                         p->ShowRH == 1 ? "Relative Humidity [%]" : "Absolute Humidity [g/m^3]");
    return true;
}

std::string THPCSingle2::Value_Text(double v) const {
    return HPCDisp && HPCDisp->ShowRH == 1 ? Sprintf("%5.1f %%", v) : Sprintf("%5.1f g/m^3", v);
}

// Ticks from 50 up on an axis reaching 200 or more are written as whole numbers.
THPCSingle2::Label_Text THPCSingle2::Axis_Labels(double top) const {
    // A top of 0.5 gives labels such as 0.25, a top of 20 gives 5.0, and a top of 120 gives 40.
    if (top < 1) return Hundredths;
    if (top >= 50 && top < 200) return Whole;
    return Tenths_Then_Whole;
}
