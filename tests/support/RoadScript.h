// A measured hour of the simulated radiometer, as a script that any way of running the instrument
// can follow: the instrument set up with every sensor block and every product it makes, the
// settings under which the program writes every kind of file it has (data files, their exports,
// the current-sample files), and a driver for the steps that differ between the ways of running
// (the launch, one package, the end). What the run leaves in DATA is summed up as the SHA-256 of
// each file, with the octets that carry the wall clock masked, so that two runs of the script
// compare as two lists of digests.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "sim/InstrumentOptions.h"

namespace road {

// One simulated hour. At one package a second it took some 40 s in the sanitizer build on an idle
// machine and twice that on a busy one, so the hour is sampled every 5 s: the same file periods and
// current-sample intervals in a fifth of the packages.
struct Road_Plan {
    int Packages = 720;
    int Interval_s = 5;        // sample time between two packages
    int File_Period_s = 900;   // the instrument starts a new file every quarter of an hour
    int CS_Interval_min = 10;  // the current-sample files of every product
};

class Road_Driver {
  public:
    virtual ~Road_Driver() = default;
    // The measurement launched and its first package fetched, the program's own pulse stopped.
    virtual bool Launch() = 0;
    // The next package fetched and handled; false when it did not come.
    virtual bool Pulse() = 0;
    // The measurement ended, every file of it closed and converted.
    virtual bool End() = 0;
};

// ---- What every way of running the script shares
// Each run starts as the program's first: no liquid-water offset learnt by an earlier run, no
// infrared channel count of an earlier connection, and none of the level-0 sensor values an
// earlier measurement ended with (a sample without them carries the last ones on). The level-2
// thread must be ended before (the caller starts it afresh).
void Forget_Earlier_Runs(const std::string& programDir);
// The data, temporary and current-sample folders, emptied of what an earlier run of this process
// left (a repeated run starts from the same folders).
void Empty_Run_Folders();
// The utility thread has sent every command posted to the master.
bool Utility_Idle();
// As at the instrument's own pace: the level-2 cycle of a sample has ended before the next
// sample comes, so that where a sample's products go never depends on the machine's speed.
bool Level2_Done();
// Every export the closed files are owed has run (a netCDF job refused while another ran is owed
// until it is taken again).
bool Exports_Done();

// A driver whose pulse is one package fetched and handled (cycle) and its sample's level-2 cycle.
class Paced_Driver : public Road_Driver {
  public:
    explicit Paced_Driver(std::function<bool()> cycle) : cycle_(std::move(cycle)) {}
    bool Pulse() override { return cycle_() && Level2_Done(); }

  protected:
    // The launch's commands have gone out; then its first package.
    bool First_Package() { return Utility_Idle() && Pulse(); }

  private:
    std::function<bool()> cycle_;
};

// The simulated instrument of the road: model 3 on fast samples with every sensor, values that
// follow the simulated day, and the retrievals written into retrievalDir so that every column,
// profile and stability product is made.
sim::Instrument_Options Instrument_Options(const std::string& retrievalDir, const Road_Plan& plan);
// The program's settings of the road: binary, ASCII, netCDF and BUFR files, and current-sample
// files of every product at the plan's interval.
void Use_Road_Settings(const Road_Plan& plan);
// Launch, the plan's packages, End; false (with the step in *failed) at the first step that did
// not complete.
bool Run(Road_Driver& driver, const Road_Plan& plan, std::string* failed);

// ---- The digests
using Manifest = std::map<std::string, std::string>;  // path below the folder -> SHA-256

// The bytes of a file as they are compared: a BUFR file with the conversion date and time of
// section 1 of every message zeroed (the wall clock at the conversion); every other file as it is.
std::string Comparable_Bytes(const std::string& name, std::string bytes);
// Every file below dir, by its path relative to dir ('/' separated).
Manifest Digests_Of(const std::string& dir);
// One line a file: the digest, two spaces, the path (the form of the usual checksum tools).
std::string Manifest_Text(const Manifest& manifest);
Manifest Parse_Manifest(const std::string& text);
// The differences, one line each ("changed", "missing", "new"); empty when the two agree.
std::string Differences(const Manifest& expected, const Manifest& found);

}  // namespace road
