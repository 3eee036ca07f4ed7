// The table of section 2 of a translation file: tab sheet captions. One row per key, naming the targets
// that the line's text goes to, in order. A window's new control joins by a row here and a
// member of that name (language/WindowTargetRows.cpp).
// clang-format off
#include "language/SectionTables.h"

namespace language {
namespace {

using K = Target_Kind;
// The entries pair tab sheet keys with captions written as window, dot, member, and with stored
// texts given by number; several entries feed both, so that one line keeps them alike. The window
// part is needed because member names repeat: TabSheet2 exists under Form1 and under Diag.
// Form1.MRadiometerStatus in this array is also a target of key 3 0 1 1 9, so the order of the two
// lines in a file matters.
constexpr Target t0[] = {{K::Caption, "Form1.TabSheet1", 0}, {K::Text, nullptr, 634}, {K::Caption, "Form1.MRadiometerStatus", 0}};
constexpr Target t1[] = {{K::Caption, "Form1.TabSheet2", 0}};
constexpr Target t2[] = {{K::Caption, "Form1.TabSheet3", 0}};
constexpr Target t3[] = {{K::Caption, "Form1.TabSheet4", 0}};
constexpr Target t4[] = {{K::Caption, "Form1.TabSheet5", 0}};
// The four diagram captions, t5 to t8, go to stored texts 1 to 4 and to no control directly.
// Refresh_After_Pass is what shows such stored words again after a pass.
constexpr Target t5[] = {{K::Text, nullptr, 1}};
constexpr Target t6[] = {{K::Text, nullptr, 2}};
constexpr Target t7[] = {{K::Text, nullptr, 3}};
constexpr Target t8[] = {{K::Text, nullptr, 4}};
constexpr Target t9[] = {{K::Caption, "Form1.TabSheet6", 0}};
constexpr Target t10[] = {{K::Caption, "Form1.TabSheet7", 0}};
constexpr Target t11[] = {{K::Caption, "Form1.TabSheet8", 0}};
constexpr Target t12[] = {{K::Caption, "Form1.TabSheet9", 0}};
constexpr Target t13[] = {{K::Caption, "MeasDef.SkyDip", 0}, {K::Text, nullptr, 606}};
constexpr Target t14[] = {{K::Caption, "MeasDef.Calibration", 0}, {K::Text, nullptr, 607}};
constexpr Target t15[] = {{K::Caption, "MeasDef.Retrievals", 0}, {K::Text, nullptr, 608}};
// Text 100 is right outside the run 606 to 610 that the neighbouring MeasDef sheets use; do not
// renumber it to fit.
constexpr Target t16[] = {{K::Caption, "MeasDef.Scanning", 0}, {K::Text, nullptr, 100}};
constexpr Target t17[] = {{K::Caption, "MeasDef.General", 0}, {K::Text, nullptr, 609}};
constexpr Target t18[] = {{K::Caption, "MeasDef.BatFiles", 0}, {K::Text, nullptr, 610}};
constexpr Target t19[] = {{K::Caption, "Diag.TabSheet2", 0}, {K::Text, nullptr, 624}};
constexpr Target t20[] = {{K::Caption, "Diag.PCDetVolt", 0}, {K::Text, nullptr, 625}};
constexpr Target t21[] = {{K::Caption, "Diag.PCSensCal", 0}};
constexpr Target t22[] = {{K::Caption, "Diag.TabSheet3", 0}, {K::Text, nullptr, 626}};

// Fifth number and sheet number part ways after the diagrams: key 2 0 1 0 5 is TabSheet5, keys 6
// to 9 are texts, and key 2 0 1 0 10 is TabSheet6.
constexpr Entry kEntries[] = {
    {{2, 0, 1, 0, 1}, "Status and Conf.", t0},
    {{2, 0, 1, 0, 2}, "BTs", t1},
    {{2, 0, 1, 0, 3}, "24 Hour History", t2},
    {{2, 0, 1, 0, 4}, "Time Series", t3},
    {{2, 0, 1, 0, 5}, " Profiles", t4},
    {{2, 0, 1, 0, 6}, "Skew-T + Stability", t5},
    {{2, 0, 1, 0, 7}, "Tephigram + Stability", t6},
    {{2, 0, 1, 0, 8}, "Stüve + Stability", t7},
    {{2, 0, 1, 0, 9}, "Emagram + Stability", t8},
    {{2, 0, 1, 0, 10}, "2D-Maps", t9},
    {{2, 0, 1, 0, 11}, "Attenuation", t10},
    {{2, 0, 1, 0, 12}, "Sat. Tracking", t11},
    {{2, 0, 1, 0, 13}, "Housekeeping", t12},
    {{2, 0, 2, 1, 1}, "Sky Tipping", t13},
    {{2, 0, 2, 1, 2}, "Standard Calibrations", t14},
    {{2, 0, 2, 1, 3}, "Products + Integration", t15},
    {{2, 0, 2, 1, 4}, "Scanning", t16},
    {{2, 0, 2, 1, 5}, "Timing + ...", t17},
    {{2, 0, 2, 1, 6}, "MDF + MBF Storage", t18},
    {{2, 0, 2, 2, 1}, "Elevation / Azimuth", t19},
    {{2, 0, 2, 2, 2}, "Channel Voltages", t20},
    {{2, 0, 2, 2, 3}, "Sensor Calibration", t21},
    {{2, 0, 2, 2, 4}, "Radiometer System", t22},
};

}  // namespace

// The length comes from the array, so a new row needs no count changed here.
const std::span<const Entry> Section_2_Entries{kEntries};

}  // namespace language
