/*
 * Builds the colour legend for the housekeeping flags from constant tables: one box with the
 * quality colours and one with a sub-box per status flag. The constructor runs through the tables
 * and makes a colour panel and a label for each entry, which the form owns through its Swatches,
 * Labels and Groups lists. FormShow sets the fixed window size again at each showing.
 */
#include "viewers/sensors/THKDColor.h"

#include <initializer_list>
#include <string>

plat::Lazy_Form<THKDColor> HKDColor{"HKDColor"};

namespace {

using namespace plat::colors;

struct Entry {
    plat::Color colour;
    const char* label;
};

// left and top count from the corner of the status box. The width is Half or Full and also chooses
// the entry columns. entries does not own its elements, which is fine for constants at namespace
// scope like these.
struct Group {
    const char* caption;
    int left, top, width;
    std::initializer_list<Entry> entries;
};

// Two half-width boxes fill the same stretch as a full one: 8 to 329 and 336 to 657, against 8 to
// 657. Row is the distance between box tops and leaves 7 pixels between boxes 41 high.
constexpr int Half = 321, Full = 649, Right = 336, Row = 48;

// The status flags' sub-groups inside their group, each one row of entries.
const Group Status_Groups[] = {
    {"Channel Performance", 8, 19, Full, {{Green, "= channel ok"}, {Red, "= channel malfunction"}}},
    {"Rain Flag", 8, 16 + Row, Half, {{Gray, "= no rain"}, {Aqua, "= raining"}}},
    {"Dew Blower Operation", Right, 16 + Row, Half, {{Gray, "= low speed"}, {Aqua, "= high speed"}}},
    {"Boundary Layer Mode",
     8,
     16 + 2 * Row,
     Half,
     {{Gray, "= BL scan not active"}, {Aqua, "= BL scan active"}}},
    {"Sky Tipping Calibration",
     Right,
     16 + 2 * Row,
     Half,
     {{Gray, "= not running "}, {Aqua, "= skydip in progress"}}},
    {"Gain Calibration", 8, 16 + 3 * Row, Half, {{Gray, "= not running "}, {Aqua, "= cal. in progress"}}},
    {"Noise Calibration",
     Right,
     16 + 3 * Row,
     Half,
     {{Gray, "= not running "}, {Aqua, "= cal. in progress"}}},
    {"Receiver 1 Noise Diode Function",
     8,
     16 + 4 * Row,
     Half,
     {{Green, "= diode working"}, {Red, "= diode malfunction"}}},
    {"Receiver 2 Noise Diode Function",
     Right,
     16 + 4 * Row,
     Half,
     {{Green, "= diode working"}, {Red, "= diode malfunction"}}},
    {"Receiver 1 Thermal Stability",
     8,
     16 + 5 * Row,
     Full,
     {{Green, "= stabilized"}, {Red, "= not stabilized"}, {Yellow, "= not enough data available"}}},
    {"Receiver 2 Thermal Stability",
     8,
     16 + 6 * Row,
     Full,
     {{Green, "= stabilized"}, {Red, "= not stabilized"}, {Yellow, "= not enough data available"}}},
    {"Recent Power Faliure", 8, 16 + 7 * Row, Half, {{Green, "= no failure"}, {Red, "= recent failure"}}},
    {"Ambient Temperature Target Sensor Stability",
     Right,
     16 + 7 * Row,
     Half,
     {{Green, "= stable"}, {Red, "= not stable"}}},
};

const std::initializer_list<Entry> Quality_Entries = {{Gray, "= not evaluated"},
                                                      {Green, "= highest quality"},
                                                      {Yellow, "= reduced quality"},
                                                      {Red, "= low data quality"}};

// Where the entries of a row begin: four in the full width, two in a half-width box.
constexpr int Entry_Left[] = {8, 168, 336, 512};
// A box may not have more entries than its column table, as add_entries does not check the index:
// four in full width, two in half.
constexpr int Half_Entry_Left[] = {8, 160};

plat::Font Legend_Font(bool bold) {
    plat::Font f;
    f.Name = "Arial";
    f.Height = -11;
    f.SetBold(bold);
    return f;
}

}  // namespace

THKDColor::THKDColor()
    : QualityGB(this, "Quality Flags"), StatusGB(this, "Status Flags"), Button1(this, "&Close") {
    SetCaption("HKD Color Legend");
    SetFont(Legend_Font(true));
    SetBounds(100, 180, 700, 550);
    SetClientSize(685, 514);
    QualityGB.SetBounds(8, 8, 665, 49);
    StatusGB.SetBounds(8, 64, 665, 409);
    // One row of entries in a box: a 41 x 9 colour panel, its label to the right up to the next
    // entry (or the box's edge). The label is tall enough for a CJK face, centred on the panel.
    auto add_entries = [this](plat::GroupBox& box, std::initializer_list<Entry> entries, const int* lefts) {
        int n = 0;
        const int count = static_cast<int>(entries.size());
        for (const Entry& e : entries) {
            const int x = lefts[n];
            // The label stops 4 pixels short of this end. The first quality entry starts at 8 and
            // ends at 168, so its label covers 54 to 164. The last entry of a row runs to the
            // box's edge instead, which gives the long third text of the thermal stability rows
            // 263 pixels.
            const int end = n + 1 < count ? lefts[n + 1] : box.Width();
            Swatches.push_back(std::make_unique<plat::Panel>(&box));
            Swatches.back()->SetCaption("");
            Swatches.back()->SetColor(e.colour);
            Swatches.back()->SetBounds(x, 25, 41, 9);
            Labels.push_back(std::make_unique<plat::Label>(&box, e.label));
            Labels.back()->SetFont(Legend_Font(false));
            Labels.back()->SetBounds(x + 46, 21, end - x - 50, 17);
            ++n;
        }
    };
    add_entries(QualityGB, Quality_Entries, Entry_Left);
    for (const Group& g : Status_Groups) {
        Groups.push_back(std::make_unique<plat::GroupBox>(&StatusGB, g.caption));
        // Refers to the box itself and not to its slot in the list, so it stays valid when Groups
        // grows.
        plat::GroupBox& box = *Groups.back();
        box.SetFont(Legend_Font(true));
        // Must come before add_entries, which reads the box's width to size the last label.
        box.SetBounds(g.left, g.top, g.width, 41);
        add_entries(box, g.entries, g.width == Full ? Entry_Left : Half_Entry_Left);
    }
    Button1.SetFont(Legend_Font(false));
    Button1.SetBounds(304, 480, 75, 25);
    Button1.SetCancel(true);
    Button1.OnClick = [this] { Button1Click(); };
    OnShow = [this] { FormShow(); };
}

// The window keeps its designed client size and cannot be resized.
void THKDColor::FormShow() {
    // Limits fixed at an earlier showing are lifted first so they cannot hinder the new size;
    // width and height are fixed again only once it is set.
    SetConstraints(0, 0, 0, 0);
    SetClientSize(685, 514);
    FixWidth();
    FixHeight();
}

void THKDColor::Button1Click() {
    Close();
}
