// The program's file service: every file is opened, read, written, moved, copied, deleted and
// tested through the one instance FileStore, which serialises the operations that open, close
// and change files, waits out short collisions, and logs failures with the caller's context.
// FileStore also keeps the state of the growing temporary data files and of the file viewers.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "files/DataFileFrame.h"
#include "files/ProductFiles.h"
#include "files/RadiometricFiles.h"
#include "files/StorageBacklog.h"
#include "files/TemporaryFiles.h"
#include "platform/Sync.h"
#include "platform/Thread.h"

struct Calibration_Results;
class TRAOBs;

// What a format export made of one file: the export written; the file passed over (an export
// itself, or a data file of a type the format has no layout for); or refused, with the reason
// in the file log (damaged, unreadable, not a data file, the export not writable).
enum class Export_Outcome { Written, Passed_Over, Refused };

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
    VFT_IRT,
    VFT_MET,
    VFT_STA,
    VFT_HKD,
    VFT_ATN,
    VFT_BRT,
    VFT_CBH,  // the cloud-base viewer has a pair of its own, apart from the infrared one
    VFT_Count
};

// One broadcast ephemeris of a GPS satellite, in the units of the navigation file (metres,
// radians, seconds).
struct Navigation_Record {
    std::int32_t Nav_PRN = 0;         // satellite number
    std::int32_t Nav_Toe = 0;         // time of ephemeris, seconds of the GPS week
    std::int32_t Nav_Week_Start = 0;  // start of the record's GPS week, seconds since 2001 (UTC)
    double Nav_Crs = 0, Nav_Crc = 0;  // radius corrections
    double Nav_Delta_n = 0;           // mean motion difference
    double Nav_M0 = 0;                // mean anomaly at the reference time
    double Nav_Cuc = 0, Nav_Cus = 0;  // argument-of-latitude corrections
    double Nav_e = 0;                 // eccentricity
    double Nav_A = 0;                 // semi-major axis
    double Nav_Cic = 0, Nav_Cis = 0;  // inclination corrections
    double Nav_Omega0 = 0;            // longitude of the ascending node at the weekly epoch
    double Nav_omega = 0;             // argument of perigee
    double Nav_Omega_Dot = 0;         // rate of right ascension
    double Nav_i0 = 0;                // inclination at the reference time
    double Nav_IDOT = 0;              // rate of inclination
    // Reference epoch of the record, seconds since 2001.
    std::int64_t Epoch() const { return static_cast<std::int64_t>(Nav_Week_Start) + Nav_Toe; }
};

// Gives back the pages of the navigation table (see Files::Navigation_Table).
struct Navigation_Block_Release {
    std::size_t bytes = 0;
    void operator()(Navigation_Record* block) const noexcept;
};

// Elevation and azimuth (clockwise from north, 0 to 360) in degrees of the record's satellite at
// time (seconds since 2001), seen from a station at height 0 on the WGS-84 ellipsoid.
void Satellite_Direction(const Navigation_Record& r, double latitudeDeg, double longitudeDeg,
                         std::int32_t time, float& elevation, float& azimuth);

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
    // safe_exists followed by safe_open(..., "rb"), in one open: -1 (with the log entry
    // safe_exists makes) where safe_exists would have said no.
    int safe_open_existing(const std::string& context, const std::string& fileName);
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
    // Appends one entry that reports no failure to the same log: what was done with a file (and
    // where it went, when target is not empty), in the form of the error entries.
    void log_file_event(const std::string& fileName, const std::string& target, const std::string& message,
                        const std::string& context);
    // The error code of the last failure this thread's file operations logged (0 when none).
    static int last_failure();

    // ---- What waits in memory for a disk that refused it (WaitingData.cpp)
    // Writes it: the waiting batch of each type whose lock is free (a busy type's writer takes
    // its waiting batch along), then the waiting log entries. True when nothing waits any
    // longer; the full disk is then forgotten. The main window's clock calls this every 7 s.
    bool Store_Waiting();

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
    // Hands one radiosonde-style export to its thread; one arriving while an export runs waits
    // for it in order.
    void start_RAOB_export(std::uint8_t source, std::int32_t offset, const std::string& baseName);
    // Every file period of the run is closed: a radiosonde-style set still gathering can never
    // become whole, and its copies are removed.
    void end_RAOB_set();
    // The export thread's side: the next waiting request; false (and RAOBBusy cleared) when none.
    bool take_RAOB_request(RAOB_Request& request);
    // Full path of a type's temporary file.
    std::string temporary_path(int type) const;

    // ---- Format exports of one data file, called by the conversion workers of the job hub
    //      (src/export: AsciiExport, NetCDFExport, BufrExport, BrightnessSplit). Several may run
    //      at once on different files, so each keeps its
    //      state in the call (the BUFR message buffer too); the netCDF export runs one at a time.
    //      They write NAME.EXT.ASC, NAME.EXT.BUF and NAME.EXT.NC, and the WVL and OLC files.
    //      Each says what became of the file, so that a list conversion can count it.
    // currentSample: 1 for a current-sample file.
    Export_Outcome Transform_to_ASCII(const std::string& fileName, std::uint8_t currentSample);
    Export_Outcome Transform_to_BUFR(const std::string& fileName, std::uint8_t showMessage);
    Export_Outcome Transform_to_netCDF(const std::string& fileName, std::uint8_t showMessage);
    // Splits a brightness-temperature file into water-vapour-line and oxygen-line files.
    Export_Outcome TransformBRT(const std::string& fileName);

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
    // Writers: take the batch 0 .. *last_index from the live object's buffers (the index word is
    // -1 afterwards) and append it to the type's temporary file; a batch whose index or counts
    // exceed its buffers is dropped.
    void store_BRT_temporary(std::int32_t* last_index, const BRT_Samples& samples);
    void store_SPC_temporary(std::int32_t* last_index, const BRT_Samples& samples);
    void store_BLB_temporary(std::int32_t* last_index, const BLB_Samples& samples);
    void store_MET_temporary(std::int32_t* last_index, const MET_Samples& samples);
    void store_IRT_temporary(std::int32_t* last_index, const IRT_Samples& samples);
    void store_HKD_temporary(std::int32_t* last_index, const HKD_Samples& samples);
    void store_SLHKD_temporary(std::int32_t* last_index, const HKD_Samples& samples);
    void store_LV0_temporary(std::int32_t* last_index, const LV0_Samples& samples);
    void store_TRK_temporary(std::int32_t* last_index, const TRK_Samples& samples);
    // The Allan-variance file: created with its header (count 0) when a run starts; the writer
    // appends samples 0 .. last to it and never creates it.
    bool create_ALN_temporary(std::span<const float> frequencies, std::uint8_t target,
                              const std::string& radiometerName);
    void store_ALN_temporary(std::int32_t last, const ALN_Samples& samples);
    // Format tests: true when the file exists and carries one of the type's codes. The BRT test
    // accepts SPC files too and sets *spectrum_flag (when given) from the name: 1 when it ends in
    // "SPC" in any case.
    bool test_for_BRT_file(const std::string& fileName, std::uint8_t* spectrum_flag = nullptr);
    bool test_for_BLB_file(const std::string& fileName);
    bool test_for_WVL_file(const std::string& fileName);
    bool test_for_O2L_file(const std::string& fileName);
    bool test_for_MET_file(const std::string& fileName);
    bool test_for_IRT_file(const std::string& fileName);
    bool test_for_HKD_file(const std::string& fileName);  // HKD and SLHKD
    // Header readers: true when the file is exactly as long as its header and N >= 1 records
    // promise; info then holds the header values, the time extent and H and R (also kept in
    // HeaderSize and RecordSize for the viewer types), and otherwise says why it was refused.
    bool open_BRT_file(const std::string& fileName, BRT_File_Info* info);  // BRT and SPC
    bool open_BLB_file(const std::string& fileName, BLB_File_Info* info);
    bool open_WVL_file(const std::string& fileName, BRT_File_Info* info);
    bool open_O2L_file(const std::string& fileName, BRT_File_Info* info);
    bool open_MET_file(const std::string& fileName, MET_File_Info* info);
    bool open_IRT_file(const std::string& fileName, IRT_File_Info* info);
    bool open_HKD_file(const std::string& fileName, HKD_File_Info* info);
    bool open_LV0_file(const std::string& fileName, LV0_File_Info* info);  // for the converters
    bool open_TRK_file(const std::string& fileName, TRK_File_Info* info);  // for the converters
    bool open_ALN_file(const std::string& fileName, ALN_File_Info* info);  // for the Allan window
    // Record readers: records first .. first + count - 1 of a file whose header reader filled
    // info; false (and no records) when the file does not hold them all.
    bool read_BRT_records(const std::string& fileName, const BRT_File_Info& info, std::int64_t first,
                          std::int64_t count, Record_Table<BRT_Record>& records);  // BRT, SPC, WVL, OLC
    bool read_BLB_records(const std::string& fileName, const BLB_File_Info& info, std::int64_t first,
                          std::int64_t count, Record_Table<BLB_Record>& records);
    bool read_MET_records(const std::string& fileName, const MET_File_Info& info, std::int64_t first,
                          std::int64_t count, Record_Table<MET_Record>& records);
    bool read_IRT_records(const std::string& fileName, const IRT_File_Info& info, std::int64_t first,
                          std::int64_t count, Record_Table<IRT_Record>& records);
    bool read_HKD_records(const std::string& fileName, const HKD_File_Info& info, std::int64_t first,
                          std::int64_t count, Record_Table<HKD_Record>& records);
    bool read_LV0_records(const std::string& fileName, const LV0_File_Info& info, std::int64_t first,
                          std::int64_t count, Record_Table<LV0_Record>& records);
    bool read_TRK_records(const std::string& fileName, const TRK_File_Info& info, std::int64_t first,
                          std::int64_t count, Record_Table<TRK_Record>& records);
    bool read_ALN_records(const std::string& fileName, const ALN_File_Info& info, std::int64_t first,
                          std::int64_t count, Record_Table<ALN_Record>& records);
    // Running extremes of the BRT and SPC writers (those of BLB, MET and IRT are further below).
    std::array<float, BRT_Extreme_Channels> BRTMin{}, BRTMax{};
    std::array<float, SPC_Extreme_Channels> SPCMin{}, SPCMax{};

    // ---- Product and profile data files: LWP, IWV, CBH, ATN, ATS, STA, TPC, CMP.TPC, TPB, LPR,
    //      HPC with its relative-humidity block (writers, header readers, format tests)
    // Writers: take the batch 0 .. *last_index from the live object's buffers (the index word
    // is -1 afterwards) and append it to the type's temporary file; a batch whose index or
    // counts exceed its buffers is dropped.
    void store_LWP_temporary(std::int32_t* last_index, const Column_Product_Samples& samples);
    void store_IWV_temporary(std::int32_t* last_index, const Column_Product_Samples& samples);
    void store_CBH_temporary(std::int32_t* last_index, const Cloud_Base_Samples& samples);
    void store_ATN_temporary(std::int32_t* last_index, const Attenuation_Samples& samples);
    void store_ATS_temporary(std::int32_t* last_index, const Attenuation_Samples& samples);
    void store_STA_temporary(std::int32_t* last_index, const Stability_Samples& samples);
    void store_TPC_temporary(std::int32_t* last_index, const Profile_Samples& samples);
    void store_TPB_temporary(std::int32_t* last_index, const Profile_Samples& samples);
    void store_LPR_temporary(std::int32_t* last_index, const Profile_Samples& samples);
    void store_HPC_temporary(std::int32_t* last_index, const Profile_Samples& samples);
    // The composite temperature profile file; its running extremes belong to the temperature
    // object, which calls this for each composite profile.
    void store_CMP_TPC_temporary(std::int32_t* last_index, const Profile_Samples& samples, float& cmp_min,
                                 float& cmp_max);
    // Format tests: true when the file exists and carries one of the type's codes.
    bool test_for_LWP_file(const std::string& fileName);
    bool test_for_IWV_file(const std::string& fileName);
    bool test_for_CBH_file(const std::string& fileName);
    // Also sets *ats_flag (when given) from the name: 1 when it ends in "ATS" in any case.
    bool test_for_ATN_file(const std::string& fileName, std::uint8_t* ats_flag = nullptr);
    bool test_for_STA_file(const std::string& fileName);
    bool test_for_TPC_file(const std::string& fileName);  // also the composite files
    bool test_for_TPB_file(const std::string& fileName);
    bool test_for_LPR_file(const std::string& fileName);
    bool test_for_HPC_file(const std::string& fileName);  // with or without the relative-humidity block
    // Header readers: true when the file is exactly as long as its header and N >= 1 records
    // promise; info then holds the header values and the time extent, and HeaderSize and
    // RecordSize of the viewer's type hold H and R.
    bool open_LWP_file(const std::string& fileName, Product_File_Info* info);
    bool open_IWV_file(const std::string& fileName, Product_File_Info* info);
    bool open_CBH_file(const std::string& fileName, Product_File_Info* info);
    bool open_ATN_file(const std::string& fileName, Attenuation_File_Info* info);  // ATN and ATS
    bool open_BT_file(const std::string& fileName, Stability_File_Info* info);
    bool open_TPC_file(const std::string& fileName, Product_File_Info* info);
    bool open_TPB_file(const std::string& fileName, Product_File_Info* info);
    bool open_LPR_file(const std::string& fileName, Product_File_Info* info);
    bool open_HPC_file(const std::string& fileName, HPC_File_Info* info);
    // Record readers: records first .. first + count - 1 of a file that its header reader has
    // accepted into info. False (and no records) when the file no longer holds them.
    bool read_LWP_records(const std::string& fileName, const Product_File_Info& info, std::int64_t first,
                          std::int64_t count, Record_Table<Column_Record>& records);  // LWP, IWV, CBH
    bool read_ATN_records(const std::string& fileName, const Attenuation_File_Info& info, std::int64_t first,
                          std::int64_t count, Record_Table<Attenuation_Record>& records);  // ATN, ATS
    bool read_STA_records(const std::string& fileName, const Stability_File_Info& info, std::int64_t first,
                          std::int64_t count, Record_Table<Stability_Record>& records);
    bool read_profile_records(const std::string& fileName, const Product_File_Info& info, std::int64_t first,
                              std::int64_t count, Record_Table<Profile_Record>& records);  // TPC ... HPC
    // The relative-humidity profiles of an HPC file whose info says it has the block.
    bool read_RH_records(const std::string& fileName, const HPC_File_Info& info, std::int64_t first,
                         std::int64_t count, Record_Table<Profile_Record>& records);
    // Relative-humidity profiles of the humidity samples, staged in "RHP.TMP" (one record per
    // sample, no header) while the period's HPC file grows; TMPStarted[TMP_RHP] marks them
    // waiting. rh_profile has one value per humidity level.
    void stage_relative_humidity(Sample_Time sample_time, std::uint8_t rain_flag,
                                 std::span<const float> rh_profile);
    // Appends the waiting profiles to the finished HPC file as its relative-humidity block and
    // then marks the file with the block's code; a staging file that does not cover the HPC
    // samples from its first one to the last leaves the HPC file as it was. The staged profiles
    // are used up either way. The completion of HPC periods calls this (Links).
    void append_relative_humidity(const std::string& finalHPCName);
    float RHMin = RH_Start_Min, RHMax = RH_Start_Max;  // running extremes of the staged profiles
    // Profiles the staging file could not take yet (a full disk): they go in front of the next
    // one, or with the clock's retry, in their order. Under TypeLocks[TMP_RHP].
    struct Waiting_Profiles {
        std::string Records;
        std::int64_t Count = 0;
        float Min = RH_Start_Min, Max = RH_Start_Max;
    } RHWaiting;
    // Writes the waiting profiles to the staging file (under TypeLocks[TMP_RHP]); true when none
    // waits any longer.
    bool store_waiting_relative_humidity(const std::string& routine);

    // ---- Calibration logs: "CAL.LOG" of the master and "S_CAL.LOG" of the slave, in the program
    //      directory (CalibrationLog.cpp)
    // Appends slot ms's latest calibration results as one entry: kind 0 gain calibration,
    // 1 noise calibration, 3 sky tipping (tipStatus: its status word; 0 for the others); time is
    // the sample time that reported the end of the calibration. A missing log is created; a log
    // past its size limit, or of an older layout, is first moved to a name carrying the dates of
    // its first and last entry. Failures are logged by the file layer; nothing is reported.
    void update_log_file(int kind, std::int32_t tipStatus, std::int32_t time, int ms,
                         const Calibration_Results& results);

    // ---- The description of the last new-layout detector voltage file read (".VLT", read and
    //      written by the diagnostics window's functions in calibration/VoltageFiles.h).
    std::int32_t VLT_Slave_Present = 0, VLT_Rec1_Channels = 0, VLT_Rec2_Channels = 0;
    std::int32_t VLT_Rec1_Channels_S = 0, VLT_Rec2_Channels_S = 0;

    // ---- Configuration file
    // Writes "VT9K.CFG" in the program directory from the current settings; the previous file is
    // replaced only by a complete new one.
    void Save_Configuration();
    // Sets the defaults, then reads "VT9K.CFG" when it is present and carries the file code.
    void Load_Configuration();

    // ---- Recognition and consistency check
    bool test_for_file(const std::string& fileName);
    // True when the file's length is exactly what its header promises for its N > 0 records; the
    // type is taken from the last three letters of the name. Reads only the header; changes nothing.
    bool check_file_for_consistency(const std::string& fileName);

    // ---- GPS navigation files (RINEX navigation messages) and satellite positions.
    // Merges the GPS records of the file into the navigation table: per satellite the record
    // whose reference epoch lies nearest to time (seconds since 2001) is kept. A missing file
    // changes nothing.
    void read_RINEX(const std::string& fileName, std::int32_t time);
    // The numbers of a line of the navigation file, whose fixed-width fields may touch
    // ("-1.5D-04-2.0D-01"); the line is changed in place. Returns how many were found; values
    // beyond capacity are counted but not stored.
    static int parse_RINEX_numbers(std::string& line, double* values, int capacity);
    // Elevation above the horizon and azimuth clockwise from north (degrees) of the satellite of
    // the record, at time (seconds since 2001), seen from the station of radiometer slot 0.
    void Satellite_Position(int record, float& elevation, float& azimuth, std::int32_t time) const;
    // Keeps the record in the table: a satellite's record is replaced only by one strictly nearer
    // in time; a new satellite is appended while there is room.
    void Merge_Navigation_Record(const Navigation_Record& record, std::int32_t time);

    // ---- Members
    std::unique_ptr<TRAOBs> RAOBThread;  // the radiosonde-style export thread
    std::string CopyTarget;              // target of the last failed move or copy, for the log
    std::string RAOBCopyName;            // copy of the finished HPC file made for the export
    // The members of the export set being gathered, in the order they came: the completed type
    // and its copy in the temporary directory (none for IRT, which the export does not read).
    // Each product may name its files from its own first sample, so the export renames the copies
    // to the humidity file's stem before it starts.
    struct RAOB_Member {
        int Type = 0;
        std::string Copy;
    };
    std::vector<RAOB_Member> RAOBSet;
    // The stem of the temperature profile copy of the set gone last (exported or given up): a
    // composite profile of that stem comes too late for it.
    std::string RAOBGoneTPCStem;
    std::array<std::uint8_t, RAOB_PartCount> RAOBReady{};  // finished TPC, HPC, MET, LPR, IRT
    // GPS-UTC difference of the last navigation file whose header gave it; kept between files.
    std::int32_t Leap_Seconds = 0;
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
    // The navigation table: per satellite the broadcast ephemeris nearest to the time it was read
    // for, in the order the satellites first appeared; RAD.Nav_Record_Count records are valid.
    // Its 2000 records stand in fresh pages, zero already (an empty record is all zeros): the
    // table takes memory only as a navigation file fills it, and the global store, built before
    // the program starts, does not clear 288 KB for it.
    std::unique_ptr<Navigation_Record[], Navigation_Block_Release> Navigation_Block;
    std::span<Navigation_Record> Navigation_Table;
    // Lock order: FileLock, then LogLock; LogLock is never taken alone.
    plat::CriticalSection LogLock;
    plat::CriticalSection FileLock;
    // Open-file table: handle + 1 of each file opened through the layer (0 = free slot), and the
    // opener's context, mode and file name. Changed only under FileLock.
    static constexpr int OpenSlots = 200;
    std::array<std::int32_t, OpenSlots> OpenHandles{};
    std::array<std::int32_t, VFT_Count> ViewerHandle{};
    // Auto-reset: wakes the export thread once (and starts it, the first time).
    plat::Starting_Event hRAOBEvent{false, false};
    std::array<std::string, 50> FinalNames;  // No_Final_Name: no final name set
    std::array<std::string, 10> NetCDFTexts;
    std::array<std::string, OpenSlots> OpenTexts;
    std::string RHFileName;    // final name of the export file derived from the HPC final name
    std::string RAOBBaseName;  // base name of the pending export
    std::array<std::uint8_t, 30> TMPStarted{};  // the type's ".TMP" was created and not yet completed
    std::atomic<std::uint8_t> RAOBBusy{0};
    // The profile set is complete: the measurement produces humidity and temperature profiles
    // and surface sensor data with ASCII output on, so each finished set is exported.
    std::uint8_t RAOB_Enabled = 0;
    std::uint8_t MetSwissFormat = 0;
    std::uint8_t RAOBSource = 0;
    std::int32_t VoltageFileCount = 0;
    std::int32_t OpenCount = 0;
    std::array<std::int64_t, VFT_Count> HeaderSize{};
    std::array<std::int64_t, VFT_Count> RecordSize{};
    std::array<std::int32_t, 4> VoltageArrayCounts{};
    std::int32_t IRTFileCode = 0, IWVFileCode = 0, LWPFileCode = 0;
    // Work storage of the water-vapour-line and oxygen-line quality evaluation: the channel index
    // of the 22.24 GHz and of the 51.26 GHz channel (-1 when absent), and brightness temperatures
    // (K) and frequencies (GHz) by channel index. Each evaluation's caller stores the channels it
    // grades just before it; no initial value is relied on, and no lock guards them (main thread).
    std::int32_t WVLQualIndex = -1, O2LQualIndex = -1;
    std::array<float, 100> QualTB{}, QualFrequ{};
    std::array<std::int32_t, 2> SpectrumIndex{};
    std::int32_t RAOBLength = 0;
    std::array<std::array<float, 6>, 2> SpectrumValues{};

    // One lock per temporary file type: its writer and its completion never overlap.
    std::array<plat::CriticalSection, TMP_TypeCount> TypeLocks;
    // Per type, a batch that could not be written when it came; written first with the type's
    // next batch, or on its own before the type's period is completed. Guarded by TypeLocks.
    std::array<Pending_Batch, TMP_TypeCount> PendingBatches;
    // What waits in memory, what was lost beyond its bounds, and the full disk.
    Storage_Backlog Backlog;
    // Guards the export set (RAOBSet, RAOBReady, RAOBCopyName, RHFileName), which completions of
    // different products update from different threads.
    plat::CriticalSection RAOBLock;
    // The radiosonde-style exports waiting for the thread, oldest first; guarded by RAOBQueueLock.
    std::deque<RAOB_Request> RAOBRequests;
    plat::CriticalSection RAOBQueueLock;
    CompletionLinks Links;

  private:
    // Repeats attempt (returning 0 or an error code) while its error is one of retryOn, at most
    // ten times 200 ms apart; returns the last error.
    template <class Attempt>
    int retry(Attempt attempt, int retryOn, int alsoRetryOn = -1);
    // The opened handle, entered in the table of open files (FileLock held); -1 with error set
    // when the mode is not one of safe_open's or the file cannot be opened after the
    // sharing-violation retries.
    int open_tracked(const std::string& context, const std::string& fileName, const std::string& mode,
                     int& error);
    bool transfer_file(const std::string& source, const std::string& target, const std::string& context,
                       std::uint8_t quiet, int operation);
    void remove_temporary(int type);
    // Completes a temporary file left by an earlier run into a dated data file from its sound
    // records; what it cannot take whole is kept as NAME.BAD in the data directory, an empty file
    // or a bare header is removed, and each is logged (LeftoverRecovery.cpp).
    void recover_temporary(int type);
    // The same for the files earlier runs set aside in the temporary directory; a readable data
    // file of an older version stays there (LeftoverRecovery.cpp).
    void recover_set_aside_files();
    void append_log_entry(const std::string& files, const std::string& message, const std::string& context);
    // Appends the waiting log entries and then text (either may be empty) to the log; what cannot
    // be appended waits. Under LogLock.
    void write_log_text(const std::string& text);
    void queue_conversion_jobs(const std::string& fileName);
    void mark_RAOB_part(int type, const std::string& finalName, const std::string& tmp);
    void trigger_RAOB_export();
    // Renames the set's copies to the humidity copy's stem, where the export looks for them.
    void Gather_RAOB_Copies();
    // Gives the set up (RAOBLock held): its copies removed.
    void discard_RAOB_set();
};

extern Files FileStore;

// The program directory (ending in "/"): the main window's, or the current directory before the
// main window exists.
std::string Program_Directory();
// The temporary and data directories, likewise.
std::string Temp_Directory();
std::string Data_Directory();
