#include "export/THiddenVT9K.h"

#include "export/TConcatFile.h"
#include "export/TConvert.h"

THiddenVT9K* HiddenVT9K = nullptr;

THiddenVT9K::THiddenVT9K() {
    SetCaption("VT9K Copy Interface");
    JobQueue.reserve(JobQueueCapacity);
}
