/*
 * Runs the transfer window's copy, delete, rename and directory jobs on a thread of its own.
 * Request sets a job's bit and wakes the loop in Execute, which hands each bit it finds to Run. A
 * copy gathers its paths in PathList, then for one file after another puts the two paths into the
 * window object and calls Exchange, which posts a link command and waits for its reply;
 * Finish_Transfer then reports the outcome. Selections, paths, listings and transfer results are
 * shared through the window object, while its controls are touched only inside Synchronize.
 */
#include "filemgmt/tcpfiles/TFileCopy.h"

#include <algorithm>

#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "filemgmt/tcpfiles/KeptNamesNote.h"
#include "filemgmt/tcpfiles/TFileTrans.h"
#include "files/Files.h"
#include "link/windows/TPassword.h"
#include "platform/Files.h"
#include "shell/MessageText.h"
#include "shell/TOKMess.h"
#include "tcp/EthernetCom.h"
#include "tcp/TransferPaths.h"

namespace tp = transfer_paths;

namespace {
constexpr std::uint8_t kList = 7, kListPath = 8, kSend = 9, kFetch = 10, kListAll = 11, kListOwn = 12,
                       kDeleteFile = 15, kRenameFile = 16;
const char* const kProgramDir = "C:\\QWV-RADIOMETER\\";
namespace mt = message_text;
// Waits are cut into steps of this length so that Terminated is looked at about five times a
// second while a reply is outstanding.
constexpr int kWaitStepMs = 200;
constexpr std::uint32_t kJobOrder[] = {0x001, 0x002, 0x004, 0x008, 0x010, 0x020,
                                       0x040, 0x080, 0x100, 0x200, 0x400, 0x800};
}  // namespace

TFileCopy::TFileCopy(TFileTrans& window) : w_(window) {}

// Execute waits on wake_ without a time limit, so an idle thread would not notice its termination
// unless this event is set.
void TFileCopy::WakeForTerminate() {
    wake_.Set();
}

// The bit is set before the wake, so the woken loop finds it. A job asked for twice before the
// thread takes its bit runs once.
void TFileCopy::Request(std::uint32_t job) {
    Jobs_Done.Reset();
    jobs_.fetch_or(job);
    wake_.Set();
}

void TFileCopy::Execute() {
    SetName("File_Copy_Thread");
    while (!Terminated()) {
        wake_.Wait();
        // Waiting jobs run in ascending bit order, not in the order of the requests: with 0x004
        // asked for first and 0x001 second, 0x001 still runs first.
        for (std::uint32_t bit : kJobOrder) {
            if (Terminated()) break;
            // The bit is cleared before the job runs, so a request for the same job made meanwhile
            // sets it again and is not lost.
            if (jobs_.fetch_and(~bit) & bit) Run(bit);
        }
        if (jobs_ == 0) Jobs_Done.Set();
    }
    // Whoever waits for Jobs_Done must be released even when the thread ends with jobs still
    // pending.
    Jobs_Done.Set();
}

void TFileCopy::Run(std::uint32_t job) {
    switch (job) {
        case Copy_Sel_HtR:
            return Copy_Sel_Files_HtR();
        case Copy_Sel_RtH:
            return Copy_Sel_Files_RtH();
        case Copy_Dir_HtR_Job:
            return Copy_Dir_HtR(false);
        case Copy_Dir_Subs_HtR_Job:
            return Copy_Dir_HtR(true);
        case Copy_Dir_RtH_Job:
            return Copy_Dir_RtH(false);
        case Copy_Dir_Subs_RtH_Job:
            return Copy_Dir_RtH(true);
        case Delete_Host:
            return Delete_Host_Files();
        case Delete_Radiometer:
            return Delete_Radiometer_Files();
        case Rename_File:
            return Rename_Radiometer_File();
        case Rename_Dir:
            return Radiometer_Dir_Job(17);
        case Add_SubDir:
            return Radiometer_Dir_Job(18);
        case Delete_Dir:
            return Radiometer_Dir_Job(19);
        default:
            return;
    }
}

// One command and its reply on the window's link slot. A signaled event means the slot is free, so
// the first wait lets an earlier command finish and the last wait leaves the event signaled for
// the next call. False means a refused post, a failed or mismatched reply, or the end of the
// program.
bool TFileCopy::Exchange(std::uint8_t code) {
    const int slot = w_.RadSlot;
    plat::Event& done = ETHCOM.hTCPReplyDone[slot];
    // The link's own waits are bounded; these only give way to the end of the program.
    while (done.Wait(kWaitStepMs) != plat::WaitResult::Signaled)
        if (Terminated()) return false;
    done.Reset();
    if (!ETHCOM.Post_Command(code, slot)) {
        // Nothing was posted, so no reply will signal the event; without this the next call would
        // wait until termination.
        done.Set();
        return false;
    }
    while (done.Wait(kWaitStepMs) != plat::WaitResult::Signaled)
        if (Terminated()) return false;
    // File transfers report through the window's own result flag; the other commands succeeded if
    // the reply carries their code.
    if (code == kSend || code == kFetch) return w_.Last_Transfer_Ok;
    return ETHCOM.Last_Reply_Code[slot] == code;
}

// ---- Collection

bool TFileCopy::Add_Path(const std::string& path, std::size_t& bytes) {
    // Each path counts with one byte more than its length, so a path of 7 characters takes 8. A
    // path that passes the limit is not added, but its bytes stay counted, so later calls with the
    // same counter fail too.
    bytes += path.size() + 1;
    if (bytes > Path_List_Bytes) return false;
    PathList.push_back(path);
    ++FileCount;
    return true;
}

// Asks for the password when the directory is the program's own. One accepted password sets
// AdminGranted, and later jobs are then not asked. A password window that does not exist counts as
// a refusal.
bool TFileCopy::Authorise(const std::string& dir) {
    if (w_.AdminGranted || !tp::Same_Text(dir, kProgramDir)) return true;
    bool accepted = false;
    Synchronize([&accepted] { accepted = Password && Password->check_password(2); });
    if (accepted) {
        w_.AdminGranted = 1;
        return true;
    }
    Show_Message(Program_Text(mt::Tcp_Password_Wrong));
    return false;
}

// With checkRadiometer the selected radiometer directory becomes DestDir and may need the
// password; deleting host files passes false, as it has no destination.
bool TFileCopy::Collect_Sel_Host_Files(bool checkRadiometer) {
    PathList.clear();
    FileCount = 0;
    if (w_.SelectedHostFiles.empty()) {
        Show_Message(Program_Text(mt::Tcp_No_Host_Files));
        return false;
    }
    if (checkRadiometer) {
        if (w_.SelectedRadDir.empty()) {
            Show_Message(Program_Text(mt::Tcp_No_Rad_Dir));
            return false;
        }
        DestDir = w_.SelectedRadDir;
        if (!Authorise(DestDir)) return false;
    }
    std::size_t bytes = 0;
    for (const std::string& name : w_.SelectedHostFiles)
        if (!Add_Path(plat::fs::Join(w_.HostDir, name), bytes)) break;
    return FileCount > 0;
}

bool TFileCopy::Collect_Sel_Rad_Files() {
    PathList.clear();
    FileCount = 0;
    if (w_.SelectedRadDir.empty()) {
        Show_Message(Program_Text(mt::Tcp_No_Rad_Dir));
        return false;
    }
    if (w_.SelectedRadLines.empty()) {
        Show_Message(Program_Text(mt::Tcp_No_Rad_Files));
        return false;
    }
    std::size_t bytes = 0;
    // The name is appended without a separator, so SelectedRadDir has to end with one.
    for (const std::string& line : w_.SelectedRadLines)
        if (!Add_Path(w_.SelectedRadDir + Line_Name(line), bytes)) break;
    DestDir = w_.HostDir + "/";
    return true;
}

// The directory must end with a slash, since names are appended directly. A false result passes up
// through all levels of the recursion and ends the whole walk once the path limit is reached.
bool TFileCopy::Walk_Host_Dir(const std::string& dir, bool subs, std::size_t& bytes) {
    for (const plat::FoundFile& f : plat::fs::FindFiles(dir, "*")) {
        // Skipping names with a leading dot keeps the recursion out of the "." and ".." entries;
        // other dot names are left out as well.
        if (f.Name.empty() || f.Name[0] == '.') continue;
        const std::string path = dir + f.Name;
        if (!f.IsDirectory) {
            if (!Add_Path(path, bytes)) return false;
        } else if (subs && !Walk_Host_Dir(path + "/", subs, bytes)) {
            return false;
        }
    }
    return true;
}

// ---- Copies

void TFileCopy::Begin_Copy() {
    CopiedCount = 0;
    Failed_Count = 0;
    Failure.clear();
    Kept_Names.clear();
    w_.Bytes_Copied = 0;
    // A cancel left over from before this copy must not stop its first file.
    w_.CancelCopy = 0;
}

void TFileCopy::Count_Result(bool ok) {
    if (ok) return;
    ++Failed_Count;
    // The first failure's text is kept for the end message; later ones only raise the count.
    if (Failure.empty())
        Failure = w_.Last_Transfer_Error.empty() ? Program_Text(mt::Tcp_No_Reply) : w_.Last_Transfer_Error;
}

// A fetched file may be stored under another name than asked for. The pair noted keeps the
// directory: "A/x.brt" stored as "x1.brt" gives "A/x.brt" and "A/x1.brt".
void TFileCopy::Count_Fetch(bool ok, const std::string& hostPart) {
    Count_Result(ok);
    if (!ok || w_.Last_Stored_Name == tp::Name_Of(hostPart)) return;
    const std::string dir = tp::Directory_Of(hostPart);
    Kept_Names.emplace_back(hostPart, dir.empty() ? w_.Last_Stored_Name : dir + "/" + w_.Last_Stored_Name);
}

// DestDir must end with a backslash. With relative set, the path from RelStart on is kept, so
// RelStart has to be set beforehand; otherwise just the file name is used.
void TFileCopy::Send_Path_List(bool relative) {
    Begin_Copy();
    for (const std::string& p : PathList) {
        w_.HostPath = p;
        std::string rest = relative ? p.substr(RelStart) : tp::Name_Of(p);
        std::replace(rest.begin(), rest.end(), '/', '\\');
        w_.RadPath = DestDir + rest;
        ++CopiedCount;
        // Reading the cancel flag also clears it. It is looked at between files, so this loop lets
        // a transfer already under way finish.
        if (w_.CancelCopy.exchange(0)) {
            Interrupted = 1;
            break;
        }
        Direction = 0;
        Show_Progress();
        Count_Result(Exchange(kSend));
    }
    if (!w_.SelectedRadDir.empty()) Exchange(kListPath);
    Finish_Transfer();
}

void TFileCopy::Fetch_Path_List() {
    Begin_Copy();
    w_.HostTargetDir = w_.HostDir;
    for (const std::string& p : PathList) {
        std::string name;
        ++CopiedCount;
        if (w_.CancelCopy.exchange(0)) {
            Interrupted = 1;
            break;
        }
        // A name from the radiometer PC is one name: no directory of its own, no way up.
        if (!tp::Confine_Relative(tp::Name_Of(p), name) || name.find('/') != std::string::npos) {
            Count_Result(false);
            continue;
        }
        w_.RadPath = p;
        w_.HostPath = DestDir + name;
        Direction = 1;
        Show_Progress();
        Count_Fetch(Exchange(kFetch), name);
    }
    Finish_Transfer();
}

void TFileCopy::Copy_Sel_Files_HtR() {
    Interrupted = 0;
    if (Collect_Sel_Host_Files(true))
        Send_Path_List(false);
    else
        Finish_Transfer();
}

void TFileCopy::Copy_Sel_Files_RtH() {
    Interrupted = 0;
    if (Collect_Sel_Rad_Files())
        Fetch_Path_List();
    else
        Finish_Transfer();
}

void TFileCopy::Copy_Dir_HtR(bool subs) {
    Interrupted = 0;
    PathList.clear();
    FileCount = 0;
    if (w_.SelectedRadDir.empty()) {
        Show_Message(Program_Text(mt::Tcp_No_Rad_Dir));
        Finish_Transfer();
        return;
    }
    DestDir = w_.SelectedRadDir;
    SrcDir = w_.HostDir + "/";
    // The search starts before the closing slash to find where the directory's own name begins.
    // For "D:/data/Y2020/" RelStart is 8: with subdirectories "D:/data/Y2020/M01/a.brt" is sent as
    // "Y2020\M01\a.brt", without them DestDir gains "Y2020\".
    const std::size_t slash = SrcDir.find_last_of('/', SrcDir.size() >= 2 ? SrcDir.size() - 2 : 0);
    RelStart = slash == std::string::npos ? 0 : slash + 1;
    std::size_t bytes = 0;
    Walk_Host_Dir(SrcDir, subs, bytes);
    // The directory's own files go into a directory of its name; with subdirectories each file
    // keeps its path below it.
    if (!subs) DestDir += SrcDir.substr(RelStart, SrcDir.size() - RelStart - 1) + "\\";
    Send_Path_List(subs);
}

void TFileCopy::Copy_Dir_RtH(bool subs) {
    Interrupted = 0;
    PathList.clear();
    FileCount = 0;
    const std::string dir = w_.SelectedRadDir;
    if (dir.empty()) {
        Show_Message(Program_Text(mt::Tcp_No_Rad_Dir));
        Finish_Transfer();
        return;
    }
    Exchange(subs ? kListAll : kListOwn);
    if (!w_.RadListPresent) {
        Failure = Program_Text(mt::Tcp_No_File_List);
        Failed_Count = 1;
        Finish_Transfer();
        return;
    }
    // Every listed path must be the requested directory's and stay below it; one that is not
    // refuses the whole list before anything is written. The radiometer PC's names ignore case:
    // a path listed in another case than the chosen directory goes below that directory's own
    // name, not into a folder of its own beside it.
    const std::size_t nameStart = tp::Own_Name_Start(dir);
    const std::string ownName = dir.substr(nameStart);
    std::vector<std::string> hostParts;
    const std::vector<std::uint8_t>& list = w_.RadList;
    std::int32_t count = 0;
    // The list starts with a four-byte count, followed by zero-terminated paths. The loop also
    // stops at the end of the data, so a count larger than the list holds does no harm.
    std::copy_n(list.begin(), 4, reinterpret_cast<std::uint8_t*>(&count));
    std::size_t at = 4;
    bool confined = true;
    for (std::int32_t i = 0; i < count && at < list.size(); ++i) {
        const auto zero = std::find(list.begin() + static_cast<long>(at), list.end(), 0);
        const std::string p(list.begin() + static_cast<long>(at), zero);
        at = static_cast<std::size_t>(zero - list.begin()) + 1;
        std::string part;
        // With "C:\Data\Y2020\" chosen, the listed "c:\data\y2020\M01\a.brt" is checked as
        // "Y2020\M01\a.brt": the listed prefix is replaced by the chosen directory's own name.
        if (p.size() <= dir.size() || !tp::Same_Text(p.substr(0, dir.size()), dir) ||
            !tp::Confine_Relative(ownName + p.substr(dir.size()), part)) {
            confined = false;
            break;
        }
        PathList.push_back(p);
        hostParts.push_back(part);
    }
    // The local list is a reference to this buffer, so it is emptied only after the loop. Clearing
    // the flag keeps a later job from taking this list for its own answer.
    w_.RadList.clear();
    w_.RadListPresent = 0;
    if (!confined) {
        PathList.clear();
        Show_Message(Program_Text(mt::Tcp_List_Refused));
        Finish_Transfer();
        return;
    }
    FileCount = static_cast<std::int32_t>(PathList.size());
    Begin_Copy();
    w_.HostTargetDir = w_.HostDir;
    for (std::size_t i = 0; i < PathList.size(); ++i) {
        w_.RadPath = PathList[i];
        w_.HostPath = w_.HostDir + "/" + hostParts[i];
        if (w_.CancelCopy.exchange(0)) {
            Interrupted = 1;
            break;
        }
        Direction = 1;
        ++CopiedCount;
        Show_Progress();
        // hostParts runs parallel to PathList, so the same index gives the file's place below the
        // host directory.
        Count_Fetch(Exchange(kFetch), hostParts[i]);
    }
    Finish_Transfer();
}

// ---- Deletes, renames, directories

void TFileCopy::Delete_Host_Files() {
    if (!Collect_Sel_Host_Files(false)) return;
    for (const std::string& p : PathList)
        FileStore.safe_delete("FileTransfer ==>> TFileCopy::Delete_Host_Files(void)", p);
    Synchronize([this] { w_.HostFiles.Update(); });
    Show_Message(Program_Text(mt::Tcp_Host_Deleted));
}

void TFileCopy::Delete_Radiometer_Files() {
    if (w_.SelectedRadDir.empty()) {
        Show_Message(Program_Text(mt::Tcp_No_Rad_Dir));
        return;
    }
    if (!Authorise(w_.SelectedRadDir)) {
        Show_Message(Program_Text(mt::Tcp_Delete_Not_Allowed));
        return;
    }
    if (!Collect_Sel_Rad_Files()) return;
    int failed = 0;
    for (const std::string& p : PathList) {
        w_.RadPath = p;
        // A failed delete does not stop the others; the count goes into the end message, and the
        // listing is fetched again in either case.
        if (!Exchange(kDeleteFile)) ++failed;
    }
    Exchange(kListPath);
    Show_Message(failed == 0 ? Program_Text(mt::Tcp_Rad_Deleted)
                             : Sprintf(Program_Text(mt::Tcp_Rad_Not_Deleted).c_str(), failed, FileCount));
}

void TFileCopy::Rename_Radiometer_File() {
    if (w_.SelectedRadDir.empty()) {
        Show_Message(Program_Text(mt::Tcp_No_Rad_Dir));
        return;
    }
    if (!Authorise(w_.SelectedRadDir)) {
        Show_Message(Program_Text(mt::Tcp_Rename_Not_Allowed));
        return;
    }
    // The paths are not set here, so the window must hold them before the job is requested.
    const bool ok = Exchange(kRenameFile);
    Exchange(kListPath);
    Show_Message(Program_Text(ok ? mt::Tcp_Renamed : mt::Tcp_Not_Renamed));
}

// Fetches the directory list again whatever the command's outcome, so the window shows what the
// radiometer PC then has.
void TFileCopy::Radiometer_Dir_Job(std::uint8_t code) {
    Exchange(code);
    Exchange(kList);
}

// ---- Main-thread steps

void TFileCopy::Show_Message(const std::string& text) {
    Synchronize([text] {
        if (OKMess) OKMess->PMess(text);
    });
}

void TFileCopy::Show_Progress() {
    // CopiedCount is raised before this call, so "3 / 10" means the third file is being handled,
    // not that three are done.
    const std::string text = Sprintf("%d / %d", CopiedCount, FileCount);
    const std::string host = TFileTrans::Shorten_Path("Host: " + w_.HostPath, 65);
    const std::string rad = TFileTrans::Shorten_Path("Rad.: " + w_.RadPath, 65);
    const bool toRadiometer = Direction == 0;
    Synchronize([this, text, host, rad, toRadiometer] {
        w_.TransFrom.SetCaption(toRadiometer ? host : rad);
        w_.TransTo.SetCaption(toRadiometer ? rad : host);
        w_.NoOfCopiedFiles.SetCaption(text);
        w_.TransFrom.Repaint();
        w_.TransTo.Repaint();
        w_.NoOfCopiedFiles.Repaint();
    });
}

// Each way out of a copy job has to come through here, as this enables the copy controls again.
// The order of the cases matters: no files comes first, and an interruption is reported even when
// some files had failed.
void TFileCopy::Finish_Transfer() {
    std::string text;
    if (FileCount == 0)
        text = Program_Text(mt::Tcp_No_Files_Copied);
    else if (Interrupted)
        text = Message_With_Second_Line(Program_Text(mt::Tcp_Interrupted), tp::Kept_Names_Note(Kept_Names));
    else if (Failed_Count > 0)
        text = Sprintf(Program_Text(mt::Tcp_Not_Copied).c_str(), Failed_Count, FileCount, Failure.c_str());
    else
        text = Message_With_Second_Line(Program_Text(mt::Tcp_Completed), tp::Kept_Names_Note(Kept_Names));
    Interrupted = 0;
    Synchronize([this, text] {
        for (plat::Control* c : w_.Copy_Controls()) c->SetEnabled(true);
        // A secondary client only reads: its copies to the far side stay off.
        if (!ETHCOM.Direct_Connection)
            for (plat::Control* c : {&w_.CopyDirSubsHtR, &w_.CopyDirHtR, &w_.CopySelFilesHtR})
                c->SetEnabled(false);
        w_.TransFrom.SetCaption("");
        w_.TransTo.SetCaption("");
        w_.HostFiles.Update();
        w_.Last_Job_Message = text;
        if (OKMess) OKMess->PMess(text);
    });
}

// Takes the file name from a listing line by stepping back over the size and the blanks before it.
// In a line of 33 characters with "A.BRT", three blanks, "12345" and 20 more characters, i goes
// from 13 to 8, then to 5. Blanks inside a name survive, because the search runs from the right.
std::string TFileCopy::Line_Name(const std::string& line) {
    if (line.size() <= 21) return line;
    std::size_t i = line.size() - 20;  // after the size's last character is dropped
    while (i > 0 && line[i - 1] != ' ') --i;
    while (i > 0 && line[i - 1] == ' ') --i;
    return line.substr(0, i);
}
