#include "level2/TLevel2Process.h"

// The infrared averaging arrives with the live infrared display.
void TLevel2Process::Process_IRT() {
    Consume_Contents(0x40);
}
