#include "filemgmt/transfer/TTransData.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "link/Radiometer.h"
#include "link/TPassword.h"
#include "platform/Files.h"
#include "platform/MainThread.h"
#include "platform/Thread.h"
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

void Tell(const std::string& text) {
    if (OKMess && !text.empty()) OKMess->PMess(text);
}

}  // namespace

TTransData::TTransData() {
    MSBut.Hide();
    SetCaption("Transfer Data and System Files ");
    SetClientSize(690, 428);
    FileListBox1.SetMultiSelect(true);
    RadiometerList.SetMultiSelect(true);
    DirectoryListBox1.SetFileList(&FileListBox1);
    RadioButton1.SetChecked(true);
    MasterRadiometer.SetChecked(true);
    Place_Controls();
    OnShow = [this] { FormShow(); };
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
    CancelBut.OnClick = [this] { CancelButClick(); };
    QuitBut.OnClick = [this] {
        if (TransferRunning) {
            Tell("A file transfer is running.|Cancel it first.|Transfer");
            return;
        }
        Close();
    };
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
    CancelBut.SetEnabled(false);
    FileBar.SetRange(0, 100);
    TotalBar.SetRange(0, 100);
    MSBut.SetVisible(Connections_Set.Slave_Button);
    if (Connections_Set.Master_Alone) Apply_Master_Alone();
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
    MSBut.SetCaption("Slave");
}

TTransData::~TTransData() {
    if (jobs_) jobs_->Cancel = true;
    thread_.reset();
}

void TTransData::Place_Controls() {
    MasterRadiometer.SetBounds(8, 8, 160, 17);
    SlaveRadiometer.SetBounds(176, 8, 160, 17);
    GroupBox2.SetBounds(8, 30, 260, 250);
    GroupBox4.SetBounds(6, 19, 248, 103);
    DirectoryListBox1.SetBounds(6, 16, 236, 81);
    GroupBox5.SetBounds(6, 124, 248, 120);
    FileListBox1.SetBounds(6, 16, 236, 76);
    Label7.SetBounds(6, 98, 60, 16);
    Label9.SetBounds(70, 98, 170, 16);
    RadiometerGB.SetBounds(422, 30, 260, 250);
    RadioButton1.SetBounds(8, 20, 150, 17);
    RadioButton2.SetBounds(8, 40, 150, 17);
    RadioButton3.SetBounds(8, 60, 150, 17);
    RadiometerList.SetBounds(8, 82, 244, 96);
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

void TTransData::FormShow() {
    passwordGiven_ = false;
    if (Form1 && DirectoryListBox1.Directory().empty()) DirectoryListBox1.SetDirectory(Form1->DataDir);
    SlaveRadiometer.SetVisible(RAD.Slave_Connected != 0);
    if (!TransferRunning) List_Radiometer();
}

transfer::Dir_Kind TTransData::Chosen_Kind() const {
    return kind_;
}

void TTransData::Kind_Clicked(transfer::Dir_Kind kind) {
    if (TransferRunning) return;
    if (kind != transfer::Dir_Kind::Data && !passwordGiven_) {
        passwordGiven_ = Ask_Password && Ask_Password();
        if (!passwordGiven_) {
            RadioButton1.SetChecked(true);
            kind = transfer::Dir_Kind::Data;
        }
    }
    kind_ = kind;
    List_Radiometer();
}

void TTransData::Lock_Controls(bool running) {
    TransferRunning = running ? 1 : 0;
    for (plat::Control* c :
         {static_cast<plat::Control*>(&ToHostBut), static_cast<plat::Control*>(&ToRadiometerBut),
          static_cast<plat::Control*>(&ListBut), static_cast<plat::Control*>(&DeleteBut),
          static_cast<plat::Control*>(&Button2), static_cast<plat::Control*>(&RadioButton1),
          static_cast<plat::Control*>(&RadioButton2), static_cast<plat::Control*>(&RadioButton3),
          static_cast<plat::Control*>(&MasterRadiometer), static_cast<plat::Control*>(&SlaveRadiometer),
          static_cast<plat::Control*>(&QuitBut)})
        c->SetEnabled(!running);
    CancelBut.SetEnabled(running);
}

void TTransData::Run_Job(std::function<transfer::Job_Result(transfer::Serial_File_Jobs&)> job,
                         std::function<void(const transfer::Job_Result&)> done) {
    if (TransferRunning) {
        Tell("A file transfer is running.|Wait for its end or cancel it.|Transfer");
        return;
    }
    thread_.reset();  // the last job has ended: its thread is joined
    jobs_ = std::make_shared<transfer::Serial_File_Jobs>(RAD, Selected_Radiometer);
    jobs_->On_Progress = [](const transfer::Progress& p) {
        plat::MainThread::Post([p] {
            if (TransData) TransData->Show_Progress(p);
        });
    };
    Lock_Controls(true);
    auto jobs = jobs_;
    thread_ = std::make_unique<TTransferFile>([jobs, job = std::move(job), done = std::move(done)] {
        const transfer::Job_Result result = job(*jobs);
        plat::MainThread::Post([result, done] {
            if (!TransData) return;
            TransData->Job_Ended(result);
            if (done) done(result);
        });
    });
    thread_->Start();
}

void TTransData::Job_Ended(const transfer::Job_Result& result) {
    Lock_Controls(false);
    Tell(result.Message);
}

void TTransData::Wait_For_Job() {
    // The wait runs the job's end on this thread, and that end may start the next job (a
    // listing after a copy), which replaces thread_: the thread waited for lives until the wait
    // is over.
    const std::unique_ptr<TTransferFile> waited = std::move(thread_);
    if (waited) waited->WaitFor();
    plat::MainThread::CheckSynchronize();
}

void TTransData::List_Radiometer() {
    const transfer::Dir_Kind kind = kind_;
    auto names = std::make_shared<std::vector<std::string>>();
    auto free = std::make_shared<std::int32_t>(0);
    Run_Job(
        [kind, names, free](transfer::Serial_File_Jobs& jobs) {
            if (!jobs.List(kind, *names) || !jobs.Free_kB(*free))
                return transfer::Job_Result{false, false,
                                            "The radiometer's directory could not be read.| |Transfer"};
            return transfer::Job_Result{true, false, ""};
        },
        [this, names, free](const transfer::Job_Result& r) {
            listed_ = r.Ok ? *names : std::vector<std::string>{};
            RadiometerList.SetItems(listed_);
            MasterCap.SetCaption(r.Ok ? Sprintf("%d kB", *free) : "");
            Directory_Loaded[static_cast<std::size_t>(Selected_Radiometer & 1)] = r.Ok ? 1 : 0;
        });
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
    if (files.empty()) return;
    const std::string dir = FileListBox1.Directory();
    const transfer::Dir_Kind kind = kind_;
    Run_Job([kind, files, dir](transfer::Serial_File_Jobs& jobs) { return jobs.Download(kind, files, dir); },
            [this](const transfer::Job_Result&) { FileListBox1.Update(); });
}

void TTransData::ToRadiometerButClick() {
    std::vector<std::string> paths;
    for (int i = 0; i < FileListBox1.ItemCount(); ++i)
        if (FileListBox1.Selected(i)) paths.push_back(FileListBox1.Directory() + FileListBox1.Item(i));
    if (paths.empty()) return;
    const transfer::Dir_Kind kind = kind_;
    Run_Job([kind, paths](transfer::Serial_File_Jobs& jobs) { return jobs.Upload(kind, paths); },
            [this](const transfer::Job_Result&) { List_Radiometer(); });
}

void TTransData::DeleteButClick() {
    const std::vector<transfer::Chosen_File> files = Chosen_Files();
    if (files.empty()) return;
    if (TransferRunning) {
        Tell("A file transfer is running.|Wait for its end or cancel it.|Transfer");
        return;
    }
    const std::string which = Selected_Radiometer == 0 ? "Master" : "Slave";
    if (YesNoDialog && !YesNoDialog->decide("Delete the selected files from the " + which + " radiometer?"))
        return;
    const transfer::Dir_Kind kind = kind_;
    Run_Job([kind, files](transfer::Serial_File_Jobs& jobs) { return jobs.Delete(kind, files); },
            [this](const transfer::Job_Result&) { List_Radiometer(); });
}

void TTransData::PurgeButClick() {
    Run_Job([](transfer::Serial_File_Jobs& jobs) { return jobs.Purge(); },
            [this](const transfer::Job_Result&) { List_Radiometer(); });
}

void TTransData::CancelButClick() {
    if (jobs_) jobs_->Cancel = true;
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
    if (i < 0 || i >= FileListBox1.ItemCount()) return;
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
