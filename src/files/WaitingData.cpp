// What waits in memory for a disk that refused it: written again by the main window's clock every
// few seconds, so that the backlog reaches the disk soon after space returns, and once more at the
// end of the program, which then reports what never reached the disk.
#include <cstdio>

#include "files/Files.h"

bool Files::Store_Waiting() {
    for (int type = 0; type < TMP_TypeCount; ++type) {
        if (Backlog.Waiting_Samples(type) == 0) continue;
        // A type whose lock is held is being written: its writer takes the waiting batch along,
        // and the clock is not held up by it.
        if (!TypeLocks[type].TryEnter()) continue;
        if (type == TMP_RHP)
            store_waiting_relative_humidity("Files --> Files::Store_Waiting");
        else
            TemporaryFileWriter::Store_Pending(*this, type, "Files --> Files::Store_Waiting");
        TypeLocks[type].Leave();
    }
    {
        plat::Lock fileLock(FileLock);
        plat::Lock logLock(LogLock);
        write_log_text("");
    }
    if (Backlog.Waiting_Samples() > 0 || Backlog.Waiting_Log_Entries() > 0) return false;
    Backlog.Clear_Disk_Full();
    return true;
}

int Report_Unstored_Data(Files& store, std::FILE* out) {
    if (store.Store_Waiting() && store.Backlog.Dropped_Samples() == 0) return 0;
    const std::string report =
        Unstored_Data_Report(store.Backlog, Temp_Directory(), Program_Directory() + "FileAccessErrors.LOG");
    if (report.empty()) return 0;
    std::fputs(report.c_str(), out);
    std::fflush(out);
    return Unstored_Data_Exit_Code;
}
