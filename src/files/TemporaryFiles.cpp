// Removal and completion of the temporary data files, and the hand-over of radiosonde-style
// exports to their thread.
#include "files/TemporaryFiles.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "files/BinaryRecords.h"
#include "files/DataFileFrame.h"
#include "files/DataFileSupport.h"
#include "files/Files.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Sync.h"
#include "shell/TForm1.h"
#include "shell/TextFormat.h"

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
constexpr const char* NoFinalName = "#";
// What the name of a set-aside file carries after its product.
constexpr const char* KeptMarker = "_KEPT_";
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

// The extension a set-aside file of a temporary type gets: its final one, or for the staging
// file of the relative-humidity profiles, which has none, its product name.
std::string Kept_Extension(int type) {
    const std::string final = Entries[type].FinalExtension;
    return final.empty() ? std::string(".") + Entries[type].Product : final;
}

// What the frame of a temporary file left by an earlier run says. Only the header is trusted for
// the layout: the sample count and the extremes in it may be stale when the run ended between
// writing records and rewriting them, and the last record may be cut off.
struct Leftover {
    bool Opened = false;
    std::int64_t Length = 0;
    bool Framed = false;  // the type's current code and a header that lays out its records
    FrameGeometry Geometry;
    std::int32_t HeaderCount = 0;
    std::int64_t Records = 0;  // whole records after the header
    ExtremesLayout Extremes;
    Sample_Time FirstTime = 0;
    Sample_Time LastTime = 0;  // of the last whole record

    std::int64_t WholeLength() const { return Geometry.HeaderSize + Records * Geometry.RecordSize; }
};

// True when every bound lies inside the header and every value that moves one inside a record.
bool Extremes_Fit(const ExtremesLayout& e, const FrameGeometry& g) {
    if (e.Bounds == 0) return true;
    const std::int64_t lastBound = 4 * (e.Bounds - 1) * e.BoundStride;
    const std::int64_t lastValue = e.FirstValue + 4 * ((e.Bounds - 1) * e.ValueStride + e.PerBound);
    return e.Bounds > 0 && e.PerBound >= 0 && e.MinimumAt >= FRAME_TYPE_HEADER_OFFSET &&
           e.MaximumAt >= FRAME_TYPE_HEADER_OFFSET &&
           std::max(e.MinimumAt, e.MaximumAt) + lastBound + 4 <= g.HeaderSize && lastValue <= g.RecordSize;
}

// kind is nullptr for a file without a frame of its own.
Leftover Inspect_Leftover(Files& store, const DataFileKind* kind, const std::string& path) {
    Leftover l;
    const int handle = store.safe_open(RemovalRoutine, path, "rb");
    if (handle < 0) return l;
    l.Opened = true;
    FieldReader reader(store, RemovalRoutine, handle);
    l.Length = reader.length();
    const std::int32_t code = reader.i32();
    l.HeaderCount = reader.i32();
    l.Framed = kind && reader.ok() && code == kind->WrittenCode &&
               Layout_Geometry(kind->Layout, code, reader, l.Geometry) && l.Geometry.HeaderSize <= l.Length;
    if (l.Framed) {
        reader.seek(FRAME_TYPE_HEADER_OFFSET);
        l.Framed = Growing_File_Extremes(kind->Type, code, reader, l.Geometry, l.Extremes) &&
                   Extremes_Fit(l.Extremes, l.Geometry);
    }
    if (l.Framed) {
        // A count beyond what the header's count field can hold is cut there.
        l.Records = std::min<std::int64_t>((l.Length - l.Geometry.HeaderSize) / l.Geometry.RecordSize,
                                           std::numeric_limits<std::int32_t>::max());
        if (l.Records > 0) {
            const std::int64_t time = l.Geometry.HeaderSize + Record_Time_Offset(kind->Layout);
            reader.seek(time);
            l.FirstTime = reader.i32();
            reader.seek(time + (l.Records - 1) * l.Geometry.RecordSize);
            l.LastTime = reader.i32();
            l.Framed = reader.ok();
        }
    }
    store.safe_close(handle);
    return l;
}

// The header's bounds as the type's writer would have left them after the whole records.
bool Recompute_Extremes(Files& store, const std::string& path, const Leftover& l, std::vector<float>& minima,
                        std::vector<float>& maxima) {
    const ExtremesLayout& e = l.Extremes;
    minima.assign(static_cast<std::size_t>(e.Bounds), e.StartMin);
    maxima.assign(static_cast<std::size_t>(e.Bounds), e.StartMax);
    if (e.Bounds == 0) return true;
    datafile::Record_Blocks blocks(store, RemovalRoutine, path, l.Geometry, 0, l.Records);
    if (!blocks.Ok()) return false;
    const auto r = static_cast<std::size_t>(l.Geometry.RecordSize);
    for (auto block = blocks.Next(); !block.empty(); block = blocks.Next())
        for (std::size_t at = 0; at + r <= block.size(); at += r)
            for (std::int64_t b = 0; b < e.Bounds; ++b) {
                const std::int64_t first = e.FirstValue + 4 * b * e.ValueStride;
                Record_View values(block.data() + at + first, static_cast<std::size_t>(4 * e.PerBound));
                for (std::int64_t v = 0; v < e.PerBound; ++v)
                    Update_Extremes(values.f32(), minima[b], maxima[b]);
            }
    return blocks.Ok();
}

// Cuts the file after its last whole record and writes the count and the bounds of those records
// into its header.
bool Repair_Header(Files& store, const std::string& path, const Leftover& l, const std::vector<float>& minima,
                   const std::vector<float>& maxima) {
    const int handle = store.safe_open(RemovalRoutine, path, "r+b");
    if (handle < 0) return false;
    auto put = [&](std::int64_t offset, const Record_Builder& bytes) {
        return store.safe_seek(handle, offset, 0) == offset &&
               store.safe_write(RemovalRoutine, bytes.data().data(), 1, bytes.size(), handle);
    };
    bool ok = l.Length == l.WholeLength() || store.safe_truncate(RemovalRoutine, handle, l.WholeLength());
    Record_Builder count;
    count.i32(static_cast<std::int32_t>(l.Records));
    ok = ok && put(FRAME_COUNT_OFFSET, count);
    const ExtremesLayout& e = l.Extremes;
    for (std::int64_t b = 0; ok && b < e.Bounds; ++b) {
        Record_Builder low, high;
        low.f32(minima[b]);
        high.f32(maxima[b]);
        ok = put(e.MinimumAt + 4 * b * e.BoundStride, low) && put(e.MaximumAt + 4 * b * e.BoundStride, high);
    }
    ok = store.safe_flush(RemovalRoutine, handle) && ok;
    store.safe_close(handle);
    return ok;
}

// A free dated name in the data directory: the period named from its first sample time, or, when
// a file of that hour is there already, with the time suffix of a live period (and a number).
std::string Recovered_Name(Files& store, const std::string& extension, Sample_Time firstTime) {
    const std::string base = Data_Directory() + Period_Base_Name(firstTime);
    const std::string dated = base + Period_Time_Suffix(firstTime);
    for (int i = 0; i < KeptNameAttempts; ++i) {
        std::string name = i == 0 ? base : dated;
        if (i >= 2) name += Sprintf("_%d", i);
        name += extension;
        if (!store.safe_exists(RemovalRoutine, name)) return name;
    }
    return {};
}

std::string Recovery_Text(const Leftover& l) {
    std::string text =
        Sprintf("Recovered: %lld samples left by an earlier measurement completed into a data file",
                static_cast<long long>(l.Records));
    if (l.Length > l.WholeLength()) text += "; an incomplete last record dropped";
    if (l.HeaderCount != l.Records) text += Sprintf("; header sample count %d corrected", l.HeaderCount);
    return text;
}

constexpr const char* DiscardedText =
    "Discarded: a temporary file left by an earlier measurement holds no readable samples";
constexpr const char* UnmatchedProfilesText =
    "Discarded: staged relative-humidity profiles that do not cover the recovered humidity file";
constexpr const char* KeptText =
    "Kept: a temporary file left by an earlier measurement could not be completed into a data file";

// Appends the relative-humidity profiles staged for a recovered humidity file (whose last record
// holds lastSample) to it.
void Recover_Relative_Humidity(Files& store, const std::string& hpcName, std::int64_t recordSize,
                               Sample_Time lastSample) {
    const std::string staging = store.temporary_path(TMP_RHP);
    plat::Lock lock(store.TypeLocks[TMP_RHP]);
    if (!store.safe_exists(RemovalRoutine, staging)) return;
    const int handle = store.safe_open(RemovalRoutine, staging, "r+b");
    if (handle < 0) return;
    // The staged profiles have the humidity file's record layout, one for each humidity sample
    // from their first one on; those of samples the humidity file does not hold, and a cut-off
    // last one, are cut off. Their bounds were kept only in memory and are taken again from the
    // profiles that stay.
    float minimum = RH_Start_Min, maximum = RH_Start_Max;
    std::int64_t kept = 0;
    bool ok = true;
    {
        FieldReader staged(store, RemovalRoutine, handle);
        const std::int64_t whole = staged.length() / recordSize;
        const std::int64_t levels = (recordSize - 5) / 4;
        for (; kept < whole && staged.ok(); ++kept) {
            staged.seek(kept * recordSize);
            if (staged.i32() > lastSample) break;
            staged.skip(1);
            for (std::int64_t j = 0; j < levels; ++j) Update_Extremes(staged.f32(), minimum, maximum);
        }
        ok = staged.ok() && kept > 0 &&
             (staged.length() == kept * recordSize ||
              store.safe_truncate(RemovalRoutine, handle, kept * recordSize));
    }
    store.safe_close(handle);
    // Profiles that cannot be appended are discarded with the other leftovers.
    if (!ok || !store.Links.AppendRelativeHumidity) return;
    store.RHMin = minimum;
    store.RHMax = maximum;
    store.TMPStarted[TMP_RHP] = 1;
    store.Links.AppendRelativeHumidity(hpcName);
    bool appended = false;
    const int hpc = store.safe_open(RemovalRoutine, hpcName, "rb");
    if (hpc >= 0) {
        FieldReader header(store, RemovalRoutine, hpc);
        appended = header.i32() == FileCode::HPC_RH && header.ok();
        store.safe_close(hpc);
    }
    store.log_file_event(staging, hpcName,
                         appended
                             ? Sprintf("Recovered: %lld staged relative-humidity profiles appended to the "
                                       "recovered humidity file",
                                       static_cast<long long>(kept))
                             : std::string(UnmatchedProfilesText),
                         RemovalRoutine);
}

enum class Leftover_Outcome { Completed, Unreadable, Not_Completed };

struct Leftover_Result {
    Leftover_Outcome Outcome = Leftover_Outcome::Unreadable;
    Leftover Found;
    std::string Name;  // the dated data file it became
};

// A file that ends within its header (or is empty) held no sample.
bool Held_Samples(const Leftover& l) {
    return !l.Opened || l.Length > (l.Framed ? l.Geometry.HeaderSize : 0);
}

// Completes a file an earlier run left, of kind (nullptr: no frame of its own), into a dated
// data file with the extension, and logs it. The file is moved only under a free name (a move
// replaces its target) and only once its header tells the truth. Unreadable: no whole record of
// the kind could be read, and the caller discards the file.
Leftover_Result Complete_Leftover(Files& store, const DataFileKind* kind, const std::string& extension,
                                  const std::string& path) {
    Leftover_Result r;
    r.Found = Inspect_Leftover(store, kind, path);
    const Leftover& l = r.Found;
    if (!l.Framed || l.Records == 0) return r;
    r.Outcome = Leftover_Outcome::Not_Completed;
    std::vector<float> minima, maxima;
    const std::string name = Recovered_Name(store, extension, l.FirstTime);
    if (name.empty() || !Recompute_Extremes(store, path, l, minima, maxima) ||
        !Repair_Header(store, path, l, minima, maxima) || !store.safe_move(path, name, RemovalRoutine, 0))
        return r;
    store.log_file_event(path, name, Recovery_Text(l), RemovalRoutine);
    r.Outcome = Leftover_Outcome::Completed;
    r.Name = name;
    return r;
}

// The file code in the first four bytes of a file.
bool Leading_Code(Files& store, const std::string& path, std::int32_t& code) {
    const int handle = store.safe_open(RemovalRoutine, path, "rb");
    if (handle < 0) return false;
    FieldReader reader(store, RemovalRoutine, handle);
    code = reader.i32();
    const bool ok = reader.ok();
    store.safe_close(handle);
    return ok;
}

// The kind of growing file a set-aside file is: the product its name gives, unless its code says
// another kind's current version (a file of another channel set may carry the other code of its
// layout). nullptr when no kind grows files of this code in the temporary directory.
const DataFileKind* Set_Aside_Kind(const std::string& fileName, std::int32_t code) {
    const std::string stem = fileName.substr(0, fileName.find(KeptMarker));
    const DataFileKind* byCode = nullptr;
    for (int t = 0; t < static_cast<int>(DataFileType::Count); ++t) {
        const DataFileKind& k = Data_File_Kind(static_cast<DataFileType>(t));
        if (k.TmpType < 0 || k.WrittenCode != code) continue;
        std::string product = k.Name;
        std::replace(product.begin(), product.end(), '.', '_');
        if (product == stem) return &k;
        if (!byCode) byCode = &k;
    }
    return byCode;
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
                             Sprintf("%s%04d%02d%02d_%02d%02d%02d", KeptMarker, t.Year, t.Month, t.Day,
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
    for (int type : RemovalOrder) {
        plat::Lock lock(TypeLocks[type]);
        TemporaryFileWriter::Store_Pending(*this, type, RemovalRoutine);
        recover_temporary(type);
        TMPStarted[type] = 0;
    }
}

void Files::recover_temporary(int type) {
    const std::string path = temporary_path(type);
    if (!safe_exists(RemovalRoutine, path)) return;
    // The staged relative-humidity profiles have no frame of their own: they are read only
    // together with the humidity period they were staged for, and are discarded here.
    const Leftover_Result r =
        Complete_Leftover(*this, Data_File_Kind_Of_Temporary(type), Entries[type].FinalExtension, path);
    switch (r.Outcome) {
        case Leftover_Outcome::Completed:
            if (type == TMP_HPC)
                Recover_Relative_Humidity(*this, r.Name, r.Found.Geometry.RecordSize, r.Found.LastTime);
            queue_conversion_jobs(r.Name);
            return;
        case Leftover_Outcome::Unreadable:
            remove_temporary(type);
            if (Held_Samples(r.Found) && !safe_exists(RemovalRoutine, path))
                log_file_event(path, "", DiscardedText, RemovalRoutine);
            return;
        case Leftover_Outcome::Not_Completed:
            break;
    }
    // Neither continued by the new measurement nor deleted.
    const std::string kept =
        Set_Aside_Temporary(*this, RemovalRoutine, path, Entries[type].Product, Kept_Extension(type));
    if (!kept.empty()) log_file_event(path, kept, KeptText, RemovalRoutine);
}

void Files::recover_set_aside_files() {
    // Files set aside by an earlier run (a period that could not be completed, or a temporary
    // file that a batch of another channel set could not continue) are leftovers like the
    // temporary files themselves.
    const std::string temp = Temp_Directory();
    for (const plat::FoundFile& found : plat::fs::FindFiles(temp, Sprintf("*%s*", KeptMarker))) {
        if (found.IsDirectory) continue;
        const std::string path = temp + found.Name;
        std::int32_t code = 0;
        const bool coded = Leading_Code(*this, path, code);
        const DataFileKind* kind = coded ? Set_Aside_Kind(found.Name, code) : nullptr;
        // A data file that is never grown here (an older version, an Allan file) is readable as
        // it is, only not completed: it stays.
        if (coded && !kind && Kind_For_Code(code)) {
            log_file_event(path, "", KeptText, RemovalRoutine);
            continue;
        }
        std::optional<plat::Lock> lock;
        if (kind) lock.emplace(TypeLocks[kind->TmpType]);
        const std::string extension = kind ? Entries[kind->TmpType].FinalExtension : "";
        const Leftover_Result r = Complete_Leftover(*this, kind, extension, path);
        switch (r.Outcome) {
            case Leftover_Outcome::Completed:
                // Staged relative-humidity profiles belong to the humidity file of the last run,
                // never to one set aside before it.
                queue_conversion_jobs(r.Name);
                break;
            case Leftover_Outcome::Unreadable:
                // What could not even be opened is not judged.
                if (r.Found.Opened && safe_delete(RemovalRoutine, path) && Held_Samples(r.Found))
                    log_file_event(path, "", DiscardedText, RemovalRoutine);
                break;
            case Leftover_Outcome::Not_Completed:
                log_file_event(path, "", KeptText, RemovalRoutine);
                break;
        }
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
    const std::string copy = Temp_Directory() + File_Part(finalName);
    // IRT only has to be finished; the export does not read it.
    if (type != TMP_IRT) safe_copy(tmp, copy, CompletionRoutine, 1);
    plat::Lock lock(RAOBLock);
    if (type != TMP_IRT && type != TMP_HPC) RAOBCopies.push_back(copy);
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
    const auto stem_end = [](const std::string& name) {
        const std::size_t slash = name.find_last_of("/\\");
        return name.find('.', slash == std::string::npos ? 0 : slash + 1);
    };
    const std::size_t end = stem_end(RAOBCopyName);
    if (end == std::string::npos) return;
    for (const std::string& copy : RAOBCopies) {
        const std::size_t point = stem_end(copy);
        if (point == std::string::npos) continue;
        const std::string target = RAOBCopyName.substr(0, end) + copy.substr(point);
        if (target != copy) safe_move(copy, target, CompletionRoutine, 0);
    }
    RAOBCopies.clear();
}

void Files::queue_conversion_jobs(const std::string& fileName) {
    if (!Links.QueueFileJob || !Form1) return;
    if (Form1->GenASCII || Form1->GenBUFR) Links.QueueFileJob(fileName, JOB_ASCII_BUFR);
    if (Form1->GenNetCDF) Links.QueueFileJob(fileName, JOB_NETCDF);
}

void Files::Rename_TMP_Files(int type) {
    if (type < 0 || type >= TMP_TypeCount || type == TMP_RHP) return;
    const int called = type;
    plat::Lock typeLock(TypeLocks[called]);
    // Samples still waiting in memory belong to this period's file.
    TemporaryFileWriter::Store_Pending(*this, called, CompletionRoutine);
    const std::string finalName = FinalNames[called];
    const std::string tmp = temporary_path(called);
    const bool none = finalName == NoFinalName;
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
