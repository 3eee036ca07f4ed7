#include "level2/TLevel2Process.h"

// The meteorological averaging arrives with the live meteorological displays.
void TLevel2Process::Process_MET() {
    Consume_Contents(0x1000);
}
