// The table of the layout's own lines (section 20 of a translation file, see SectionTables.h):
// the texts that no key of sections 1 to 13 names. One row per key, naming the targets that the
// line's text goes to, in order; the rows of an area stay together, in entry order.
// clang-format off
#include "language/SectionTables.h"

namespace language {
namespace {

using K = Target_Kind;
// Area 1, the main window: the tool bar's captions, which stand in for the designs' pictures.
constexpr Target a1_1[] = {{K::Caption, "Form1.ToolLocal", 0}};
constexpr Target a1_2[] = {{K::Caption, "Form1.ToolFolders", 0}};
constexpr Target a1_3[] = {{K::Caption, "Form1.ToolLevel2", 0}};
constexpr Target a1_4[] = {{K::Caption, "Form1.ToolSave", 0}};
constexpr Target a1_5[] = {{K::Caption, "Form1.ToolConcat", 0}};
constexpr Target a1_6[] = {{K::Caption, "Form1.ToolButton20", 0}};
constexpr Target a1_7[] = {{K::Caption, "Form1.ToolShifts", 0}};
constexpr Target a1_8[] = {{K::Caption, "Form1.ToolDisconnect", 0}};
constexpr Target a1_9[] = {{K::Caption, "Form1.ToolSerial", 0}};
constexpr Target a1_10[] = {{K::Caption, "Form1.ToolConnect", 0}};
constexpr Target a1_11[] = {{K::Caption, "Form1.ToolTransfer", 0}};
constexpr Target a1_12[] = {{K::Caption, "Form1.ToolAbsCal", 0}};
constexpr Target a1_13[] = {{K::Caption, "Form1.ToolCalHistory", 0}};
constexpr Target a1_14[] = {{K::Caption, "Form1.ToolAzimuth", 0}};
constexpr Target a1_15[] = {{K::Caption, "Form1.ToolDefine", 0}};
constexpr Target a1_16[] = {{K::Caption, "Form1.ToolSend", 0}};
constexpr Target a1_17[] = {{K::Caption, "Form1.ToolStart", 0}};
constexpr Target a1_18[] = {{K::Caption, "Form1.ToolHalt", 0}};
constexpr Target a1_19[] = {{K::Caption, "Form1.ContButton", 0}};
constexpr Target a1_20[] = {{K::Caption, "Form1.ToolTerminate", 0}};
constexpr Target a1_21[] = {{K::Caption, "Form1.ToolStatus", 0}};
constexpr Target a1_22[] = {{K::Caption, "Form1.ToolHideStatus", 0}};
constexpr Target a1_23[] = {{K::Caption, "Form1.ToolDiagnostics", 0}};
constexpr Target a1_24[] = {{K::Caption, "Form1.ToolViewer", 0}};
constexpr Target a1_25[] = {{K::Caption, "Form1.ToolSamples", 0}};
constexpr Target a1_26[] = {{K::Caption, "Form1.ToolInstrument", 0}};
constexpr Target a1_27[] = {{K::Caption, "Form1.ToolWeb", 0}};
constexpr Target a1_28[] = {{K::Caption, "Form1.ToolSize", 0}};
// Area 6, the replay: the refusals of a start, which its window shows.
constexpr Target a6_1[] = {{K::Text, nullptr, 775}};
constexpr Target a6_2[] = {{K::Text, nullptr, 776}};
constexpr Target a6_3[] = {{K::Text, nullptr, 777}};
constexpr Target a6_4[] = {{K::Text, nullptr, 778}};
constexpr Target a6_5[] = {{K::Text, nullptr, 779}};
constexpr Target a6_6[] = {{K::Text, nullptr, 780}};

constexpr Entry kEntries[] = {
    {{20, 0, 1, 0, 1}, "Local", a1_1},
    {{20, 0, 1, 0, 2}, "Folders", a1_2},
    {{20, 0, 1, 0, 3}, "Level 2", a1_3},
    {{20, 0, 1, 0, 4}, "Save", a1_4},
    {{20, 0, 1, 0, 5}, "Concat.", a1_5},
    {{20, 0, 1, 0, 6}, "Open", a1_6},
    {{20, 0, 1, 0, 7}, "Shifts", a1_7},
    {{20, 0, 1, 0, 8}, "Disconnect", a1_8},
    {{20, 0, 1, 0, 9}, "Serial", a1_9},
    {{20, 0, 1, 0, 10}, "Connect", a1_10},
    {{20, 0, 1, 0, 11}, "Transfer", a1_11},
    {{20, 0, 1, 0, 12}, "Abs. Cal.", a1_12},
    {{20, 0, 1, 0, 13}, "Cal. History", a1_13},
    {{20, 0, 1, 0, 14}, "Azimuth", a1_14},
    {{20, 0, 1, 0, 15}, "Define", a1_15},
    {{20, 0, 1, 0, 16}, "Send", a1_16},
    {{20, 0, 1, 0, 17}, "Start", a1_17},
    {{20, 0, 1, 0, 18}, "Halt", a1_18},
    {{20, 0, 1, 0, 19}, "Continue", a1_19},
    {{20, 0, 1, 0, 20}, "Terminate", a1_20},
    {{20, 0, 1, 0, 21}, "Status", a1_21},
    {{20, 0, 1, 0, 22}, "Hide Status", a1_22},
    {{20, 0, 1, 0, 23}, "Diagnostics", a1_23},
    {{20, 0, 1, 0, 24}, "Viewer", a1_24},
    {{20, 0, 1, 0, 25}, "Samples", a1_25},
    {{20, 0, 1, 0, 26}, "Instrument", a1_26},
    {{20, 0, 1, 0, 27}, "Web", a1_27},
    {{20, 0, 1, 0, 28}, "Size", a1_28},
    {{20, 0, 6, 0, 1}, "A measurement is running: the replay cannot start.", a6_1},
    {{20, 0, 6, 0, 2}, "Choose at least one product to replay.", a6_2},
    {{20, 0, 6, 0, 3}, "The source directory does not exist.", a6_3},
    {{20, 0, 6, 0, 4}, "The target directory does not exist.", a6_4},
    {{20, 0, 6, 0, 5}, "Source and target directory must lie apart.", a6_5},
    {{20, 0, 6, 0, 6}, "The source must lie apart from the data directory.", a6_6},
};

}  // namespace

const std::span<const Entry> Section_20_Entries{kEntries};

}  // namespace language
