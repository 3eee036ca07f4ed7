// The batch files of one base name that follow its level-1 files sample by sample: the
// spectrum of the spectral retrieval (SPC) and, when no attenuation retrieval is loaded, the
// attenuation of every channel from the Tmr table (ATN) and of every spectrum channel (ATS). The
// attenuation needs the surface sensors: it starts with the first sample at or after the first
// MET record, and each sample takes the latest MET record at or before its time. Each file is
// built in memory and stored under a temporary name renamed into place when complete; a product
// without a record leaves no file.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "level2/BatchGeneration.h"

class Batch_Retrievals;

namespace batch {

struct Spectra_Result {
    std::vector<std::string> Files;
    std::vector<std::string> Messages;
    bool Broken = false;
};

// The cloud base height file (CBH): for every infrared sample the height at which the level-2
// cycle's rule finds its sky temperature in the temperature profile of the base name (composite,
// else tropospheric, else boundary layer), the latest profile at or before the sample; samples
// before the first profile get no record.
Spectra_Result Cloud_Base_File(const Base_Item& item, const std::string& o, const std::atomic<bool>* stop);

// o is the output base (Output_Base); the level-1 files are item's.
Spectra_Result Spectral_Files(Batch_Retrievals& retrievals, const Base_Item& item, const std::string& o,
                              const Batch_Config& config, const std::atomic<bool>* stop);

}  // namespace batch
