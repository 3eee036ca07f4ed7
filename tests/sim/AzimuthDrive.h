// A simulated external azimuth drive controller: the ASCII register protocol ("BOOT?", "OR:",
// "OW:") on its own line at its own baud rate. It homes when told, moves to a target in steps of
// one degree per position read, and reports the status bits the host watches.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim/Engine.h"

namespace sim {

class AzimuthDrive {
  public:
    explicit AzimuthDrive(int baud = 19200);
    ~AzimuthDrive();
    // Serves the drive on an in-process port "COM<number>" of this process.
    void AttachPort(int number);
    // Serves it on a given line (the standalone simulator's second pseudo-terminal).
    void Serve(std::unique_ptr<DeviceIo> io);
    void Stop();

    // State the tests read and set (under the mutex).
    std::mutex Mutex;
    int Baud;
    std::int32_t Counts = 0;  // actual position, counts
    std::int32_t Target = 0;  // register 0124
    std::int32_t Speed = 0;   // register 0125
    bool Referenced = false;
    int Homings = 0, Moves = 0;
    std::int32_t PosZ = 1, PosN = 10, VelZ = 3, VelN = 2;  // 6553.6 counts per degree
    std::vector<std::string> Lines;                        // every line received
    // Fault: a controller that answers late. Of the reads of LateRegister, the one after
    // LateSkip reads answered in time is answered only once the host has given up waiting for
    // it: as the host's next line arrives, or a moment later when none comes. -1: none.
    std::string LateRegister;
    int LateSkip = -1;

    // The reply to one line, without its carriage return; empty for no reply.
    std::string Answer(const std::string& line);

  private:
    void Run();
    // Whether the drive waits for the host with nothing of the host's left to take.
    bool Waiting_For_Host() const;
    // Whether the reply to this line is held back (the fault above).
    bool Answers_Late(const std::string& line);
    // Sends the held reply once the host has given up waiting for it.
    void Send_Late_Reply();
    void End_Thread();
    std::unique_ptr<DeviceIo> io_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> busy_{false};
    std::string held_;                            // a reply held back, sent late
    std::atomic<bool> holding_{false};            // held_ waits to be sent
    std::atomic<std::int64_t> heldAt_{0};         // the host's give-up count when it was held
    mutable std::atomic<bool> hostWaits_{false};  // the host waits again since it gave up
    int port_ = -1;
};

}  // namespace sim
