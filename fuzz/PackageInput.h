// Data-package replies as the fuzz targets take them: five bytes of the host's state at the time
// of the reply (bit 0 of the first: the slave's slot; bit 1: a slave is connected; bit 2: a
// tracking measurement runs; then the channel counts of the two receivers, the profile-angle
// count and the infrared channel count), then the reply, parsed into RAD and the live objects as
// the data-package thread of the slot parses it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "acquisition/TGetDataPackage.h"

namespace fuzz {

constexpr std::size_t kPackageStateBytes = 5;

// The data-package thread object of a slot, never started.
TGetDataPackage& Package_Thread(int slot);

struct Parsed_Package {
    int Slot;
    TGetDataPackage::Package_Kind Kind;
};
// Sets the state and parses the reply; nothing for an input shorter than the state.
std::optional<Parsed_Package> Parse_Package_Input(const std::uint8_t* data, std::size_t size);

// Replies of the simulated radiometer, named prefix + what they hold: status blocks, samples of
// every content kind for the master and the slave, moving axes and pair-mode requests.
void Write_Package_Seeds(const std::string& prefix);

}  // namespace fuzz
