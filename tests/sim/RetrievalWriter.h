// Retrieval files that fit the simulated instrument: linear water-vapour and liquid-water-path
// retrievals on two of its channels, in the editor's text layout, under the names the instrument
// reports in its measurement status. With them in the program's RETRIEVALS folder the column
// products of a simulated measurement can be seen live.
#pragma once

#include <string>
#include <vector>

namespace sim {

// Writes <root>/IWV/IWV_TEST.RET and <root>/LWP/LWP_TEST.RET for an instrument with these channel
// frequencies (GHz). False with a reason when a file cannot be written or no channel fits.
bool Write_Column_Retrievals(const std::string& root, const std::vector<double>& frequencies,
                             std::string& error);

// The coefficients, so that a test can evaluate them on its own: value = Offset + Weight[0] x TB
// of the channel at Frequency[0] + Weight[1] x TB of the channel at Frequency[1], in kg/m2.
struct Column_Retrieval {
    const char* Product;  // "IWV" or "LWP"
    double Offset;
    double Weight[2];
};
const std::vector<Column_Retrieval>& Column_Retrievals();
// The two channels the retrievals take: the ones nearest 23.84 and 31.4 GHz.
std::vector<double> Column_Frequencies(const std::vector<double>& frequencies);

}  // namespace sim
