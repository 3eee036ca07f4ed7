#include "export/FileJobWorker.h"

#include "base/TextFormat.h"
#include "export/ConversionTally.h"
#include "export/THiddenVT9K.h"
#include "files/Files.h"
#include "platform/Files.h"

namespace {

constexpr std::uint32_t BusyPollMs = 100;

}  // namespace

File_Job_Worker::File_Job_Worker(THiddenVT9K& hub, int slot, plat::Event& wake, const char* namePrefix)
    : Slot(slot), hub_(hub), wake_(wake) {
    SetName(namePrefix + Sprintf("-%02d-Thread", slot));
    SetPriority(plat::ThreadPriority::Lower);
}

void File_Job_Worker::Stop() {
    Terminate();
    WaitFor();
}

void File_Job_Worker::Take_Job(const std::string& fileName, std::uint8_t kind,
                               std::shared_ptr<Conversion_Tally> tally) {
    fileName_ = fileName;
    kind_ = kind;
    tally_ = std::move(tally);
    pending_ = true;
}

void File_Job_Worker::Execute() {
    // The termination request is looked at between jobs: a job handed over is finished even
    // when the program ends meanwhile (only the wait for a file held elsewhere gives up).
    while (true) {
        wake_.Wait();
        std::string fileName;
        std::uint8_t kind = 0;
        std::shared_ptr<Conversion_Tally> tally;
        bool job = false;
        {
            plat::Lock lock(hub_.JobLock);
            job = pending_;
            fileName = fileName_;
            kind = kind_;
            tally.swap(tally_);
            pending_ = false;
        }
        if (job) {
            outcome_ = Export_Outcome::Refused;
            Run_Job(fileName, kind);
            // Exactly once per job handed over: the list waits for its tally to settle.
            if (tally) tally->Job_Ended(outcome_);
            hub_.Retry_Refused_Jobs();
        }
        if (Terminated()) return;
    }
}

bool File_Job_Worker::Wait_Until_Free(const std::string& fileName, const char* routine) {
    const std::uint32_t limitMs = hub_.FileInUseLimitMs.load();
    for (std::uint32_t waitedMs = 0; FileStore.safe_access(fileName) == plat::err::SharingViolation;
         waitedMs += BusyPollMs) {
        if (Terminated()) return false;
        if (waitedMs >= limitMs) {
            // A file that another program keeps open must not hold the slot for ever: the job is
            // given up, and the log says so.
            FileStore.log_file_event(
                fileName, "",
                Sprintf("Still in use after %u s: the job on this file was given up.", limitMs / 1000),
                routine);
            return false;
        }
        plat::Sleep(BusyPollMs);
    }
    return true;
}
