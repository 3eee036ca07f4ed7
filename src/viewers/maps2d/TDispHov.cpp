/*
 * Redraws one of three live diagrams in three steps: take a job on the main thread, draw it into a
 * bitmap, hand the bitmap over on the main thread. Execute loops over these steps with the
 * thread's own picture_, and Draw_Hovmoeller_Now runs them once in the caller's thread. The job is
 * a copy of settings, size and palette, so changes made while drawing show up only in the next
 * job.
 */
#include "viewers/maps2d/TDispHov.h"

#include <algorithm>
#include <span>

#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"
#include "viewers/maps2d/HovmoellerDiagram.h"
#include "viewers/maps2d/Map2D.h"

namespace {

// n counts from 1 and is not checked here; the callers test 1 to 3 first.
plat::Image* Hidden_Of(int n) {
    plat::Image* const images[] = {&Form1->IWVHvHidden, &Form1->LWPHvHidden, &Form1->IRTHvHidden};
    return images[n - 1];
}

plat::PaintBox* Box_Of(int n) {
    plat::PaintBox* const boxes[] = {&Form1->IWVHvPB, &Form1->LWPHvPB, &Form1->IRTHvPB};
    return boxes[n - 1];
}

}  // namespace

TDispHov::TDispHov(int n) : n_(n) {
    const char* const names[] = {"IWV_Plot_Thread", "LWP_Plot_Thread", "IRT_Plot_Thread"};
    SetName(std::string("Display_Hovmoeller_") + names[n - 1]);
    SetPriority(plat::ThreadPriority::Lower);
}

void TDispHov::WakeForTerminate() {
    // Execute may be waiting without a time limit, so it has to be woken before it can see
    // Terminated.
    Map2DWin.trigger_hovmoeller(n_);
}

void TDispHov::Execute() {
    // Starting as true makes the first wait unlimited and the first job drawn without a comparison
    // against the empty drawnFor.
    bool handed = true;
    Hovmoeller_Job drawnFor;
    hovm::Diagram_Drawn drawn;
    while (!Terminated()) {
        // A picture the busy diagram did not take is handed over again shortly: no later scan may
        // come to bring it, and the diagram would keep its old picture until then.
        const bool woken = Map2DWin.hStartHovmoeller[static_cast<std::size_t>(n_ - 1)].Wait(
                               handed ? plat::Infinite : Busy_Retry_Ms) == plat::WaitResult::Signaled;
        if (Terminated()) break;
        Hovmoeller_Job job;
        Synchronize([&] { job = Take_Hovmoeller_Job(n_); });
        if (job.Width <= 0 || job.Height <= 0) {
            // Without a hidden image there is nothing to retry, so the loop goes back to the
            // unlimited wait.
            handed = true;
            continue;
        }
        // Nothing new came (no scan, no setting): the picture refused is still the one wanted.
        if (woken || handed || !(job == drawnFor)) {
            // After a refusal the wait times out after 100 ms; with an unchanged job this block is
            // skipped and the same picture_ is offered again.
            drawn = Draw_Hovmoeller_Job(n_, job, picture_);
            drawnFor = job;
            ++drawings_;
        }
        Synchronize([&] { handed = Hand_Over_Hovmoeller(n_, job, drawn, picture_); });
    }
}

Hovmoeller_Job Take_Hovmoeller_Job(int n) {
    Hovmoeller_Job job;
    // The job returned here has size 0, which both callers take as nothing to draw.
    if (!Form1 || n < 1 || n > 3) return job;
    const std::size_t m = static_cast<std::size_t>(n - 1);
    if (const plat::BitmapPtr hidden = Hidden_Of(n)->Picture()) {
        job.Width = hidden->Image().Width();
        job.Height = hidden->Image().Height();
    }
    job.Settings = Map2DWin.Hv_Settings[m];
    // The time range and the obstruction limits are common to the three diagrams and overwrite the
    // copies in the diagram's own settings.
    job.Settings.Range_Hours = Map2DWin.Hv_Range;
    job.Settings.Obst_On = Map2DWin.ObstRangeOn;
    job.Settings.Obst_Min = Map2DWin.Obst_Range_Min;
    job.Settings.Obst_Max = Map2DWin.Obst_Range_Max;
    // ColorPalette must hold at least as many colours as the job's palette, 54.
    std::copy(Form1->ColorPalette.begin(), Form1->ColorPalette.begin() + job.Palette.size(),
              job.Palette.begin());
    return job;
}

hovm::Diagram_Drawn Draw_Hovmoeller_Job(int n, const Hovmoeller_Job& job, plat::Bitmap& picture) {
    const hovm::Scan_View view =
        Map2DWin.Hv_History.Take(n - 1, hovm::Range_Seconds(job.Settings.Range_Hours));
    if (picture.Image().Width() != job.Width || picture.Image().Height() != job.Height)
        picture.SetSize(job.Width, job.Height);
    return hovm::Draw_Diagram(picture.Canvas(), job.Width, job.Height, view, job.Settings,
                              std::span<const plat::Color>(job.Palette));
}

bool Hand_Over_Hovmoeller(int n, const Hovmoeller_Job& job, const hovm::Diagram_Drawn& drawn,
                          const plat::Bitmap& picture) {
    // True because a retry could not help; false would make Execute try again every 100 ms.
    if (!Form1 || n < 1 || n > 3) return true;
    const std::size_t m = static_cast<std::size_t>(n - 1);
    if (drawn.Any) {
        Map2DWin.Hv_Base_Time[m] = drawn.Base_Time;
        if (job.Settings.Auto) {
            Map2DWin.Hv_Settings[m].Lo = drawn.Lo;
            Map2DWin.Hv_Settings[m].Hi = drawn.Hi;
        }
    }
    plat::Canvas* c = Try_Canvas(*Hidden_Of(n));
    if (!c) return false;
    // The hidden image may have been resized since the job was taken; a picture of the old size is
    // not copied.
    if (c->Width() == job.Width && c->Height() == job.Height)
        c->CopyFrom(0, 0, picture.Image(), {0, 0, job.Width, job.Height});
    c->Unlock();
    Box_Of(n)->Invalidate();
    Map2DWin.hovmoeller_handed_over(n);
    Map2DWin.show_hovmoeller_drawn(n);
    ++Map2DWin.Hv_Redraws[m];
    return true;
}

bool Draw_Hovmoeller_Now(int n) {
    const Hovmoeller_Job job = Take_Hovmoeller_Job(n);
    if (job.Width <= 0 || job.Height <= 0) return true;
    // A bitmap of its own, so this call does not touch the picture_ a plot thread may be drawing
    // into.
    plat::Bitmap picture;
    const hovm::Diagram_Drawn drawn = Draw_Hovmoeller_Job(n, job, picture);
    return Hand_Over_Hovmoeller(n, job, drawn, picture);
}
