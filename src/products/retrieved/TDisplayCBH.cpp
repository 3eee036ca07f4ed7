#include "products/retrieved/TDisplayCBH.h"

TDisplayCBH::TDisplayCBH()
    : Live_Display_Thread("Display_CBH_Samples_Thread", CBHWin.DispFlags, CBHWin.hStartDispCBH,
                          CBHWin.hIdleCBH, -1) {}

// The chart forgets what it read for this thread (its geometry) when the thread ends: the next
// thread reads it anew at its first wake.
void TDisplayCBH::Execute() {
    Live_Display_Thread::Execute();
    Display_Step(Product::CBH, Sample_Step::Thread_End);
}

void TDisplayCBH::Read_Geometry() {
    Display_Step(Product::CBH, Sample_Step::Geometry);
}

void TDisplayCBH::New_Sample() {
    Display_Step(Product::CBH, Sample_Step::Sample);
}

void TDisplayCBH::Redraw_Panel() {
    Display_Step(Product::CBH, Sample_Step::Redraw_Panel);
}

void TDisplayCBH::Relayout() {
    Display_Step(Product::CBH, Sample_Step::Relayout);
}
