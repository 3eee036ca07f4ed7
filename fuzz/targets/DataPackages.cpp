// The data-package parser: any reply to a data-package request, parsed into RAD and the live
// objects as the data-package thread of a slot does.
// Input: the host's state and the reply (PackageInput.h).
// Seeds: replies of the simulated radiometer: status blocks, samples of every content kind for
// the master and the slave, moving axes and pair-mode requests.
#include "FuzzTarget.h"
#include "PackageInput.h"

namespace {

void Run(const std::uint8_t* data, std::size_t size) {
    fuzz::Parse_Package_Input(data, size);
}

void Write_Seeds() {
    fuzz::Write_Package_Seeds("package-");
}

}  // namespace

const fuzz::Registration Registered{{"data_packages", fuzz::Windows::None, Write_Seeds, Run}};
