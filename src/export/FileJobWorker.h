// What the workers of the file job hub's slots share: a long-lived thread that sleeps on its
// slot's event, takes the job the hub has handed over, runs it and sleeps again. After each job
// the refused jobs of the hub's callers are offered again, since a slot has just become free.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "files/Files.h"
#include "platform/Sync.h"
#include "platform/Thread.h"

class Conversion_Tally;
class THiddenVT9K;

class File_Job_Worker : public plat::Thread {
  public:
    // The thread is named namePrefix + "-NN-Thread" with the slot number.
    File_Job_Worker(THiddenVT9K& hub, int slot, plat::Event& wake, const char* namePrefix);

    // Hands a job over; the hub calls it under its lock, then wakes the worker. A job of a list
    // conversion brings the list's tally, which learns the job's outcome when it has ended.
    void Take_Job(const std::string& fileName, std::uint8_t kind,
                  std::shared_ptr<Conversion_Tally> tally = nullptr);
    void WakeForTerminate() override { wake_.Set(); }

    const int Slot;

  protected:
    void Execute() override;
    // Runs one job to its end, its names removed from the hub's list and its slot freed.
    virtual void Run_Job(const std::string& fileName, std::uint8_t kind) = 0;
    // What the job in hand made of its file, for the tally of a list conversion (a job that
    // sets nothing counts as refused).
    void Set_Outcome(Export_Outcome outcome) { outcome_ = outcome; }
    // Ends the thread after the job in hand. Each worker class calls it in its destructor, while
    // its Run_Job can still be called.
    void Stop();
    // Waits while another opener holds the file, testing every 100 ms. False when the hub's
    // limit for a file in use has passed (logged under routine) or the program ends meanwhile.
    bool Wait_Until_Free(const std::string& fileName, const char* routine);

    THiddenVT9K& hub_;

  private:
    plat::Event& wake_;
    // Written by the hub under its lock, taken by the worker under the same lock.
    std::string fileName_;
    std::uint8_t kind_ = 0;
    std::shared_ptr<Conversion_Tally> tally_;
    bool pending_ = false;
    Export_Outcome outcome_ = Export_Outcome::Refused;  // the worker's own, for the job in hand
};
