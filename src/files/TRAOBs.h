// The radiosonde-style export thread: sleeps until the file store hands it an export, performs
// it and frees the hand-over for the next one.
#pragma once

#include <atomic>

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

  protected:
    void Execute() override;

  private:
    // Writes the export file of the pending request.
    void Export_Pending();

    Files& store_;
    std::atomic<int> requests_{0};
};
