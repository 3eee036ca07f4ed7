// The rings, staging blocks and current-sample tables of the live objects: zero-filled arrays
// taken from the system with calloc. Large blocks come as fresh pages that are zero already, so
// the live objects, built before the program starts, clear nothing and take memory for a page
// only once a sample is written into it (a ring of 50,000 samples fills over 14 hours at one
// sample a second).
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace live {

struct Free_Block {
    void operator()(void* p) const noexcept { std::free(p); }
};

template <class T>
using Zeroed_Array = std::unique_ptr<T[], Free_Block>;

template <class T>
Zeroed_Array<T> Zeroed(std::size_t count) {
    static_assert(std::is_trivial_v<T>, "a zero-filled block holds plain values only");
    void* block = std::calloc(count > 0 ? count : 1, sizeof(T));
    if (!block) throw std::bad_alloc();
    return Zeroed_Array<T>(static_cast<T*>(block));
}

}  // namespace live
