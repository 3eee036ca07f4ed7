// Services of neighbouring parts of the program that the acquisition threads call at the
// start of a measurement.
#pragma once

#include <cstdint>
#include <string>

namespace acquisition {

// Closes the current file period of every product whose file is written: the pending samples
// are appended and the temporary files get their dated names.
void Store_Temporary_Files();

}  // namespace acquisition
