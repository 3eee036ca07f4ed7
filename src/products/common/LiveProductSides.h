// The live objects' product sides as the start and the end of a run reach them, registered with
// the acquisition by the application at its start.
#pragma once

namespace live {

void Register_Live_Product_Sides();

}  // namespace live
