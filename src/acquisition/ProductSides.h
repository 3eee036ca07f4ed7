// The product side of each live object as the start and the end of a run reach it: closing its
// file period, telling whether a sample is still on its way to it, opening a new period, and
// waiting for a run's first profiles. The application registers the live objects that hold them
// when it starts; a product nobody registered has nothing to close and nothing on its way.
#pragma once

#include "link/InstrumentEvents.h"

namespace acquisition {

struct Product_Side {
    // Appends what the product staged and renames its temporary files under their dated names
    // (every file of the product: a spectrum, cloud base heights, tracking samples beside it).
    void (*Close_File_Period)() = nullptr;
    // No sample of the product is on its way through its display thread.
    bool (*Idle)() = nullptr;
    // The product's next sample opens a new period.
    void (*New_File_Period)() = nullptr;
    // The product takes no profile of an earlier run for its own.
    void (*Await_First_Profiles)() = nullptr;
};

void Register_Product_Side(Product product, const Product_Side& side);
Product_Side Registered_Product_Side(Product product);

}  // namespace acquisition
