// The pages the heap hands out next, brought into memory while the program idles.
#pragma once

#include <cstddef>

namespace plat {

// Makes the next `bytes` the C library's heap hands out lie in pages already in memory: a block
// that size is taken from the heap, written once a page and given back, where it stays as the
// heap's free top for the allocations that follow. The first touch of a page costs a fault each
// (some microseconds), which the start's pictures otherwise pay one page at a time.
//
// A block of that size goes to a mapping of its own until the library has seen one given back
// (it then raises its threshold for such blocks itself): the first block is then only given back,
// and the second taken from the heap. False when no block could be placed in the heap (nothing
// was warmed).
bool WarmHeapTop(std::size_t bytes) noexcept;

}  // namespace plat
