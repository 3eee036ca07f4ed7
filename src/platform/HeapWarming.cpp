#include "platform/HeapWarming.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace plat {

// Under the address sanitizer the heap is the sanitizer's own: there is nothing to warm.
#if defined(__SANITIZE_ADDRESS__)
bool WarmHeapTop(std::size_t) noexcept {
    return false;
}
#else
namespace {

// A block the heap gave out lies below its end; a block mapped by itself lies elsewhere.
bool In_Heap(const void* block, std::size_t bytes) {
    const auto end = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    return at < end && bytes <= end - at;
}

void Touch_Pages(void* block, std::size_t bytes) {
    static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    auto* bytesOf = static_cast<volatile unsigned char*>(block);
    for (std::size_t at = 0; at < bytes; at += page) bytesOf[at] = 0;
    if (bytes > 0) bytesOf[bytes - 1] = 0;
}

}  // namespace

bool WarmHeapTop(std::size_t bytes) noexcept {
    if (bytes == 0) return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        void* block = std::malloc(bytes);
        if (!block) return false;
        const bool inHeap = In_Heap(block, bytes);
        if (inHeap) Touch_Pages(block, bytes);
        std::free(block);
        if (inHeap) return true;
    }
    return false;
}
#endif

}  // namespace plat
