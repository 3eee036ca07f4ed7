#include "filemgmt/transfer/TTransData.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "base/LayoutWords.h"
#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "link/windows/TPassword.h"
#include "measdef/MeasDefPictures.h"
#include "platform/DragDrop.h"
#include "platform/Files.h"
#include "platform/MainThread.h"
#include "platform/Thread.h"
#include "shell/MessageText.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"

plat::Lazy_Form<TTransData> TransData{"TransData"};

namespace {
// What the connections set on the window since the start (for a window made after them).
struct Link_State {
    bool Slave_Button = false;
    bool Master_Alone = false;
};
Link_State Connections_Set;
}  // namespace

// The transfer thread: one job, then it ends.
class TTransferFile : public plat::Thread {
  public:
    explicit TTransferFile(std::function<void()> job) : job_(std::move(job)) { SetName("TransferFile"); }
    ~TTransferFile() override { WaitFor(); }

  protected:
    void Execute() override { job_(); }

  private:
    std::function<void()> job_;
};

namespace {

constexpr int kHelpTitle = 644;
constexpr int kNothingChosen = 387;
constexpr int kPurgeQuestion = 679;
constexpr int kDeleteQuestion = 680;
constexpr int kPasswordRefused = 362;  // "The entered password is not correct!..."
constexpr const char* kContext = "TransferFile --> TTransferFile::Fill_FileList";
const char* const kListFiles[] = {"DATA.DIR", "SYSTEM.DIR", "ROOT.DIR"};

const std::vector<plat::FilterComboBox::Entry> kFilters = {
    {"All Files (*.*)", "*.*"},
    {"Temp. Prof. Chart (*.TPC)", "*.TPC"},
    {"Humidity Prof. Chart (*HPC)", "*.HPC"},
    {"Oxygen Line Chart (*.OLC)", "*.OLC"},
    {"Water Vap. Line Chart (*.WVL)", "*.WVL"},
    {"LWP Chart (*.LWP)", "*.LWP"},
    {"IWV Chart (*.IWV)", "*.IWV"},
    {"Infrared Rad. Data (*.IRT)", "*.IRT"},
    {"Meteor. Sensor Data (*.MET)", "*.MET"},
    {"Brightness Temp. Data (*.BRT)", "*.BRT"},
    {"CPP Source Code (*.CPP)", "*.CPP"},
    {"CPP Header Files (*.H)", "*.H"},
    {"Bitmap Files (*.BMP)", "*.BMP"},
    {"Project Files (*.BPR)", "*.BPR"},
    {"Form Description Files (*.DFM)", "*.DFM"},
    {"Icon Files (*.ICO)", "*.ICO"},
    {"Wet/Dry Delay Files (*.DLY)", "*.DLY"},
};

// The deletion question names the radiometer it deletes from.
std::string Delete_Question(int slot) {
    std::string text = Program_Text(kDeleteQuestion);
    const std::size_t at = text.find("Master");
    if (slot == 1 && at != std::string::npos) text.replace(at, 6, "Slave");
    return text;
}

// The list file of a directory kind in the program directory: one name a line, CR LF.
void Write_List_File(transfer::Dir_Kind kind, const std::vector<std::string>& names) {
    if (!Form1) return;
    std::string text;
    for (const std::string& n : names) text += n + "\r\n";
    const int h =
        FileStore.safe_open(kContext, Form1->ProgramDir + kListFiles[static_cast<int>(kind)], "w+b");
    if (h < 0) return;
    if (!text.empty()) FileStore.safe_write(kContext, text.data(), 1, text.size(), h);
    FileStore.safe_close(h);
}

}  // namespace

TTransData::TTransData() {
    Directory_Loaded = {0, 0};
    MSBut.Hide();
    SetCaption("Transfer Data and System Files ");
    SetClientSize(690, 428);
    FileListBox1.SetMultiSelect(true);
    RadiometerList.SetMultiSelect(true);
    DirectoryListBox1.SetFileList(&FileListBox1);
    FilterComboBox1.SetEditable(false);
    FilterComboBox1.SetFilters(kFilters);
    FilterComboBox1.SetFileList(&FileListBox1);
    RadioButton1.SetChecked(true);
    MasterRadiometer.SetChecked(true);
    Trash.SetPicture(measdef_pictures::Waste_Bin(40, 40));
    Trash.SetHint("Drop files here which you want to delete from dir.");
    Trash.SetShowHint(true);
    Place_Controls();
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) { passwordGiven_ = false; };
    OnCloseQuery = [this](bool& canClose) { canClose = !ControlsLocked; };
    RadioButton1.OnClick = [this] { Kind_Clicked(transfer::Dir_Kind::Data); };
    RadioButton2.OnClick = [this] { Kind_Clicked(transfer::Dir_Kind::System); };
    RadioButton3.OnClick = [this] { Kind_Clicked(transfer::Dir_Kind::Root); };
    MasterRadiometer.OnClick = [this] {
        Selected_Radiometer = 0;
        List_Radiometer();
    };
    SlaveRadiometer.OnClick = [this] {
        Selected_Radiometer = 1;
        List_Radiometer();
    };
    ToHostBut.OnClick = [this] { ToHostButClick(); };
    ToRadiometerBut.OnClick = [this] { ToRadiometerButClick(); };
    ListBut.OnClick = [this] { List_Radiometer(); };
    DeleteBut.OnClick = [this] { DeleteButClick(); };
    Button2.OnClick = [this] { PurgeButClick(); };
    FileListBox1.OnDblClick = [this] { Show_Host_File_Size(); };
    RadiometerList.OnDblClick = [this] { RadiometerListDblClick(); };
    CancelBut.OnClick = [this] { CancelButClick(); };
    QuitBut.OnClick = [this] { Close(); };
    BitBtn7.OnClick = [] {
        if (!Form1 || !HelpWin) return;
        HelpWin->SetCaption(Form1->TextTable[kHelpTitle]);
        Form1->DisplayHelp("Transfer_Data_and_System_Files.rtf");
    };
    SetKeyPreview(true);
    OnKeyDown = [this](int& key, plat::ShiftState shift) {
        if ((key == 'C' || key == 'c') && shift.Ctrl) CancelButClick();
    };
    Ask_Password = [] { return Password && Password->check_password(0); };
    Wire_Drag_And_Drop();
    CancelBut.SetEnabled(false);
    FileBar.SetRange(0, 100);
    TotalBar.SetRange(0, 100);
    MSBut.SetVisible(Connections_Set.Slave_Button);
    if (Connections_Set.Master_Alone) Apply_Master_Alone();
}

void TTransData::Wire_Drag_And_Drop() {
    namespace dd = plat::dragdrop;
    dd::SetAutomatic(&RadiometerList, true);
    dd::SetAutomatic(&FileListBox1, true);
    const auto selected = [](const plat::ListBox& list) {
        int n = 0;
        for (int i = 0; i < list.ItemCount(); ++i) n += list.Selected(i) ? 1 : 0;
        return n;
    };
    dd::OnStartDrag(&RadiometerList, [this, selected] {
        if (!ControlsLocked)
            dd::SetCursor(selected(RadiometerList) > 1 ? plat::DragCursor::MultiDrag
                                                       : plat::DragCursor::Drag);
    });
    dd::OnStartDrag(&FileListBox1, [this, selected] {
        if (ControlsLocked) return;
        const int n = selected(FileListBox1);
        dd::SetCursor(n == 0  ? plat::DragCursor::NoDrop
                      : n > 1 ? plat::DragCursor::MultiDrag
                              : plat::DragCursor::Drag);
    });
    // Host files onto the radiometer list: an upload; radiometer files onto the host file list or
    // a folder of the host tree: a download there; onto the trash: a deletion.
    dd::OnDragOver(&RadiometerList,
                   [this](plat::Control* s, int, int) { return !ControlsLocked && s == &FileListBox1; });
    dd::OnDragDrop(&RadiometerList, [this](plat::Control* s, int, int) {
        if (!ControlsLocked && s == &FileListBox1) ToRadiometerButClick();
    });
    dd::OnDragOver(&FileListBox1,
                   [this](plat::Control* s, int, int) { return !ControlsLocked && s == &RadiometerList; });
    dd::OnDragDrop(&FileListBox1, [this](plat::Control* s, int, int) {
        if (!ControlsLocked && s == &RadiometerList) ToHostButClick();
    });
    dd::OnDragOver(&DirectoryListBox1,
                   [this](plat::Control* s, int, int) { return !ControlsLocked && s == &RadiometerList; });
    dd::OnDragDrop(&DirectoryListBox1, [this](plat::Control* s, int x, int y) {
        if (ControlsLocked || s != &RadiometerList) return;
        // Outside every folder line the files go into the folder shown.
        const int line = plat::ListItemAt(DirectoryListBox1, x, y);
        if (line >= 0) DirectoryListBox1.OpenItem(line);
        ToHostButClick();
    });
    dd::OnDragOver(&Trash, [this](plat::Control* s, int, int) { return s == &RadiometerList; });
    dd::OnDragDrop(&Trash, [this](plat::Control* s, int, int) {
        if (s == &RadiometerList) DeleteButClick();
    });
}

void TTransData::Note_Start_State() {
    Connections_Set = {};
}

void TTransData::Show_Slave_Button(bool shown) {
    Connections_Set.Slave_Button = shown;
    if (TTransData* w = TransData.existing()) w->MSBut.SetVisible(shown);
}

void TTransData::Master_Alone() {
    Connections_Set.Master_Alone = true;
    if (TTransData* w = TransData.existing()) w->Apply_Master_Alone();
}

void TTransData::Apply_Master_Alone() {
    SlaveRadiometer.SetEnabled(false);
    SlaveRadiometer.Hide();
    MasterRadiometer.SetEnabled(true);
    MasterRadiometer.Show();
    Selected_Radiometer = 0;
    MSBut.SetCaption(Program_Text(layout_word::Slave));
}

TTransData::~TTransData() {
    if (jobs_) jobs_->Cancel = true;
    thread_.reset();
    for (plat::Control* c :
         std::initializer_list<plat::Control*>{&RadiometerList, &FileListBox1, &DirectoryListBox1, &Trash})
        plat::dragdrop::Forget(c);
}

void TTransData::Place_Controls() {
    MasterRadiometer.SetBounds(8, 8, 160, 17);
    SlaveRadiometer.SetBounds(176, 8, 160, 17);
    GroupBox2.SetBounds(8, 30, 260, 250);
    GroupBox4.SetBounds(6, 19, 248, 95);
    DirectoryListBox1.SetBounds(6, 16, 236, 73);
    GroupBox5.SetBounds(6, 116, 248, 128);
    FileListBox1.SetBounds(6, 16, 236, 58);
    FilterComboBox1.SetBounds(6, 78, 236, 22);
    Label7.SetBounds(6, 106, 60, 16);
    Label9.SetBounds(70, 106, 170, 16);
    RadiometerGB.SetBounds(422, 30, 260, 250);
    RadioButton1.SetBounds(8, 20, 150, 17);
    RadioButton2.SetBounds(8, 40, 150, 17);
    RadioButton3.SetBounds(8, 60, 150, 17);
    RadiometerList.SetBounds(8, 82, 196, 96);
    Trash.SetBounds(210, 110, 40, 40);
    Label10.SetBounds(8, 184, 60, 16);
    FiSize_M.SetBounds(72, 184, 180, 16);
    GroupBox3.SetBounds(8, 204, 244, 40);
    MasterCap.SetBounds(8, 18, 228, 16);
    int y = 40;
    for (plat::Button* b : {&ToHostBut, &ToRadiometerBut, &ListBut, &DeleteBut, &Button2, &CancelBut}) {
        b->SetBounds(276, y, 138, 28);
        y += 36;
    }
    Label12.SetBounds(276, y - 6, 138, 16);
    GroupBox6.SetBounds(8, 286, 674, 104);
    // Two columns of captions with their values: the file and the totals left, times right.
    const std::pair<plat::Label*, plat::Label*> rows[] = {
        {&Label3, &TransString},  {&Label4, &Label5},     {&Label6, &Label8},   {&Label14, &BytesPerSec},
        {&Label15, &ElapsedTime}, {&Label16, &TotalTime}, {&Label13, &NumFiles}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const int left = i < 3 || i == 6 ? 8 : 440, top = 21 + 20 * static_cast<int>(i == 6 ? 3 : i % 3);
        rows[i].first->SetBounds(left, top, 120, 16);
        rows[i].second->SetBounds(left + 124, top, i < 3 ? 176 : 100, 16);
    }
    FileBar.SetBounds(310, 41, 120, 14);
    TotalBar.SetBounds(310, 61, 120, 14);
    BitBtn7.SetBounds(8, 396, 26, 25);
    QuitBut.SetBounds(602, 396, 80, 25);
}

void TTransData::Tell(const std::string& text) {
    if (!OKMess || text.empty()) return;
    OKMess->Centre_Over = Visible() ? this : nullptr;
    OKMess->PMess(text);
    OKMess->Centre_Over = nullptr;
}

bool TTransData::Busy() {
    if (TransferRunning) Tell(Program_Text(message_text::Serial_Busy));
    return TransferRunning != 0;
}

bool TTransData::Ask(const std::string& text) {
    if (!YesNoDialog) return false;
    YesNoDialog->Centre_Over = this;
    const bool yes = YesNoDialog->decide(text);
    YesNoDialog->Centre_Over = nullptr;
    return yes;
}

void TTransData::FormShow() {
    if (Form1) Centre_On(*this, *Form1);
    passwordGiven_ = false;
    if (Form1 && DirectoryListBox1.Directory().empty()) DirectoryListBox1.SetDirectory(Form1->DataDir);
    SlaveRadiometer.SetVisible(RAD.Slave_Connected != 0);
    // The window opens on the system directory; checking it lists it when it was not chosen.
    const bool listing = kind_ != transfer::Dir_Kind::System;
    RadioButton2.SetChecked(true);
    if (!listing && !Directory_Loaded[static_cast<std::size_t>(Selected_Radiometer & 1)]) List_Radiometer();
}

transfer::Dir_Kind TTransData::Chosen_Kind() const {
    return kind_;
}

void TTransData::Kind_Clicked(transfer::Dir_Kind kind) {
    kind_ = kind;
    List_Radiometer();
}

bool TTransData::Change_Allowed() {
    if (kind_ == transfer::Dir_Kind::Data || passwordGiven_) return true;
    if (Password) {
        Password->Positioned = 1;
        Centre_On(*Password, *this);
    }
    passwordGiven_ = Ask_Password && Ask_Password();
    if (Password) Password->Positioned = 0;
    if (!passwordGiven_) Tell(Program_Text(kPasswordRefused));
    return passwordGiven_;
}

void TTransData::Lock_Controls(bool locked) {
    ControlsLocked = locked;
    for (plat::Control* c :
         {static_cast<plat::Control*>(&ToHostBut), static_cast<plat::Control*>(&ToRadiometerBut),
          static_cast<plat::Control*>(&ListBut), static_cast<plat::Control*>(&DeleteBut),
          static_cast<plat::Control*>(&Button2), static_cast<plat::Control*>(&RadioButton1),
          static_cast<plat::Control*>(&RadioButton2), static_cast<plat::Control*>(&RadioButton3),
          static_cast<plat::Control*>(&MasterRadiometer), static_cast<plat::Control*>(&SlaveRadiometer),
          static_cast<plat::Control*>(&MSBut), static_cast<plat::Control*>(&QuitBut)})
        c->SetEnabled(!locked);
}

bool TTransData::Run_Job(std::function<transfer::Job_Result(transfer::Serial_File_Jobs&)> job,
                         std::function<void(const transfer::Job_Result&)> done, bool locking) {
    if (Busy()) return false;
    if (!RAD.Connected) return false;
    thread_.reset();  // the last job has ended: its thread is joined
    jobs_ = std::make_shared<transfer::Serial_File_Jobs>(RAD, Selected_Radiometer);
    jobs_->On_Progress = [](const transfer::Progress& p) {
        plat::MainThread::Post([p] {
            if (TransData) TransData->Show_Progress(p);
        });
    };
    if (Prepare_Job) Prepare_Job(*jobs_);
    TransferRunning = 1;
    CancelBut.SetEnabled(true);
    if (locking) Lock_Controls(true);
    auto jobs = jobs_;
    thread_ = std::make_unique<TTransferFile>([jobs, job = std::move(job), done = std::move(done)] {
        const transfer::Job_Result result = job(*jobs);
        plat::MainThread::Post([result, done] {
            if (!TransData) return;
            if (done) done(result);
            TransData->Job_Ended(result);
        });
    });
    thread_->Start();
    return true;
}

void TTransData::Job_Ended(const transfer::Job_Result& result) {
    TransferRunning = 0;
    CancelBut.SetEnabled(false);
    if (ControlsLocked) Lock_Controls(false);
    Tell(result.Message);
    if (listingDue_) {
        listingDue_ = false;
        List_Radiometer();
    }
}

void TTransData::Wait_For_Job() {
    // The wait runs the job's end on this thread, and that end may start the next job (a
    // listing asked for meanwhile), which replaces thread_: the thread waited for lives until
    // the wait is over.
    const std::unique_ptr<TTransferFile> waited = std::move(thread_);
    if (waited) waited->WaitFor();
    plat::MainThread::CheckSynchronize();
}

void TTransData::Show_Listing(const transfer::Listing& listing, transfer::Dir_Kind kind) {
    listed_ = listing.Names;
    RadiometerList.SetItems(listed_);
    MasterCap.SetCaption(Sprintf("%d kB", listing.Free_kB));
    FiSize_M.SetCaption("----");  // the file asked last may be gone
    Directory_Loaded[static_cast<std::size_t>(Selected_Radiometer & 1)] = 1;
    Write_List_File(kind, listed_);
}

void TTransData::List_Radiometer() {
    if (TransferRunning) {
        listingDue_ = true;
        return;
    }
    const transfer::Dir_Kind kind = kind_;
    Run_Job([kind](transfer::Serial_File_Jobs& jobs) { return jobs.List(kind); },
            [this, kind](const transfer::Job_Result& r) {
                // A listing that failed leaves the list shown as it was.
                if (r.Listed) Show_Listing(*r.Listed, kind);
            },
            false);
}

std::vector<transfer::Chosen_File> TTransData::Chosen_Files() const {
    // A copy taken now: the job works through it whatever the lists show meanwhile.
    std::vector<transfer::Chosen_File> out;
    for (int i = 0; i < RadiometerList.ItemCount(); ++i)
        if (RadiometerList.Selected(i)) out.push_back({RadiometerList.Item(i), i});
    return out;
}

void TTransData::ToHostButClick() {
    const std::vector<transfer::Chosen_File> files = Chosen_Files();
    if (files.empty()) {
        Tell(Program_Text(kNothingChosen));
        return;
    }
    const std::string dir = FileListBox1.Directory();
    const transfer::Dir_Kind kind = kind_;
    Run_Job([kind, files, dir](transfer::Serial_File_Jobs& jobs) { return jobs.Download(kind, files, dir); },
            [this](const transfer::Job_Result&) { FileListBox1.Update(); }, true);
}

void TTransData::ToRadiometerButClick() {
    std::vector<std::string> paths;
    for (int i = 0; i < FileListBox1.ItemCount(); ++i)
        if (FileListBox1.Selected(i)) paths.push_back(FileListBox1.Directory() + FileListBox1.Item(i));
    if (paths.empty()) {
        Tell(Program_Text(kNothingChosen));
        return;
    }
    if (Busy() || !Change_Allowed()) return;
    const transfer::Dir_Kind kind = kind_;
    Run_Job([kind, paths](transfer::Serial_File_Jobs& jobs) { return jobs.Upload(kind, paths); },
            [this, kind](const transfer::Job_Result& r) {
                if (r.Listed) Show_Listing(*r.Listed, kind);
            },
            true);
}

void TTransData::DeleteButClick() {
    const std::vector<transfer::Chosen_File> files = Chosen_Files();
    if (files.empty()) {
        Tell(Program_Text(kNothingChosen));
        return;
    }
    if (Busy()) return;
    if (!Ask(Delete_Question(Selected_Radiometer)) || !Change_Allowed()) return;
    const transfer::Dir_Kind kind = kind_;
    Run_Job([kind, files](transfer::Serial_File_Jobs& jobs) { return jobs.Delete(kind, files); },
            [this, kind](const transfer::Job_Result& r) {
                if (r.Listed) Show_Listing(*r.Listed, kind);
            },
            false);
}

void TTransData::PurgeButClick() {
    if (Busy()) return;
    if (!Ask(Program_Text(kPurgeQuestion))) return;
    const transfer::Dir_Kind kind = kind_;
    Run_Job([kind](transfer::Serial_File_Jobs& jobs) { return jobs.Purge(kind); },
            [this, kind](const transfer::Job_Result& r) {
                if (r.Listed) Show_Listing(*r.Listed, kind);
            },
            false);
}

void TTransData::RadiometerListDblClick() {
    const int i = RadiometerList.ItemIndex();
    if (ControlsLocked || i < 0 || i >= RadiometerList.ItemCount()) return;
    const transfer::Chosen_File file{RadiometerList.Item(i), i};
    const transfer::Dir_Kind kind = kind_;
    Run_Job([kind, file](transfer::Serial_File_Jobs& jobs) { return jobs.File_Size(kind, file); },
            [this](const transfer::Job_Result& r) {
                if (r.File_Bytes >= 0)
                    FiSize_M.SetCaption(Sprintf("%d Bytes", static_cast<int>(r.File_Bytes)));
            },
            false);
}

void TTransData::CancelButClick() {
    if (jobs_ && TransferRunning) jobs_->Cancel = true;
}

namespace {

std::string Clock_Text(std::int64_t seconds) {
    return Sprintf("%02d:%02d:%02d", static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                   static_cast<int>(seconds % 60));
}

// "%d Bytes (%d" of the bytes moved and their percent of the whole, closed by "%)".
std::string Byte_Count(std::int64_t done, int percent) {
    return Sprintf(Program_Format(13), static_cast<int>(std::min<std::int64_t>(done, INT32_MAX)), percent) +
           "%)";
}

// "%d Bytes" of a size; "----" when there is none to tell.
std::string Size_Text(std::int64_t bytes) {
    return bytes < 0 ? std::string("----")
                     : Sprintf("%d Bytes", static_cast<int>(std::min<std::int64_t>(bytes, INT32_MAX)));
}

}  // namespace

void TTransData::Show_Host_File_Size() {
    const int i = FileListBox1.ItemIndex();
    if (ControlsLocked || i < 0 || i >= FileListBox1.ItemCount()) return;
    Label9.SetCaption(Size_Text(plat::fs::FileSize(FileListBox1.Directory() + FileListBox1.Item(i))));
}

void TTransData::Show_Progress(const transfer::Progress& p) {
    TransString.SetCaption(p.File);
    const std::int64_t rate = p.ElapsedMs > 0 ? p.Rate() : 1000;
    BytesPerSec.SetCaption(
        Sprintf(Program_Format(12), static_cast<int>(std::min<std::int64_t>(rate, INT32_MAX))));
    ElapsedTime.SetCaption(Clock_Text(p.ElapsedMs / 1000));
    TotalTime.SetCaption(Clock_Text(rate > 0 ? p.TotalBytes / rate : 1));
    Label5.SetCaption(Byte_Count(p.FileDone, p.File_Percent()));
    Label8.SetCaption(Byte_Count(p.TotalDone, p.Total_Percent()));
    NumFiles.SetCaption(p.FileCount > 0 ? Sprintf("%d / %d", p.FileNumber, p.FileCount) : std::string());
    if (p.RadiometerFileBytes >= 0) FiSize_M.SetCaption(Size_Text(p.RadiometerFileBytes));
    FileBar.SetPosition(p.File_Percent());
    TotalBar.SetPosition(p.Total_Percent());
}
