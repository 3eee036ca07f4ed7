// The jobs that the hub refused to callers that must not wait (the completion of a file period,
// the current-sample files): they wait here, oldest first, and are offered again whenever a
// worker has freed its slot and before each new job, so that no caller loops on a busy hub.
#include <vector>

#include "export/THiddenVT9K.h"
#include "files/Files.h"

namespace {

constexpr const char* Routine = "HiddenForm --> THiddenVT9K::Offer_File_Job";

}  // namespace

void THiddenVT9K::Offer_File_Job(const std::string& fileName, std::uint8_t kind) {
    std::vector<Refused_Job> dropped;
    {
        std::lock_guard<std::mutex> lock(RefusedLock);
        RefusedJobs.push_back({fileName, kind});
        Offer_Refused_Jobs();
        while (RefusedJobs.size() > RefusedJobLimit) {
            dropped.push_back(RefusedJobs.front());
            RefusedJobs.pop_front();
            ++RefusedDropped;
        }
    }
    // Logged outside the list's lock: the log takes the file layer's lock.
    for (const Refused_Job& job : dropped)
        FileStore.log_file_event(
            job.File, "", "Too many jobs waiting for the conversion hub: this one was dropped.", Routine);
}

void THiddenVT9K::Retry_Refused_Jobs() {
    std::lock_guard<std::mutex> lock(RefusedLock);
    Offer_Refused_Jobs();
}

void THiddenVT9K::Offer_Refused_Jobs() {
    std::deque<Refused_Job> still;
    for (const Refused_Job& job : RefusedJobs) {
        std::uint8_t flags = 0;
        Queue_File_Job(job.File, job.Kind, flags);
        if (flags != 0) still.push_back(job);
    }
    RefusedJobs.swap(still);
}

std::size_t THiddenVT9K::Refused_Jobs_Waiting() {
    std::lock_guard<std::mutex> lock(RefusedLock);
    return RefusedJobs.size();
}

bool THiddenVT9K::Jobs_Waiting_Or_Active() {
    std::lock_guard<std::mutex> lock(RefusedLock);
    bool active = false;
    Jobs_Active(active);
    return active || !RefusedJobs.empty();
}

std::size_t THiddenVT9K::Refused_Jobs_Dropped() {
    std::lock_guard<std::mutex> lock(RefusedLock);
    return RefusedDropped;
}
