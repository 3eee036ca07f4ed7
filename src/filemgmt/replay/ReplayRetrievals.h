// What a replay retrieves: the retrievals chosen in the measurement definition window, and the
// modes of the derived products the replay window's boxes ask for. A product is retrieved only
// when its box is checked and its retrieval was chosen; attenuation needs no retrieval.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace replay {

// The derived products of the replay window, in the order of its boxes.
enum class Derived_Product : int { LWP, IWV, ATN, TPC, TPB, HPC };
constexpr int Derived_Product_Count = 6;
using Derived_Choice = std::array<bool, Derived_Product_Count>;

// The retrievals a replay takes, and for which products.
struct Replay_Retrievals {
    std::vector<std::string> Names;
    bool LWP = false, IWV = false, HPC = false, TPC = false, TPB = false;
};

// The retrievals chosen in the measurement definition window (none without one).
Replay_Retrievals Chosen_Retrievals();

// The integration times (seconds) the live products stand for during a replay, in the order
// BRT, IRT, LWP, IWV, HPC, TPC, MET.
using Integration_Times = std::array<std::int32_t, 7>;
// The times the live products hold now.
Integration_Times Live_Integration_Times();
// The live products take these times.
void Apply_Integration_Times(const Integration_Times& times);
// The times chosen in the measurement definition's integration lists, the leading number of each
// selected entry; a list without a selection (or a number) keeps the time of `current`.
Integration_Times Chosen_Integration_Times(const Integration_Times& current);

// Puts the retrievals into RAD for the level-2 cycle to load and sets the derived products'
// modes by the choice; the raw products' modes are the replayed ones.
void Apply_Replay_Products(const Replay_Retrievals& retrievals, const Derived_Choice& derived,
                           const std::array<std::int32_t, 12>& replayed);

}  // namespace replay
