#include "filemgmt/TContFileGeneration.h"

TContFileGeneration* ContFileGeneration = nullptr;

TContFileGeneration::TContFileGeneration() {
    SetCaption("Continuous File Generation of Current Samples");
    SetClientSize(650, 357);
}
