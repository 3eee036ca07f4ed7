#include "measdef/TProcAutoMDF.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "link/Radiometer.h"
#include "measdef/MDFRecord.h"
#include "measdef/TSendMDB.h"
#include "platform/CalendarTime.h"
#include "platform/Files.h"
#include "shell/TForm1.h"
#include "tcp/EthernetCom.h"

plat::Lazy_Form<TProcAutoMDF> ProcAutoMDF{"ProcAutoMDF"};

namespace {

// Where the two file-time scales begin on the program's time scale: Windows file times count
// from 1601-01-01, the system's file times from 1970-01-01.
constexpr std::int64_t kFileTimeOrigin = plat::SecondsSince2001({1601, 1, 1, 0, 0, 0});
constexpr std::int64_t kSystemTimeOrigin = plat::SecondsSince2001({1970, 1, 1, 0, 0, 0});

// A system file time (seconds since 1970) as a Windows file time (100 ns units since 1601);
// times before 1601 are taken as 1601.
std::uint64_t Windows_File_Time(std::int64_t systemSeconds) {
    const std::int64_t since1601 =
        std::max<std::int64_t>(0, systemSeconds + (kSystemTimeOrigin - kFileTimeOrigin));
    return static_cast<std::uint64_t>(since1601) * 10000000ULL;
}

}  // namespace

// ---- The window

TProcAutoMDF::TProcAutoMDF() {
    SetCaption("Automatic MDF/MBF Processing");
    SetClientSize(273, 269);
    ProcEna.SetHint("enables / disables file archiving ");
    DirectoryListBox1.SetHint("select data directory");
    DriveComboBox1.SetDirList(&DirectoryListBox1);
    ProcEna.SetBounds(8, 8, 250, 20);
    GroupBox1.SetBounds(8, 34, 257, 192);
    DriveComboBox1.SetBounds(8, 18, 241, 21);
    DirectoryListBox1.SetBounds(8, 44, 241, 140);
    OKBut.SetBounds(180, 236, 85, 26);
    OKBut.OnClick = [this] { Close(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
}

TProcAutoMDF::~TProcAutoMDF() {
    FormDestroy();
}

void TProcAutoMDF::FormCreate() {
    if (ProcessThread) return;
    // The window joins the thread when it goes, so that the thread never waits on an event that
    // no longer exists.
    ProcessThread = new TProcessMDF();
    ProcessThread->SetPriority(plat::ThreadPriority::Lower);
    ProcessThread->Start();
}

void TProcAutoMDF::FormShow() {
    if (!Form1) return;
    SetBounds(Form1->Left() + (Form1->Width() - Width()) / 2, Form1->Top() + (Form1->Height() - Height()) / 2,
              Width(), Height());
    SetConstraints(0, 0, 0, 0);
    SetClientSize(273, 269);
    SetConstraints(Width(), Height(), Width(), Height());
    DirectoryListBox1.SetDirectory(Form1->AutoMDFDir);
    ProcEna.SetChecked(Form1->AutoMDFEnabled != 0);
}

void TProcAutoMDF::FormClose() {
    if (!Form1) return;
    const std::string dir = DirectoryListBox1.Directory();
    Form1->AutoMDFDir = !dir.empty() && dir.back() == '/' ? dir : dir + "/";
    Form1->AutoMDFEnabled = ProcEna.Checked() ? 1 : 0;
}

void TProcAutoMDF::FormDestroy() {
    if (!ProcessThread) return;
    ProcessThread->Terminate();
    hProcessMDF.Set();
    ProcessThread->WaitFor();
    delete ProcessThread;
    ProcessThread = nullptr;
}

// ---- The thread

TProcessMDF::TProcessMDF() {
    SetName("MDF_Processing_Thread");
}

void TProcessMDF::WakeForTerminate() {
    if (TProcAutoMDF* window = ProcAutoMDF.existing()) window->hProcessMDF.Set();
}

std::int32_t TProcessMDF::FileTime_to_Sec2001(std::uint64_t fileTime) {
    // Floating point as the file times have always been taken; a time beyond the 32-bit range
    // gives its nearest end (converting it unclamped would be undefined).
    const double seconds =
        std::trunc(static_cast<double>(fileTime) * 1e-7 + static_cast<double>(kFileTimeOrigin));
    return static_cast<std::int32_t>(std::clamp(seconds, double{std::numeric_limits<std::int32_t>::min()},
                                                double{std::numeric_limits<std::int32_t>::max()}));
}

void TProcessMDF::Execute() {
    Newest_Time = 0;
    while (!Terminated()) {
        TProcAutoMDF* window = ProcAutoMDF.existing();  // the window that started this thread
        if (!window) break;
        window->hProcessMDF.Wait();
        if (Terminated()) break;
        Cycle();
    }
}

void TProcessMDF::Cycle() {
    if (!Form1 || Form1->AutoMDFEnabled == 0 || (RAD.Connected == 0 && ETHCOM.Use_TCP[0] == 0)) return;
    const std::string dir = Form1->AutoMDFDir;
    std::string candidate;
    for (const plat::FoundFile& f : plat::fs::FindFiles(dir, "*")) {
        if (f.IsDirectory || f.Name.empty() || f.Name[0] == '.') continue;
        const std::string path = dir + f.Name;
        const std::string ending = path.size() >= 4 ? path.substr(path.size() - 4) : path;
        const std::int32_t t = FileTime_to_Sec2001(Windows_File_Time(f.AccessedTime));
        if ((ending == ".MDF" || ending == ".MBF") && t > Newest_Time) {
            candidate = path;
            Is_Batch = ending == ".MBF" ? 1 : 0;
            Newest_Time = t;
        }
    }
    if (candidate.empty()) return;
    Candidate_File = Upper_Name(candidate);
    if (RAD.Operation_Mode[0] == 0 || RAD.Operation_Mode[0] == 4) {
        RAD.Running_Batch_Name.Set(Candidate_File);
        Synchronize([this] { Load_And_Send(); });
        Take_Own_Access(candidate);
        return;
    }
    if (Name_Of_Path(Candidate_File).substr(0, 100) == RAD.Running_Batch_Name.Get()) return;
    while (RAD.Operation_Mode[0] == 2 && !Terminated()) Pause(Calibration_Poll_ms);
    if (Terminated()) return;
    Synchronize([this] { End_Running_Measurement(); });
    Pause(End_Delay_ms);
    if (Terminated()) return;
    RAD.Running_Batch_Name.Set(Candidate_File);
    Synchronize([this] { Load_And_Send(); });
    Take_Own_Access(candidate);
}

// Reading the file to send it sets its last-access time on file systems that keep one; that
// access is the program's own and must not make the file look new at the next cycle.
void TProcessMDF::Take_Own_Access(const std::string& path) {
    const std::string name = Name_Of_Path(path);
    for (const plat::FoundFile& f : plat::fs::FindFiles(Directory_Of(path), name)) {
        if (f.Name != name) continue;
        Newest_Time = std::max(Newest_Time, FileTime_to_Sec2001(Windows_File_Time(f.AccessedTime)));
    }
}

void TProcessMDF::Pause(int ms) {
    for (int waited = 0; waited < ms && !Terminated(); waited += 50) plat::Sleep(50);
}

void TProcessMDF::End_Running_Measurement() {
    if (!Form1) return;
    Form1->Reset_Measurement_Controls();
    Form1->SkipEndQuery = 1;
    Form1->MeasFinished = 1;    // reported as finished, not terminated
    Form1->SkipEndCommand = 0;  // the end command goes to the radiometer
    Form1->EndMeasurement.SetEnabled(true);
    Form1->EndMeasurement.Execute();
    Form1->SkipEndCommand = 0;
}

void TProcessMDF::Load_And_Send() {
    if (!SendMDB || !Form1) return;
    // The file as it is on the disk (its name was upper-cased for the comparisons).
    SendMDB->Current_File = Existing_Path(RAD.Running_Batch_Name.Get());
    if (Is_Batch == 0) {
        Load_OK = 1;
        SendMDB->check_batch(SendMDB->Current_File);
    } else {
        Load_OK = SendMDB->load_Batch2(SendMDB->Current_File) == 1 ? 1 : 0;
    }
    if (Load_OK != 1) return;
    if (SendMDB->Valid_Count != 0) SendMDB->Batch_Loaded = 1;
    SendMDB->ActSendBatch.Execute();
    Form1->LaunchMeasurement.Execute();
}
