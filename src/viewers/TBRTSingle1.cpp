/*
 * Gives the window its caption and its starting client size.
 */
#include "viewers/TBRTSingle1.h"

TBRTSingle1* BRTSingle1 = nullptr;

TBRTSingle1::TBRTSingle1() {
    SetCaption("Brightness Temperature Profile");
    SetClientSize(531, 399);
}
