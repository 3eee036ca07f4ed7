// The colour field of the chart viewers: a quantity over time and a second axis (frequency,
// elevation, altitude) drawn column by column in the main window's 54-colour palette, with its
// legend, its contour lines and the rain strip under it. One column spans the time from the
// previous record to its own; between two neighbouring channels (or angles) the values are
// linear, and one rectangle is filled per colour step crossed.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "live/charts/ChartFrame.h"
#include "platform/Canvas.h"
#include "viewers/frame/ContourDrawer.h"
#include "viewers/frame/ViewerFrame.h"

namespace viewer {

constexpr int Palette_Colours = 54;

// The scale lo .. hi over the palette: 53.95 steps over the span (a span of 2 when hi <= lo).
struct Colour_Scale {
    double Lo = 0;
    double Factor = 1;
    // The value where colour step i begins, lo + i / factor, for i = 0 .. 54.
    std::array<double, Palette_Colours + 1> Step_Start{};
    // The colour index just past the start of step i, and just before it: where a band that ends
    // at that start takes the next one up or down (filled by For, which Fill_Pair's scale is
    // made by).
    std::array<int, Palette_Colours + 1> Index_Past_Start{}, Index_Before_Start{};
    // The bands of a pair whose values rise (or fall) step by step, taken from those tables: where
    // the band of step j ends (the start of the colour step it reaches), its clamped colour index
    // and the step of the band after it. Step Outside stands for an index off the palette in the
    // band's direction: its end is an infinity, so the band it gives goes to the pair's end.
    static constexpr int Outside = Palette_Colours + 1;
    struct Steps {
        std::array<double, Outside + 1> End{};
        std::array<int, Outside + 1> Colour{}, Next{};
        // Every step's next one lies further on (or Outside): a pair's walk ends within the
        // palette's steps, whatever the scale's rounding.
        bool Onward = false;
    };
    Steps Rising{}, Falling{};
    // Every walk of this scale, rising or falling, moves on at each step: it needs no bound.
    bool Walks_Onward() const { return Rising.Onward && Falling.Onward; }
    static Colour_Scale For(double lo, double hi);
    // The colour index before clamping: floor((v - lo) x factor).
    int Index(double v) const {
        // Far-off values (a damaged record) are held to a range an int can take; within it the
        // floor is the truncation, one less below a negative fraction. Not a number is the lowest
        // index.
        const double x = (v - Lo) * Factor;
        if (std::isnan(x)) return std::numeric_limits<int>::min();
        const double held = std::clamp(x, -1.0e6, 1.0e6);
        const int i = static_cast<int>(held);
        return held < i ? i - 1 : i;
    }
    // The step of a band of index i whose values rise (or fall) from it.
    static int Rising_Step(int i) { return i > Palette_Colours - 1 ? Outside : std::max(i, -1) + 1; }
    static int Falling_Step(int i) { return i < 0 ? Outside : std::min(i, Palette_Colours); }
    plat::Color Colour(double v) const;  // the palette colour, index clamped to 0 .. 53
};
// The palette colour of a clamped index.
plat::Color Palette_Colour(int index);

// Steps of the second axis (GHz or degrees) of the colour fields.
inline constexpr double Second_Axis_Steps[11] = {0.1, 0.2, 0.5, 1, 2, 4, 5, 10, 20, 40, 50};

// The columns of a drawing, one per record, from the previous record's x to its own. The first
// record read either lies at or before the window start (it gives only the left edge of the
// next column) or inside the window (its column starts at the field's left edge).
class Column_Walk {
  public:
    enum class Step { Edge, First, Next };
    Column_Walk(const Chart_Geometry& g, const View& v);
    // The column x0 .. x of the record at time t.
    Step Advance(std::int32_t t, int& x0, int& x) {
        x = X_Of(t);
        Step step = Step::Next;
        if (first_) {
            first_ = false;
            step = t <= start_ ? Step::Edge : Step::First;
            if (step == Step::First) previous_ = Chart_Geometry::Value_Strip;
        }
        x0 = std::max(previous_, Chart_Geometry::Value_Strip);
        if (step == Step::Edge) x0 = x;
        previous_ = x;
        return step;
    }

    // A column at time t that only gives the left edge of the next one.
    Step Edge(std::int32_t t) {
        first_ = false;
        previous_ = X_Of(t);
        return Step::Edge;
    }

    // Whether a record has been met, and the right edge of the last one's column.
    bool Started() const { return !first_; }
    int Last_X() const { return previous_; }

    // The right edge of the column of a record at time t.
    int X_Of(std::int32_t t) const {
        return Plot_Pixel((static_cast<double>(t) - start_) * scale_) + Chart_Geometry::Value_Strip;
    }
    // The latest time from t on whose column ends where t's does: every time between them ends
    // there too, as the columns go right with time (t itself when they do not).
    std::int32_t Last_Time_At(std::int32_t t) const {
        if (!(scale_ > 0)) return t;
        const int x = X_Of(t);
        constexpr std::int64_t Latest = std::numeric_limits<std::int32_t>::max();
        const auto at_x = [&](std::int64_t u) { return X_Of(static_cast<std::int32_t>(u)) == x; };
        // Mostly the column's last time is the one its right edge gives, or one beside it ...
        const double guess = std::floor(start_ + (x - Chart_Geometry::Value_Strip + 1) / scale_);
        if (guess >= t && guess < static_cast<double>(Latest)) {
            const auto e = static_cast<std::int64_t>(guess);
            for (const std::int64_t c : {e, e - 1, e + 1})
                if (c >= t && c < Latest && at_x(c) && !at_x(c + 1)) return static_cast<std::int32_t>(c);
        }
        // ... else steps doubling until one leaves the column, then halved back to its last time.
        std::int64_t last = t, step = 1;
        while (last + step <= Latest && at_x(last + step)) {
            last += step;
            step *= 2;
        }
        for (std::int64_t past = std::min(last + step, Latest + 1); past - last > 1;) {
            const std::int64_t mid = last + (past - last) / 2;
            (at_x(mid) ? last : past) = mid;
        }
        return static_cast<std::int32_t>(last);
    }

  private:
    std::int32_t start_;
    double scale_;
    int previous_ = Chart_Geometry::Value_Strip;
    bool first_ = true;
};

// The channels (or angles) in view: pairs k0 .. k1 - 1 are drawn. False when no position reaches
// low (nothing to draw). Positions ascend.
bool Positions_In_View(std::span<const float> positions, float low, float high, int& k0, int& k1);

// The second-axis placing of one drawing.
struct Field_Axis {
    std::span<const float> Positions;  // frequencies or elevations
    int K0 = 0, K1 = 0;
    float Low = 0, High = 0;
    double PixelsPerUnit = 1;  // field height / span (span 10 when not positive)
    static Field_Axis For(const Chart_Geometry& g, std::span<const float> positions, float low, float high,
                          int k0, int k1);
    int Y_Of(const Chart_Geometry& g, double position) const {
        return g.Field_Height() - Plot_Pixel((position - Low) * PixelsPerUnit);
    }
};

// Where a drawing puts the field's bands and its elevation line. Gathering, the narrow columns
// (a day on a wide picture gives each pixel column one record or less) go into a strip of pixel
// columns kept column by column, each band filled straight into its columns there (a later band
// over an earlier one, as in the picture), and the strip is written into the picture once, turned
// into rows a few at a time: the picture keeps its rows whole in memory, so a one-pixel column
// filled straight into it touches another stretch of memory with every pixel. Wider columns, and
// everything when not gathering, are filled straight into the picture. The picture comes out the
// same either way: a line given between two fills lies over the fills before it and under those
// after it.
class Field_Painter {
  public:
    // The strip's columns are one run of memory each: a strip of 64 columns of a field some
    // thousand rows high is 256 kB, which stays in the second-level cache while it is filled and
    // written.
    static constexpr int Strip_Width = 64;
    // The cells' colours are the main window's palette (black without it), or the one given.
    Field_Painter(plat::Canvas& c, const Chart_Geometry& g, bool gather);
    Field_Painter(plat::Canvas& c, const Chart_Geometry& g, bool gather,
                  std::span<const plat::Color, Palette_Colours> palette);
    ~Field_Painter();
    Field_Painter(const Field_Painter&) = delete;
    Field_Painter& operator=(const Field_Painter&) = delete;

    // Columns left .. right - 1 of the field white before anything is drawn in them, given
    // before the first column. Gathering, the strips write white where no band lies, so each
    // pixel of the picture is written once; the columns no strip reaches are filled when
    // something is drawn past them and at the end.
    void Clear(int left, int right);
    // A record's column x0 .. x1, before its bands.
    void Begin_Column(int x0, int x1);
    // Rows top .. bottom - 1 of the column x0 .. x1 in a colour.
    void Band(int x0, int x1, int top, int bottom, plat::Color colour) {
        if (!active_) return Fill_Band(x0, x1, top, bottom, colour);
        top = std::max(top, 0);
        bottom = std::min(bottom, height_);
        const int from = std::max(x0, first_) - first_, to = std::min(x1, first_ + Strip_Width) - first_;
        if (top >= bottom || from >= to) return;
        const std::uint32_t pixel = plat::Image_Pixel(colour);
        for (int x = from; x < to; ++x) {
            Fill_Pixels(Strip_Column(x) + top, bottom - top, pixel);
            // Mostly the band lies on the one before it in its column.
            Strip_Cover& cover = covers_[static_cast<std::size_t>(x)];
            if (bottom == cover.Top)
                cover.Top = top;
            else
                Cover(x, top, bottom);
        }
    }
    // A cell's bands going up its column x0 .. x1, as Band gives them one by one, each in the
    // palette colour of its index (0 .. 53). Their rows lie within the field (0 .. Rows()), each
    // band's top above its bottom.
    struct Cell_Band {
        int Top, Bottom;
        int Index;
    };
    // The palette colour of an index 0 .. 53.
    plat::Color Colour(int index) const { return colours_[static_cast<std::size_t>(index)]; }
    // The field's rows: none when its height is not positive.
    int Rows() const { return height_; }
    // Inlined into the cell's drawing, the bands and their rows stay in registers.
    __attribute__((always_inline)) void Bands(int x0, int x1, std::span<const Cell_Band> cell) {
        if (!active_) {
            for (const Cell_Band& b : cell) Fill_Band(x0, x1, b.Top, b.Bottom, Colour(b.Index));
            return;
        }
        const int from = std::max(x0, first_) - first_, to = std::min(x1, first_ + Strip_Width) - first_;
        for (int x = from; x < to; ++x) {
            std::uint32_t* column = Strip_Column(x);
            if (x + 1 < Strip_Width) {
                const std::uint32_t* nextColumn = column + height_;
                for (int r = 0; r < height_; r += 16) __builtin_prefetch(nextColumn + r, 1, 3);
            }
            // The rows of the bands that lie one on the other, taken into the column's cover at once;
            // a band apart from them has them taken first, before it is filled.
            int runTop = -1, runBottom = -1;
            // A band of a run may be filled with a fixed number of pixels ending at its bottom when
            // the rows it fills past its top lie in the column and outside its cover: those are the
            // run's later bands' (filled again by them) or rows no band has set yet (made empty
            // once the cover takes them). So when the run begins under the cover, or the cover is
            // empty, and the band's bottom lies that far down the column.
            int fixedFrom = std::numeric_limits<int>::max();
            for (const Cell_Band& b : cell) {
                const int top = b.Top, bottom = b.Bottom;
                if (bottom != runTop) {
                    if (runTop >= 0) Cover(x, runTop, runBottom);
                    runBottom = bottom;
                    const Strip_Cover& cover = covers_[static_cast<std::size_t>(x)];
                    fixedFrom =
                        cover.Top < 0 || bottom <= cover.Top ? Fixed_Pixels : std::numeric_limits<int>::max();
                }
                runTop = top;
                const std::uint32_t pixel = pixels_[static_cast<std::size_t>(b.Index)];
                if (bottom - top <= Fixed_Pixels && bottom >= fixedFrom)
                    Fill_Fixed(column + bottom - Fixed_Pixels, pixel);
                else
                    Fill_Pixels(column + top, bottom - top, pixel);
            }
            if (runTop < 0) continue;
            Strip_Cover& cover = covers_[static_cast<std::size_t>(x)];
            if (runBottom == cover.Top)
                cover.Top = runTop;
            else
                Cover(x, runTop, runBottom);
        }
    }
    // A black segment of the elevation line, its end pixel left out.
    void Line(int x0, int y0, int x1, int y1);
    // Everything given so far into the picture, the columns still to clear included.
    void Flush();

  private:
    // The rows Top .. Bottom - 1 of a strip column are its bands' (or no pixel, 0) since the
    // strip opened; the other rows still hold an earlier strip's pixels. None: Top < 0.
    struct Strip_Cover {
        int Top = -1, Bottom = -1;
    };
    // Column i's cover taking rows top .. bottom - 1, the rows between them and it made no pixel.
    void Cover(int i, int top, int bottom);
    // n pixels from p on in one colour, four at a time.
    static void Fill_Pixels(std::uint32_t* p, int n, std::uint32_t pixel) {
        using Four = std::uint32_t __attribute__((vector_size(16)));
        if (n < 4) {
            for (int i = 0; i < n; ++i) p[i] = pixel;
            return;
        }
        const Four four = {pixel, pixel, pixel, pixel};
        for (int i = 0; i + 4 < n; i += 4) std::memcpy(p + i, &four, sizeof four);
        std::memcpy(p + n - 4, &four, sizeof four);  // over the last ones again, the same colour
    }
    // Fixed_Pixels pixels from p on in one colour, in vector stores.
    static constexpr int Fixed_Pixels = 32;
    // (Eight at a time: one store where the fill is built for AVX2, two elsewhere.)
    static void Fill_Fixed(std::uint32_t* p, std::uint32_t pixel) {
        using Eight = std::uint32_t __attribute__((vector_size(32)));
        const Eight eight = {pixel, pixel, pixel, pixel, pixel, pixel, pixel, pixel};
#pragma GCC unroll 4
        for (int i = 0; i < Fixed_Pixels; i += 8) std::memcpy(p + i, &eight, sizeof eight);
    }
    struct Gathered_Line {
        int X0, Y0, X1, Y1;
        bool Fill_Start;  // else a line; a fill's first column is X0
    };
    // A band filled straight into the picture.
    void Fill_Band(int x0, int x1, int top, int bottom, plat::Color colour);
    void Draw_Line(const Gathered_Line& l);
    void Put_Strip();
    // Strip columns from .. to - 1 (picture columns) into the picture, unset where no band lies.
    void Put_Strip_Columns(int from, int to, plat::Color unset);
    // The strip's pixels of its column i: the image's own, 0 where no band lies.
    std::uint32_t* Strip_Column(int i) {
        return strip_.data() + static_cast<std::ptrdiff_t>(i) * height_;
    }
    // The columns to clear left of x filled white now.
    void Clear_To(int x);
    // The painter's working lists. Each thread keeps one set between drawings for the painter
    // it makes first: a picture's strip and lines come to some hundred kilobytes, which a fresh
    // painter would otherwise allocate and fault in page by page every drawing.
    struct Scratch {
        std::vector<std::uint32_t> Strip;
        std::vector<Gathered_Line> Queue;
        bool In_Use = false;
    };
    // The thread's kept lists when no other painter of the thread holds them, else own ones.
    static Scratch* Take_Scratch(std::unique_ptr<Scratch>& own);
    plat::Canvas& c_;
    std::unique_ptr<Scratch> own_;
    Scratch* scratch_;
    int height_;
    bool gather_;
    bool active_ = false;  // a strip is open at first_
    int first_ = 0;
    int clearFrom_ = 0, clearTo_ = 0;         // the columns still to clear
    int stripClear_ = 0, stripClearEnd_ = 0;  // the strip's columns written white where unset
    std::vector<std::uint32_t>& strip_;       // Strip_Width columns of height_ pixels
    std::array<Strip_Cover, Strip_Width> covers_{};
    std::vector<Gathered_Line>& queue_;
    // The palette, and its colours as the picture's own pixels: made once a drawing, not a band.
    std::array<plat::Color, Palette_Colours> colours_;
    std::array<std::uint32_t, Palette_Colours> pixels_;
};

// Fills the column x0 .. x1 between positions k and k + 1 of values (one per position); the
// lowest pair starts at the axis's low end, extending its line. Returns the colour of the last
// band filled (white when none was).
plat::Color Fill_Pair(Field_Painter& out, const Chart_Geometry& g, int x0, int x1, const Field_Axis& axis,
                      int k, std::span<const float> values, const Colour_Scale& scale);

// The ways a column's pairs are filled: one code, built for any x86-64 processor and built for
// AVX2, whose wider stores and three-operand instructions fill a day's field about a tenth
// faster. Both give the same bands: AVX2 alone brings no fused multiply-add, which would round
// the band ends otherwise. The tests hold each to the same picture.
enum class Fill_Path { Plain, AVX2 };
bool Fill_Path_Available(Fill_Path path);
// The path every fill takes: the widest this processor runs, unless a test has chosen one (none:
// the widest again).
void Choose_Fill_Path(std::optional<Fill_Path> path);

// The pairs of one drawing's columns, placed once: what a column's values do not change (each
// pair's positions, where the lowest pair starts on the axis's low end, the row each pair starts
// at, the rows' constants). A column's pairs are filled in one call, each as Fill_Pair fills it.
class Pair_Column {
  public:
    Pair_Column() = default;
    Pair_Column(const Chart_Geometry& g, const Field_Axis& axis);
    // Fills the axis's pairs K0 .. K1 - 1 of the column x0 .. x1 with values (one per position);
    // the colour of each pair's last band goes into under[k - K0].
    void Fill(Field_Painter& out, int x0, int x1, std::span<const float> values, const Colour_Scale& scale,
              std::span<plat::Color> under) const;

    // A pair's start (the axis's low end for the lowest pair), its end and the row it starts at.
    struct Place {
        double Start, End, Span;  // Span: End - Start
        int Start_Row;
    };
    // Rows of positions: the field's height less the pixel of the position (held to +-1e6), held
    // to the field.
    struct Rows {
        double Low = 0, Per_Unit = 1, Most = 0;
        // The least pixel, 0: held as a value rather than a constant, the hold below it is one
        // maximum (a constant 0 is compared and masked).
        double Least = 0;
        int Bottom = 0;
        static Rows For(const Chart_Geometry& g, const Field_Axis& axis);
    };

  private:
    // Fill, its walks bounded where the scale's steps may stay where they are; built into each
    // path's own copy.
    template <bool Bounded>
    [[gnu::always_inline]] inline void Fill_Column(Field_Painter& out, int x0, int x1,
                                                   std::span<const float> values, const Colour_Scale& scale,
                                                   std::span<plat::Color> under) const;
    void Fill_Plain(Field_Painter& out, int x0, int x1, std::span<const float> values,
                    const Colour_Scale& scale, std::span<plat::Color> under) const;
    __attribute__((target("avx2"))) void Fill_AVX2(Field_Painter& out, int x0, int x1,
                                                   std::span<const float> values, const Colour_Scale& scale,
                                                   std::span<plat::Color> under) const;
    Rows rows_;
    int k0_ = 0;
    // The lowest pair's value at the axis's low end is worked out from its own two: the divisor
    // and the distance from its first position.
    double lowDivisor_ = 1, lowFromFirst_ = 0;
    std::vector<Place> pairs_;
};

// ---- Time-height fields: one profile of k levels per column, drawn over time and altitude. The
// values are linear in altitude between two levels; the lowest pair in view starts at the
// window's low end. Contour lines go through the cells of two neighbouring columns and levels,
// labelled by the field's label rule. Every time-height field (a file's records, the main window's
// 24-hour histories) is drawn by Draw_Field_Columns.
struct Field_Style {
    View Window;  // time and altitude window
    Colour_Scale Scale;
    bool Clamp = false;  // values held to Clamp_Lo .. Clamp_Hi before they are drawn
    double Clamp_Lo = 0, Clamp_Hi = 0;
    std::span<const double> Contours;  // none drawn when empty
    Contour_Label_Rule Labels;
    plat::Canvas* Rain = nullptr;  // the rain strip (50 pixels left of the field)
    // When given (k entries each): the smallest and largest value drawn at each level.
    float* View_Min = nullptr;
    float* View_Max = nullptr;
};

// One column of a time-height field: its time, its values, the altitudes they stand at
// (ascending, one per value) and its rain flag.
struct Field_Column {
    std::int32_t Time = 0;
    std::span<const float> Values;
    std::span<const float> Levels;
    std::uint8_t Flag = 0;
};

// Where the drawer takes its columns from, oldest first.
class Column_Source {
  public:
    virtual ~Column_Source() = default;
    // The next column, its spans valid until the next call; false after the last.
    virtual bool Next(Field_Column& column) = 0;
};

// Draws the columns of a source into the field, neither clearing it nor framing it; the clip is
// the field. A column at or before drawAfter gives only the left edge and the contour corners of
// the next one (a caller that adds the newest column to a drawn field passes the column before).
// A column whose levels differ from the one before it starts the field afresh: no contour joins
// values of two height lists. Columns after the window's end are not read.
void Draw_Field_Columns(plat::Canvas& c, const Chart_Geometry& g, const Field_Style& f, Column_Source& source,
                        std::int32_t drawAfter);

// A time-height field of a file: records of (time, rain flag, k float32 values at byte 5 + 4i).
struct Profile_Field : Field_Style {
    const char* Context = "";
    std::string File;
    FrameGeometry Geometry;         // HeaderSize: where the drawn block's first record begins
    std::int64_t Count = 0;         // records in that block
    std::span<const float> Levels;  // altitudes of the k levels, ascending
};
// Clears the field (white) and the rain strip (black), then draws the records of the window and
// frames the field. False when the file is gone or does not open: nothing is changed then. A
// read that fails ends the drawing; what was drawn stays.
bool Draw_Profile_Field(plat::Canvas& c, const Chart_Geometry& g, const Profile_Field& f);

// The legend: grey, the 54 colour boxes framed, the title at (10, 5) and nine ticks; then the
// nine value labels of lo .. hi under it.
void Draw_Legend_Bar(plat::Canvas& c, const std::string& title);
void Draw_Legend_Labels(plat::Canvas& c, double lo, double hi);
// The same legend with its first colour box at x = left (boxes 8 pixels apart, 10 wide, ticks
// and labels every 54 pixels from left) and its title at (titleX, 5).
void Draw_Legend_Bar_At(plat::Canvas& c, const std::string& title, int left, int titleX);
void Draw_Legend_Labels_At(plat::Canvas& c, double lo, double hi, int left, const char* format = "%5.1f");

// The rain strip: column x0 .. x1 of the strip blue when bit 0 of the flag is set, else grey.
void Draw_Rain_Column(plat::Canvas& c, int x0, int x1, std::uint8_t flag);

// The rain strip's columns of a drawing, each touching column of the same colour joined to the
// one before it and filled with it (the same pixels as one fill a column), at the latest when
// the drawing ends.
class Rain_Columns {
  public:
    explicit Rain_Columns(plat::Canvas* c) : c_(c) {}
    ~Rain_Columns() { Flush(); }
    Rain_Columns(const Rain_Columns&) = delete;
    Rain_Columns& operator=(const Rain_Columns&) = delete;
    void Add(int x0, int x1, std::uint8_t flag) {
        if (!c_) return;
        if (x0 != to_ || (flag & 1) != rain_) {
            Flush();
            from_ = x0;
            rain_ = flag & 1;
        }
        to_ = x1;
    }
    void Flush();

  private:
    plat::Canvas* c_;
    int from_ = 0, to_ = 0;
    std::uint8_t rain_ = 0;
};

// The elevation line from (x0, y0) to (x1, y1): nothing when both ends lie below the field, an
// end below it moved along the line to the field's bottom edge, the left end at least 50.
void Draw_Elevation_Segment(Field_Painter& out, const Chart_Geometry& g, int x0, int y0, int x1, int y1);

}  // namespace viewer
