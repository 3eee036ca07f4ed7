#include "platform/HeapUpkeep.h"

#include <malloc.h>

namespace plat {

// Under the address sanitizer the heap is the sanitizer's own: there is nothing to bound or trim.
#if defined(__SANITIZE_ADDRESS__)
void Limit_Heap_Arenas(int) noexcept {}
void Give_Back_Free_Heap() noexcept {}
Heap_Figures Heap_Now() noexcept {
    return {};
}
#else
void Limit_Heap_Arenas(int arenas) noexcept {
    if (arenas > 0) mallopt(M_ARENA_MAX, arenas);
}

void Give_Back_Free_Heap() noexcept {
    malloc_trim(0);
}

Heap_Figures Heap_Now() noexcept {
    const struct mallinfo2 m = mallinfo2();
    return {m.uordblks + m.hblkhd, m.hblkhd, m.fordblks};
}
#endif

}  // namespace plat
