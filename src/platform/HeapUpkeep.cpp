#include "platform/HeapUpkeep.h"

#include <malloc.h>

namespace plat {

// Under the address sanitizer the heap is the sanitizer's own: there is nothing to bound or trim.
#if defined(__SANITIZE_ADDRESS__)
void Limit_Heap_Arenas(int) noexcept {}
void Give_Back_Free_Heap() noexcept {}
#else
void Limit_Heap_Arenas(int arenas) noexcept {
    if (arenas > 0) mallopt(M_ARENA_MAX, arenas);
}

void Give_Back_Free_Heap() noexcept {
    malloc_trim(0);
}
#endif

}  // namespace plat
