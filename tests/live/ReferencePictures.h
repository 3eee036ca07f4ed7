// The comparison of a drawn page or chart with its reference picture beside the live display
// tests.
#pragma once

#include <string>

#include "platform/Bitmap.h"

namespace livetest {

// Saves the picture in the current folder under the name and compares it with the reference of
// that name (written first when ORLENTA_WRITE_REFERENCE is set). Text may come out a few pixels
// different with other font versions; lines, fills and curves may not: fewer than one pixel in
// 500 may differ.
void Expect_Matches_Reference(const plat::Bitmap& picture, const std::string& name);

}  // namespace livetest
