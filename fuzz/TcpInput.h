// What the two network fuzz targets share: the relay server of this host with a small data
// directory to serve, the requests this host's TCP client writes, and the replies of the
// simulated radiometer PC and of the relay to them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TEthernetServer;

namespace fuzz {

using Wire = std::vector<std::uint8_t>;

// The user access value the relay and the client share in the targets.
constexpr std::int32_t kTcpUserCode = 0x04030201;

// The relay server (never started: its requests are handed to it directly), serving a data
// directory that holds a few files, a folder, a link that stays inside and one that leads out.
TEthernetServer& Relay_Server();

// One request and the reply it got.
struct Exchanged {
    std::uint8_t Code = 0;
    Wire Request, Reply;
};
// The requests of this host's client (its own request builder, the file manager's fields set to
// the served directory) for every code the relay answers and a few it does not.
std::vector<Exchanged> Client_Requests();
// Those requests answered over loopback by the simulated radiometer PC (with its files, and
// refusing or occupied), for the codes whose replies the client parses.
std::vector<Exchanged> Radiometer_Replies();
// The requests the relay answers, answered by it (its caches filled from the radiometer's
// replies first, as the client's own handlers fill them).
std::vector<Exchanged> Relay_Replies();

}  // namespace fuzz
