// The level-2 files of one measurement base name, made in the background: every product that the
// loaded retrieval set and the level-1 files of that name allow, each by the same file
// transformation the window runs, so a file made here equals the one the window makes from the
// same source with the same retrieval. The boundary-layer profile comes before the tropospheric
// one, so the composite profile can follow it, and both before the humidity profile, whose
// relative-humidity block needs a temperature profile when it has no retrieval of its own (the
// stability indices follow both). The liquid water path differs from the window's only by the
// clear-sky offset learnt over the run. Then come the files that follow the level-1 files sample
// by sample (spectrum, Tmr attenuation, cloud base height; see BatchSpectra.h) and the liquid
// water profile, made by the window's own writer from the cloud base and the liquid water path.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "level2/Level1Transformation.h"
#include "level2/O2LineShift.h"

class Batch_Retrievals;

namespace batch {

// One base name found in a directory, with the level-1 files that exist for it.
struct Base_Item {
    std::string Directory;  // ending in "/"
    std::string Base;       // the file name less its extension
    bool HasBRT = false, HasBLB = false, HasMET = false, HasIRT = false;
    std::int64_t Size = 0;  // bytes of the level-1 file it was found by
};

// What the panel and the measurement definition give a run.
struct Batch_Config {
    std::string BaseName;  // output prefix ("_" already replaced by "-"); empty for none
    int Int_TPT = 1, Int_Hum = 1, Int_IWV = 1, Int_LWP = 1;
    o2shift::Shifts O2_Shifts{};
};

struct Batch_Result {
    std::vector<std::string> Files;     // product files stored, follow-ups included
    std::vector<std::string> Messages;  // refusals and notes, one line each
    bool Broken = false;                // a stop request ended the base name
};

// The output base: d + BaseName + "-" + b, or d + b without a base name.
std::string Output_Base(const Base_Item& item, const Batch_Config& config);

// The output base a run writes under: Output_Base when none of the level-2 files a run writes
// exists under it, else the first free one of d + [BaseName + "-"] + "L2" + ["-2" ... "-99"] +
// "-" + b (Beside_Existing set); an empty Base when every one is taken. Prefix_Length is what the
// radiosonde-style export cuts off the file name to find the level-1 sensor file.
struct Output_Choice {
    std::string Base;
    std::int32_t Prefix_Length = 0;
    bool Beside_Existing = false;
};
Output_Choice Free_Output_Base(const Base_Item& item, const Batch_Config& config);

// Writes every level-2 file of one base name. The retrievals are the caller's own (one set per
// worker thread); a stop request ends the product in progress without a file. The liquid water
// path takes off the clear-sky offset that lwpOffset learns, over the base names the caller
// hands it in turn (none: no offset). buffers: the caller's, kept over its base names (none: the
// base name's own). The stored files are then handed to the radiosonde-style export.
Batch_Result Generate_LV2_Files(Batch_Retrievals& retrievals, const Base_Item& item,
                                const Batch_Config& config, const std::atomic<bool>* stop,
                                lwp_offset::Learner* lwpOffset = nullptr,
                                transform::Reused_Buffers* buffers = nullptr);

// The base names of one directory: every BRT file with its BLB, MET and IRT companions, or, in a
// directory without BRT files, every BLB file alone.
std::vector<Base_Item> Base_Names(const std::string& directory);

}  // namespace batch
