#include "export/TConcatFile.h"

#include "base/ProgramSettings.h"
#include "export/FileJobKind.h"
#include "export/THiddenVT9K.h"
#include "files/DataFileJoin.h"
#include "files/Files.h"

namespace {

constexpr const char* Routine = "HiddenForm --> TConcatFile::Execute";

}  // namespace

TConcatFile::TConcatFile(THiddenVT9K& hub, int slot, plat::Event& wake)
    : File_Job_Worker(hub, slot, wake, "ConcatFile") {}

TConcatFile::~TConcatFile() {
    Stop();
}

void TConcatFile::Run_Job(const std::string& hourly, std::uint8_t kind) {
    std::string daily;
    if (THiddenVT9K::Get_Concat_File_Name(hourly, daily) && Wait_Until_Free(daily, Routine)) {
        std::string reason;
        const bool joined = FileStore.safe_exists(Routine, daily)
                                ? Join_Data_Files(FileStore, hourly, daily, reason)
                                : Start_Daily_File(hourly, daily);
        if (joined && Delete_Hourly_Wanted(kind)) FileStore.safe_delete(Routine, hourly);
    }
    hub_.Remove_From_Queue(hourly);
    hub_.Remove_From_Queue(daily);
    hub_.Release_Concat_Slot(Slot);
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

bool TConcatFile::Delete_Hourly_Wanted(std::uint8_t kind) const {
    if (kind == JOB_ARCHIVE_CONCAT) return Current_Settings().ConcatDeleteHours != 0;
    if (kind == JOB_MULTI_CONCAT) return Current_Settings().DeleteHourFiles.load();
    return false;
}
