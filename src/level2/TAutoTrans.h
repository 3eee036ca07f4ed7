// The batch transformation thread ("Auto_TransToAD_Thread"): transforms stored level-1 files
// into level-2 files with the retrievals chosen on the transformation window's panels. A new
// object is made for every run, so each run starts with an empty retrieval set.
//
// The thread takes the panel's settings once, walks the level-1 directory (and its
// subdirectories when asked) for base names, and spreads the base names over worker threads, one
// per core, each with a retrieval set of its own: the evaluators keep working values, so two
// threads never share one. With more than one worker, each has a second thread that goes on with
// the next base name while the first waits for the disk (see WorkerSlots.h).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "level2/BatchGeneration.h"
#include "platform/Thread.h"
#include "retrieval/BatchRetrievals.h"

class TAutoTrans;

// The window that starts runs: it gives a run its settings at the start and shows its status and
// its end (each on the main thread). The transformation window installs itself while it exists;
// without it a run keeps the settings its caller gave it and shows nothing.
struct Auto_Trans_Window {
    virtual void Give_Settings(TAutoTrans& run) = 0;
    virtual void Show_Auto_Trans_Status(const std::string& text) = 0;
    virtual void Auto_Trans_Ended() = 0;

  protected:
    ~Auto_Trans_Window() = default;
};
void Install_Auto_Trans_Window(Auto_Trans_Window* window);
Auto_Trans_Window* Installed_Auto_Trans_Window();

class TAutoTrans : public plat::Thread, public Batch_Retrievals {
  public:
    explicit TAutoTrans(bool createSuspended);

    // Set by the panel's stop button (and by a shut-down): ends the run at the next base name or
    // sample block; the product in progress is then left out, never half written. Shared, so
    // the panel can still set it while the thread, which frees itself, is ending.
    std::shared_ptr<std::atomic<bool>> StopRequest = std::make_shared<std::atomic<bool>>(false);

    // The settings of the run, taken from the window on the main thread at the start.
    std::string BaseName;
    std::string DataDir;  // ending in "/"
    bool IncludeSubDirs = false;
    batch::Batch_Config Config;
    // Workers for the base names (at most this many threads evaluate at once); 0 takes one per
    // core.
    int Workers = 0;
    // Takes the settings from the window (when it exists); a caller that sets them itself
    // clears this before starting.
    bool TakeFromWindow = true;

    // What the run did: base names handled, files stored and the lines it reported.
    std::atomic<int> BaseNamesDone{0};
    std::vector<std::string> StoredFiles;
    std::vector<std::string> Messages;

    void WakeForTerminate() override { *StopRequest = true; }

    // The base names of a tree, each directory before its subdirectories; hidden directories,
    // links and "." and ".." are not entered.
    static void Walk_Directory_Tree(const std::string& directory, bool subDirs,
                                    std::vector<batch::Base_Item>& items, const std::atomic<bool>& stop);

    // The order in which the workers take the base names: the tree's order for one worker, the
    // largest level-1 file first for several (equal sizes in the tree's order).
    static std::vector<std::size_t> Work_Order(const std::vector<batch::Base_Item>& items, int workers);

  protected:
    void Execute() override;

  private:
    void Show_Status(const std::string& text);
    void Run_Workers(const std::vector<batch::Base_Item>& items);
};
