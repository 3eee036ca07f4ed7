// The radiometer PC's answers to its system commands: the GPS clock reads the instrument's own
// time, a configuration reload and the end of the software (a reboot of the radiometer PC) are
// counted, and the internal azimuth positioner is switched.
#include <ctime>

#include "sim/Instrument.h"

namespace sim {

namespace {

// Seconds from 1970 to 2001-01-01.
constexpr std::time_t kEpoch2001 = 978307200;

// The GPS clock's reply: year - 2000, month, day, hour, minute, second of a time since 2001.
Bytes GPS_Clock_Reply(std::int32_t seconds2001) {
    const std::time_t t = kEpoch2001 + seconds2001;
    std::tm parts{};
    gmtime_r(&t, &parts);
    return {static_cast<std::uint8_t>(parts.tm_year + 1900 - 2000),
            static_cast<std::uint8_t>(parts.tm_mon + 1),
            static_cast<std::uint8_t>(parts.tm_mday),
            static_cast<std::uint8_t>(parts.tm_hour),
            static_cast<std::uint8_t>(parts.tm_min),
            static_cast<std::uint8_t>(parts.tm_sec)};
}

}  // namespace

std::optional<Bytes> Instrument::HandleSystem(const std::string& cmd, const Bytes& payload) {
    std::lock_guard<std::recursive_mutex> lock(Mutex);
    if (cmd == "C9") return GPS_Clock_Reply(ClockSeconds());
    if (cmd == "D6") ++ConfigReloads;
    if (cmd == "D1" && payload.size() >= 3) LocalAzimuthEnabled = payload[2];
    if (cmd == "J4") ++Reboots;
    return std::nullopt;
}

}  // namespace sim
