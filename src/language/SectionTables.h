// The key tables of a translation file: for each section, one row per key naming the targets
// that the line's text goes to. The rows are data (SectionNNTable.cpp); Localisation.cpp carries
// them out, and the English template is written from them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace language {

// The five numbers of a line as its section reads them: section, menu, part, group or
// sub-table, entry. A number that the section does not read is 0 here.
using Key = std::array<std::int32_t, 5>;

enum class Target_Kind : std::uint8_t {
    Caption,       // the caption of a control, "Window.Control"
    Title,         // the title of a window, "Window"
    Hint,          // the hint of an action or control, "Window.Action"
    DialogTitle,   // the title of an open or save dialog, "Window.Dialog"
    MenuItem,      // a menu item of the main window, by its name
    ListItem,      // item `index` of a list, "Window.List"
    UnitWord,      // the unit word of a duration list's items from item `index` on, "Window.List"
    ItemUnitWord,  // the unit word of item `index` of a duration list alone (a singular: "1 minute")
    Text,          // text `index` of the text table
    Format,        // format `index` of the text table
};

struct Target {
    Target_Kind kind;
    const char* name;  // window and control, for the kinds that reach a control
    int index;         // the text, format or list item; for a caption, Caption_With_Colon or 0
};

// A caption that shows the line's text followed by ":" (the text itself also names a thing in the
// text table, where it stands without one).
inline constexpr int Caption_With_Colon = 1;

struct Entry {
    Key key;
    const char* english;  // the English default of the first target
    std::span<const Target> targets;
};

extern const std::span<const Entry> Section_1_Entries;
extern const std::span<const Entry> Section_2_Entries;
extern const std::span<const Entry> Section_3_Entries;
extern const std::span<const Entry> Section_4_Entries;
extern const std::span<const Entry> Section_5_Entries;
extern const std::span<const Entry> Section_6_Entries;
extern const std::span<const Entry> Section_7_Entries;
extern const std::span<const Entry> Section_8_Entries;
extern const std::span<const Entry> Section_9_Entries;
extern const std::span<const Entry> Section_10_Entries;
extern const std::span<const Entry> Section_11_Entries;
extern const std::span<const Entry> Section_12_Entries;
extern const std::span<const Entry> Section_13_Entries;

// The texts of this program that no key of sections 1 to 13 names (a control this layout adds,
// a short caption that stands in for a picture of the window designs, a word the program writes
// at run time) have lines of their own, in section 20: "text{20,0,area,0,entry}". A reader that
// knows only the thirteen sections passes these lines over, and a file without them loads as
// before: those texts then stay English. Numbers 2 and 4 are 0; number 3 is the area, so that
// each area numbers its entries on its own:
//   1  main window: tool bar, menus, pages and panels
//   2  viewers and their single-sample windows
//   3  diagnostics, calibration, azimuth and instrument windows
//   4  file, settings, conversion and processing windows
//   5  help
//   6  replay
//   7  file transfer and radiosonde import
// A new text takes the next entry of its area in Section20Table.cpp (its targets as in the other
// tables; a word the program writes at run time gets a text of the text table, T774 on), a
// line in the English file (written anew from the tables: see ShippedFilesTest) and its line in
// each shipped language's file.
inline constexpr int Layout_Section = 20;
extern const std::span<const Entry> Section_20_Entries;

// The table of a section (1 to 13, and Layout_Section); empty for any other number.
std::span<const Entry> Section_Entries(int section);

// The key that a line's five numbers select, as its section reads them; none when the section
// reads no entry from them (a section outside 1 to 13, a part or sub-table it does not have).
std::optional<Key> Section_Key(const std::array<std::int32_t, 5>& numbers);

// The entry of a key; null when no table lists it.
const Entry* Find_Entry(const Key& key);

// Every entry of every section, section by section in key order, the layout's own last.
template <class F>
void For_Each_Entry(F&& f) {
    for (int section : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, Layout_Section})
        for (const Entry& e : Section_Entries(section)) f(e);
}

}  // namespace language
