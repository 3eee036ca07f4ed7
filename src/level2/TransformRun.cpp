/*
 * Works through the entries in order on the worker thread, sending messages and the end notice to
 * the main thread without waiting, but waiting for each progress update. The evaluator's lock is
 * held for the whole loop, so its retrieval set stays reserved for the run. A break is seen
 * between files and, in a transformation, through the flag passed to it.
 */
#include "level2/TransformRun.h"

#include "level2/LiquidWaterProfileFile.h"
#include "platform/MainThread.h"

Transform_Run::Transform_Run(Retrieval_Evaluator& evaluator, plat::CriticalSection& setLock,
                             transform::Settings settings, std::vector<Run_Entry> entries,
                             bool liquidWaterProfile, bool metRequired, Hooks hooks)
    : evaluator_(evaluator),
      setLock_(setLock),
      settings_(settings),
      entries_(std::move(entries)),
      lpr_(liquidWaterProfile),
      metRequired_(metRequired),
      hooks_(std::move(hooks)) {
    SetName("TransToAD_Worker");
}

void Transform_Run::Say(const std::string& text) {
    // The text is copied, but the hook is reached through this object, which must therefore
    // outlive the posted call.
    if (hooks_.Message) plat::MainThread::Post([this, text] { hooks_.Message(text); });
}

// Waits for the window to show it: a block of samples costs far more than one hand-over, and the
// bar then tells where the run stands when the break button is pressed.
void Transform_Run::Report(std::size_t file, std::size_t files, std::int64_t done, std::int64_t samples) {
    if (!hooks_.Progress) return;
    // 500 of 2000 samples give 250; a file without samples counts as complete, which avoids a
    // division by zero.
    const int perMille = samples > 0 ? static_cast<int>(done * 1000 / samples) : 1000;
    Synchronize([&] { hooks_.Progress(file, files, perMille); });
}

void Transform_Run::Execute() {
    const std::size_t files = entries_.size();
    {
        // Progress waits for the main thread while this lock is held, so the main thread must not
        // block on the lock during a run.
        plat::Lock lock(setLock_);
        const transform::File_Transformation t(evaluator_, settings_);
        for (std::size_t f = 0; f < files && !breakFlag_; ++f) {
            const Run_Entry& e = entries_[f];
            Report(f, files, 0, 1);
            if (!e.Refusal.empty()) {
                Say(e.Refusal);
                continue;
            }
            if (lpr_) {
                // The break flag is not passed here, so a break takes effect only after this
                // profile returns.
                const lpr::LPR_Result r = lpr::Generate_LPR(evaluator_, e.Job.Source, metRequired_);
                Say(r.Message);
                continue;
            }
            const transform::Result r = t.Transform(
                e.Job,
                [&](std::size_t, std::size_t, std::int64_t done, std::int64_t n) {
                    Report(f, files, done, n);
                },
                &breakFlag_);
            // A broken result is stored and reported too, before the loop ends.
            results_.push_back(r);
            Say(r.Message);
            if (r.What == transform::Outcome::Broken) break;
        }
        // A broken run keeps the bar where the break stopped it.
        if (!breakFlag_) Report(files ? files - 1 : 0, files, 1, 1);
    }
    // Posted after the lock's scope has closed, so the hook finds the evaluator released by this
    // run.
    if (hooks_.Ended) plat::MainThread::Post([this] { hooks_.Ended(); });
}
