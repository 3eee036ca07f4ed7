// The table of section 1 of a translation file: menu captions. One row per key, naming the targets
// that the line's text goes to, in order. A window's new control joins by a row here and a
// member of that name (language/WindowTargetRows.cpp).
// clang-format off
#include "language/SectionTables.h"

namespace language {
namespace {

using K = Target_Kind;
// Each row of kEntries ties a five-number key and its English default to one of the small target
// arrays, and the exported span hands the rows to the code that applies a translation. A MenuItem
// target is found by the bare name of the item, a Title target by the name of its window, and a
// Text target by its number, with a null name. Names are plain strings, so a misspelled one still
// compiles and finds no member at run time. Array tN serves row N, counted from zero.
constexpr Target t0[] = {{K::MenuItem, "Files1", 0}};
constexpr Target t1[] = {{K::MenuItem, "Communication1", 0}};
constexpr Target t2[] = {{K::MenuItem, "Measurement1", 0}};
// The ampersand in this entry's default, "Co&ntrol", marks the access letter n and leaves C to
// "&Communication" in the same group. A line's text replaces the whole caption, so a translation
// has to carry an ampersand of its own if the item is to keep an access key.
constexpr Target t3[] = {{K::MenuItem, "Control1", 0}};
constexpr Target t4[] = {{K::MenuItem, "Calibration1", 0}};
// The item's name does not lead to its caption: the row that uses this array is key 1 1 1 1 6,
// with the default "&Background Processes". Match a name to its text through the row, not by
// resemblance.
constexpr Target t5[] = {{K::MenuItem, "Display1", 0}};
// Two items share one caption, so a single line with key 1 1 1 1 7 changes both. Different wording
// for one of them would need a key and a row of its own.
constexpr Target t6[] = {{K::MenuItem, "Configuration1", 0}, {K::MenuItem, "ChangeInstr1", 0}};
constexpr Target t7[] = {{K::MenuItem, "Language1", 0}};
constexpr Target t8[] = {{K::MenuItem, "OpenFile1", 0}};
// The caption also goes to text 618. Refusal is judged per target, so a line that does not suit
// the stored text can still reach the two menu items.
constexpr Target t9[] = {{K::MenuItem, "ConcatFiles1", 0}, {K::MenuItem, "ConcatFiles2", 0}, {K::Text, nullptr, 618}};
constexpr Target t10[] = {{K::MenuItem, "SaveConfiguration1", 0}, {K::MenuItem, "SaveConfiguration2", 0}};
constexpr Target t11[] = {{K::MenuItem, "LocalSettings1", 0}};
constexpr Target t12[] = {{K::MenuItem, "DefineDataDirectory1", 0}, {K::MenuItem, "DataDirectory1", 0}};
constexpr Target t13[] = {{K::MenuItem, "TransformtoAtmosphericData1", 0}};
constexpr Target t14[] = {{K::MenuItem, "ASCII1", 0}, {K::MenuItem, "ASCII2", 0}};
constexpr Target t15[] = {{K::MenuItem, "TransformtonetCDF1", 0}, {K::MenuItem, "netCDFConv1", 0}};
constexpr Target t16[] = {{K::MenuItem, "ConvBUFR1", 0}};
constexpr Target t17[] = {{K::MenuItem, "ConvBRT1", 0}, {K::MenuItem, "ConvBRT2", 0}};
constexpr Target t18[] = {{K::MenuItem, "EnterFrequencyShifts1", 0}};
constexpr Target t19[] = {{K::MenuItem, "Quit2", 0}, {K::MenuItem, "Quit", 0}};
constexpr Target t20[] = {{K::MenuItem, "TemperaturProfileChart1", 0}, {K::MenuItem, "OpenTPC1", 0}};
constexpr Target t21[] = {{K::MenuItem, "TempProfBLayer", 0}, {K::MenuItem, "TemperatureProfileChartBoundaryLayer1", 0}};
constexpr Target t22[] = {{K::MenuItem, "HumidityProfileChart1", 0}, {K::MenuItem, "OpenHPC1", 0}};
// The digits at the end of the names follow no pattern: this pair is 1 and 3, the OpenBRT pair
// below is 1 and 2. Copy them from the window, do not count them up.
constexpr Target t23[] = {{K::MenuItem, "OpenLPR1", 0}, {K::MenuItem, "OpenLPR3", 0}};
constexpr Target t24[] = {{K::MenuItem, "OxygenLineChart1", 0}, {K::MenuItem, "OpenO2L1", 0}};
constexpr Target t25[] = {{K::MenuItem, "WaterVapourLineChart1", 0}, {K::MenuItem, "OpenWVL1", 0}};
constexpr Target t26[] = {{K::MenuItem, "OpenBRT1", 0}, {K::MenuItem, "OpenBRT2", 0}};
constexpr Target t27[] = {{K::MenuItem, "BoundaryLayerScanBTChart1", 0}, {K::MenuItem, "BoundaryLayerScan1", 0}};
constexpr Target t28[] = {{K::MenuItem, "LiquidWaterPathLWP1", 0}, {K::MenuItem, "OpenLWP1", 0}};
constexpr Target t29[] = {{K::MenuItem, "MapLWP1", 0}, {K::MenuItem, "MapLWP2", 0}};
constexpr Target t30[] = {{K::MenuItem, "LWPHovm", 0}, {K::MenuItem, "HovLWP1", 0}};
constexpr Target t31[] = {{K::MenuItem, "IntegratedWaterVapourIWV1", 0}, {K::MenuItem, "OpenIWV1", 0}};
constexpr Target t32[] = {{K::MenuItem, "MapIWV1", 0}, {K::MenuItem, "MapIWV2", 0}};
constexpr Target t33[] = {{K::MenuItem, "HovIWV1", 0}, {K::MenuItem, "HovIWV2", 0}};
constexpr Target t34[] = {{K::MenuItem, "OpenDelay1", 0}, {K::MenuItem, "OpenDelay2", 0}};
constexpr Target t35[] = {{K::MenuItem, "InfraredRadiometerData1", 0}, {K::MenuItem, "OpenIRT1", 0}};
constexpr Target t36[] = {{K::MenuItem, "MapIRT1", 0}, {K::MenuItem, "MapIRT2", 0}};
constexpr Target t37[] = {{K::MenuItem, "HovIRT1", 0}, {K::MenuItem, "HovIRT2", 0}};
constexpr Target t38[] = {{K::MenuItem, "OpenCBH1", 0}, {K::MenuItem, "OpenCBH2", 0}, {K::Text, nullptr, 636}};
constexpr Target t39[] = {{K::MenuItem, "MeteorologicalSensors1", 0}, {K::MenuItem, "OpenSENS1", 0}};
constexpr Target t40[] = {{K::MenuItem, "OpenSTA1", 0}, {K::MenuItem, "OpenSTA2", 0}};
constexpr Target t41[] = {{K::MenuItem, "Housekeeping1", 0}, {K::MenuItem, "OpenHKD1", 0}, {K::Text, nullptr, 621}};
// AbsCalHistory1 belongs to this entry, "&Absolute Calibration History", while AbsCalHistory4 is
// listed in t57 under "Automatic Calibration History". Swapping the two would compile and show the
// wrong caption.
constexpr Target t42[] = {{K::MenuItem, "AbsoluteCalibrationHistory1", 0}, {K::MenuItem, "AbsCalHistory1", 0}, {K::Text, nullptr, 641}};
constexpr Target t43[] = {{K::MenuItem, "SerialConfiguration1", 0}, {K::MenuItem, "SerConf", 0}};
constexpr Target t44[] = {{K::MenuItem, "ConnectRadiometers", 0}};
constexpr Target t45[] = {{K::MenuItem, "CutConnection1", 0}};
// One line of the file changes three kinds of target here: two menu items, stored text 644 and the
// title of the window TransData. This is the one Title target in the table, and its name has no
// member part because the window itself is meant.
constexpr Target t46[] = {{K::MenuItem, "TransferDataFiles1", 0}, {K::Text, nullptr, 644}, {K::Title, "TransData", 0}, {K::MenuItem, "DataTrans1", 0}};
constexpr Target t47[] = {{K::MenuItem, "MeasurementDefinition1", 0}, {K::MenuItem, "MeasurementDefinition2", 0}, {K::MenuItem, "MeasureDef", 0}};
constexpr Target t48[] = {{K::MenuItem, "SendConfiguration2", 0}, {K::MenuItem, "SendCFG", 0}};
constexpr Target t49[] = {{K::MenuItem, "LaunchMeasurement1", 0}, {K::MenuItem, "LaunchMeasurement2", 0}};
constexpr Target t50[] = {{K::MenuItem, "StopMeasurement1", 0}, {K::MenuItem, "StopMeasurement2", 0}};
constexpr Target t51[] = {{K::MenuItem, "ContinueMeasurement1", 0}, {K::MenuItem, "ContinueMeasurement2", 0}};
constexpr Target t52[] = {{K::MenuItem, "EndMeasurement1", 0}, {K::MenuItem, "EndMeasurement2", 0}};
constexpr Target t53[] = {{K::MenuItem, "Diagnos", 0}, {K::MenuItem, "ManualControl1", 0}};
constexpr Target t54[] = {{K::MenuItem, "Online1", 0}, {K::MenuItem, "Online", 0}, {K::MenuItem, "Online2", 0}};
constexpr Target t55[] = {{K::MenuItem, "Offline1", 0}, {K::MenuItem, "Offline", 0}, {K::MenuItem, "Offline2", 0}};
constexpr Target t56[] = {{K::MenuItem, "AbsoluteCalibration1", 0}, {K::Text, nullptr, 602}};
constexpr Target t57[] = {{K::MenuItem, "AbsCalHistory4", 0}, {K::MenuItem, "CalHistory1", 0}};
constexpr Target t58[] = {{K::MenuItem, "AdjustAzimuth1", 0}, {K::MenuItem, "AdjustAzimuthtoNorth", 0}};
constexpr Target t59[] = {{K::MenuItem, "Viewer1", 0}, {K::MenuItem, "Viewer2", 0}};
constexpr Target t60[] = {{K::MenuItem, "ActualSamples1", 0}, {K::MenuItem, "ActualSamples2", 0}, {K::Text, nullptr, 617}};
// The names of the languages are translated like other captions. A file without a line for key 1
// 10 1 1 5 leaves "German" standing in English, since the built-in texts come back before the
// lines are applied.
constexpr Target t61[] = {{K::MenuItem, "English1", 0}};
constexpr Target t62[] = {{K::MenuItem, "Chinese1", 0}};
constexpr Target t63[] = {{K::MenuItem, "Spanish1", 0}};
constexpr Target t64[] = {{K::MenuItem, "French1", 0}};
constexpr Target t65[] = {{K::MenuItem, "German1", 0}};
constexpr Target t66[] = {{K::MenuItem, "Italian1", 0}};
constexpr Target t67[] = {{K::MenuItem, "Korean", 0}};

// The second number of a key is the group, the fifth the place in it; the third and fourth are 1
// in every row. Key 1 3 1 1 20 follows the 8 rows of group 1 and the 12 of group 2, so it is row 8
// + 12 + 19 = 39 and names t39. Group 9 has no rows, so the numbers must not be taken as gapless.
// Keys are what translation files refer to: renumbering a row would send existing lines to another
// entry.
constexpr Entry kEntries[] = {
    {{1, 1, 1, 1, 1}, "&Files", t0},
    {{1, 1, 1, 1, 2}, "&Communication", t1},
    {{1, 1, 1, 1, 3}, "&Measurement", t2},
    {{1, 1, 1, 1, 4}, "Co&ntrol", t3},
    {{1, 1, 1, 1, 5}, "Ca&libration", t4},
    {{1, 1, 1, 1, 6}, "&Background Processes", t5},
    {{1, 1, 1, 1, 7}, "Configuration", t6},
    {{1, 1, 1, 1, 8}, "Language", t7},
    {{1, 2, 1, 1, 1}, "&Open File", t8},
    {{1, 2, 1, 1, 2}, "&Concatenate Files", t9},
    {{1, 2, 1, 1, 3}, "&Save Current Configuration", t10},
    {{1, 2, 1, 1, 4}, "&Local Settings (netCDF / BUFR)", t11},
    {{1, 2, 1, 1, 5}, "&Define Data Directories", t12},
    {{1, 2, 1, 1, 6}, "&Transform to Atmospheric Data", t13},
    {{1, 2, 1, 1, 7}, "T&ransform to ASCII", t14},
    {{1, 2, 1, 1, 8}, "Tr&ansform to netCDF", t15},
    {{1, 2, 1, 1, 9}, "Tra&nsform to BUFR", t16},
    {{1, 2, 1, 1, 10}, "&Convert BRT to WVL/OLC", t17},
    {{1, 2, 1, 1, 11}, "&Enter Frequency Shifts", t18},
    {{1, 2, 1, 1, 12}, "Quit", t19},
    {{1, 3, 1, 1, 1}, "&Temperature Profile Chart (Troposphere)", t20},
    {{1, 3, 1, 1, 2}, "Temperature &Profile Chart (Boundary Layer)", t21},
    {{1, 3, 1, 1, 3}, "&Humidity Profile Chart (Troposphere)", t22},
    {{1, 3, 1, 1, 4}, "&Liquid Water Profile Chart (Troposphere)", t23},
    {{1, 3, 1, 1, 5}, "&Oxygen Line Chart", t24},
    {{1, 3, 1, 1, 6}, "&Water Vapour Line Chart", t25},
    {{1, 3, 1, 1, 7}, "B&rightness Temperature Chart", t26},
    {{1, 3, 1, 1, 8}, "&Boundary Layer Scan BT Chart", t27},
    {{1, 3, 1, 1, 9}, "&Liquid Water Path (LWP)", t28},
    {{1, 3, 1, 1, 10}, "2&D LWP Map", t29},
    {{1, 3, 1, 1, 11}, "LWP Hovmoeller Diagram", t30},
    {{1, 3, 1, 1, 12}, "&Integrated Water Vapour (IWV)", t31},
    {{1, 3, 1, 1, 13}, "&2D IWV Map", t32},
    {{1, 3, 1, 1, 14}, "IWV Hovmoeller Diagram", t33},
    {{1, 3, 1, 1, 15}, "A&tmospheric Attenuation", t34},
    {{1, 3, 1, 1, 16}, "I&nfrared Radiometer Data", t35},
    {{1, 3, 1, 1, 17}, "2D IR&T Map", t36},
    {{1, 3, 1, 1, 18}, "IRT Hovmoeller Diagram", t37},
    {{1, 3, 1, 1, 19}, "&Cloud Base Height", t38},
    {{1, 3, 1, 1, 20}, "&Meteorological Sensors", t39},
    {{1, 3, 1, 1, 21}, "&Stability Indices", t40},
    {{1, 3, 1, 1, 22}, "&Housekeeping Data", t41},
    {{1, 3, 1, 1, 23}, "&Absolute Calibration History", t42},
    {{1, 4, 1, 1, 1}, "&Serial Configuration", t43},
    {{1, 4, 1, 1, 2}, "&Connect to Radiometer(s)", t44},
    {{1, 4, 1, 1, 3}, "&Disconnect Host from Radiometer", t45},
    {{1, 4, 1, 1, 4}, "&Transfer Data Files", t46},
    {{1, 5, 1, 1, 1}, "&Measurement Definition", t47},
    {{1, 5, 1, 1, 2}, "Send &Configuration", t48},
    {{1, 5, 1, 1, 3}, "&Start Batch Processing", t49},
    {{1, 5, 1, 1, 4}, "S&top Batch", t50},
    {{1, 5, 1, 1, 5}, "Co&ntinue Halted Batch", t51},
    {{1, 5, 1, 1, 6}, "T&erminate Running Batch", t52},
    {{1, 6, 1, 1, 1}, "&Diagnostics", t53},
    {{1, 6, 1, 1, 2}, "Online", t54},
    {{1, 6, 1, 1, 3}, "Offline", t55},
    {{1, 7, 1, 1, 1}, "&Absolute Calibration", t56},
    {{1, 7, 1, 1, 2}, "Automatic Calibration History", t57},
    {{1, 7, 1, 1, 3}, "Adjusting Azimuth Position", t58},
    {{1, 8, 1, 1, 1}, "&Activate Automatic Viewer", t59},
    {{1, 8, 1, 1, 2}, "&Continuously Generate Files of Current Samples", t60},
    {{1, 10, 1, 1, 1}, "English", t61},
    {{1, 10, 1, 1, 2}, "Chinese", t62},
    {{1, 10, 1, 1, 3}, "Spanish", t63},
    {{1, 10, 1, 1, 4}, "French", t64},
    {{1, 10, 1, 1, 5}, "German", t65},
    {{1, 10, 1, 1, 6}, "Italian", t66},
    {{1, 10, 1, 1, 7}, "Korean", t67},
};

}  // namespace

// This stands outside the unnamed namespace so that other files can reach it. A const at namespace
// scope is still local to its file unless an extern declaration comes first, so the include above
// has to stay ahead of it. The span is built from a constant array and is therefore ready before
// any start-up code runs.
const std::span<const Entry> Section_1_Entries{kEntries};

}  // namespace language
