// Blocks of whole pages taken straight from the system. They come zero-filled and take memory
// for a page only once something is written into it, where calloc clears (and so maps) every
// page of a block it carves from its heap, which it does for blocks under its own threshold of
// about 128 KB.
#pragma once

#include <cstddef>

namespace plat {

// A zero-filled block of at least bytes (page-aligned), or nullptr when the system refuses.
void* TakeFreshPages(std::size_t bytes) noexcept;
// Gives back a block from TakeFreshPages of the same size.
void GiveBackPages(void* block, std::size_t bytes) noexcept;
// The bytes of the pages that the block [block, block + bytes) touches and that take memory now
// (a page shared with a neighbouring block counts for both); 0 when the system cannot tell.
std::size_t ResidentBytes(const void* block, std::size_t bytes) noexcept;

}  // namespace plat
