/*
 * Reserves room for 48 names in work (16 conversions, 16 concatenations with two each) before the
 * first job.
 */
#include "export/THiddenVT9K.h"

#include "export/TConcatFile.h"
#include "export/TConvert.h"

THiddenVT9K* HiddenVT9K = nullptr;

THiddenVT9K::THiddenVT9K() {
    JobQueue.reserve(JobQueueCapacity);
}
