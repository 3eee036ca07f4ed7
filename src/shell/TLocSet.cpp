#include "shell/TLocSet.h"

TLocSet* LocSet = nullptr;

TLocSet::TLocSet() {
    SetCaption("Local Settings");
    SetClientSize(368, 234);
}
