// The daily concatenation of a directory: for every data type it lists the type's files in the
// directory chosen in the concatenation window (and, when asked, in all its sub-directories) and
// hands each one to the hidden job window, whose workers append the hourly files to their daily
// files. It appends nothing itself and does not wait for the jobs.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Thread.h"

class TConcatFil;
class THiddenVT9K;

class TConcatMultiFiles : public plat::Thread {
  public:
    // hub may be null: the run then lists but queues nothing.
    TConcatMultiFiles(TConcatFil& dialog, THiddenVT9K* hub);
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

    TConcatFil& dialog_;
    THiddenVT9K* hub_;
};
