#include "viewers/TBRTSingle2.h"

TBRTSingle2* BRTSingle2 = nullptr;

TBRTSingle2::TBRTSingle2() {
    SetCaption("Brightness Temperature Time Series");
    SetClientSize(519, 296);
}
