#include "export/TConcatFile.h"

#include "export/THiddenVT9K.h"
#include "files/DataFileJoin.h"
#include "files/Files.h"
#include "files/TConcatFil.h"
#include "platform/Files.h"
#include "shell/TForm1.h"
#include "shell/TextFormat.h"

namespace {

constexpr const char* Routine = "HiddenForm --> TConcatFile::Execute";
constexpr std::uint32_t BusyPollMs = 100;
constexpr std::uint8_t ArchiveMode = 1;
constexpr std::uint8_t MultiFileMode = 2;

}  // namespace

TConcatFile::TConcatFile(THiddenVT9K& hub, int slot, plat::Event& wake) : Slot(slot), hub_(hub), wake_(wake) {
    SetName(Sprintf("ConcatFile-%02d-Thread", slot));
    SetPriority(plat::ThreadPriority::Lower);
}

TConcatFile::~TConcatFile() {
    Terminate();
    WaitFor();
}

void TConcatFile::Take_Job(const std::string& fileName, std::uint8_t mode) {
    fileName_ = fileName;
    mode_ = mode;
    pending_ = true;
}

void TConcatFile::Execute() {
    // The termination request is looked at between jobs: a job handed over is finished even
    // when the program ends meanwhile (only the wait for a daily file held elsewhere gives up).
    while (true) {
        wake_.Wait();
        std::string fileName;
        std::uint8_t mode = 0;
        bool job = false;
        {
            plat::Lock lock(hub_.JobLock);
            job = pending_;
            fileName = fileName_;
            mode = mode_;
            pending_ = false;
        }
        if (job) Run_Job(fileName, mode);
        if (Terminated()) return;
    }
}

void TConcatFile::Run_Job(const std::string& hourly, std::uint8_t mode) {
    std::string daily;
    if (THiddenVT9K::Get_Concat_File_Name(hourly, daily) && Wait_Until_Free(daily)) {
        std::string reason;
        const bool joined = FileStore.safe_exists(Routine, daily)
                                ? Join_Data_Files(FileStore, hourly, daily, reason)
                                : Start_Daily_File(hourly, daily);
        if (joined && Delete_Hourly_Wanted(mode)) FileStore.safe_delete(Routine, hourly);
    }
    hub_.Remove_From_Queue(hourly);
    hub_.Remove_From_Queue(daily);
    hub_.Release_Concat_Slot(Slot);
}

bool TConcatFile::Wait_Until_Free(const std::string& daily) {
    while (FileStore.safe_access(daily) == plat::err::SharingViolation) {
        if (Terminated()) return false;
        plat::Sleep(BusyPollMs);
    }
    return true;
}

bool TConcatFile::Start_Daily_File(const std::string& hourly, const std::string& daily) {
    // A damaged hourly file would make a daily file that no later hour can be joined to: it
    // stays where it is instead.
    if (!Joinable_Data_File(FileStore, hourly)) return false;
    // Copied under a temporary name first, so that the daily file never exists half written.
    const std::string temporary = daily + ".TMP";
    if (FileStore.safe_copy(hourly, temporary, Routine, 0) &&
        FileStore.safe_move(temporary, daily, Routine, 0))
        return true;
    FileStore.safe_delete(Routine, temporary);
    return false;
}

bool TConcatFile::Delete_Hourly_Wanted(std::uint8_t mode) const {
    if (mode == ArchiveMode) return Form1 && Form1->ConcatDeleteHours != 0;
    if (mode == MultiFileMode) return ConcatFil && ConcatFil->DeleteHourFiles.load();
    return false;
}
