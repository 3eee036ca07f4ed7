// The line viewers' profile window: the hand-over of the viewer's picked sample.
#include "viewers/spectral/LineProfileForm.h"

#include "viewers/spectral/SpectralChartViewer.h"

namespace viewer {

bool Line_Profile_Form::Read_Sample(Profile_Sample& s) {
    const Spectral_Chart_Viewer* v = Viewer();
    if (!v || v->ChartShown == 0) return false;
    const int n = v->ChannelCount;
    if (n < 1 || n > v->Most_Channels()) return false;
    const auto count = static_cast<std::size_t>(n);
    s.Time = v->SelectedTime;
    s.Values = {v->SampleBT.data(), count};
    s.Frequencies = {v->Frequencies.data(), count};
    Take_Points(s, s.Frequencies, s.Values);
    s.Has_Angle = true;
    s.Angle_Code = v->SampleBT[count];
    // The line's seven channels are the file's first seven.
    if (Spec().Has_WVL_Grade) s.WVL_Index = 0;
    if (Spec().Has_O2L_Grade) s.O2L_Index = 0;
    const Frequency_Range r = Axis_Range(*v);
    Whole_Axis(s, r.Low, r.High);
    return true;
}

}  // namespace viewer
