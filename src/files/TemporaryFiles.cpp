// Removal and completion of the temporary data files, and the hand-over of radiosonde-style
// exports to their thread.
#include "files/TemporaryFiles.h"

#include <algorithm>

#include "base/ProgramSettings.h"
#include "base/TextFormat.h"
#include "files/DataFileFrame.h"
#include "files/Files.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Sync.h"

std::uint8_t SPC_Channels_Present = 0;

namespace {

constexpr TemporaryFileEntry Entries[TMP_TypeCount] = {
    {"IWV", "IWV.TMP", ".IWV"}, {"LWP", "LWP.TMP", ".LWP"},
    {"ATN", "ATN.TMP", ".ATN"}, {"ATS", "ATS.TMP", ".ATS"},
    {"HKD", "HKD.TMP", ".HKD"}, {"SLHKD", "SLHKD.TMP", ".SL.HKD"},
    {"HPC", "HPC.TMP", ".HPC"}, {"RHP", "RHP.TMP", ""},
    {"TPC", "TPC.TMP", ".TPC"}, {"CMP.TPC", "CMP.TPC.TMP", ".CMP.TPC"},
    {"TPB", "TPB.TMP", ".TPB"}, {"MET", "MET.TMP", ".MET"},
    {"IRT", "IRT.TMP", ".IRT"}, {"CBH", "CBH.TMP", ".CBH"},
    {"BLB", "BLB.TMP", ".BLB"}, {"BRT", "BRT.TMP", ".BRT"},
    {"SPC", "SPC.TMP", ".SPC"}, {"LV0", "LV0.TMP", ".LV0"},
    {"TRK", "TRK.TMP", ".TRK"}, {"LPR", "LPR.TMP", ".LPR"},
    {"STA", "STA.TMP", ".STA"},
};

// The order in which a new measurement clears the temporary files.
constexpr int RemovalOrder[TMP_TypeCount] = {
    TMP_IWV, TMP_LWP, TMP_ATN, TMP_ATS, TMP_HKD, TMP_SLHKD, TMP_HPC, TMP_RHP, TMP_TPC, TMP_CMP_TPC, TMP_TPB,
    TMP_MET, TMP_STA, TMP_IRT, TMP_CBH, TMP_BLB, TMP_BRT,   TMP_SPC, TMP_LV0, TMP_TRK, TMP_LPR};

constexpr const char* CompletionRoutine = "Files --> Files::Rename_TMP_Files";
constexpr const char* RemovalRoutine = "Files --> Files::remove_all_temporaries";
// Attempts at a free name for a file set aside before giving up.
constexpr int KeptNameAttempts = 100;
constexpr std::size_t MaxCopyNameLength = 100;
// Pause between offers of a job while the conversion queue is full or busy with the same file.

// The export part a completed type supplies, or -1.
int RAOB_Part_Of(int type) {
    switch (type) {
        case TMP_TPC:
        case TMP_CMP_TPC:
            return RAOB_TPC;
        case TMP_HPC:
            return RAOB_HPC;
        case TMP_MET:
            return RAOB_MET;
        case TMP_LPR:
            return RAOB_LPR;
        case TMP_IRT:
            return RAOB_IRT;
        default:
            return -1;
    }
}

std::string File_Part(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.substr(0, MaxCopyNameLength);
}

// The part of a copy's name that the files of one set share: up to its first point.
std::string Copy_Stem(const std::string& copy) {
    const std::string name = File_Part(copy);
    return name.substr(0, name.find('.'));
}

}  // namespace

const TemporaryFileEntry& Temporary_File_Entry(int type) {
    return Entries[type];
}

const DataFileKind* Data_File_Kind_Of_Temporary(int type) {
    for (int t = 0; t < static_cast<int>(DataFileType::Count); ++t) {
        const DataFileKind& k = Data_File_Kind(static_cast<DataFileType>(t));
        if (k.TmpType == type) return &k;
    }
    return nullptr;
}

std::string Set_Aside_Temporary(Files& store, const std::string& routine, const std::string& path,
                                const std::string& product, const std::string& extension) {
    const plat::DateTimeParts t = plat::Clock::UtcNow();
    std::string stem = product;
    std::replace(stem.begin(), stem.end(), '.', '_');
    const std::string base = Temp_Directory() + stem +
                             Sprintf("%s%04d%02d%02d_%02d%02d%02d", Set_Aside_Marker, t.Year, t.Month, t.Day,
                                     t.Hour, t.Minute, t.Second);
    for (int i = 0; i < KeptNameAttempts; ++i) {
        const std::string name = base + (i == 0 ? std::string() : Sprintf("_%d", i)) + extension;
        if (store.safe_exists(routine, name)) continue;
        return store.safe_move(path, name, routine, 0) ? name : std::string();
    }
    return {};
}

std::string Files::temporary_path(int type) const {
    return Temp_Directory() + Entries[type].TemporaryName;
}

void Files::remove_temporary(int type) {
    std::string product = Entries[type].Product;
    std::replace(product.begin(), product.end(), '.', '_');
    const std::string routine = "Files --> Files::remove_" + product + "_temporary";
    plat::Lock lock(TypeLocks[type]);
    TMPStarted[type] = 0;
    safe_delete(routine, temporary_path(type));
}

void Files::remove_all_temporaries() {
    // A new measurement starts with no temporary files. What an earlier run left (one that ended
    // without completing its periods, was killed or lost its power) still holds samples: each
    // file whose frame can be read is completed into a dated data file first. What still waits
    // in memory goes into its file before. Files set aside by an earlier run come first, so that
    // one set aside now is not tried twice.
    recover_set_aside_files();
    end_RAOB_set();  // a set of the run before never becomes whole now
    for (int type : RemovalOrder) {
        plat::Lock lock(TypeLocks[type]);
        TemporaryFileWriter::Store_Pending(*this, type, RemovalRoutine);
        recover_temporary(type);
        TMPStarted[type] = 0;
    }
}

void Files::start_RAOB_export(std::uint8_t source, std::int32_t offset, const std::string& baseName) {
    // RAOBLock before RAOBQueueLock, never the other way: the completion calls in holding it.
    std::string target;
    {
        plat::Lock setLock(RAOBLock);
        target = RHFileName;
    }
    {
        plat::Lock lock(RAOBQueueLock);
        if (RAOBRequests.size() >= RAOB_Queue_Limit) {
            log_file_event(baseName, "",
                           "Radiosonde-style export: not written, too many exports wait already",
                           "Files --> Files::start_RAOB_export");
            return;
        }
        RAOBRequests.push_back({source, offset, baseName, target});
        RAOBBaseName = baseName;
        RAOBLength = offset;
        RAOBSource = source;
        RAOBBusy = 1;
    }
    hRAOBEvent.Set();
}

bool Files::take_RAOB_request(RAOB_Request& request) {
    plat::Lock lock(RAOBQueueLock);
    if (RAOBRequests.empty()) {
        RAOBBusy = 0;
        return false;
    }
    request = std::move(RAOBRequests.front());
    RAOBRequests.pop_front();
    return true;
}

void Files::mark_RAOB_part(int type, const std::string& finalName, const std::string& tmp) {
    // The infrared file only has to be finished: the export does not read it.
    const bool copied = type != TMP_IRT;
    const std::string copy = copied ? Temp_Directory() + File_Part(finalName) : std::string();
    {
        plat::Lock lock(RAOBLock);
        // The composite profile of a set that went out before it came belongs to no other set: the
        // next period's export would read it in place of its own.
        const auto holds = [this](int t) {
            return std::any_of(RAOBSet.begin(), RAOBSet.end(),
                               [t](const RAOB_Member& m) { return m.Type == t; });
        };
        if (type == TMP_CMP_TPC && !holds(TMP_TPC) && !RAOBGoneTPCStem.empty() &&
            Copy_Stem(copy) == RAOBGoneTPCStem)
            return;
        // A member that comes again belongs to the next period: this period's set never became
        // whole (a product of it stopped, or its period closed without a sample).
        if (holds(type)) discard_RAOB_set();
    }
    // Only a file that the period has joins, and only with its copy: a member without one would
    // leave a name that is no file, or an export without its input.
    if (!safe_exists(CompletionRoutine, tmp) || (copied && !safe_copy(tmp, copy, CompletionRoutine, 1)))
        return;
    plat::Lock lock(RAOBLock);
    RAOBSet.push_back({type, copy});
    if (type == TMP_HPC) {
        RAOBCopyName = copy;
        RHFileName =
            finalName.substr(0, finalName.size() - std::min<std::size_t>(3, finalName.size())) + "RAOB";
    }
    RAOBReady[RAOB_Part_Of(type)] = 1;
}

void Files::trigger_RAOB_export() {
    plat::Lock lock(RAOBLock);
    if (!RAOBReady[RAOB_TPC] || !RAOBReady[RAOB_HPC] || !RAOBReady[RAOB_MET]) return;
    if (Links.CloudBaseSetNeeded && Links.CloudBaseSetNeeded() &&
        (!RAOBReady[RAOB_LPR] || !RAOBReady[RAOB_IRT]))
        return;
    RAOBReady.fill(0);
    Gather_RAOB_Copies();
    start_RAOB_export(RAOB_FROM_COMPLETION, 0, RAOBCopyName);
}

void Files::Gather_RAOB_Copies() {
    const std::string stem = Copy_Stem(RAOBCopyName);
    const std::string dir = RAOBCopyName.substr(0, RAOBCopyName.find_last_of('/') + 1);
    for (const RAOB_Member& m : RAOBSet) {
        if (m.Type == TMP_TPC) RAOBGoneTPCStem = Copy_Stem(m.Copy);
        const std::size_t point = m.Copy.find('.', m.Copy.find_last_of('/') + 1);
        if (m.Copy.empty() || m.Type == TMP_HPC || stem.empty() || point == std::string::npos) continue;
        const std::string target = dir + stem + m.Copy.substr(point);
        if (target != m.Copy) safe_move(m.Copy, target, CompletionRoutine, 0);
    }
    RAOBSet.clear();
}

void Files::discard_RAOB_set() {
    // As an export whose set lacks a file ends (without output and without a word): a
    // measurement that names a product it never delivers would otherwise fill the log hourly.
    for (const RAOB_Member& m : RAOBSet) {
        if (m.Type == TMP_TPC) RAOBGoneTPCStem = Copy_Stem(m.Copy);
        if (!m.Copy.empty()) safe_delete(CompletionRoutine, m.Copy);
    }
    RAOBSet.clear();
    RAOBReady.fill(0);
    RAOBCopyName.clear();
}

void Files::end_RAOB_set() {
    plat::Lock lock(RAOBLock);
    discard_RAOB_set();
}

void Files::queue_conversion_jobs(const std::string& fileName) {
    if (!Links.QueueFileJob) return;
    const Program_Settings& settings = Current_Settings();
    if (settings.GenASCII || settings.GenBUFR) Links.QueueFileJob(fileName, JOB_ASCII_BUFR);
    if (settings.GenNetCDF) Links.QueueFileJob(fileName, JOB_NETCDF);
}

void Files::Rename_TMP_Files(int type) {
    if (type < 0 || type >= TMP_TypeCount || type == TMP_RHP) return;
    const int called = type;
    plat::Lock typeLock(TypeLocks[called]);
    // Samples still waiting in memory belong to this period's file.
    TemporaryFileWriter::Store_Pending(*this, called, CompletionRoutine);
    const std::string finalName = FinalNames[called];
    const std::string tmp = temporary_path(called);
    const bool none = finalName == No_Final_Name;
    bool drop = false;
    bool substituted = false;
    const bool allanRun = Links.AllanRunActive && Links.AllanRunActive();

    if (!allanRun) {
        if (RAOB_Enabled && !none && RAOB_Part_Of(type) >= 0) mark_RAOB_part(type, finalName, tmp);

        // With a spectrum channel set the spectrum files take the BRT and ATN final names and the
        // plain BRT and ATN files are discarded.
        if (SPC_Channels_Present) {
            drop = type == TMP_BRT || type == TMP_ATN;
            substituted = type == TMP_SPC || type == TMP_ATS;
            if (type == TMP_SPC) type = TMP_BRT;
            if (type == TMP_ATS) type = TMP_ATN;
        }

        // The finished file replaces an older one of the same name only by the move itself: what
        // lay under the final name is never deleted before the new file stands there, and a move
        // that fails keeps the temporary file with all its samples.
        const bool tmpExists = safe_exists(CompletionRoutine, tmp);
        bool stored = false;
        if (tmpExists) {
            if (drop || none)
                safe_delete(CompletionRoutine, tmp);
            else
                stored = safe_move(tmp, FinalNames[type], CompletionRoutine, 0);
            TMPStarted[type] = 0;
        }

        if (type == TMP_HPC && !none && Links.AppendRelativeHumidity) Links.AppendRelativeHumidity(finalName);

        // Jobs only for a file that is there: the one just moved, or, when no temporary file was
        // left, one finished earlier under the final name.
        if (!drop && !none && (tmpExists ? stored : safe_exists(CompletionRoutine, FinalNames[type])))
            queue_conversion_jobs(FinalNames[type]);
    }

    TMPStarted[substituted ? called : type] = 0;
    if (RAOB_Enabled) trigger_RAOB_export();
}
