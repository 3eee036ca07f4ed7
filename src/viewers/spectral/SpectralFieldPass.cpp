#include "viewers/spectral/SpectralFieldPass.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "live/charts/ChartFrame.h"
#include "platform/Thread.h"
#include "viewers/frame/SliceWorkers.h"
#include "viewers/frame/ViewerFrame.h"

namespace spectral_field {

namespace {

// Fewer records than this a slice are drawn faster by one pass than a thread starts.
constexpr std::int64_t Least_Slice_Records = 4096;
constexpr int Most_Slices = 8;
// Each thread's run of records is drawn in this many slices: a thread that has drawn its own
// takes what is left of the others' (the cores of a virtual machine are not all as fast, and a
// picture waits for its slowest slice).
constexpr int Slices_Per_Run = 3;
int forcedSlices = 0, lastSlices = 1;

// The extremes widened by a record's values (read from its bytes, where they lie unaligned),
// four at a time in a vector type the compiler keeps in vector registers (a loop over a count
// known only at run time stays scalar at -O2), each lane chosen as std::min and std::max choose;
// the rest one by one. Every record of a day goes through here.
void Widen_Extremes(const std::uint8_t* values, int n, float* __restrict lo, float* __restrict hi) {
    using Four = float __attribute__((vector_size(16)));
    int j = 0;
    for (; j + 4 <= n; j += 4) {
        Four v, l, h;
        std::memcpy(&v, values + 4 * j, sizeof v);
        std::memcpy(&l, lo + j, sizeof l);
        std::memcpy(&h, hi + j, sizeof h);
        l = v < l ? v : l;
        h = h < v ? v : h;
        std::memcpy(lo + j, &l, sizeof l);
        std::memcpy(hi + j, &h, sizeof h);
    }
    for (; j < n; ++j) {
        float v;
        std::memcpy(&v, values + 4 * j, sizeof v);
        lo[j] = std::min(lo[j], v);
        hi[j] = std::max(hi[j], v);
    }
}

std::span<const std::uint8_t> Record(const Field_Plan& plan, const std::uint8_t* records, std::int64_t i) {
    return {records + static_cast<std::size_t>(i) * plan.Record_Size, plan.Record_Size};
}

float Angle(const Field_Plan& plan, std::span<const std::uint8_t> r) {
    return viewer::Record_F32(r, 5 + 4 * static_cast<std::size_t>(plan.Channels));
}

// The times of a run of records as one pass meets them: the first record that ends the pass
// (at or past the window's end) or where a time goes back (a line would then run over the
// columns of records before it), if any.
struct Run_Times {
    std::int32_t First = 0, Last = 0;
    std::int64_t Event = -1;  // index in the run
    bool Back = false;
};

Run_Times Scan_Times(const Field_Plan& plan, const std::uint8_t* records, std::int64_t count) {
    Run_Times run;
    std::int32_t last = std::numeric_limits<std::int32_t>::min();
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int32_t t = viewer::Record_I32(Record(plan, records, i), 0);
        if (i == 0) run.First = t;
        if (t < last || t >= plan.Window.End) {
            run.Event = i;
            run.Back = t < last;
            return run;
        }
        last = run.Last = t;
    }
    return run;
}

// The records one pass draws of the runs read side by side (run i begins at starts[i], none is
// empty); zero when a time goes back before the pass ends.
std::int64_t Drawn_Records(const std::vector<Run_Times>& runs, const std::vector<std::int64_t>& starts,
                           std::int64_t count) {
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run_Times& r = runs[i];
        if (i > 0 && r.First < runs[i - 1].Last) return 0;
        if (r.Event >= 0) return r.Back ? 0 : starts[i] + r.Event + 1;
    }
    return count;
}

// The slices a run of records is drawn in: as many as there are cores, each of enough records.
int Parts(std::int64_t records) {
    const int cores = forcedSlices > 0 ? forcedSlices : std::min(plat::Usable_Cores(), Most_Slices);
    const std::int64_t least = forcedSlices > 0 ? 2 : Least_Slice_Records;
    return static_cast<int>(std::min<std::int64_t>(cores, records / least));
}

// One slice: its records first .. end - 1 on the pixel columns left .. right - 1.
struct Slice {
    std::int64_t First = 0, End = 0;
    int Left = 0, Right = 0;
    std::unique_ptr<plat::Canvas> Field, Rain;
    std::array<float, Places> Min{}, Max{};
};

// The n slices' records and columns: each slice after the first starts on the column the last
// record of the one before it ends at. Empty when the columns do not part the records.
std::vector<Slice> Part(const Field_Plan& plan, const std::uint8_t* records, std::int64_t drawn, int n) {
    if (n < 2) return {};
    const viewer::Column_Walk walk(plan.G, plan.Window);
    std::vector<Slice> slices(static_cast<std::size_t>(n));
    int left = 0;
    for (int i = 0; i < n; ++i) {
        Slice& s = slices[static_cast<std::size_t>(i)];
        s.First = drawn * i / n;
        s.End = drawn * (i + 1) / n;
        s.Left = left;
        s.Right = i + 1 < n ? walk.X_Of(viewer::Record_I32(Record(plan, records, s.End - 1), 0)) : plan.G.W;
        if (s.Right <= std::max(left, viewer::Chart_Geometry::Value_Strip + 1) || s.Right > plan.G.W)
            return {};
        left = s.Right;
    }
    return slices;
}

// The elevation segments of the records before a slice that end on its first column, oldest
// first: a drawing in one pass draws them before that column's bands.
void Earlier_Segments(const Field_Plan& plan, const std::uint8_t* records, const Slice& s,
                      Field_Columns& pass) {
    const viewer::Column_Walk walk(plan.G, plan.Window);
    auto x_of = [&](std::int64_t i) { return walk.X_Of(viewer::Record_I32(Record(plan, records, i), 0)); };
    std::int64_t from = s.First - 1;
    while (from > 0 && x_of(from) == s.Left) --from;
    for (std::int64_t i = from + 1; i < s.First; ++i)
        pass.Earlier_Segment(std::max(x_of(i - 1), viewer::Chart_Geometry::Value_Strip),
                             plan.Angle_Y(Angle(plan, Record(plan, records, i - 1))), s.Left,
                             plan.Angle_Y(Angle(plan, Record(plan, records, i))));
}

void Draw_Slice(const Field_Plan& plan, const std::uint8_t* records, Slice& s) {
    const int left = std::max(s.Left, viewer::Chart_Geometry::Value_Strip + 1);
    Field_Columns pass(plan, *s.Field, s.Rain.get(), nullptr, left, s.Right);
    if (s.First > 0) {
        Earlier_Segments(plan, records, s, pass);
        pass.Follow(Record(plan, records, s.First - 1));
    }
    pass.Take_Run(records + static_cast<std::size_t>(s.First) * plan.Record_Size, s.End - s.First);
    pass.Finish();
    s.Min = pass.Min;
    s.Max = pass.Max;
}

}  // namespace

int Field_Plan::Angle_Y(float angle) const {
    return G.Field_Height() - Plot_Pixel(viewer::Elevation_Of(angle) * Elevation_Scale);
}

Field_Columns::Field_Columns(const Field_Plan& plan, plat::Canvas& field, plat::Canvas* rain,
                             viewer::Contour_Field* contours, int left, int right)
    : plan_(plan),
      field_(field),
      contours_(contours),
      // A file of one channel widens the extremes of its three entries.
      keepRows_((contours && !contours->Empty()) || plan.Single_Channel),
      columns_(plan.G, plan.Window),
      // Contour lines are drawn into the picture as the columns go by, so with levels the bands
      // are too.
      out_(field, plan.G, !contours || contours->Empty()),
      rain_(rain),
      cur_(rows_[0].data()),
      prev_(rows_[1].data()),
      lastAngle_(std::numeric_limits<float>::quiet_NaN()) {
    Min.fill(100000.0f);
    Max.fill(-100000.0f);
    out_.Clear(left, right);
}

void Field_Columns::Next_Row() {
    prev_ = cur_;
    cur_ = cur_ == rows_[0].data() ? rows_[1].data() : rows_[0].data();
}

void Field_Columns::Segment(int x0, int y0, int x1, int y1) {
    if (plan_.Elevation_Line && (x1 != x0 || y1 != y0))
        viewer::Draw_Elevation_Segment(out_, plan_.G, x0, y0, x1, y1);
}

void Field_Columns::Earlier_Segment(int x0, int y0, int x1, int y1) {
    Segment(x0, y0, x1, y1);
}

void Field_Columns::Follow(std::span<const std::uint8_t> r) {
    lastTime_ = viewer::Record_I32(r, 0);
    columns_.Edge(lastTime_);
    Keep_Values(r.data() + 5);
    prevY_ = plan_.Angle_Y(viewer::Record_F32(r, 5 + 4 * static_cast<std::size_t>(plan_.Channels)));
    Next_Row();
}

void Field_Columns::Keep_Values(const std::uint8_t* values) {
    std::memcpy(cur_, values, 4 * static_cast<std::size_t>(plan_.Channels));
    if (plan_.Single_Channel) cur_[1] = cur_[2] = cur_[0];
}

bool Field_Columns::Take(std::span<const std::uint8_t> r) {
    const Field_Plan& p = plan_;
    const std::int32_t time = viewer::Record_I32(r, 0);
    lastTime_ = time;
    const std::uint8_t flag = r[4];
    const std::uint8_t* values = r.data() + 5;
    if (keepRows_) Keep_Values(values);
    const float angle = viewer::Record_F32(r, 5 + 4 * static_cast<std::size_t>(p.Channels));
    int prevX = 0, x = 0;
    const viewer::Column_Walk::Step step = columns_.Advance(time, prevX, x);
    // Most records point where the one before did.
    if (!(angle == lastAngle_)) {
        lastAngle_ = angle;
        angleY_ = p.Angle_Y(angle);
    }
    const int y = angleY_;
    const bool last = time >= p.Window.End;
    if (step == viewer::Column_Walk::Step::Edge) {
        Next_Row();
        prevY_ = y;
        return !last;
    }
    if (step == viewer::Column_Walk::Step::First) {
        if (keepRows_) std::copy(cur_, cur_ + p.Drawn, prev_);
        prevY_ = y;
    }
    const bool wide = x > prevX;
    if (p.In_View)
        Widen_Extremes(keepRows_ ? reinterpret_cast<const std::uint8_t*>(cur_ + p.K0) : values + 4 * p.K0,
                       p.K1 - p.K0 + 1, Min.data() + p.K0, Max.data() + p.K0);
    if (wide && p.In_View) {
        if (!keepRows_) Keep_Values(values);
        out_.Begin_Column(prevX, x);
        p.Pairs.Fill(out_, prevX, x, p.Entries(cur_), p.Scale, under_);
        if (contours_)
            contours_->Column(prevX, x, p.Entries(prev_), p.Entries(cur_), p.Channel_Y.first(p.Drawn), p.K0,
                              p.K1, under_);
    }
    if (wide) rain_.Add(prevX - 50, x - 50, flag);
    Segment(prevX, prevY_, x, y);
    Next_Row();
    prevY_ = y;
    return !last;
}

// Most records of a day on a picture end on the column of the record before them, pointing where
// it did: they draw nothing and only widen the extremes. Those are passed over here in a loop of
// their own, the extremes kept in registers: in groups of four, the last group overlapping the one
// before it where the count is no multiple of four (a value met twice leaves min and max as once).
template <int Groups>
std::int64_t Field_Columns::Quiet_Records(const std::uint8_t* r, std::int64_t count) {
    using Four = float __attribute__((vector_size(16)));
    const Field_Plan& p = plan_;
    const int n = p.K1 - p.K0 + 1;
    int at[Groups];
    for (int g = 0; g < Groups; ++g) at[g] = std::min(4 * g, n - 4);
    float* lo = Min.data() + p.K0;
    float* hi = Max.data() + p.K0;
    Four l[Groups], h[Groups];
    for (int g = 0; g < Groups; ++g) {
        std::memcpy(&l[g], lo + at[g], sizeof l[g]);
        std::memcpy(&h[g], hi + at[g], sizeof h[g]);
    }
    const std::size_t size = p.Record_Size;
    const std::size_t angleAt = 5 + 4 * static_cast<std::size_t>(p.Channels);
    const std::size_t valuesAt = 5 + 4 * static_cast<std::size_t>(p.K0);
    const int x = columns_.Last_X();
    const float angle = lastAngle_;
    // The times from the last record's to the column's last end on its column: a record's time
    // in them needs no column of its own worked out. A time outside them (one that went back)
    // has it worked out.
    const viewer::Column_Walk walk = columns_;
    const std::int32_t from = lastTime_;
    const auto span = static_cast<std::uint64_t>(std::int64_t{walk.Last_Time_At(from)} - from);
    std::int64_t i = 0;
    for (; i < count; ++i, r += size) {
        std::int32_t t;
        float a;
        std::memcpy(&t, r, sizeof t);
        std::memcpy(&a, r + angleAt, sizeof a);
        if (!(a == angle)) break;
        if (static_cast<std::uint64_t>(std::int64_t{t} - from) > span && walk.X_Of(t) != x) break;
#pragma GCC unroll 4
        for (int g = 0; g < Groups; ++g) {
            Four v;
            std::memcpy(&v, r + valuesAt + 4 * static_cast<std::size_t>(at[g]), sizeof v);
            l[g] = v < l[g] ? v : l[g];
            h[g] = h[g] < v ? v : h[g];
        }
    }
    // Stored in their order: an overlapping group holds the same extremes as the one before it.
    for (int g = 0; g < Groups; ++g) {
        std::memcpy(lo + at[g], &l[g], sizeof l[g]);
        std::memcpy(hi + at[g], &h[g], sizeof h[g]);
    }
    return i;
}

void Field_Columns::Take_Run(const std::uint8_t* records, std::int64_t count) {
    const Field_Plan& p = plan_;
    const std::size_t size = p.Record_Size;
    const int n = p.K1 - p.K0 + 1;
    // A quiet record changes nothing but the extremes only where the rows are not kept and its
    // column's left edge is the last record's (right of the value strip).
    const bool quiet = !keepRows_ && p.In_View && n >= 4 && n <= 16;
    const auto quiet_records = [&](const std::uint8_t* r, std::int64_t left) -> std::int64_t {
        if (!quiet || !columns_.Started() || columns_.Last_X() < viewer::Chart_Geometry::Value_Strip)
            return 0;
        switch ((n + 3) / 4) {
            case 1:
                return Quiet_Records<1>(r, left);
            case 2:
                return Quiet_Records<2>(r, left);
            case 3:
                return Quiet_Records<3>(r, left);
            default:
                return Quiet_Records<4>(r, left);
        }
    };
    for (std::int64_t i = 0; i < count;) {
        const std::uint8_t* r = records + static_cast<std::size_t>(i) * size;
        const std::int64_t passed = quiet_records(r, count - i);
        if (passed > 0) {
            i += passed;
            continue;
        }
        Take({r, size});
        ++i;
    }
}

void Field_Columns::Finish() {
    rain_.Flush();
    out_.Flush();
    if (!plan_.Framed) return;
    field_.Brush.Color = plat::colors::Black;
    field_.FrameRect({viewer::Chart_Geometry::Value_Strip, 0, plan_.G.W, plan_.G.Field_Height()});
}

bool Draw_In_Slices(const Field_Plan& plan, plat::Canvas& field, plat::Canvas* rain, std::int64_t count,
                    const Record_Reader& read, plat::ReadBuffer& room, float* min, float* max,
                    const std::function<void()>& beside, bool* beside_drawn) {
    if (beside_drawn) *beside_drawn = false;
    lastSlices = 1;
    const int parts = Parts(count);
    if (parts < 2) return false;
    std::uint8_t* const block = room.Reserve(static_cast<std::size_t>(count) * plan.Record_Size);
    std::vector<std::int64_t> starts;
    for (int i = 0; i <= parts; ++i) starts.push_back(count * i / parts);
    const auto threads = static_cast<std::size_t>(parts);
    std::vector<Run_Times> runs(threads);
    std::vector<char> readOk(threads, 0);
    // The canvases take the pictures' pixels here, on the pictures' thread.
    std::vector<Slice> slices(threads * Slices_Per_Run);
    for (Slice& s : slices) {
        s.Field = std::make_unique<plat::Canvas>(field, plat::Canvas::Pixels_Held{});
        if (rain) s.Rain = std::make_unique<plat::Canvas>(*rain, plat::Canvas::Pixels_Held{});
    }
    // Each thread reads a run of the records and looks at its times while they are at hand;
    // once all have, one of them parts the records drawn into slices, which they then draw.
    // Thread i's own slices are those of its run, owned[i] .. owned[i + 1] - 1; next[i] is the
    // next of them not yet taken.
    std::size_t drawing = 0;
    int drawingThreads = 0;
    std::vector<std::size_t> owned(threads + 1, 0);
    std::vector<std::atomic<std::size_t>> next(threads);
    viewer::Slice_Meeting meet(parts, [&] {
        if (std::find(readOk.begin(), readOk.end(), 0) != readOk.end()) return;
        const std::int64_t drawn = Drawn_Records(runs, starts, count);
        drawingThreads = Parts(drawn);
        // Slices_Per_Run slices a run where the columns part the records so finely, else one.
        std::vector<Slice> parted;
        if (drawingThreads >= 2) parted = Part(plan, block, drawn, drawingThreads * Slices_Per_Run);
        if (parted.empty()) parted = Part(plan, block, drawn, drawingThreads);
        drawing = parted.size();
        // With a drawing beside, the slices keep to the field's rows right of the value strip.
        const int left = beside ? viewer::Chart_Geometry::Value_Strip : 0;
        const int bottom = beside ? std::min(plan.G.Field_Height(), field.Height()) : field.Height();
        for (std::size_t i = 0; i < drawing; ++i) {
            parted[i].Field = std::move(slices[i].Field);
            parted[i].Rain = std::move(slices[i].Rain);
            parted[i].Field->SetClipRect({std::max(parted[i].Left, left), 0, parted[i].Right, bottom});
            slices[i] = std::move(parted[i]);
        }
        for (std::size_t i = 0; i <= threads; ++i) owned[i] = drawing * i / threads;
        for (std::size_t i = 0; i < threads; ++i) next[i].store(owned[i], std::memory_order_relaxed);
    });
    const auto work = [&](std::size_t i) {
        const std::int64_t first = starts[i], records = starts[i + 1] - first;
        std::uint8_t* into = block + static_cast<std::size_t>(first) * plan.Record_Size;
        readOk[i] = read(first, records, into) ? 1 : 0;
        if (readOk[i]) runs[i] = Scan_Times(plan, into, records);
        meet.Arrive_And_Wait();
        // The calling thread draws beside first; the others take its slices meanwhile.
        if (i == 0 && beside && drawing > 0) {
            beside();
            if (beside_drawn) *beside_drawn = true;
        }
        // Its own run's slices first (the records it read are in its core's cache), then what
        // the others have left.
        for (std::size_t k = 0; k < threads; ++k) {
            const std::size_t r = (i + k) % threads;
            for (std::size_t j; (j = next[r].fetch_add(1, std::memory_order_relaxed)) < owned[r + 1];)
                Draw_Slice(plan, block, slices[j]);
        }
    };
    viewer::Slice_Workers::Shared().Run(parts, work);
    const bool allRead = std::find(readOk.begin(), readOk.end(), 0) == readOk.end();
    lastSlices = drawing > 0 ? std::max(1, drawingThreads) : 1;
    if (!allRead) return false;
    if (drawing == 0) {
        // Times that go back, or records too few for the columns: one pass over what was read.
        Field_Columns pass(plan, field, rain, nullptr, viewer::Chart_Geometry::Value_Strip + 1, plan.G.W);
        for (std::int64_t i = 0; i < count && pass.Take(Record(plan, block, i)); ++i) {
        }
        pass.Finish();
        drawing = 1;
        slices.resize(1);
        slices[0].Min = pass.Min;
        slices[0].Max = pass.Max;
    }
    // In the slices' order and chosen as one pass chooses: of equal values the first stays.
    for (std::size_t i = 0; i < drawing; ++i)
        for (int k = 0; k < plan.Drawn; ++k) {
            const auto j = static_cast<std::size_t>(k);
            min[k] = slices[i].Min[j] < min[k] ? slices[i].Min[j] : min[k];
            max[k] = max[k] < slices[i].Max[j] ? slices[i].Max[j] : max[k];
        }
    return true;
}

void Warm_Slices() {
    viewer::Slice_Workers::Shared().Warm(std::min(plat::Usable_Cores(), Most_Slices));
}

void Rouse_Slices(std::int64_t records) {
    const int parts = records < 0 ? std::min(plat::Usable_Cores(), Most_Slices) : Parts(records);
    viewer::Slice_Workers::Shared().Rouse(parts);
}

void Force_Slices(int slices) {
    forcedSlices = slices;
}

int Last_Slices() {
    return lastSlices;
}

}  // namespace spectral_field
