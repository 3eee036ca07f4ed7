// The transformation window's work on its worker thread: the chosen level-1 files one after the
// other, each a transformation (or a liquid water profile), each refusal or result a line for
// the window's message panel. The window hears of it through the main thread's hand-over only.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "level2/Level1Transformation.h"
#include "platform/Sync.h"
#include "platform/Thread.h"

class Retrieval_Evaluator;

// One file of a run: a job, or the refusal the window's checks gave it.
struct Run_Entry {
    transform::Job Job;
    std::string Refusal;  // non-empty: shown in turn, nothing transformed
};

class Transform_Run : public plat::Thread {
  public:
    struct Hooks {
        std::function<void(const std::string&)> Message;              // main thread
        std::function<void(std::size_t, std::size_t, int)> Progress;  // file, files, per mille
        std::function<void()> Ended;                                  // main thread, last
    };
    Transform_Run(Retrieval_Evaluator& evaluator, plat::CriticalSection& setLock,
                  transform::Settings settings, std::vector<Run_Entry> entries, bool liquidWaterProfile,
                  bool metRequired, Hooks hooks);

    void Break() { breakFlag_ = true; }
    void WakeForTerminate() override { breakFlag_ = true; }
    const std::vector<transform::Result>& Results() const { return results_; }

  protected:
    void Execute() override;

  private:
    void Say(const std::string& text);
    void Report(std::size_t file, std::size_t files, std::int64_t done, std::int64_t samples);

    Retrieval_Evaluator& evaluator_;
    plat::CriticalSection& setLock_;
    transform::Settings settings_;
    std::vector<Run_Entry> entries_;
    bool lpr_, metRequired_;
    Hooks hooks_;
    std::atomic<bool> breakFlag_{false};
    std::vector<transform::Result> results_;
};
