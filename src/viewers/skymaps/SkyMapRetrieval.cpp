#include "viewers/skymaps/SkyMapRetrieval.h"

#include <algorithm>
#include <cmath>

#include "base/TextTable.h"
#include "retrieval/MeasDefRetrievals.h"

namespace skymap {

namespace {

constexpr float Frequency_Tolerance = 0.1f;  // GHz

}  // namespace

std::vector<int> Retrieval_Channels(std::span<const float> retrieval, std::span<const float> file) {
    std::vector<int> out;
    for (float want : retrieval) {
        int best = -1;
        float nearest = Frequency_Tolerance;
        for (std::size_t c = 0; c < file.size(); ++c) {
            const float d = std::fabs(file[c] - want);
            if (d < nearest) {
                nearest = d;
                best = static_cast<int>(c);
            }
        }
        if (best < 0) return {};
        out.push_back(best);
    }
    return out;
}

std::string Retrieval_Fault(const Retrieval_Set& s, int slot, std::span<const float> frequencies,
                            std::vector<int>& channels) {
    channels.clear();
    if (slot < 0 || slot >= rs::Slots) return Program_Text(Missing_Frequencies_Text);
    // The file has brightness temperatures only: a retrieval that also reads the surface
    // sensors or the infrared radiometer would take zeros for them.
    if (s.UseTS[slot] || s.UseHS[slot] || s.UsePS[slot] || s.UseI1[slot] || s.UseI2[slot])
        return Program_Text(Surface_Sensor_Text);
    const int n = s.NFreq[slot];
    if (n < 1 || n > rs::MaxFreq) return Program_Text(Missing_Frequencies_Text);
    channels =
        Retrieval_Channels(std::span<const float>(s.Freq[slot], static_cast<std::size_t>(n)), frequencies);
    return channels.empty() ? Program_Text(Missing_Frequencies_Text) : "";
}

Sky_Retrieval::Sky_Retrieval(int slot, Transform_Retrievals::Set_Source source)
    : slot_(slot), source_(source), evaluator_(source), inputs_(rs::MaxFreq, 0.0f) {}

std::string Sky_Retrieval::Prepare(const std::string& path, std::span<const float> frequencies,
                                   const std::string& not_loaded) {
    channels_.clear();
    MeasDef_Retrievals* set = source_ ? source_() : nullptr;
    // Loaded again for every map: the measurement definition may have put another retrieval
    // into the shared slot since this window chose its own.
    if (!set || set->fill_retrieval_arrays(slot_, path) != Retrieval_Load::Loaded) return not_loaded;
    std::vector<int> channels;
    plat::Lock lock(set->SetLock);
    const std::string fault = Retrieval_Fault(*set->RetrievalSet, slot_, frequencies, channels);
    if (fault.empty()) channels_ = std::move(channels);
    return fault;
}

float Sky_Retrieval::Value(const float* channels, float angle, std::int32_t time) {
    if (channels_.empty()) return NAN;
    for (std::size_t j = 0; j < channels_.size(); ++j)
        inputs_[j] = channels[static_cast<std::size_t>(channels_[j])];
    // The seasonal terms take the sample's own time.
    evaluator_.SensorTime = time;
    return slot_ == PS_IWV ? evaluator_.Apply_IWV_Retrieval(inputs_.data(), angle)
                           : evaluator_.Apply_LWP_Retrieval(inputs_.data(), angle);
}

}  // namespace skymap
