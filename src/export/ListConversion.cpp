#include "export/ListConversion.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "base/Notices.h"
#include "base/ProgramSettings.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "export/ExportFile.h"
#include "export/ExportInput.h"
#include "export/THiddenVT9K.h"
#include "files/Files.h"
#include "platform/DirectoryEntries.h"
#include "platform/Sync.h"

// Text-table entries: progress label, break-button caption, done and stopped messages.
const List_Kind ASCII_List = {"Convert_List_To_ASCII_Thread",
                              JOB_ASCII,
                              "ASC",
                              "HiddenForm ==> TConvASCIIList::Execute",
                              628,
                              36,
                              558,
                              559,
                              "ASCII",
                              0};
const List_Kind NetCDF_List = {"Convert_List_To_NetCDF_Thread",
                               JOB_NETCDF,
                               "NC",
                               "HiddenForm ==> TConvNetCDFList::Execute",
                               629,
                               37,
                               555,
                               560,
                               "NetCDF",
                               1};
const List_Kind BUFR_List = {"Convert_List_To_BUFR_Thread",
                             JOB_BUFR,
                             "BUF",
                             "HiddenForm ==> TConvBUFRList::Execute",
                             630,
                             38,
                             556,
                             561,
                             "BUFR",
                             2};
const List_Kind BRT_List = {
    "Convert_List_To_WVL/OLC_Thread", JOB_SPLIT_BRT, nullptr, "", 631, 39, 557, 562, "WVL/OLC", 3};

namespace {

// Pause before a file is offered again while every conversion slot is busy.
constexpr std::uint32_t SlotRetryMs = 50;
// Pause between passes over files the hub refused because they are in work: without it a
// refused netCDF list would spin until the running netCDF job ends.
constexpr std::uint32_t PassPauseMs = 20;
// How often the walk looks at its termination while it waits for the list conversions.
constexpr std::uint32_t WalkPollMs = 100;
// "File conversion terminated by user.| |Terminate Conversion"
constexpr int WalkStoppedMessage = 554;
constexpr const char* WalkRoutine = "HiddenForm ==> TBrowseDir::Execute";

// The end message when not every file was converted (caption as the done messages').
constexpr const char* SomeNotConverted = "Not all selected files converted to %s format.";
constexpr const char* SomeNotConvertedInWalk = "Not all files converted.";
constexpr const char* CountsLine = "%s: %d converted, %d skipped, %d refused";
constexpr const char* CountsNote =
    "Skipped: the export exists, or there is none for the file. Refused: see 'FileAccessErrors.LOG'.";
constexpr const char* CountsCaption = "Type Conversion";

// The program's exports, which a walk finds beside the data files.
constexpr const char* ExportExtensions[] = {"ASC", "NC", "BUF", "RAOB"};

std::string Text(int index) {
    return Program_Text(index);
}

void Message(int index) {
    Tell(Text(index));
}

std::atomic<List_Selection*> gSelection{nullptr};
std::atomic<Conversion_Progress*> gProgress{nullptr};

bool Break_Set(THiddenVT9K& hub) {
    return std::atomic_ref<std::uint8_t>(hub.BreakRequested).load() != 0;
}

// The text behind the last point of the file part of a path, in capitals.
std::string Last_Extension(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t point = path.rfind('.');
    if (point == std::string::npos || (slash != std::string::npos && point < slash)) return {};
    std::string extension = path.substr(point + 1);
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return extension;
}

}  // namespace

void Install_List_Selection(List_Selection* selection) {
    gSelection = selection;
}

List_Selection* Installed_List_Selection() {
    return gSelection;
}

void Install_Conversion_Progress(Conversion_Progress* progress) {
    gProgress = progress;
}

std::string Conversion_End_Message(const std::vector<std::pair<const List_Kind*, Conversion_Counts>>& results,
                                   bool walk) {
    if (results.empty()) return {};
    // A walk takes whatever stands in a directory: the exports it finds there and the files that
    // are no data files are no failure. Files a user marked one by one and did not get are.
    const bool all = std::all_of(results.begin(), results.end(), [walk](const auto& r) {
        return (walk || r.second.Skipped == 0) && r.second.Refused == 0;
    });
    if (all) return Text(results.back().first->DoneMessage);
    std::string lines;
    for (const auto& [kind, counts] : results)
        lines +=
            Sprintf(CountsLine, kind->FormatName, counts.Converted, counts.Skipped, counts.Refused) + "\n";
    const std::string first = results.size() == 1
                                  ? Sprintf(SomeNotConverted, results.front().first->FormatName)
                                  : SomeNotConvertedInWalk;
    return first + "|" + lines + CountsNote + "|" + CountsCaption;
}

bool Walk_Takes_File(const std::string& path) {
    const std::string extension = Last_Extension(path);
    for (const char* e : ExportExtensions)
        if (extension == e) return false;
    return Kind_For_Code(export_input::Read_File_Code(FileStore, WalkRoutine, path)) != nullptr;
}

// ---- Starting and ending (the hub's side)

void THiddenVT9K::Set_List_Event(bool signalled) {
    if (signalled)
        hFileListProcActive.Set();
    else
        hFileListProcActive.Reset();
    std::atomic_ref<std::uint8_t>(Current_Settings().SyncEventState[FileListEventMirror])
        .store(signalled ? 1 : 0);
}

template <class List>
void THiddenVT9K::Start_List(std::atomic<bool>& activeFlag, std::unique_ptr<plat::Thread>& thread) {
    std::lock_guard<std::mutex> lock(ListLock);
    if (activeFlag) return;
    // The previous run of this kind has cleared its flag as its last step: it ends at once.
    thread.reset();
    Set_List_Event(false);
    ++ListsRunning;
    activeFlag = true;
    if (!BrowseActive) std::atomic_ref<std::uint8_t>(BreakRequested).store(0);
    thread = std::make_unique<List>(*this, activeFlag);
    thread->SetPriority(plat::ThreadPriority::Lower);
    thread->Start();
}

void THiddenVT9K::Start_ASCII_List_Conversion() {
    Start_List<TConvASCIIList>(ASCIIListActive, ASCIIListThread);
}
void THiddenVT9K::Start_NetCDF_List_Conversion() {
    Start_List<TConvNetCDFList>(NetCDFListActive, NetCDFListThread);
}
void THiddenVT9K::Start_BUFR_List_Conversion() {
    Start_List<TConvBUFRList>(BUFRListActive, BUFRListThread);
}
void THiddenVT9K::Start_BRT_List_Conversion() {
    Start_List<TConvBRTList>(BRTListActive, BRTListThread);
}

void THiddenVT9K::List_Conversion_Ended(std::atomic<bool>& activeFlag) {
    std::lock_guard<std::mutex> lock(ListLock);
    activeFlag = false;
    if (--ListsRunning == 0) Set_List_Event(true);
}

std::shared_ptr<Conversion_Tally> THiddenVT9K::List_Tally(int slot) {
    std::lock_guard<std::mutex> lock(ListLock);
    if (!BrowseActive || slot < 0 || slot >= ListKinds) return std::make_shared<Conversion_Tally>();
    auto& tally = WalkTallies[static_cast<std::size_t>(slot)];
    if (!tally) tally = std::make_shared<Conversion_Tally>();
    return tally;
}

void THiddenVT9K::Start_Directory_Browse(const std::string& root) {
    if (BrowseActive) return;
    // The previous walk cleared its flag as its last step.
    BrowseThread.reset();
    {
        std::lock_guard<std::mutex> lock(ListLock);
        WalkTallies = {};
    }
    BrowseActive = true;
    std::atomic_ref<std::uint8_t>(BreakRequested).store(0);
    BrowseThread = std::make_unique<TBrowseDir>(*this, root);
    BrowseThread->SetPriority(plat::ThreadPriority::Lower);
    BrowseThread->Start();
}

void THiddenVT9K::List_Conversion_Active(bool& active) {
    active = ASCIIListActive || NetCDFListActive || BUFRListActive || BRTListActive || BrowseActive;
}

// ---- A list conversion

TConvFileList::TConvFileList(THiddenVT9K& hub, const List_Kind& kind, std::atomic<bool>& activeFlag)
    : hub_(hub), kind_(kind), active_(activeFlag) {
    SetName(kind.ThreadName);
}

TConvFileList::~TConvFileList() {
    Terminate();
    WaitFor();
}

bool TConvFileList::Break_Requested() const {
    return Break_Set(hub_) || Terminated();
}

void TConvFileList::Execute() {
    tally_ = hub_.List_Tally(kind_.Tally_Slot);
    const std::int32_t count = hub_.FileListCount;
    if (count > 0) {
        Synchronize([this] { Begin_Progress(); });
        // Files the hub refused (in work, or a netCDF job runs) wait for the next pass, in order.
        std::vector<std::int32_t> pending(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) pending[static_cast<std::size_t>(i)] = i;
        std::vector<std::int32_t> refused;
        Done = 0;
        while (!pending.empty() && !Break_Requested()) {
            refused.clear();
            for (std::size_t i = 0; i < pending.size(); ++i) {
                if (Break_Requested() || !Offer(hub_.FileList[static_cast<std::size_t>(pending[i])])) {
                    refused.push_back(pending[i]);
                    continue;
                }
                ++Done;
                Synchronize([this] { Step_Progress(); });
            }
            pending.swap(refused);
            if (!pending.empty()) plat::Sleep(PassPauseMs);
        }
        // The end message counts what the jobs made of their files: they must have ended.
        while (!Break_Requested() && !tally_->Settled()) plat::Sleep(PassPauseMs);
        if (!hub_.BrowseActive && !Terminated()) Synchronize([this] { End_Progress(); });
    }
    hub_.List_Conversion_Ended(active_);
}

bool TConvFileList::Offer(const std::string& fileName) {
    if (kind_.ExportExtension &&
        FileStore.safe_exists(kind_.Routine, export_file::Export_Name(fileName, kind_.ExportExtension))) {
        tally_->Add_Skipped(1);
        return true;
    }
    for (;;) {
        std::uint8_t flags = 0;
        hub_.Queue_File_Job(fileName, kind_.JobKind, flags, tally_);
        if (flags == 0) return true;
        if (flags != 1 || Break_Requested()) return false;
        plat::Sleep(SlotRetryMs);
    }
}

void TConvFileList::Begin_Progress() {
    if (Conversion_Progress* p = gProgress)
        p->Begin(Text(kind_.ProgressLabel), Text(kind_.BreakCaption), hub_.FileListCount);
}

void TConvFileList::Step_Progress() {
    if (Conversion_Progress* p = gProgress) p->Step(Done);
}

namespace {
void Close_Progress() {
    if (Conversion_Progress* p = gProgress) p->Close();
}
}  // namespace

void TConvFileList::End_Progress() {
    Close_Progress();
    if (Break_Set(hub_)) {
        Message(kind_.StoppedMessage);
        return;
    }
    Tell(Conversion_End_Message({{&kind_, tally_->Counts()}}, false));
}

// ---- The directory walk

TBrowseDir::TBrowseDir(THiddenVT9K& hub, std::string root) : RootDir(std::move(root)), hub_(hub) {
    SetName("BrowseDirectoryTreeThread");
}

TBrowseDir::~TBrowseDir() {
    Terminate();
    WaitFor();
}

bool TBrowseDir::Break_Requested() const {
    return Break_Set(hub_) || Terminated();
}

void TBrowseDir::Execute() {
    Synchronize([this] {
        List_Selection* selection = gSelection;
        includeSubDirs_ = selection && selection->Include_Sub_Directories();
    });
    Browse_Directory(RootDir);
    // The message is the walk's own and counts every directory: the list conversions of the last
    // one must have ended.
    if (Wait_For_Lists()) Synchronize([this] { Show_End_Message(); });
    if (List_Selection* selection = gSelection)
        for (std::int32_t* request : selection->Requests()) std::atomic_ref<std::int32_t>(*request).store(0);
    hub_.BrowseActive = false;
}

bool TBrowseDir::Wait_For_Lists() {
    while (hub_.hFileListProcActive.Wait(WalkPollMs) != plat::WaitResult::Signaled)
        if (Terminated()) return false;
    return true;
}

void TBrowseDir::Browse_Directory(const std::string& dir) {
    if (Break_Requested() || !Wait_For_Lists()) return;
    // No list conversion runs now: the list is the walk's to rewrite.
    std::vector<std::string>& list = hub_.FileList;
    list.clear();
    // The program's own exports and other files beside the data files are not offered.
    std::int32_t skipped = 0;
    for (const plat::fs::DirectoryEntry& e : plat::fs::ListEntries(dir, "*")) {
        if (!e.PlainFile()) continue;
        if (Walk_Takes_File(dir + e.Name))
            list.push_back(dir + e.Name);
        else
            ++skipped;
    }
    Count_Skipped(skipped);
    hub_.FileListCount = static_cast<std::int32_t>(list.size());
    Start_Requested_Lists();
    if (!includeSubDirs_) return;
    // Hidden directories and links are not entered: a link could lead out of the tree or back
    // into it, and its files would then be converted twice.
    for (const plat::fs::DirectoryEntry& e : plat::fs::ListEntries(dir, "*"))
        if (e.WalkableDirectory()) Browse_Directory(dir + e.Name + "/");
}

// The requested kinds, ASCII last: the order of the starts and of the end message.
std::vector<const List_Kind*> TBrowseDir::Requested_Kinds() const {
    std::vector<const List_Kind*> kinds;
    List_Selection* selection = gSelection;
    if (!selection) return kinds;
    const std::array<std::int32_t*, 4> flags = selection->Requests();
    const std::array<const List_Kind*, 4> all = {&NetCDF_List, &BUFR_List, &BRT_List, &ASCII_List};
    for (std::size_t i = 0; i < all.size(); ++i)
        if (std::atomic_ref<std::int32_t>(*flags[i]).load() == 1) kinds.push_back(all[i]);
    return kinds;
}

void TBrowseDir::Count_Skipped(std::int32_t files) {
    if (files == 0) return;
    for (const List_Kind* kind : Requested_Kinds()) hub_.List_Tally(kind->Tally_Slot)->Add_Skipped(files);
}

void TBrowseDir::Start_Requested_Lists() {
    List_Selection* selection = gSelection;
    if (!selection) return;
    const std::array<std::int32_t*, 4> flags = selection->Requests();
    const auto requested = [](std::int32_t* flag) {
        return std::atomic_ref<std::int32_t>(*flag).load() == 1;
    };
    if (requested(flags[0])) hub_.Start_NetCDF_List_Conversion();
    if (requested(flags[1])) hub_.Start_BUFR_List_Conversion();
    if (requested(flags[2])) hub_.Start_BRT_List_Conversion();
    if (requested(flags[3])) hub_.Start_ASCII_List_Conversion();
}

void TBrowseDir::Show_End_Message() {
    // The list conversions leave the progress window to the walk, which ends after the last one.
    Close_Progress();
    if (Break_Set(hub_)) {
        Message(WalkStoppedMessage);
        return;
    }
    std::vector<std::pair<const List_Kind*, Conversion_Counts>> results;
    for (const List_Kind* kind : Requested_Kinds())
        results.emplace_back(kind, hub_.List_Tally(kind->Tally_Slot)->Counts());
    if (!results.empty()) Tell(Conversion_End_Message(results, true));
}
