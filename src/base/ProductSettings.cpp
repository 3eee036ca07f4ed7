/*
 * Keeps each settings object as a function-local static, built on first call.
 */
#include "base/ProductSettings.h"

Live_Product_Settings& Live_Products() {
    static Live_Product_Settings settings;
    return settings;
}

Instrument_Settings& Instrument() {
    static Instrument_Settings settings;
    return settings;
}
