// The level-1 to level-2 file transformation: one stored brightness-temperature file (BRT, SPC,
// or a water-vapour or oxygen line file) becomes one product file (LWP, IWV, ATN, HPC, TPC) with
// the retrieval of the chosen product slot, its surface-sensor (MET) and infrared (IRT)
// companions read in step with the samples. Samples are graded by the transformation's spectral
// quality checks, averaged over the integration count and written in the product's layout.
//
// The source is only read: an interference repair changes the values in memory and in the
// product file, never the stored brightness temperatures. The product is built in memory, written
// under a temporary name beside its final one and renamed only when it is complete, so a break
// or a failure leaves no half file. Every run ends with one message for the user.
//
// The transformation window, its automatic thread and the batch generation all call this: one
// file or a list, with a progress callback and a break flag.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "level2/ClearSkyOffset.h"
#include "level2/O2LineShift.h"

class Retrieval_Evaluator;

namespace transform {

// Memory a worker keeps from one file to the next: the level-1 source's bytes and the block of
// records on its way to the product file. Taken anew for each file, buffers of this size are
// mapped, faulted in page by page and unmapped again, and each unmapping stops every core the
// program runs on to drop the pages from its tables.
struct Reused_Buffers {
    std::string Source;
    std::string Records;
};

struct Settings {
    int Product_Slot = 1;  // 0 LWP, 1 IWV, 2 ATN, 3 HPT, 4 TPT
    int Integration = 1;   // samples per written record
    bool Remove_Interference = false;
    bool Remove_Low_Quality = false;         // "Remove Low Quality"
    bool Remove_Medium_Low_Quality = false;  // "Remove Medium / Low Q."
    // Humidity profiles: a relative-humidity retrieval (slot 6) is loaded beside the humidity one,
    // and its profiles go into the file's relative-humidity block.
    bool Relative_Humidity_Retrieval = false;
    o2shift::Shifts O2_Shifts{};
    // Liquid water path: the clear-sky offset learnt from the samples and taken off each (the
    // batch transformation's; the window's transformation has none).
    lwp_offset::Learner* LWP_Offset = nullptr;
    // The caller's buffers, kept over the files it transforms (none: each list of files keeps its
    // own from one file to the next).
    Reused_Buffers* Buffers = nullptr;
};

// Companion mask bits.
constexpr int Needs_MET = 0x1;
constexpr int Needs_IRT = 0x2;

struct Job {
    Job() = default;
    Job(std::string met, std::string irt, std::string source, std::string output, int companions,
        std::string olc = {})
        : MET(std::move(met)),
          IRT(std::move(irt)),
          Source(std::move(source)),
          Output(std::move(output)),
          Companions(companions),
          OLC(std::move(olc)) {}
    std::string MET, IRT;  // companion names, used when the mask asks for them
    std::string Source;    // the level-1 file
    std::string Output;    // the product's name: cut at its first "." behind the folder
    int Companions = 0;
    // The oxygen-line file whose channels complete a water-vapour line source (empty: none).
    std::string OLC;
};

enum class Outcome {
    Stored,
    Source_Missing,
    Source_Refused,  // not a level-1 file, too many channels, or no samples
    MET_Missing,
    IRT_Missing,
    Output_Failed,
    Nothing_Kept,  // no sample gave a value (every one passed over): nothing stored
    Broken         // the break flag was set: nothing stored
};

struct Result {
    Outcome What = Outcome::Source_Missing;
    std::string Product_File;  // the stored file's name (Stored only)
    std::string Message;       // the line for the window's message panel
    std::int32_t Records = 0;
    // Records the quality filter rejected (each written with the last accepted record's values);
    // the message and the log say how many.
    std::int32_t Rejected = 0;
    // Made from the product file: the composite temperature profile (TPC with a TPB beside it).
    std::vector<std::string> Further_Files;
    // What the follow-up files could not do ("Corresponding TPB file is empty!| |No Samples").
    std::vector<std::string> Notes;
};

// Called after every block of samples and at the end of each file: file index and count, samples
// done and samples of that file.
using Progress =
    std::function<void(std::size_t file, std::size_t files, std::int64_t done, std::int64_t samples)>;

class File_Transformation {
  public:
    // The evaluator's set holds the product's retrieval; the caller holds its lock for the run.
    File_Transformation(Retrieval_Evaluator& evaluator, const Settings& settings);

    Result Transform(const Job& job, const Progress& progress = {},
                     const std::atomic<bool>* breakFlag = nullptr) const;
    // The files one after the other; a break ends the list at the file it interrupted.
    std::vector<Result> Transform_All(std::span<const Job> jobs, const Progress& progress = {},
                                      const std::atomic<bool>* breakFlag = nullptr) const;

    // The product file's name: the output name cut before the first "." behind its last folder
    // separator, with the product's extension.
    static std::string Output_Name(const std::string& output, int slot);
    // Samples per record of an integration combo box text ("       10 sec     " gives 10; 0 gives 1).
    static int Integration_Of(const std::string& text);

  private:
    Retrieval_Evaluator& evaluator_;
    Settings settings_;
};

// The stability-index file of a humidity or temperature profile file is made by the temperature
// viewers' stability computation, which installs its maker where it is defined: the maker gives
// the name of the file it wrote, or an empty name. Without one no stability file is made.
using Stability_File_Maker = std::string (*)(const std::string& profileFile);
void Install_Stability_File_Maker(Stability_File_Maker maker);

}  // namespace transform
