// The program's windows made in a fresh temporary directory, the way a bench needs them: offscreen,
// without setting the clock, with its own lock and program directories, so that no run touches a
// real installation or another run.
#pragma once

#include <cstdlib>
#include <string>

#include "platform/Application.h"
#include "platform/Files.h"
#include "shell/ProgramEntry.h"

namespace bench_day {

// Starts the program in a temporary root made beforehand: its program directory is
// root/program (made here when missing), and what it makes in the temporary folder goes under
// root. With startTimer, the start sequence runs once the message loop turns, as for a user.
inline bool Start_Program_In(const std::string& root, int argc, char** argv, bool startTimer = false) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("ORLENTA_NO_CLOCK_SET", "1", 1);
    plat::fs::CreateDirectory(root + "/locks");
    plat::fs::CreateDirectory(root + "/program");
    ::setenv("ORLENTA_LOCK_DIR", (root + "/locks").c_str(), 1);
    plat::fs::SetCurrentDirectory(root + "/program");
    ::setenv("TMPDIR", root.c_str(), 1);
    plat::Application::Instance().Initialize(argc, argv);
    if (Create_Program_Windows(false, startTimer)) return true;
    plat::fs::SetCurrentDirectory("/");
    return false;
}

// The temporary root (its program directory is the current one), or empty when the directory or
// the windows could not be made.
inline std::string Start_Program_In_Temp(int argc, char** argv) {
    const std::string root = plat::fs::MakeTempDirectory("orlenta-bench-");
    if (root.empty()) return root;
    if (Start_Program_In(root, argc, argv)) return root;
    plat::fs::RemoveTree(root);
    return std::string();
}

// Leaves the sandbox and removes it with everything the run made.
inline void End_Program_In_Temp(const std::string& root) {
    plat::fs::SetCurrentDirectory("/");
    plat::fs::RemoveTree(root);
}

}  // namespace bench_day
