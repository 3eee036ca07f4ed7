// The program-wide values the data core reads: directories, the data-format switches, the host
// version, the retrieval sources, and the mirrors of the synchronisation events. The
// configuration file fills them and the windows edit them. The main window is one (it inherits
// them, so its windows keep their names) and points the core at itself when it is made; a test
// or a batch run reads a default instance.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

struct Program_Settings {
    // ---- Directories (each ending with "/"; empty until the start made them)
    std::string ProgramDir;
    std::string DataDir;
    std::string CurrentDataDir;
    std::string TempDir;
    std::string QuicklooksDir;
    std::string ObstaclesDir;
    std::string CSDir;
    std::string RSDir;
    std::string MDFDir;
    std::string RetrievalDir;
    // Where the calibration windows' file dialogs start: the directory of the file chosen last.
    std::string LastFileDir;
    std::string AutoMDFDir;
    std::string CalibrationDir;

    // ---- Data formats written beside the binary files, and the concatenation of the archive
    std::int32_t GenNetCDF = 0;
    std::int32_t GenASCII = 0;
    std::int32_t SuppressBinary = 0;
    std::int32_t GenBUFR = 0;
    std::int32_t AutoConcatEnabled = 0;
    std::int32_t ConcatDeleteHours = 0;
    // The hourly files of a multi-day concatenation are deleted once joined (the concatenation
    // window's choice, read by the jobs on their own threads).
    std::atomic<bool> DeleteHourFiles{false};

    float HostVersion = 0;

    // Retrieval source of the LWP and IWV products (0 LWP, 1 IWV): set, the retrieval takes its
    // brightness temperatures from the spectrum; clear, from the sample.
    std::array<std::uint8_t, 20> RetrievalSource{};

    // ---- State the core leaves for the main window
    // A file access failed and its report waits for the main window.
    std::uint8_t AccessErrorPending = 0;
    // Synchronisation mirrors: 1 while the event is set, 0 while reset.
    std::array<std::uint8_t, 100> SyncEventState{};
};

// The settings in force: the main window's once it pointed the core at them, else a default
// instance.
Program_Settings& Current_Settings();
// nullptr: back to the default instance.
void Use_Settings(Program_Settings* settings);
