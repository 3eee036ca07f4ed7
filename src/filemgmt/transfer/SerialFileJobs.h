// The file jobs over the serial link of one radiometer: listing a directory, the size of one
// file, copying files down and up in 200-byte blocks, deleting and purging. A job runs on the
// transfer thread and stops at the first exchange that fails; it reports progress as it goes and
// can be cancelled. A copy that stops closes the file on the radiometer and releases it, once the
// line answers again, or says that the radiometer still holds it.
//
// Names and counts come from the radiometer and are outside input: a listing is read within its
// received length, and a name becomes a host file only as a plain name inside the chosen folder.
// Nothing of the user's is replaced: a download is written under a working name that no file of
// the folder has, and takes a name of its own where its name is taken; an upload whose name the
// radiometer's directory holds already goes out under a name of its own.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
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
// A radiometer name takes at most this many characters of the host file's name.
constexpr std::size_t Max_Source_Name = 100;

// The names of a listing reply ("E3"): the names present within the reply, whatever its count
// says; the first name without its zero ends the list.
std::vector<std::string> Parse_File_List(const std::vector<std::uint8_t>& reply);
// Whether a name may become a file name on the other side: a plain name, without a path, a
// drive, "..", or control characters.
bool Plain_File_Name(const std::string& name);
// The host name of a listed radiometer file: the listed name without a leading "M:".
std::string Host_Name(const std::string& listed);
// The radiometer's name of a host file (its own name, after the last "/"): in capitals, at most
// 100 characters, the part before the first dot cut to 8 (the rest follows unchanged), a name
// without a dot cut to 8. Empty when the host name is not a plain name.
std::string Radiometer_Name(const std::string& hostPath);

// One listed file the user chose: its name and its position in the listing.
struct Chosen_File {
    std::string Name;
    std::int32_t Position = 0;
};

// A directory as the radiometer listed it, with its free disk space.
struct Listing {
    std::vector<std::string> Names;
    std::int32_t Free_kB = 0;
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
    std::string Message;            // "first|second|caption" for the message box
    std::optional<Listing> Listed;  // the directory read again at the job's end
    std::int64_t File_Bytes = -1;   // the file-size job's answer
};

class Serial_File_Jobs {
  public:
    Serial_File_Jobs(Radiometer& rad, int slot) : rad_(rad), slot_(slot) {}

    // Set from any thread: the job stops after the block in hand.
    std::atomic<bool> Cancel{false};
    // Called every ten blocks and at each file's end, on the job's thread.
    std::function<void(const Progress&)> On_Progress;
    // How long the purge may stay busy, and how long a stopped copy waits for the line to answer
    // again before it gives up closing the file on the radiometer; the clock the times are read
    // from (ms, monotonic).
    std::int64_t Purge_Limit_Ms = 120000;
    std::int64_t Line_Wait_Limit_Ms = 30000;
    std::function<std::int64_t()> Now_Ms;
    // Waits until file commands go out again after a failed exchange (the communication-error
    // window has counted down and resumed the link); false when they do not. By default it
    // watches the link for Line_Wait_Limit_Ms.
    std::function<bool()> Wait_For_Line;

    Job_Result List(Dir_Kind kind);
    // The size of one listed file, asked by its position once the listing still shows it there.
    Job_Result File_Size(Dir_Kind kind, const Chosen_File& file);
    // Copies the chosen files of the last listing into hostDir ("/"-terminated).
    Job_Result Download(Dir_Kind kind, const std::vector<Chosen_File>& files, const std::string& hostDir);
    // Copies host files into the radiometer directory under their radiometer names.
    Job_Result Upload(Dir_Kind kind, const std::vector<std::string>& hostPaths);
    Job_Result Delete(Dir_Kind kind, const std::vector<Chosen_File>& files);
    Job_Result Purge(Dir_Kind kind);

  private:
    using Bytes = std::vector<std::uint8_t>;
    bool Exchange(const char* letters, const Bytes& params, int replyMin, int replyMax, Bytes* reply,
                  const char* routine);
    bool Int_Reply(const char* letters, const Bytes& params, std::int32_t& value, const char* routine);
    bool Read_Listing(Dir_Kind kind, Listing& listing);
    // Lists again and checks that the chosen positions still hold the chosen names.
    bool Still_Listed(Dir_Kind kind, const std::vector<Chosen_File>& files, Job_Result& result);
    // The closing command of a stopped copy and the release: sent once the line answers again.
    // False when either could not go out.
    bool Close_And_Release(const char* letters, const Bytes& params, const char* routine);
    bool Send_When_Line_Back(const char* letters, const Bytes& params, const char* routine);
    bool Line_Back();
    bool Download_File(Dir_Kind kind, const std::string& listed, const std::string& hostDir, Progress& p,
                       Job_Result& result, std::string& savedAs);
    bool Upload_File(Dir_Kind kind, const std::string& hostPath, const std::string& name, Progress& p,
                     Job_Result& result);
    void Block_Pause();
    void Report(Progress& p, std::int64_t start);
    std::int64_t Now() const;

    Radiometer& rad_;
    int slot_;
    int blocks_ = 0;
    // The last exchange met a sound reply of a length its command does not allow.
    bool wrongLength_ = false;
};

}  // namespace transfer
