/*
 * Edits the settings for writing current samples to files: which products are written, at what
 * interval and averaging length, in which formats and directory, and under which station data. The
 * Rows table ties each product's controls to the variables they change, and the handlers, the
 * refill on showing and the text report all walk it. Handlers store a change at once, without an
 * accept step, except that number and text edits wait for Enter or loss of focus. The two
 * archiving switches are the exception downstream: they work through separate active copies that
 * Use_Window_Settings refreshes.
 */
#include "filemgmt/currentsample/TContFileGeneration.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <initializer_list>
#include <tuple>

#include "acquisition/MeasurementRun.h"
#include "base/ProductSettings.h"
#include "base/TextFormat.h"
#include "files/Configuration.h"
#include "files/Files.h"
#include "platform/Clock.h"
#include "platform/Text1252.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/LPRWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "products/retrieved/STAWindow.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TOKMess.h"

// Null until a window is assigned; Archive_Settings::From_Program tests it before reading the
// archiving switches.
TContFileGeneration* ContFileGeneration = nullptr;

namespace {

constexpr int kClientWidth = 650;
constexpr int kClientHeight = 357;

// Entries of the shifting-average lists in ShiftSamples.
using namespace cs_shift;

// File intervals (minutes) and shifting-average lengths (samples); the blanks right-align the
// numbers.
const std::vector<std::string> kIntervalsA = {"      1 minute", "     2 minutes",      "     3 minutes",
                                              "     4 minutes", "     5 minutes     ", "     6 minutes",
                                              "    10 minutes", "    12 minutes",      "    15 minutes",
                                              "    20 minutes", "    30 minutes"};
// For the two products whose lists start at 5 minutes. The texts are also the data: the handlers
// store the leading number of the chosen entry, so a new entry must begin with its number.
const std::vector<std::string> kIntervalsB = {"     5 minutes     ", "     6 minutes", "    10 minutes",
                                              "    12 minutes",      "    15 minutes", "    20 minutes",
                                              "    30 minutes"};
// First entry of every averaging list, so index 0 means a length of 1 whichever list is shown.
const std::string kOneSample = "    1 sample    ";
const std::vector<std::string> kAveragingP = {
    kOneSample,           "    2 samples     ", "    5 samples     ", "   10 samples     ",
    "   20 samples     ", "   50 samples     ", "  100 samples     ", "  200 samples     ",
    "  300 samples     ", "  600 samples     "};
const std::vector<std::string> kAveragingQ = {
    kOneSample,           "    2 samples     ", "    5 samples     ",
    "   10 samples     ", "   20 samples     ", "   30 samples     ",
    "   60 samples     ", "  100 samples     ", "  200 samples     "};
// The shortest of the averaging lists, ending at 50 samples where the others reach 200 or 600.
const std::vector<std::string> kAveragingR = {kOneSample,           "    2 samples     ",
                                              "    5 samples     ", "   10 samples     ",
                                              "   20 samples     ", "   50 samples     "};

// The number of a list entry or an edit's text is its leading integer: blanks skipped, an optional
// sign, the digits up to the first non-digit; 0 without digits.

// Selects the first entry whose number is the value; without one the selection stays.
void Select_Number(plat::ComboBox& list, std::int32_t value) {
    for (int i = 0; i < list.ItemCount(); ++i) {
        // Compares numbers and not texts, so padding does not matter: "     5 minutes     "
        // matches 5. A value such as 7, which no interval list offers, leaves the selection alone.
        if (Leading_Integer(list.Item(i)) == value) {
            list.SetItemIndex(i);
            return;
        }
    }
}

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    // Each of the twelve ShiftSamples elements, 0 to 11, has its own configuration identifier.
    // Changing which product an index stands for would load saved lengths into the wrong product.
    // The product switches and intervals are not bound here, since they belong to the product
    // windows.
    Bind_Configuration_Fields({
        Config_Element<CSSettings, &Current_Sample_Settings::ShiftSamples, 7>(
            Config_Id::ContFileGeneration_ShiftSamples7),
        Config_Member<CSSettings, &Current_Sample_Settings::CSEnabled>(
            Config_Id::ContFileGeneration_CSEnabled),
        Config_Element<CSSettings, &Current_Sample_Settings::ShiftSamples, 0>(
            Config_Id::ContFileGeneration_ShiftSamples0),
        Config_Element<CSSettings, &Current_Sample_Settings::ShiftSamples, 1>(
            Config_Id::ContFileGeneration_ShiftSamples1),
        Config_Element<CSSettings, &Current_Sample_Settings::ShiftSamples, 2>(
            Config_Id::ContFileGeneration_ShiftSamples2),
        Config_Element<CSSettings, &Current_Sample_Settings::ShiftSamples, 4>(
            Config_Id::ContFileGeneration_ShiftSamples4),
        Config_Element<CSSettings, &Current_Sample_Settings::ShiftSamples, 5>(
            Config_Id::ContFileGeneration_ShiftSamples5),
        Config_Element<CSSettings, &Current_Sample_Settings::ShiftSamples, 6>(
            Config_Id::ContFileGeneration_ShiftSamples6),
        Config_Element<CSSettings, &Current_Sample_Settings::ShiftSamples, 9>(
            Config_Id::ContFileGeneration_ShiftSamples9),
        Config_Element<CSSettings, &Current_Sample_Settings::ShiftSamples, 10>(
            Config_Id::ContFileGeneration_ShiftSamples10),
        Config_Element<CSSettings, &Current_Sample_Settings::ShiftSamples, 11>(
            Config_Id::ContFileGeneration_ShiftSamples11),
        Config_Member<CSSettings, &Current_Sample_Settings::GenASCII>(Config_Id::ContFileGeneration_GenASCII),
        Config_Member<CSSettings, &Current_Sample_Settings::MaxAltitude>(
            Config_Id::ContFileGeneration_MaxAltitude),
        Config_Member<ContFileGeneration, &TContFileGeneration::SplineLowLimit>(
            Config_Id::ContFileGeneration_SplineLowLimit),
        Config_Member<CSSettings, &Current_Sample_Settings::StationAltitude>(
            Config_Id::ContFileGeneration_StationAltitude),
        Config_Member<CSSettings, &Current_Sample_Settings::AppendRH>(Config_Id::ContFileGeneration_AppendRH),
        Config_Member<CSSettings, &Current_Sample_Settings::OneSamplePerFile>(
            Config_Id::ContFileGeneration_OneSamplePerFile),
        Config_Member<CSSettings, &Current_Sample_Settings::FileOverwrite>(
            Config_Id::ContFileGeneration_FileOverwrite),
        Config_Element<CSSettings, &Current_Sample_Settings::ShiftSamples, 3>(
            Config_Id::ContFileGeneration_ShiftSamples3),
        Config_Element<CSSettings, &Current_Sample_Settings::ShiftSamples, 8>(
            Config_Id::ContFileGeneration_ShiftSamples8),
        Config_Member<CSSettings, &Current_Sample_Settings::GenNetCDF>(
            Config_Id::ContFileGeneration_GenNetCDF),
        Config_Member<CSSettings, &Current_Sample_Settings::GenBUFR>(Config_Id::ContFileGeneration_GenBUFR),
        Config_Member<ContFileGeneration, &TContFileGeneration::StationName>(
            Config_Id::ContFileGeneration_StationName),
        Config_Member<ContFileGeneration, &TContFileGeneration::ConcatArchived>(
            Config_Id::ContFileGeneration_ConcatArchived),
        Config_Member<CSSettings, &Current_Sample_Settings::AltitudeASL>(
            Config_Id::ContFileGeneration_AltitudeASL),
        Config_Member<ContFileGeneration, &TContFileGeneration::ArchiveCSFiles>(
            Config_Id::ContFileGeneration_ArchiveCSFiles),
    });
}

}  // namespace

// The live products hold pointers into this object, which would dangle once it is gone. Each is
// cleared only while it still points here, so that a target set by someone else in the meantime
// survives.
TContFileGeneration::~TContFileGeneration() {
    if (Live_Products().Station_Name.Points_At(&StationName)) Live_Products().Station_Name.Point(nullptr);
    if (Live_Products().Station_Altitude.Points_At(&StationAltitude))
        Live_Products().Station_Altitude.Point(nullptr);
}

// The order matters. Rows must be filled before Connect_Handlers walks it, and the handlers come
// last, so that the default ticks set by Fill_Product_Lists cannot reach a handler and overwrite
// stored settings.
TContFileGeneration::TContFileGeneration() {
    Bind_Configuration_Settings();
    // The ASCII exports name the station these settings keep.
    Live_Products().Station_Name.Point(&StationName);
    // From here on the live products read the altitude from this object; the destructor takes the
    // pointer back.
    Live_Products().Station_Altitude.Point(&StationAltitude);
    SetCaption("Continuous File Generation of Current Samples");
    SetClientSize(kClientWidth, kClientHeight);
    // One row per product: report label, its three controls, then the variables they write. Switch
    // and interval point straight into the product's own window object. A null last entry (HKD,
    // BLB) marks a product without a selectable averaging length, and every user of that pointer
    // tests it. This order is also the order of the report, while Place_Controls has its own order
    // for the screen.
    Rows = {
        {"LWP --- ", &LWPCB, &RepLWP, &ShiftLWP, &LWPWin.CSEnabled, &LWPWin.CSInterval,
         &ShiftSamples[Entry::LWP]},
        {"IWV --- ", &IWVCB, &RepIWV, &ShiftIWV, &IWVWin.CSEnabled, &IWVWin.CSInterval,
         &ShiftSamples[Entry::IWV]},
        {"ATN --- ", &ATNCB, &RepATN, &ShiftATN, &ATNWin.CSEnabled, &ATNWin.CSInterval,
         &ShiftSamples[Entry::ATN]},
        {"BRT --- ", &BRTCB, &RepBRT, &ShiftBRT, &BRTWin.CSEnabled, &BRTWin.CSInterval,
         &ShiftSamples[Entry::BRT]},
        {"HKD --- ", &HKDCB, &RepHKD, &ShiftHKD, &HKDWin.CSEnabled, &HKDWin.CSInterval, nullptr},
        {"HPC --- ", &HPCCB, &RepHPC, &ShiftHPC, &HPCWin.CSEnabled, &HPCWin.CSInterval,
         &ShiftSamples[Entry::HPC]},
        {"TPC --- ", &TPCCB, &RepTPC, &ShiftTPC, &TPCWin.CSEnabled, &TPCWin.CSInterval,
         &ShiftSamples[Entry::TPC]},
        {"TPB --- ", &TPBCB, &RepTPB, &ShiftTPB, &TPBWin.CSEnabled, &TPBWin.CSInterval,
         &ShiftSamples[Entry::TPB]},
        {"BLB --- ", &BLBCB, &RepBLB, &ShiftBLB, &BLBWin.CSEnabled, &BLBWin.CSInterval, nullptr},
        {"MET --- ", &METCB, &RepMET, &ShiftMET, &METWin.CSEnabled, &METWin.CSInterval,
         &ShiftSamples[Entry::MET]},
        {"IRR --- ", &IRRCB, &RepIRR, &ShiftIRR, &IRTWin.CSEnabled, &IRTWin.CSInterval,
         &ShiftSamples[Entry::IRT]},
    };
    Fill_Product_Lists();
    Place_Controls();
    Connect_Handlers();
}

// Fills the choices and gives the controls a starting look. The ticks set here are placeholders:
// FormShow replaces them with the stored flags.
void TContFileGeneration::Fill_Product_Lists() {
    for (plat::ComboBox* list :
         {&RepBRT, &RepLWP, &RepIWV, &RepATN, &RepHPC, &RepTPC, &RepHKD, &RepMET, &RepIRR})
        list->SetItems(kIntervalsA);
    // These two must not offer less than 5 minutes, so they get the shorter interval list.
    for (plat::ComboBox* list : {&RepBLB, &RepTPB}) list->SetItems(kIntervalsB);
    for (plat::ComboBox* list : {&ShiftBRT, &ShiftBLB, &ShiftLWP, &ShiftIWV, &ShiftATN, &ShiftMET, &ShiftIRR})
        list->SetItems(kAveragingP);
    for (plat::ComboBox* list : {&ShiftHPC, &ShiftTPC}) list->SetItems(kAveragingQ);
    ShiftTPB.SetItems(kAveragingR);
    ShiftHKD.SetItems({kOneSample});
    // The housekeeping and boundary-layer writers average nothing: their length stays 1.
    for (plat::ComboBox* fixed : {&ShiftHKD, &ShiftBLB}) {
        // With the list disabled and its first entry selected, the report reads a length of 1 from
        // it.
        fixed->SetItemIndex(0);
        fixed->SetEnabled(false);
    }
    for (plat::CheckBox* box :
         {&BRTCB, &BLBCB, &LWPCB, &IWVCB, &ATNCB, &HPCCB, &TPCCB, &TPBCB, &HKDCB, &METCB, &IRRCB})
        box->SetChecked(true);
    AppendRelH.SetChecked(true);
    FileOverwriteCB.SetChecked(true);
    // Limits typing only; Set_Station_Name applies the same limit to names from any caller.
    StationN.SetMaxLength(static_cast<int>(StationNameLimit));
}

void TContFileGeneration::Place_Controls() {
    GroupBox1.SetBounds(8, 4, 232, 152);
    DriveComboBox1.SetBounds(8, 122, 216, 22);
    DirectoryListBox1.SetBounds(8, 18, 216, 100);
    EnaCurrSamp.SetBounds(8, 162, 240, 18);
    AddASCII.SetBounds(8, 184, 60, 18);
    AddNetCDF.SetBounds(76, 184, 70, 18);
    AddBUFR.SetBounds(154, 184, 60, 18);
    AppendRelH.SetBounds(8, 206, 240, 18);
    OneSampleCB.SetBounds(8, 228, 240, 18);
    FileOverwriteCB.SetBounds(8, 250, 240, 18);
    ArchiveCS.SetBounds(8, 272, 70, 18);
    ConcatArchFiles.SetBounds(86, 272, 160, 18);
    Button1.SetBounds(8, 322, 72, 25);
    Button2.SetBounds(88, 322, 156, 25);

    // Eleven rows of 21 pixels starting at 18 put the last one at 18 + 10 * 21 = 228, ending at
    // 249 inside the 256 pixel high boxes. A twelfth row would not fit.
    constexpr int kRowTop = 18, kRowPitch = 21;
    GroupBox19.SetBounds(252, 4, 112, 256);
    GroupBox22.SetBounds(368, 4, 134, 256);
    GroupBox2.SetBounds(506, 4, 138, 256);
    int top = kRowTop;
    // The three controls of a product sit in three separate group boxes. They line up because the
    // boxes share the same top and height and each row uses one common top value. A product
    // missing from this list would keep unplaced controls even if Rows has it.
    for (const auto& [box, interval, averaging] :
         std::initializer_list<std::tuple<plat::CheckBox*, plat::ComboBox*, plat::ComboBox*>>{
             {&BRTCB, &RepBRT, &ShiftBRT},
             {&BLBCB, &RepBLB, &ShiftBLB},
             {&LWPCB, &RepLWP, &ShiftLWP},
             {&IWVCB, &RepIWV, &ShiftIWV},
             {&ATNCB, &RepATN, &ShiftATN},
             {&HPCCB, &RepHPC, &ShiftHPC},
             {&TPCCB, &RepTPC, &ShiftTPC},
             {&TPBCB, &RepTPB, &ShiftTPB},
             {&HKDCB, &RepHKD, &ShiftHKD},
             {&METCB, &RepMET, &ShiftMET},
             {&IRRCB, &RepIRR, &ShiftIRR}}) {
        // The check box is 3 pixels lower in height than the lists, so it starts 2 pixels further
        // down to look centred beside them.
        box->SetBounds(8, top + 2, 100, 18);
        interval->SetBounds(6, top, 122, 21);
        averaging->SetBounds(6, top, 126, 21);
        top += kRowPitch;
    }

    // Room for the captions' longer translations before the boxes.
    Label12.SetBounds(252, 272, 78, 16);
    MaxAlt.SetBounds(332, 268, 64, 22);
    Label16.SetBounds(252, 298, 78, 16);
    StationAlt.SetBounds(332, 294, 64, 22);
    Label14.SetBounds(402, 272, 180, 16);
    CSCSLowLimit.SetBounds(584, 268, 60, 22);
    Label15.SetBounds(402, 298, 44, 16);
    StationN.SetBounds(452, 294, 192, 22);
    aslUnits.SetBounds(252, 326, 180, 18);
    MetSwissForm.SetBounds(440, 326, 120, 18);
    BitBtn7.SetBounds(584, 322, 60, 25);
}

// Wires each control to the variable it changes. The handlers keep references to those variables,
// which therefore have to outlive the window's controls.
void TContFileGeneration::Connect_Handlers() {
    OnShow = [this] { FormShow(); };
    // The inner handler captures the objects the two parameters refer to, not the parameters
    // themselves, so it stays valid after this helper has returned.
    auto flag = [](plat::CheckBox& box, std::int32_t& member) {
        box.OnClick = [&box, &member] { member = box.Checked() ? 1 : 0; };
    };
    flag(EnaCurrSamp, CSEnabled);
    flag(AddASCII, GenASCII);
    flag(AddNetCDF, GenNetCDF);
    flag(AddBUFR, GenBUFR);
    flag(AppendRelH, AppendRH);
    flag(OneSampleCB, OneSamplePerFile);
    flag(FileOverwriteCB, FileOverwrite);
    // This switch and the next change only the stored wish; an archiving run sees them after
    // Use_Window_Settings has copied them.
    flag(ConcatArchFiles, ConcatArchived);
    flag(ArchiveCS, ArchiveCSFiles);
    flag(aslUnits, AltitudeASL);
    // Set apart from the helper calls because this flag lives in the file layer and not among the
    // current-sample settings.
    MetSwissForm.OnClick = [this] { FileStore.MetSwissFormat = MetSwissForm.Checked() ? 1 : 0; };
    for (const Product_Row& row : Rows) {
        flag(*row.Box, *row.ProductOn);
        // The targets are taken out of the row into references first, so the handlers below do not
        // depend on the loop variable.
        plat::ComboBox& interval = *row.Interval;
        std::int32_t& chosenInterval = *row.ChosenInterval;
        interval.OnChange = [&interval, &chosenInterval] {
            // Without a selection the text may hold no number, which would read as 0 and store an
            // interval of zero minutes; the previous interval is kept instead.
            if (interval.ItemIndex() >= 0) chosenInterval = Leading_Integer(interval.Text());
        };
        // Housekeeping and boundary layer have no averaging target; going on would dereference
        // null.
        if (!row.ChosenAveraging) continue;
        plat::ComboBox& averaging = *row.Averaging;
        std::int32_t& chosenAveraging = *row.ChosenAveraging;
        averaging.OnChange = [&averaging, &chosenAveraging] {
            if (averaging.ItemIndex() >= 0) chosenAveraging = Leading_Integer(averaging.Text());
        };
    }
    // The boundary-layer list is disabled and only ever shows its first entry; the housekeeping
    // list has no handler.
    ShiftBLB.OnChange = [this] { ShiftSamples[Entry::BLB] = Leading_Integer(ShiftBLB.Text()); };
    DirectoryListBox1.OnChange = [this] { DirectoryListBox1Change(); };
    DriveComboBox1.SetDirList(&DirectoryListBox1);

    // Number and text edits take their value on Enter or when left.
    auto on_enter = [](plat::Edit& edit, std::function<void()> take) {
        // The action is held by value in both handlers, so it outlives this helper. Pressing Enter
        // and then leaving the edit runs it twice, which does no harm: the rewritten text " 3000
        // m" reads as 3000 again.
        edit.OnExit = take;
        edit.OnKeyPress = [take](char& key) {
            if (key == '\r') take();
        };
    };
    on_enter(StationN, [this] { StationNExit(); });
    on_enter(MaxAlt, [this] { MaxAltExit(); });
    on_enter(StationAlt, [this] { StationAltExit(); });
    on_enter(CSCSLowLimit, [this] { CSCSLowLimitExit(); });
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    BitBtn7.OnClick = [this] { BitBtn7Click(); };
}

// Returns a copy made under the lock, so a caller on another thread never holds a reference to a
// string that Set_Station_Name is swapping.
std::string TContFileGeneration::Station_Name() const {
    plat::Lock lock(StationLock);
    return StationName;
}

void TContFileGeneration::Set_Station_Name(const std::string& name) {
    // The limit counts characters: each becomes one byte of the configuration file's code page.
    std::size_t end = 0;
    // Steps over whole characters, so the cut cannot split a multi-byte one: "Zürich" counts as
    // six although it takes seven bytes. A name shorter than the limit ends the loop at its own
    // length and is kept complete.
    for (std::size_t characters = 0; end < name.size() && characters < StationNameLimit; ++characters)
        plat::NextUtf8(name, end);
    std::string kept = name.substr(0, end);
    // The shortened text is built before the lock is taken, and only the swap happens under it.
    // The lock is declared after kept and so is released first, which means the old name is freed
    // outside it.
    plat::Lock lock(StationLock);
    StationName.swap(kept);
}

// Refills every control from the stored settings, so that values changed elsewhere, by the
// configuration for instance, are shown. It is safe to repeat on each showing.
void TContFileGeneration::FormShow() {
    if (Form1) {
        // Centres the window over the main one: with the main window at left 100 and 1000 wide, a
        // window 660 wide goes to 100 + 340 / 2 = 270.
        SetBounds(Form1->Left() + (Form1->Width() - Width()) / 2,
                  Form1->Top() + (Form1->Height() - Height()) / 2, Width(), Height());
    }
    // Earlier size limits are lifted before the size is set; FixWidth and FixHeight then apply to
    // the new size.
    SetConstraints(0, 0, 0, 0);
    SetClientSize(kClientWidth, kClientHeight);
    FixWidth();
    FixHeight();
    // A directory that no longer exists cannot be shown: the list stays where it was and the
    // setting is kept, the other controls are filled all the same.
    if (Form1 && DirectoryListBox1.SetDirectory(Form1->CSDir)) DriveComboBox1.SelectFor(Form1->CSDir);

    const std::pair<plat::CheckBox*, std::int32_t> flags[] = {
        {&EnaCurrSamp, CSEnabled},         {&AddASCII, GenASCII},
        {&AddNetCDF, GenNetCDF},           {&AddBUFR, GenBUFR},
        {&AppendRelH, AppendRH},           {&OneSampleCB, OneSamplePerFile},
        {&FileOverwriteCB, FileOverwrite}, {&ArchiveCS, ArchiveCSFiles},
        {&ConcatArchFiles, ConcatArchived}};
    for (const auto& [box, value] : flags) box->SetChecked(value != 0);
    // A stored interval that the product's list does not offer, such as 3 minutes for TPB, leaves
    // that list's selection as it was and the stored value unchanged.
    for (const Product_Row& row : Rows) Select_Number(*row.Interval, *row.ChosenInterval);
    // Rows without an averaging target keep the fixed first entry given by Fill_Product_Lists.
    for (const Product_Row& row : Rows)
        if (row.ChosenAveraging) Select_Number(*row.Averaging, *row.ChosenAveraging);
    ShiftHKD.SetItemIndex(0);
    for (const Product_Row& row : Rows) row.Box->SetChecked(*row.ProductOn != 0);
    // The leading blank is only for looks: reading the number back skips it.
    MaxAlt.SetText(Sprintf(" %d", MaxAltitude));
    CSCSLowLimit.SetText(Sprintf(" %d", SplineLowLimit));
    StationAlt.SetText(Sprintf(" %d", StationAltitude));
    // Goes through the locking accessor instead of reading the member directly.
    StationN.SetText(Station_Name());
    aslUnits.SetChecked(AltitudeASL != 0);
    MetSwissForm.SetChecked(FileStore.MetSwissFormat != 0);
}

// Takes a typed number only within low and high, both included, then rewrites the edit from the
// member, so a refused entry visibly falls back to the last good value. With limits 1 and 10000,
// typing 20000 changes nothing and the old number returns. Text without digits reads as 0 and is
// refused as well, because every caller's lower limit is above 0. The format must hold exactly one
// %d.
void TContFileGeneration::Number_Edit_Exit(plat::Edit& edit, std::int32_t& member, std::int32_t low,
                                           std::int32_t high, const char* rewriteFormat) {
    const std::int32_t typed = Leading_Integer(edit.Text());
    if (typed >= low && typed <= high) member = typed;
    edit.SetText(Sprintf(rewriteFormat, member));
}

void TContFileGeneration::StationNExit() {
    Set_Station_Name(StationN.Text());
}

void TContFileGeneration::MaxAltExit() {
    // The rewritten text carries the unit, which the next reading ignores because it stops at the
    // first non-digit.
    Number_Edit_Exit(MaxAlt, MaxAltitude, 1, 10000, " %d m");
}

void TContFileGeneration::StationAltExit() {
    Number_Edit_Exit(StationAlt, StationAltitude, 1, 10000, " %d");
}

void TContFileGeneration::CSCSLowLimitExit() {
    // Both ends are allowed, so 1001 and 1900 are taken while 1000 is refused and the previous
    // limit comes back.
    Number_Edit_Exit(CSCSLowLimit, SplineLowLimit, 1001, 1900, " %d");
}

// Makes the chosen directory the one for current-sample files. An archiving run already under way
// is not affected, since it works on its own copy.
void TContFileGeneration::DirectoryListBox1Change() {
    if (!Form1) return;
    std::string dir = DirectoryListBox1.Directory();
    // An empty answer names no directory; going on would turn it into "/", the root.
    if (dir.empty()) return;
    // Users of CSDir append file names directly, as Archive_Family does with its base, so the
    // ending slash is required: without it "/data/CS" and "a.dat" would become "/data/CSa.dat".
    if (dir.back() != '/') dir += '/';
    Form1->CSDir = dir;
}

void TContFileGeneration::Button1Click() {
    Close();
}

void TContFileGeneration::BitBtn7Click() {
    // Both the main window, which supplies the text and the display, and the help window must
    // exist; otherwise the click does nothing.
    if (!Form1 || !HelpWin) return;
    HelpWin->SetCaption(Form1->TextTable[617]);
    Form1->DisplayHelp("Current_Sample_Files.rtf");
}

// Adds a dated, readable summary of the settings to CS.CFG in the program directory. It is a
// report for people: nothing here reads it back, and the settings themselves are kept through the
// bound configuration fields.
void TContFileGeneration::Button2Click() {
    if (!Form1) return;
    const char* const context = "ContFileGen --> TContFileGeneration::Button2Click";
    const std::string path = Form1->ProgramDir + "CS.CFG";
    // An existing file is opened for appending, so each click adds a block below the earlier ones;
    // a missing one is created. Binary mode leaves line ends untouched, which is why the texts
    // spell out \r\n.
    const int handle =
        FileStore.safe_open(context, path, FileStore.safe_exists(context, path) ? "a+b" : "w+b");
    if (handle < 0) return;  // the file layer has logged why
    // Each piece is written whole; a failing write is logged and the next piece follows.
    auto put = [&](const std::string& piece) {
        // Converted before its length is taken: a character such as "ü" has two bytes in UTF-8 but
        // one in the Windows code page, and the write must count the converted bytes.
        const std::string bytes = plat::Utf8ToCp1252(piece);
        FileStore.safe_write(context, bytes.data(), 1, bytes.size(), handle);
    };
    // UTC, not local time, although the report line does not say so.
    const plat::DateTimeParts now = plat::Clock::UtcNow();
    put("\r\n");
    put(Sprintf("Current Date: %02d|%02d|%04d      Current Time: %02d:%02d:%02d\r\n", now.Day, now.Month,
                now.Year, now.Hour, now.Minute, now.Second));
    put("Station name: " + Station_Name() + "\r\n");
    put(Sprintf("Station altitude: %d m\r\n", StationAltitude));
    put(Sprintf("Max. altitude for profiles: %d m\r\n", MaxAltitude));
    put(Sprintf("Composite TP Cubic Spline Lower Limit: %d m\r\n", SplineLowLimit));
    put("Selected Products:\r\n");
    // Reports what the controls show, in Rows order, leaving out unticked products. With 5 minutes
    // and 10 samples chosen the first line reads "LWP --- File Interval: 5 minutes
    // Averaging: 10 samples".
    for (const Product_Row& row : Rows) {
        if (!row.Box->Checked()) continue;
        put(std::string(row.ReportLabel) +
            Sprintf("File Interval: %d minutes       Averaging: %d samples\r\n",
                    Leading_Integer(row.Interval->Text()), Leading_Integer(row.Averaging->Text())));
    }
    // Closed before the message appears, so the file is not held open while the user reads it.
    FileStore.safe_close(handle);
    if (OKMess) OKMess->PMess(Form1->TextTable[415]);
}

// The live products so far keep their accumulation in their own members; the profile products
// join here when their current-sample files arrive.
void TContFileGeneration::Reset_CS_Files() {
    acquisition::Reset_Current_Sample_Files();
}

// Puts the edited settings into force in two parts: the acquisition takes its share first, then
// the window refreshes the copies it keeps for archiving.
void TContFileGeneration::Apply_CS_Settings() {
    acquisition::Use_Current_Sample_Settings();
    Use_Window_Settings();
}

void TContFileGeneration::Use_Window_Settings() {
    ShiftBLB.SetItemIndex(0);
    ShiftBLB.SetEnabled(false);
    // Archive_Settings::From_Program reads the active copies and not the switches themselves.
    // Ticking ArchiveCS sets ArchiveCSFiles to 1 at once, but ArchiveCSFilesActive stays 0, and
    // archiving leaves the current-sample files alone, until this runs.
    ConcatArchivedActive = ConcatArchived;
    ArchiveCSFilesActive = ArchiveCSFiles;
}
