// The program's file service: every file is opened, read, written, moved, copied, deleted and
// tested through the one instance FileStore, which serialises the operations that open, close
// and change files, waits out short collisions, and logs failures with the caller's context.
// FileStore also keeps the state of the growing temporary data files and of the file viewers.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/DataFileFrame.h"
#include "files/TemporaryFiles.h"
#include "platform/Sync.h"

class TRAOBs;

// Operations named in the access-error log.
enum File_Operation : int {
    FOP_OPEN = 1,
    FOP_MOVE = 2,
    FOP_WRITE = 3,
    FOP_READ = 4,
    FOP_EXISTS = 5,
    FOP_DELETE = 7,
    FOP_COPY = 8
};

// Index of the per-viewer members (ViewerHandle, HeaderSize, RecordSize).
enum Viewer_File_Type : int {
    VFT_TPC,
    VFT_TPB,
    VFT_LPR,
    VFT_HPC,
    VFT_BLB,
    VFT_O2L,
    VFT_WVL,
    VFT_LWP,
    VFT_IWV,
    VFT_IRT,  // also the CBH viewer
    VFT_MET,
    VFT_STA,
    VFT_HKD,
    VFT_ATN,
    VFT_BRT,
    VFT_Count
};

class Files {
  public:
    Files();
    ~Files();
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    // ---- File-access layer. Handles are -1 when a file cannot be opened.
    // Modes: "rb" (existing, read), "r+b" (existing, read and write), "w+b" (create or empty),
    // "a+b" (open or create, positioned at the end once).
    int safe_open(const std::string& context, const std::string& fileName, const std::string& mode);
    void safe_close(int handle);
    // True when all elementSize * count bytes were read. At the end of the file, and when fewer
    // bytes remain than asked for, false without a log entry; the buffer and the position are
    // then unchanged.
    bool safe_read(const std::string& context, void* buffer, std::size_t elementSize, std::size_t count,
                   int handle);
    bool safe_write(const std::string& context, const void* buffer, std::size_t elementSize,
                    std::size_t count, int handle);
    // origin: 0 start, 1 current position, 2 end. Returns the new position, -1 on failure.
    std::int64_t safe_seek(int handle, std::int64_t distance, int origin);
    std::int64_t safe_size(int handle);  // the position is kept
    bool safe_eof(int handle);           // the position is kept
    // Writes the file's buffers through to the disk; a failure is logged as a write.
    bool safe_flush(const std::string& context, int handle);
    // Cuts the file to length bytes; a failure is logged as a write.
    bool safe_truncate(const std::string& context, int handle, std::int64_t length);
    bool safe_exists(const std::string& context, const std::string& fileName);
    // 0 when the file can be opened for reading at once, else the error code. No retry, no log.
    int safe_access(const std::string& fileName);
    bool safe_delete(const std::string& context, const std::string& fileName);
    bool safe_move(const std::string& source, const std::string& target, const std::string& context,
                   std::uint8_t quiet);
    bool safe_copy(const std::string& source, const std::string& target, const std::string& context,
                   std::uint8_t quiet);
    // Appends one entry to "FileAccessErrors.LOG" in the program directory (nothing when quiet).
    void log_access_error(int errorCode, const std::string& fileName, int operation,
                          const std::string& context, std::uint8_t quiet = 0);

    // ---- Temporary data files
    // Completes the current file period of one TMP_File_Type: the temporary file goes to its
    // final name, and the copies and jobs that follow from a finished file are started.
    void Rename_TMP_Files(int type);
    void remove_all_temporaries();
    void remove_IWV_temporary() { remove_temporary(TMP_IWV); }
    void remove_LWP_temporary() { remove_temporary(TMP_LWP); }
    void remove_ATN_temporary() { remove_temporary(TMP_ATN); }
    void remove_ATS_temporary() { remove_temporary(TMP_ATS); }
    void remove_HKD_temporary() { remove_temporary(TMP_HKD); }
    void remove_SLHKD_temporary() { remove_temporary(TMP_SLHKD); }
    void remove_HPC_temporary() { remove_temporary(TMP_HPC); }
    void remove_RHP_temporary() { remove_temporary(TMP_RHP); }
    void remove_TPC_temporary() { remove_temporary(TMP_TPC); }
    void remove_CMP_TPC_temporary() { remove_temporary(TMP_CMP_TPC); }
    void remove_TPB_temporary() { remove_temporary(TMP_TPB); }
    void remove_MET_temporary() { remove_temporary(TMP_MET); }
    void remove_IRT_temporary() { remove_temporary(TMP_IRT); }
    void remove_CBH_temporary() { remove_temporary(TMP_CBH); }
    void remove_BLB_temporary() { remove_temporary(TMP_BLB); }
    void remove_BRT_temporary() { remove_temporary(TMP_BRT); }
    void remove_SPC_temporary() { remove_temporary(TMP_SPC); }
    void remove_LV0_temporary() { remove_temporary(TMP_LV0); }
    void remove_TRK_temporary() { remove_temporary(TMP_TRK); }
    void remove_LPR_temporary() { remove_temporary(TMP_LPR); }
    void remove_STA_temporary() { remove_temporary(TMP_STA); }
    // Hands one radiosonde-style export to its thread; dropped while an export runs.
    void start_RAOB_export(std::uint8_t source, std::int32_t offset, const std::string& baseName);
    // Full path of a type's temporary file.
    std::string temporary_path(int type) const;

    // ---- Data-file frame: the common steps of the format tests and header readers.
    // True when the file exists and its File_Code is one of the type's codes.
    bool test_for_data_file(const std::string& context, const std::string& fileName, DataFileType type);
    // Opens a data file for its viewer: reads the code and N (any code of the type's layout),
    // lets readFields read the type's own fields, checks the length against H + N * R (for the
    // humidity file with its relative-humidity block H + 2 * N * R + 8) and fills the time
    // extent. Reads nothing beyond the file and changes nothing in it. A positive
    // defaultInterval asks for the time-axis origin (first time minus the first interval, or
    // minus defaultInterval for one record).
    DataFileStatus read_data_file_header(const std::string& context, const std::string& fileName,
                                         DataFileType type, Data_File_Info& info,
                                         const Header_Field_Reader& readFields, std::int32_t defaultInterval,
                                         FrameGeometry& geometry);

    // ---- Radiometric and sensor data files: BRT, SPC, BLB, WVL, OLC, MET, IRT, HKD, SLHKD, LV0,
    //      TRK, ALN (writers, header readers, format tests)

    // ---- Product and profile data files: LWP, IWV, CBH, ATN, ATS, STA, TPC, CMP.TPC, TPB, LPR,
    //      HPC with its relative-humidity block (writers, header readers, format tests)

    // ---- Recognition and consistency check
    bool test_for_file(const std::string& fileName);
    // True when the file's length is exactly what its header promises for its N > 0 records; the
    // type is taken from the last three letters of the name. Reads only the header; changes nothing.
    bool check_file_for_consistency(const std::string& fileName);

    // ---- Members
    std::unique_ptr<TRAOBs> RAOBThread;  // the radiosonde-style export thread
    std::string CopyTarget;              // target of the last failed move or copy, for the log
    std::string RAOBCopyName;            // copy of the finished HPC file made for the export
    std::array<std::uint8_t, RAOB_PartCount> RAOBReady{};  // finished TPC, HPC, MET, LPR, IRT
    std::vector<std::uint8_t> BUFRBuffer;                  // the BUFR writer's message buffer
    std::int32_t LeapSeconds = 0;
    // Running extremes of the growing temporary files, written into their headers.
    float TPCMin = 0, TPCMax = 0;
    float HPCMin = 0, HPCMax = 0;
    float TPBMin = 0, TPBMax = 0;
    std::array<float, 100> BLBMin{}, BLBMax{};
    float LWPMin = 0, LWPMax = 0;
    float IWVMin = 0, IWVMax = 0;
    float IRTMin = 0, IRTMax = 0;
    float CBHMin = 0, CBHMax = 0;
    float STAMin = 0, STAMax = 0;
    std::array<float, 10> METMin{}, METMax{};
    float LPRMin = 0, LPRMax = 0;
    std::array<std::vector<double>, 15> GPSEphemeris;  // 2000 navigation records per parameter
    // Lock order: FileLock, then LogLock; LogLock is never taken alone.
    plat::CriticalSection LogLock;
    plat::CriticalSection FileLock;
    // Open-file table: handle + 1 of each file opened through the layer (0 = free slot), and the
    // opener's context, mode and file name. Changed only under FileLock.
    static constexpr int OpenSlots = 200;
    std::array<std::int32_t, OpenSlots> OpenHandles{};
    std::array<std::int32_t, VFT_Count> ViewerHandle{};
    plat::Event hRAOBEvent{false, false};    // auto-reset: wakes the export thread once
    std::array<std::string, 50> FinalNames;  // "#" = no final name set
    std::array<std::string, 10> NetCDFTexts;
    std::array<std::string, OpenSlots> OpenTexts;
    std::string RHFileName;    // final name of the export file derived from the HPC final name
    std::string RAOBBaseName;  // base name of the pending export
    std::array<std::uint8_t, 30> TMPStarted{};  // the type's ".TMP" was created and not yet completed
    std::atomic<std::uint8_t> RAOBBusy{0};
    std::uint8_t RAOB_Enabled = 0;
    std::uint8_t MetSwissFormat = 0;
    std::uint8_t RAOBSource = 0;
    std::array<std::vector<std::int32_t>, 3> GPSSatArrays;
    std::int32_t VoltageFileCount = 0;
    std::int32_t OpenCount = 0;
    std::array<std::int64_t, VFT_Count> HeaderSize{};
    std::array<std::int64_t, VFT_Count> RecordSize{};
    std::array<std::int32_t, 4> VoltageArrayCounts{};
    std::int32_t IRTFileCode = 0, IWVFileCode = 0, LWPFileCode = 0;
    std::array<std::int32_t, 2> SpectrumIndex{};
    std::int32_t RAOBLength = 0;
    std::array<std::array<float, 6>, 2> SpectrumValues{};

    // One lock per temporary file type: its writer and its completion never overlap.
    std::array<plat::CriticalSection, TMP_TypeCount> TypeLocks;
    // Guards the export set (RAOBReady, RAOBCopyName, RHFileName), which completions of
    // different products update from different threads.
    plat::CriticalSection RAOBLock;
    CompletionLinks Links;

  private:
    // Repeats attempt (returning 0 or an error code) while its error is one of retryOn, at most
    // ten times 200 ms apart; returns the last error.
    template <class Attempt>
    int retry(Attempt attempt, int retryOn, int alsoRetryOn = -1);
    bool transfer_file(const std::string& source, const std::string& target, const std::string& context,
                       std::uint8_t quiet, int operation);
    void remove_temporary(int type);
    void queue_conversion_jobs(const std::string& fileName);
    void mark_RAOB_part(int type, const std::string& finalName, const std::string& tmp);
    void trigger_RAOB_export();
};

extern Files FileStore;

// The program directory (ending in "/"): the main window's, or the current directory before the
// main window exists.
std::string Program_Directory();
// The temporary and data directories, likewise.
std::string Temp_Directory();
