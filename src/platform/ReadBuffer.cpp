#include "platform/ReadBuffer.h"

#include <sys/mman.h>

#include <cstdint>

namespace plat {

namespace {

constexpr std::size_t CacheLine = 64;
// The large page of x86-64 and of most 64-bit ARM systems. A buffer is asked to take them only
// from two pages up: a smaller one would mostly waste the part of a large page it leaves unused.
constexpr std::size_t LargePage = std::size_t{2} << 20;
constexpr std::size_t LargeFrom = 2 * LargePage;

std::size_t Rounded_Up(std::size_t n, std::size_t to) {
    return (n + to - 1) / to * to;
}

}  // namespace

unsigned char* ReadBuffer::Reserve(std::size_t bytes) {
    if (bytes <= capacity_ && start_) return start_;
    block_.reset();
    start_ = nullptr;
    capacity_ = 0;
    const bool large = bytes >= LargeFrom;
    const std::size_t align = large ? LargePage : CacheLine;
    // Whole large pages from an aligned start; the slack before the start is never written.
    const std::size_t usable = large ? Rounded_Up(bytes, LargePage) : Rounded_Up(bytes, CacheLine);
    block_ = std::make_unique_for_overwrite<unsigned char[]>(usable + align);
    const auto at = reinterpret_cast<std::uintptr_t>(block_.get());
    start_ = block_.get() + (Rounded_Up(at, align) - at);
    capacity_ = usable;
#if defined(MADV_HUGEPAGE)
    // A hint only: without large pages (or where the system refuses) the buffer is as good.
    if (large) ::madvise(start_, usable, MADV_HUGEPAGE);
#endif
    return start_;
}

}  // namespace plat
