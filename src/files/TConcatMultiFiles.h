// The daily concatenation of a directory: for every data type it lists the type's files in the
// directory its view names (and, when asked, in all its sub-directories) and hands each one to
// the file job hub, whose workers append the hourly files to their daily files. It appends
// nothing itself and does not wait for the jobs.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Thread.h"

class THiddenVT9K;

// Where a daily concatenation takes its directory from and shows its progress: the
// concatenation window. Its calls come on the main thread (synchronised), except the clearing of
// MultiConcatRunning, which the run does on its own thread as its last step.
class Concat_Run_View {
  public:
    virtual ~Concat_Run_View() = default;
    // The directory to join and whether its sub-directories are joined too; asked at the start,
    // which also tells the view that the run can now be stopped.
    virtual std::string Run_Directory() = 0;
    virtual bool Run_Includes_Sub_Directories() = 0;
    virtual void Run_Started() = 0;
    // The files of the type being joined (count), the one reached (index), the type's extension
    // (empty between directories).
    virtual void Show_File_Count(std::int32_t count) = 0;
    virtual void Show_File_Index(std::int32_t index) = 0;
    virtual void Show_Product(const std::string& extension) = 0;
    virtual void Run_Finished() = 0;

    // True while the daily concatenation thread runs; that thread clears it at its end.
    std::atomic<bool> MultiConcatRunning{false};
};

class TConcatMultiFiles : public plat::Thread {
  public:
    // hub may be null: the run then lists but queues nothing.
    TConcatMultiFiles(Concat_Run_View& view, THiddenVT9K* hub);
    // Stops a run still going and waits for its end before the members go.
    ~TConcatMultiFiles() override;

    // The stop request of "&Terminate Concatenation".
    std::atomic<bool> TerminateConcat{false};
    std::string Directory;    // with a trailing "/"
    std::string ProductText;  // the extension being listed
    bool IncludeSubDirs = false;
    std::vector<std::string> FileNames;  // the current listing, names without directory
    std::int32_t FileCount = 0;
    std::int32_t FileIndex = 0;

    void Concat_Directory_Tree(const std::string& directory);
    void Concat_Directory(const std::string& directory);
    // Lists the plain files of the directory that match the mask into FileNames.
    std::int32_t Fill_File_List(const std::string& directory, const std::string& mask);
    void Concat(const std::string& directory);

  protected:
    void Execute() override;

  private:
    bool Stop_Requested() const { return TerminateConcat || Terminated(); }
    void Queue_Until_Accepted(const std::string& fileName);
    // Synchronised with the main thread.
    void Read_Form_Settings();
    void Init_Progress();
    void Show_Progress();
    void Show_Product();
    void Finish_Display();

    Concat_Run_View& view_;
    THiddenVT9K* hub_;
};
