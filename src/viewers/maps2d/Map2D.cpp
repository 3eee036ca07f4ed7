/*
 * Takes finished scans out of RAD's buffers into Map2DWin's own copies and decides when sky maps,
 * frames and Hovmoeller diagrams are drawn. The sky-map path checks grid and count before it
 * replaces scan state and then draws directly; the azimuth path appends to the history first and
 * then sets the event of each diagram the scan carries. Work for a hidden page is put off, frames
 * through hidden_pages and diagrams through the flags in Hv_Waiting_.
 */
#include "viewers/maps2d/Map2D.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/HiddenPageDrawing.h"
#include "platform/Thread.h"
#include "shell/TForm1.h"
#include "viewers/maps2d/TDispHov.h"

Map2D Map2DWin;

void Map2D::draw_frame(int n) {
    if (!Form1 || n < 1 || n > 3) return;
    // A frame is drawn from the layout's geometry alone: a hidden page draws it when shown.
    if (!hidden_pages::Maps_Shown()) {
        hidden_pages::Maps_Missed();
        return;
    }
    draw_frame_now(n);
}

void Map2D::draw_frame_now(int n) {
    if (!Form1 || n < 1 || n > 3) return;
    plat::Image* const maps[] = {&Form1->IWV2DHidden, &Form1->LWP2DHidden, &Form1->IRT2DHidden};
    plat::Image& image = *maps[n - 1];
    Clear_Chart(image);
    const plat::BitmapPtr picture = image.Picture();
    if (!picture || picture->Image().Empty() || Radius <= 0) return;
    plat::Canvas& c = picture->Canvas();
    // A canvas locked elsewhere is not waited for; this frame is then left out. Once the lock is
    // taken, the path must reach Unlock, so no return may be added in between.
    if (!c.TryLock()) return;
    // Before the first accepted scan this is the default grid: elevation 9 to 90 in steps of 9,
    // azimuth 0 to 350 in steps of 10.
    const maps::Sky_Grid grid = maps::Sky_Grid::From(Scan_Grid.data());
    maps::Draw_Polar_Frame(c, picture->Image().Width(), picture->Image().Height(), {CentreX, CentreY, Radius},
                           grid);
    c.Unlock();
}

void Map2D::trigger_hovmoeller(int n) {
    if (n >= 1 && n <= 3) hStartHovmoeller[n - 1].Set();
}

void Map2D::redraw_hovmoellers() {
    const bool shown = hidden_pages::Maps_Shown();
    // Both cases write all three flags: a shown page cancels older waits, a hidden one marks each
    // diagram and sets no event.
    Hv_Waiting_.fill(!shown);
    if (shown)
        for (int n = 1; n <= 3; ++n) trigger_hovmoeller(n);
}

void Map2D::draw_waiting_hovmoellers() {
    for (int n = 1; n <= 3; ++n) draw_waiting_hovmoeller(n);
}

void Map2D::draw_waiting_hovmoeller(int n) {
    // The flag is not cleared here; hovmoeller_handed_over does that.
    if (n < 1 || n > 3 || !Hv_Waiting_[static_cast<std::size_t>(n - 1)]) return;
    // A diagram too busy to take its picture now keeps waiting, and its plot thread draws it as
    // soon as it can take it.
    if (!Draw_Hovmoeller_Now(n)) trigger_hovmoeller(n);
}

void Map2D::hovmoeller_handed_over(int n) {
    if (n >= 1 && n <= 3) Hv_Waiting_[static_cast<std::size_t>(n - 1)] = false;
}

namespace {

// Takes the blocks of count values the level-2 thread filled into buffer, one per shown product
// in the order IWV, LWP, infrared, into values; calls taken(p) for each product taken.
template <typename Taken>
void Take_Blocks(const std::array<std::int32_t, 3>& shown, std::int32_t count, const float* buffer,
                 std::array<std::vector<float>, 3>& values, Taken taken) {
    // The offset moves only past products that are shown. With shown {1, 0, 1} and a count of 100,
    // IWV takes values 0 to 99 and infrared 100 to 199, while LWP keeps its earlier values.
    std::size_t offset = 0;
    for (std::size_t p = 0; p < shown.size(); ++p) {
        if (!shown[p]) continue;
        // The end is capped at the buffer size and becomes the next offset, so a block that does
        // not fit comes out short or empty and is never read past the buffer.
        const std::size_t end = std::min(offset + static_cast<std::size_t>(count),
                                         static_cast<std::size_t>(Radiometer::Scan_Buffer_Size));
        values[p].assign(buffer + offset, buffer + end);
        offset = end;
        taken(p);
    }
}

}  // namespace

void Map2D::new_scan() {
    if (!Scan_Ready) return;
    // The grid and the count come from the instrument: a grid the tables cannot hold, or a count
    // other than the positions the grid gives, would put one product's values into another's map.
    const maps::Sky_Grid grid = maps::Sky_Grid::From(RAD.Map_Grid);
    std::string refused = maps::Grid_Fault(grid);
    std::vector<maps::Sky_Direction> positions;
    if (refused.empty()) {
        positions = maps::Scan_Sequence(grid);
        if (static_cast<std::size_t>(RAD.Map_Cell_Index) != positions.size())
            refused = Sprintf("%d samples for %zu positions", static_cast<int>(RAD.Map_Cell_Index),
                              positions.size());
    }
    if (!refused.empty()) {
        Scan_Refused = refused;
        if (Form1) Form1->Scan2DGB.SetCaption("Sky Scans: scan refused (" + refused + ")");
        return;
    }
    // The caption is reset only after a refusal, so this test has to come before Scan_Refused is
    // cleared.
    if (!Scan_Refused.empty() && Form1) Form1->Scan2DGB.SetCaption("Sky Scans");
    Scan_Refused.clear();
    // Grid, positions and count must all be replaced before Take_Blocks, because its callback
    // already draws from them.
    Scan_Grid = grid.Values();
    Scan_Positions = std::move(positions);
    Cell_Count = static_cast<std::int32_t>(Scan_Positions.size());
    Take_Blocks(Map_Has_Sample, Cell_Count, RAD.Map_Buffer, Scan_Values, [this](std::size_t p) {
        // The range starts inside out so that the first real value replaces both ends: 20 is below
        // 100000 and above -100000.
        Map_Min[p] = 100000.0f;
        Map_Max[p] = -100000.0f;
        draw_map(static_cast<int>(p) + 1);
    });
}

void Map2D::add_hovmoeller_scan() {
    if (!Hovm_Ready) return;
    const float grid[3] = {RAD.Hovm_Grid[1], RAD.Hovm_Grid[2], RAD.Hovm_Grid[3]};
    const int positions = hovm::Azimuth_Positions(grid[0], grid[1], grid[2]);
    // Azimuths 0 to 350 in steps of 10 give 36 positions, so a count of 35 is refused here. A grid
    // that gives 0 positions skips this test and is left to Append to judge.
    Hovm_Refused =
        positions > 0 && positions != RAD.Hovm_Cell_Index
            ? Sprintf("%d samples for %d positions", static_cast<int>(RAD.Hovm_Cell_Index), positions)
            : Hv_History.Append(RAD.Hovm_Scan_Time, RAD.Hovm_Grid[0], grid, Azimuth_Diagram_Sample,
                                RAD.Hovm_Buffer, Radiometer::Scan_Buffer_Size);
    if (!Hovm_Refused.empty()) {
        if (Form1) Form1->HovmGB.SetCaption("Hovmöller-Diagrams: scan refused (" + Hovm_Refused + ")");
        return;
    }
    std::copy(std::begin(RAD.Hovm_Grid), std::end(RAD.Hovm_Grid), Hovm_Grid.begin());
    Hovm_Title = Sprintf("Hovmöller-Diagrams (Elevation: %4.1f°)", static_cast<double>(Hovm_Grid[0]));
    if (Form1) Form1->HovmGB.SetCaption(Hovm_Title);
    Hovm_Count = positions;
    Take_Blocks(Azimuth_Diagram_Sample, Hovm_Count, RAD.Hovm_Buffer, Hovm_Values,
                [this](std::size_t p) { trigger_hovmoeller(static_cast<int>(p) + 1); });
}

void Map2D::Start_Hovmoeller_Threads() {
    for (std::size_t i = 0; i < Hv_Threads_.size(); ++i) {
        // A thread that ended has freed itself, so the pointer alone proves nothing and is not
        // followed; the serial is looked up in the registry instead.
        if (Hv_Threads_[i] && plat::ThreadRegistry::Running(Hv_Serials_[i])) continue;
        auto* thread = new TDispHov(static_cast<int>(i) + 1);
        thread->SetFreeOnTerminate(true);
        Hv_Threads_[i] = thread;
        // The serial is read before Start, since a running thread may end and delete its object.
        Hv_Serials_[i] = thread->Serial();
        thread->Start();
    }
}

void Map2D::Stop_Hovmoeller_Threads(std::uint32_t timeout_ms) {
    plat::ThreadRegistry::TerminateAndJoin(std::vector<plat::Thread*>(Hv_Threads_.begin(), Hv_Threads_.end()),
                                           timeout_ms);
    // With the pointers gone, a later start creates new threads without consulting the old
    // serials.
    Hv_Threads_.fill(nullptr);
}
