// The IWV or LWP retrieval of a sky-map window applied to a brightness-temperature file: the
// retrieval chosen in the window is held in its slot of the measurement definition's set, checked
// against the file (it may use no sensor the file lacks, and each of its frequencies needs a
// channel of the file) and evaluated sample by sample with the program's retrieval evaluators.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "retrieval/RetrievalSet.h"
#include "retrieval/TransformRetrievals.h"

namespace skymap {

// The text-table entries of the two refusals.
inline constexpr int Surface_Sensor_Text = 575;       // "Sorry, the selected retrieval also requires..."
inline constexpr int Missing_Frequencies_Text = 382;  // "Brightness temperature file does not contain..."

// The file channel of each retrieval frequency in the retrieval's order: the nearest one within
// 0.1 GHz. Empty when one of the frequencies has none.
std::vector<int> Retrieval_Channels(std::span<const float> retrieval, std::span<const float> file);

// Why the retrieval in slot cannot turn the file's brightness temperatures into its product
// (Surface_Sensor_Text: it uses surface or infrared sensor terms, which a brightness-temperature
// file does not carry; Missing_Frequencies_Text); empty when it can, channels then holding the
// file channel of each retrieval frequency.
std::string Retrieval_Fault(const Retrieval_Set& s, int slot, std::span<const float> frequencies,
                            std::vector<int>& channels);

class Sky_Retrieval {
  public:
    // slot: PS_IWV or PS_LWP; source: where the measurement definition's set is.
    Sky_Retrieval(int slot, Transform_Retrievals::Set_Source source);

    // Loads the retrieval file into the slot and checks it against the file's frequencies: empty
    // when ready, else the message (not_loaded when the file gave no retrieval).
    std::string Prepare(const std::string& path, std::span<const float> frequencies,
                        const std::string& not_loaded);
    // The product (IWV kg/m^2, LWP g/m^2) of one record: its channels, raw angle code and time.
    float Value(const float* channels, float angle, std::int32_t time);

  private:
    int slot_;
    Transform_Retrievals::Set_Source source_;
    Transform_Retrievals evaluator_;
    std::vector<int> channels_;
    std::vector<float> inputs_;
};

}  // namespace skymap
