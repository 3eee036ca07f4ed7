// The radiosonde-style export thread: sleeps until the file store hands it exports and performs
// them one after another, in the order they came. Each export of a completed period is listed in
// the journal of pending exports from when the thread sees it waiting until it has been written.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/Thread.h"

class Files;

class TRAOBs : public plat::Thread {
  public:
    explicit TRAOBs(Files& store);
    // Stops and joins the thread while the objects it uses still exist.
    ~TRAOBs() override;

    void WakeForTerminate() override;

    // Number of export requests taken so far.
    int Requests_Taken() const { return requests_.load(); }

    // The value of a profile at height h (metres) by linear interpolation between its n levels
    // (altitudes alt ascending), held constant beyond both ends.
    static float interpolate_Profile(std::int32_t h, std::int32_t n, const std::int32_t* alt,
                                     const float* val);

  protected:
    void Execute() override;

  private:
    // Writes the export files of the waiting requests.
    void Export_Pending();
    // Lists the requests that wait for the thread in the journal of pending exports, so that an
    // end before they have run leaves them for the next start.
    void List_Waiting_Requests();

    Files& store_;
    std::atomic<int> requests_{0};
};
