/*
 * Joins marked data files into one new file on the main thread, and starts, shows and stops a
 * worker thread that concatenates a whole directory. In the manual path the save dialog gives a
 * name, the marked files are gathered and compared by their first four bytes, then the first
 * complete file is copied under that name and the later ones are appended to the copy. The daily
 * path runs in ConcatThread, which asks for its choices and reports its progress through the Run_
 * and Show_ methods here. Both paths use the same progress bar.
 */
#include "files/windows/TConcatFil.h"

#include <initializer_list>

#include "base/MessageTexts.h"
#include "base/ProgramSettings.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "export/THiddenVT9K.h"
#include "files/DataFileJoin.h"
#include "files/Files.h"
#include "files/TConcatMultiFiles.h"
#include "files/windows/FileSelectionShow.h"
#include "platform/Application.h"
#include "shell/MessageText.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"

namespace mt = message_text;

plat::Lazy_Form<TConcatFil> ConcatFil{"ConcatFil"};

namespace {

// Both strings tell FileStore which routine is calling; CopyRoutine serves the check and the copy
// of the manual join.
constexpr const char* IdRoutine = "ConcatDataFiles.cpp --> TConcatFil::return_file_ID";
constexpr const char* CopyRoutine = "ConcatDataFiles.cpp --> TConcatFil::Button1Click";
// The file list is wide enough for a measurement's data file name ("MEASTEST_261230_151750.BRT").
constexpr int Wider_File_List = 64;
// 478 + 64 = 542, which leaves 8 to the right of the buttons and the progress bar, as these end at
// 534.
constexpr int ClientW = 478 + Wider_File_List;
constexpr int ClientH = 273;

// The Text numbers index Form1's TextTable and are fetched through Text(); FormatAborted indexes
// FormatTexts instead, and the mt:: numbers below go through Program_Text.
constexpr int TextStored = 416;
constexpr int TextTypeMismatch = 418;
constexpr int TextTooFew = 419;
constexpr int TextHelpTitle = 618;
constexpr int TextTerminate = 657;
constexpr int FormatAborted = 64;

// Reasons shown in the "Concatenation aborted" message for the cases the join itself never meets.
constexpr int NoCompleteFile = mt::Concat_No_Complete;
constexpr int ResultNotWritten = mt::Concat_Not_Written;
// Shown when the chosen name would overwrite a marked file before it has been read.
constexpr int NameConflict = mt::Concat_Name_Conflict;

const std::vector<plat::FilterComboBox::Entry> Filters = {
    {"All Files (*.*)", "*.*"},
    {"Brightness Temp. Files      (*.BRT)", "*.BRT"},
    {"Boundary Layer Scan BTs (*.BLB)", "*.BLB"},
    {"Water Vapour Line (*.WVL)", "*.WVL"},
    {"Oxygen Line (*.OLC)", "*.OLC"},
    {"Infrared Temperature       (*.IRT)", "*.IRT"},
    {"Housekeeping Data          (*.HKD)", "*.HKD"},
    {"Meteorol. Sensors (*.MET)", "*.MET"},
    {"Full Spectrum (*.SPC)", "*.SPC"},
    {"Atmospheric Attenuation  (*.ATN)", "*.ATN"},
    {"Spectral Attenuation       (*.ATS)", "*.ATS"},
    {"Liquid Water Path           (*.LWP)", "*.LWP"},
    {"Integr. Water Vapour     (*.IWV)", "*.IWV"},
    {"Cloud Base Height            (*.CBH)", "*.CBH"},
    {"Humidity Profile Chart      (*.HPC)", "*.HPC"},
    {"Temperature Profile Chart (*.TPC)", "*.TPC"},
    {"Comp. Temp. Profile  (*.CMP.TPC)", "*.CMP.TPC"},
    {"Temp. Prof. Boundary L.  (*.TPB)", "*.TPB"},
    {"Level 0 Data File                (*.LV0)", "*.LV0"},
    {"Liquid Water Profile Files   (*.LPR)", "*.LPR"},
    {"Stability Indices                (*.STA)", "*.STA"},
    {"Satellite Tracking Files      (*.TRK)", "*.TRK"},
    {"RAOB Data Files            (*.RAOB)", "*.RAOB"},
};

// The position of the extension's '.' (the first one of the last path part), or npos.
std::size_t Extension_Start(const std::string& path) {
    // The search starts after the last '/', so a dot in a directory name is not taken for the
    // extension: "/d.x/a.CMP.TPC" gives 6, and the double extension stays whole.
    const std::size_t slash = path.find_last_of('/');
    return path.find('.', slash == std::string::npos ? 0 : slash + 1);
}

std::string Text(int n) {
    return Form1 ? Form1->TextTable[n] : std::string();
}

void Show_Message(const std::string& text) {
    if (OKMess) OKMess->PMess(text);
}

std::string Aborted_Message(const std::string& reason) {
    // Without the main window there is no format to fill, so the bare reason is shown.
    return Form1 ? Sprintf(Form1->FormatTexts[FormatAborted].c_str(), reason.c_str()) : reason;
}

// A radiosonde-style text file has no frame to check; every other file must be a complete
// data file to be joined.
bool Passes_Check(const std::string& file) {
    return Is_RAOB_Name(file) ? FileStore.safe_exists(CopyRoutine, file)
                              : FileStore.check_file_for_consistency(file);
}

}  // namespace

// With "/d/day.old" chosen and "/d/x.CMP.TPC" as the first file the result is "/d/day.CMP.TPC". A
// chosen name without a dot is kept whole, because substr up to npos takes everything; a first
// file without a dot adds nothing.
std::string Concatenated_File_Name(const std::string& chosenName, const std::string& firstFile) {
    const std::size_t chosenDot = Extension_Start(chosenName);
    const std::size_t fileDot = Extension_Start(firstFile);
    return chosenName.substr(0, chosenDot) + (fileDot == std::string::npos ? "" : firstFile.substr(fileDot));
}

TConcatFil::TConcatFil()
    : Label1(this, "Select Files from List:"),
      FileListBox1(this),
      DirectoryListBox1(this),
      DriveComboBox1(this),
      FilterComboBox1(this),
      ProgressBar1(this),
      Button3(this, "&Concatenate Daily Files"),
      DelHourFiles(this, "Delete hourly files"),
      cbConcDirPlusSub(this, "Concat Dir. (incl. Sub-Dirs)"),
      Button1(this, "&Generate Concatenated File"),
      ActProd(this),
      TermConcatBut(this, "&Terminate Concatenation"),
      CloseBut(this, "&Close"),
      BitBtn1(this, "?") {
    SetCaption("Concatenate Data Files");
    SetBorderStyle(plat::BorderStyle::Single);
    Set_Texts();
    Place_Controls();
    // The lists are chained: the drive box is tied to the directory list, and the directory list
    // and the filter box both to the file list.
    DriveComboBox1.SetDirList(&DirectoryListBox1);
    DirectoryListBox1.SetFileList(&FileListBox1);
    FilterComboBox1.SetFilters(Filters);
    FilterComboBox1.SetFileList(&FileListBox1);
    // Run_Started enables this button and Run_Finished disables it again.
    TermConcatBut.SetEnabled(false);
    SaveDialog1.Title = "Save Concatenated File";

    OnShow = [this] { FormShow(); };
    CloseBut.OnClick = [this] { CloseButClick(); };
    CloseBut.SetCancel(true);  // Escape closes the window
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    DelHourFiles.OnClick = [this] { DelHourFilesClick(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    TermConcatBut.OnClick = [this] { TermConcatButClick(); };
    SetClientSize(ClientW, ClientH);
}

TConcatFil::~TConcatFil() {
    // The daily concatenation thread reaches the controls through synchronised calls: it ends
    // before they go.
    ConcatThread.reset();
}

void TConcatFil::Set_Texts() {
    FileListBox1.SetHint("select files for concatenation");
    DirectoryListBox1.SetHint("select directory for file concatenation");
    Button3.SetHint("automatically perform file concatenation of all types in specified directory");
    DelHourFiles.SetHint("delete original files after automatic concatenation");
    Button1.SetHint("start to concatenate marked files");
    // Hints are switched on for exactly the five controls that were given one above; a control
    // with a new hint has to be added here too.
    for (plat::Control* c : std::initializer_list<plat::Control*>{&FileListBox1, &DirectoryListBox1, &Button3,
                                                                  &DelHourFiles, &Button1})
        c->SetShowHint(true);
}

void TConcatFil::Place_Controls() {
    // The file list and the filter box grow by W and the controls to their right move by it: the
    // list ends at 8 + 200 = 208 and the directory list starts at 214.
    constexpr int W = Wider_File_List;
    Label1.SetLeft(8);
    Label1.SetTop(6);
    FileListBox1.SetBounds(8, 24, 136 + W, 154);
    FilterComboBox1.SetBounds(8, 184, 136 + W, 22);
    DirectoryListBox1.SetBounds(150 + W, 24, 128, 154);
    DriveComboBox1.SetBounds(150 + W, 184, 128, 22);
    Button1.SetBounds(286 + W, 24, 184, 25);
    Button3.SetBounds(286 + W, 54, 184, 25);
    TermConcatBut.SetBounds(286 + W, 84, 184, 25);
    DelHourFiles.SetBounds(286 + W, 118, 184, 18);
    cbConcDirPlusSub.SetBounds(286 + W, 140, 184, 18);
    ActProd.SetBounds(286 + W, 184, 184, 22);
    ActProd.SetBevel(false);
    ProgressBar1.SetBounds(8, 216, 462 + W, 16);
    BitBtn1.SetBounds(8, 242, 25, 25);
    CloseBut.SetBounds(394 + W, 242, 76, 25);
}

void TConcatFil::FormCreate() {
    // The setting starts cleared and then follows the check box through DelHourFilesClick, so
    // deletion has to be asked for.
    Current_Settings().DeleteHourFiles = false;
    MultiConcatRunning = false;
}

void TConcatFil::FormShow() {
    Show_File_Selection({*this, DirectoryListBox1, DriveComboBox1, FileListBox1, ClientW, ClientH, true},
                        shownOnce_);
}

void TConcatFil::CloseButClick() {
    Close();
}

void TConcatFil::BitBtn1Click() {
    if (HelpWin) HelpWin->SetCaption(Text(TextHelpTitle));
    if (Form1) Form1->DisplayHelp("Concat_Data_Files.rtf");
}

void TConcatFil::DelHourFilesClick() {
    Current_Settings().DeleteHourFiles = DelHourFiles.Checked();
}

// ConcatErrorText is written on failure only: after a success it may still hold an earlier reason,
// so read it only when this returns false.
bool TConcatFil::concat_two_files(const std::string& source, const std::string& target) {
    std::string reason;
    if (Join_Data_Files(FileStore, source, target, reason)) return true;
    ConcatErrorText = reason;
    return false;
}

std::int32_t TConcatFil::return_file_ID(const std::string& fileName) {
    if (!FileStore.safe_exists(IdRoutine, fileName)) return 0;
    const int handle = FileStore.safe_open(IdRoutine, fileName, "rb");
    if (handle < 0) return 0;
    unsigned char b[4] = {0, 0, 0, 0};
    FileStore.safe_read(IdRoutine, b, 1, 4, handle);
    FileStore.safe_close(handle);
    // The bytes are put together lowest first, whatever the machine's byte order: 1, 2, 0, 0 gives
    // 513. The casts to unsigned come before the shifts, so that a high bit in the last byte is
    // not shifted into the sign of an int.
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
        static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24);
}

// ---- Manual concatenation

std::vector<std::string> TConcatFil::Marked_Files() const {
    std::vector<std::string> files;
    // The directory and the item are joined with nothing between them, so Directory() has to end
    // with its separator.
    for (int i = 0; i < FileListBox1.ItemCount(); ++i)
        if (FileListBox1.Selected(i)) files.push_back(FileListBox1.Directory() + FileListBox1.Item(i));
    return files;
}

// Needs at least one file, because front() of an empty vector is undefined; Button1Click checks
// the count first.
bool TConcatFil::Types_Match(const std::vector<std::string>& files) {
    const std::int32_t first = return_file_ID(files.front());
    for (const std::string& f : files)
        if (return_file_ID(f) != first) return false;
    return true;
}

// Serves the success message as well as the refusals, so the bar returns to 0 after either.
void TConcatFil::Stop_With(const std::string& message) {
    Show_Message(message);
    ProgressBar1.SetPosition(0);
}

void TConcatFil::Button1Click() {
    if (!SaveDialog1.Execute()) {
        ProgressBar1.SetPosition(0);
        return;
    }
    // The name and the marked files are taken as copies before the join. Messages are handled
    // between the files, so the user may change the marks or the directory meanwhile, and the join
    // still works on what was marked at the start.
    const std::string chosenName = SaveDialog1.FileName;
    const std::vector<std::string> files = Marked_Files();
    if (files.size() < 2) return Stop_With(Text(TextTooFew));
    if (!Types_Match(files)) return Stop_With(Text(TextTypeMismatch));
    ProgressBar1.SetRange(0, static_cast<int>(files.size()));
    // Pending messages are handled between the files: a second start must wait for this one.
    Button1.SetEnabled(false);
    const bool joined = Join_Marked_Files(files, chosenName);
    // Enabled before the outcome is looked at, so that a failed join also gives the button back.
    Button1.SetEnabled(true);
    if (!joined) return;
    Stop_With(Text(TextStored));
    plat::Application::Instance().ProcessMessages();
}

// An empty result means that no file has been taken yet. The first file that passes the check
// starts the result, each later one that passes is appended, and one that fails is skipped but
// still moves the bar. With A, B and C marked and A incomplete, B is copied, C is appended to the
// copy, and the result has B's extension.
bool TConcatFil::Join_Marked_Files(const std::vector<std::string>& files, const std::string& chosenName) {
    std::string result;
    int handled = 0;
    for (const std::string& file : files) {
        if (Passes_Check(file)) {
            if (result.empty()) {
                if (!Start_Result_File(files, file, chosenName, result)) return false;
            } else if (!concat_two_files(file, result)) {
                // Show_Message instead of Stop_With leaves the bar at the file where the join
                // stopped.
                Show_Message(Aborted_Message(ConcatErrorText));
                return false;
            }
        }
        ProgressBar1.SetPosition(++handled);
        plat::Application::Instance().ProcessMessages();
    }
    // One complete file is enough: the result is then a plain copy of it.
    if (!result.empty()) return true;
    Stop_With(Aborted_Message(Program_Text(NoCompleteFile)));
    return false;
}

// The name takes its extension from the first complete file, so a clash can only be checked here
// and not when the name is chosen. With "/d/a" chosen and "/d/a.BRT" as that file, the name
// becomes the marked file itself and the join stops before anything is written.
bool TConcatFil::Start_Result_File(const std::vector<std::string>& files, const std::string& file,
                                   const std::string& chosenName, std::string& result) {
    const std::string name = Concatenated_File_Name(chosenName, file);
    for (const std::string& marked : files) {
        if (marked == name) {
            Stop_With(Program_Text(NameConflict));
            return false;
        }
    }
    if (!FileStore.safe_copy(file, name, CopyRoutine, 0)) {
        Show_Message(Aborted_Message(Program_Text(ResultNotWritten)));
        return false;
    }
    // Set only after the copy succeeded, because the caller takes a name in result as a file it
    // can append to.
    result = name;
    return true;
}

// ---- Daily concatenation

std::string TConcatFil::Run_Directory() {
    return DirectoryListBox1.Directory();
}

bool TConcatFil::Run_Includes_Sub_Directories() {
    return cbConcDirPlusSub.Checked();
}

void TConcatFil::Run_Started() {
    TermConcatBut.SetEnabled(true);
}

void TConcatFil::Show_File_Count(std::int32_t count) {
    ProgressBar1.SetRange(0, count);
}

void TConcatFil::Show_File_Index(std::int32_t index) {
    ProgressBar1.SetPosition(index);
    ProgressBar1.Repaint();
}

void TConcatFil::Show_Product(const std::string& extension) {
    ActProd.SetCaption(extension);
}

// ConcatThread is kept here, since the call comes from the run itself; the object goes at the next
// start, or with the window.
void TConcatFil::Run_Finished() {
    TermConcatBut.SetEnabled(false);
    Close();
}

// The flag is set before the old thread object is replaced, so a further click returns at once
// while a run is marked as going on.
void TConcatFil::Button3Click() {
    if (MultiConcatRunning) return;
    MultiConcatRunning = true;
    ConcatThread.reset();  // the previous run has ended
    ConcatThread = std::make_unique<TConcatMultiFiles>(*this, HiddenVT9K);
    // Set before Start, so that the run has the lower priority from its beginning.
    ConcatThread->SetPriority(plat::ThreadPriority::Lower);
    ConcatThread->Start();
}

// Only asks the run to end, by setting its flag, and does not wait for it. Without the question
// dialog, or when the answer is no, nothing changes.
void TConcatFil::TermConcatButClick() {
    if (YesNoDialog && YesNoDialog->decide(Text(TextTerminate)) && ConcatThread)
        ConcatThread->TerminateConcat = true;
}
