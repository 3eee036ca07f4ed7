// What the instrument takes from a definition the host transferred ("J7" and its bare frames)
// to report while it runs it: the measurement file name, the sample interval, the averaging of
// the brightness temperatures, the time reference and termination, the retrieval names and the
// profile angles.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/SimFrame.h"
#include "sim/SkyScan.h"

namespace sim {

// Bare frames of one definition in a batch transfer (products to profile angles).
constexpr int kFramesPerDefinition = 13;

struct SentDefinition {
    std::string MeasName;
    int SampleInterval = 1;  // s: the shortest integration time of the products, 1 s without any
    int BrtIntegration = 0;  // s: the integration time of the brightness temperatures, 0 not selected
    bool Utc = true;
    // Termination: unlimited, or limited by a duration or by a stop time.
    bool Limited = false;
    bool StopByTime = false;
    std::int32_t Duration = 0;    // s, when limited by duration
    std::int32_t StopTime = 0;    // seconds since 2001, when limited by a stop time
    std::int32_t FilePeriod = 0;  // s, when unlimited: a new file every this many seconds
    std::vector<std::string> Retrievals;
    std::array<std::uint8_t, 2> AngleFlags{};  // humidity-profile and boundary-layer angles
    std::vector<float> ProfileAngles;
    // Scanning: the mode (2 satellite tracking) and the tracking settings of a tracking definition.
    int ScanMode = 0;
    float ConstantElevation = 90.0f;  // degrees, of a constant-angle definition (mode 0)
    std::int32_t TrackPeriod = 0;     // s, 0 continuous
    std::int32_t TrackSatellite = 0;
    bool TrackAll = true;
    float TrackMinElevation = 0, TrackAzimuthMin = 0, TrackAzimuthMax = 0;
    bool TrackFromNavigationFiles = false;
    // A general scan (mode 1): its scans in the order the frames run them, each frame's scans
    // repeated as often as it says (bounded, so that a hostile frame cannot exhaust memory).
    std::vector<Scan_Definition> GeneralScans;
};

// The definition whose thirteen frames start at frames[first]; nullopt when they are missing or
// shorter than their fields announce.
std::optional<SentDefinition> Read_Sent_Definition(const std::vector<Bytes>& frames, std::size_t first);

}  // namespace sim
