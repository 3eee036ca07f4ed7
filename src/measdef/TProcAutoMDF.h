// Automatic processing of definition and batch files placed in a watched directory: the small
// "Automatic MDF/MBF Processing" window with the switch and the directory, and the thread that
// looks into the directory every ten seconds and sends the newest file through the send dialog.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Controls.h"
#include "platform/FileControls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "platform/Sync.h"
#include "platform/Thread.h"

class TProcessMDF : public plat::Thread {
  public:
    TProcessMDF();
    void WakeForTerminate() override;

    std::string Candidate_File;  // full path, file name in upper case
    std::uint8_t Is_Batch = 0;
    std::uint8_t Load_OK = 0;
    // Seconds since 2001 of a Windows file time (100 ns units since 1601), truncated; a time
    // beyond the 32-bit range gives its nearest end.
    static std::int32_t FileTime_to_Sec2001(std::uint64_t fileTime);
    // Pauses of the loop: while the master calibrates, and after ending a measurement.
    int Calibration_Poll_ms = 1000;
    int End_Delay_ms = 5000;

    void Load_And_Send();
    void End_Running_Measurement();
    // One look into the directory (the body of a wake-up).
    void Cycle();

  protected:
    void Execute() override;

  private:
    void Pause(int ms);  // ends early when the thread is asked to end
    void Take_Own_Access(const std::string& path);
    std::int32_t Newest_Time = 0;
};

class TProcAutoMDF : public plat::Form {
  public:
    TProcAutoMDF();
    ~TProcAutoMDF() override;
    void FormCreate() override;

    plat::CheckBox ProcEna{this, "Enable Automatic Processing"};
    plat::GroupBox GroupBox1{this, "Auto MDF / MBF Directory"};
    plat::DriveComboBox DriveComboBox1{&GroupBox1};
    plat::DirectoryListBox DirectoryListBox1{&GroupBox1};
    plat::Button OKBut{this, "&Close"};

    // Wakes the processing thread (auto-reset); the main window's clock sets it every ten
    // seconds while the processing is enabled (a look while it is not finds nothing to do), and
    // so makes the window and its thread once it is.
    plat::Event hProcessMDF{false, false};
    plat::Event& hProcessEvent = hProcessMDF;
    TProcessMDF* ProcessThread = nullptr;

    void FormShow();
    void FormClose();
    void FormDestroy();
};

extern plat::Lazy_Form<TProcAutoMDF> ProcAutoMDF;
