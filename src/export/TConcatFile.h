// The worker of one concatenation slot of the hidden job window. It sleeps on its slot's event;
// each job appends an hourly data file to its daily file, or makes it the daily file when there
// is none yet, and then frees the slot.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Sync.h"
#include "platform/Thread.h"

class THiddenVT9K;

class TConcatFile : public plat::Thread {
  public:
    TConcatFile(THiddenVT9K& hub, int slot, plat::Event& wake);
    // Ends the worker (after the job in hand) before its members go.
    ~TConcatFile() override;

    // Hands a job over; the hub calls it under its lock before it wakes the worker.
    // mode: 1 archive concatenation, 2 multi-file concatenation.
    void Take_Job(const std::string& fileName, std::uint8_t mode);
    void WakeForTerminate() override { wake_.Set(); }

    const int Slot;

  protected:
    void Execute() override;

  private:
    void Run_Job(const std::string& hourly, std::uint8_t mode);
    // Waits while another opener holds the daily file; false when the program ends meanwhile.
    bool Wait_Until_Free(const std::string& daily);
    // The first hourly file of a day becomes the daily file.
    bool Start_Daily_File(const std::string& hourly, const std::string& daily);
    bool Delete_Hourly_Wanted(std::uint8_t mode) const;

    THiddenVT9K& hub_;
    plat::Event& wake_;
    // Written by the hub under its lock, taken by the worker under the same lock.
    std::string fileName_;
    std::uint8_t mode_ = 0;
    bool pending_ = false;
};
