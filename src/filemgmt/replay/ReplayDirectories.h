// Which source and target directories a replay may use. The replay moves the files it has played
// out of its source directory and writes new hourly files into its target directory, so the two
// must be apart from each other and from the directory a measurement writes into: a source that
// held the replay's own output, or live data, would have it taken away.
#pragma once

#include <string>

namespace replay {

enum class Directory_Refusal {
    None,
    Source_Missing,
    Target_Missing,
    Source_Is_Target,         // the same folder, or one inside the other
    Source_Is_Data_Directory  // the measurement's data directory, or one inside the other
};

// Why a replay from source into target cannot start while the measurement's data directory is
// dataDirectory (empty: none set); Directory_Refusal::None when it can.
Directory_Refusal Check_Replay_Directories(const std::string& source, const std::string& target,
                                           const std::string& dataDirectory);

// The folder as the replay names it: with its closing "/" (empty stays empty).
std::string As_Directory(const std::string& folder);

// The default folders of a replay under the program directory: different from each other and
// from the data directory, so that a first start does not play back its own output.
std::string Default_Replay_Source(const std::string& programDirectory);
std::string Default_Replay_Target(const std::string& programDirectory);

}  // namespace replay
