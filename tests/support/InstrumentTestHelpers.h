// Helpers of the instrument's tests that make no window: the worker threads an earlier test left
// running stopped, the main thread's handed-over work served for a while, the product files
// earlier tests left in the settings' directories removed, and the routines the instrument named
// for the communication-error window.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "acquisition/MeasurementRun.h"
#include "base/ProgramSettings.h"
#include "platform/Application.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/TempDir.h"

namespace instrumenttest {

// Stops the package, level-2 and product display threads that an earlier test's start left
// running, for a test that reads what the level-2 steps hand on before a display thread takes it.
// A later measurement test starts them anew. The product displays end first: they show what the
// level-2 thread holds, which frees itself when it ends.
inline void Stop_Instrument_Threads() {
    acquisition::Stop_Live_Threads();
    acquisition::Stop_Link_Threads();
}

// Runs the main thread's handed-over work for a while.
inline void Pump(int ms = 20) {
    plat::Application::Instance().ProcessUntil([] { return false; }, ms);
}

// Removes the files with these extensions, left by earlier tests, from the data, temporary and
// current-sample directories of the settings, creating the directories when missing.
inline void Remove_Product_Files(std::initializer_list<const char*> extensions) {
    const Program_Settings& s = Current_Settings();
    for (const std::string& dir : {s.DataDir, s.TempDir, s.CSDir}) {
        if (dir.empty()) continue;
        std::filesystem::create_directories(dir);
        for (const char* extension : extensions)
            for (const std::string& path : testsupport::FilesWith(dir, extension))
                std::filesystem::remove(path);
    }
}

// The routines the instrument named in its requests for the communication-error window ("Name()"),
// in order: what that window shows in a program with windows.
inline std::vector<std::string> Error_Routines(const testsupport::Recorded_Instrument_Events& events) {
    std::lock_guard<std::mutex> lock(events.Lock);
    std::vector<std::string> routines;
    for (const auto& r : events.Requests)
        if (r.Request == Window_Request::Communication_Error) routines.push_back(r.Text);
    return routines;
}

}  // namespace instrumenttest
