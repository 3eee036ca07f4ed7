// The colour field of one 24-hour panel drawn from its history: the kept columns over the
// panel's height range and its 86520-s time axis, in the 54-colour palette, with the iso-lines of
// the panel's contour levels and their labels. The full redraw draws every kept column into a
// picture of its own (the contour thread's), the newest-column drawing adds one column to the
// panel's shown picture; both go through the file viewers' time-height drawer.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Canvas.h"
#include "viewers/profiles24/Profiles24History.h"

namespace p24 {

// The panels' kinds as the contour threads number them.
enum Kind : int { AH = 1, RH = 2, TP = 4, LPR = 8 };
// 0 absolute humidity, 1 relative humidity, 2 temperature, 3 liquid water.
int Picture_Of(int kind);

constexpr std::int32_t Axis_Lead = 120;       // the axis starts this long before the oldest column
constexpr std::int32_t Axis_Seconds = 86520;  // what the time axis spans
constexpr std::size_t Most_Levels = 50;       // contour levels drawn and labelled at most
constexpr std::int32_t Least_Height_Span = 50, Most_Height_Span = 10000;

// What a drawing of a panel takes: its picture's size, its colour and height ranges, whether the
// colour range follows the data, and its contour levels (none: no iso-lines).
struct Panel_Settings {
    int Kind = AH;
    int Width = 0, Height = 0;
    double Colour_Min = 0, Colour_Max = 10;
    bool Auto_Range = false;
    std::int32_t Alt_Min = 0, Alt_Max = 10000;
    std::vector<double> Levels;
    // The settings made usable: a height span under 50 m or over 10000 m becomes 0 .. 10000 m; a
    // colour range that is empty, reversed or no number becomes the given fallback; levels past
    // Most_Levels and levels that are no number are left out.
    void Make_Usable(double fallbackMin, double fallbackMax);
};

// The label text of a contour level on a panel: liquid water keeps two decimals.
const char* Label_Format(int kind);

// A copy of some of a panel's kept columns, for a drawing that runs beside the live handlers.
struct Panel_Snapshot {
    std::vector<std::int32_t> Times, Level_Counts;
    std::vector<float> Values;          // Max_Levels per column
    std::vector<std::int32_t> Heights;  // Max_Levels per column
    std::int32_t Columns() const { return static_cast<std::int32_t>(Times.size()); }
    // Columns from .. h.Head() - 1 (from no earlier than the oldest kept one).
    static Panel_Snapshot Of(const Panel_History& h, std::int32_t from);
};

// The colour range that follows the data: the extremes over every level within the height range,
// then widened per kind (relative humidity also held to 0 .. 100).
void Automatic_Range(const Panel_Snapshot& s, int kind, std::int32_t altMin, std::int32_t altMax, double& lo,
                     double& hi);

// The time axis start of a panel whose oldest kept column is at t.
std::int32_t Axis_Start(std::int32_t oldest);

// The field of every column of the snapshot, drawn into c (of the settings' size): the plot area
// white, the columns, the iso-lines and labels, and the plot's black frame. The time axis starts
// at axisStart.
void Draw_Panel_Field(plat::Canvas& c, const Panel_Snapshot& s, const Panel_Settings& settings,
                      std::int32_t axisStart);
// The newest column of the snapshot (its last) drawn into the panel's picture, its left edge at
// the column before it (the snapshot's first, when it holds two); its iso-lines are not labelled
// (the next full redraw labels them).
void Draw_Newest_Column(plat::Canvas& c, const Panel_Snapshot& s, const Panel_Settings& settings,
                        std::int32_t axisStart);

}  // namespace p24
