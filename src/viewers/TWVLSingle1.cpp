#include "viewers/TWVLSingle1.h"

TWVLSingle1* WVLSingle1 = nullptr;

TWVLSingle1::TWVLSingle1() {
    SetCaption("Water Vapour Line Profile");
    SetClientSize(531, 359);
}
