#include "level2/TLevel2Process.h"

// The scan hand-over arrives with the live boundary-layer scan display.
void TLevel2Process::Merge_BLB_Scan() {}

void TLevel2Process::Process_BLB() {
    Consume_Contents(0x800);
}
