// The data-filter settings that each profile, spectral-line, stability and brightness-temperature
// file viewer keeps for the filter dialog, in the dialog's order. The configuration file stores
// them as six int32 and a float32.
#pragma once

#include <cstdint>

struct Filter_Settings {
    std::int32_t Enabled = 0;
    std::int32_t InterpolateRain = 0;
    std::int32_t Averaging = 0;
    std::int32_t SpikeClipping = 0;
    std::int32_t IntegrationSamples = 0;
    std::int32_t MaxSpikeLength = 0;
    float ClipThreshold = 0;
};
