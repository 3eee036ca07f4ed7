/*
 * Drives a simulated measurement through a Road_Driver and boils the files it leaves down to text
 * that two runs can be compared by. The resets come before the launch and the settings before the
 * first package, since both shape what gets written. During the run the wait functions poll state
 * shared with the worker threads, so that a driver goes on only when those have caught up.
 * Afterwards Digests_Of reads the folder through Comparable_Bytes, and Differences sets two such
 * manifests side by side.
 */
#include "support/RoadScript.h"

#include <cstring>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <vector>

#include "base/ProgramSettings.h"
#include "export/PendingExports.h"
#include "export/THiddenVT9K.h"
#include "link/Radiometer.h"
#include "platform/Digest.h"
#include "products/common/CurrentSampleSettings.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "support/LinkTestSupport.h"
#include "support/TempDir.h"

namespace road {

namespace fs = std::filesystem;

sim::Instrument_Options Instrument_Options(const std::string& retrievalDir, const Road_Plan& plan) {
    sim::Instrument_Options o;
    o.Model = 3;
    o.Retrieval_Dir = retrievalDir;
    // Housekeeping, brightness temperatures, infrared, boundary-layer scan, surface sensors with
    // wind and detector voltages.
    o.Contents = 0x9868;
    // Sample_Interval and File_Period both take seconds: at the plan's defaults of 5 and 900 a
    // file spans 900 / 5 = 180 samples.
    o.Varying = true;
    o.Fast = true;
    o.Sample_Interval = plan.Interval_s;
    o.File_Period = plan.File_Period_s;
    return o;
}

void Use_Road_Settings(const Road_Plan& plan) {
    Program_Settings& s = Current_Settings();
    s.GenASCII = s.GenNetCDF = s.GenBUFR = 1;
    s.SuppressBinary = 0;
    CSSettings.CSEnabled = 1;
    CSSettings.OneSamplePerFile = 0;
    CSSettings.GenASCII = CSSettings.GenNetCDF = CSSettings.GenBUFR = 1;
    // The members are references so that the loop below writes into the windows' own fields; plain
    // values would change only the table.
    struct Product_Switch {
        std::int32_t& On;
        std::int32_t& Interval;
    };
    const Product_Switch products[] = {
        {LWPWin.CSEnabled, LWPWin.CSInterval}, {IWVWin.CSEnabled, IWVWin.CSInterval},
        {ATNWin.CSEnabled, ATNWin.CSInterval}, {BRTWin.CSEnabled, BRTWin.CSInterval},
        {HKDWin.CSEnabled, HKDWin.CSInterval}, {HPCWin.CSEnabled, HPCWin.CSInterval},
        {TPCWin.CSEnabled, TPCWin.CSInterval}, {TPBWin.CSEnabled, TPBWin.CSInterval},
        {BLBWin.CSEnabled, BLBWin.CSInterval}, {METWin.CSEnabled, METWin.CSInterval},
        {IRTWin.CSEnabled, IRTWin.CSInterval}};
    for (const Product_Switch& p : products) {
        p.On = 1;
        // Minutes here, while the plan's other two periods are in seconds.
        p.Interval = plan.CS_Interval_min;
    }
}

// The steps run in strict order and the first failure returns at once, so End is not called after
// a failed launch or package. Packages count from 0 with the launch's own: a plan of 720 makes 719
// pulses, and "package 1" names the first pulse.
bool Run(Road_Driver& driver, const Road_Plan& plan, std::string* failed) {
    const auto fail = [failed](const std::string& step) {
        if (failed) *failed = step;
        return false;
    };
    if (!driver.Launch()) return fail("the launch");
    // The launch fetched the first package.
    for (int k = 1; k < plan.Packages; ++k)
        if (!driver.Pulse()) return fail("package " + std::to_string(k));
    if (!driver.End()) return fail("the end");
    return true;
}

// The file name is appended directly, so programDir must end in a slash. Removing a file that does
// not exist is no error, which makes the first run of a process pass too.
void Forget_Earlier_Runs(const std::string& programDir) {
    fs::remove(programDir + "LWP.OFF");
    RAD.IRR_Count = {0, 0};
    HKDWin.LV0_IRR_Temp = {-100.0f, -100.0f};
    HKDWin.LV0_Env_Temp = HKDWin.LV0_Pressure = HKDWin.LV0_Humidity = 0;
}

void Empty_Run_Folders() {
    const Program_Settings& s = Current_Settings();
    for (const std::string& dir : {s.DataDir, s.TempDir, s.CSDir}) {
        // Removing the whole tree and making it again also covers a folder that does not exist
        // yet.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
}

bool Utility_Idle() {
    return linktest::PumpUntil([] {
        // Flag and counters are read under one lock so that they belong to the same moment. Equal
        // counters alone could still leave the last command in progress, and the flag alone could
        // miss one just posted.
        std::lock_guard<std::mutex> lock(RAD.UtilityLock[0]);
        return RAD.UtilityIdle[0] && RAD.UtilityReadCount[0] == RAD.UtilityWriteCount[0];
    });
}

bool Level2_Done() {
    // Both conditions must hold in the same poll: no package marked busy and the level-2 event
    // set.
    return linktest::PumpUntil([] { return RAD.Package_Busy[0] == 0 && RAD.hSyncLevel2[0].IsSet(); });
}

bool Exports_Done() {
    return linktest::PumpUntil(
        [] {
            // Both start as true, so a query that left its flag untouched would count as still
            // active and prolong the wait.
            bool jobs = true, lists = true;
            HiddenVT9K->Jobs_Active(jobs);
            HiddenVT9K->List_Conversion_Active(lists);
            return !jobs && !lists && HiddenVT9K->Queue_Empty() && pending_exports::Listed().empty();
        },
        pending_exports::EndBoundMs);
}

namespace {

// Looks at the last dot only and minds the case: "a.BUF" matches, "a.buf" and "a.BUF.tmp" do not.
bool Is_Bufr(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos && name.compare(dot, std::string::npos, ".BUF") == 0;
}

}  // namespace

// Walks the file message by message, since one file may hold several, and stops at the first place
// that does not begin with "BUFR" or has too few bytes left. Bytes from there on are compared as
// they are.
std::string Comparable_Bytes(const std::string& name, std::string bytes) {
    if (!Is_Bufr(name)) return bytes;
    // Section 0 (8 octets: "BUFR", the 24-bit length, the edition), then section 1 of edition 3,
    // whose octets 13 to 17 are the year of the century, month, day, hour and minute.
    constexpr std::size_t Stamp_At = 8 + 12, Stamp_Octets = 5, Smallest = 8 + 18 + 4;
    std::size_t at = 0;
    while (at + Smallest <= bytes.size() && bytes.compare(at, 4, "BUFR") == 0) {
        const auto octet = [&](std::size_t i) {
            // Through unsigned char, because a plain char of 0x80 or more may be negative and
            // would spoil the length when widened.
            return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + i]));
        };
        // Highest octet first: 0, 1, 44 give 1 * 256 + 44 = 300.
        const std::size_t length = octet(4) << 16 | octet(5) << 8 | octet(6);
        std::memset(bytes.data() + at + Stamp_At, 0, Stamp_Octets);
        // A length of 0 would keep the loop on the same message for ever, so anything below the
        // smallest message ends the walk.
        if (length < Smallest) break;
        at += length;
    }
    return bytes;
}

// The error code takes the place of exceptions: a folder that cannot be opened yields an empty
// manifest.
Manifest Digests_Of(const std::string& dir) {
    Manifest m;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string path = it->path().string();
        const std::string name = it->path().lexically_relative(dir).generic_string();
        m[name] = plat::Sha256Hex(Comparable_Bytes(name, testsupport::ReadFileBytes(path)));
    }
    return m;
}

// The map keeps its paths sorted, so equal manifests give equal text whatever order the folder was
// read in.
std::string Manifest_Text(const Manifest& manifest) {
    std::string text;
    for (const auto& [name, digest] : manifest) text += digest + "  " + name + "\n";
    return text;
}

// Splits at the first double space, so a path may itself contain spaces. Blank lines, lines
// starting with '#' and lines without the gap are skipped; if a path comes twice, the later digest
// stays.
Manifest Parse_Manifest(const std::string& text) {
    Manifest m;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t gap = line.find("  ");
        if (line.empty() || line[0] == '#' || gap == std::string::npos) continue;
        m[line.substr(gap + 2)] = line.substr(0, gap);
    }
    return m;
}

// The first pass finds what is missing or changed, the second what is new. Expected {a:1, b:2}
// against found {b:3, c:4} reports "missing a", "changed b" and "new c", in that order.
std::string Differences(const Manifest& expected, const Manifest& found) {
    std::string report;
    for (const auto& [name, digest] : expected) {
        const auto f = found.find(name);
        if (f == found.end())
            report += "missing " + name + "\n";
        else if (f->second != digest)
            report += "changed " + name + "\n";
    }
    for (const auto& [name, digest] : found)
        if (!expected.count(name)) report += "new " + name + "\n";
    return report;
}

}  // namespace road
