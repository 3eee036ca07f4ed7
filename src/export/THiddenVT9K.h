// The hidden job window of the background file jobs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Form.h"
#include "platform/Sync.h"

class TConcatFile;

// Job kinds of the concatenation workers.
constexpr std::uint8_t JOB_ARCHIVE_CONCAT = 32;  // an archived hourly file into its daily file
constexpr std::uint8_t JOB_MULTI_CONCAT =
    64;  // an hourly file into its daily file, for the concatenation window

class THiddenVT9K : public plat::Form {
  public:
    THiddenVT9K();
    ~THiddenVT9K() override;

    // Break request of the list conversions and of the archiving (set by the break buttons).
    std::uint8_t BreakRequested = 0;

    // ---- Background file jobs (FileJobQueue.cpp). Callable from any thread.
    // Hands a job to a free slot at once or refuses it: flags 0 = accepted, +1 = every slot of
    // the kind is busy, +2 = the file, or for a concatenation its daily file, is in work already.
    // Nothing waits in a queue: callers offer the job again until it is accepted.
    void Queue_File_Job(const std::string& fileName, std::uint8_t kind, std::uint8_t& flags);
    // The daily file of an hourly data file: the hour ("YYMMDDHH") or the "_HHMMSS" part in front
    // of the extension removed. target is the source name when the name has neither form.
    static bool Get_Concat_File_Name(const std::string& source, std::string& target);
    // True when any job slot is busy.
    void Jobs_Active(bool& active);
    // True while a conversion of a file list runs (the list conversions arrive with the export
    // subsystem and set ListConversionRunning meanwhile).
    void List_Conversion_Active(bool& active) { active = ListConversionRunning != 0; }
    std::uint8_t ListConversionRunning = 0;
    // Starts the archiving of finished data files unless it runs already. The archiving itself
    // arrives with the file management; until then a start is only counted.
    void Start_Archiving() { ++ArchivingStarts; }
    std::int32_t ArchivingStarts = 0;
    bool Queue_Empty();
    // Removes one entry for the name (any letter case) from the list of names in work.
    void Remove_From_Queue(const std::string& fileName);
    void Release_Concat_Slot(int slot);

    static constexpr int ConcatSlots = 16;
    plat::CriticalSection JobLock;  // guards the slots, the list of names in work, the workers
    std::array<std::unique_ptr<TConcatFile>, ConcatSlots> ConcatThread;
    std::array<std::unique_ptr<plat::Event>, ConcatSlots> ConcatEvent;  // wakes the slot's worker
    std::array<bool, ConcatSlots> ConcatCreated{};
    std::array<bool, ConcatSlots> ConcatBusy{};
    // Names of the files that running jobs work on, in capitals: a concatenation enters its
    // hourly file and its daily file.
    std::vector<std::string> JobQueue;

  private:
    int Find_Free_Concat_Slot();
    bool In_Queue(const std::string& fileName) const;
    void Start_Concat_Worker(int slot);
    void Stop_Concat_Workers();
};

extern THiddenVT9K* HiddenVT9K;
