// The conversion jobs' test fixture: a hub of its own beside the program's (HiddenVT9K, which the
// end of a file period and the current-sample files hand their jobs to), the stand-in job files,
// and the file log's messages that tell what ran on which file. The job files are no data files,
// so each export leaves its refusal in the log.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/ProgramSettings.h"
#include "export/THiddenVT9K.h"
#include "files/FileTestSupport.h"
#include "files/Files.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace conversion_jobs {

using testsupport::WriteFileBytes;

// The ASCII export refuses the stand-in files, which hold no data file's code, with this entry.
inline constexpr const char* ASCII = "ASCII export: not converted, its file code is not that of a data file";
inline constexpr const char* CurrentASCII =
    "ASCII export of a current-sample file: not converted, its file code is not that of a data file";
// The fixtures hold the four octets "data", which carry no data-file code.
inline constexpr const char* BUFR = "BUFR export: not converted, it carries no data-file code (1635017060)";
inline constexpr const char* NetCDF = "netCDF export: not converted, its file code has no netCDF layout";
inline constexpr const char* Split =
    "Water-vapour-line and oxygen-line split: not split, its file code is not one of the layout's";
inline constexpr const char* GivenUp = "the job on this file was given up";

inline bool Eventually(const std::function<bool()>& condition, int timeoutMs = 10000) {
    return plat::Application::Instance().ProcessUntil(condition, timeoutMs);
}

// The messages of the log's entries on the file, oldest first.
inline std::vector<std::string> Logged_For(const std::string& file) {
    std::vector<std::string> messages;
    const std::string head = "File: " + file + "\r\n";
    for (const std::string& entry : filetest::LogEntries()) {
        const std::size_t at = entry.find("\r\n" + head);
        if (at == std::string::npos) continue;
        const std::size_t start = at + 2 + head.size();
        messages.push_back(entry.substr(start, entry.find("\r\n", start) - start));
    }
    return messages;
}

class Conversion_Jobs_Fixture : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = testsupport::FreshDir("conversionjobs");
        plat::fs::DeleteFile(filetest::LogPath());
        saved = {Current_Settings().GenASCII, Current_Settings().GenBUFR, Current_Settings().GenNetCDF};
    }
    void TearDown() override {
        Release_All();
        EXPECT_TRUE(Idle(hub));
        EXPECT_TRUE(Idle(*HiddenVT9K));
        Current_Settings().GenASCII = saved[0];
        Current_Settings().GenBUFR = saved[1];
        Current_Settings().GenNetCDF = saved[2];
    }
    std::string Put(const std::string& name) {
        WriteFileBytes(dir + name, "data");
        return dir + name;
    }
    static std::uint8_t Queue(THiddenVT9K& on, const std::string& file, std::uint8_t kind) {
        std::uint8_t flags = 0xFF;
        on.Queue_File_Job(file, kind, flags);
        return flags;
    }
    std::uint8_t Queue(const std::string& file, std::uint8_t kind) { return Queue(hub, file, kind); }
    // Holds a file open, as another opener does: a job on it waits.
    void Hold(const std::string& file) { held.push_back(FileStore.safe_open("test", file, "rb")); }
    void Release_All() {
        for (int h : held) FileStore.safe_close(h);
        held.clear();
    }
    static bool Busy(THiddenVT9K& on) {
        bool active = false;
        on.Jobs_Active(active);
        return active;
    }
    // Every job finished, its names gone and no refused job left waiting.
    static bool Idle(THiddenVT9K& on) {
        return Eventually([&on] { return !on.Jobs_Waiting_Or_Active() && on.Queue_Empty(); });
    }

    THiddenVT9K hub;
    std::string dir;
    std::vector<int> held;
    std::array<std::int32_t, 3> saved{};
};

}  // namespace conversion_jobs
