/*
 * Runs the settings window: Settings_To_Controls copies the main window's members into the
 * controls at each showing, and Controls_To_Settings copies them back for the close, apply and
 * start buttons. Cancelling reloads the controls from the settings before closing. What the
 * program reports about measurements, archiving and the loaded period goes into the file-level
 * Shown first and then to the window if there is one. The constructor reads Shown, so a window
 * made later starts in the same state. Without Form1 both copies do nothing.
 */
#include "filemgmt/archive/TDefDatDir.h"

#include <iterator>

#include "export/THiddenVT9K.h"
#include "filemgmt/archive/TQLDiagramList.h"
#include "files/Files.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "tcp/RelayPaths.h"

plat::Lazy_Form<TDefDatDir> DefDatDir{"DefDatDir"};

namespace {

constexpr int kClientWidth = 675;
constexpr int kClientHeight = 402;
// The quicklook period of a fresh window, and the one shown for a stored index outside the list.
constexpr int kCreationPeriod = 3;  // 15 min
constexpr int kDefaultPeriod = 2;   // 10 min
// The clock reads the number at the start of the shown text as minutes.
const std::vector<std::string> kQuicklookPeriods = {
    "      2 min     ", "      5 min     ", "     10 min     ", "     15 min     ", "     30 min     ",
    "     60 min     ", "     90 min    ",  "    120 min    ",  "    180 min    ",  "    240 min  ",
    "    360 min",      "    720 min",      "   1440 min"};
// Means that no period has been reported yet. Any other value counts as loaded, even one outside
// the list such as -1, and makes the constructor show the default period.
constexpr int kNoLoadedPeriod = -1000;

// What the window shows of the program's state, kept while the window is not made.
struct Shown_State {
    bool Data_Directory_Choice = true;  // no measurement or replay runs
    bool Archiving_Changes = true;      // no archiving run goes
    // The data directory may be chosen only while neither holds it.
    bool Directory_Open() const { return Data_Directory_Choice && Archiving_Changes; }
    int Loaded_Period = kNoLoadedPeriod;
};
Shown_State Shown;

// A directory as the settings keep it: with its closing "/".
std::string With_Separator(std::string dir) {
    // An empty path stays empty, because adding the slash would turn it into the root directory.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// Shows a directory in a list and its drive box; false when it cannot be shown.
bool Show_Directory(plat::DirectoryListBox& list, plat::DriveComboBox& drives, const std::string& dir) {
    // The drive box follows only a directory the list has accepted, so a failure leaves the drive
    // box as it was.
    if (dir.empty() || !list.SetDirectory(dir)) return false;
    drives.SelectFor(dir);
    return true;
}

}  // namespace

TDefDatDir::TDefDatDir() {
    SetCaption("Directories and Data Formats");
    SetClientSize(kClientWidth, kClientHeight);
    QuicklookPer.SetItems(kQuicklookPeriods);
    QuicklookPer.SetItemIndex(kCreationPeriod);
    DriveComboBox1.SetDirList(&DirectoryListBox1);
    DriveComboBox2.SetDirList(&DirectoryListBox2);
    // These are starting values until FormShow loads the settings. AutoStoreCB is neither loaded
    // nor stored, so it keeps its check mark; SupBinCB is disabled but still carries its setting
    // both ways.
    ArchiveEna.SetChecked(true);
    ArchiveDelay2d.SetChecked(true);
    ArchiveDay.SetChecked(true);
    QLOverw.SetChecked(true);
    QLJPG.SetChecked(true);
    AutoStoreCB.SetChecked(true);
    AutoStoreCB.SetEnabled(false);
    SupBinCB.SetEnabled(false);
    Place_Controls();
    Set_Hints();
    // Catches up with what was reported before this window existed; a loaded period replaces the
    // 15 min selected above.
    Enable_Data_Directory(Shown.Directory_Open());
    Enable_Archiving_Controls(Shown.Archiving_Changes);
    if (Shown.Loaded_Period != kNoLoadedPeriod) Show_Quicklook_Period(Shown.Loaded_Period);

    OnShow = [this] { FormShow(); };
    // A change event marks the list as showing a directory; Controls_To_Settings stores a
    // directory only when its mark is set.
    DirectoryListBox1.OnChange = [this] {
        DataDirShown = true;
        DirName.SetCaption(DirectoryListBox1.Directory());
    };
    DirectoryListBox2.OnChange = [this] { QuicklooksDirShown = true; };
    OKBut.OnClick = [this] { OKButClick(); };
    CancelBut.OnClick = [this] { CancelButClick(); };
    CancelBut.SetCancel(true);  // Escape closes the window
    AcceptBut.OnClick = [this] { AcceptButClick(); };
    StartArch.OnExecute = [this] { StartArchExecute(); };
    StartArchBut.OnClick = [this] { StartArch.Execute(); };
    ListBut.OnClick = [this] { ListButClick(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
}

// Positions count from the parent, not the window: QLNewFn at (4, 4) in Panel1 at (8, 236) in
// GroupBox5 at (420, 32) lands near (432, 272), so moving a group moves its contents.
void TDefDatDir::Place_Controls() {
    // Room for the caption's longer translations before the folder's name.
    Label3.SetBounds(8, 8, 150, 16);
    DirName.SetBounds(160, 8, 400, 16);
    BitBtn1.SetBounds(608, 4, 59, 24);

    GroupBox1.SetBounds(8, 32, 200, 236);
    DriveComboBox1.SetBounds(8, 20, 184, 22);
    DirectoryListBox1.SetBounds(8, 46, 184, 182);

    GroupBox2.SetBounds(214, 32, 200, 236);
    ArchiveEna.SetBounds(8, 20, 100, 18);
    ArchiveDelayND.SetBounds(8, 42, 150, 18);
    ArchiveDelayMN.SetBounds(8, 62, 150, 18);
    ArchiveDelay2d.SetBounds(8, 82, 150, 18);
    GroupBox3.SetBounds(8, 104, 184, 44);
    ArchiveMonth.SetBounds(8, 18, 80, 18);
    ArchiveDay.SetBounds(96, 18, 80, 18);
    GroupBox4.SetBounds(8, 150, 184, 56);
    AutoConcatEnaCB.SetBounds(8, 16, 160, 18);
    ConcatDelHCB.SetBounds(8, 34, 160, 18);
    StartArchBut.SetBounds(8, 208, 184, 24);

    GroupBox5.SetBounds(420, 32, 247, 328);
    Label1.SetBounds(8, 20, 150, 16);
    DriveComboBox2.SetBounds(8, 36, 231, 22);
    DirectoryListBox2.SetBounds(8, 62, 231, 118);
    QuickEna.SetBounds(8, 186, 100, 18);
    Label2.SetBounds(8, 212, 70, 16);
    QuicklookPer.SetBounds(84, 208, 155, 22);
    Panel1.SetBounds(8, 236, 231, 26);
    QLNewFn.SetBounds(4, 4, 112, 18);
    QLOverw.SetBounds(122, 4, 104, 18);
    Panel2.SetBounds(8, 266, 231, 26);
    QLBitmap.SetBounds(4, 4, 112, 18);
    QLJPG.SetBounds(122, 4, 104, 18);
    ListBut.SetBounds(8, 296, 231, 26);

    GroupBox6.SetBounds(8, 274, 406, 122);
    // The five boxes start at 18, 38, 58, 78 and 98, and the last ends at 116 of the group's 122;
    // a sixth would need a taller group.
    int top = 18;
    for (plat::CheckBox* box : {&AutoStoreCB, &ASCIIGenCB, &NetCDFCB, &BUFRCB, &SupBinCB}) {
        box->SetBounds(8, top, 390, 18);
        top += 20;
    }

    OKBut.SetBounds(424, 368, 76, 26);
    CancelBut.SetBounds(508, 368, 76, 26);
    AcceptBut.SetBounds(592, 368, 75, 26);
}

void TDefDatDir::Set_Hints() {
    const std::pair<plat::Control*, const char*> hints[] = {
        {&DirectoryListBox1, "select data directory"},
        {&ArchiveEna, "enables / disables file archiving "},
        {&ArchiveMonth, "lowest directory level: month"},
        {&ArchiveDay, "lowest directory level: day"},
        {&AutoConcatEnaCB, "enables / disables automatic file concatenation"},
        {&ConcatDelHCB, "delete original files after concatenation"},
        {&StartArchBut, "start archiving process now"},
        {&DirectoryListBox2, "select quicklook directory"},
        {&QuickEna, "enables / disables quicklook file creation"},
        {&QuicklookPer, "period of quicklook file creation"},
        {&QLNewFn, "new file for each quicklook file"},
        {&QLOverw, "overwrite quicklook files"},
        {&QLBitmap, "quicklook file format: bitmap (BMP)"},
        {&QLJPG, "quicklook file format is JPEG (JPG)"},
        {&AutoStoreCB, "enables / disables automatic file storage"},
        {&ASCIIGenCB, "enables / disables additional ASCII file creation"},
        {&NetCDFCB, "enables / disables additional netCDF file creation"},
        {&BUFRCB, "enables / disables additional BUFR file creation"},
        {&SupBinCB, "when enabled, no binary files are created (only other selected formats)"},
    };
    for (const auto& [control, hint] : hints) {
        control->SetHint(hint);
        control->SetShowHint(true);
    }
}

// Sets the controls only and leaves Shown alone. Callers pass Shown.Directory_Open(), so that one
// holder letting go does not open the directory while the other still holds it.
void TDefDatDir::Enable_Data_Directory(bool enabled) {
    DirectoryListBox1.SetEnabled(enabled);
    DriveComboBox1.SetEnabled(enabled);
}

void TDefDatDir::Enable_Archiving_Controls(bool enabled) {
    // The casts give the list a single element type; it could not be deduced from a mix of check
    // box, radio button and button pointers.
    for (plat::Control* c :
         {static_cast<plat::Control*>(&ArchiveEna), static_cast<plat::Control*>(&ArchiveDelayND),
          static_cast<plat::Control*>(&ArchiveDelayMN), static_cast<plat::Control*>(&ArchiveDelay2d),
          static_cast<plat::Control*>(&ArchiveMonth), static_cast<plat::Control*>(&ArchiveDay),
          static_cast<plat::Control*>(&AutoConcatEnaCB), static_cast<plat::Control*>(&ConcatDelHCB),
          static_cast<plat::Control*>(&StartArchBut)})
        c->SetEnabled(enabled);
}

void TDefDatDir::Allow_Data_Directory_Choice(bool allowed) {
    Shown.Data_Directory_Choice = allowed;
    // Passes the combined state, not allowed itself: when a measurement ends during an archiving
    // run, true and false give false and the directory stays closed.
    if (TDefDatDir* d = DefDatDir.existing()) d->Enable_Data_Directory(Shown.Directory_Open());
}

void TDefDatDir::Allow_Archiving_Changes(bool allowed) {
    Shown.Archiving_Changes = allowed;
    if (TDefDatDir* d = DefDatDir.existing()) {
        d->Enable_Archiving_Controls(allowed);
        // An archiving run holds the data directory as well, so both groups are updated; the
        // directory opens again only if no measurement or replay holds it.
        d->Enable_Data_Directory(Shown.Directory_Open());
    }
}

void TDefDatDir::Show_Loaded_Quicklook_Period(int index) {
    Shown.Loaded_Period = index;
    if (TDefDatDir* d = DefDatDir.existing()) d->Show_Quicklook_Period(index);
}

void TDefDatDir::Note_Start_State() {
    // Resets the record but not the controls of an existing window. It has to come before the
    // other reports of a start, whose values it would wipe out.
    Shown = Shown_State{};
}

int TDefDatDir::Quicklook_Period_Minutes(int index) {
    // Keep the order and length of kQuicklookPeriods, since one index serves both: index 4 is 30
    // min in each. The assertion pins this table at 13 entries. An index of -1 or 13 falls back to
    // entry 2, 10 min, the same default that Show_Quicklook_Period selects.
    static constexpr int kMinutes[] = {2, 5, 10, 15, 30, 60, 90, 120, 180, 240, 360, 720, 1440};
    static_assert(std::size(kMinutes) == 13);
    const bool listed = index >= 0 && index < static_cast<int>(std::size(kMinutes));
    return kMinutes[listed ? index : kDefaultPeriod];
}

void TDefDatDir::Show_Quicklook_Period(int index) {
    const bool listed = index >= 0 && index < static_cast<int>(kQuicklookPeriods.size());
    QuicklookPer.SetItemIndex(listed ? index : kDefaultPeriod);
}

void TDefDatDir::FormShow() {
    // Centres the window over the main one: with the main window at 100 and 1000 wide, a width of
    // 675 gives 100 + 325 / 2 = 262. Without a main window the position stays as it is.
    if (Form1) {
        SetBounds(Form1->Left() + (Form1->Width() - Width()) / 2,
                  Form1->Top() + (Form1->Height() - Height()) / 2, Width(), Height());
    }
    // Clears the size limits first, so that those left by an earlier showing cannot get in the way
    // of the client size, which is then fixed again.
    SetConstraints(0, 0, 0, 0);
    SetClientSize(kClientWidth, kClientHeight);
    FixWidth();
    FixHeight();
    Settings_To_Controls();
}

void TDefDatDir::Settings_To_Controls() {
    if (!Form1) return;
    const TForm1& f = *Form1;
    // Both marks are cleared before the lists are set; clearing them afterwards would lose a
    // change event raised while setting them.
    DataDirShown = false;
    QuicklooksDirShown = false;
    Show_Directory(DirectoryListBox1, DriveComboBox1, f.DataDir);
    Show_Directory(DirectoryListBox2, DriveComboBox2, f.QuicklooksDir);
    ASCIIGenCB.SetChecked(f.GenASCII != 0);
    NetCDFCB.SetChecked(f.GenNetCDF != 0);
    BUFRCB.SetChecked(f.GenBUFR != 0);
    SupBinCB.SetChecked(f.SuppressBinary != 0);
    ArchiveEna.SetChecked(f.ArchiveEnabled != 0);
    // A delay outside the three choices checks none of them, and storing keeps it.
    ArchiveDelayND.SetChecked(f.ArchiveDelay == 0);
    ArchiveDelayMN.SetChecked(f.ArchiveDelay == 1);
    ArchiveDelay2d.SetChecked(f.ArchiveDelay == 2);
    (f.ArchiveDaily != 0 ? ArchiveDay : ArchiveMonth).SetChecked(true);
    AutoConcatEnaCB.SetChecked(f.AutoConcatEnabled != 0);
    ConcatDelHCB.SetChecked(f.ConcatDeleteHours != 0);
    QuickEna.SetChecked(f.QuicklookEnabled != 0);
    // An index outside the list shows as the default, and the next store writes that default back:
    // a stored 20 becomes 2. This differs from the archive delay, which keeps an unlisted value.
    Show_Quicklook_Period(f.QuicklookPeriod);
    (f.QuicklookOverwrite != 0 ? QLOverw : QLNewFn).SetChecked(true);
    (f.QuicklookJPEG != 0 ? QLJPG : QLBitmap).SetChecked(true);
}

void TDefDatDir::Controls_To_Settings() {
    if (!Form1) return;
    TForm1& f = *Form1;
    auto on = [](const plat::CheckBox& box) { return box.Checked() ? 1 : 0; };
    // A directory the list could not show stays as it was stored.
    if (DataDirShown) f.DataDir = With_Separator(DirectoryListBox1.Directory());
    // Stays below the line that stores DataDir, so that the new directory is the one passed on.
    Take_Relay_Directories_From_Form();  // secondary host PCs see the data where it now is
    if (QuicklooksDirShown) f.QuicklooksDir = With_Separator(DirectoryListBox2.Directory());
    f.GenASCII = on(ASCIIGenCB);
    // Without ASCII files the radiosonde-style export stops at once; it follows the ASCII switch
    // again from the next start of a measurement or replay.
    if (f.GenASCII == 0) FileStore.RAOB_Enabled = 0;
    f.SuppressBinary = on(SupBinCB);
    f.GenNetCDF = on(NetCDFCB);
    f.GenBUFR = on(BUFRCB);
    f.AutoConcatEnabled = on(AutoConcatEnaCB);
    f.ConcatDeleteHours = on(ConcatDelHCB);
    f.ArchiveEnabled = on(ArchiveEna);
    if (ArchiveDelayND.Checked()) f.ArchiveDelay = 0;
    if (ArchiveDelayMN.Checked()) f.ArchiveDelay = 1;
    if (ArchiveDelay2d.Checked()) f.ArchiveDelay = 2;
    f.ArchiveDaily = ArchiveDay.Checked() ? 1 : 0;
    f.QuicklookEnabled = on(QuickEna);
    f.QuicklookOverwrite = QLOverw.Checked() ? 1 : 0;
    f.QuicklookJPEG = QLJPG.Checked() ? 1 : 0;
    f.Show_Data_Format_Labels();
    // Only the label gets the shortened path; DataDir keeps the full one.
    std::string shortened;
    TForm1::Shorten_Path(f.DataDir, shortened, 38);
    f.LBDatDir.SetCaption(shortened);
    // A negative index means that nothing is selected, and the stored period is then kept.
    if (QuicklookPer.ItemIndex() >= 0) f.QuicklookPeriod = QuicklookPer.ItemIndex();
}

void TDefDatDir::OKButClick() {
    Controls_To_Settings();
    Close();
}

void TDefDatDir::CancelButClick() {
    // Drops edits that were not stored, so the controls match the settings again. Whatever
    // "&Apply" or "&Start Archiving" has already stored is part of those settings and is not
    // undone.
    Settings_To_Controls();
    Close();
}

void TDefDatDir::AcceptButClick() {
    Controls_To_Settings();
}

// The archiving run itself arrives with the archiving of data files; until then the hub's entry
// point takes the start.
void TDefDatDir::StartArchExecute() {
    // The shown rules are stored and ArchiveNow is raised before the start is called, so both are
    // in place by then. This also stores the quicklook and file format choices, not just the
    // archiving ones.
    Controls_To_Settings();
    if (Form1) Form1->ArchiveNow = 1;
    if (HiddenVT9K) HiddenVT9K->Start_Archiving();
}

void TDefDatDir::ListButClick() {
    if (QLDiagramList) QLDiagramList->ShowForm();
}

void TDefDatDir::BitBtn1Click() {
    // Both windows are needed: the caption text comes from the main window and is set on the help
    // window. If either is absent, the click does nothing.
    if (!Form1 || !HelpWin) return;
    HelpWin->SetCaption(Form1->TextTable[616]);
    Form1->DisplayHelp("Define_Directories.rtf");
}
