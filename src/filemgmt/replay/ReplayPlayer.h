// The replay's steps and its pacing thread. Each step either scans the source directory (at
// most once every 10 s while no file is open) or hands the records of the next sample time on as
// one data package; a sample of a new hour opens new hourly files. The thread steps every
// 1000 / speed ms, and can be halted, continued and terminated at any time; a speed change takes
// effect at the next tick.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "filemgmt/replay/ReplayPackage.h"
#include "filemgmt/replay/ReplaySourceWalk.h"
#include "platform/Sync.h"
#include "platform/Thread.h"

namespace replay {

// What the steps hand their packages to, and what they ask of the program around them.
struct Player_Links {
    // Takes one package (the master's data-package thread parses and hands it on) and the
    // sample it was made of.
    std::function<void(const std::vector<std::uint8_t>&, const Replay_Sample&)> Hand_Package;
    // The channel layout RAD is configured with.
    std::function<Package_Layout()> Layout;
    // The package thread still counts an earlier period as new.
    std::function<bool()> File_Info_Pending;
    // Seconds of a steady clock, for the pacing of the scans.
    std::function<std::int64_t()> Now;
    // The access log.
    std::function<void(const std::string&)> Log;
    // The package thread and the level-2 cycle have taken the last package (none: always);
    // a tick that comes before is dropped, so that no sample overwrites one still in work.
    std::function<bool()> Ready;
};

enum class Step_Result { Scanning, Handed, Refused };

class Replay_Steps {
  public:
    Replay_Steps(Source_Walk walk, Player_Links links);
    Step_Result Step();
    // The program around is ready for the next package.
    bool Ready() const { return !links_.Ready || links_.Ready(); }
    // Every file still open is set aside as played (terminate); nothing is deleted.
    void Finish();
    Sample_Time Clock() const { return walk_.Clock(); }
    std::int32_t Handed_Count() const { return handed_; }
    // The sample time handed last; 0 before the first.
    Sample_Time Last_Handed_Time() const { return last_handed_time_; }

  private:
    Replay_Sample Collect(Sample_Time t);
    // The surface-sensor record in force at the sample's time, and the flash memory last recorded.
    void Add_Surface(Replay_Sample& s);
    void Log(const std::string& message) const;
    Source_Walk walk_;
    Player_Links links_;
    // The last surface-sensor record handed on (kept: its file may be set aside meanwhile).
    MET_Record last_surface_{};
    std::int32_t last_surface_quantities_ = 0;  // 0: none handed yet
    std::int32_t flash_free_ = 0;
    // The blocks already named in the log as not fitting the channel set.
    std::uint16_t logged_misfits_ = 0;
    std::int64_t last_scan_ = 0;
    bool scanned_ = false;
    std::int32_t last_hour_ = -1;
    std::int32_t handed_ = 0;
    Sample_Time last_handed_time_ = 0;
};

// The interval between two steps at a speed factor (1 to 200).
std::uint32_t Tick_Interval_Ms(std::int32_t speed);

class Replay_Thread : public plat::Thread {
  public:
    explicit Replay_Thread(Replay_Steps steps, std::int32_t speed);
    void Halt();
    void Continue();
    bool Halted() const { return halted_.load(); }
    void Set_Speed(std::int32_t speed);
    // Steps taken so far (for the window's phase).
    std::int32_t Steps_Taken() const { return steps_taken_.load(); }
    // Samples handed on so far, and the time of the last.
    std::int32_t Handed() const { return handed_.load(); }
    Sample_Time Last_Time() const { return last_time_.load(); }
    std::atomic<Step_Result> Last_Result{Step_Result::Scanning};
    void WakeForTerminate() override { wake_.Set(); }

  protected:
    void Execute() override;

  private:
    Replay_Steps steps_;
    std::atomic<std::int32_t> speed_;
    std::atomic<bool> halted_{false};
    std::atomic<std::int32_t> steps_taken_{0};
    std::atomic<std::int32_t> handed_{0};
    std::atomic<Sample_Time> last_time_{0};
    plat::Event wake_{false, false};
};

}  // namespace replay
