// The table of section 8 of a translation file: window titles, hints and dialog titles. One row per key,
// naming the targets that the line's text goes to, in order. A window's new control joins by a row here and a
// member of that name (language/WindowTargetRows.cpp).
// clang-format off
#include "language/SectionTables.h"

namespace language {
namespace {

using K = Target_Kind;
// Each array is the target list of one row in kEntries. A target has a kind, a name and a number:
// Format and Text entries leave the name null and use the number, while Title, Hint, Caption and
// DialogTitle entries use the name and leave the number 0. This first list belongs to key 1, "%s%s
// (Version %4.2f-%d), Radiometer:%s". In printf notation that takes two strings, a double, an int
// and a string, so "A", "B", 9.1, 3, "X" would give "AB (Version 9.10-3), Radiometer:X".
constexpr Target t0[] = {{K::Format, nullptr, 20}};
// The shorter variant of the row before: its text lacks the "-%d" part, so it takes one argument
// fewer. The two have separate numbers, 20 and 21, because their argument lists are not
// interchangeable.
constexpr Target t1[] = {{K::Format, nullptr, 21}};
// The index of a list is not its key. Keys 3 to 5 have no row, so t2 serves key 6, and the
// distance stays 4 up to t31, which serves key 35. Title takes a bare window name, while Hint
// takes "Window.Member". Both are plain strings, so renaming a control without editing its string
// here still compiles in this table.
constexpr Target t2[] = {{K::Title, "LocSet", 0}, {K::Hint, "Form1.LocalSettings", 0}};
constexpr Target t3[] = {{K::Title, "DefDatDir", 0}, {K::Hint, "Form1.DataDirectory", 0}};
constexpr Target t4[] = {{K::Title, "TransTBtoAD", 0}, {K::Hint, "Form1.TransLev2", 0}};
constexpr Target t5[] = {{K::Hint, "Form1.SaveConfiguration", 0}};
constexpr Target t6[] = {{K::Title, "ConcatFil", 0}, {K::Hint, "Form1.ConcatFiles", 0}};
// A hint with no title beside it: the text "Open Data Files" goes to the button alone, and no
// window title changes with this key.
constexpr Target t7[] = {{K::Hint, "Form1.ToolButton20", 0}};
// One text serves two uses, the numbered Text 282 and the hint of Form1.ASCII. A translator's
// wording for key 12 therefore has to fit both places. Text numbers 282 to 285 run through this
// list and the next three.
constexpr Target t8[] = {{K::Text, nullptr, 282}, {K::Hint, "Form1.ASCII", 0}};
constexpr Target t9[] = {{K::Text, nullptr, 283}, {K::Hint, "Form1.ConvNetCDF", 0}};
constexpr Target t10[] = {{K::Text, nullptr, 284}, {K::Hint, "Form1.ConvBUFR", 0}};
constexpr Target t11[] = {{K::Text, nullptr, 285}, {K::Hint, "Form1.ConvBRT", 0}};
constexpr Target t12[] = {{K::Title, "FrequencyShift", 0}, {K::Hint, "Form1.FreqShift", 0}};
constexpr Target t13[] = {{K::Hint, "Form1.CutConnection", 0}};
constexpr Target t14[] = {{K::Title, "DefComPorts", 0}, {K::Hint, "Form1.SerConf", 0}};
constexpr Target t15[] = {{K::Hint, "Form1.Connect", 0}};
constexpr Target t16[] = {{K::Hint, "Form1.DataTrans", 0}};
constexpr Target t17[] = {{K::Title, "AbsCal", 0}, {K::Hint, "Form1.AbsolutCal", 0}};
// Three targets share one line of text. The numbered Text comes last here, whereas t8 to t11 put
// it first; targets are named in order, so keep the sequence when adding to a list.
constexpr Target t18[] = {{K::Title, "InspCals", 0}, {K::Hint, "Form1.CalHistory", 0}, {K::Text, nullptr, 637}};
constexpr Target t19[] = {{K::Title, "AzimuthAdjustment", 0}, {K::Hint, "Form1.AdjustAzimuth", 0}, {K::Text, nullptr, 824}};
// Format does not imply that the text has conversions: key 24 is plain wording without a percent
// sign, yet it also fills Format 45. That number follows 44 in t66, far below, so look through the
// whole table before taking a new number.
constexpr Target t20[] = {{K::Title, "MeasDef", 0}, {K::Hint, "Form1.MeasureDef", 0}, {K::Format, nullptr, 45}};
constexpr Target t21[] = {{K::Title, "SendMDB", 0}, {K::Hint, "Form1.SendCFG", 0}};
constexpr Target t22[] = {{K::Hint, "Form1.LaunchMeasurement", 0}};
constexpr Target t23[] = {{K::Hint, "Form1.StopMeasurement", 0}};
constexpr Target t24[] = {{K::Hint, "Form1.ContinueMeasurement", 0}};
constexpr Target t25[] = {{K::Hint, "Form1.EndMeasurement", 0}};
constexpr Target t26[] = {{K::Hint, "Form1.Online", 0}};
constexpr Target t27[] = {{K::Hint, "Form1.Offline", 0}};
constexpr Target t28[] = {{K::Title, "Diag", 0}, {K::Hint, "Form1.ManualControl", 0}};
constexpr Target t29[] = {{K::Title, "AutoViewer", 0}, {K::Hint, "Form1.Viewer", 0}};
constexpr Target t30[] = {{K::Title, "ContFileGeneration", 0}, {K::Hint, "Form1.ActualSamples", 0}};
constexpr Target t31[] = {{K::Hint, "Form1.ChangeInstr", 0}};
// Key 36 has no row, so the distance between index and key grows from 4 to 5 here: t32 serves key
// 37. Key 38 is absent too, which makes it 6 from t33 (key 39) onward.
constexpr Target t32[] = {{K::Title, "InternetSite", 0}, {K::Hint, "Form1.InterSite", 0}};
constexpr Target t33[] = {{K::Title, "AppSize", 0}, {K::Hint, "Form1.ScreenSize", 0}};
constexpr Target t34[] = {{K::Title, "Filter", 0}};
// The text for key 41 is "Load " with a trailing blank inside the literal. The blank is part of
// what reaches Text 286, so trimming it while tidying the table would change the result.
constexpr Target t35[] = {{K::Text, nullptr, 286}};
// From here to t51 the Format numbers rise by one per list, 22 to 37. Most of these texts end in
// "<%s>", a placeholder for one string. The same unfilled text is also named for the window's
// Title, so both targets are fed from one wording, and a translation has to keep the single %s to
// remain usable as a format.
constexpr Target t36[] = {{K::Format, nullptr, 22}, {K::Title, "TempProf", 0}};
constexpr Target t37[] = {{K::Format, nullptr, 23}, {K::Title, "TempProfB", 0}};
constexpr Target t38[] = {{K::Format, nullptr, 24}};
constexpr Target t39[] = {{K::Format, nullptr, 25}, {K::Title, "HPCDisp", 0}};
constexpr Target t40[] = {{K::Format, nullptr, 26}, {K::Title, "LWProf", 0}};
constexpr Target t41[] = {{K::Format, nullptr, 27}, {K::Title, "O2LDisp", 0}};
constexpr Target t42[] = {{K::Format, nullptr, 28}, {K::Title, "WVLDisp", 0}};
constexpr Target t43[] = {{K::Format, nullptr, 29}, {K::Title, "BRTDisp", 0}};
constexpr Target t44[] = {{K::Format, nullptr, 30}, {K::Title, "BLBDisplay", 0}};
constexpr Target t45[] = {{K::Format, nullptr, 31}, {K::Title, "LWPDisp", 0}};
constexpr Target t46[] = {{K::Format, nullptr, 32}};
constexpr Target t47[] = {{K::Format, nullptr, 33}, {K::Title, "IWVDisp", 0}};
constexpr Target t48[] = {{K::Format, nullptr, 34}, {K::Title, "LWP3D", 0}};
constexpr Target t49[] = {{K::Format, nullptr, 35}, {K::Caption, "LWP3D.OpenDialog1", 0}};
constexpr Target t50[] = {{K::Format, nullptr, 36}, {K::Title, "IWV3D", 0}};
constexpr Target t51[] = {{K::Format, nullptr, 37}, {K::Caption, "IWV3D.OpenDialog1", 0}};
constexpr Target t52[] = {{K::Title, "DispHovLWP", 0}};
constexpr Target t53[] = {{K::DialogTitle, "DispHovLWP.OpenDialog1", 0}};
constexpr Target t54[] = {{K::Title, "DispHovIWV", 0}};
constexpr Target t55[] = {{K::DialogTitle, "DispHovIWV.OpenDialog1", 0}};
constexpr Target t56[] = {{K::Title, "DispHovIRT", 0}};
// The dialogs of two windows share this text, so "Load IRT Data File" is translated once. The LWP
// and IWV counterparts are split instead: DispHovLWP uses key 59 and LWP3D key 55, DispHovIWV key
// 61 and IWV3D key 57.
constexpr Target t57[] = {{K::DialogTitle, "DispHovIRT.OpenDialog1", 0}, {K::DialogTitle, "IRT3D.OpenDialog1", 0}};
constexpr Target t58[] = {{K::Format, nullptr, 38}, {K::Title, "IRT3D", 0}};
// One row reaches four dialogs in four windows, among them one on Form1. A further window with an
// obstacle dialog can join by another target in this list; it needs no key of its own and no new
// line in the translation files.
constexpr Target t59[] = {{K::DialogTitle, "LWP3D.ObstacleLoad", 0}, {K::DialogTitle, "IWV3D.ObstacleLoad", 0}, {K::DialogTitle, "IRT3D.ObstacleLoad", 0}, {K::DialogTitle, "Form1.OpenObstacleFile", 0}};
constexpr Target t60[] = {{K::DialogTitle, "LWP3D.SaveDialog1", 0}, {K::DialogTitle, "IWV3D.SaveDialog1", 0}, {K::DialogTitle, "IRT3D.SaveDialog1", 0}};
// The run of Format numbers resumes after t58 took 38: t61 to t66 hold 39 to 44. Each number is
// used once in this table, and a duplicate would make two keys compete for the same format.
constexpr Target t61[] = {{K::Format, nullptr, 39}, {K::Title, "IRTDisp", 0}};
constexpr Target t62[] = {{K::Format, nullptr, 40}, {K::Title, "DLYDisp", 0}};
constexpr Target t63[] = {{K::Format, nullptr, 41}, {K::Title, "DispCBH", 0}};
constexpr Target t64[] = {{K::Format, nullptr, 42}, {K::Title, "SENSDisp", 0}};
constexpr Target t65[] = {{K::Format, nullptr, 43}, {K::Title, "BTDisp", 0}};
constexpr Target t66[] = {{K::Format, nullptr, 44}, {K::Title, "HKDDisp", 0}};
constexpr Target t67[] = {{K::Title, "AbsCalHis", 0}};
constexpr Target t68[] = {{K::DialogTitle, "AbsCalHis.OpenDialog1", 0}};
constexpr Target t69[] = {{K::Title, "RS", 0}};
constexpr Target t70[] = {{K::DialogTitle, "RS.OpenRSFile", 0}};
constexpr Target t71[] = {{K::Text, nullptr, 287}};
constexpr Target t72[] = {{K::Text, nullptr, 288}};
constexpr Target t73[] = {{K::Text, nullptr, 289}};
constexpr Target t74[] = {{K::Text, nullptr, 290}};
constexpr Target t75[] = {{K::Text, nullptr, 291}};
constexpr Target t76[] = {{K::Text, nullptr, 292}};
// Caption names a control inside a window by the dotted form, as Hint does. This list and the next
// give the two YAxis labels their wording for the lower and upper limit.
constexpr Target t77[] = {{K::Caption, "YAxis.Label3", 0}};
constexpr Target t78[] = {{K::Caption, "YAxis.Label4", 0}};
constexpr Target t79[] = {{K::Title, "CommunicationError", 0}};
// In the lists from here to t96, windows ending in Single1 get a profile title and those ending in
// Single2 a time series title. For example, TPCSingle1 is served by key 86 and TPCSingle2 by key
// 92.
constexpr Target t80[] = {{K::Title, "TPCSingle1", 0}};
constexpr Target t81[] = {{K::Title, "TPBSingle1", 0}};
constexpr Target t82[] = {{K::Text, nullptr, 293}};
// The title of HPCDisp is also a target of t39, where key 45 supplies "Relative Humidity Profiles
// <%s>", while this key supplies "Relative Humidity Profile". Two rows thus address one title with
// different texts, so the order in which rows are applied decides which one remains.
constexpr Target t83[] = {{K::Text, nullptr, 294}, {K::Title, "HPCSingle1", 0}, {K::Title, "HPCDisp", 0}};
constexpr Target t84[] = {{K::Text, nullptr, 295}};
constexpr Target t85[] = {{K::Text, nullptr, 296}, {K::Title, "HPCSingle2", 0}};
constexpr Target t86[] = {{K::Title, "TPCSingle2", 0}};
constexpr Target t87[] = {{K::Title, "TPBSingle2", 0}};
constexpr Target t88[] = {{K::Title, "ATNSingle2", 0}};
constexpr Target t89[] = {{K::Title, "BLBSingle1", 0}};
constexpr Target t90[] = {{K::Title, "BLBSingle2", 0}};
constexpr Target t91[] = {{K::Title, "BRTSingle1", 0}};
constexpr Target t92[] = {{K::Title, "BRTSingle2", 0}};
constexpr Target t93[] = {{K::Title, "O2LSingle1", 0}};
constexpr Target t94[] = {{K::Title, "O2LSingle2", 0}};
constexpr Target t95[] = {{K::Title, "WVLSingle1", 0}};
constexpr Target t96[] = {{K::Title, "WVLSingle2", 0}};
constexpr Target t97[] = {{K::DialogTitle, "SendMDB.OpenBatchFile", 0}};
constexpr Target t98[] = {{K::DialogTitle, "TransTBtoAD.SaveDialog1", 0}};
constexpr Target t99[] = {{K::DialogTitle, "ConcatFil.SaveDialog1", 0}};
constexpr Target t100[] = {{K::DialogTitle, "EditRetrievalFile.OpenRetFile", 0}};
constexpr Target t101[] = {{K::DialogTitle, "EditRetrievalFile.OpenMatrix", 0}};
constexpr Target t102[] = {{K::DialogTitle, "MeasDef.OpenMDF", 0}};
// Numbered texts stand among dialog titles here: 304 and 305 come before the two batch dialogs,
// and 306 to 309 follow them. The lists keep key order rather than grouping by kind.
constexpr Target t103[] = {{K::Text, nullptr, 304}};
constexpr Target t104[] = {{K::Text, nullptr, 305}};
constexpr Target t105[] = {{K::DialogTitle, "MeasDef.OpenBatch", 0}};
constexpr Target t106[] = {{K::DialogTitle, "MeasDef.SaveBatch", 0}};
constexpr Target t107[] = {{K::Text, nullptr, 306}};
constexpr Target t108[] = {{K::Text, nullptr, 307}};
constexpr Target t109[] = {{K::Text, nullptr, 308}};
constexpr Target t110[] = {{K::Text, nullptr, 309}};
constexpr Target t111[] = {{K::DialogTitle, "FrequencyShift.OpenDialog1", 0}};
constexpr Target t112[] = {{K::DialogTitle, "FrequencyShift.SaveDialog1", 0}};
constexpr Target t113[] = {{K::DialogTitle, "Filter.SaveDialog1", 0}};
// Keys 120 and 121 have no row, so the distance between index and key becomes 8: t114 serves key
// 122 and t122 serves key 130. Text numbers also jump, from 309 to 592.
constexpr Target t114[] = {{K::Text, nullptr, 592}};
constexpr Target t115[] = {{K::Text, nullptr, 593}};
constexpr Target t116[] = {{K::Text, nullptr, 594}};
constexpr Target t117[] = {{K::Text, nullptr, 595}};
constexpr Target t118[] = {{K::Text, nullptr, 596}};
constexpr Target t119[] = {{K::Text, nullptr, 597}};
// The texts of this list and the next two hold one "%4.1f", which takes a double and pads to at
// least four characters: 30 gives "30.0" and 5 gives " 5.0". The degree sign after it is outside
// ASCII, so its bytes depend on the encoding used for this source; keep that encoding when saving.
constexpr Target t120[] = {{K::Format, nullptr, 78}};
constexpr Target t121[] = {{K::Format, nullptr, 79}};
constexpr Target t122[] = {{K::Format, nullptr, 80}};

// Each row joins a five-part key, the English text and one target list. The first four parts are
// 8, 0, 0, 0 throughout, and the last rises from 1 to 130 with gaps and no repeats. Pair a new row
// with its own list by name, since a wrong tN compiles and sends the text elsewhere. The lists
// must stay at namespace scope or otherwise static, because a constexpr row may refer only to
// objects with static storage.
constexpr Entry kEntries[] = {
    {{8, 0, 0, 0, 1}, "%s%s (Version %4.2f-%d), Radiometer:%s", t0},
    {{8, 0, 0, 0, 2}, "%s%s (Version %4.2f), Radiometer:%s", t1},
    {{8, 0, 0, 0, 6}, "Local Settings", t2},
    {{8, 0, 0, 0, 7}, "Directories and Data Formats", t3},
    {{8, 0, 0, 0, 8}, "Brightness Temperature Data --> Atmospheric Data     (Level 1 --> Level 2)", t4},
    {{8, 0, 0, 0, 9}, "Save Current Configuration", t5},
    {{8, 0, 0, 0, 10}, "Concatenate Data Files", t6},
    {{8, 0, 0, 0, 11}, "Open Data Files", t7},
    {{8, 0, 0, 0, 12}, "Convert Binary to ASCII Format", t8},
    {{8, 0, 0, 0, 13}, "Convert Binary to netCDF Format", t9},
    {{8, 0, 0, 0, 14}, "Convert Binary to BUFR Format", t10},
    {{8, 0, 0, 0, 15}, "Split BRT to WVL and OLC", t11},
    {{8, 0, 0, 0, 16}, "Freq. Shifts (O2 Line)", t12},
    {{8, 0, 0, 0, 17}, "Cut Connection to Radiometer", t13},
    {{8, 0, 0, 0, 18}, "Define Serial / TCP-IP Interfaces", t14},
    {{8, 0, 0, 0, 19}, "Connect to Radiometer", t15},
    {{8, 0, 0, 0, 20}, "Copy Files between Host and Radiometer PC", t16},
    {{8, 0, 0, 0, 21}, "Absolute Calibration", t17},
    {{8, 0, 0, 0, 22}, "Inspect Calibration History", t18},
    {{8, 0, 0, 0, 23}, "Azimuth Adjustment", t19},
    {{8, 0, 0, 0, 24}, "Definition of Measurement and Calibration Parameters", t20},
    {{8, 0, 0, 0, 25}, "Send Measurement Configuration", t21},
    {{8, 0, 0, 0, 26}, "Start Measurement Processing", t22},
    {{8, 0, 0, 0, 27}, "Halt Running Measurement", t23},
    {{8, 0, 0, 0, 28}, "Continue Interrupted Measurement", t24},
    {{8, 0, 0, 0, 29}, "Terminate Running Measurement", t25},
    {{8, 0, 0, 0, 30}, "Aquire Status Data", t26},
    {{8, 0, 0, 0, 31}, "Disable Status Data Display", t27},
    {{8, 0, 0, 0, 32}, "Diagnostics and Manual Control", t28},
    {{8, 0, 0, 0, 33}, "Auto Viewer Setup", t29},
    {{8, 0, 0, 0, 34}, "Continuous File Generation of Current Samples", t30},
    {{8, 0, 0, 0, 35}, "Change Instrument", t31},
    {{8, 0, 0, 0, 37}, "Internet Site", t32},
    {{8, 0, 0, 0, 39}, "Application Size", t33},
    {{8, 0, 0, 0, 40}, "Data Filter Functions", t34},
    {{8, 0, 0, 0, 41}, "Load ", t35},
    {{8, 0, 0, 0, 42}, "Temperature Profiles (Full Troposphere)  <%s>", t36},
    {{8, 0, 0, 0, 43}, "Temperature Profiles (Boundary Layer)  <%s>", t37},
    {{8, 0, 0, 0, 44}, "Absolute Humidity Profiles  <%s>", t38},
    {{8, 0, 0, 0, 45}, "Relative Humidity Profiles  <%s>", t39},
    {{8, 0, 0, 0, 46}, "Liquid Water Profiles  <%s>", t40},
    {{8, 0, 0, 0, 47}, "Oxygen Line Chart  <%s>", t41},
    {{8, 0, 0, 0, 48}, "Water Vapour Line Chart  <%s>", t42},
    {{8, 0, 0, 0, 49}, "Brightness Temperature Chart  <%s>", t43},
    {{8, 0, 0, 0, 50}, "Boundary Layer Scan BT Chart  <%s>", t44},
    {{8, 0, 0, 0, 51}, "LWP Chart [g/m^2]  <%s>", t45},
    {{8, 0, 0, 0, 52}, "IWV Chart [kg/m^2]  <%s>", t46},
    {{8, 0, 0, 0, 53}, "Wet Delay [mm]  <%s>", t47},
    {{8, 0, 0, 0, 54}, "Normalized LWP Map  <%s>", t48},
    {{8, 0, 0, 0, 55}, "Load BRT or LWP Data File", t49},
    {{8, 0, 0, 0, 56}, "Normalized IWV Map  <%s>", t50},
    {{8, 0, 0, 0, 57}, "Load BRT or IWV Data File", t51},
    {{8, 0, 0, 0, 58}, "LWP Hovmoeller Diagram", t52},
    {{8, 0, 0, 0, 59}, "Load LWP Data File", t53},
    {{8, 0, 0, 0, 60}, "IWV Hovmoeller Diagram ", t54},
    {{8, 0, 0, 0, 61}, "Load IWV Data File", t55},
    {{8, 0, 0, 0, 62}, "IRT Hovmoeller Diagram ", t56},
    {{8, 0, 0, 0, 63}, "Load IRT Data File", t57},
    {{8, 0, 0, 0, 64}, "IRT Map  <%s>", t58},
    {{8, 0, 0, 0, 65}, "Load Obstacle Pattern", t59},
    {{8, 0, 0, 0, 66}, "", t60},
    {{8, 0, 0, 0, 67}, "IRT Chart  <%s>", t61},
    {{8, 0, 0, 0, 68}, "Attenuation Chart  <%s>", t62},
    {{8, 0, 0, 0, 69}, "Cloud Base Height Chart  <%s>", t63},
    {{8, 0, 0, 0, 70}, "Surface Sensor Chart  <%s>", t64},
    {{8, 0, 0, 0, 71}, "Stability Indices Chart  <%s>", t65},
    {{8, 0, 0, 0, 72}, "Housekeeping Data (HKD)  <%s>", t66},
    {{8, 0, 0, 0, 73}, "Absolute Calibration History", t67},
    {{8, 0, 0, 0, 74}, "Load Calibration History File", t68},
    {{8, 0, 0, 0, 75}, "Radiosonde File Format", t69},
    {{8, 0, 0, 0, 76}, "Load Radiosonde Data File", t70},
    {{8, 0, 0, 0, 77}, "Color Axis", t71},
    {{8, 0, 0, 0, 78}, "Temp. Axis", t72},
    {{8, 0, 0, 0, 79}, "IWV Y-Axis", t73},
    {{8, 0, 0, 0, 80}, "LWP Y-Axis", t74},
    {{8, 0, 0, 0, 81}, "Abs. Hum. Axis", t75},
    {{8, 0, 0, 0, 82}, "Rel. Hum. Axis", t76},
    {{8, 0, 0, 0, 83}, "Y-Axis Min.:", t77},
    {{8, 0, 0, 0, 84}, "Y-Axis Max.:", t78},
    {{8, 0, 0, 0, 85}, "Radiometer Communication Error", t79},
    {{8, 0, 0, 0, 86}, "Temperature Profile (Full Troposphere)", t80},
    {{8, 0, 0, 0, 87}, "Temperature Profile (Boundary Layer)", t81},
    {{8, 0, 0, 0, 88}, "Absolute Humidity Profile", t82},
    {{8, 0, 0, 0, 89}, "Relative Humidity Profile", t83},
    {{8, 0, 0, 0, 90}, "Absolute Humidity Time Series", t84},
    {{8, 0, 0, 0, 91}, "Relative Humidity Time Series", t85},
    {{8, 0, 0, 0, 92}, "Temperature Time Series (Full Troposphere)", t86},
    {{8, 0, 0, 0, 93}, "Temperature Time Series (Boundary Layer)", t87},
    {{8, 0, 0, 0, 94}, "Attenuation Time Series", t88},
    {{8, 0, 0, 0, 95}, "Boundary Layer Scan BT Profile", t89},
    {{8, 0, 0, 0, 96}, "Boundary Layer Scan Time Series", t90},
    {{8, 0, 0, 0, 97}, "Brightness Temperature Profile", t91},
    {{8, 0, 0, 0, 98}, "Brightness Temperature Time Series", t92},
    {{8, 0, 0, 0, 99}, "Oxygen Line Profile", t93},
    {{8, 0, 0, 0, 100}, "Oxygen Line Time Series", t94},
    {{8, 0, 0, 0, 101}, "Water Vapour Line Profile", t95},
    {{8, 0, 0, 0, 102}, "Water Vapour Line Time Series", t96},
    {{8, 0, 0, 0, 103}, "Open Configuration / Batch File", t97},
    {{8, 0, 0, 0, 104}, "Save Level 2 File", t98},
    {{8, 0, 0, 0, 105}, "Save Concatenated File", t99},
    {{8, 0, 0, 0, 106}, "", t100},
    {{8, 0, 0, 0, 107}, "", t101},
    {{8, 0, 0, 0, 108}, "Open Measurement Definition File", t102},
    {{8, 0, 0, 0, 109}, "Save Measurement Definition File", t103},
    {{8, 0, 0, 0, 110}, "Save Measurement Definition File (ASCII)", t104},
    {{8, 0, 0, 0, 111}, "Load Measurement Definition Batch File", t105},
    {{8, 0, 0, 0, 112}, "Save Measurement Definition Batch File", t106},
    {{8, 0, 0, 0, 113}, "Open Existing Sensor Calibration File", t107},
    {{8, 0, 0, 0, 114}, "Open Detector Voltage File", t108},
    {{8, 0, 0, 0, 115}, "Save Sensor Calibration File", t109},
    {{8, 0, 0, 0, 116}, "Save Detector Voltage File", t110},
    {{8, 0, 0, 0, 117}, "Load Filter Adjustment File", t111},
    {{8, 0, 0, 0, 118}, "Save Filter Adjustment File", t112},
    {{8, 0, 0, 0, 119}, "Save Filtered File", t113},
    {{8, 0, 0, 0, 122}, "IWV Time Series", t114},
    {{8, 0, 0, 0, 123}, "LWP Time Series", t115},
    {{8, 0, 0, 0, 124}, "IRT Time Series", t116},
    {{8, 0, 0, 0, 125}, "IWV Azimuth Scan", t117},
    {{8, 0, 0, 0, 126}, "LWP Azimuth Scan", t118},
    {{8, 0, 0, 0, 127}, "IRT Azimuth Scan", t119},
    {{8, 0, 0, 0, 128}, "IWV Hovmoeller Diagram (Elevation: %4.1f°)", t120},
    {{8, 0, 0, 0, 129}, "LWP Hovmoeller Diagram (Elevation: %4.1f°)", t121},
    {{8, 0, 0, 0, 130}, "IRT Hovmoeller Diagram (Elevation: %4.1f°)", t122},
};

}  // namespace

// The rows have internal linkage, so other code reaches them through this span. It takes its
// length from the array, and a new row needs no count changed. It copies nothing, which is sound
// because kEntries lives for the whole program. A const object at namespace scope is internal by
// default, so sharing this name across source files depends on an earlier extern declaration being
// visible here.
const std::span<const Entry> Section_8_Entries{kEntries};

}  // namespace language
