#include "export/PendingExports.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "base/TextFormat.h"
#include "export/FileJobKind.h"
#include "export/TConvert.h"
#include "export/THiddenVT9K.h"
#include "files/Files.h"
#include "files/TemporaryFiles.h"
#include "platform/Files.h"
#include "platform/MainThread.h"
#include "platform/Sync.h"

namespace pending_exports {

namespace {

constexpr const char* Routine = "PendingExports --> pending_exports";
constexpr const char* RadiosondeKind = "RAOB";
// A journal longer than this is no journal of this program.
constexpr std::int64_t MaxJournalBytes = 4 * 1024 * 1024;
constexpr std::uint32_t IdlePollMs = 10;

struct Kind_Name {
    int Kind;
    const char* Name;
};
constexpr Kind_Name KindNames[] = {
    {JOB_ASCII_BUFR, "ASCII+BUFR"}, {JOB_ASCII, "ASCII"},     {JOB_BUFR, "BUFR"},
    {JOB_NETCDF, "NETCDF"},         {JOB_SPLIT_BRT, "SPLIT"},
};

// The inputs of a radiosonde-style export, copied into TEMP when their periods complete, and
// the export's own partial file there.
constexpr const char* StagingEndings[] = {".TPC", ".HPC", ".MET", ".LPR", ".RAOB~"};

// Guards the journal file: every change reads it, changes it and writes it whole.
std::mutex& Journal_Lock() {
    static std::mutex m;
    return m;
}

std::string Journal_Path() {
    return Temp_Directory() + JournalName;
}

std::string Fresh_Path() {
    return Journal_Path() + ".NEW";
}

const char* Name_Of(int kind) {
    for (const Kind_Name& k : KindNames)
        if (k.Kind == kind) return k.Name;
    return nullptr;
}

int Kind_Of(const std::string& name) {
    for (const Kind_Name& k : KindNames)
        if (name == k.Name) return k.Kind;
    return -1;
}

std::vector<std::string> Fields_Of(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// The exports of a journal's text; lines that read as none are left out.
std::vector<Export> Parse(const std::string& text) {
    std::vector<Export> exports;
    std::size_t start = 0;
    // Only lines with their end: a line cut short by a failed write is no export.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::vector<std::string> f = Fields_Of(text.substr(start, end - start));
        const bool radiosonde = f[0] == RadiosondeKind;
        if (f.size() != (radiosonde ? 3u : 2u) || (!radiosonde && Kind_Of(f[0]) < 0)) continue;
        if (std::any_of(f.begin(), f.end(), [](const std::string& s) { return s.empty(); })) continue;
        exports.push_back({f[0], f[1], radiosonde ? f[2] : std::string()});
    }
    return exports;
}

std::string Format(const std::vector<Export>& exports) {
    std::string text;
    for (const Export& e : exports)
        text += e.Kind + '\t' + e.File + (e.Kind == RadiosondeKind ? '\t' + e.Target : std::string()) + '\n';
    return text;
}

// The caller holds Journal_Lock.
std::vector<Export> Read() {
    const int handle = FileStore.safe_open(Routine, Journal_Path(), "rb");
    if (handle < 0) return {};
    const std::int64_t size =
        std::min(std::max<std::int64_t>(FileStore.safe_size(handle), 0), MaxJournalBytes);
    std::string text(static_cast<std::size_t>(size), '\0');
    const bool read = size > 0 && FileStore.safe_read(Routine, text.data(), 1, text.size(), handle);
    FileStore.safe_close(handle);
    return read ? Parse(text) : std::vector<Export>{};
}

// The caller holds Journal_Lock. The list replaces the journal in one step, or not at all.
void Write(const std::vector<Export>& exports) {
    const std::string path = Journal_Path();
    if (exports.empty()) {
        if (plat::fs::FileExists(path) && FileStore.safe_delete(Routine, path))
            plat::fs::SyncDirectory(Temp_Directory());
        return;
    }
    const std::string fresh = Fresh_Path();
    const int handle = FileStore.safe_open(Routine, fresh, "w+b");
    if (handle < 0) return;
    const std::string text = Format(exports);
    const bool written = FileStore.safe_write(Routine, text.data(), 1, text.size(), handle) &&
                         FileStore.safe_flush(Routine, handle);
    FileStore.safe_close(handle);
    if (!written || !FileStore.safe_move(fresh, path, Routine, 0)) {
        FileStore.safe_delete(Routine, fresh);
        return;
    }
    plat::fs::SyncDirectory(Temp_Directory());
}

void Add(const Export& e, bool once) {
    std::lock_guard<std::mutex> lock(Journal_Lock());
    std::vector<Export> exports = Read();
    if (once && std::find(exports.begin(), exports.end(), e) != exports.end()) return;
    exports.push_back(e);
    Write(exports);
}

void Remove(const Export& e) {
    std::lock_guard<std::mutex> lock(Journal_Lock());
    std::vector<Export> exports = Read();
    const auto at = std::find(exports.begin(), exports.end(), e);
    if (at == exports.end()) return;
    exports.erase(at);
    Write(exports);
}

Export Radiosonde_Export(const RAOB_Request& r) {
    return {RadiosondeKind, r.Base_Name, r.Target_Name};
}

// Only the export of a completed period is owed: one from the level-2 file generation can be
// asked for again.
bool Owed(const RAOB_Request& r) {
    return r.Source == RAOB_FROM_COMPLETION && !r.Base_Name.empty() && !r.Target_Name.empty();
}

std::string File_Part(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name up to its first point: what the files of one radiosonde-style set share.
std::string Stem(const std::string& name) {
    return name.substr(0, name.find('.'));
}

std::string Capitals(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool Is_Staging_Copy(const std::string& name) {
    const std::string upper = Capitals(name);
    // A temporary file an earlier run set aside to be completed later is never a staging copy.
    if (upper.find(Set_Aside_Marker) != std::string::npos) return false;
    return std::any_of(std::begin(StagingEndings), std::end(StagingEndings), [&upper](const std::string& e) {
        return upper.size() > e.size() && upper.compare(upper.size() - e.size(), e.size(), e) == 0;
    });
}

// The staging copies in TEMP of sets that no listed export reads: left by an export that failed,
// by a set that never became whole, or by an end before the set's export was listed.
void Remove_Stale_Copies(const std::vector<Export>& listed) {
    std::vector<std::string> needed;
    for (const Export& e : listed)
        if (e.Kind == RadiosondeKind) needed.push_back(Capitals(Stem(File_Part(e.File))));
    const std::string temp = Temp_Directory();
    for (const plat::FoundFile& found : plat::fs::FindFiles(temp, "*")) {
        if (found.IsDirectory || !Is_Staging_Copy(found.Name)) continue;
        if (std::find(needed.begin(), needed.end(), Capitals(Stem(found.Name))) != needed.end()) continue;
        const std::string path = temp + found.Name;
        if (FileStore.safe_delete(Routine, path))
            FileStore.log_file_event(
                path, "", "Staging copy of a radiosonde-style export that no queued export needs: removed.",
                Routine);
    }
}

void Queue_Again(const Export& e) {
    if (e.Kind == RadiosondeKind) {
        {
            plat::Lock lock(FileStore.RAOBQueueLock);
            FileStore.RAOBRequests.push_back({RAOB_FROM_COMPLETION, 0, e.File, e.Target});
            FileStore.RAOBBusy = 1;
        }
        FileStore.hRAOBEvent.Set();
    } else if (HiddenVT9K) {
        HiddenVT9K->Offer_File_Job(e.File, static_cast<std::uint8_t>(Kind_Of(e.Kind)));
    }
}

bool Idle() {
    const bool busy = HiddenVT9K && HiddenVT9K->Jobs_Waiting_Or_Active();
    plat::Lock lock(FileStore.RAOBQueueLock);
    return !busy && !FileStore.RAOBBusy && FileStore.RAOBRequests.empty();
}

}  // namespace

void JobQueued(const std::string& fileName, int kind) {
    JobsQueued({{fileName, kind}});
}

void JobsQueued(const std::vector<std::pair<std::string, int>>& jobs) {
    std::vector<Export> listed;
    for (const auto& [fileName, kind] : jobs) {
        const char* name = Name_Of(kind);
        if (name && !TConvert::Current_Sample_Flag(fileName)) listed.push_back({name, fileName, ""});
    }
    if (listed.empty()) return;
    std::lock_guard<std::mutex> lock(Journal_Lock());
    std::vector<Export> exports = Read();
    exports.insert(exports.end(), listed.begin(), listed.end());
    Write(exports);
}

void JobDone(const std::string& fileName, int kind) {
    const char* name = Name_Of(kind);
    if (!name || TConvert::Current_Sample_Flag(fileName)) return;
    Remove({name, fileName, ""});
}

void RadiosondeQueued(const RAOB_Request& request) {
    if (Owed(request)) Add(Radiosonde_Export(request), true);
}

void RadiosondeDone(const RAOB_Request& request) {
    if (Owed(request)) Remove(Radiosonde_Export(request));
}

std::vector<Export> Listed() {
    std::lock_guard<std::mutex> lock(Journal_Lock());
    return Read();
}

void Resume() {
    std::vector<Export> again;
    {
        std::lock_guard<std::mutex> lock(Journal_Lock());
        // A rewrite cut short; the journal beside it is whole.
        if (plat::fs::FileExists(Fresh_Path())) FileStore.safe_delete(Routine, Fresh_Path());
        const std::vector<Export> listed = Read();
        for (const Export& e : listed) {
            // Whether it is there, not whether it can be opened now: one held elsewhere is waited for.
            if (plat::fs::FileExists(e.File)) {
                again.push_back(e);
                FileStore.log_file_event(
                    e.File, e.Target, e.Kind + " export queued again: it had not run when the program ended.",
                    Routine);
            } else {
                FileStore.log_file_event(e.File, e.Target, e.Kind + " export not made: its file is gone.",
                                         Routine);
            }
        }
        if (again != listed) Write(again);
        Remove_Stale_Copies(again);
    }
    // Outside the journal's lock: a job that runs at once takes it when it is done.
    for (const Export& e : again) Queue_Again(e);
}

bool Finish(std::uint32_t boundMs) {
    const std::uint64_t end = plat::TickCount() + boundMs;
    while (!Idle()) {
        if (plat::TickCount() >= end) {
            // What runs now finishes; nothing new starts, and the rest waits for the next start.
            if (HiddenVT9K) HiddenVT9K->Refuse_New_Jobs();
            const std::size_t waiting = Listed().size();
            FileStore.log_file_event(Journal_Path(), "",
                                     Sprintf("The program ended before all queued exports had run (%u s): "
                                             "%zu wait for the next start.",
                                             boundMs / 1000, waiting),
                                     Routine);
            return false;
        }
        if (plat::MainThread::IsCurrent()) plat::MainThread::CheckSynchronize();
        plat::Sleep(IdlePollMs);
    }
    return true;
}

}  // namespace pending_exports
