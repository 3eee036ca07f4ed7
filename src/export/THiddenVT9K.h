// The hub of the background file jobs: 16 conversion and 16 concatenation slots, each with a
// long-lived worker, the list of the names that running jobs work on, and the jobs its callers
// could not hand over yet. A plain object, no window: the program makes it at start among its
// windows and ends it where it ends them.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "export/FileJobKind.h"
#include "platform/Sync.h"
#include "platform/Thread.h"

class Conversion_Tally;
class TBrowseDir;
class TConcatFile;
class TConvert;
class TConvFileList;

class THiddenVT9K {
  public:
    THiddenVT9K();
    ~THiddenVT9K();
    THiddenVT9K(const THiddenVT9K&) = delete;
    THiddenVT9K& operator=(const THiddenVT9K&) = delete;

    // Break request of the list conversions and of the archiving (set by the break buttons).
    std::uint8_t BreakRequested = 0;

    // ---- Background file jobs (FileJobQueue.cpp). Callable from any thread.
    // Hands a job to a free slot at once or refuses it: flags 0 = accepted, +1 = every slot of
    // the kind is busy, +2 = the file, or for a concatenation its hourly or daily file, is in work
    // already, or a netCDF job while another one runs. Nothing waits here. A list conversion
    // hands its tally along, which counts the job from its start to its outcome.
    void Queue_File_Job(const std::string& fileName, std::uint8_t kind, std::uint8_t& flags,
                        const std::shared_ptr<Conversion_Tally>& tally = nullptr);
    // The daily file of an hourly data file: the hour ("YYMMDDHH") or the "_HHMMSS" part in front
    // of the extension removed. target is the source name when the name has neither form.
    static bool Get_Concat_File_Name(const std::string& source, std::string& target);
    // Whether the path ends in the extension of a data file (letter case counts).
    static bool Is_Data_File(const std::string& path);
    // True when any job slot is busy.
    void Jobs_Active(bool& active);
    // True while a list conversion or a directory walk runs.
    void List_Conversion_Active(bool& active);
    // Starts the archiving of finished data files unless it runs already (main thread); every
    // start is counted. The archiving lives above the data core and installs its start and its
    // stop (the hub's end) here; without it a start is only counted.
    void Start_Archiving();
    std::int32_t ArchivingStarts = 0;
    struct Archiving_Hooks {
        void (*Start)(THiddenVT9K& hub) = nullptr;
        void (*Stop)() = nullptr;
    };
    static Archiving_Hooks Archiving;
    // True while a job works on the file (any letter case).
    bool In_Work(const std::string& fileName);
    // True when no job works on any file.
    bool Queue_Empty();
    // From now on every job is refused (the program ends and its time for the jobs is up); the
    // jobs in hand run to their end.
    void Refuse_New_Jobs() { RefusingJobs = true; }
    // Removes one entry for the name (any letter case) from the list of names in work.
    void Remove_From_Queue(const std::string& fileName);
    // Frees a conversion slot; a netCDF job's end lets the next netCDF job in within the same
    // step, so that a hub seen idle never refuses one.
    void Release_Convert_Slot(int slot, std::uint8_t kind);
    void Release_Concat_Slot(int slot);

    // ---- Conversions of a file list and the directory walk (ListConversion.cpp). Started from
    //      the main thread (the selection window) or from the walk; a start while the same kind
    //      runs does nothing.
    void Start_ASCII_List_Conversion();
    void Start_NetCDF_List_Conversion();
    void Start_BUFR_List_Conversion();
    void Start_BRT_List_Conversion();
    // root: the directory to convert, ending in "/".
    void Start_Directory_Browse(const std::string& root);
    // Called by a list conversion as its last step: its flag goes down, and with the last one
    // running hFileListProcActive is set.
    void List_Conversion_Ended(std::atomic<bool>& activeFlag);
    // The tally a list conversion of this kind (List_Kind::Tally_Slot) counts into: a fresh one
    // for a list of its own; during a directory walk the walk's, so that the walk's end message
    // counts every directory.
    std::shared_ptr<Conversion_Tally> List_Tally(int slot);
    static constexpr int ListKinds = 4;

    // The files a list conversion works on: written by the selection window or the walk only
    // while no list conversion runs, read by the list conversions. Grows as needed.
    std::vector<std::string> FileList;
    std::atomic<std::int32_t> FileListCount{0};
    std::atomic<bool> ASCIIListActive{false};
    std::atomic<bool> NetCDFListActive{false};
    std::atomic<bool> BUFRListActive{false};
    std::atomic<bool> BRTListActive{false};
    std::atomic<bool> BrowseActive{false};
    // Signalled while no list conversion runs (manual reset); the main window's event list
    // shows it from this byte of TForm1::SyncEventState.
    plat::Event hFileListProcActive{true, true};
    static constexpr int FileListEventMirror = 9;

    // ---- Jobs the hub refused (RefusedFileJobs.cpp). Callable from any thread.
    // The one way for callers that must not wait: the job is handed to the hub, and when the hub
    // refuses it, it waits here, in order, to be offered again whenever a worker frees its slot
    // and before each new job. Never blocks on a busy hub.
    void Offer_File_Job(const std::string& fileName, std::uint8_t kind);
    void Retry_Refused_Jobs();
    std::size_t Refused_Jobs_Waiting();
    // True while a job runs in a slot or waits to be offered again, seen at one moment: a waiting
    // job moves into its slot under both locks, so the slots and the waiting jobs looked at one
    // after the other can miss a job that moved in between.
    bool Jobs_Waiting_Or_Active();
    // Refused jobs given up because the list was full (each is logged).
    std::size_t Refused_Jobs_Dropped();
    static constexpr std::size_t RefusedJobLimit = 300;

    static constexpr int ConvertSlots = 16;
    static constexpr int ConcatSlots = 16;
    // Room for the names of every slot at once (a concatenation enters two), so that the list
    // never runs out of room while a slot is free.
    static constexpr std::size_t JobQueueCapacity = ConvertSlots + 2 * ConcatSlots;

    plat::CriticalSection JobLock;  // guards the slots, the list of names in work, the workers
    std::array<std::unique_ptr<TConvert>, ConvertSlots> ConvertThread;
    std::array<std::unique_ptr<plat::Event>, ConvertSlots> ConvertEvent;  // wakes the slot's worker
    std::array<bool, ConvertSlots> ConvertCreated{};
    std::array<bool, ConvertSlots> ConvertBusy{};
    std::array<std::unique_ptr<TConcatFile>, ConcatSlots> ConcatThread;
    std::array<std::unique_ptr<plat::Event>, ConcatSlots> ConcatEvent;
    std::array<bool, ConcatSlots> ConcatCreated{};
    std::array<bool, ConcatSlots> ConcatBusy{};
    // A netCDF job holds a conversion slot: the netCDF export runs one file at a time.
    std::atomic<bool> NetCDFJobActive{false};
    std::atomic<bool> RefusingJobs{false};
    // Names of the files that running jobs work on, in capitals: a conversion enters its file, a
    // concatenation its hourly file and its daily file.
    std::vector<std::string> JobQueue;
    // How long a worker waits for a file that another opener holds before it gives the job up.
    std::atomic<std::uint32_t> FileInUseLimitMs{5 * 60 * 1000};

  private:
    // Starts one kind of list conversion (its flag, thread slot and thread class).
    template <class List>
    void Start_List(std::atomic<bool>& activeFlag, std::unique_ptr<plat::Thread>& thread);
    void Set_List_Event(bool signalled);
    void Stop_List_Threads();

    // Held as threads: the hub stops and frees them without the list conversions' own code.
    std::unique_ptr<plat::Thread> ASCIIListThread, NetCDFListThread, BUFRListThread, BRTListThread;
    std::unique_ptr<plat::Thread> BrowseThread;
    // The tallies of the running walk, one per kind (ListLock).
    std::array<std::shared_ptr<Conversion_Tally>, ListKinds> WalkTallies;
    // Guards the starts and ends of the list conversions and their count, so that the event
    // goes up only when the last of several kinds has ended.
    std::mutex ListLock;
    int ListsRunning = 0;

    struct Refused_Job {
        std::string File;
        std::uint8_t Kind = 0;
    };

    int Find_Free_Convert_Slot();
    int Find_Free_Concat_Slot();
    bool In_Queue(const std::string& fileName) const;
    void Hand_To_Convert_Worker(int slot, const std::string& fileName, std::uint8_t kind,
                                const std::shared_ptr<Conversion_Tally>& tally);
    void Hand_To_Concat_Worker(int slot, const std::string& hourly, const std::string& daily,
                               std::uint8_t kind);
    void Stop_Workers();
    // Offers every waiting job once, in order; those refused again stay. Holds RefusedLock.
    void Offer_Refused_Jobs();

    std::mutex RefusedLock;  // taken before JobLock, never after it
    std::deque<Refused_Job> RefusedJobs;
    std::size_t RefusedDropped = 0;
};

extern THiddenVT9K* HiddenVT9K;
