// The boundary-layer scan chart viewer's tools: its zoom thresholds and what a picked scan or
// elevation shows (the mouse, the zoom history and the pick modes are the frame's tool set,
// viewers/FieldTools.h).
#include <cmath>

#include "shell/TEnterDateTime.h"
#include "viewers/spectral/TBLBDisplay.h"
#include "viewers/spectral/TBLBSingle1.h"
#include "viewers/spectral/TBLBSingle2.h"

// Wider and taller than 5 pixels; a band of 200 s or less keeps the time window, one of 0.2
// degree or less zooms nothing; degrees per pixel from the whole-degree ends of the window.
viewer::Zoom_Rule TBLBDisplay::Field_Zoom_Rule() const {
    viewer::Zoom_Rule r;
    r.Least_Width = 5;
    r.Least_Height = 5;
    r.Least_Seconds = 200;
    r.Least_Span = 0.2;
    r.Whole_Units = true;
    return r;
}

// ---- Picks

void TBLBDisplay::Sample_Picked(std::int32_t t) {
    SelectedTime = t;
    get_Bt_Array(SelectedTime, SampleBT.data());
    if (BLBSingle1) BLBSingle1->Show_From_Viewer();
}

void TBLBDisplay::Channel_Picked(int y) {
    // Picked on the scale of the window's whole-degree ends.
    const viewer::View whole{WindowStartTime, WindowEndTime, std::trunc(ElevLow), std::trunc(ElevHigh)};
    SelectedElevation = static_cast<float>(viewer::Axis_Value_At(Geometry(), whole, y));
    if (BLBSingle2) BLBSingle2->Show_From_Viewer();
}

void TBLBDisplay::EditorBoxExecute() {
    Pick.Leave(PBWVL);
    if (!EnterDateTime) return;
    // The entry shows the profile window itself once the scan is read.
    EnterDateTime->Open_For(Requester_Entry, FileStartTime, FileEndTime, SelectedTime,
                            [this](std::int32_t t) {
                                SelectedTime = t;
                                get_Bt_Array(t, SampleBT.data());
                                // The entry shows a hidden window, which then draws; one already
                                // shown is redrawn here.
                                if (BLBSingle1 && BLBSingle1->Visible()) BLBSingle1->FormActivate();
                            });
}
