// The job slots of the hidden job window: handing background file jobs to their workers, the
// list of the names in work, and the daily name of an hourly file.
#include <algorithm>
#include <cctype>

#include "export/TConcatFile.h"
#include "export/THiddenVT9K.h"

namespace {

constexpr std::uint8_t ArchiveMode = 1;
constexpr std::uint8_t MultiFileMode = 2;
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

THiddenVT9K::~THiddenVT9K() {
    Stop_Concat_Workers();
}

void THiddenVT9K::Stop_Concat_Workers() {
    // All are asked first so that they end side by side; a worker busy with a job finishes it
    // first. The events outlive the workers.
    for (auto& worker : ConcatThread)
        if (worker) worker->Terminate();
    for (auto& worker : ConcatThread) worker.reset();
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

void THiddenVT9K::Queue_File_Job(const std::string& fileName, std::uint8_t kind, std::uint8_t& flags) {
    plat::Lock lock(JobLock);
    flags = 0;
    if (kind != JOB_ARCHIVE_CONCAT && kind != JOB_MULTI_CONCAT) {
        // The conversion workers come with the export writers; until then no slot takes them.
        flags = 1;
        return;
    }
    std::string daily;
    Get_Concat_File_Name(fileName, daily);
    const bool refused = In_Queue(daily) || In_Queue(fileName);
    int slot = Find_Free_Concat_Slot();
    // A worker that ended with the program takes no more jobs.
    if (slot < ConcatSlots && ConcatCreated[slot] && ConcatThread[slot]->Finished()) slot = ConcatSlots;
    if (!refused && slot < ConcatSlots) {
        ConcatBusy[slot] = true;
        JobQueue.push_back(Capitals(fileName));
        JobQueue.push_back(Capitals(daily));
        if (!ConcatCreated[slot]) Start_Concat_Worker(slot);
        ConcatThread[slot]->Take_Job(fileName, kind == JOB_ARCHIVE_CONCAT ? ArchiveMode : MultiFileMode);
        ConcatEvent[slot]->Set();
    }
    if (slot >= ConcatSlots) flags |= 1;
    if (refused) flags |= 2;
}

void THiddenVT9K::Start_Concat_Worker(int slot) {
    ConcatCreated[slot] = true;
    ConcatEvent[slot] = std::make_unique<plat::Event>(false, false);
    ConcatThread[slot] = std::make_unique<TConcatFile>(*this, slot, *ConcatEvent[slot]);
    ConcatThread[slot]->Start();
}

int THiddenVT9K::Find_Free_Concat_Slot() {
    plat::Lock lock(JobLock);
    for (int slot = 0; slot < ConcatSlots; ++slot)
        if (!ConcatBusy[slot]) return slot;
    return ConcatSlots;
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

bool THiddenVT9K::Queue_Empty() {
    plat::Lock lock(JobLock);
    return JobQueue.empty();
}

void THiddenVT9K::Jobs_Active(bool& active) {
    plat::Lock lock(JobLock);
    active = std::any_of(ConcatBusy.begin(), ConcatBusy.end(), [](bool busy) { return busy; });
}
