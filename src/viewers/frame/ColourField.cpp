#include "viewers/frame/ColourField.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>
#include <vector>

#include "base/TextFormat.h"
#include "files/Files.h"
#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"

namespace viewer {

namespace {

constexpr double Band_Step_Past = 0.0003;        // a band's next value lies just past its range
constexpr int Most_Bands = 4 * Palette_Colours;  // a guard: a pair never needs more bands

// The rightmost column a line's pixels lie in. Its end pixel is left out: a line no steeper than
// a diagonal goes one column a pixel and ends a column short of its end, a steeper one may reach
// its end column.
int Line_Reach(int x0, int y0, int x1, int y1) {
    const bool alongX = std::abs(std::int64_t{x1} - x0) >= std::abs(std::int64_t{y1} - y0);
    return alongX && x1 > x0 ? x1 - 1 : std::max(x0, x1);
}

struct Band_End {
    double End;
    int Colour;  // the palette index, clamped
};

// A pair's values along its positions: v = vs + dv / df x (f - fs), up to the pair's end.
struct Band_Line {
    double Fs, Vs, Df, Dv, End;
};

// The band ends of a pair whose values rise or fall (the scale's steps of that direction), from
// its start and step j; how many. Bounded: the scale's steps may stay where they are (else each
// band's step lies further on and the walk ends within the palette, far from the room for
// Most_Bands).
template <bool Bounded>
__attribute__((always_inline)) inline int Band_Ends(const Colour_Scale::Steps& steps, const Band_Line& l,
                                                    int j, Band_End* ends) {
    // Every band but the last ends before the pair's end, so only the first can start at or past it.
    if (!(l.Fs < l.End)) return 0;
    for (int count = 0;;) {
        if (Bounded && count == Most_Bands) return count;
        const auto at = static_cast<std::size_t>(j);
        // Outside the palette the end is an infinity (or no number): the band goes to the end.
        const double end = (steps.End[at] - l.Vs) * l.Df / l.Dv + l.Fs;
        if (!(end < l.End)) {
            ends[count++] = {l.End, steps.Colour[at]};
            return count;
        }
        ends[count++] = {end, steps.Colour[at]};
        j = steps.Next[at];
    }
}

template <bool Bounded>
__attribute__((always_inline)) inline int Band_Ends(const Colour_Scale& scale, const Band_Line& l, int i,
                                                    Band_End* ends) {
    if (l.Dv > 0) return Band_Ends<Bounded>(scale.Rising, l, Colour_Scale::Rising_Step(i), ends);
    return Band_Ends<Bounded>(scale.Falling, l, Colour_Scale::Falling_Step(i), ends);
}

}  // namespace

Colour_Scale Colour_Scale::For(double lo, double hi) {
    double span = hi - lo;
    if (!(span > 0)) span = 2.0;
    Colour_Scale s{lo, 53.95 / span};
    for (std::size_t i = 0; i <= Palette_Colours; ++i) {
        s.Step_Start[i] = lo + static_cast<double>(i) / s.Factor;
        s.Index_Past_Start[i] = s.Index(s.Step_Start[i] + Band_Step_Past);
        s.Index_Before_Start[i] = s.Index(s.Step_Start[i] - Band_Step_Past);
    }
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    s.Rising.Onward = s.Falling.Onward = true;
    for (int j = 0; j <= Palette_Colours; ++j) {
        const auto at = static_cast<std::size_t>(j);
        s.Rising.End[at] = s.Falling.End[at] = s.Step_Start[at];
        // A rising band of step j has index j - 1 (or lies below the palette), a falling one j.
        s.Rising.Colour[at] = std::max(j - 1, 0);
        s.Falling.Colour[at] = std::min(j, Palette_Colours - 1);
        s.Rising.Next[at] = Rising_Step(s.Index_Past_Start[at]);
        s.Falling.Next[at] = Falling_Step(s.Index_Before_Start[at]);
        s.Rising.Onward = s.Rising.Onward && s.Rising.Next[at] > j;
        s.Falling.Onward = s.Falling.Onward && (s.Falling.Next[at] < j || s.Falling.Next[at] == Outside);
    }
    const auto outside = [](Steps& steps, double end, int colour) {
        steps.End[Outside] = end;
        steps.Colour[Outside] = colour;
        steps.Next[Outside] = Outside;
    };
    outside(s.Rising, Infinity, Palette_Colours - 1);
    outside(s.Falling, -Infinity, 0);
    return s;
}

plat::Color Palette_Colour(int index) {
    index = std::clamp(index, 0, Palette_Colours - 1);
    return Form1 ? Form1->ColorPalette[static_cast<std::size_t>(index)] : plat::colors::Black;
}

plat::Color Colour_Scale::Colour(double v) const {
    return Palette_Colour(Index(v));
}

Column_Walk::Column_Walk(const Chart_Geometry& g, const View& v) : start_(v.Start) {
    double span = static_cast<double>(v.End) - v.Start;
    if (!(span > 0)) span = 100;
    scale_ = g.Field_Width() / span;
}

bool Positions_In_View(std::span<const float> positions, float low, float high, int& k0, int& k1) {
    const int n = static_cast<int>(positions.size());
    if (n < 2) return false;
    k0 = -1;
    for (int i = 0; i < n; ++i)
        if (positions[static_cast<std::size_t>(i)] >= low) {
            k0 = i;
            break;
        }
    if (k0 < 0) return false;
    if (k0 > 0) --k0;
    k1 = n - 1;
    for (int i = 0; i < n; ++i)
        if (positions[static_cast<std::size_t>(i)] >= high) {
            k1 = i;
            break;
        }
    k1 = std::max(k1, k0);
    return k1 > k0;
}

Field_Axis Field_Axis::For(const Chart_Geometry& g, std::span<const float> positions, float low, float high,
                           int k0, int k1) {
    double span = static_cast<double>(high) - low;
    if (!(span > 0)) span = 10.0;
    return {positions, k0, k1, low, high, g.Field_Height() / span};
}

Field_Painter::Scratch* Field_Painter::Take_Scratch(std::unique_ptr<Scratch>& own) {
    thread_local Scratch kept;
    if (kept.In_Use) {
        own = std::make_unique<Scratch>();
        return own.get();
    }
    kept.In_Use = true;
    kept.Queue.clear();
    return &kept;
}

namespace {

// The main window's palette; without the main window every colour is black.
std::array<plat::Color, Palette_Colours> Main_Palette() {
    std::array<plat::Color, Palette_Colours> palette{};
    static_assert(plat::colors::Black == 0);
    if (Form1) std::copy_n(Form1->ColorPalette.begin(), Palette_Colours, palette.begin());
    return palette;
}

}  // namespace

Field_Painter::Field_Painter(plat::Canvas& c, const Chart_Geometry& g, bool gather)
    : Field_Painter(c, g, gather, Main_Palette()) {}

Field_Painter::Field_Painter(plat::Canvas& c, const Chart_Geometry& g, bool gather,
                             std::span<const plat::Color, Palette_Colours> palette)
    : c_(c),
      scratch_(Take_Scratch(own_)),
      height_(std::max(g.Field_Height(), 0)),
      gather_(gather && height_ > 0),
      strip_(scratch_->Strip),
      queue_(scratch_->Queue) {
    std::copy(palette.begin(), palette.end(), colours_.begin());
    std::transform(palette.begin(), palette.end(), pixels_.begin(), plat::Image_Pixel);
}

Field_Painter::~Field_Painter() {
    Flush();
    if (own_) return;
    // Lists grown past what a day's picture needs (the strip of a very high field, the lines of
    // many columns) are given back rather than held for the thread's life.
    const auto trim = [](auto& list) {
        constexpr std::size_t Most_Kept_Bytes = std::size_t{1} << 20;
        if (list.capacity() * sizeof(list[0]) > Most_Kept_Bytes) std::decay_t<decltype(list)>().swap(list);
    };
    trim(strip_);
    trim(queue_);
    scratch_->In_Use = false;
}

void Field_Painter::Clear(int left, int right) {
    clearFrom_ = left;
    clearTo_ = right;
    if (!gather_) Clear_To(right);
}

void Field_Painter::Clear_To(int x) {
    const int to = std::min(x, clearTo_);
    if (clearFrom_ >= to) return;
    c_.Brush.Style = plat::BrushStyle::Solid;
    c_.Brush.Color = plat::colors::White;
    c_.FillRect({clearFrom_, 0, to, height_});
    clearFrom_ = to;
}

void Field_Painter::Begin_Column(int x0, int x1) {
    if (!gather_ || x1 <= x0) return;
    // A column that starts left of the open strip (after a time that went back) starts a strip
    // of its own: the open one holds none of its pixels there.
    if (!active_ || x0 < first_ || x1 > first_ + Strip_Width) {
        Put_Strip();
        if (x1 - x0 > Strip_Width) {  // filled straight into the picture
            Clear_To(x1);
            return;
        }
        Clear_To(x0);  // the columns no record reached
        active_ = true;
        first_ = x0;
        // What the strip's columns held before is left there: only the rows no band covers are
        // made empty, as the strip is written.
        strip_.resize(static_cast<std::size_t>(Strip_Width) * static_cast<std::size_t>(height_));
        covers_.fill({});
        // The strip's columns not cleared yet are written white where no band lies.
        stripClear_ = std::max(first_, clearFrom_);
        stripClearEnd_ = std::max(stripClear_, std::min(first_ + Strip_Width, clearTo_));
        clearFrom_ = std::max(clearFrom_, stripClearEnd_);
    }
    queue_.push_back({x0, 0, x1, 0, true});
}

void Field_Painter::Fill_Band(int x0, int x1, int top, int bottom, plat::Color colour) {
    Clear_To(x1);
    c_.Brush.Style = plat::BrushStyle::Solid;
    c_.Brush.Color = colour;
    c_.FillRect({x0, top, x1, bottom});
}

void Field_Painter::Draw_Line(const Gathered_Line& l) {
    Clear_To(Line_Reach(l.X0, l.Y0, l.X1, l.Y1) + 1);
    c_.Pen = plat::Pen{};
    c_.MoveTo(l.X0, l.Y0);
    c_.LineTo(l.X1, l.Y1);
}

void Field_Painter::Line(int x0, int y0, int x1, int y1) {
    if (active_)
        queue_.push_back({x0, y0, x1, y1, false});
    else
        Draw_Line({x0, y0, x1, y1, false});
}

void Field_Painter::Flush() {
    Put_Strip();
    Clear_To(clearTo_);
}

void Field_Painter::Put_Strip_Columns(int from, int to, plat::Color unset) {
    if (from < to) c_.PutColumns(from, 0, to - from, height_, Strip_Column(from - first_), height_, unset);
}

void Field_Painter::Cover(int i, int top, int bottom) {
    Strip_Cover& cover = covers_[static_cast<std::size_t>(i)];
    if (cover.Top < 0) {
        cover = {top, bottom};
        return;
    }
    std::uint32_t* column = Strip_Column(i);
    if (bottom < cover.Top) std::fill(column + bottom, column + cover.Top, 0u);
    if (top > cover.Bottom) std::fill(column + cover.Bottom, column + top, 0u);
    cover = {std::min(top, cover.Top), std::max(bottom, cover.Bottom)};
}

void Field_Painter::Put_Strip() {
    if (!active_) return;
    active_ = false;
    for (int i = 0; i < Strip_Width; ++i) {
        const Strip_Cover cover = covers_[static_cast<std::size_t>(i)];
        std::uint32_t* column = Strip_Column(i);
        if (cover.Top < 0) {
            std::fill(column, column + height_, 0u);
        } else {
            std::fill(column, column + cover.Top, 0u);
            std::fill(column + cover.Bottom, column + height_, 0u);
        }
    }
    // White only where the strip clears: a column cleared before it (by the strip before it or
    // a line) keeps the picture's pixels where no band lies.
    Put_Strip_Columns(first_, stripClear_, plat::colors::None);
    Put_Strip_Columns(stripClear_, stripClearEnd_, plat::colors::White);
    Put_Strip_Columns(stripClearEnd_, first_ + Strip_Width, plat::colors::None);
    // The lines in their order; a fill's first column is written again over the lines given
    // before that fill, which it covered when drawn band by band (lines end at the column where
    // the next fill starts).
    int reach = -1, top = height_, bottom = -1;  // what the lines since the last fill touched
    for (const Gathered_Line& l : queue_) {
        if (!l.Fill_Start) {
            Draw_Line(l);
            reach = std::max(reach, Line_Reach(l.X0, l.Y0, l.X1, l.Y1));
            top = std::min({top, l.Y0, l.Y1});
            bottom = std::max({bottom, l.Y0, l.Y1});
            continue;
        }
        const int from = std::max(top, 0), to = std::min(bottom, height_ - 1);
        if (reach >= l.X0 && from <= to)
            c_.PutColumns(l.X0, from, 1, to - from + 1, Strip_Column(l.X0 - first_) + from, height_);
        reach = -1;
        top = height_;
        bottom = -1;
    }
    queue_.clear();
}

namespace {

int Row_Of(const Pair_Column::Rows& rows, double at) {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    const double p = (at - rows.Low) * rows.Per_Unit;
    // The pixel held to 0 .. height first gives the same row, no number and the infinities
    // pixel 0: no number and the minus infinity are held to 0 with the rest, the infinity (which
    // the hold takes to the height) is told apart after it, as it is held.
    const double low = rows.Least < p ? p : rows.Least;  // std::max(0.0, p)
    const int pixel = static_cast<int>(std::min(low, rows.Most));
    return rows.Bottom - (p < Infinity ? pixel : 0);
}

Pair_Column::Place Place_Of(const Field_Axis& axis, int k, const Pair_Column::Rows& rows) {
    const double fk = axis.Positions[static_cast<std::size_t>(k)];
    const double fk1 = axis.Positions[static_cast<std::size_t>(k) + 1];
    const double start = k == axis.K0 ? axis.Low : fk;
    return {start, fk1, fk1 - start, Row_Of(rows, start)};
}

// The lowest pair extends its line to the axis's low end: its divisor (1 for a pair of one
// position) and the distance of that end from its first position.
struct Low_Start {
    double Divisor, From_First;
    static Low_Start For(const Field_Axis& axis) {
        const double fk = axis.Positions[static_cast<std::size_t>(axis.K0)];
        const double fk1 = axis.Positions[static_cast<std::size_t>(axis.K0) + 1];
        return {fk1 != fk ? fk1 - fk : 1.0, axis.Low - fk};
    }
    double Value(double tk, double tk1) const { return tk + (tk1 - tk) / Divisor * From_First; }
};

using Cell_Bands = std::array<Field_Painter::Cell_Band, Most_Bands>;

// The bands of a pair whose values go from vs at its start to tk1 at its end, into cell (room
// for Most_Bands); where they end. last: the palette index of the last band, when there is one.
// Bounded: the scale's steps may stay where they are.
template <bool Bounded>
__attribute__((always_inline)) inline Field_Painter::Cell_Band* Pair_Bands(
    const Pair_Column::Place& p, double vs, double tk1, const Colour_Scale& scale,
    const Pair_Column::Rows& rows, Field_Painter::Cell_Band* cell, int& last) {
    const double dv = tk1 - vs;
    // The next band's value lies just past the step start this one ends at, so its colour index
    // is the scale's for that start: the indices follow from the tables alone, and each band's
    // end is worked out apart from the one before it. The band that reaches the pair's end (or
    // any band outside the scale, which goes straight to the end in the end colour) is the last.
    // The ends are worked out first, all of them, and filled after: no end waits for the fill
    // of the band before it.
    std::array<Band_End, Most_Bands> ends;
    const Band_Line line{p.Start, vs, p.Span, dv, p.End};
    const int i = scale.Index(vs);
    // A level pair (or a slope that is no number) is one band to the end.
    int count = 0;
    if (dv > 0 || dv < 0)
        count = Band_Ends<Bounded>(scale, line, i, ends.data());
    else if (p.Start < p.End)
        ends[static_cast<std::size_t>(count++)] = {p.End, std::clamp(i, 0, Palette_Colours - 1)};
    // A band starts where the furthest band before it ended (or at the pair's start). The rows go
    // up as the ends go on (but for an infinite end, which only the last band can have), so the
    // furthest end's row is the highest row so far.
    int yStart = p.Start_Row;
    Field_Painter::Cell_Band* given = cell;
    for (int b = 0; b < count; ++b) {
        const Band_End& e = ends[static_cast<std::size_t>(b)];
        const int yEnd = Row_Of(rows, e.End);
        if (yStart > yEnd) {
            *given++ = {yEnd, yStart, e.Colour};
            yStart = yEnd;
        }
    }
    if (count > 0) last = ends[static_cast<std::size_t>(count) - 1].Colour;
    return given;
}

}  // namespace

Pair_Column::Rows Pair_Column::Rows::For(const Chart_Geometry& g, const Field_Axis& axis) {
    const int bottom = g.Field_Height();
    return {axis.Low, axis.PixelsPerUnit, static_cast<double>(std::clamp(bottom, 0, 1000000)), 0.0, bottom};
}

Pair_Column::Pair_Column(const Chart_Geometry& g, const Field_Axis& axis)
    : rows_(Rows::For(g, axis)), k0_(axis.K0) {
    if (axis.K1 <= axis.K0 || axis.K0 < 0 || static_cast<std::size_t>(axis.K1) >= axis.Positions.size())
        return;
    const Low_Start low = Low_Start::For(axis);
    lowDivisor_ = low.Divisor;
    lowFromFirst_ = low.From_First;
    for (int k = axis.K0; k < axis.K1; ++k) pairs_.push_back(Place_Of(axis, k, rows_));
}

namespace {

// Bands whose rows were placed on a field higher than the painter's (a placing made for another
// geometry) held to its rows, those left without a row dropped; how many are left.
std::size_t Held_To_Field(Field_Painter::Cell_Band* cell, std::size_t n, int rows) {
    std::size_t kept = 0;
    for (std::size_t b = 0; b < n; ++b) {
        const Field_Painter::Cell_Band band{std::min(cell[b].Top, rows), std::min(cell[b].Bottom, rows),
                                            cell[b].Index};
        if (band.Top < band.Bottom) cell[kept++] = band;
    }
    return kept;
}

// The bands cell .. end to the painter, held to its field when the rows were placed for a
// higher one.
__attribute__((always_inline)) inline void Give_Bands(Field_Painter& out, int x0, int x1,
                                                      const Pair_Column::Rows& rows,
                                                      Field_Painter::Cell_Band* cell,
                                                      const Field_Painter::Cell_Band* end) {
    auto n = static_cast<std::size_t>(end - cell);
    if (rows.Bottom > out.Rows()) n = Held_To_Field(cell, n, out.Rows());
    out.Bands(x0, x1, std::span(cell, n));
}

}  // namespace

namespace {

// A path a test chose, or -1.
std::atomic<int> chosenFillPath{-1};

Fill_Path Widest_Fill_Path() {
    static const Fill_Path widest = Fill_Path_Available(Fill_Path::AVX2) ? Fill_Path::AVX2 : Fill_Path::Plain;
    return widest;
}

}  // namespace

bool Fill_Path_Available(Fill_Path path) {
    if (path == Fill_Path::Plain) return true;
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

void Choose_Fill_Path(std::optional<Fill_Path> path) {
    chosenFillPath.store(path ? static_cast<int>(*path) : -1, std::memory_order_relaxed);
}

void Pair_Column::Fill(Field_Painter& out, int x0, int x1, std::span<const float> values,
                       const Colour_Scale& scale, std::span<plat::Color> under) const {
    if (x1 <= x0) return;
    const int chosen = chosenFillPath.load(std::memory_order_relaxed);
    const Fill_Path path = chosen < 0 ? Widest_Fill_Path() : static_cast<Fill_Path>(chosen);
    if (path == Fill_Path::AVX2)
        Fill_AVX2(out, x0, x1, values, scale, under);
    else
        Fill_Plain(out, x0, x1, values, scale, under);
}

void Pair_Column::Fill_Plain(Field_Painter& out, int x0, int x1, std::span<const float> values,
                             const Colour_Scale& scale, std::span<plat::Color> under) const {
    if (scale.Walks_Onward())
        Fill_Column<false>(out, x0, x1, values, scale, under);
    else
        Fill_Column<true>(out, x0, x1, values, scale, under);
}

__attribute__((target("avx2"))) void Pair_Column::Fill_AVX2(Field_Painter& out, int x0, int x1,
                                                            std::span<const float> values,
                                                            const Colour_Scale& scale,
                                                            std::span<plat::Color> under) const {
    if (scale.Walks_Onward())
        Fill_Column<false>(out, x0, x1, values, scale, under);
    else
        Fill_Column<true>(out, x0, x1, values, scale, under);
}

template <bool Bounded>
inline void Pair_Column::Fill_Column(Field_Painter& out, int x0, int x1, std::span<const float> values,
                                     const Colour_Scale& scale, std::span<plat::Color> under) const {
    const Low_Start low{lowDivisor_, lowFromFirst_};
    const Rows rows = rows_;
    // The bands of the column's pairs go up it one after the other, given to the painter at once
    // (in parts when they are very many): most lie one on the other all the way up.
    constexpr std::size_t Room = 4 * Most_Bands;
    std::array<Field_Painter::Cell_Band, Room> cell;
    Field_Painter::Cell_Band* given = cell.data();
    const auto k0 = static_cast<std::size_t>(k0_);
    const std::size_t pairs = std::min(
        {pairs_.size(), under.size(), values.size() > k0 + 1 ? values.size() - k0 - 1 : std::size_t{0}});
    if (pairs == 0) return;
    // Each value is the top of one pair and the bottom of the next.
    double tk = values[k0];
    bool tkFinite = std::isfinite(tk);
    for (std::size_t j = 0; j < pairs; ++j) {
        const double tk1 = values[k0 + j + 1];
        const bool tk1Finite = std::isfinite(tk1);
        int last = -1;
        if (tkFinite && tk1Finite) {
            if (given + Most_Bands > cell.data() + Room) {
                Give_Bands(out, x0, x1, rows, cell.data(), given);
                given = cell.data();
            }
            given = Pair_Bands<Bounded>(pairs_[j], j == 0 ? low.Value(tk, tk1) : tk, tk1, scale, rows, given,
                                        last);
        }
        under[j] = last >= 0 ? out.Colour(last) : plat::colors::White;
        tk = tk1;
        tkFinite = tk1Finite;
    }
    Give_Bands(out, x0, x1, rows, cell.data(), given);
}

plat::Color Fill_Pair(Field_Painter& out, const Chart_Geometry& g, int x0, int x1, const Field_Axis& axis,
                      int k, std::span<const float> values, const Colour_Scale& scale) {
    const double tk = values[static_cast<std::size_t>(k)];
    const double tk1 = values[static_cast<std::size_t>(k) + 1];
    if (!std::isfinite(tk) || !std::isfinite(tk1)) return plat::colors::White;
    const Pair_Column::Rows rows = Pair_Column::Rows::For(g, axis);
    const double vs = k == axis.K0 ? Low_Start::For(axis).Value(tk, tk1) : tk;
    const Pair_Column::Place place = Place_Of(axis, k, rows);
    Cell_Bands cell;
    int last = -1;
    const Field_Painter::Cell_Band* given =
        scale.Walks_Onward() ? Pair_Bands<false>(place, vs, tk1, scale, rows, cell.data(), last)
                             : Pair_Bands<true>(place, vs, tk1, scale, rows, cell.data(), last);
    if (x1 > x0) Give_Bands(out, x0, x1, rows, cell.data(), given);
    return last >= 0 ? out.Colour(last) : plat::colors::White;
}

namespace {

// The placing of one height list: the pairs in view, their axis and the rows of the levels.
struct Column_Grid {
    std::vector<float> Levels;
    bool In_View = false;
    int K0 = 0, K1 = 0;
    Field_Axis Axis;
    std::vector<int> Rows;

    bool Same(std::span<const float> levels) const {
        return levels.size() == Levels.size() && std::equal(levels.begin(), levels.end(), Levels.begin());
    }
    void Take(const Chart_Geometry& g, const View& w, std::span<const float> levels) {
        Levels.assign(levels.begin(), levels.end());
        In_View = Positions_In_View(Levels, w.Low, w.High, K0, K1);
        Rows.assign(Levels.size(), 0);
        if (!In_View) return;
        Axis = Field_Axis::For(g, Levels, w.Low, w.High, K0, K1);
        for (std::size_t i = 0; i < Levels.size(); ++i) Rows[i] = Axis.Y_Of(g, Levels[i]);
    }
};

// The records of a file block as columns.
class File_Columns final : public Column_Source {
  public:
    File_Columns(Record_Blocks& records, std::span<const float> levels)
        : records_(records), levels_(levels), values_(levels.size()) {}
    bool Next(Field_Column& column) override {
        const std::span<const std::uint8_t> r = records_.Next();
        if (r.empty()) return false;
        for (std::size_t i = 0; i < values_.size(); ++i) values_[i] = Record_F32(r, 5 + 4 * i);
        column = {Record_I32(r, 0), values_, levels_, r[4]};
        return true;
    }

  private:
    Record_Blocks& records_;
    std::span<const float> levels_;
    std::vector<float> values_;
};

}  // namespace

void Draw_Field_Columns(plat::Canvas& c, const Chart_Geometry& g, const Field_Style& f, Column_Source& source,
                        std::int32_t drawAfter) {
    const int bottom = g.Field_Height();
    Contour_Field contours(c, f.Contours, f.Labels, bottom);
    Column_Grid grid;
    std::vector<plat::Color> under;
    std::vector<float> rowA, rowB;
    Column_Walk columns(g, f.Window);
    c.SetClipRect({Chart_Geometry::Value_Strip, 0, g.W, bottom});
    // Contour lines are drawn into the picture as the columns go by, so with levels the bands
    // are too.
    Field_Painter out(c, g, contours.Empty());
    Rain_Columns rain(f.Rain);
    bool first = true;
    for (Field_Column col; source.Next(col);) {
        const std::size_t k = std::min(col.Values.size(), col.Levels.size());
        const bool newGrid = first || !grid.Same(col.Levels.first(k));
        if (newGrid) {
            grid.Take(g, f.Window, col.Levels.first(k));
            rowA.assign(k, 0.0f);
            rowB.assign(k, 0.0f);
            under.assign(k, plat::colors::White);
        }
        first = false;
        float* cur = rowA.data();
        float* prev = rowB.data();
        for (std::size_t i = 0; i < k; ++i) {
            cur[i] = col.Values[i];
            if (f.Clamp && std::isfinite(cur[i]))
                cur[i] = static_cast<float>(std::clamp<double>(cur[i], f.Clamp_Lo, f.Clamp_Hi));
        }
        const std::int32_t t = col.Time;
        int x0 = 0, x = 0;
        const Column_Walk::Step step = t <= drawAfter ? columns.Edge(t) : columns.Advance(t, x0, x);
        // A new height list has no previous column to join: its first cell pairs are its own.
        if (step == Column_Walk::Step::First || newGrid) std::copy(cur, cur + k, prev);
        if (step != Column_Walk::Step::Edge && grid.In_View) {
            const std::span<const float> values(cur, k);
            const int k0 = grid.K0, k1 = grid.K1;
            for (int j = k0; j < k1; ++j) {
                const auto uj = static_cast<std::size_t>(j);
                for (std::size_t level : {uj, uj + 1}) {
                    if (level == uj + 1 && j != k1 - 1) continue;
                    if (!f.View_Min || !f.View_Max) continue;
                    f.View_Min[level] = std::min(f.View_Min[level], cur[level]);
                    f.View_Max[level] = std::max(f.View_Max[level], cur[level]);
                }
                if (x <= x0) continue;
                if (j == k0) out.Begin_Column(x0, x);
                under[uj - static_cast<std::size_t>(k0)] =
                    Fill_Pair(out, g, x0, x, grid.Axis, j, values, f.Scale);
            }
            if (x > x0)
                contours.Column(x0, x, std::span<const float>(prev, k), values, grid.Rows, k0, k1, under);
            if (x > x0) rain.Add(x0 - 50, x - 50, col.Flag);
        }
        std::swap(rowA, rowB);
        if (t >= f.Window.End) break;
    }
    out.Flush();
    c.ClearClip();
}

bool Draw_Profile_Field(plat::Canvas& c, const Chart_Geometry& g, const Profile_Field& f) {
    const std::string context = f.Context;
    if (!FileStore.safe_exists(context, f.File)) return false;
    const int handle = FileStore.safe_open(context, f.File, "rb");
    if (handle < 0) return false;
    const std::size_t k = f.Levels.size();
    const int bottom = g.Field_Height();
    if (f.Rain) {
        f.Rain->Brush.Style = plat::BrushStyle::Solid;
        f.Rain->Brush.Color = plat::colors::Black;
        f.Rain->FillRect({0, 0, f.Rain->Width(), f.Rain->Height()});
    }
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = plat::colors::White;
    c.FillRect({Chart_Geometry::Value_Strip + 1, 0, g.W, bottom});
    for (std::size_t i = 0; f.View_Min && f.View_Max && i < k; ++i) {
        f.View_Min[i] = 100000.0f;
        f.View_Max[i] = -100000.0f;
    }
    int k0 = 0, k1 = 0;
    // A record shorter than its levels would be read past its end.
    const bool inView = f.Geometry.RecordSize >= 5 + 4 * static_cast<std::int64_t>(k) &&
                        Positions_In_View(f.Levels, f.Window.Low, f.Window.High, k0, k1);
    std::int64_t firstNotBefore = 0;
    if (inView &&
        Scan_To_Time(FileStore, context, handle, f.Geometry, f.Count, f.Window.Start, firstNotBefore)) {
        Record_Blocks records(FileStore, context, handle, f.Geometry, Window_Start_Record(firstNotBefore),
                              f.Count);
        File_Columns source(records, f.Levels);
        Draw_Field_Columns(c, g, f, source, std::numeric_limits<std::int32_t>::min());
    }
    FileStore.safe_close(handle);
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({Chart_Geometry::Value_Strip, 0, g.W, bottom});
    return true;
}

void Draw_Legend_Bar(plat::Canvas& c, const std::string& title) {
    Draw_Legend_Bar_At(c, title, 40, 10);
}

void Draw_Legend_Labels(plat::Canvas& c, double lo, double hi) {
    Draw_Legend_Labels_At(c, lo, hi, 40);
}

void Draw_Legend_Bar_At(plat::Canvas& c, const std::string& title, int left, int titleX) {
    Set_Axis_Font(c);
    c.Brush.Color = plat::colors::Gray;
    c.FillRect({0, 0, c.Width(), c.Height()});
    for (int i = 0; i < Palette_Colours; ++i) {
        c.Brush.Color = Palette_Colour(i);
        c.FillRect({left + 8 * i, 5, left + 10 + 8 * i, 21});
    }
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({left, 5, left + 434, 21});
    c.Brush.Color = plat::colors::Gray;
    c.TextOut(titleX, 5, title);
    for (int i = 0; i <= 8; ++i) {
        c.MoveTo(left + 54 * i, 21);
        c.LineTo(left + 54 * i, 26);
    }
}

void Draw_Legend_Labels_At(plat::Canvas& c, double lo, double hi, int left, const char* format) {
    Set_Axis_Font(c);
    c.Brush.Color = plat::colors::Gray;
    c.FillRect({0, 27, c.Width(), c.Height()});
    const double step = (hi - lo) * 0.125;
    for (int i = 0; i <= 8; ++i) {
        const std::string label = Sprintf(format, lo + i * step);
        c.TextOut(left + 54 * i - c.TextWidth(label) / 2, 27, label);
    }
}

void Draw_Rain_Column(plat::Canvas& c, int x0, int x1, std::uint8_t flag) {
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = (flag & 1) ? plat::colors::Blue : plat::colors::Gray;
    c.FillRect({x0, 0, x1, c.Height()});
}

void Rain_Columns::Flush() {
    if (c_ && to_ > from_) Draw_Rain_Column(*c_, from_, to_, rain_);
    from_ = to_ = 0;
}

void Draw_Elevation_Segment(Field_Painter& out, const Chart_Geometry& g, int x0, int y0, int x1, int y1) {
    const int bottom = g.Field_Height();
    if (y0 > bottom && y1 > bottom) return;
    // An end below the field moves along the line to its bottom edge.
    auto clip = [&](int& xa, int& ya, int xb, int yb) {
        if (ya <= bottom || ya == yb) return;
        xa = xb + static_cast<int>((static_cast<double>(xa) - xb) * (bottom - yb) / (ya - yb));
        ya = bottom;
    };
    clip(x0, y0, x1, y1);
    clip(x1, y1, x0, y0);
    x0 = std::max(x0, Chart_Geometry::Value_Strip);
    out.Line(x0, y0, x1, y1);
}

}  // namespace viewer
