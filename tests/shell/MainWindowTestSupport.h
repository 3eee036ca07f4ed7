// Helpers of the main window tests: a clean program directory for a start, the start-up
// settings file, and the texts the message boxes show.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "files/Files.h"
#include "link/Radiometer.h"
#include "platform/Files.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace mainwindow {

inline std::string Program_File(const std::string& name) {
    return testsupport::ProgramDir() + name;
}

// Writes "ESC.CFG": scan switch, master and slave cable, auto connect, slave, azimuth drive.
inline void Write_Startup_Settings(std::int32_t scan, std::int32_t master = 0, std::int32_t slave = 0,
                                   std::int32_t autoConnect = 0, std::int32_t slaveOn = 0,
                                   std::int32_t azimuth = 0) {
    testsupport::WriteFileBytes(Program_File("ESC.CFG"), testsupport::Bytes()
                                                             .i32(scan)
                                                             .i32(master)
                                                             .i32(slave)
                                                             .i32(autoConnect)
                                                             .i32(slaveOn)
                                                             .i32(azimuth)
                                                             .data);
}

// The files a start reads, removed; a start from here uses the defaults and scans no port.
inline void Clean_Start_Files() {
    for (const char* name :
         {"VT9K.CFG", "VT9K.CFG.BAD", "ESC.CFG", "TELVOR.ID", "PELVO.ID", "FileAccessErrors.LOG"})
        plat::fs::DeleteFile(Program_File(name));
    plat::fs::RemoveTree(Program_File("Translation"));
    Write_Startup_Settings(0);
}

// The last text shown by the notice box, as "first|second|caption".
inline std::string Notice_Text() {
    return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption();
}

// The same for a text-table entry, to compare with.
inline std::string Table_Text(int entry) {
    return Form1->TextTable[static_cast<std::size_t>(entry)];
}

// Runs act once the form is shown modally. It polls with a timer, which fires only in a message
// loop (the modal one), unlike work handed to the main thread, which may run while the code under
// test still waits for something else. Keep the handle until the form has been handled.
inline std::shared_ptr<plat::Timer> When_Modal(plat::Form& form, std::function<void()> act) {
    auto timer = std::make_shared<plat::Timer>(5, false);
    plat::Timer* t = timer.get();
    timer->OnTimer = [&form, act, t] {
        if (!form.Modal() || !form.Visible()) return;
        t->SetEnabled(false);
        act();
    };
    timer->SetEnabled(true);
    return timer;
}

// Runs an action whose yes/no question gets the answer.
inline bool Answered(plat::Action& action, bool yes) {
    const auto answer =
        When_Modal(*YesNoDialog, [yes] { (yes ? YesNoDialog->Yes : YesNoDialog->No).Click(); });
    return action.Execute();
}

}  // namespace mainwindow
