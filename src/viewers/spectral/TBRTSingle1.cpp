/*
 * Supplies the brightness-temperature profile form with its settings, its sample and its
 * water-vapour grade. Read_Sample takes the sample from BRTDisp, while evaluate_WVL_Quality works
 * on FileStore, so the two share no data here.
 */
#include "viewers/spectral/TBRTSingle1.h"

#include <cmath>

#include "files/Files.h"
#include "viewers/spectral/TBRTDisp.h"
#include "viewers/spectral/WaterVapourLineQuality.h"

plat::Lazy_Form<TBRTSingle1> BRTSingle1{"BRTSingle1"};

namespace {

constexpr float WVL_Line = 22.24f, O2L_Line = 51.26f, Line_Match = 0.01f;

const viewer::Profile_Form_Spec BRT_Profile{
    .Caption = "Brightness Temperature Profile",
    .Client_W = 531,
    .Client_H = 399,
    .BT_Divisor = 6,
    .Padding = viewer::Profile_Padding::Five_Percent,
    .Curve_Width = 1,
    .Clip_Curve = false,
    .Markers = true,
    .Has_WVL_Grade = true,
    .Has_O2L_Grade = true,
};

}  // namespace

TBRTSingle1::TBRTSingle1() : Sample_Profile_Form(BRT_Profile) {}

// Overwrites WVLQuality and CheckCount together. A spike is removed from the store's values in
// place, so a second call grades corrected values.
void TBRTSingle1::evaluate_WVL_Quality() {
    WVLQuality = wvl_quality::Evaluate_WVL_Quality(FileStore, &CheckCount);
}

bool TBRTSingle1::Read_Sample(viewer::Profile_Sample& s) {
    const TBRTDisp* v = BRTDisp;
    if (!v || v->ChartShown == 0) return false;
    // A single channel is widened by the viewer into three pseudo channels.
    const int n = v->SingleChannel == 1 ? 3 : v->ChannelCount;
    // The angle field follows the n temperatures, so n = 199 reads place 199, the last of 200.
    if (n < 1 || n > TBRTDisp::Most_Channels) return false;
    s.Time = v->SelectedTime;
    const float lower = v->FreqLow, upper = v->FreqHigh;
    for (int i = 0; i < n; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const float f = v->Frequencies[u];
        // Limits 22 and 31 keep 21 to 32; the negated test also drops a NaN frequency.
        if (!(f >= lower - 1.0f && f <= upper + 1.0f)) continue;
        s.Points.push_back({f, v->SampleBT[u]});
        // The index counts all channels, not the kept points.
        if (std::fabs(f - WVL_Line) < Line_Match) s.WVL_Index = i;
        if (std::fabs(f - O2L_Line) < Line_Match) s.O2L_Index = i;
    }
    s.Values = {v->SampleBT.data(), static_cast<std::size_t>(n)};
    s.Frequencies = {v->Frequencies.data(), static_cast<std::size_t>(n)};
    s.Has_Angle = true;
    s.Angle_Code = v->SampleBT[static_cast<std::size_t>(n)];
    if (s.Points.empty()) {
        s.XMin = static_cast<int>(std::trunc(lower)) - 1;
        s.XMax = static_cast<int>(std::trunc(upper)) + 1;
        return true;
    }
    // Relies on ascending frequencies: points from 22.24 to 31.4 give an axis from 21 to 32.
    s.XMin = static_cast<int>(std::trunc(s.Points.front().X)) - 1;
    s.XMax = static_cast<int>(std::trunc(s.Points.back().X)) + 1;
    if (BRTDataPresent == 1 && v->SisterChannelCount >= 1 && v->SisterChannelCount <= TBRTDisp::Most_Channels)
        for (int i = 0; i < v->SisterChannelCount; ++i)
            s.Marks.push_back({v->SisterFrequencies[static_cast<std::size_t>(i)],
                               v->SisterBT[static_cast<std::size_t>(i)]});
    return true;
}
