// The pictures of the measurement definition windows, drawn in code: the waste bin that takes
// batch entries dragged out of the batch list, the radiometer that takes a definition or batch
// file dragged onto it to be checked and sent, and the small sheet beside each retrieval list.
#pragma once

#include "platform/Bitmap.h"

namespace measdef_pictures {

// A waste bin with its lid lifted, on the window colour.
plat::BitmapPtr Waste_Bin(int width, int height);
// A radiometer on its stand (housing, mirror window, radome) with an arrow pointing into it.
plat::BitmapPtr Radiometer(int width, int height);
// A sheet of text with a folded corner: a retrieval file.
plat::BitmapPtr Retrieval_Sheet(int width, int height);

}  // namespace measdef_pictures
