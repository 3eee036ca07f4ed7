// How the live profile samples reach the 24-hour panels: each add goes to the panel's history
// with the height list its handler set, and a new column that asks for it starts the panel's
// full redraw, which takes the panel's time range anew and draws its time strip.
#include <algorithm>
#include <bit>
#include <limits>

#include "viewers/profiles24/Profiles24.h"

namespace {

std::int32_t Clamp_Time(std::int64_t t) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(t, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

p24::Panel_History& Profiles24::History_Of(Kind k) {
    switch (k) {
        case AH:
            return History_AH;
        case RH:
            return History_RH;
        case TP:
            return History_TP;
        default:
            return History_LPR;
    }
}

void Profiles24::Add_Sample(Kind k, std::int32_t time, const float* profile) {
    const Panel_Source& s = Source[static_cast<std::size_t>(Panel_Of(k))];
    const p24::Added a = History_Of(k).Add(time, profile, s.Heights, s.Levels);
    if (a.Full_Redraw)
        Start_Contour_Thread(k);
    else if (a.Column)
        Draw_Newest_Column(k);
}

void Profiles24::Add_AH_Sample(std::int32_t time, const float* profile) {
    Add_Sample(AH, time, profile);
}

void Profiles24::Add_RH_Sample(std::int32_t time, const float* profile) {
    Add_Sample(RH, time, profile);
}

void Profiles24::Add_TP_Sample(std::int32_t time, const float* profile) {
    Add_Sample(TP, time, profile);
}

void Profiles24::Add_LPR_Sample(std::int32_t time, const float* profile) {
    Add_Sample(LPR, time, profile);
}

void Profiles24::Start_Contour_Thread(Kind k) {
    ++ContourStarts[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(k)))];
    const p24::Panel_History& h = History_Of(k);
    if (h.Head() <= 0) return;
    const std::int64_t oldest = h.Time_Of(h.Tail());
    const auto p = static_cast<std::size_t>(Panel_Of(k));
    TimeStart[p] = Clamp_Time(oldest - p24::Axis_Lead);
    TimeEnd[p] = Clamp_Time(oldest + p24::Day_Seconds);
    // The time strip follows the range at once: the cut and the pointer read-out read times off
    // the range, and the picture must show the same. Both humidity pictures share the panel's
    // range, so the one not shown is kept in step for the mode switch.
    const int pictures[4][2] = {{0, 1}, {0, 1}, {2, -1}, {3, -1}};
    for (int picture : pictures[std::countr_zero(static_cast<unsigned>(k))])
        if (picture >= 0) Draw_Time_Axis(picture, TimeStart[p], TimeEnd[p]);
    Run_Contour_Thread(k);
}

void Profiles24::Start_AH_Contour_Thread() {
    Start_Contour_Thread(AH);
}

void Profiles24::Start_RH_Contour_Thread() {
    Start_Contour_Thread(RH);
}

void Profiles24::Start_TP_Contour_Thread() {
    Start_Contour_Thread(TP);
}

void Profiles24::Start_LPR_Contour_Thread() {
    Start_Contour_Thread(LPR);
}
