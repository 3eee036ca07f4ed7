// The archiving run: finished, dated data files leave the data directory for the archive folders
// below it, archived hourly files are joined into daily files by the job hub, the daily files
// are converted as the data formats ask, and the dated current-sample files follow. One run at a
// time, in its own thread; the Attention window shows it and its break button ends it.
#pragma once

#include <atomic>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/Thread.h"

class THiddenVT9K;

// What one run works by, copied from the program when the run starts: a directory or a switch
// changed meanwhile does not reach a run under way.
struct Archive_Settings {
    std::string DataDir, CSDir;  // "/"-terminated
    bool Enabled = false;
    bool Daily = false;          // the lowest folder level is the day, else the month
    std::int32_t Delay = 0;      // 0 none, 1 after midnight, 2 two days
    bool StartedByHand = false;  // "&Start Archiving": the delay does not count
    bool Concat = false;         // join archived hourly files into daily files
    bool DeleteHourly = false;   // the hourly conversions (.ASC, .NC, .BUF) are not archived
    bool ASCII = false, NetCDF = false, BUFR = false;
    bool CSEnabled = false, ArchiveCS = false, ConcatCS = false;
    std::int32_t NowSec2001 = 0;  // UTC

    static Archive_Settings From_Program();
};

class TFileArchiving : public plat::Thread {
  public:
    TFileArchiving(THiddenVT9K& hub, const Archive_Settings& settings);
    ~TFileArchiving() override;

    // How long one wait for the job hub may last before the run gives up on it (log entry).
    static constexpr std::uint64_t JobWaitLimitMs = 10 * 60 * 1000;
    static constexpr std::uint32_t JobRetryMs = 50;
    static constexpr std::uint32_t QueuePollMs = 200;

    // Files archived, and daily files whose conversions were queued, in this run.
    std::atomic<std::int32_t> Archived{0};
    std::atomic<std::int32_t> ConversionsQueued{0};

  protected:
    void Execute() override;

  private:
    // One directory family: the data files or the current-sample files.
    struct Family {
        std::string Base;
        bool CS = false;
        bool Concat = false;
        std::vector<std::string> DailyNames;  // in the order first met, without repeats
        std::set<std::string> DailySeen;
        std::vector<std::string> Queued;  // hourly files handed to the hub in this run
    };

    void Archive_Family(Family& family);
    void Archive_File(Family& family, const std::string& name, const std::string& folder);
    // False when the hub did not take the join (a break, or its time limit).
    bool Hand_To_Concatenation(Family& family, const std::string& archived);
    void Wait_For_Jobs(const Family& family);
    void Convert_Daily_Files(const Family& family);
    // Logs a daily file's export that the run did not hand over (a break, or the hub's time limit).
    void Not_Made(const Family& family, const std::string& daily, std::uint8_t kind) const;
    // Offers a job until the hub takes it; false on a break or at the time limit.
    bool Offer_Until_Accepted(const std::string& path, std::uint8_t kind);
    bool Break_Requested() const;

    void Show_Attention(int headline);
    void Show_Progress(int statusWord, const std::string& fileName);
    void Set_Controls_Enabled(bool enabled);
    void End_Of_Run();

    THiddenVT9K& hub_;
    const Archive_Settings settings_;
    bool attentionShown_ = false;
    bool progressShown_ = false;
};

// Starts a run unless one is under way (main thread); the clock and "&Start Archiving" call it
// through the job hub.
void Start_File_Archiving(THiddenVT9K& hub);
// True while a run is under way.
bool File_Archiving_Active();
// Waits for the run under way to end (tests).
void Wait_For_File_Archiving();
// Ends the run under way after the file in hand (the job hub's end).
void Stop_File_Archiving();
// Lets the job hub start and stop the runs (the main window at its making).
void Install_File_Archiving();
