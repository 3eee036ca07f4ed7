// How the C library's heap is kept while the program runs: few arenas, and the free pages given
// back to the system.
#pragma once

namespace plat {

// Bounds the heap's arenas. Each thread that allocates would otherwise get an arena of its own
// (up to eight a core), and each arena keeps the free memory of its thread: the display threads
// allocate a little for each sample and give it back, so one shared arena serves them as well.
// Call it before the threads start.
void Limit_Heap_Arenas(int arenas) noexcept;

// Gives the free pages of every arena back to the system: they stay the heap's, and take memory
// again only once they are written. Costs a walk over the free blocks (a millisecond or so).
void Give_Back_Free_Heap() noexcept;

}  // namespace plat
