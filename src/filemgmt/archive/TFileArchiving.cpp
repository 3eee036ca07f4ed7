#include "filemgmt/archive/TFileArchiving.h"

#include <map>
#include <memory>

#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "export/FileJobKind.h"
#include "export/PendingExports.h"
#include "export/THiddenVT9K.h"
#include "filemgmt/archive/ArchiveNames.h"
#include "filemgmt/archive/TDefDatDir.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "files/Files.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Sync.h"
#include "products/common/CurrentSampleSettings.h"
#include "shell/TAttention.h"
#include "shell/TForm1.h"

namespace {

constexpr const char* kRoutine = "HiddenForm --> TFileArchiving::Execute";
constexpr const char* kCSRoutine = "HiddenForm --> TFileArchiving::ArchiveCSDataFiles";

// Entries of the text table.
enum Archive_Text {
    tBreakCaption = 40,
    tDataHeadline = 750,
    tArchiving = 751,
    tArchivingConcat = 752,
    tConvertDataAsciiBufr = 753,
    tConvertDataNetCDF = 754,
    tCSConcatHeadline = 755,
    tCSHeadline = 756,
    tConvertCSAsciiBufr = 757,
    tConvertCSNetCDF = 758,
    tConvert = 759,
    tConvertCS = 760,
};

std::unique_ptr<TFileArchiving> gRun;
std::atomic<bool> gActive{false};

// Read on the archiving thread: through the published copy, never the table a pass rewrites.
std::string Text(int entry) {
    return Program_Text(entry);
}

std::string Upper_Extension(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot);
    for (char& c : ext) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return ext;
}

std::string Last_Component(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

Archive_Settings Archive_Settings::From_Program() {
    Archive_Settings s;
    if (Form1) {
        const TForm1& f = *Form1;
        s.DataDir = f.DataDir;
        s.CSDir = f.CSDir;
        s.Enabled = f.ArchiveEnabled != 0;
        s.Daily = f.ArchiveDaily != 0;
        s.Delay = f.ArchiveDelay;
        s.StartedByHand = f.ArchiveNow != 0;
        s.Concat = f.AutoConcatEnabled != 0;
        s.DeleteHourly = f.ConcatDeleteHours != 0;
        s.ASCII = f.GenASCII != 0;
        s.NetCDF = f.GenNetCDF != 0;
        s.BUFR = f.GenBUFR != 0;
    }
    if (ContFileGeneration) {
        s.CSEnabled = CSSettings.CSEnabled != 0;
        s.ArchiveCS = ContFileGeneration->ArchiveCSFilesActive != 0;
        s.ConcatCS = ContFileGeneration->ConcatArchivedActive != 0;
    }
    const plat::DateTimeParts t = plat::Clock::UtcNow();
    s.NowSec2001 = TForm1::DateTime_to_Sec2001(t.Year - 2000, t.Month, t.Day, t.Hour, t.Minute, t.Second);
    return s;
}

TFileArchiving::TFileArchiving(THiddenVT9K& hub, const Archive_Settings& settings)
    : hub_(hub), settings_(settings) {
    SetName("ArchiveThread");
    SetPriority(plat::ThreadPriority::Lower);
}

TFileArchiving::~TFileArchiving() {
    Terminate();
    WaitFor();
}

bool TFileArchiving::Break_Requested() const {
    return Terminated() || std::atomic_ref<std::uint8_t>(hub_.BreakRequested).load() != 0;
}

void TFileArchiving::Execute() {
    if (settings_.Enabled) {
        Synchronize([this] { Set_Controls_Enabled(false); });
        Family data{settings_.DataDir, false, settings_.Concat, {}, {}, {}};
        Archive_Family(data);
        Wait_For_Jobs(data);
        if (data.Concat) Convert_Daily_Files(data);
        if (!Break_Requested() && settings_.ArchiveCS && settings_.CSEnabled) {
            Show_Attention(tCSConcatHeadline);
            Family cs{settings_.CSDir, true, settings_.Concat && settings_.ConcatCS, {}, {}, {}};
            Archive_Family(cs);
            Wait_For_Jobs(cs);
            if (cs.Concat) Convert_Daily_Files(cs);
        }
    }
    Synchronize([this] { End_Of_Run(); });
}

void TFileArchiving::Archive_Family(Family& family) {
    if (family.Base.empty()) return;
    const std::int32_t cutoff =
        Archive_Cutoff(settings_.NowSec2001, settings_.Delay, settings_.StartedByHand);
    std::vector<std::string> names;
    for (const plat::FoundFile& f : plat::fs::FindFiles(family.Base, family.CS ? "CS*.*" : "*"))
        if (!f.IsDirectory) names.push_back(f.Name);
    // In time order, so that every daily file is joined hour after hour.
    Sort_Archive_Names(names);
    bool first = true;
    for (const std::string& name : names) {
        if (Break_Requested()) return;
        const auto date = family.CS ? CS_File_Date(name) : Data_File_Date(name);
        if (!date) continue;
        if (!family.CS && TForm1::DateTime_to_Sec2001(date->Year - 2000, date->Month, date->Day, date->Hour,
                                                      0, 0) >= cutoff)
            continue;
        // A file a job still works on (its conversion, or a current-sample file being written
        // out) stays until the next run.
        if (hub_.In_Work(family.Base + name)) continue;
        if (first) Show_Attention(family.CS ? tCSHeadline : tDataHeadline);
        first = false;
        Archive_File(family, name, Archive_Folder(family.Base, *date, settings_.Daily));
    }
}

void TFileArchiving::Archive_File(Family& family, const std::string& name, const std::string& folder) {
    const char* routine = family.CS ? kCSRoutine : kRoutine;
    Show_Progress(settings_.Concat ? tArchivingConcat : tArchiving, name);
    const std::string archived = folder + name;
    // Moved, not copied and deleted: a source left behind by a failed delete would be archived
    // and joined into its daily file a second time by the next run.
    if (!plat::fs::ForceDirectories(folder) || !FileStore.safe_move(family.Base + name, archived, routine, 0))
        return;
    ++Archived;
    if (!family.Concat) return;
    const std::string ext = Upper_Extension(archived);
    if (ext == ".ASC" || ext == ".NC" || ext == ".BUF") {
        if (settings_.DeleteHourly) FileStore.safe_delete(routine, archived);
        return;
    }
    if (THiddenVT9K::Is_Data_File(archived) && !Hand_To_Concatenation(family, archived)) {
        // Not joined (a break, or the hub never took it): back to where it came from, so that
        // the next run archives and joins it whole instead of leaving an hour out of its daily
        // file for good.
        if (FileStore.safe_move(archived, family.Base + name, routine, 0)) --Archived;
    }
}

bool TFileArchiving::Hand_To_Concatenation(Family& family, const std::string& archived) {
    std::string daily;
    // A name without an hour has no daily file: the file is archived and no more (joined into
    // itself it would be doubled, and deleted as its own hourly file).
    if (!THiddenVT9K::Get_Concat_File_Name(archived, daily) || daily == archived) return true;
    if (!Offer_Until_Accepted(archived, JOB_ARCHIVE_CONCAT)) return false;
    family.Queued.push_back(archived);
    if ((settings_.ASCII || settings_.NetCDF || settings_.BUFR) && family.DailySeen.insert(daily).second)
        family.DailyNames.push_back(daily);
    Show_Progress(settings_.Concat ? tArchivingConcat : tArchiving, Last_Component(archived));
    return true;
}

bool TFileArchiving::Offer_Until_Accepted(const std::string& path, std::uint8_t kind) {
    const std::uint64_t start = plat::TickCount();
    while (!Break_Requested()) {
        std::uint8_t flags = 0;
        hub_.Queue_File_Job(path, kind, flags);
        if (flags == 0) return true;
        if (plat::TickCount() - start > JobWaitLimitMs) {
            FileStore.log_access_error(plat::err::SharingViolation, path, FOP_WRITE, kRoutine);
            return false;
        }
        plat::Sleep(JobRetryMs);
    }
    return false;
}

void TFileArchiving::Wait_For_Jobs(const Family& family) {
    // Only this run's joins: a job of someone else's that never ends does not hold the run.
    const std::uint64_t start = plat::TickCount();
    for (;;) {
        bool busy = false;
        for (const std::string& hourly : family.Queued) busy = busy || hub_.In_Work(hourly);
        for (const std::string& daily : family.DailyNames) busy = busy || hub_.In_Work(daily);
        // After a break the joins in hand still end in the hub; the run no longer waits for them.
        if (!busy || Break_Requested()) return;
        if (plat::TickCount() - start > JobWaitLimitMs) {
            FileStore.log_access_error(plat::err::SharingViolation, family.Base, FOP_WRITE, kRoutine);
            return;
        }
        plat::Sleep(QueuePollMs);
    }
}

void TFileArchiving::Convert_Daily_Files(const Family& family) {
    struct Step {
        bool wanted;
        int headline;
        std::uint8_t kind;
    };
    const Step steps[] = {{settings_.ASCII || settings_.BUFR,
                           family.CS ? tConvertCSAsciiBufr : tConvertDataAsciiBufr, JOB_ASCII_BUFR},
                          {settings_.NetCDF, family.CS ? tConvertCSNetCDF : tConvertDataNetCDF, JOB_NETCDF}};
    struct Export {
        const Step* step;
        std::string daily;
    };
    std::vector<Export> owed;
    for (const Step& step : steps)
        for (const std::string& daily : family.DailyNames)
            if (step.wanted && plat::fs::FileExists(daily))
                owed.push_back({&step, daily});  // else its join failed
    // Owed from the moment they are known, as every finished data file's exports are: listed as
    // pending, so that a break or the program's end leaves them for the next start.
    if (!family.CS) {
        std::vector<std::pair<std::string, int>> listed;
        for (const Export& e : owed) listed.emplace_back(e.daily, e.step->kind);
        pending_exports::JobsQueued(listed);
    }
    std::map<std::string, std::string> notMade;  // daily file: the exports not handed over
    const Step* shown = nullptr;
    for (const Export& e : owed) {
        if (!Break_Requested() && e.step != shown) Show_Attention(e.step->headline);
        shown = e.step;
        if (!Break_Requested() && Offer_Until_Accepted(e.daily, e.step->kind)) {
            ++ConversionsQueued;
            Show_Progress(family.CS ? tConvertCS : tConvert, Last_Component(e.daily));
            continue;
        }
        std::string& kinds = notMade[e.daily];
        kinds += (kinds.empty() ? "" : " and ") +
                 std::string(e.step->kind == JOB_NETCDF ? "netCDF" : "ASCII/BUFR");
    }
    const char* why =
        Break_Requested() ? "the archiving was broken off" : "the conversion queue never took it";
    for (const auto& [daily, kinds] : notMade)
        FileStore.log_file_event(daily, "",
                                 Sprintf("%s export of the daily file not made: %s%s", kinds.c_str(), why,
                                         family.CS ? "" : "; it is made at the next start"),
                                 family.CS ? kCSRoutine : kRoutine);
}

void TFileArchiving::Show_Attention(int headline) {
    attentionShown_ = true;
    Synchronize([headline] {
        if (!Attention) return;
        Attention->BreakBut.Show();
        Attention->CloseBut.SetEnabled(false);
        Attention->BreakBut.SetCaption(Text(tBreakCaption));
        Attention->show_Attention(Text(headline), "");
    });
}

void TFileArchiving::Show_Progress(int statusWord, const std::string& fileName) {
    progressShown_ = true;
    Synchronize([statusWord, fileName] {
        if (Attention) Attention->SecondLine.SetCaption(fileName);
        if (Form1)
            Form1->StatusBar1.SetPanelText(0,
                                           Form1->StatusBarPrefix[0] + Text(statusWord) + " -> " + fileName);
    });
}

void TFileArchiving::Set_Controls_Enabled(bool enabled) {
    // The data directory's choice with them: it stays closed after the run while a measurement
    // or a replay holds it.
    TDefDatDir::Allow_Archiving_Changes(enabled);
}

void TFileArchiving::End_Of_Run() {
    // Only what the run showed is taken back: a run that found nothing leaves the windows alone.
    if (attentionShown_ && Attention) {
        Attention->BreakBut.Hide();
        Attention->CloseBut.SetEnabled(true);
        Attention->Close();
    }
    if (Form1) {
        Form1->ArchiveNow = 0;
        // The message prefix in force: a radiometer alone names no master.
        if (progressShown_) Form1->StatusBar1.SetPanelText(0, Form1->StatusBarPrefix[0]);
    }
    if (settings_.Enabled) Set_Controls_Enabled(true);
    gActive = false;
}

void Start_File_Archiving(THiddenVT9K& hub) {
    if (gActive) return;
    gActive = true;
    std::atomic_ref<std::uint8_t>(hub.BreakRequested).store(0);
    gRun.reset();  // the last run has ended: its thread is joined
    gRun = std::make_unique<TFileArchiving>(hub, Archive_Settings::From_Program());
    gRun->Start();
}

bool File_Archiving_Active() {
    return gActive;
}

void Wait_For_File_Archiving() {
    if (gRun) gRun->WaitFor();
}

void Stop_File_Archiving() {
    if (gRun) {
        gRun->Terminate();
        gRun->WaitFor();
        gRun.reset();
    }
    gActive = false;
}

void Install_File_Archiving() {
    THiddenVT9K::Archiving = {Start_File_Archiving, Stop_File_Archiving};
}
