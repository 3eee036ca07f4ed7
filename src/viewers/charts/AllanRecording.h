// The recording of a receiver-stability run: the requested sample count as the window's edit
// bounds it, the ALN file name that a chosen path gives, and the growing ALN file itself. The
// recorder writes the header at the start and appends blocks of records where the counted
// records end, patching the count after each block; once finished (before the file is moved) it
// takes no further block, so a late block from the display thread can never start a headerless
// file. Blocks from the display thread and from the main thread are taken one at a time.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "viewers/charts/AllanEvaluation.h"

namespace allan {

constexpr std::int32_t Fewest_Samples = 100, Most_Samples = Most_Run_Records;

// The integer at the start of the text (0 when there is none), bounded to the run's range.
std::int32_t Samples_From_Text(const std::string& text);

// The folder (with its separator) and the ALN name (upper case, its extension made ".ALN", at
// most 300 characters) of a path chosen in the file dialog.
struct Chosen_File {
    std::string Folder, Name;
};
Chosen_File Aln_File_For(const std::string& path);

class Aln_Recorder {
  public:
    // Creates the file with the header of d (its records left out) and a count of 0; false when
    // it cannot be written (nothing is recording then). The file takes at most `most` records
    // (the run's requested samples): what arrives after them is no part of the run.
    bool Start(const std::string& path, const Aln_Data& header, std::int32_t most = Most_Samples);
    // Appends the records of block (channels as the header's; those beyond the most left out)
    // and patches the count; false when not recording, for a block of another channel count, or
    // when the write fails.
    bool Append(const Aln_Data& block);
    // Ends the recording: later appends are refused. Answers the records written.
    std::int32_t Finish();
    bool Recording() const;
    std::int32_t Records() const;

  private:
    mutable std::mutex lock_;
    std::string path_;
    std::int64_t header_bytes_ = 0;
    std::int32_t channels_ = 0, records_ = 0, most_ = 0;
    bool recording_ = false;
};

}  // namespace allan
