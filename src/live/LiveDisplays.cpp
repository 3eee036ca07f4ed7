#include "live/LiveDisplays.h"

#include "live/radiometric/SLHKDChart.h"
#include "shell/WindowInstrumentEvents.h"

void Register_Live_Displays() {
    // ---- radiometric
    Register_Product_Display(Product::Slave_HKD, Show_Slave_HKD_Step);

    // ---- retrieved products and profiles
}
