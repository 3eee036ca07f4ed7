// Room for one large read that fills it at once (a day of records read in one go): not cleared,
// kept by the heap when given back, and laid out so that the system may back it with its large
// pages. Copying a day of records from the page cache into small pages costs an address
// translation every 4 KB; into large pages a few for the whole day.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace plat {

class ReadBuffer {
  public:
    ReadBuffer() = default;
    // A moved buffer leaves its source empty.
    ReadBuffer(ReadBuffer&& other) noexcept { swap(other); }
    ReadBuffer& operator=(ReadBuffer&& other) noexcept {
        ReadBuffer moved(std::move(other));
        swap(moved);
        return *this;
    }
    void swap(ReadBuffer& other) noexcept {
        block_.swap(other.block_);
        std::swap(start_, other.start_);
        std::swap(capacity_, other.capacity_);
    }

    // At least bytes, keeping the memory when it holds them already; the contents are then
    // undefined. Its start lies on a cache line.
    unsigned char* Reserve(std::size_t bytes);
    unsigned char* data() const { return start_; }
    std::size_t capacity() const { return capacity_; }

  private:
    std::unique_ptr<unsigned char[]> block_;
    unsigned char* start_ = nullptr;
    std::size_t capacity_ = 0;
};

}  // namespace plat
