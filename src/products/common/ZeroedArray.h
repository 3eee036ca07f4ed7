// The rings, staging blocks and current-sample tables of the live objects: zero-filled arrays
// taken from the system. A block of more than a page comes as fresh pages that are zero already
// (calloc would clear one it carves from its heap, mapping every page of it), so the live
// objects, built before the program starts, clear nothing and take memory for a page only once
// a sample is written into it (a ring of 50,000 samples fills over 14 hours at one sample a
// second).
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/FreshPages.h"

namespace live {

// Blocks from this size on are taken as fresh pages.
constexpr std::size_t Fresh_Pages_From = 8192;

struct Free_Block {
    std::size_t bytes = 0;  // the size of a block of fresh pages; 0 for a block from calloc
    void operator()(void* p) const noexcept {
        if (bytes > 0) {
            plat::GiveBackPages(p, bytes);
        } else {
            std::free(p);
        }
    }
};

template <class T>
using Zeroed_Array = std::unique_ptr<T[], Free_Block>;

// A zero-filled block of count values (at least one), to be given back with std::free.
template <class T>
T* Zeroed_Block(std::size_t count) {
    static_assert(std::is_trivial_v<T>, "a zero-filled block holds plain values only");
    void* block = std::calloc(count > 0 ? count : 1, sizeof(T));
    if (!block) throw std::bad_alloc();
    return static_cast<T*>(block);
}

template <class T>
Zeroed_Array<T> Zeroed(std::size_t count) {
    static_assert(std::is_trivial_v<T>, "a zero-filled block holds plain values only");
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    const std::size_t bytes = count * sizeof(T);
    if (bytes < Fresh_Pages_From) return Zeroed_Array<T>(Zeroed_Block<T>(count));
    void* block = plat::TakeFreshPages(bytes);
    if (!block) throw std::bad_alloc();
    return Zeroed_Array<T>(static_cast<T*>(block), Free_Block{bytes});
}

// A zero-filled buffer of a size fixed when it is made, with a vector's reading interface: one
// block from calloc, so that its values are neither constructed nor destroyed one by one (a
// recording's buffers hold millions, and the unoptimised build would visit each of them twice for
// every window made). Like the vector, it takes no memory until a value is written, and a read or
// write past its end is one past its block.
template <class T>
class Zeroed_Buffer {
    static_assert(std::is_trivial_v<T>, "a zero-filled block holds plain values only");

  public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;

    Zeroed_Buffer() = default;
    explicit Zeroed_Buffer(std::size_t count) : block_(Zeroed_Block<T>(count)), size_(count) {}
    Zeroed_Buffer(const Zeroed_Buffer& other) : Zeroed_Buffer(other.size_) {
        if (size_ > 0) std::memcpy(block_.get(), other.block_.get(), size_ * sizeof(T));
    }
    Zeroed_Buffer(Zeroed_Buffer&& other) noexcept
        : block_(std::move(other.block_)), size_(std::exchange(other.size_, 0)) {}
    Zeroed_Buffer& operator=(const Zeroed_Buffer& other) {
        Zeroed_Buffer copy(other);
        swap(copy);
        return *this;
    }
    Zeroed_Buffer& operator=(Zeroed_Buffer&& other) noexcept {
        Zeroed_Buffer taken(std::move(other));
        swap(taken);
        return *this;
    }
    ~Zeroed_Buffer() = default;

    void swap(Zeroed_Buffer& other) noexcept {
        std::swap(block_, other.block_);
        std::swap(size_, other.size_);
    }
    friend void swap(Zeroed_Buffer& a, Zeroed_Buffer& b) noexcept { a.swap(b); }

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    T* data() noexcept { return block_.get(); }
    const T* data() const noexcept { return block_.get(); }
    T& operator[](std::size_t i) noexcept { return block_[i]; }
    const T& operator[](std::size_t i) const noexcept { return block_[i]; }
    T* begin() noexcept { return data(); }
    T* end() noexcept { return data() + size_; }
    const T* begin() const noexcept { return data(); }
    const T* end() const noexcept { return data() + size_; }

  private:
    std::unique_ptr<T[], Free_Block> block_;  // from calloc (Free_Block of no size frees it)
    std::size_t size_ = 0;
};

// The same for a buffer that must stay a vector (it is swapped with one read from a file): its
// storage comes from calloc, so `Zeroed_Vector<float>(n)` takes no memory until a value is written
// and reads as zeros meanwhile. Until an element of its last block is destroyed, every place of
// that block that holds no element has held none: a value-initialised element there is zero
// already and is not even read, which would map every page of a large buffer (nor visited: the
// test does not depend on the place, so a vector of millions is made at the cost of its block).
// Once an element was destroyed, an element regrown over an old value is cleared, and only where
// it does not hold zero already.
template <class T>
struct Zeroed_Allocator {
    static_assert(std::is_trivial_v<T>, "a zero-filled block holds plain values only");
    using value_type = T;
    // What is known of the block belongs to it: it moves and swaps with it, and a copy of a vector
    // takes a block of its own.
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    Zeroed_Allocator() = default;
    template <class U>
    Zeroed_Allocator(const Zeroed_Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        T* block = Zeroed_Block<T>(n);
        block_ = block;
        blockEnd_ = block + n;
        untouched_ = true;
        return block;
    }
    void deallocate(T* p, std::size_t) noexcept {
        if (p == block_) {
            block_ = blockEnd_ = nullptr;
            untouched_ = false;
        }
        std::free(p);
    }
    template <class U>
    void construct(U* p) noexcept {
        if (untouched_) return;
        static constexpr unsigned char zero[sizeof(U)] = {};
        if (std::memcmp(p, zero, sizeof(U)) == 0) return;
        // A store of the element's own type, which cannot change what the allocator knows: the
        // test above stays out of a loop of constructions.
        if constexpr (std::is_arithmetic_v<U>)
            ::new (static_cast<void*>(p)) U();
        else
            std::memset(static_cast<void*>(p), 0, sizeof(U));
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    // An element leaves the vector: from here on the block may hold written values.
    template <class U>
    void destroy(U* p) noexcept {
        const auto* at = reinterpret_cast<const unsigned char*>(p);
        if (at >= reinterpret_cast<const unsigned char*>(block_) &&
            at < reinterpret_cast<const unsigned char*>(blockEnd_))
            untouched_ = false;
        p->~U();
    }
    template <class U>
    bool operator==(const Zeroed_Allocator<U>&) const noexcept {
        return true;
    }

  private:
    T* block_ = nullptr;
    T* blockEnd_ = nullptr;
    bool untouched_ = false;  // no element of the block destroyed since it was allocated
};

template <class T>
using Zeroed_Vector = std::vector<T, Zeroed_Allocator<T>>;

}  // namespace live
