/*
 * Turns the brightness-temperature viewer's current pick into a time series at one frequency.
 * Prepare copies the file, time window and limits from BRTDisp and stores a channel pair with a
 * weight; Record_Value then blends each record with them, so it relies on a successful Prepare.
 */
#include "viewers/TBRTSingle2.h"

#include <algorithm>

#include "shell/TextFormat.h"
#include "viewers/TBRTDisp.h"

TBRTSingle2* BRTSingle2 = nullptr;

namespace {

constexpr double BT_Steps[] = {1, 2, 5, 10, 15, 20, 30, 40, 100};

const viewer::Series_Form_Spec BRT_Series{
    .Caption = "Brightness Temperature Time Series",
    .Client_W = 519,
    .Client_H = 296,
    .Context = "BRTSing2 --> TBRTSingle2::FormActivate",
    .BT_Steps = BT_Steps,
    .Has_Zoom = true,
    .Clip_Curve = true,
};

}  // namespace

TBRTSingle2::TBRTSingle2() : Channel_Series_Form(BRT_Series) {}

bool TBRTSingle2::Prepare(viewer::Series_Request& r) {
    const TBRTDisp* v = BRTDisp;
    if (!v || v->ChartShown == 0) return false;
    const int n = v->ChannelCount;
    const int places = v->SingleChannel == 1 ? 3 : n;
    if (n < 1 || n > TBRTDisp::Most_Channels || places < 2) return false;
    // The pair around the frequency: extrapolated from the end pairs outside the channels.
    const float f = v->SelectedFrequency;
    // With channels at 22, 23 and 25 and a pick of 24, i stops at 2, steps back to 1 and the
    // weight is 0.5.
    int i = 0;
    while (i < places - 1 && f > v->Frequencies[static_cast<std::size_t>(i)]) ++i;
    if (i > 0) --i;
    const auto u = static_cast<std::size_t>(i);
    const float df = v->Frequencies[u + 1] - v->Frequencies[u];
    // Two channels of one frequency give the lower one rather than a division by zero.
    weight_ = df != 0 ? (f - v->Frequencies[u]) / df : 0.0f;
    // A single-channel file points both ends at channel 0, so the blend returns that value
    // whatever the weight.
    lower_ = v->SingleChannel == 1 ? 0 : i;
    upper_ = v->SingleChannel == 1 ? 0 : i + 1;
    r.File = v->DisplayFileName;
    // Header and record sizes grow with the channel count: 14 channels give 184 and 65 bytes.
    r.Geometry = {16 + 12 * static_cast<std::int64_t>(n), 9 + 4 * static_cast<std::int64_t>(n)};
    r.Count = v->SampleCount;
    r.Start = v->WindowStartTime;
    r.End = v->WindowEndTime;
    r.Low = std::min(v->ChannelMin[u], v->ChannelMin[u + 1]);
    r.High = std::max(v->ChannelMax[u], v->ChannelMax[u + 1]);
    r.Selection = Sprintf("%5.1f GHz", static_cast<double>(f));
    return true;
}

float TBRTSingle2::Record_Value(std::span<const std::uint8_t> record) const {
    const float a = viewer::Record_F32(record, 5 + 4 * static_cast<std::size_t>(lower_));
    const float b = viewer::Record_F32(record, 5 + 4 * static_cast<std::size_t>(upper_));
    return a + (b - a) * weight_;
}
