// Services of neighbouring parts of the program that the acquisition threads call at the
// start of a measurement and after a calibration.
#pragma once

#include <cstdint>
#include <functional>

namespace acquisition {

// Appends the slot's latest calibration results in RAD to its calibration log: kind 0 gain,
// 1 noise calibration, 3 sky tipping (sub-kind: the sky-tipping state). The calibration log
// writer installs itself here; without one nothing is logged.
extern std::function<void(int kind, int subKind, std::int32_t sampleTime, int slot)> Calibration_Log;
inline void update_log_file(int kind, int subKind, std::int32_t sampleTime, int slot) {
    if (Calibration_Log) Calibration_Log(kind, subKind, sampleTime, slot);
}

// Closes the current file period of every product whose file is written: the pending samples
// are appended and the temporary files get their dated names.
void Store_Temporary_Files();

}  // namespace acquisition
