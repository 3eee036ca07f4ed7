#include "platform/FreshPages.h"

#include <sys/mman.h>

#include <cstdlib>

namespace plat {

// Under the address sanitizer the blocks come from calloc, so that a read past a block's end
// is still caught.
#if defined(__SANITIZE_ADDRESS__)
void* TakeFreshPages(std::size_t bytes) noexcept {
    return std::calloc(bytes > 0 ? bytes : 1, 1);
}

void GiveBackPages(void* block, std::size_t) noexcept {
    std::free(block);
}
#else
void* TakeFreshPages(std::size_t bytes) noexcept {
    void* block =
        ::mmap(nullptr, bytes > 0 ? bytes : 1, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return block == MAP_FAILED ? nullptr : block;
}

void GiveBackPages(void* block, std::size_t bytes) noexcept {
    if (block) ::munmap(block, bytes > 0 ? bytes : 1);
}
#endif

}  // namespace plat
