// What the live display tests share: the comparison of a drawn page or chart with its reference
// picture beside the tests, and the main window laid out at the size the references were drawn at.
#pragma once

#include <array>
#include <string>

#include "platform/Bitmap.h"

namespace livetest {

// Saves the picture in the current folder under the name and compares it with the reference of
// that name (written first when ORLENTA_WRITE_REFERENCE is set). Text may come out a few pixels
// different with other font versions; lines, fills and curves may not: fewer than one pixel in
// 500 may differ.
void Expect_Matches_Reference(const plat::Bitmap& picture, const std::string& name);

// Whether two pictures are the same size with every pixel the same.
bool Same_Pixels(const plat::Image32& a, const plat::Image32& b);

// The main window (created when missing) laid out at 1276 x 956 pixels while the object lives;
// its former layout is restored at the end.
class Reference_Layout {
  public:
    Reference_Layout();
    ~Reference_Layout();
    Reference_Layout(const Reference_Layout&) = delete;
    Reference_Layout& operator=(const Reference_Layout&) = delete;

  private:
    std::array<int, 2> saved_{};
};

}  // namespace livetest
