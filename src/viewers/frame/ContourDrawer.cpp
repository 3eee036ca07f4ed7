/*
 * Draws contour lines between two neighbouring columns and writes value labels at chosen x
 * positions. For each cell, Column tests the levels, gathers segments and queues labels; then it
 * strokes the segments together and writes the labels over them. The flags in open_ outlive a
 * column, so columns must come left to right for a label position to be used up in order.
 */
#include "viewers/frame/ContourDrawer.h"

#include <algorithm>
#include <cstdlib>

#include "base/TextFormat.h"
#include "viewers/profiles24/Profiles24.h"

namespace viewer {

namespace {

constexpr int Label_Rise = 7;  // a label's top above the line
// It enters the spacing test as a real row: with spacing 10, a first label at top 0 passes, since
// 20 > 10.
constexpr int No_Label_Yet = -20;

}  // namespace

// Inverts the low 24 bits and clears the rest, so 0x00FF00 gives 0xFF00FF.
plat::Color Complement_Colour(plat::Color c) {
    return 0xFFFFFFu & ~c;
}

// A corner that is not a number leaves both extremes as they were, because std::min and std::max
// keep their first argument when the comparison fails.
bool check_Contour_Cell(double ul, double ur, double lr, double ll, double level) {
    double lo = 1000, hi = -1000;
    for (double v : {ul, ur, lr, ll}) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return level >= lo && level <= hi;
}

// The list sizes derive from labelled_, and that from levels_, so the members must be declared in
// this order. A width of -1 means not measured yet.
Contour_Field::Contour_Field(plat::Canvas& c, std::span<const double> levels, const Contour_Label_Rule& rule,
                             int bottom)
    : c_(c),
      levels_(levels.first(std::min<std::size_t>(levels.size(), Most_Contour_Levels))),
      rule_(rule),
      bottom_(bottom),
      labelled_(std::min<std::size_t>(levels_.size(), Most_Labelled_Contours)),
      widths_(labelled_, -1),
      open_(labelled_ * rule.Columns.size(), 1),
      lastTop_(rule.Columns.size(), No_Label_Yet) {
    for (std::size_t m = 0; m < labelled_; ++m) texts_.push_back(Sprintf(rule_.Format, levels_[m]));
}

void Contour_Field::Column(int x0, int x1, std::span<const float> prev, std::span<const float> cur,
                           std::span<const int> rows, int k0, int k1, std::span<const plat::Color> under) {
    if (levels_.empty() || k1 <= k0) return;
    std::fill(lastTop_.begin(), lastTop_.end(), No_Label_Yet);
    ends_.clear();
    pending_.clear();
    for (int k = k0; k < k1; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        const bool top = k == k1 - 1;
        if (top && rule_.Top_Pair_Closes) Close_Passed(x0);
        // Pair k reads entry k + 1 too, so prev, cur and rows must reach index k1.
        const double ul = prev[uk + 1], ur = cur[uk + 1], lr = cur[uk], ll = prev[uk];
        // The range test of every level at once: the extremes start at 1000 and -1000, so a
        // level beyond those is tested against them.
        double lo = 1000, hi = -1000;
        for (double v : {ul, ur, lr, ll}) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        const bool labels = !(top && rule_.Top_Pair_Closes);
        for (std::size_t m = 0; m < levels_.size(); ++m) {
            const double level = levels_[m];
            if (!(level >= lo && level <= hi)) continue;
            const std::size_t drawn = ends_.size();
            const int y =
                Profiles24::Contour_Cell_Lines(ul, ur, lr, ll, level, x0, x1, rows[uk], rows[uk + 1], ends_);
            // A label marks a line: a cell the line does not cross (corners that are no numbers)
            // takes none.
            if (labels && m < labelled_ && ends_.size() > drawn)
                Label(m, x0, y, under[uk - static_cast<std::size_t>(k0)]);
        }
    }
    if (!ends_.empty()) {
        c_.Pen = plat::Pen{};
        c_.Pen.Width = 2;
        c_.Pen.Color = plat::colors::Black;
        c_.Segments(ends_);
    }
    Write_Labels(x0);
}

// Runs at the topmost pair, after the lower pairs have queued theirs, so later columns add no
// labels at positions already passed.
void Contour_Field::Close_Passed(int x0) {
    const std::size_t n = rule_.Columns.size();
    for (std::size_t i = 0; i < n; ++i)
        if (x0 > rule_.Columns[i])
            for (std::size_t m = 0; m < labelled_; ++m) open_[m * n + i] = 0;
}

void Contour_Field::Label(std::size_t level, int x0, int y, plat::Color under) {
    const std::size_t n = rule_.Columns.size();
    const bool aboveStrip = y + 4 < bottom_;
    const int labelTop = y - Label_Rise;
    for (std::size_t i = 0; i < n; ++i) {
        if (x0 <= rule_.Columns[i] || !open_[level * n + i]) continue;
        if (rule_.Spacing == 0) {
            // Closed even when the line is too low for a label: the first crossing uses up the
            // position.
            open_[level * n + i] = 0;
            if (aboveStrip) pending_.push_back({level, labelTop, under});
            continue;
        }
        // With spacing 20 after a top of 100, 120 is refused and 121 accepted.
        if (!aboveStrip || std::abs(lastTop_[i] - labelTop) <= rule_.Spacing) continue;
        pending_.push_back({level, labelTop, under});
        lastTop_[i] = labelTop;
    }
}

void Contour_Field::Write_Labels(int x0) {
    if (pending_.empty()) return;
    c_.OpaqueText = false;
    for (const Pending_Label& l : pending_) {
        int& width = widths_[l.Level];
        // Measured once per level, at its first label.
        if (width < 0) width = c_.TextWidth(texts_[l.Level]);
        c_.Font.Color = Complement_Colour(l.Under);
        c_.TextOut(x0 - width, l.Top, texts_[l.Level]);
    }
    c_.OpaqueText = true;
    c_.Font.Color = plat::colors::Blue;
}

}  // namespace viewer
