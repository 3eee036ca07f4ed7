#include "platform/FreshPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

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
namespace {

// The global objects take some hundred blocks of a few pages each at the start: they are carved
// one after the other from a larger mapping, so that the start makes a few calls to the system
// instead of one per block. A block given back is unmapped by itself; the part of a mapping
// that was never handed out takes no memory.
constexpr std::size_t kCarvedUpTo = 256 * 1024;
constexpr std::size_t kCarvingSize = 4 * 1024 * 1024;

std::mutex gCarvingLock;
char* gCarvingNext = nullptr;
char* gCarvingEnd = nullptr;

std::size_t WholePages(std::size_t bytes) {
    static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return (bytes > 0 ? bytes + page - 1 : page) / page * page;
}

void* MapPages(std::size_t size) {
    void* block = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return block == MAP_FAILED ? nullptr : block;
}

}  // namespace

void* TakeFreshPages(std::size_t bytes) noexcept {
    if (bytes > kCarvedUpTo) return MapPages(WholePages(bytes));
    const std::size_t size = WholePages(bytes);
    std::lock_guard<std::mutex> lock(gCarvingLock);
    if (static_cast<std::size_t>(gCarvingEnd - gCarvingNext) < size) {
        void* carving = MapPages(kCarvingSize);
        if (!carving) return nullptr;
        gCarvingNext = static_cast<char*>(carving);
        gCarvingEnd = gCarvingNext + kCarvingSize;
    }
    void* block = gCarvingNext;
    gCarvingNext += size;
    return block;
}

void GiveBackPages(void* block, std::size_t bytes) noexcept {
    if (block) ::munmap(block, WholePages(bytes));
}
#endif

std::size_t ResidentBytes(const void* block, std::size_t bytes) noexcept {
    if (!block || bytes == 0) return 0;
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(block) / page * page;
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(block) + bytes;
    const std::size_t pages = (end - first + page - 1) / page;
    try {
        std::vector<unsigned char> in(pages);
        if (::mincore(reinterpret_cast<void*>(first), pages * page, in.data()) != 0) return 0;
        std::size_t resident = 0;
        for (unsigned char p : in) resident += (p & 1) ? page : 0;
        return resident;
    } catch (...) {
        return 0;
    }
}

}  // namespace plat
