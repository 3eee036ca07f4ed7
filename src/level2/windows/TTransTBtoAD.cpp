/*
 * Turns level-1 brightness temperature files into level-2 product files, either for files picked
 * by hand or through an automatic run on a thread of its own. Choosing a product lists its
 * retrieval files; selecting one loads it into the shared MeasDef and sets the flags for the
 * sensor files it needs, which the later checks read. Both generate buttons build jobs, each
 * paired with a refusal text, and pass them to Start_Run, which keeps one Transform_Run and
 * disables the controls until Run_Ended. The automatic panel keeps its choices in its panel
 * captions, and Give_Settings copies them into the run object.
 */
#include "level2/windows/TTransTBtoAD.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "base/LayoutWords.h"
#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "level2/Level1Probes.h"
#include "level2/TAutoTrans.h"
#include "level2/TransformRun.h"
#include "measdef/TMeasDef.h"
#include "platform/DirectoryEntries.h"
#include "platform/Files.h"
#include "platform/MainThread.h"
#include "shell/MessageText.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TYesNoDialog.h"

namespace mt = message_text;

// Find_Start_Retrievals asks this holder for the existing window first, so that looking for
// retrieval files does not by itself make the window.
plat::Lazy_Form<TTransTBtoAD> TransTBtoAD{"TransTBtoAD"};

namespace {

// Texts of the main window's table (English defaults when it is not there).
std::string Text(int n, const char* fallback) {
    return Form1 ? Form1->TextTable[static_cast<std::size_t>(n)] : fallback;
}

// Positions in the main window's text table, so a value here can change only together with that
// table.
enum Texts {
    T_Required = 132,
    T_Not_Required = 133,
    T_Required_RHP = 134,
    T_No_Retrieval = 310,
    T_Frequencies = 312,
    T_No_OLC = 313,
    T_Angles = 314,
    T_Wrong_Type = 317,
    T_BT_Invalid = 318,
    T_Sensor_Invalid = 319,
    T_No_BT = 320,
    T_No_Sensor = 321,
    T_None_Selected = 322,
    T_No_Source = 323,
    T_Terminate = 678,
    T_Help_Title = layout_word::Help_Post_Processing,
};

// The filter strings differ mainly in order: Set_Filter chooses entry 0, so the first pair decides
// which files are listed after a product is picked. Cloud_Base_First also adds the CBH type.
const char* const Brightness_First =
    "Brightness Temp. (*.BRT)|*.BRT|Water Vapour Line Chart (*.WVL)|*.WVL|Oxygen Line Chart (*.OLC)|*.OLC|"
    "Boundary Layer Scan BTs (*.BLB)|*.BLB|All Files (*.*)|*.*";
const char* const Scan_First =
    "Boundary Layer Scan BTs (*.BLB)|*.BLB|Water Vapour Line Chart (*.WVL)|*.WVL|Oxygen Line Chart "
    "(*.OLC)|*.OLC|"
    "Single Ch. Brightness Temp. (*.BRT)|*.BRT|All Files (*.*)|*.*";
const char* const Cloud_Base_First =
    "Cloud Base Height (*.CBH)|*.CBH|Water Vapour Line Chart (*.WVL)|*.WVL|Oxygen Line Chart (*.OLC)|*.OLC|"
    "Boundary Layer Scan BTs (*.BLB)|*.BLB|Single Ch. Brightness Temp. (*.BRT)|*.BRT|All Files (*.*)|*.*";
const char* const Initial_Filter =
    "All Files (*.*)|*.*|Single Ch. Brightness Temp. (*.BRT)|*.BRT|Water Vapour Line Chart (*.WVL)|*.WVL|"
    "Oxygen Line Chart (*.OLC)|*.OLC|Boundary Layer Scan BTs (*.BLB)|*.BLB";

// Reads label and mask pairs separated by bars. "A|*.a|B" gives {A, *.a} and then {B, *.*}: a
// label without a mask gets the mask for all files. A missing bar makes find return npos, the
// length passed to substr then runs past the end, and substr cuts it to the rest of the text.
std::vector<plat::FilterComboBox::Entry> Filters_Of(const std::string& text) {
    std::vector<plat::FilterComboBox::Entry> out;
    std::size_t p = 0;
    while (p < text.size()) {
        const std::size_t a = text.find('|', p);
        const std::size_t b = a == std::string::npos ? a : text.find('|', a + 1);
        out.push_back(
            {text.substr(p, a - p), a == std::string::npos ? "*.*" : text.substr(a + 1, b - a - 1)});
        p = b == std::string::npos ? text.size() : b + 1;
    }
    return out;
}

void Set_Filter(plat::FilterComboBox& box, const char* text) {
    box.SetFilters(Filters_Of(text));
    box.Choose(0);
}

// The names a directory search for ordinary files finds, in its order, none beginning with ".".
std::vector<std::string> Retrieval_Files(const std::string& pattern) {
    // The pattern is split at its first slash: "LWP/LWP_*.RET" gives the subdirectory "LWP/" and
    // the mask "LWP_*.RET". Without a slash, npos + 1 wraps to 0, so the subdirectory is empty and
    // the whole pattern is the mask.
    const std::string dir =
        (Form1 ? Form1->RetrievalDir : std::string()) + pattern.substr(0, pattern.find('/') + 1);
    std::vector<std::string> names;
    for (const plat::fs::DirectoryEntry& e :
         plat::fs::ListEntries(dir, pattern.substr(pattern.find('/') + 1)))
        if (e.PlainFile() && e.Name[0] != '.') names.push_back(e.Name);
    return names;
}

// Swaps the last three characters, so "a.BRT" with "OLC" becomes "a.OLC". The extension is passed
// without its dot, and the name must end in a three-letter one; a name shorter than three
// characters comes back unchanged.
std::string Companion(const std::string& name, const char* extension) {
    return name.size() < 3 ? name : name.substr(0, name.size() - 3) + extension;
}

// The liquid water profile's file: the level-1 file's name with ".LPR" in place of its extension.
std::string LPR_Target(const std::string& level1) {
    // A dot counts as the start of an extension only after the last separator: "data/a.WVL"
    // becomes "data/a.LPR", while "data.v2/scan" keeps its directory and becomes
    // "data.v2/scan.LPR".
    const std::size_t slash = level1.find_last_of("/\\");
    const std::size_t dot = level1.find_last_of('.');
    const bool extended = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (extended ? level1.substr(0, dot) : level1) + ".LPR";
}

// A chosen file's path in its box: shortened in the middle where the box is too narrow for it
// (its start and its file name stay), whole in the box's hint.
void Show_File_Name(plat::Panel& box, const std::string& path) {
    box.SetShortenInMiddle(true);
    box.SetCaption(path);
    box.SetHint(path);
    box.SetShowHint(true);
}

// File codes as probes::Get_Id returns them, grouped by the retrievals that accept them; 666666
// and 666667 are in both the column and the oxygen list. Codes_Level1 is the union of the other
// three and is tested first, so a code added to one of them must be added there too.
constexpr std::int32_t Codes_Column[] = {456783953, 666666, 666667};
constexpr std::int32_t Codes_Oxygen[] = {955874342, 666666, 666667};
constexpr std::int32_t Codes_Scan[] = {567845847, 567845848};
constexpr std::int32_t Codes_Level1[] = {955874342, 456783953, 567845847, 567845848, 666666, 666667};

template <std::size_t N>
bool In(std::int32_t code, const std::int32_t (&codes)[N]) {
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

// The automatic panel's product table.
constexpr const char* Auto_Patterns[8] = {
    "LWP/LWP_*.RET",      "IWV/IWV_*.RET",           "ATTENUATION/ATN_*.RET", "SPC/SPC_*.RET",
    "HPROFILE/HPT_*.RET", "TPROFILE_TROP/TPT_*.RET", "TPROFILE_BL/TPB_*.RET", "TMR/TMR_*.RET"};

// What the start gave the window, kept for the window made at its first use, which takes it
// once: the data directory when the window was due, and the automatic panel's retrieval files
// the start sequence found.
struct Start_State {
    // While this is false, the constructor takes the data directory of the moment it runs.
    bool Noted = false;
    std::string Directory;
    // Tells names that were looked up from the empty strings of a fresh state; without it the
    // panels start as "NONE".
    bool Retrievals_Found = false;
    std::array<std::string, 8> Retrievals;
};

Start_State& Start() {
    // A static inside the function is built at the first call, so the state can be used whatever
    // order the program's globals are initialised in.
    static Start_State state;
    return state;
}

std::array<std::string, 8> First_Retrieval_Files() {
    std::array<std::string, 8> first;
    for (std::size_t p = 0; p < first.size(); ++p) {
        const std::vector<std::string> names = Retrieval_Files(Auto_Patterns[p]);
        // The first name in directory order wins. "NONE" is the same word Auto_Ret_Click offers as
        // its first entry, and stands for no retrieval.
        first[p] = names.empty() ? std::string("NONE") : names.front();
    }
    return first;
}

std::string Data_Directory_Now() {
    return Form1 ? Form1->DataDir : std::string("./");
}

}  // namespace

// One row for each product radio button, in the order of the buttons.
struct TTransTBtoAD::Product_Row {
    const char* Pattern;
    // Equal to Pattern up to its slash; Select_Retrieval joins it with the chosen name to form the
    // path.
    const char* Directory;
    // Index into the retrieval set's arrays for each product. The first and last rows share slot
    // 0, so the slot cannot tell these two products apart; code that must do so asks LWProfRB.
    int Slot;
    int Caption;  // text number of GenerateBut's caption
    // Null leaves the filter alone, because for that product Select_Retrieval picks it from the
    // number of angles.
    const char* Filter;
};

const TTransTBtoAD::Product_Row& TTransTBtoAD::Row_Of(int product) {
    // The row order must match the radio button arrays in Layout, Wire and Checked_Product, since
    // the index of a button is used as the row number.
    static const Product_Row rows[7] = {
        {"LWP/LWP_*.RET", "LWP/", 0, 41, Brightness_First},
        {"IWV/IWV_*.RET", "IWV/", 1, 42, Brightness_First},
        {"ATTENUATION/ATN_*.RET", "ATTENUATION/", 2, 43, Brightness_First},
        {"HPROFILE/HPT_*.RET", "HPROFILE/", 3, 44, nullptr},
        {"TPROFILE_TROP/TPT_*.RET", "TPROFILE_TROP/", 4, 45, Brightness_First},
        {"TPROFILE_BL/TPB_*.RET", "TPROFILE_BL/", 5, 45, Scan_First},
        {"LWP/LWM_*.RET", "LWP/", 0, 46, Cloud_Base_First},
    };
    return rows[std::clamp(product, 0, 6)];
}

// The lambda reads the global MeasDef each time it is called and does not capture its present
// value, so the base class also finds a MeasDef that is set after this window is made.
TTransTBtoAD::TTransTBtoAD() : Transform_Retrievals([]() -> MeasDef_Retrievals* { return MeasDef; }) {
    Install_Auto_Trans_Window(this);
    SetName("TransTBtoAD");
    SetCaption("Brightness Temperature Data --> Atmospheric Data     (Level 1 --> Level 2)");
    SetClientSize(891, 667);
    SetConstraints(899, 488, 899, 703);
    Layout();
    // The links between drive, directory, filter and file boxes are made here, ahead of the
    // filters and start directories set further down, so that those settings find their file lists
    // attached.
    Wire();
    HumidityProfileRB.SetName("HumProfRB");  // the name the translation tables give it
    LWPRB.SetChecked(true);
    RemMedLowQual.SetChecked(true);
    RemInterference.SetChecked(true);
    CoupleDirs.SetChecked(true);
    // Button2Click works through every selected entry of this list, while a single click also sets
    // the file for GenerateButClick.
    FileListBox2.SetMultiSelect(true);
    FileListBox1.SetMask("*.MET");
    FileListBox5.SetMask("*.IRT");
    Set_Filter(FilterComboBox2, Initial_Filter);
    FilterComboBox1.SetFilters(Filters_Of("Meteor. Sensor File  (*.MET)|*.MET"));
    FilterComboBox5.SetFilters(Filters_Of("Infrared Radiometer File  (*.IRT)|*.IRT"));
    for (plat::Edit* e : {&LFS1, &LFS2, &LFS3, &LFS4, &LFS5, &LFS6, &LFS7})
        e->SetText(o2shift::Text_Of(0.0f));
    Message.SetColor(plat::Color(0x008080FF));
    AutoTransMess.SetColor(plat::Color(0x000000FF));
    plat::Font status = AutoTransMess.GetFont();
    status.Color = plat::colors::White;  // readable on the red panel
    AutoTransMess.SetFont(status);
    SaveDialog1.Title = "Save Level 2 File";
    // The product's own name is written, whatever the name chosen ends in: the window asks
    // about that file itself before it is replaced.
    SaveDialog1.ConfirmOverwrite = false;
    AutoRetList.Hide();
    GroupBox3.Hide();
    GroupBox5.Hide();
    TransProgress.SetRange(0, 1000);
    BreakBut.SetEnabled(false);
    // Taking the state leaves an empty one behind, so a window made again later starts from the
    // data directory of that time and with "NONE" in its panels.
    Start_State given = std::exchange(Start(), Start_State{});
    const std::string start = given.Noted ? given.Directory : Data_Directory_Now();
    for (plat::DirectoryListBox* d : {&DirectoryListBox1, &DirectoryListBox2, &DirectoryListBox3})
        d->SetDirectory(start);
    for (int p = 0; p < 8; ++p)
        Auto_Panel(p).SetCaption(given.Retrievals_Found ? given.Retrievals[static_cast<std::size_t>(p)]
                                                        : std::string("NONE"));
    // The short form of the window: Select_Retrieval raises the height to 703 when a retrieval
    // needs one of the sensor file groups placed at y 480.
    SetHeight(488);
}

void TTransTBtoAD::Note_Start_State() {
    // Replaces the whole state, including any retrieval names already kept there, so this has to
    // run before Find_Start_Retrievals.
    Start() = Start_State{true, Data_Directory_Now(), false, {}};
}

TTransTBtoAD::~TTransTBtoAD() {
    // Another window may have been installed since, and that one must stay.
    if (Installed_Auto_Trans_Window() == this) Install_Auto_Trans_Window(nullptr);
    // The run's hooks hold this window's pointer. The run is therefore told to stop and waited
    // for, and the calls it left for the main thread are carried out here, while the controls they
    // touch still exist.
    if (run_) {
        run_->Break();
        run_->WaitFor();
        plat::MainThread::CheckSynchronize();
    }
}

// Three columns begin at x 8, 304 and 600, and the two sensor file groups lie side by side below
// them from y 480.
void TTransTBtoAD::Layout() {
    GroupBox1.SetBounds(8, 4, 290, 168);
    plat::RadioButton* radios[] = {&LWPRB,       &IWVRB,       &WetDryRB, &HumidityProfileRB,
                                   &TempProfTRB, &TempProfBRB, &LWProfRB};
    // Rows are 20 apart: the seventh button starts at y 140 and ends at 158, inside the group's
    // height of 168. An eighth would need a taller group.
    for (int i = 0; i < 7; ++i) radios[i]->SetBounds(10, 20 + 20 * i, 270, 18);
    GroupBox2.SetBounds(8, 176, 290, 150);
    RetrievalLB.SetBounds(8, 18, 274, 80);
    Label13.SetBounds(8, 102, 274, 16);
    RetrievalName.SetBounds(8, 122, 274, 22);
    Label3.SetBounds(10, 336, 70, 16);
    METFileReq.SetBounds(84, 332, 150, 22);
    Label6.SetBounds(10, 362, 70, 16);
    IRRFileReq.SetBounds(84, 358, 150, 22);
    TransProgress.SetBounds(8, 388, 190, 22);
    BreakBut.SetBounds(204, 386, 94, 26);
    Button1.SetBounds(8, 416, 90, 26);
    BitBtn1.SetBounds(104, 416, 90, 26);

    GroupBox4.SetBounds(304, 4, 290, 250);
    DriveComboBox2.SetBounds(8, 18, 274, 22);
    DirectoryListBox2.SetBounds(8, 44, 134, 150);
    FileListBox2.SetBounds(146, 44, 136, 150);
    FilterComboBox2.SetBounds(8, 198, 274, 22);
    Label5.SetBounds(8, 226, 30, 16);
    DatFile.SetBounds(42, 222, 240, 22);
    GenerateBut.SetBounds(304, 258, 290, 26);
    Button2.SetBounds(304, 288, 290, 26);
    CoupleDirs.SetBounds(304, 318, 290, 18);
    GroupBox9.SetBounds(304, 338, 290, 102);
    FlagQuality.SetBounds(10, 18, 270, 18);
    RemMedLowQual.SetBounds(10, 38, 270, 18);
    RemLowQual.SetBounds(10, 58, 270, 18);
    RemInterference.SetBounds(10, 78, 270, 18);

    GroupBox7.SetBounds(600, 4, 283, 362);
    RetrievalSetGB.SetBounds(6, 19, 271, 195);
    // Labels, panels and Auto_Patterns share one order, so index p means the same product in each
    // of them.
    plat::Label* labels[8] = {&LWPAutoLb, &IWVAutoLb, &ATNAutoLb, &SPCAutoLb,
                              &HPTAutoLb, &TPTAutoLb, &TPBAutoLb, &TmrAutoLb};
    for (int p = 0; p < 8; ++p) {
        labels[p]->SetBounds(8, 20 + 22 * p, 40, 16);
        Auto_Panel(p).SetBounds(50, 16 + 22 * p, 110, 20);
    }
    TmrNote.SetWordWrap(true);
    TmrNote.SetBounds(164, 164, 100, 30);
    // Covers the eight panels exactly: they run from y 16 to 16 + 22 * 7 + 20 = 190, and so does
    // the list. It is shown just while a file is being chosen.
    AutoRetList.SetBounds(50, 16, 110, 174);
    BaseNameLabel.SetBounds(8, 222, 80, 16);
    AutoTransBaseName.SetBounds(90, 218, 186, 22);
    AutoTransInclSubDirs.SetBounds(8, 244, 268, 18);
    WorkingLabel.SetBounds(8, 268, 80, 16);
    AutoTransMess.SetBounds(90, 264, 186, 22);
    AutoTransStartBut.SetBounds(8, 290, 132, 24);
    AutoTransTermBut.SetBounds(144, 290, 132, 24);
    PathNote.SetWordWrap(true);
    PathNote.SetBounds(8, 318, 268, 20);
    IntNote.SetWordWrap(true);
    IntNote.SetBounds(8, 340, 268, 20);
    GroupBox6.SetBounds(600, 370, 283, 70);
    plat::Edit* shifts[] = {&LFS1, &LFS2, &LFS3, &LFS4, &LFS5, &LFS6, &LFS7};
    // Four fields to a row: i = 5 gives column 1 and row 1, so x = 6 + 68 = 74 and y = 18 + 24 =
    // 42.
    for (int i = 0; i < 7; ++i) shifts[i]->SetBounds(6 + 68 * (i % 4), 18 + 24 * (i / 4), 64, 22);
    Message.SetBounds(8, 446, 875, 28);

    GroupBox3.SetBounds(8, 480, 434, 180);
    GroupBox5.SetBounds(449, 480, 434, 180);
    // Holds references, so that one loop can place the controls of both sensor groups at the same
    // positions within each group.
    struct Browser {
        plat::DriveComboBox& Drive;
        plat::DirectoryListBox& Dir;
        plat::FileListBox& Files;
        plat::FilterComboBox& Filter;
        plat::Label& Label;
        plat::Panel& Panel;
    };
    for (Browser b :
         {Browser{DriveComboBox1, DirectoryListBox1, FileListBox1, FilterComboBox1, Label4, METFile},
          Browser{DriveComboBox3, DirectoryListBox3, FileListBox5, FilterComboBox5, Label9, IRRFile}}) {
        b.Drive.SetBounds(8, 18, 200, 22);
        b.Dir.SetBounds(8, 44, 200, 128);
        b.Files.SetBounds(214, 44, 212, 100);
        b.Filter.SetBounds(214, 18, 212, 22);
        b.Label.SetBounds(214, 152, 30, 16);
        b.Panel.SetBounds(248, 148, 178, 22);
    }
}

void TTransTBtoAD::Wire() {
    // A drive box feeds its directory list, which feeds the file list, while the filter box acts
    // on the file list directly. The third chain ends in FileListBox5; there the numbers of the
    // controls do not match.
    DriveComboBox2.SetDirList(&DirectoryListBox2);
    DirectoryListBox2.SetFileList(&FileListBox2);
    FilterComboBox2.SetFileList(&FileListBox2);
    DriveComboBox1.SetDirList(&DirectoryListBox1);
    DirectoryListBox1.SetFileList(&FileListBox1);
    FilterComboBox1.SetFileList(&FileListBox1);
    DriveComboBox3.SetDirList(&DirectoryListBox3);
    DirectoryListBox3.SetFileList(&FileListBox5);
    FilterComboBox5.SetFileList(&FileListBox5);
    DirectoryListBox1.OnChange = [this] { Couple_From(DirectoryListBox1); };
    DirectoryListBox2.OnChange = [this] { Couple_From(DirectoryListBox2); };
    DirectoryListBox3.OnChange = [this] { Couple_From(DirectoryListBox3); };

    plat::RadioButton* radios[] = {&LWPRB,       &IWVRB,       &WetDryRB, &HumidityProfileRB,
                                   &TempProfTRB, &TempProfBRB, &LWProfRB};
    // The index is captured by value, as each handler must keep its own product number after the
    // loop has ended.
    for (int i = 0; i < 7; ++i) radios[i]->OnClick = [this, i] { Fill_Retrieval_List(i); };
    RetrievalLB.OnClick = [this] {
        // Refused during a run, because Select_Retrieval loads another retrieval into the shared
        // MeasDef and resets the flags.
        if (RetrievalCount != 0 && RetrievalLB.ItemIndex() >= 0 && !Transforming()) Select_Retrieval();
    };
    RetrievalLB.OnDblClick = [this] {
        if (Transforming()) return;
        GroupBox3.Hide();
        Message.SetCaption(" ");
        // Reads the directory again, so files added since then appear; the selection goes back to
        // the first entry.
        Fill_Retrieval_List(Checked_Product());
    };
    FileListBox2.OnClick = [this] {
        const int i = FileListBox2.ItemIndex();
        if (i < 0) return;
        BTFileName = FileListBox2.Directory() + FileListBox2.Item(i);
        Show_File_Name(DatFile, BTFileName);
        // Stays set once a file has been clicked, also when another product is chosen afterwards.
        BTFileSelected = 1;
    };
    FileListBox1.OnClick = [this] {
        const int i = FileListBox1.ItemIndex();
        if (i < 0) return;
        // As listed: on this file system a name's case is part of it.
        METFileName = FileListBox1.Directory() + FileListBox1.Item(i);
        Show_File_Name(METFile, METFileName);
        METFileSelected = 1;
    };
    FileListBox5.OnClick = [this] {
        const int i = FileListBox5.ItemIndex();
        if (i < 0) return;
        IRTFileName = FileListBox5.Directory() + FileListBox5.Item(i);
        Show_File_Name(IRRFile, IRTFileName);
        IRTFileSelected = 1;
    };
    // The window is hidden and not destroyed, so a run in progress goes on, and FormShow leaves
    // its display untouched when the window comes back.
    Button1.OnClick = [this] { Hide(); };
    GenerateBut.OnClick = [this] { GenerateButClick(); };
    Button2.OnClick = [this] { Button2Click(); };
    BreakBut.OnClick = [this] {
        // Asks the run to stop and returns at once. The controls are enabled again by Run_Ended,
        // when the run reports its end.
        if (run_) run_->Break();
    };
    OnShow = [this] { FormShow(); };
    for (int p = 0; p < 8; ++p) Auto_Panel(p).OnClick = [this, p] { Auto_Ret_Click(p); };
    AutoRetList.OnClick = [this] { AutoRetListClick(); };
    AutoTransStartBut.OnClick = [this] { AutoTransStartButClick(); };
    AutoTransTermBut.OnClick = [this] { AutoTransTermButClick(); };
    BitBtn1.OnClick = [] {
        if (HelpWin) HelpWin->SetCaption(Text(T_Help_Title, "Data Post Processing"));
        if (Form1) Form1->DisplayHelp("Data_Post_Processing.rtf");
    };
}

plat::Panel& TTransTBtoAD::Auto_Panel(int p) {
    plat::Panel* panels[8] = {&LWPAutoRet, &IWVAutoRet, &ATNAutoRet, &SPCAutoRet,
                              &HPTAutoRet, &TPTAutoRet, &TPBAutoRet, &TmrAutoRet};
    // Clamping keeps the array access in range: a number below 0 gives the first panel and one
    // above 7 the last.
    return *panels[std::clamp(p, 0, 7)];
}

int TTransTBtoAD::Checked_Product() const {
    const plat::RadioButton* radios[] = {&LWPRB,       &IWVRB,       &WetDryRB, &HumidityProfileRB,
                                         &TempProfTRB, &TempProfBRB, &LWProfRB};
    for (int i = 0; i < 7; ++i)
        if (radios[i]->Checked()) return i;
    // With no button checked the first product counts as chosen, so callers always get a usable
    // row number.
    return 0;
}

void TTransTBtoAD::FormShow() {
    if (Form1) {
        SetLeft(Form1->Left() + (Form1->Width() - Width()) / 2);
        SetTop(Form1->Top() + (Form1->Height() - Height()) / 2);
    }
    if (Transforming()) return;  // the window shows the run it left
    GroupBox3.Hide();
    Message.SetCaption(" ");
    // Filling the list selects entry 0, so the earlier index is remembered and put back if the
    // list is still long enough. It is the position that is restored, not the name: with files
    // added or removed meanwhile, the same index can mean another file.
    const int keep = SelectedRetrieval;
    Fill_Retrieval_List(Checked_Product());
    if (RetrievalCount > 0 && keep >= 0 && keep < RetrievalCount && keep != SelectedRetrieval) {
        RetrievalLB.SetItemIndex(keep);
        Select_Retrieval();
    }
}

void TTransTBtoAD::Couple_From(plat::DirectoryListBox& source) {
    // Setting another list's directory fires that list's OnChange, which leads back here. The flag
    // ends this nested call at once; without it the lists would keep calling each other.
    if (coupling_) return;
    coupling_ = true;
    if (CoupleDirs.Checked())
        for (plat::DirectoryListBox* d : {&DirectoryListBox1, &DirectoryListBox2, &DirectoryListBox3})
            if (d != &source) d->SetDirectory(source.Directory());
    // Done even when the directories are not coupled, since the source list itself may have moved
    // to another drive.
    DriveComboBox1.SelectFor(DirectoryListBox1.Directory());
    DriveComboBox2.SelectFor(DirectoryListBox2.Directory());
    DriveComboBox3.SelectFor(DirectoryListBox3.Directory());
    coupling_ = false;
}

void TTransTBtoAD::Fill_Retrieval_List(int product) {
    // Select_Retrieval works from the checked radio button and not from this argument, so the
    // caller must pass the number of the button that is checked.
    const Product_Row& row = Row_Of(product);
    RetrievalLB.ClearItems();
    const std::vector<std::string> names = Retrieval_Files(row.Pattern);
    for (const std::string& n : names) RetrievalLB.AddItem(n);
    RetrievalCount = static_cast<std::int32_t>(names.size());
    if (RetrievalCount > 0) {
        RetrievalLB.SetItemIndex(0);
        Select_Retrieval();
    } else {
        RetrievalName.SetCaption(Text(T_No_Retrieval, "no retrieval selected"));
        METFileReq.SetCaption(" ");
        IRRFileReq.SetCaption(" ");
        // Both generate buttons test for this negative value and refuse to start.
        SelectedRetrieval = -1;
        GroupBox3.Hide();
    }
    GenerateBut.SetCaption(Text(row.Caption, "Generate"));
    Message.SetCaption(" ");
    // Comes after Select_Retrieval, so for the humidity profile, whose row has no filter, the
    // choice made there from the angle count stays in place.
    if (row.Filter) Set_Filter(FilterComboBox2, row.Filter);
}

void TTransTBtoAD::Select_Retrieval() {
    const int product = Checked_Product();
    const Product_Row& row = Row_Of(product);
    SelectedRetrieval = RetrievalLB.ItemIndex();
    RetrievalName.SetCaption(RetrievalLB.Item(SelectedRetrieval));
    RetrievalPath = (Form1 ? Form1->RetrievalDir : std::string()) + row.Directory + RetrievalName.Caption();
    ProductSlot = row.Slot;
    // Held until the method returns, because the retrieval set is first filled and then read for
    // the flags below. Start_Run gives the same lock to the transformation thread.
    plat::Lock lock(MeasDef->SetLock);
    MeasDef->fill_retrieval_arrays(ProductSlot, RetrievalPath);
    // Cleared for each selection, so a humidity retrieval loaded beside an earlier choice does not
    // count for this one.
    RHPLoaded = 0;
    const Retrieval_Set& s = *MeasDef->RetrievalSet;
    if (ProductSlot == PS_HPT) {
        // More than one angle means the retrieval was made for elevation scans, so scan files are
        // listed first.
        Set_Filter(FilterComboBox2, s.NAng[PS_HPT] > 1 ? Scan_First : Brightness_First);
        const std::size_t slash = RetrievalPath.find_last_of('/');
        std::string rhp = RetrievalPath;
        // The companion retrieval has the same name with its first three letters replaced:
        // "HPROFILE/HPT_A.RET" leads to "HPROFILE/RHP_A.RET". The size test makes sure that three
        // characters follow the slash.
        if (slash != std::string::npos && slash + 3 < rhp.size()) rhp.replace(slash + 1, 3, "RHP");
        if (probes::Check_For_File(rhp)) {
            MeasDef->fill_retrieval_arrays(PS_RHP, rhp);
            RHPLoaded = 1;
        }
    }
    // Temperature, humidity and pressure readings all come from the MET file, so needing one of
    // them is enough to require it.
    auto sensors = [&](int slot) { return s.UseTS[slot] || s.UseHS[slot] || s.UsePS[slot]; };
    if (sensors(ProductSlot)) {
        METFileReq.SetCaption(Text(T_Required, "REQUIRED"));
        METRequired = 1;
    } else if (ProductSlot == PS_HPT && RHPLoaded && sensors(PS_RHP)) {
        // Here the chosen retrieval itself needs no sensor readings, but the relative humidity
        // retrieval loaded with it does, and the caption says which one asks for the file.
        METFileReq.SetCaption(Text(T_Required_RHP, "REQUIRED (RHP)"));
        METRequired = 1;
    } else {
        METFileReq.SetCaption(Text(T_Not_Required, "NOT REQUIRED"));
        METRequired = 0;
    }
    GroupBox3.SetVisible(METRequired);
    IRTRequired = s.UseI1[ProductSlot] ? 1 : 0;
    IRRFileReq.SetCaption(IRTRequired ? Text(T_Required, "REQUIRED") : Text(T_Not_Required, "NOT REQUIRED"));
    GroupBox5.SetVisible(IRTRequired);
    SetHeight(METRequired || IRTRequired ? 703 : 488);
}

void TTransTBtoAD::Read_O2_Shifts() {
    const plat::Edit* shifts[] = {&LFS1, &LFS2, &LFS3, &LFS4, &LFS5, &LFS6, &LFS7};
    // atof reads the number at the start of the text: "0.25abc" gives 0.25, and text that does not
    // begin with a number gives 0. The values are taken at the click, so later typing does not
    // reach the run.
    for (int i = 0; i < 7; ++i)
        o2Shifts_[static_cast<std::size_t>(i)] = static_cast<float>(std::atof(shifts[i]->Text().c_str()));
}

transform::Settings TTransTBtoAD::Current_Settings() const {
    transform::Settings s;
    s.Product_Slot = ProductSlot;
    // In slot order, so ProductSlot is the index. Without MeasDef the entries are null and the
    // integration falls back to 1.
    const plat::ComboBox* combos[] = {
        MeasDef ? &MeasDef->IntLWP : nullptr,   MeasDef ? &MeasDef->IntIWV : nullptr,
        MeasDef ? &MeasDef->IntAtten : nullptr, MeasDef ? &MeasDef->IntHum : nullptr,
        MeasDef ? &MeasDef->IntTPT : nullptr,   MeasDef ? &MeasDef->IntTPB : nullptr};
    const plat::ComboBox* c = combos[std::clamp(ProductSlot, 0, 5)];
    s.Integration = c ? transform::File_Transformation::Integration_Of(c->Text()) : 1;
    s.Remove_Interference = RemInterference.Checked();
    s.Remove_Low_Quality = RemLowQual.Checked();
    s.Remove_Medium_Low_Quality = RemMedLowQual.Checked();
    // Read when the run starts, by which time Check_RHP_Frequencies may have cleared RHPLoaded for
    // a file without the needed channels.
    s.Relative_Humidity_Retrieval = ProductSlot == PS_HPT && RHPLoaded;
    s.O2_Shifts = o2Shifts_;
    return s;
}

void TTransTBtoAD::Say(const std::string& text) {
    Message.SetCaption(text);
    // Painted at once, so the text is visible even if the caller goes on working before the window
    // handles its next messages.
    Message.Repaint();
}

// Looks for the relative humidity retrieval's frequencies in the file and, if some are missing, in
// the OLC file of the same name. A shortfall clears RHPLoaded and does not refuse the file: the
// main product is still made, just without that retrieval.
void TTransTBtoAD::Check_RHP_Frequencies(const std::string& name) {
    const Retrieval_Set& s = *MeasDef->RetrievalSet;
    // The count is held at 0 or above before the cast, since a negative one would turn into a huge
    // span length.
    const std::span<const float> want(s.Freq[PS_RHP], static_cast<std::size_t>(std::max(0, s.NFreq[PS_RHP])));
    const probes::List_Probe own = probes::Get_Frequencies(name, 0, PS_HPT, false);
    int count = probes::Count_Matches(want, own.Values, probes::Frequency_Tolerance);
    if (count >= s.NFreq[PS_RHP]) return;
    const std::string olc = Companion(name, "OLC");
    if (!probes::Check_For_File(olc)) {
        RHPLoaded = 0;
        return;
    }
    count += probes::Count_Matches(want, probes::Get_Frequencies(olc, 0, PS_HPT, false).Values,
                                   probes::Frequency_Tolerance);
    if (count < s.NFreq[PS_RHP])
        RHPLoaded = 0;
    else
        UseCompanion = 1;
}

std::string TTransTBtoAD::Check_Level1(const std::string& name) {
    // Returns an empty text when the file suits the selected retrieval, otherwise the message to
    // show. The checks go from cheap to specific: file code, type for the product, frequencies,
    // then angles for scans.
    const std::int32_t code = probes::Get_Id(name);
    if (!In(code, Codes_Level1))
        return Text(T_BT_Invalid,
                    "Selected brightness temperature data file is not valid. Operation aborted!");
    // Becomes 1 again further down if this file's own channels do not cover the retrieval's list.
    UseCompanion = 0;
    const Retrieval_Set& s = *MeasDef->RetrievalSet;
    const bool scan = s.NAng[PS_HPT] > 1;
    // Slots 0 to 2 take column files, slot 4 takes oxygen files and slot 5 takes scans. Slot 3
    // depends on its angles: with one angle it is treated like a column product, with six it needs
    // a scan file.
    const bool accepted = ProductSlot <= 2 || (ProductSlot == 3 && !scan) ? In(code, Codes_Column)
                          : ProductSlot == 4                              ? In(code, Codes_Oxygen)
                                                                          : In(code, Codes_Scan);
    if (!accepted)
        return Text(T_Wrong_Type, "Retrieval requires different data file type. Operation aborted!");
    const std::span<const float> freq(s.Freq[ProductSlot],
                                      static_cast<std::size_t>(std::max(0, s.NFreq[ProductSlot])));
    const probes::List_Probe own = probes::Get_Frequencies(name, code, ProductSlot, scan);
    if (!own.Ok()) return own.Refusal;
    int count = probes::Count_Matches(freq, own.Values, probes::Frequency_Tolerance);
    const std::string inconsistent = Text(
        T_Frequencies,
        "Retrieval frequency list inconsistent with brightness temperature data files. Operation aborted!");
    if (ProductSlot <= 2 || (ProductSlot == 3 && !scan)) {
        if (count == s.NFreq[ProductSlot]) return {};
        // The channels still missing must be in the OLC file of the same name. For a list of 14
        // frequencies, 7 found here and 7 there make 14 and the pair is accepted; 7 and 6 make 13
        // and the file is refused.
        const std::string olc = Companion(name, "OLC");
        if (!probes::Check_For_File(olc))
            return Text(T_No_OLC, "WVL data file exists but OLC file not found!");
        count += probes::Count_Matches(freq, probes::Get_Frequencies(olc, code, ProductSlot, scan).Values,
                                       probes::Frequency_Tolerance);
        if (count != s.NFreq[ProductSlot]) return inconsistent;
        UseCompanion = 1;
        return {};
    }
    // Oxygen and scan products have no second file to fall back on, so the file must hold the full
    // list by itself.
    if (count != s.NFreq[ProductSlot]) return inconsistent;
    // Slot 3 gets this far only with several angles, because its single-angle case has already
    // returned above. Each angle of the retrieval must be found in the scan within the tolerance.
    if (ProductSlot == 5 || ProductSlot == 3) {
        const probes::List_Probe angles = probes::Get_Scan_Angles(name);
        if (!angles.Ok()) return angles.Refusal;
        const std::span<const float> want(s.Ang[ProductSlot],
                                          static_cast<std::size_t>(std::max(0, s.NAng[ProductSlot])));
        if (probes::Count_Matches(want, angles.Values, probes::Angle_Tolerance) != s.NAng[ProductSlot])
            return Text(T_Angles,
                        "Retrieval angle list inconsistent with BLB data files. Operation aborted!");
    }
    return {};
}

bool TTransTBtoAD::Transforming() const {
    // run_ is kept after a run has ended, so the pointer alone does not mean that work is in
    // progress.
    return run_ && !run_->Finished();
}

bool TTransTBtoAD::Replacing_Confirmed(const std::vector<transform::Job>& jobs, bool lpr) const {
    const int slot = Current_Settings().Product_Slot;
    std::vector<std::string> existing;
    for (const transform::Job& j : jobs) {
        // The target is worked out the way the run will name it, since the job holds just the file
        // name it is derived from.
        const std::string target =
            lpr ? LPR_Target(j.Source) : transform::File_Transformation::Output_Name(j.Output, slot);
        if (plat::fs::FileExists(target)) existing.push_back(target);
    }
    if (existing.empty()) return true;
    const std::string& first = existing.front();
    // If the name has no separator, npos + 1 wraps to 0 and the whole name is used.
    const std::string name = first.substr(first.find_last_of("/\\") + 1);
    // With three existing files the question names the first and gives 2 as the number of others.
    const std::string question =
        existing.size() > 1 ? Sprintf(Program_Text(mt::L2_Exists_Many).c_str(), Shown_Name(name).c_str(),
                                      static_cast<int>(existing.size() - 1))
                            : Message_With_Name(Program_Text(mt::L2_Exists_One), name);
    // Without a dialog to ask, the answer counts as no and the existing files stay.
    return YesNoDialog && YesNoDialog->decide(question);
}

void TTransTBtoAD::Start_Run(std::vector<transform::Job> jobs, std::vector<std::string> refusals, bool lpr) {
    // A product file that exists already (the live one of a measured period shares its level-1
    // file's name) is replaced only when the user says so.
    std::vector<transform::Job> runs;
    // jobs and refusals run in parallel and must have the same length; an empty refusal marks a
    // job that will run. Refused ones are left out here, as they write nothing that could replace
    // a file.
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (refusals[i].empty()) runs.push_back(jobs[i]);
    // A no stops the whole batch, including jobs whose target does not exist yet.
    if (!Replacing_Confirmed(runs, lpr)) return Say(Program_Text(mt::L2_Kept));
    std::vector<Run_Entry> entries;
    // Refused files go to the run as well, each with its text.
    for (std::size_t i = 0; i < jobs.size(); ++i) entries.push_back({jobs[i], refusals[i]});
    if (run_) run_->WaitFor();  // the previous run has ended (its last hand-over ran)
    Transform_Run::Hooks hooks;
    hooks.Message = [this](const std::string& text) { Say(text); };
    hooks.Progress = [this](std::size_t file, std::size_t files, int perMille) {
        // Each file has an equal share of the bar: file 1 of 4 at 500 per mille gives (1000 + 500)
        // / 4 = 375. With no files the bar goes straight to its end.
        const int overall =
            files ? static_cast<int>((file * 1000 + static_cast<std::size_t>(perMille)) / files) : 1000;
        TransProgress.SetPosition(std::clamp(overall, 0, 1000));
    };
    hooks.Ended = [this] { Run_Ended(); };
    // The settings are built once at this point, so the run keeps them even if check boxes are
    // changed while it works.
    run_ = std::make_unique<Transform_Run>(*this, MeasDef->SetLock, Current_Settings(), std::move(entries),
                                           lpr, METRequired != 0, std::move(hooks));
    for (plat::Control* c :
         std::initializer_list<plat::Control*>{&GenerateBut, &Button2, &GroupBox1, &GroupBox2})
        c->SetEnabled(false);
    BreakBut.SetEnabled(true);
    TransProgress.SetPosition(0);
    // Comes last, so the controls are already disabled before the run can report its end and have
    // them enabled again.
    run_->Start();
}

// Undoes what Start_Run did to the controls, so the two lists have to name the same ones.
void TTransTBtoAD::Run_Ended() {
    for (plat::Control* c :
         std::initializer_list<plat::Control*>{&GenerateBut, &Button2, &GroupBox1, &GroupBox2})
        c->SetEnabled(true);
    BreakBut.SetEnabled(false);
}

void TTransTBtoAD::GenerateButClick() {
    if (Transforming()) return;
    Read_O2_Shifts();
    if (SelectedRetrieval < 0)
        return Say(Text(T_None_Selected, "No retrieval file selected. Operation aborted!"));
    // The liquid water profile needs no sensor files and asks for no output name: LPR_Target
    // derives the name from the level-1 file, and the last argument of Start_Run selects this kind
    // of run.
    if (LWProfRB.Checked()) {
        if (!BTFileSelected)
            return Say(Text(T_No_BT,
                            "Selection of brightness temperature data file is missing. Operation aborted!"));
        return Start_Run({{"", "", BTFileName, BTFileName, 0}}, {""}, true);
    }
    if ((METRequired && !METFileSelected) || (IRTRequired && !IRTFileSelected))
        return Say(Text(T_No_Sensor, "Selection of MET or IRR file is missing. Operation aborted!"));
    if (!BTFileSelected)
        return Say(
            Text(T_No_BT, "Selection of brightness temperature data file is missing. Operation aborted!"));
    // A sensor file that is not required gets one of the accepted codes, so the single test below
    // passes for it without a file being opened.
    const std::int32_t metCode = METRequired ? probes::Get_Id(METFileName) : 599658944;
    const std::int32_t irtCode = IRTRequired ? probes::Get_Id(IRTFileName) : 671112496;
    if ((metCode != 599658943 && metCode != 599658944) || (irtCode != 671112495 && irtCode != 671112496))
        return Say(Text(T_Sensor_Invalid, "Selected MET or IRT file is not valid. Operation aborted!"));
    if (std::string refusal = Check_Level1(BTFileName); !refusal.empty()) return Say(refusal);
    // The dialog opens in the data folder, with the product's name made from the chosen level-1
    // file proposed: the product goes beside the other data files unless the user picks another
    // place or name.
    if (Form1) SaveDialog1.InitialDir = Form1->DataDir;
    const std::string product =
        transform::File_Transformation::Output_Name(BTFileName, Current_Settings().Product_Slot);
    SaveDialog1.FileName = product.substr(product.find_last_of("/\\") + 1);
    // Cancelling the dialog ends the click before OutFileName is changed or a run is started.
    if (!SaveDialog1.Execute()) return;
    OutFileName = SaveDialog1.FileName;
    // Must follow Check_Level1, which resets UseCompanion, and come before both the companion test
    // below and Start_Run, because it can set UseCompanion and clear RHPLoaded.
    if (RHPLoaded && ProductSlot == PS_HPT) Check_RHP_Frequencies(BTFileName);
    const int mask = (METRequired ? transform::Needs_MET : 0) | (IRTRequired ? transform::Needs_IRT : 0);
    transform::Job job{METFileName, IRTFileName, BTFileName, OutFileName, mask};
    if (UseCompanion) job.OLC = Companion(BTFileName, "OLC");
    Start_Run({job}, {""}, false);
}

// Makes one job for each selected file. The output names are derived from the level-1 names
// without a dialog, and the sensor files are those with the same base name, not the ones chosen in
// the sensor groups.
void TTransTBtoAD::Button2Click() {
    if (Transforming()) return;
    Read_O2_Shifts();
    if (SelectedRetrieval < 0)
        return Say(Text(T_None_Selected, "No retrieval file selected. Operation aborted!"));
    std::vector<transform::Job> jobs;
    std::vector<std::string> refusals;
    const int mask = (METRequired ? transform::Needs_MET : 0) | (IRTRequired ? transform::Needs_IRT : 0);
    for (int i = 0; i < FileListBox2.ItemCount(); ++i) {
        if (!FileListBox2.Selected(i)) continue;
        BTFileName = FileListBox2.Directory() + FileListBox2.Item(i);
        const std::string met = Companion(BTFileName, "MET"), irt = Companion(BTFileName, "IRT");
        if (LWProfRB.Checked()) {
            jobs.push_back({"", "", BTFileName, BTFileName, 0});
            // The empty text keeps refusals in step with jobs, which Start_Run reads by the same
            // index.
            refusals.emplace_back();
            continue;
        }
        // A file whose required sensor file is missing gets neither a job nor a refusal, so the
        // two lists stay equally long.
        if ((METRequired && !probes::Check_For_File(met)) || (IRTRequired && !probes::Check_For_File(irt)))
            continue;
        // A refused file still gets its job below, which carries its name along with the refusal
        // text.
        refusals.push_back(Check_Level1(BTFileName));
        if (refusals.back().empty() && RHPLoaded && ProductSlot == PS_HPT) Check_RHP_Frequencies(BTFileName);
        jobs.push_back({met, irt, BTFileName, BTFileName, mask});
        if (UseCompanion) jobs.back().OLC = Companion(BTFileName, "OLC");
    }
    if (jobs.empty() && refusals.empty()) {
        // No jobs can mean that nothing was selected, which gets the message, or that each
        // selected file was passed over for want of a sensor file.
        bool any = false;
        for (int i = 0; i < FileListBox2.ItemCount(); ++i) any = any || FileListBox2.Selected(i);
        if (!any)
            return Say(Text(T_No_Source, "Selection of source data file is missing. Operation aborted!"));
        return;
    }
    Start_Run(std::move(jobs), std::move(refusals), LWProfRB.Checked());
}

// ---- The automatic transformation panel

void TTransTBtoAD::Init_Retrieval_Set() {
    // Overwrites the captions, and with them any choice the user had made in the panels.
    const std::array<std::string, 8> first = First_Retrieval_Files();
    for (int p = 0; p < 8; ++p) Auto_Panel(p).SetCaption(first[static_cast<std::size_t>(p)]);
}

void TTransTBtoAD::Find_Start_Retrievals() {
    // An existing window gets the names directly. Otherwise they are kept for the constructor,
    // which puts them into the panels when the window is first needed.
    if (TTransTBtoAD* w = TransTBtoAD.existing()) {
        w->Init_Retrieval_Set();
        return;
    }
    Start().Retrievals = First_Retrieval_Files();
    Start().Retrievals_Found = true;
}

void TTransTBtoAD::Auto_Ret_Click(int product) {
    AutoRetList.ClearItems();
    // Offered first, so that a product can be taken out of the automatic run again.
    AutoRetList.AddItem("NONE");
    for (const std::string& n : Retrieval_Files(Auto_Patterns[product])) AutoRetList.AddItem(n);
    // The eight panels share one list, so the product is remembered for AutoRetListClick, which
    // learns only the chosen entry.
    AutoRetProduct = product;
    AutoRetList.Show();
}

void TTransTBtoAD::AutoRetListClick() {
    const int i = AutoRetList.ItemIndex();
    // With no valid entry the caption stays as it was; the list closes in either case.
    if (i >= 0 && i < AutoRetList.ItemCount()) Auto_Panel(AutoRetProduct).SetCaption(AutoRetList.Item(i));
    AutoRetList.Hide();
}

std::array<std::string, 8> TTransTBtoAD::Auto_Retrieval_Names() const {
    std::array<std::string, 8> names;
    for (int p = 0; p < 8; ++p)
        names[static_cast<std::size_t>(p)] = const_cast<TTransTBtoAD*>(this)->Auto_Panel(p).Caption();
    return names;
}

batch::Batch_Config TTransTBtoAD::Batch_Settings() const {
    batch::Batch_Config c;
    c.BaseName = AutoTransBaseName.Text();
    // A base name typed as "site_a_1" is used as "site-a-1". Give_Settings makes the same
    // replacement, and the two have to agree.
    std::replace(c.BaseName.begin(), c.BaseName.end(), '_', '-');
    // Without MeasDef the integration fields keep the defaults of Batch_Config.
    if (MeasDef) {
        c.Int_TPT = transform::File_Transformation::Integration_Of(MeasDef->IntTPT.Text());
        c.Int_Hum = transform::File_Transformation::Integration_Of(MeasDef->IntHum.Text());
        c.Int_IWV = transform::File_Transformation::Integration_Of(MeasDef->IntIWV.Text());
        c.Int_LWP = transform::File_Transformation::Integration_Of(MeasDef->IntLWP.Text());
    }
    const plat::Edit* shifts[] = {&LFS1, &LFS2, &LFS3, &LFS4, &LFS5, &LFS6, &LFS7};
    // Read straight from the fields, so this does not depend on Read_O2_Shifts having been called
    // before.
    for (int i = 0; i < 7; ++i)
        c.O2_Shifts[static_cast<std::size_t>(i)] = o2shift::Value_Of(shifts[i]->Text());
    return c;
}

void TTransTBtoAD::Give_Settings(TAutoTrans& run) {
    run.BaseName = AutoTransBaseName.Text();
    std::replace(run.BaseName.begin(), run.BaseName.end(), '_', '-');
    run.IncludeSubDirs = AutoTransInclSubDirs.Checked();
    // The search starts in the directory shown in the level-1 browser. A closing slash is added if
    // it is missing, so "/data" becomes "/data/" and names can be appended directly.
    run.DataDir = DirectoryListBox2.Directory();
    if (run.DataDir.empty() || run.DataDir.back() != '/') run.DataDir += '/';
    run.AutoRetNames = Auto_Retrieval_Names();
    run.Config = Batch_Settings();
}

void TTransTBtoAD::Show_Auto_Trans_Status(const std::string& text) {
    AutoTransMess.SetCaption(text);
}

void TTransTBtoAD::Auto_Trans_Ended() {
    // Until this is called, AutoTransStartButClick ignores further clicks, so at most one
    // automatic run is started at a time.
    AutoTransRunning = 0;
}

void TTransTBtoAD::AutoTransStartButClick() {
    if (AutoTransRunning) return;
    AutoTransRunning = 1;
    AutoTransThread = new TAutoTrans(true);
    // The thread object frees itself when it ends, so its serial number and stop flag are copied
    // before Start, while it is certain to exist. Later code should use these copies and not
    // AutoTransThread.
    AutoTransThread->SetFreeOnTerminate(true);
    AutoTransThread->SetPriority(plat::ThreadPriority::Lower);
    AutoTransSerial = AutoTransThread->Serial();
    AutoTransStop = AutoTransThread->StopRequest;
    AutoTransThread->Start();
}

void TTransTBtoAD::AutoTransTermButClick() {
    if (!YesNoDialog ||
        !YesNoDialog->decide(
            Text(T_Terminate, "You really want to terminate|the auto-transformation process?|Terminate")))
        return;
    // Tested after the question, because the run may have ended while the dialog was open. This
    // only asks for the stop; AutoTransRunning stays set until Auto_Trans_Ended.
    if (AutoTransRunning && AutoTransStop) *AutoTransStop = true;
}
