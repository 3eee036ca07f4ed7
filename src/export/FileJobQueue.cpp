// The job slots of the file job hub: handing background file jobs to their workers, the
// list of the names in work, and the daily name of an hourly file.
#include <algorithm>
#include <cctype>

#include "export/ConversionTally.h"
#include "export/TConcatFile.h"
#include "export/TConvert.h"
#include "export/THiddenVT9K.h"

namespace {

// The date part "YYMMDD_HHMMSS" behind the first '_' of a long base name, with its inner '_'.
constexpr std::size_t StampLength = 13;
constexpr std::size_t StampSeparator = 7;
constexpr std::size_t ShortestBase = 8;
constexpr std::size_t TimePart = 7;  // "_HHMMSS"
constexpr std::size_t HourPart = 2;  // "HH"

std::string Capitals(const std::string& s) {
    std::string u = s;
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

}  // namespace

constinit THiddenVT9K::Archiving_Hooks THiddenVT9K::Archiving;

THiddenVT9K::~THiddenVT9K() {
    // The completion of a period that still comes (the main window's own end stores what is
    // left) must not hand its jobs to a hub that is gone; the journal keeps them.
    if (HiddenVT9K == this) HiddenVT9K = nullptr;
    // The archiving and the list conversions hand jobs to the workers: they end first.
    if (Archiving.Stop) Archiving.Stop();
    Stop_List_Threads();
    Stop_Workers();
}

void THiddenVT9K::Stop_List_Threads() {
    // The walk first: it would start further list conversions.
    std::atomic_ref<std::uint8_t>(BreakRequested).store(1);
    BrowseThread.reset();
    for (auto* thread : {&ASCIIListThread, &NetCDFListThread, &BUFRListThread, &BRTListThread})
        thread->reset();
}

void THiddenVT9K::Stop_Workers() {
    // All are asked first so that they end side by side; a worker busy with a job finishes it
    // first (a wait for a file held elsewhere gives up). The events outlive the workers.
    for (auto& worker : ConcatThread)
        if (worker) worker->Terminate();
    for (auto& worker : ConvertThread)
        if (worker) worker->Terminate();
    for (auto& worker : ConcatThread) worker.reset();
    for (auto& worker : ConvertThread) worker.reset();
}

bool THiddenVT9K::Get_Concat_File_Name(const std::string& source, std::string& target) {
    target = source;
    const std::size_t slash = source.find_last_of('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = source.find('.', start);
    if (dot == std::string::npos) return false;
    const std::string base = source.substr(start, dot - start);
    if (base.size() < ShortestBase) return false;
    if (base.size() > ShortestBase) {
        const std::size_t underscore = base.find('_');
        if (underscore == std::string::npos || base.size() - underscore - 1 != StampLength ||
            base[underscore + StampSeparator] != '_')
            return false;
    }
    const std::size_t cut = base[base.size() - TimePart] == '_' ? TimePart : HourPart;
    target = source.substr(0, dot - cut) + source.substr(dot);
    return true;
}

bool THiddenVT9K::Is_Data_File(const std::string& path) {
    static constexpr const char* Extensions[] = {".BRT", ".SPC", ".TPC", ".TPB", ".HPC", ".LPR", ".IRT",
                                                 ".BLB", ".CBH", ".MET", ".HKD", ".STA", ".LWP", ".IWV",
                                                 ".ATN", ".ATS", ".LV0", ".TRK", ".WVL", ".OLC", ".RAOB"};
    for (const char* extension : Extensions) {
        const std::string e = extension;
        if (path.size() >= e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0) return true;
    }
    return false;
}

void THiddenVT9K::Queue_File_Job(const std::string& fileName, std::uint8_t kind, std::uint8_t& flags,
                                 const std::shared_ptr<Conversion_Tally>& tally) {
    plat::Lock lock(JobLock);
    const bool concat = Is_Concat_Job(kind);
    // A concatenation works on two names: the hourly source and its daily target (the source
    // again when the name has no daily form).
    std::string daily = fileName;
    if (concat) Get_Concat_File_Name(fileName, daily);
    const bool refused =
        In_Queue(daily) || (concat && In_Queue(fileName)) || (kind == JOB_NETCDF && NetCDFJobActive);
    int slot = concat ? Find_Free_Concat_Slot() : Find_Free_Convert_Slot();
    const int none = concat ? ConcatSlots : ConvertSlots;
    // A worker that ended with the program takes no more jobs; nor does a full list of names,
    // nor the hub once the program's end has no more time for jobs.
    const bool ended = slot < none && (concat ? ConcatCreated[slot] && ConcatThread[slot]->Finished()
                                              : ConvertCreated[slot] && ConvertThread[slot]->Finished());
    const std::size_t names = concat ? 2 : 1;
    if (ended || RefusingJobs || JobQueue.size() + names > JobQueueCapacity) slot = none;
    if (!refused && slot < none) {
        if (concat)
            Hand_To_Concat_Worker(slot, fileName, daily, kind);
        else
            Hand_To_Convert_Worker(slot, fileName, kind, tally);
    }
    flags = 0;
    if (slot >= none) flags |= 1;
    if (refused) flags |= 2;
}

// The caller holds JobLock; the slot is free.
void THiddenVT9K::Hand_To_Convert_Worker(int slot, const std::string& fileName, std::uint8_t kind,
                                         const std::shared_ptr<Conversion_Tally>& tally) {
    ConvertBusy[slot] = true;
    if (tally) tally->Job_Handed();
    JobQueue.push_back(Capitals(fileName));
    if (kind == JOB_NETCDF) NetCDFJobActive = true;
    if (!ConvertCreated[slot]) {
        ConvertCreated[slot] = true;
        ConvertEvent[slot] = std::make_unique<plat::Event>(false, false);
        ConvertThread[slot] = std::make_unique<TConvert>(*this, slot, *ConvertEvent[slot]);
        ConvertThread[slot]->Start();
    }
    ConvertThread[slot]->Take_Job(fileName, kind, tally);
    ConvertEvent[slot]->Set();
}

// The caller holds JobLock; the slot is free.
void THiddenVT9K::Hand_To_Concat_Worker(int slot, const std::string& hourly, const std::string& daily,
                                        std::uint8_t kind) {
    ConcatBusy[slot] = true;
    JobQueue.push_back(Capitals(hourly));
    JobQueue.push_back(Capitals(daily));
    if (!ConcatCreated[slot]) {
        ConcatCreated[slot] = true;
        ConcatEvent[slot] = std::make_unique<plat::Event>(false, false);
        ConcatThread[slot] = std::make_unique<TConcatFile>(*this, slot, *ConcatEvent[slot]);
        ConcatThread[slot]->Start();
    }
    ConcatThread[slot]->Take_Job(hourly, kind);
    ConcatEvent[slot]->Set();
}

namespace {

// The lowest slot whose busy flag is clear; the slot count when none is.
template <std::size_t N>
int Lowest_Free(const std::array<bool, N>& busy) {
    const auto free = std::find(busy.begin(), busy.end(), false);
    return static_cast<int>(free - busy.begin());
}

}  // namespace

int THiddenVT9K::Find_Free_Convert_Slot() {
    plat::Lock lock(JobLock);
    return Lowest_Free(ConvertBusy);
}

int THiddenVT9K::Find_Free_Concat_Slot() {
    plat::Lock lock(JobLock);
    return Lowest_Free(ConcatBusy);
}

void THiddenVT9K::Release_Convert_Slot(int slot, std::uint8_t kind) {
    plat::Lock lock(JobLock);
    if (kind == JOB_NETCDF) NetCDFJobActive = false;
    if (slot >= 0 && slot < ConvertSlots) ConvertBusy[slot] = false;
}

void THiddenVT9K::Release_Concat_Slot(int slot) {
    plat::Lock lock(JobLock);
    if (slot >= 0 && slot < ConcatSlots) ConcatBusy[slot] = false;
}

// The caller holds JobLock.
bool THiddenVT9K::In_Queue(const std::string& fileName) const {
    const std::string name = Capitals(fileName);
    return std::find(JobQueue.begin(), JobQueue.end(), name) != JobQueue.end();
}

void THiddenVT9K::Remove_From_Queue(const std::string& fileName) {
    plat::Lock lock(JobLock);
    const auto at = std::find(JobQueue.begin(), JobQueue.end(), Capitals(fileName));
    if (at != JobQueue.end()) JobQueue.erase(at);
}

bool THiddenVT9K::In_Work(const std::string& fileName) {
    plat::Lock lock(JobLock);
    return In_Queue(fileName);
}

void THiddenVT9K::Start_Archiving() {
    ++ArchivingStarts;
    if (Archiving.Start) Archiving.Start(*this);
}

bool THiddenVT9K::Queue_Empty() {
    plat::Lock lock(JobLock);
    return JobQueue.empty();
}

void THiddenVT9K::Jobs_Active(bool& active) {
    plat::Lock lock(JobLock);
    const auto any = [](const auto& busy) { return std::find(busy.begin(), busy.end(), true) != busy.end(); };
    active = any(ConvertBusy) || any(ConcatBusy);
}
