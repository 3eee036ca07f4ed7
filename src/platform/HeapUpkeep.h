// How the C library's heap is kept while the program runs: few arenas, and the free pages given
// back to the system.
#pragma once

#include <cstddef>

namespace plat {

// Bounds the heap's arenas. Each thread that allocates would otherwise get an arena of its own
// (up to eight a core), and each arena keeps the free memory of its thread: the display threads
// allocate a little for each sample and give it back, so one shared arena serves them as well.
// Call it before the threads start.
void Limit_Heap_Arenas(int arenas) noexcept;

// Gives the free pages of every arena back to the system: they stay the heap's, and take memory
// again only once they are written. Costs a walk over the free blocks (a millisecond or so).
void Give_Back_Free_Heap() noexcept;

// What the heap holds now, in bytes: the blocks in use (the heap's own and those mapped on their
// own), and the free blocks it keeps. Zero where the C library cannot tell (under the address
// sanitizer the heap is the sanitizer's).
struct Heap_Figures {
    std::size_t In_Use = 0;
    std::size_t Mapped = 0;  // of In_Use: the large blocks mapped on their own
    std::size_t Free = 0;
};
Heap_Figures Heap_Now() noexcept;

}  // namespace plat
