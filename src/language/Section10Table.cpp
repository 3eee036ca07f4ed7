// The table of section 10 of a translation file: questions. One row per key, naming the targets
// that the line's text goes to, in order. A window's new control joins by a row here and a
// member of that name (language/WindowTargetRows.cpp).
// clang-format off
#include "language/SectionTables.h"

namespace language {
namespace {

using K = Target_Kind;
// Each array is the target list of one row of kEntries, and the row picks it up by name: t0 goes
// with key 1, t1 with key 2, so the index runs one behind the key. All arrays have the same
// element type, so a row that names the wrong one still compiles and sends its text to another
// row's target. Text and Format targets are known by number alone; the null pointer fills the
// place where other kinds name a control.
constexpr Target t0[] = {{K::Text, nullptr, 651}};
constexpr Target t1[] = {{K::Text, nullptr, 652}};
constexpr Target t2[] = {{K::Text, nullptr, 653}};
constexpr Target t3[] = {{K::Text, nullptr, 654}};
constexpr Target t4[] = {{K::Text, nullptr, 655}};
constexpr Target t5[] = {{K::Text, nullptr, 656}};
constexpr Target t6[] = {{K::Text, nullptr, 657}};
constexpr Target t7[] = {{K::Text, nullptr, 658}};
// The question of key 9 holds a %s for a file name, and its target is of kind Format instead of
// Text. Format targets count in a run of their own, 81 here and 82 at t27, so the text numbers go
// on with 659 in the next line as if this row were not there.
constexpr Target t8[] = {{K::Format, nullptr, 81}};
constexpr Target t9[] = {{K::Text, nullptr, 659}};
constexpr Target t10[] = {{K::Text, nullptr, 660}};
constexpr Target t11[] = {{K::Text, nullptr, 661}};
constexpr Target t12[] = {{K::Text, nullptr, 662}};
constexpr Target t13[] = {{K::Text, nullptr, 663}};
constexpr Target t14[] = {{K::Text, nullptr, 664}};
constexpr Target t15[] = {{K::Text, nullptr, 665}};
constexpr Target t16[] = {{K::Text, nullptr, 666}};
constexpr Target t17[] = {{K::Text, nullptr, 667}};
constexpr Target t18[] = {{K::Text, nullptr, 668}};
constexpr Target t19[] = {{K::Text, nullptr, 669}};
constexpr Target t20[] = {{K::Text, nullptr, 670}};
constexpr Target t21[] = {{K::Text, nullptr, 671}};
constexpr Target t22[] = {{K::Text, nullptr, 672}};
constexpr Target t23[] = {{K::Text, nullptr, 673}};
constexpr Target t24[] = {{K::Text, nullptr, 674}};
constexpr Target t25[] = {{K::Text, nullptr, 675}};
constexpr Target t26[] = {{K::Text, nullptr, 676}};
// Key 28 is the table's other question with a %s, here in its second part. By printf's rules the
// conversion takes one string argument, so a translated line has to keep exactly one %s.
constexpr Target t27[] = {{K::Format, nullptr, 82}};
constexpr Target t28[] = {{K::Text, nullptr, 677}};
constexpr Target t29[] = {{K::Text, nullptr, 678}};
constexpr Target t30[] = {{K::Text, nullptr, 679}};
constexpr Target t31[] = {{K::Text, nullptr, 680}};
constexpr Target t32[] = {{K::Text, nullptr, 681}};

// Every question has three parts with two bars between them: two message lines and a short heading
// such as Overwrite. Where one message line is enough, the middle part is a single blank, as in
// key 1: the question, a blank, then Overwrite. Leaving the blank out together with its bar would
// move the heading into the second place.
constexpr Entry kEntries[] = {
    {{10, 0, 0, 0, 1}, "Are you sure to overwrite the current location entry?| |Overwrite", t0},
    {{10, 0, 0, 0, 2}, "Are you sure to delete the current location entry?| |Delete", t1},
    {{10, 0, 0, 0, 3}, "Do you really want to change|the current settings?|Change Sky Tipping Settings", t2},
    {{10, 0, 0, 0, 4}, "Do you really want to change|the current settings?|Change Standard Cal. Settings", t3},
    {{10, 0, 0, 0, 5}, "Do you want to reset 24h displays?| |Reset Displays", t4},
    {{10, 0, 0, 0, 6}, "Do you really want to stop the|AutoViewer process?|Terminate AutoViewer", t5},
    {{10, 0, 0, 0, 7}, "You really want to terminate|the file concatenation process?|Terminate", t6},
    {{10, 0, 0, 0, 8}, "Do you want to overwrite all|Editor entries?|Overwrite Editor Content", t7},
    {{10, 0, 0, 0, 9}, "Retrieval File '%s' already exists!|Overwrite it?|Overwrite Retrieval File", t8},
    {{10, 0, 0, 0, 10}, "Really want to overwrite current calibration parameters|in host memory?|Overwrite", t9},
    {{10, 0, 0, 0, 11}, "Are you sure to reset the embedded radiometer PC?|The connection to the host will be terminated.|Reboot Radiometer PC", t10},
    {{10, 0, 0, 0, 12}, "Are you sure to reset the Slave embedded radiometer PC?|The connection to the Slave will be terminated.|Reboot Slave PC", t11},
    {{10, 0, 0, 0, 13}, "You really want to overwrite|the radiometer's Sensor Calibration?|Overwrite File", t12},
    {{10, 0, 0, 0, 14}, "You really want to overwrite|the radiometer's Configuration?|Overwrite File", t13},
    {{10, 0, 0, 0, 15}, "You really want to overwrite|the frequency shift file?|Overwrite File", t14},
    {{10, 0, 0, 0, 16}, "You really want to overwrite|the current client password file (WS.CPW)?|Overwrite File", t15},
    {{10, 0, 0, 0, 17}, "Do you really want to interrupt the|running measurements on the radiometer?|Halt Measurement", t16},
    {{10, 0, 0, 0, 18}, "Do you really want to terminate the|running measurements on the radiometer?|Terminate Measurement", t17},
    {{10, 0, 0, 0, 19}, "Do you really want to cut the|connection to radiometer?|Cut Connection", t18},
    {{10, 0, 0, 0, 20}, "You really want to leave the program?| |Leave Program", t19},
    {{10, 0, 0, 0, 21}, "Do you really want to reset the 24 hour|humidity profile display?|Reset Display", t20},
    {{10, 0, 0, 0, 22}, "Do you really want to reset the 24 hour|temperature profile display?|Reset Display", t21},
    {{10, 0, 0, 0, 23}, "Do you really want to reset the 24 hour|liquid water profile display?|Reset Display", t22},
    {{10, 0, 0, 0, 24}, "Do you confirm to reset the 24 hour|IWV display?|Reset Display", t23},
    {{10, 0, 0, 0, 25}, "Do you really want to reset the 24 hour|LWP display?|Reset Display", t24},
    {{10, 0, 0, 0, 26}, "Do you really want to reset the 24 hour|surface sensor displays?|Reset Display", t25},
    {{10, 0, 0, 0, 27}, "You really want to delete|the File Access Error LOG file?|Delete File", t26},
    {{10, 0, 0, 0, 28}, "Are you sure to delete the entry|%s from the database?|Confirmation", t27},
    {{10, 0, 0, 0, 29}, "You really want to truncate|the calibration history file?|Truncate File", t28},
    {{10, 0, 0, 0, 30}, "You really want to terminate|the auto-transformation process?|Terminate", t29},
    {{10, 0, 0, 0, 31}, "You really want to delete|all measurement files?|Delete File(s)", t30},
    {{10, 0, 0, 0, 32}, "You really want to delete|all selected files from Master radiometer?|Delete File(s)", t31},
    {{10, 0, 0, 0, 33}, "You really want to overwrite|the customer code?|Overwrite Customer", t32},
};

}  // namespace

// The span holds the address and length of kEntries, not a copy, and the rows have static storage,
// so it stays valid until the program ends. The length is taken from the array, so a new row needs
// no count changed. A const object is local to its source unless an extern declaration comes
// first, so the include at the top must stay ahead of this line.
const std::span<const Entry> Section_10_Entries{kEntries};

}  // namespace language
