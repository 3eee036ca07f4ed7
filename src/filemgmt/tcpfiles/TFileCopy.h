// The file manager's copy worker: runs the jobs the window requests (copies in both directions,
// deletes, renames and the directory requests on the radiometer PC) as chains of TCP exchanges,
// one file at a time, each waited for on the slot's reply-done event. Paths that the radiometer
// PC names become host paths only below the chosen host directory; a file the link could not
// move whole is counted and reported, never shown as copied; a fetched file that took a name of
// its own (its name was taken in its host folder) is named in the end message.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Sync.h"
#include "platform/Thread.h"
#include "tcp/TransferPaths.h"

class TFileTrans;

class TFileCopy : public plat::Thread {
  public:
    enum Job : std::uint32_t {
        Copy_Sel_HtR = 0x001,
        Copy_Sel_RtH = 0x002,
        Copy_Dir_HtR_Job = 0x004,
        Copy_Dir_RtH_Job = 0x008,
        Copy_Dir_Subs_HtR_Job = 0x010,
        Copy_Dir_Subs_RtH_Job = 0x020,
        Delete_Host = 0x040,
        Delete_Radiometer = 0x080,
        Rename_File = 0x100,
        Rename_Dir = 0x200,
        Add_SubDir = 0x400,
        Delete_Dir = 0x800,
    };
    // The bytes of paths one job may hold.
    static constexpr std::size_t Path_List_Bytes = 10000000;

    explicit TFileCopy(TFileTrans& window);
    void WakeForTerminate() override;
    // Sets a job bit and wakes the worker (any thread).
    void Request(std::uint32_t job);
    // Signalled whenever the worker has run every job requested so far.
    plat::Event Jobs_Done{true, true};

    // Worker fields.
    std::vector<std::string> PathList;
    std::int32_t FileCount = 0, CopiedCount = 0, Failed_Count = 0;
    std::uint8_t Direction = 0, Interrupted = 0, Authorised = 0;
    std::string DestDir, SrcDir, JobMessage, Failure;
    // The fetched files of the job that took names of their own, by their paths below the host
    // directory.
    std::vector<transfer_paths::Kept_Name> Kept_Names;
    std::size_t RelStart = 0;

    // The name in a line of the radiometer file list (a line of 21 characters or fewer is whole).
    static std::string Line_Name(const std::string& line);

  protected:
    void Execute() override;

  private:
    // One request, waited for until the link has ended its whole chain; true when it succeeded.
    bool Exchange(std::uint8_t code);
    void Run(std::uint32_t job);
    void Copy_Sel_Files_HtR();
    void Copy_Sel_Files_RtH();
    void Copy_Dir_HtR(bool subs);
    void Copy_Dir_RtH(bool subs);
    void Delete_Host_Files();
    void Delete_Radiometer_Files();
    void Rename_Radiometer_File();
    void Radiometer_Dir_Job(std::uint8_t code);
    // Collection steps; false when the job stops there (its message shown).
    bool Collect_Sel_Host_Files(bool checkRadiometer);
    bool Collect_Sel_Rad_Files();
    bool Walk_Host_Dir(const std::string& dir, bool subs, std::size_t& bytes);
    bool Authorise(const std::string& dir);
    void Send_Path_List(bool relative);
    void Fetch_Path_List();
    // The counts and the cancel request of a copy job, cleared as it starts.
    void Begin_Copy();
    void Count_Result(bool ok);
    // One file fetched to hostPart below the host directory: counted, and noted when it took a
    // name of its own.
    void Count_Fetch(bool ok, const std::string& hostPart);
    bool Add_Path(const std::string& path, std::size_t& bytes);
    void Show_Message(const std::string& text);
    void Show_Progress();
    void Finish_Transfer();

    TFileTrans& w_;
    std::atomic<std::uint32_t> jobs_{0};
    plat::Event wake_{false, false};
};
