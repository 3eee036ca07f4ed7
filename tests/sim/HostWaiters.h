// Simulated devices besides the radiometers (an azimuth drive) that the tests' link clock asks,
// with the radiometers, whether everything waits for the host before it lets a time-out pass.
#pragma once

#include <functional>

namespace sim {

// While registered, the device's predicate says whether it waits for the host.
void RegisterHostWaiter(const void* owner, std::function<bool()> waiting);
void UnregisterHostWaiter(const void* owner);

}  // namespace sim
