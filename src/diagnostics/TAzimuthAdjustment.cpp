#include "diagnostics/TAzimuthAdjustment.h"

TAzimuthAdjustment* AzimuthAdjustment = nullptr;

TAzimuthAdjustment::TAzimuthAdjustment() {
    SetCaption("Azimuth Adjustment");
    SetClientSize(547, 491);
}
