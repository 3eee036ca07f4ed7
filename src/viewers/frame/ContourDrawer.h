// The iso-lines of a colour field and their labels, drawn record column by record column after
// the column's bands. Every time-height and time-frequency field draws its contours here; each
// viewer brings only its level list and its label rule. The cell geometry is the one of
// Profiles24::Contour_Cell_Lines; a column's lines go into the picture in one pass and its labels
// over them.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace viewer {

constexpr int Most_Contour_Levels = 200;    // a longer level list is drawn up to here
constexpr int Most_Labelled_Contours = 50;  // further levels are drawn without labels

// True when the level lies between the smallest and largest of the four corners (included).
bool check_Contour_Cell(double ul, double ur, double lr, double ll, double level);

// The complement of a colour (each component inverted): the contour labels' colour.
plat::Color Complement_Colour(plat::Color c);

// Where a field's contour labels go. A level is labelled only in the first record column whose
// left edge lies right of a label column, in a cell its line runs through; the label stands left
// of that edge with its top 7 pixels above the line, in the complement of the cell's last band
// colour, and is left out when it would reach the time strip (y + 4 at or below the field's
// bottom).
struct Contour_Label_Rule {
    std::span<const int> Columns;  // x of the label columns
    const char* Format = "%5.1f";
    // 0: the first cell past a label column that the line runs through takes that column's
    // label. Else every such cell of that record column does, each more than Spacing pixels from
    // the label column's previous one in the record column.
    int Spacing = 0;
    // The top pair of positions takes no labels and closes the label columns it lies past.
    bool Top_Pair_Closes = true;
};

class Contour_Field {
  public:
    // Levels past Most_Contour_Levels are not drawn. bottom: the field's height.
    Contour_Field(plat::Canvas& c, std::span<const double> levels, const Contour_Label_Rule& rule,
                  int bottom);
    bool Empty() const { return levels_.empty(); }

    // The lines and labels of the record column x0 .. x1: the cells between positions k and k + 1
    // for k = k0 .. k1 - 1, with the corners prev[k + 1], cur[k + 1], cur[k] and prev[k], the lower
    // edge at rows[k] and the upper at rows[k + 1]; under[k - k0] is the last colour filled in
    // cell k. Black lines, 2 pixels wide.
    void Column(int x0, int x1, std::span<const float> prev, std::span<const float> cur,
                std::span<const int> rows, int k0, int k1, std::span<const plat::Color> under);

  private:
    struct Pending_Label {
        std::size_t Level;
        int Top;
        plat::Color Under;
    };
    void Label(std::size_t level, int x0, int y, plat::Color under);
    void Close_Passed(int x0);
    void Write_Labels(int x0);

    plat::Canvas& c_;
    std::span<const double> levels_;
    Contour_Label_Rule rule_;
    int bottom_;
    std::size_t labelled_;
    std::vector<std::string> texts_;   // per labelled level
    std::vector<int> widths_;          // their widths, measured when first written
    std::vector<unsigned char> open_;  // per labelled level and label column
    std::vector<int> lastTop_;         // per label column, in the current record column
    std::vector<plat::Point> ends_;
    std::vector<Pending_Label> pending_;
};

}  // namespace viewer
