// The program's directories for a test of the instrument alone, as the program's start makes
// them: the data, current-data and temporary folders inside this test process's program
// directory, each fresh and empty. The directories set before come back when it ends (in a
// program of the instrument alone, none: the start that makes them is the main window's).
#pragma once

#include <string>

#include "base/ProgramSettings.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace testsupport {

class Program_Directories_For_Test {
  public:
    Program_Directories_For_Test() {
        Program_Settings& s = Current_Settings();
        saved_ = {s.ProgramDir, s.DataDir, s.CurrentDataDir, s.TempDir};
        s.ProgramDir = ProgramDir();
        s.DataDir = FreshDir("DATA");
        s.CurrentDataDir = s.DataDir;
        s.TempDir = FreshDir("TEMP");
    }
    ~Program_Directories_For_Test() {
        Program_Settings& s = Current_Settings();
        plat::fs::RemoveTree(s.DataDir);
        plat::fs::RemoveTree(s.TempDir);
        s.ProgramDir = saved_.program;
        s.DataDir = saved_.data;
        s.CurrentDataDir = saved_.current;
        s.TempDir = saved_.temp;
    }
    Program_Directories_For_Test(const Program_Directories_For_Test&) = delete;
    Program_Directories_For_Test& operator=(const Program_Directories_For_Test&) = delete;

  private:
    struct Saved {
        std::string program, data, current, temp;
    } saved_;
};

}  // namespace testsupport
