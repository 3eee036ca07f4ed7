/*
 * Supplies the time series window with its request and with one value per record. Prepare checks
 * the viewer's state, finds the two rows around the picked elevation and stores their position,
 * weight and block offset. Record_Value then uses those stored values to decode a record, so it
 * depends on an earlier successful Prepare for the same file and channel.
 */
#include "viewers/spectral/TBLBSingle2.h"

#include <algorithm>

#include "base/TextFormat.h"
#include "viewers/spectral/TBLBDisplay.h"

plat::Lazy_Form<TBLBSingle2> BLBSingle2{"BLBSingle2"};

namespace {

constexpr double BT_Steps[] = {1, 2, 5, 10, 15, 20, 30, 40, 50};
constexpr float Flat_Row_Spacing = 10.0f;  // degrees, for rows that do not rise

const viewer::Series_Form_Spec BLB_Series{
    .Caption = "Boundary Layer Scan Time Series",
    .Client_W = 515,
    .Client_H = 294,
    .Context = "BLBSing2 --> TBLBSingle2::FormActivate",
    .BT_Steps = BT_Steps,
    .Has_Zoom = false,
    // The records just outside the window would otherwise run over the axis title.
    .Clip_Curve = true,
    .Has_Channel_Panel = true,
    .Has_Rescale = false,
    .Selection_Label = "Angle:",
    .Close_Caption = "&Quit",
};

}  // namespace

TBLBSingle2::TBLBSingle2() : Channel_Series_Form(BLB_Series) {}

bool TBLBSingle2::Prepare(viewer::Series_Request& r) {
    const TBLBDisplay* v = BLBDisplay;
    if (!v || v->ChartShown == 0 || !v->LayoutKnown) return false;
    const int m = v->AngleCount, n = v->ChannelCount;
    // Besides the table limits, this keeps n - 1 from going negative, which the clamp below needs.
    if (m < 1 || m >= TBLBDisplay::Rows || n < 1 || n > TBLBDisplay::Most_Channels) return false;
    const std::vector<std::string> items = v->WVLFreqList.Items();
    // An index of -1, for no selection, becomes channel 0.
    const int c = std::clamp(v->WVLFreqList.ItemIndex(), 0, n - 1);
    r.Channel = c < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(c)] : "";
    const auto rows = static_cast<std::size_t>(m) + 1;
    const viewer::Bracket b =
        viewer::Bracket_Of({v->Elevations.data(), rows}, v->SelectedElevation, Flat_Row_Spacing);
    lower_ = b.Lower;
    weight_ = b.Weight;
    angles_ = m;
    // Five bytes, the time and the rain flag, precede the channel blocks of m + 1 floats. With m =
    // 10 and c = 2 the block starts at 5 + 4 * 2 * 11 = 93.
    block_ = 5 + 4 * static_cast<std::size_t>(c) * rows;
    const auto u = static_cast<std::size_t>(b.Lower);
    r.File = v->DisplayFileName;
    r.Geometry = v->Data_File_Info.Geometry;
    // The whole block must lie inside the record, since Record_Value does no check of its own; the
    // example above needs at least 93 + 44 = 137 bytes.
    if (r.Geometry.RecordSize < static_cast<std::int64_t>(block_ + 4 * rows)) return false;
    r.Count = v->SampleCount;
    r.Start = v->WindowStartTime;
    r.End = v->WindowEndTime;
    // The extremes are those fill_colorfield gathered for the two rows when it last drew the
    // field.
    r.Low = std::min(v->RowMin[u], v->RowMin[u + 1]);
    r.High = std::max(v->RowMax[u], v->RowMax[u + 1]);
    r.Selection = Sprintf("%5.1f\xC2\xB0", static_cast<double>(v->SelectedElevation));
    return true;
}

float TBLBSingle2::Record_Value(std::span<const std::uint8_t> record) const {
    // Row k is the block's value m - k.
    auto row = [&](int k) {
        return viewer::Record_F32(record, block_ + 4 * static_cast<std::size_t>(angles_ - k));
    };
    const float a = row(lower_), b = row(lower_ + 1);
    // With a = 280, b = 284 and a weight of 0.25 the result is 281.
    return a + (b - a) * weight_;
}
