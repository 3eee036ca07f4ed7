/*
 * One lock covers the running count and the outcome counts, so once Settled is true, Counts
 * includes every ended job.
 */
#include "export/ConversionTally.h"

// Must come before the job's Job_Ended, which could otherwise take running_ from 1 to 0 while
// another job still runs.
void Conversion_Tally::Job_Handed() {
    std::lock_guard<std::mutex> guard(lock_);
    ++running_;
}

void Conversion_Tally::Job_Ended(Export_Outcome outcome) {
    std::lock_guard<std::mutex> guard(lock_);
    --running_;
    switch (outcome) {
        case Export_Outcome::Written:
            ++counts_.Converted;
            break;
        case Export_Outcome::Passed_Over:
            ++counts_.Skipped;
            break;
        case Export_Outcome::Refused:
            ++counts_.Refused;
            break;
    }
}

void Conversion_Tally::Add_Skipped(std::int32_t files) {
    std::lock_guard<std::mutex> guard(lock_);
    counts_.Skipped += files;
}

bool Conversion_Tally::Settled() const {
    std::lock_guard<std::mutex> guard(lock_);
    return running_ == 0;
}

Conversion_Counts Conversion_Tally::Counts() const {
    std::lock_guard<std::mutex> guard(lock_);
    return counts_;
}
