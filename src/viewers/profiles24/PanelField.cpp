/*
 * Turns a panel's history into a drawing by way of a detached copy. Panel_Snapshot::Of copies the
 * columns, Automatic_Range can take a colour range from that copy, and the two drawing functions
 * feed it column by column through Snapshot_Columns to viewer::Draw_Field_Columns. Both share
 * Draw_Columns, so full redraws and single added columns get the same scale, window and contour
 * levels as long as their settings and axis start agree. Draw_Columns uses the settings unchecked,
 * so Make_Usable belongs before it.
 */
#include "viewers/profiles24/PanelField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "viewers/frame/ColourField.h"

namespace p24 {

namespace {

// Where a panel's labels go: the first column past about 100 pixels, a third, a half, three
// quarters of the width and 50 pixels before the right edge; labels of one column keep more than
// 20 pixels apart.
constexpr int Label_Spacing = 20;

// The columns of a snapshot, their heights as the drawer's altitudes.
class Snapshot_Columns final : public viewer::Column_Source {
  public:
    // Keeps only a reference: the snapshot must outlive this source.
    explicit Snapshot_Columns(const Panel_Snapshot& s) : s_(s) {}
    bool Next(viewer::Field_Column& column) override {
        if (next_ >= s_.Times.size()) return false;
        const std::size_t j = next_++;
        const auto n = static_cast<std::size_t>(std::clamp(s_.Level_Counts[j], 0, Max_Levels));
        const std::int32_t* h = &s_.Heights[j * Max_Levels];
        // The buffer is refilled for every column, so anything that refers to it holds only until
        // the next call.
        levels_.resize(n);
        for (std::size_t i = 0; i < n; ++i) levels_[i] = static_cast<float>(h[i]);
        column = {s_.Times[j], std::span<const float>(&s_.Values[j * Max_Levels], n), levels_, 0};
        return true;
    }

  private:
    const Panel_Snapshot& s_;
    std::size_t next_ = 0;
    std::vector<float> levels_;
};

// Equal ends are refused as well as reversed ones; the finite tests are needed for infinities,
// which could pass hi > lo.
bool Usable_Colour_Range(double lo, double hi) {
    return std::isfinite(lo) && std::isfinite(hi) && hi > lo;
}

// labels: the iso-lines are labelled (a full redraw). A newest column is drawn without: its
// drawing starts afresh each time, and would label every new column right of a label column.
void Draw_Columns(plat::Canvas& c, const Panel_Snapshot& s, const Panel_Settings& settings,
                  std::int32_t axisStart, std::int32_t drawAfter, bool labels) {
    const viewer::Chart_Geometry g{settings.Width, settings.Height};
    viewer::Field_Style f;
    // The end is added in 64 bits and capped, as a start near the largest 32-bit time would
    // overflow.
    f.Window = {axisStart,
                static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{axisStart} + Axis_Seconds,
                                                                 std::numeric_limits<std::int32_t>::max())),
                static_cast<float>(settings.Alt_Min), static_cast<float>(settings.Alt_Max)};
    f.Scale = viewer::Colour_Scale::For(settings.Colour_Min, settings.Colour_Max);
    // A range the data set itself is not held: the drawer gives values beyond it the end colour.
    f.Clamp = !settings.Auto_Range;
    f.Clamp_Lo = settings.Colour_Min;
    f.Clamp_Hi = settings.Colour_Max;
    f.Contours = settings.Levels;
    const int W = settings.Width;
    // For a width of 800 these are 100, 400, 750, 266 and 600, so they are not in left-to-right
    // order.
    const int columns[5] = {100, W / 2, W - 50, W / 3, 3 * (W / 4)};
    if (labels) f.Labels.Columns = columns;
    f.Labels.Format = Label_Format(settings.Kind);
    f.Labels.Spacing = Label_Spacing;
    Snapshot_Columns source(s);
    viewer::Draw_Field_Columns(c, g, f, source, drawAfter);
}

}  // namespace

int Picture_Of(int kind) {
    switch (kind) {
        case AH:
            return 0;
        case RH:
            return 1;
        case TP:
            return 2;
        default:
            return 3;
    }
}

// With one decimal, liquid water levels of 0.05 and 0.1 would both read 0.1.
const char* Label_Format(int kind) {
    return kind == LPR ? "%5.2f" : "%5.1f";
}

// Both height ends are replaced together: 1000 .. 1040 becomes 0 .. 10000, while 500 .. 550 stays.
// The fallback colour range is taken unchecked.
void Panel_Settings::Make_Usable(double fallbackMin, double fallbackMax) {
    const std::int64_t span = std::int64_t{Alt_Max} - Alt_Min;
    if (span < Least_Height_Span || span > Most_Height_Span) Alt_Min = 0, Alt_Max = Most_Height_Span;
    if (!Usable_Colour_Range(Colour_Min, Colour_Max)) {
        Colour_Min = fallbackMin;
        Colour_Max = fallbackMax;
    }
    // Dropped before the cut to Most_Levels, so that they take no places: 60 levels with 15 not
    // finite leave 45.
    std::erase_if(Levels, [](double v) { return !std::isfinite(v); });
    if (Levels.size() > Most_Levels) Levels.resize(Most_Levels);
}

// With kept columns 5 .. 11, a from of 0 gives seven columns and a from of 12 an empty snapshot.
// Each column takes Max_Levels places whatever its level count, so level i of column k is at k *
// Max_Levels + i.
Panel_Snapshot Panel_Snapshot::Of(const Panel_History& h, std::int32_t from) {
    Panel_Snapshot s;
    from = std::max(from, h.Tail());
    const std::int32_t n = std::max(h.Head() - from, 0);
    s.Times.reserve(static_cast<std::size_t>(n));
    s.Level_Counts.reserve(static_cast<std::size_t>(n));
    s.Values.resize(static_cast<std::size_t>(n) * Max_Levels);
    s.Heights.resize(static_cast<std::size_t>(n) * Max_Levels);
    for (std::int32_t j = from; j < h.Head(); ++j) {
        const auto k = static_cast<std::size_t>(j - from);
        s.Times.push_back(h.Time_Of(j));
        s.Level_Counts.push_back(std::clamp(h.Levels_Of(j), 0, Max_Levels));
        std::copy_n(h.Column(j), Max_Levels, &s.Values[k * Max_Levels]);
        std::copy_n(h.Heights_Of(j), Max_Levels, &s.Heights[k * Max_Levels]);
    }
    return s;
}

void Automatic_Range(const Panel_Snapshot& s, int kind, std::int32_t altMin, std::int32_t altMax, double& lo,
                     double& hi) {
    // Starting values for the search; if no level qualifies they go on into the widening below,
    // which makes relative humidity 90 .. 92.
    float mn = 10000, mx = -10000;
    for (std::size_t j = 0; j < s.Times.size(); ++j) {
        const auto n = static_cast<std::size_t>(s.Level_Counts[j]);
        for (std::size_t i = 0; i < n; ++i) {
            const std::int32_t h = s.Heights[j * Max_Levels + i];
            const float v = s.Values[j * Max_Levels + i];
            if (h < altMin || h > altMax || !std::isfinite(v)) continue;
            mn = std::min(mn, v);
            mx = std::max(mx, v);
        }
    }
    switch (kind) {
        case AH:
            if (mx - mn < 0.2f) mx = mn + 0.2f;
            break;
        case RH:
            if (mn < 0) mn = 0;
            // Holding the minimum to 90 leaves room for the widening below 100: data of 97 .. 99
            // gives 90 .. 99.
            if (mn > 90) mn = 90;
            if (mx < 0) mx = 50;
            if (mx > 100) mx = 100;
            if (mx - mn < 2) mx = mn + 2;
            break;
        case TP:
            if (mx - mn < 0.5f) mx = mn + 0.5f;
            break;
        default:
            if (mx - mn < 0.1f) mx = mn + 0.1f;
            break;
    }
    lo = mn;
    hi = mx;
}

// An oldest column at 1000 starts the axis at 880, and Axis_Seconds then ends it at 87400, 86400 s
// after that column.
std::int32_t Axis_Start(std::int32_t oldest) {
    return static_cast<std::int32_t>(
        std::max<std::int64_t>(std::int64_t{oldest} - Axis_Lead, std::numeric_limits<std::int32_t>::min()));
}

void Draw_Panel_Field(plat::Canvas& c, const Panel_Snapshot& s, const Panel_Settings& settings,
                      std::int32_t axisStart) {
    const int W = settings.Width, bottom = settings.Height - viewer::Chart_Geometry::Time_Strip;
    c.Brush = plat::Brush{};
    c.Brush.Color = plat::colors::White;
    // Covers the whole picture, the axis strips included.
    c.FillRect({0, 0, W, settings.Height});
    Draw_Columns(c, s, settings, axisStart, std::numeric_limits<std::int32_t>::min(), true);
    // The frame comes last, so that the colour cells cannot cover it.
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({viewer::Chart_Geometry::Value_Strip, 0, W, bottom});
}

// Paints no background, so the columns already in the picture stay. Expects the last one or two
// columns: with two, the first only gives the time after which drawing starts.
void Draw_Newest_Column(plat::Canvas& c, const Panel_Snapshot& s, const Panel_Settings& settings,
                        std::int32_t axisStart) {
    if (s.Times.empty()) return;
    const std::int32_t before =
        s.Times.size() > 1 ? s.Times.front() : std::numeric_limits<std::int32_t>::min();
    Draw_Columns(c, s, settings, axisStart, before, false);
    const int W = settings.Width, bottom = settings.Height - viewer::Chart_Geometry::Time_Strip;
    c.Brush = plat::Brush{};
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({viewer::Chart_Geometry::Value_Strip, 0, W, bottom});
}

}  // namespace p24
