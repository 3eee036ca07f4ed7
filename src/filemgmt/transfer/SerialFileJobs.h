// The file jobs over the serial link of one radiometer: listing a directory, copying files down
// and up in 200-byte blocks, deleting and purging. A job runs on the transfer thread and stops at
// the first exchange that fails; it reports progress as it goes and can be cancelled.
//
// Names and counts come from the radiometer and are outside input: a listing is read within its
// received length, a name becomes a host file only as a plain name inside the chosen folder, and
// a download is written under a working name that takes the file's name only when complete.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Radiometer;

namespace transfer {

enum class Dir_Kind : std::uint8_t { Data = 0, System = 1, Root = 2 };

constexpr int Block_Bytes = 200;
// "E1" and "T7" carry at most this many positions in one frame.
constexpr std::size_t Max_Positions = 2499;
// Sizes travel as signed 32 bits.
constexpr std::int64_t Max_File_Bytes = 0x7FFFFFFF;
// The suffix of a download under way.
constexpr const char* Partial_Suffix = ".PART";

// The names of a listing reply ("E3"): the names present within the reply, whatever its count
// says; the first name without its zero ends the list.
std::vector<std::string> Parse_File_List(const std::vector<std::uint8_t>& reply);
// Whether a name from the radiometer may become a host file: a plain name, without a path, a
// drive, "..", or control characters.
bool Plain_File_Name(const std::string& name);
// The radiometer's name of a host file: its base name cut to 8 characters and its extension to
// 3, in capitals.
std::string Radiometer_Name(const std::string& hostPath);

// One listed file the user chose: its name and its position in the listing.
struct Chosen_File {
    std::string Name;
    std::int32_t Position = 0;
};

struct Progress {
    std::string File;
    std::int64_t FileBytes = 0, FileDone = 0;
    std::int64_t TotalBytes = 0, TotalDone = 0;
    std::int64_t ElapsedMs = 0;
    int FileNumber = 0, FileCount = 0;      // the file under way, counted from 1, of all chosen
    std::int64_t RadiometerFileBytes = -1;  // the size the radiometer gave for the file it sends
    // Bytes per second so far, and the percentages; 0 while nothing can be told.
    std::int64_t Rate() const { return ElapsedMs > 0 ? TotalDone * 1000 / ElapsedMs : 0; }
    int File_Percent() const { return FileBytes > 0 ? static_cast<int>(FileDone * 100 / FileBytes) : 0; }
    int Total_Percent() const { return TotalBytes > 0 ? static_cast<int>(TotalDone * 100 / TotalBytes) : 0; }
};

struct Job_Result {
    bool Ok = false;
    bool Cancelled = false;
    std::string Message;  // "first|second|caption" for the message box
};

class Serial_File_Jobs {
  public:
    Serial_File_Jobs(Radiometer& rad, int ms) : rad_(rad), ms_(ms) {}

    // Set from any thread: the job stops after the block in hand.
    std::atomic<bool> Cancel{false};
    // Called every ten blocks and at each file's end, on the job's thread.
    std::function<void(const Progress&)> On_Progress;
    // How long the purge may stay busy; the clock the times are read from (ms, monotonic).
    std::int64_t Purge_Limit_Ms = 120000;
    std::function<std::int64_t()> Now_Ms;

    bool List(Dir_Kind kind, std::vector<std::string>& names);
    bool Free_kB(std::int32_t& kB);
    // Copies the chosen files of the last listing into hostDir ("/"-terminated).
    Job_Result Download(Dir_Kind kind, const std::vector<Chosen_File>& files, const std::string& hostDir);
    // Copies host files into the radiometer directory under their radiometer names.
    Job_Result Upload(Dir_Kind kind, const std::vector<std::string>& hostPaths);
    Job_Result Delete(Dir_Kind kind, const std::vector<Chosen_File>& files);
    Job_Result Purge();

  private:
    bool Exchange(const char* letters, const std::vector<std::uint8_t>& params, int replyMin, int replyMax,
                  std::vector<std::uint8_t>* reply, const char* routine);
    bool Int_Reply(const char* letters, const std::vector<std::uint8_t>& params, std::int32_t& value,
                   const char* routine);
    // Lists again and checks that the chosen positions still hold the chosen names.
    bool Still_Listed(Dir_Kind kind, const std::vector<Chosen_File>& files, Job_Result& result);
    bool Download_File(Dir_Kind kind, const std::string& name, const std::string& hostDir, Progress& p,
                       Job_Result& result);
    bool Upload_File(Dir_Kind kind, const std::string& hostPath, const std::string& name, Progress& p,
                     Job_Result& result);
    void Block_Pause();
    void Report(Progress& p, std::int64_t start);
    std::int64_t Now() const;

    Radiometer& rad_;
    int ms_;
    int blocks_ = 0;
};

}  // namespace transfer
