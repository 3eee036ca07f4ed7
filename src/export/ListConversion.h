// Conversions of a list of files on demand: one thread per kind (ASCII, netCDF, BUFR, the split
// of brightness-temperature files) offers every file of the hub's file list to the hub as a job,
// skips files whose export exists already, keeps offering the refused ones and shows its progress
// in the progress window; and the directory walk, which fills the list directory by directory
// with the data files it finds and starts the requested list conversions for each. Both end with
// a message that says how many files were converted, skipped and refused.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "export/ConversionTally.h"
#include "platform/Thread.h"

class THiddenVT9K;

// What tells the four list conversions apart.
struct List_Kind {
    const char* ThreadName;
    std::uint8_t JobKind;
    const char* ExportExtension;  // the export whose presence skips a file; nullptr: none
    const char* Routine;          // routine text of the export test
    int ProgressLabel;            // texts of the main window's text table
    int BreakCaption;
    int DoneMessage;
    int StoppedMessage;
    const char* FormatName;  // as the done message names the format
    int Tally_Slot;          // 0 .. THiddenVT9K::ListKinds - 1
};

extern const List_Kind ASCII_List, NetCDF_List, BUFR_List, BRT_List;

// The end message of conversions of one or more kinds: the kind's done message (the last one's)
// when every file was converted, else the counts of every kind. A directory walk (`walk`) counts
// only refused files as not converted: what it skipped was an export or no data file.
std::string Conversion_End_Message(const std::vector<std::pair<const List_Kind*, Conversion_Counts>>& results,
                                   bool walk);

// Whether a directory walk offers the file: a data file by its file code, and no export of the
// program (".ASC", ".NC", ".BUF", ".RAOB") whatever it holds.
bool Walk_Takes_File(const std::string& path);

// What the directory walk reads of the file-selection window: the conversions asked for (1 =
// asked; the walk clears them at its end), in the order their conversions start (netCDF, BUFR,
// WVL/OLC, ASCII), and whether the walk enters the sub-directories (asked on the main thread).
// The window installs itself while it exists; without it nothing is asked for.
struct List_Selection {
    virtual std::array<std::int32_t*, 4> Requests() = 0;
    virtual bool Include_Sub_Directories() const = 0;

  protected:
    ~List_Selection() = default;
};
void Install_List_Selection(List_Selection* selection);
List_Selection* Installed_List_Selection();

// Where the list conversions show their progress (on the main thread): the shell installs the
// progress window at start; without it nothing is shown.
struct Conversion_Progress {
    // A run over `count` files begins: its label and the caption of its break button.
    virtual void Begin(const std::string& label, const std::string& breakCaption, int count) = 0;
    virtual void Step(int done) = 0;
    virtual void Close() = 0;

  protected:
    ~Conversion_Progress() = default;
};
void Install_Conversion_Progress(Conversion_Progress* progress);

// One list conversion run over the hub's file list.
class TConvFileList : public plat::Thread {
  public:
    TConvFileList(THiddenVT9K& hub, const List_Kind& kind, std::atomic<bool>& activeFlag);
    ~TConvFileList() override;

    // Files handled so far: accepted by the hub, or skipped because their export exists.
    std::int32_t Done = 0;

  protected:
    void Execute() override;

  private:
    // Offers one file until the hub accepts or refuses it; true when it is handled.
    bool Offer(const std::string& fileName);
    bool Break_Requested() const;
    void Begin_Progress();
    void Step_Progress();
    void End_Progress();

    THiddenVT9K& hub_;
    const List_Kind& kind_;
    std::atomic<bool>& active_;
    std::shared_ptr<Conversion_Tally> tally_;
};

class TConvASCIIList : public TConvFileList {
  public:
    TConvASCIIList(THiddenVT9K& hub, std::atomic<bool>& flag) : TConvFileList(hub, ASCII_List, flag) {}
};
class TConvNetCDFList : public TConvFileList {
  public:
    TConvNetCDFList(THiddenVT9K& hub, std::atomic<bool>& flag) : TConvFileList(hub, NetCDF_List, flag) {}
};
class TConvBUFRList : public TConvFileList {
  public:
    TConvBUFRList(THiddenVT9K& hub, std::atomic<bool>& flag) : TConvFileList(hub, BUFR_List, flag) {}
};
class TConvBRTList : public TConvFileList {
  public:
    TConvBRTList(THiddenVT9K& hub, std::atomic<bool>& flag) : TConvFileList(hub, BRT_List, flag) {}
};

// The walk of a directory (and, when the selection window asks, its sub-directories).
class TBrowseDir : public plat::Thread {
  public:
    // root: in capitals, ending in "/".
    TBrowseDir(THiddenVT9K& hub, std::string root);
    ~TBrowseDir() override;

    const std::string RootDir;

  protected:
    void Execute() override;

  private:
    void Browse_Directory(const std::string& dir);
    // Counts files the walk does not offer as skipped by every requested kind.
    void Count_Skipped(std::int32_t files);
    // Waits until the list conversions of the previous directory have all ended; false when the
    // thread is to end meanwhile.
    bool Wait_For_Lists();
    void Start_Requested_Lists();
    std::vector<const List_Kind*> Requested_Kinds() const;
    void Show_End_Message();
    bool Break_Requested() const;

    THiddenVT9K& hub_;
    bool includeSubDirs_ = false;
};
