// The frequency viewers' time-series window: the hand-over of the viewer's file and pick, and the
// value of one record.
#include "viewers/spectral/LineSeriesForm.h"

#include <algorithm>

#include "base/TextFormat.h"
#include "viewers/spectral/SpectralChartViewer.h"

namespace viewer {

bool Line_Series_Form::Prepare(Series_Request& r) {
    const Spectral_Chart_Viewer* v = Viewer();
    if (!v || v->ChartShown == 0) return false;
    const int n = v->ChannelCount;
    // A single channel is drawn by the viewer as three pseudo channels 1 GHz apart.
    const int places = v->SingleChannel == 1 ? 3 : n;
    if (n < 1 || n > v->Most_Channels() || places < 2) return false;
    const float f = v->SelectedFrequency;
    const Bracket b = Bracket_Of({v->Frequencies.data(), static_cast<std::size_t>(places)}, f);
    const auto u = static_cast<std::size_t>(b.Lower);
    weight_ = b.Weight;
    lower_ = v->SingleChannel == 1 ? 0 : b.Lower;
    upper_ = v->SingleChannel == 1 ? 0 : b.Lower + 1;
    r.File = v->DisplayFileName;
    r.Geometry = v->Record_Geometry(n);
    r.Count = v->SampleCount;
    r.Start = v->WindowStartTime;
    r.End = v->WindowEndTime;
    r.Low = std::min(v->ChannelMin[u], v->ChannelMin[u + 1]);
    r.High = std::max(v->ChannelMax[u], v->ChannelMax[u + 1]);
    r.Selection = Sprintf("%5.1f GHz", static_cast<double>(f));
    return true;
}

float Line_Series_Form::Record_Value(std::span<const std::uint8_t> record) const {
    const float a = Record_F32(record, 5 + 4 * static_cast<std::size_t>(lower_));
    const float b = Record_F32(record, 5 + 4 * static_cast<std::size_t>(upper_));
    return a + (b - a) * weight_;
}

}  // namespace viewer
