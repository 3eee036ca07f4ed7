#include "level2/TLevel2Process.h"

// The housekeeping and detector-voltage hand-overs arrive with the live housekeeping displays.
void TLevel2Process::Process_HKD() {
    Consume_Contents(0x08 | 0x10000);
}

void TLevel2Process::Process_LV0() {
    Consume_Contents(0x8000);
}
