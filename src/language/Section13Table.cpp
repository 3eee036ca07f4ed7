// The table of section 13 of a translation file: status words and window titles. One row per key, naming the
// targets that the line's text goes to, in order. A window's new control joins by a row here and a member of
// that name (language/WindowTargets.cpp).
// clang-format off
#include "language/SectionTables.h"

namespace language {
namespace {

using K = Target_Kind;
constexpr Target t0[] = {{K::Text, nullptr, 770}};
constexpr Target t1[] = {{K::Text, nullptr, 771}};
constexpr Target t2[] = {{K::Text, nullptr, 772}};
constexpr Target t3[] = {{K::Text, nullptr, 773}};
// The line of key 5 has one %d for the count of satellites. With 9 of them it reads "Number of GPS
// Satellites: 9".
constexpr Target t4[] = {{K::Format, nullptr, 87}};
// Key 6 takes an integer and two floating-point values, in that order. The .1 rounds to one
// decimal, and the minus sign changes nothing without a field width: satellite 7 at 45.26 and 120
// degrees gives "Satno.:7, Elevation: 45.3°, Azimuth: 120.0°". A translation that swaps the
// integer with an angle breaks the match between conversions and arguments.
constexpr Target t5[] = {{K::Format, nullptr, 88}};
// From here the numbers fall back to 598 and rise with gaps up to 649, below those of section 10.
// A new text therefore needs a look through the other tables before it takes a number that seems
// free.
constexpr Target t6[] = {{K::Text, nullptr, 598}};
constexpr Target t7[] = {{K::Text, nullptr, 599}};
constexpr Target t8[] = {{K::Text, nullptr, 600}};
constexpr Target t9[] = {{K::Text, nullptr, 601}};
constexpr Target t10[] = {{K::Text, nullptr, 611}};
constexpr Target t11[] = {{K::Text, nullptr, 612}};
constexpr Target t12[] = {{K::Text, nullptr, 613}};
constexpr Target t13[] = {{K::Text, nullptr, 614}};
constexpr Target t14[] = {{K::Text, nullptr, 615}};
constexpr Target t15[] = {{K::Text, nullptr, 616}};
constexpr Target t16[] = {{K::Text, nullptr, 620}};
constexpr Target t17[] = {{K::Text, nullptr, 622}};
constexpr Target t18[] = {{K::Text, nullptr, 623}};
constexpr Target t19[] = {{K::Text, nullptr, 627}};
constexpr Target t20[] = {{K::Text, nullptr, 628}};
constexpr Target t21[] = {{K::Text, nullptr, 629}};
constexpr Target t22[] = {{K::Text, nullptr, 630}};
constexpr Target t23[] = {{K::Text, nullptr, 631}};
constexpr Target t24[] = {{K::Text, nullptr, 633}};
// Text number 82 is not the Format number 82 that section 10 uses for its question about a
// database entry. The number means something only together with the kind, so a search for a number
// has to look at both.
constexpr Target t25[] = {{K::Text, nullptr, 82}};
constexpr Target t26[] = {{K::Text, nullptr, 638}};
constexpr Target t27[] = {{K::Text, nullptr, 639}};
constexpr Target t28[] = {{K::Text, nullptr, 642}};
constexpr Target t29[] = {{K::Text, nullptr, 645}};
constexpr Target t30[] = {{K::Format, nullptr, 89}};
constexpr Target t31[] = {{K::Text, nullptr, 646}};
constexpr Target t32[] = {{K::Text, nullptr, 647}};
constexpr Target t33[] = {{K::Text, nullptr, 648}};
constexpr Target t34[] = {{K::Text, nullptr, 649}};
// One line feeds two labels of the same window, so "Frequency Shifts:" is translated once and both
// stay alike. The targets are served in the order of the list.
constexpr Target t35[] = {{K::Caption, "Diag.Label40", 0}, {K::Caption, "Diag.Label193", 0}};
constexpr Target t36[] = {{K::Title, "ConnStatus", 0}};

// Blanks at the ends of a text belong to it. "Calibration Results: " ends in one, and " (%d
// Channels)" begins with one, so that with 14 channels it can be put behind a name as " (14
// Channels)". An editor or translation that trims them runs the words together.
constexpr Entry kEntries[] = {
    {{13, 0, 0, 0, 1}, "<<<<<<<<<<<<<<<GPS satellite positions read from GPS clock (valid)>>>>>>>>>>>>>>>", t0},
    {{13, 0, 0, 0, 2}, "<<<<<<<<<<<<<GPS satellite positions read from GPS clock (not valid)>>>>>>>>>>>>>", t1},
    {{13, 0, 0, 0, 3}, "<<<<<<<<<<<<<<<<<<<<Satellite positions read from RINEX file>>>>>>>>>>>>>>>>>>>>>", t2},
    {{13, 0, 0, 0, 4}, "GPS Satellite Locations", t3},
    {{13, 0, 0, 0, 5}, "Number of GPS Satellites: %d", t4},
    {{13, 0, 0, 0, 6}, "Satno.:%d, Elevation: %-.1f°, Azimuth: %-.1f°", t5},
    {{13, 0, 0, 0, 7}, "Calibration Results: ", t6},
    {{13, 0, 0, 0, 8}, "Import Radiosonde Files", t7},
    {{13, 0, 0, 0, 9}, "Sending MDF/MBF to Radiometer", t8},
    {{13, 0, 0, 0, 10}, "Data Display Menus", t9},
    {{13, 0, 0, 0, 11}, "Sky Scanning Displays", t10},
    {{13, 0, 0, 0, 12}, "Automatic Viewer", t11},
    {{13, 0, 0, 0, 13}, "AutoViewer: Scanning Files...", t12},
    {{13, 0, 0, 0, 14}, "AutoViewer: Halted...", t13},
    {{13, 0, 0, 0, 15}, "AutoViewer: Processing Data...", t14},
    {{13, 0, 0, 0, 16}, "Define Data Directories", t15},
    {{13, 0, 0, 0, 17}, "See Slave Data", t16},
    {{13, 0, 0, 0, 18}, "Diagnostics and manual control (Slave Radiometer)", t17},
    {{13, 0, 0, 0, 19}, "Diagnostics and manual control (Master Radiometer)", t18},
    {{13, 0, 0, 0, 20}, "calib.", t19},
    {{13, 0, 0, 0, 21}, "Converting to ASCII...", t20},
    {{13, 0, 0, 0, 22}, "Converting to netCDF...", t21},
    {{13, 0, 0, 0, 23}, "Converting to BUFR...", t22},
    {{13, 0, 0, 0, 24}, "Converting to WVL/OLC...", t23},
    {{13, 0, 0, 0, 25}, "Data Filters", t24},
    {{13, 0, 0, 0, 26}, "BREAK DETECTED", t25},
    {{13, 0, 0, 0, 27}, "Independent Diagrams", t26},
    {{13, 0, 0, 0, 28}, "Synchronize Diagrams", t27},
    {{13, 0, 0, 0, 29}, "NONE", t28},
    {{13, 0, 0, 0, 30}, "No Batch (single MDF)", t29},
    {{13, 0, 0, 0, 31}, " (%d Channels)", t30},
    {{13, 0, 0, 0, 32}, "Airmass", t31},
    {{13, 0, 0, 0, 33}, "Optical Thickness (*1000)", t32},
    {{13, 0, 0, 0, 34}, "Detector Voltage [mV]", t33},
    {{13, 0, 0, 0, 35}, "Channel Voltage [V]", t34},
    {{13, 0, 0, 0, 36}, "Frequency Shifts:", t35},
    {{13, 0, 0, 0, 37}, "Connecting Status", t36},
};

}  // namespace

const std::span<const Entry> Section_13_Entries{kEntries};

}  // namespace language
