// The "Data Filter Functions" window.
#pragma once

#include <cstdint>

#include "platform/Form.h"

// The data-filter settings that each profile, spectral-line, stability and brightness-temperature
// file viewer keeps for the filter dialog, in the dialog's order.
struct Filter_Settings {
    std::int32_t Enabled = 0;
    std::int32_t InterpolateRain = 0;
    std::int32_t Averaging = 0;
    std::int32_t SpikeClipping = 0;
    std::int32_t IntegrationSamples = 0;
    std::int32_t MaxSpikeLength = 0;
    float ClipThreshold = 0;
};

#include <string>

class TFilter : public plat::Form {
  public:
    TFilter();

    // What the requesting viewer hands over before showing the window: its settings, its
    // requester code (8 brightness temperatures, 7 water-vapour line, 6 oxygen line) and the
    // unfiltered file.
    Filter_Settings Settings;
    std::int32_t Requester = 0;
    std::string SourceFileName;
    void Take_Request(const Filter_Settings& settings, std::int32_t requester, const std::string& source) {
        Settings = settings;
        Requester = requester;
        SourceFileName = source;
    }
};

extern TFilter* Filter;
