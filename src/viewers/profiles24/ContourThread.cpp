// The full redraws of the 24-hour panels and the drawing of each new column between them. A run
// takes the panel's settings and a copy of its kept columns on the main thread, draws on its
// own thread, and ends on the main thread: the plot area goes into the panel's picture unless
// the panel was reset meanwhile, the columns that arrived during the run are added to it, and
// the legend and axes follow. At most one run per picture; a start meanwhile is kept for later.
#include "viewers/profiles24/ContourThread.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "commands/HistoryPage.h"
#include "files/Configuration.h"
#include "live/charts/ChartFrame.h"
#include "platform/MainThread.h"
#include "shell/TForm1.h"
#include "viewers/profiles24/PanelPictures.h"
#include "viewers/profiles24/Profiles24.h"

namespace p24 {

namespace {

// The kinds by picture, and the panel (0 humidity, 1 temperature, 2 liquid water) of each.
constexpr int Kinds[4] = {AH, RH, TP, LPR};
constexpr std::size_t Panel_Of_Picture[4] = {0, 0, 1, 2};
// The ranges a panel falls back to when its own are not usable.
constexpr double Default_Min[4] = {0, 0, 240, 0}, Default_Max[4] = {10, 100, 300, 0.6};

}  // namespace

const char* Contour_Thread_Name(int kind) {
    switch (kind) {
        case AH:
            return "Display_HPC_24Hour_Thread";
        case RH:
            return "Display_RHP_24Hour_Thread";
        case TP:
            return "Display_TPC_24Hour_Thread";
        default:
            return "Display_LPR_24Hour_Thread";
    }
}

Contour_Thread::Contour_Thread(Panel_Snapshot snapshot, Contour_Result job,
                               std::function<void(const Contour_Result&)> done)
    : snapshot_(std::move(snapshot)), job_(std::move(job)), done_(std::move(done)) {
    SetName(Contour_Thread_Name(job_.Kind));
}

void Contour_Thread::Execute() {
    Contour_Result r = job_;
    try {
        auto picture = std::make_shared<plat::Image32>(r.Settings.Width, r.Settings.Height);
        plat::Canvas c(picture.get());
        Draw_Panel_Field(c, snapshot_, r.Settings, r.Axis_Start);
        r.Picture = std::move(picture);
    } catch (...) {
        r.Picture.reset();  // the run still ends: the panel's next start must not wait for it
    }
    // The copy of the history goes once drawn: the panel keeps its ended run until the next one
    // starts, and a day's copy of a panel is most of a megabyte.
    snapshot_ = Panel_Snapshot{};
    Queue([done = done_, r] { done(r); });
}

}  // namespace p24

namespace {

plat::ComboBox* Level_List(int picture) {
    if (!Form1) return nullptr;
    plat::ComboBox* const lists[] = {&Form1->AHContours, &Form1->RHContours, &Form1->TPContours,
                                     &Form1->LPRContours};
    return lists[picture];
}

std::size_t Picture_Index(int kind) {
    return static_cast<std::size_t>(p24::Picture_Of(kind));
}

}  // namespace

Profiles24::~Profiles24() = default;

bool Profiles24::Contour_Busy(int kind) const {
    return Runs[Picture_Index(kind)].Busy;
}

p24::Panel_Settings Profiles24::Settings_Of(int kind) {
    const std::size_t picture = Picture_Index(kind), panel = p24::Panel_Of_Picture[picture];
    p24::Panel_Settings s;
    s.Kind = kind;
    if (plat::Image* image = p24::Panel_Image(static_cast<int>(picture)); image && image->Picture()) {
        s.Width = image->Picture()->Image().Width();
        s.Height = image->Picture()->Image().Height();
    }
    s.Colour_Min = ColourMin[picture];
    s.Colour_Max = ColourMax[picture];
    s.Auto_Range = AutoColour[panel] != 0;
    s.Alt_Min = HeightMin[panel];
    s.Alt_Max = HeightMax[panel];
    if (ContoursOn[picture] != 0)
        if (const plat::ComboBox* list = Level_List(static_cast<int>(picture)))
            for (const std::string& item : list->Items()) s.Levels.push_back(Leading_Number(item));
    s.Make_Usable(p24::Default_Min[picture], p24::Default_Max[picture]);
    HeightMin[panel] = s.Alt_Min;
    HeightMax[panel] = s.Alt_Max;
    ColourMin[picture] = s.Colour_Min;
    ColourMax[picture] = s.Colour_Max;
    return s;
}

void Profiles24::Run_Contour_Thread(int kind) {
    const std::size_t picture = Picture_Index(kind);
    Contour_Run& run = Runs[picture];
    if (run.Busy) {
        run.Pending = true;
        return;
    }
    const p24::Panel_History& h = History_Of(static_cast<Kind>(kind));
    p24::Contour_Result job;
    job.Kind = kind;
    job.Generation = run.Generation;
    job.Settings = Settings_Of(kind);
    job.Axis_Start = TimeStart[p24::Panel_Of_Picture[picture]];
    job.Head = h.Head();
    if (h.Head() <= h.Tail() || job.Settings.Width <= p24::Axis_Lead / 2 || job.Settings.Height <= 40) return;
    p24::Panel_Snapshot snapshot = p24::Panel_Snapshot::Of(h, h.Tail());
    if (job.Settings.Auto_Range) {
        p24::Automatic_Range(snapshot, kind, job.Settings.Alt_Min, job.Settings.Alt_Max,
                             job.Settings.Colour_Min, job.Settings.Colour_Max);
    }
    run.Busy = true;
    run.Pending = false;
    // The last run has ended (its ending ran); the wait may run handed-over work, so the thread
    // is held here, not only by the run that a pending start may replace meanwhile.
    if (const std::shared_ptr<p24::Contour_Thread> last = run.Thread) last->WaitFor();
    run.Thread = std::make_shared<p24::Contour_Thread>(
        std::move(snapshot), job, [this](const p24::Contour_Result& r) { Finish_Contour_Run(r); });
    run.Thread->Start();
}

void Profiles24::Finish_Contour_Run(const p24::Contour_Result& r) {
    Contour_Run& run = Runs[Picture_Index(r.Kind)];
    try {
        Show_Contour_Run(r);
    } catch (...) {
        // The picture stays as it was; the panel is not left busy for ever.
    }
    run.Busy = false;
    if (run.Pending) {
        run.Pending = false;
        Run_Contour_Thread(r.Kind);
    }
}

void Profiles24::Show_Contour_Run(const p24::Contour_Result& r) {
    const std::size_t picture = Picture_Index(r.Kind), panel = p24::Panel_Of_Picture[picture];
    Contour_Run& run = Runs[picture];
    plat::Image* image = p24::Panel_Image(static_cast<int>(picture));
    // A reset since the start: the run's picture shows the history before it.
    if (r.Generation != run.Generation || !r.Picture || !image || !image->Picture()) return;
    const plat::Image32& source = *r.Picture;
    if (image->Picture()->Image().Width() != source.Width() ||
        image->Picture()->Image().Height() != source.Height()) {
        run.Pending = true;  // resized meanwhile: drawn again at the new size
        return;
    }
    if (r.Settings.Auto_Range) {
        ColourMin[picture] = r.Settings.Colour_Min;
        ColourMax[picture] = r.Settings.Colour_Max;
        if (Form1)
            history_page::Show_Automatic_Range(*Form1, static_cast<int>(picture), r.Settings.Colour_Min,
                                               r.Settings.Colour_Max);
    }
    Draw_Deferred(*image);  // the frame and axes a hidden page's start left waiting come first
    plat::Canvas& c = image->Canvas();
    c.Lock();
    c.CopyFrom(51, 1, source, {51, 1, source.Width() - 1, source.Height() - 31});
    // The columns that came during the run, onto the new picture.
    const p24::Panel_History& h = History_Of(static_cast<Kind>(r.Kind));
    if (h.Head() > r.Head)
        p24::Draw_Newest_Column(c, p24::Panel_Snapshot::Of(h, r.Head - 1), r.Settings, r.Axis_Start);
    c.Unlock();
    ++RedrawsDone[picture];
    switch (r.Kind) {
        case p24::AH:
        case p24::RH:
            if (static_cast<int>(picture) == (HumidityMode == 0 ? 0 : 1)) Draw_Humidity_Legend(HumidityMode);
            break;
        case p24::TP:
            Draw_Temperature_Legend();
            break;
        default:
            Draw_LPR_Legend();
            break;
    }
    Draw_Time_Axis(static_cast<int>(picture), TimeStart[panel], TimeEnd[panel]);
    Draw_Height_Axis(static_cast<int>(panel));
}

void Profiles24::Wait_For_Contour_Threads() {
    for (;;) {
        bool busy = false;
        for (Contour_Run& run : Runs) {
            if (!run.Busy) continue;
            busy = true;
            // Held here: the wait runs the run's ending, which may start the next run.
            if (const std::shared_ptr<p24::Contour_Thread> thread = run.Thread) thread->WaitFor();
        }
        plat::MainThread::CheckSynchronize();
        if (!busy) return;
    }
}

void Profiles24::Reset_Panel(int panel) {
    if (panel < 0 || panel > 2) return;
    const int pictures[3][2] = {{0, 1}, {2, -1}, {3, -1}};
    const Kind kinds[3][2] = {{AH, RH}, {TP, TP}, {LPR, LPR}};
    for (int i = 0; i < 2; ++i) {
        const int picture = pictures[panel][i];
        if (picture < 0) continue;
        History_Of(kinds[panel][i]).Reset();
        Contour_Run& run = Runs[static_cast<std::size_t>(picture)];
        ++run.Generation;
        run.Pending = false;
        if (plat::Image* image = p24::Panel_Image(picture))
            if (plat::Canvas* c = Try_Canvas(*image)) {
                Fill_Area(*c, plat::colors::White, {51, 1, c->Width() - 1, c->Height() - 31});
                c->Unlock();
            }
        if (plat::PaintBox* box = p24::Panel_Box(picture)) box->Invalidate();
    }
}

void Profiles24::Draw_Newest_Column(Kind k) {
    const p24::Panel_History& h = History_Of(k);
    const std::size_t picture = Picture_Index(k);
    plat::Image* image = p24::Panel_Image(static_cast<int>(picture));
    if (h.Head() <= h.Tail() || !image) return;
    const p24::Panel_Settings s = Settings_Of(k);
    if (s.Width <= p24::Axis_Lead / 2 || s.Height <= 40) return;
    plat::Canvas* c = Try_Canvas(*image);
    if (!c) return;  // busy with a copy: the next full redraw has the column
    const p24::Panel_Snapshot last = p24::Panel_Snapshot::Of(h, h.Head() - 2);
    p24::Draw_Newest_Column(*c, last, s, TimeStart[static_cast<std::size_t>(Panel_Of(k))]);
    c->Unlock();
    if (plat::PaintBox* box = p24::Panel_Box(static_cast<int>(picture))) box->Invalidate();
}
