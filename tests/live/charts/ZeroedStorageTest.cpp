// The zero-filled buffers that take memory only when written must read exactly as cleared ones,
// before any write and after they are reused.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include "diagnostics/VoltageRecording.h"
#include "products/common/ZeroedArray.h"

namespace {

TEST(ZeroedStorage, UnwrittenVectorReadsAsClearedOne) {
    const voltage::Samples fresh(voltage::Buffer_Size);
    ASSERT_EQ(fresh.size(), voltage::Buffer_Size);
    const std::size_t probes[] = {0, 1, 4095, 4096, voltage::Buffer_Size / 2, voltage::Buffer_Size - 1};
    for (std::size_t i : probes) {
        std::uint32_t bits = 1;
        std::memcpy(&bits, &fresh[i], sizeof bits);
        EXPECT_EQ(bits, 0u) << "entry " << i;  // +0.0f, not merely a value equal to zero
    }
}

TEST(ZeroedStorage, WrittenVectorKeepsValuesAndRegrowsCleared) {
    live::Zeroed_Vector<float> v(8);
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = -0.0f - static_cast<float>(i);
    v.resize(2);
    v.resize(8);  // the same storage: the old values must not show through
    EXPECT_EQ(v[1], -1.0f);
    for (std::size_t i = 2; i < v.size(); ++i) {
        std::uint32_t bits = 1;
        std::memcpy(&bits, &v[i], sizeof bits);
        EXPECT_EQ(bits, 0u) << "entry " << i;
    }
    v.assign(3, 7.5f);  // a value given is written, not skipped
    EXPECT_EQ(v, (live::Zeroed_Vector<float>{7.5f, 7.5f, 7.5f}));
}

// The part of a block that never held an element is not cleared again: it must go with its block
// when vectors are swapped or moved, and end where an element left.
TEST(ZeroedStorage, SwappedAndMovedVectorsRegrowCleared) {
    const auto expect_cleared_from = [](const live::Zeroed_Vector<float>& v, std::size_t first) {
        for (std::size_t i = first; i < v.size(); ++i) {
            std::uint32_t bits = 1;
            std::memcpy(&bits, &v[i], sizeof bits);
            EXPECT_EQ(bits, 0u) << "entry " << i;
        }
    };
    live::Zeroed_Vector<float> written(6), other(2);
    for (float& x : written) x = 3.0f;
    written.resize(1);
    std::swap(written, other);  // other holds the written block now
    other.resize(6);
    EXPECT_EQ(other[0], 3.0f);
    expect_cleared_from(other, 1);
    for (float& x : other) x = 4.0f;
    other.clear();
    live::Zeroed_Vector<float> moved;
    moved = std::move(other);
    moved.resize(6);
    expect_cleared_from(moved, 0);
    moved.resize(4000);  // a new block: nothing to clear, and nothing shows through
    expect_cleared_from(moved, 0);
}

// A recording's buffer is copied, moved and swapped whole: each keeps its own values, and one
// moved from is empty rather than sharing its block.
TEST(ZeroedStorage, BuffersCopyMoveAndSwapTheirOwnValues) {
    live::Zeroed_Buffer<float> a(3), b(5);
    a[2] = 1.5f;
    b[4] = -2.0f;
    const live::Zeroed_Buffer<float> copy = a;
    a[2] = 9.0f;
    EXPECT_EQ(copy[2], 1.5f);
    EXPECT_EQ(copy[0], 0.0f);
    a.swap(b);
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[4], -2.0f);
    EXPECT_EQ(b[2], 9.0f);
    live::Zeroed_Buffer<float> moved = std::move(a);
    EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): the state a move leaves is the point
    EXPECT_EQ(moved.end() - moved.begin(), 5);
    b = moved;
    EXPECT_EQ(b.size(), 5u);
    EXPECT_EQ(b[4], -2.0f);
    b = live::Zeroed_Buffer<float>();
    EXPECT_TRUE(b.empty());
}

TEST(ZeroedStorage, UnwrittenArrayReadsAsClearedOne) {
    const auto ring = live::Zeroed<std::int32_t>(100000);
    EXPECT_EQ(ring[0], 0);
    EXPECT_EQ(ring[99999], 0);
}

// Small blocks come from the heap, larger ones as fresh pages: on either side, a block taken
// again after one of its size was written all over and given back reads as cleared, and two
// blocks alive at once keep their own values.
TEST(ZeroedStorage, ArraysOfEverySizeReadClearedAfterAWrittenOneWasGivenBack) {
    for (const std::size_t count :
         {std::size_t{1}, std::size_t{2047}, std::size_t{2048}, std::size_t{3000}, std::size_t{100000}}) {
        SCOPED_TRACE(count);
        {
            auto written = live::Zeroed<std::int32_t>(count);
            for (std::size_t i = 0; i < count; ++i) written[i] = -1;
        }
        auto first = live::Zeroed<std::int32_t>(count);
        auto second = live::Zeroed<std::int32_t>(count);
        std::size_t cleared = 0;
        for (std::size_t i = 0; i < count; ++i) cleared += first[i] == 0 && second[i] == 0 ? 1 : 0;
        EXPECT_EQ(cleared, count);
        for (std::size_t i = 0; i < count; ++i) first[i] = static_cast<std::int32_t>(i + 1);
        EXPECT_EQ(second[count - 1], 0);
        auto moved = std::move(first);
        EXPECT_EQ(moved[count - 1], static_cast<std::int32_t>(count));
    }
}

TEST(ZeroedStorage, ArrayTooLargeToAddressIsRefused) {
    EXPECT_THROW(live::Zeroed<std::int32_t>(static_cast<std::size_t>(-1) / 2), std::bad_alloc);
}

}  // namespace
