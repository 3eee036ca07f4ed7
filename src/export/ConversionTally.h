// What became of the files of one list conversion (or of one kind of conversion over a whole
// directory walk): converted, skipped (the export exists already, not a data file, or no such
// export for the file) and refused (the reason is in the file log). The list conversion counts
// what it skips; the worker that ran a job counts its outcome, so the list can wait until every
// job it handed over has ended before it says how many were converted.
#pragma once

#include <cstdint>
#include <mutex>

#include "files/Files.h"

struct Conversion_Counts {
    std::int32_t Converted = 0;
    std::int32_t Skipped = 0;
    std::int32_t Refused = 0;
    bool operator==(const Conversion_Counts&) const = default;
};

class Conversion_Tally {
  public:
    // Called by the hub when it hands a job of the list to a worker.
    void Job_Handed();
    // Called by the worker when the job has ended.
    void Job_Ended(Export_Outcome outcome);
    void Add_Skipped(std::int32_t files);

    // True while no job handed over is still running.
    bool Settled() const;
    Conversion_Counts Counts() const;

  private:
    mutable std::mutex lock_;
    Conversion_Counts counts_;
    std::int32_t running_ = 0;
};
