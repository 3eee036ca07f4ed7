/*
 * Lets the user tick which diagrams are exported as quicklook pictures and keeps that choice in a
 * flag array indexed by diagram code. Two tables drive it: one gives each code its caption and
 * file-name stem, the other cuts the codes into titled groups from which the check boxes are laid
 * out. Note_Start_State binds the flags to the configuration and sets the defaults without needing
 * a window. Showing the window copies flags to boxes, and only the accept button copies boxes
 * back, so closing without it drops the changes.
 */
#include "filemgmt/archive/TQLDiagramList.h"

#include <string>

#include "files/ConfigurationFields.h"
plat::Lazy_Form<TQLDiagramList> QLDiagramList{"QLDiagramList"};
Quicklook_Diagrams QuicklookDiagrams;

namespace {

constexpr int kClientWidth = 582;
constexpr int kClientHeight = 592;
constexpr int kColumns = 3;
// The third column takes the longest captions.
constexpr int kColumnLeft[kColumns] = {8, 188, 368};
// Each column must end before the next begins: 8 + 178 = 186 stays below 188, and 368 + 198 = 566
// fits the 570 pixel wide group box.
constexpr int kColumnWidth[kColumns] = {178, 178, 198};
constexpr int kRowHeight = 16;
constexpr int kGroupTop = 17;  // room for the group's title
constexpr int kGroupGap = 2;

struct Diagram {
    const char* caption;
    // The stem never comes from the caption: captions are translated, stems name files.
    const char* stem;
};

// By code, as the clock and the configuration file number them. The 3D windows' maps (49, 50)
// and the volume-scan maps (53, 54) once shared two stems, so that one export overwrote the
// other; the 3D windows' pictures are "IWV3D" and "LWP3D".
constexpr Diagram kDiagrams[TQLDiagramList::Diagram_Count] = {
    {"Channel TBs (\"TB_CHX\")", "TB_CHX"},
    {"TBs Rain Flag (\"TB_RF\")", "TB_RF"},
    {"TB1 Window (\"TB1Window\")", "TB1Window"},
    {"TB2 Window (\"TB2Window\")", "TB2Window"},
    {"TB3 Window (\"TB3Window\")", "TB3Window"},
    {"BL Scan (\"BL_Scan\")", "BL_Scan"},
    {"IR Temp. (\"IRT\")", "IRT"},
    {"IR Rain Flag. (\"IRT_RF\")", "IRT_RF"},
    {"IWV 24 Hour (\"IWV24\")", "IWV24"},
    {"LWP 24 Hour (\"LWP24\")", "LWP24"},
    {"Pressure 24 Hour (\"Press24\")", "Press24"},
    {"Temp. 24 Hour (\"Temp24\")", "Temp24"},
    {"Hum. 24 Hour (\"Hum24\")", "Hum24"},
    {"IWV 24 Hour RF (\"IWV24_RF\")", "IWV24_RF"},
    {"LWP 24 Hour RF (\"LWP24_RF\")", "LWP24_RF"},
    {"H-Profiles (\"H24Prof\")", "H24Prof"},
    {"T-Profiles (\"T24Prof\")", "T24Prof"},
    {"LW-Profiles (\"LW24Prof\")", "LW24Prof"},
    {"H-Prof Legend (\"H24_Leg\")", "H24_Leg"},
    {"T-Prof Legend (\"T24_Leg\")", "T24_Leg"},
    {"LW-Prof Legend (\"LW24_Leg\")", "LW24_Leg"},
    {"IWV T.-Series (\"IWV_TS\")", "IWV_TS"},
    {"LWP T.-Series (\"LWP_TS\")", "LWP_TS"},
    {"CBH T.-Series (\"CBH_TS\")", "CBH_TS"},
    {"IWV T.-Series RF (\"IWV_TSRF\")", "IWV_TSRF"},
    {"LWP T.-Series RF (\"LWP_TSRF\")", "LWP_TSRF"},
    {"CBH T.-Series RF (\"CBH_TSRF\")", "CBH_TSRF"},
    {"Press. T.Series (\"Press_TS\")", "Press_TS"},
    {"Temp. T.Series (\"Temp_TS\")", "Temp_TS"},
    {"Hum. T.Series (\"Hum_TS\")", "Hum_TS"},
    {"BL-Temp. Prof. (\"BLTProf\")", "BLTProf"},
    {"Trop.Temp. Prof. (\"TPCProf\")", "TPCProf"},
    {"T.-Comp.Prof. (\"CompProf\")", "CompProf"},
    {"Abs. Hum. Prof. (\"AHProf\")", "AHProf"},
    {"Rel. Hum. Prof. (\"RHProf\")", "RHProf"},
    {"LW-Prof. (\"LWProf\")", "LWProf"},
    {"TD-Diagram (\"TDDiag\")", "TDDiag"},
    {"TD-Diagram X-Axis (\"TDDiagX\")", "TDDiagX"},
    {"TD-Diagram Y-Axis (\"TDDiagY\")", "TDDiagY"},
    {"Stability Diag. (\"StabDiag\")", "StabDiag"},
    {"Stab. Diag RF. (\"StabDiagRF\")", "StabDiagRF"},
    {"Stab.Diag. CAPE Axis (\"StabCAPE\")", "StabCAPE"},
    {"Channel Atn. (\"ATN_CHX\")", "ATN_CHX"},
    {"ATNs RF (\"ATN_RF\")", "ATN_RF"},
    {"Temperatures (\"HKTemp\")", "HKTemp"},
    {"Digital Flags (\"HKDigFlags\")", "HKDigFlags"},
    {"Rec. Stability (\"RecStab\")", "RecStab"},
    {"Quality Flags (\"HKQualFlags\")", "HKQualFlags"},
    {"Main Form (\"MainForm\")", "MainForm"},
    {"IWV 3D Scan (\"IWV3D\")", "IWV3D"},
    {"LWP 3D Scan (\"LWP3D\")", "LWP3D"},
    {"IWV 3D Legend (\"IWV2D_Leg\")", "IWV2D_Leg"},
    {"LWP 3D Leg. (\"LWP2D_Leg\")", "LWP2D_Leg"},
    {"IWV Volume Scan (\"IWV2D\")", "IWV2D"},
    {"LWP Volume Scan (\"LWP2D\")", "LWP2D"},
    {"IRT Volume Scan (\"IRT2D\")", "IRT2D"},
    {"IWV Hofmoeller (\"IWVHovm\")", "IWVHovm"},
    {"LWP Hofmoeller (\"LWPHovm\")", "LWPHovm"},
    {"IRT Hofmoeller (\"IRTHovm\")", "IRTHovm"},
};

// The groups top to bottom, each with its diagram codes.
struct Group {
    const char* caption;
    int first, last;
};
// Taken together the ranges must cover codes 0 to 58 exactly once. A code left out would have no
// check box, and Box(), which dereferences without a test, would fail on it in Flags_To_Controls.
// Screen order need not follow code order: 53 to 58 stand above 42.
constexpr Group kGroups[] = {
    {"Brightness Temps", 0, 7},
    {"24 Hour Atmospheric Data", 8, 20},
    {"Current Time Series", 21, 29},
    {"Current Trop. Profiles", 30, 35},
    {"Thermodynamic Diagrams + Stability", 36, 41},
    {"2D-Maps", 53, 58},
    {"Attenuation", 42, 43},
    {"Housekeeping", 44, 47},
    {"Others", 48, 52},
};

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    // The whole array of 60 flags is bound as one field, so a flag's position is its meaning in
    // the configuration file and codes must not be renumbered.
    Bind_Configuration_Fields({
        Config_Member<QuicklookDiagrams, &Quicklook_Diagrams::On>(Config_Id::QLDiagramList_DiagramOn),
    });
}

}  // namespace

// An out-of-range code, 59 included, gives an empty string instead of reading past the table.
const char* TQLDiagramList::Stem(int code) {
    return code >= 0 && code < Diagram_Count ? kDiagrams[code].stem : "";
}

// Overwrites all 60 flags, so values loaded before this call would be lost; it has to run ahead of
// anything that fills them from the configuration.
void TQLDiagramList::Note_Start_State() {
    Bind_Configuration_Settings();
    QuicklookDiagrams.On.fill(0);
    for (int code : {2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 48})
        QuicklookDiagrams.On[code] = 1;
}

TQLDiagramList::TQLDiagramList() {
    SetCaption("Quicklooks Diagram List");
    SetClientSize(kClientWidth, kClientHeight);
    Build_Controls();
    OnShow = [this] { FormShow(); };
    AcceptBut.OnClick = [this] { Controls_To_Flags(); };
    CancelBut.OnClick = [this] { Close(); };
    CancelBut.SetCancel(true);
}

void TQLDiagramList::Build_Controls() {
    int top = 4;
    for (const Group& g : kGroups) {
        const int count = g.last - g.first + 1;
        // Rounds up to whole rows: the 13 diagrams of codes 8 to 20 need (13 + 2) / 3 = 5 rows,
        // which makes the box 17 + 5 * 16 + 3 = 100 pixels high.
        const int rows = (count + kColumns - 1) / kColumns;
        groups_.push_back(std::make_unique<plat::GroupBox>(this, g.caption));
        plat::GroupBox& box = *groups_.back();
        const int height = kGroupTop + rows * kRowHeight + 3;
        box.SetBounds(6, top, kClientWidth - 12, height);
        for (int code = g.first; code <= g.last; ++code) {
            // Position inside the group, filled row by row. Code 12 in the group starting at 8 has
            // k = 4, so it lands in column 1, row 1, at left 188 and top 33.
            const int k = code - g.first;
            auto check = std::make_unique<plat::CheckBox>(&box, kDiagrams[code].caption);
            check->SetBounds(kColumnLeft[k % kColumns], kGroupTop + (k / kColumns) * kRowHeight,
                             kColumnWidth[k % kColumns], kRowHeight);
            boxes_[static_cast<std::size_t>(code)] = std::move(check);
        }
        top += height + kGroupGap;
    }
    // The nine groups end at 554 and the buttons start at 592 - 31 = 561. One more row of boxes
    // would run into them unless kClientHeight grows too.
    CancelBut.SetBounds(kClientWidth - 170, kClientHeight - 31, 75, 25);
    AcceptBut.SetBounds(kClientWidth - 86, kClientHeight - 31, 75, 25);
}

// The old limits are lifted before the size is set, then minimum and maximum are both pinned to
// the resulting outer size. Reloading the flags here discards ticks left over from an earlier
// showing that were not accepted.
void TQLDiagramList::FormShow() {
    SetConstraints(0, 0, 0, 0);
    SetClientSize(kClientWidth, kClientHeight);
    SetConstraints(Width(), Height(), Width(), Height());
    Flags_To_Controls();
}

void TQLDiagramList::Flags_To_Controls() {
    for (int code = 0; code < Diagram_Count; ++code)
        Box(code).SetChecked(DiagramOn[static_cast<std::size_t>(code)] != 0);
}

// Stores exactly 1 or 0, so another nonzero value from the configuration becomes 1 once accepted.
void TQLDiagramList::Controls_To_Flags() {
    // Flag 59 has no box and keeps what the configuration gave it.
    for (int code = 0; code < Diagram_Count; ++code)
        DiagramOn[static_cast<std::size_t>(code)] = Box(code).Checked() ? 1 : 0;
}
