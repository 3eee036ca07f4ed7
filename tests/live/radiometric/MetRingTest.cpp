// The surface-sensor rings: the 24-hour ring takes the main ring's samples without a copy of its
// own, and each ring keeps its own running numbers, capacity and reset.
#include <gtest/gtest.h>

#include <vector>

#include "products/radiometric/METWindows.h"

namespace {

void Push(Met_Ring& main, Met_Ring& day, std::int32_t time) {
    const float v[met::Quantities] = {1000.0f + static_cast<float>(time), 280.0f, 50.0f, 3.0f, 90.0f};
    main.Push(time, static_cast<std::uint8_t>(time & 1), v);
    day.Take_Newest();
}

// The times a ring holds, oldest first, with a check of each sample's other fields.
std::vector<std::int32_t> Times(const Met_Ring& ring) {
    std::vector<std::int32_t> times;
    for (std::int32_t k = ring.Oldest(); k <= ring.Last.load(); ++k) {
        const std::int32_t t = ring.Time[ring.Slot(k)];
        EXPECT_EQ(ring.Rain[ring.Slot(k)], t & 1);
        EXPECT_EQ(ring.Value_At(0, k), 1000.0f + static_cast<float>(t));
        times.push_back(t);
    }
    return times;
}

TEST(MetRing, TheDayRingKeepsItsNewestSamplesAcrossTheMainRingsRestart) {
    Met_Ring main{8};
    Met_Ring day{6, main};
    for (std::int32_t t = 1; t <= 10; ++t) Push(main, day, t);
    EXPECT_EQ(Times(main), (std::vector<std::int32_t>{3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Times(day), (std::vector<std::int32_t>{5, 6, 7, 8, 9, 10}));

    // A new measurement restarts the main ring; the day goes on.
    main.Last.store(-1);
    for (std::int32_t t = 11; t <= 13; ++t) Push(main, day, t);
    EXPECT_EQ(main.Last.load(), 2);
    EXPECT_EQ(Times(main), (std::vector<std::int32_t>{11, 12, 13}));
    EXPECT_EQ(Times(day), (std::vector<std::int32_t>{8, 9, 10, 11, 12, 13}));

    // The user's reset of the day ring leaves the main ring alone.
    day.Last.store(-1);
    Push(main, day, 14);
    EXPECT_EQ(day.Last.load(), 0);
    EXPECT_EQ(Times(day), (std::vector<std::int32_t>{14}));
    EXPECT_EQ(Times(main), (std::vector<std::int32_t>{11, 12, 13, 14}));
}

TEST(MetRing, AFollowingRingHoldsNoMoreThanTheSamplesStoredWithIt) {
    Met_Ring main{4};
    Met_Ring day{10, main};
    EXPECT_EQ(day.Capacity, 4);
    day.Take_Newest();  // nothing stored yet: still empty
    EXPECT_EQ(day.Last.load(), -1);
    for (std::int32_t t = 1; t <= 6; ++t) Push(main, day, t);
    EXPECT_EQ(Times(day), (std::vector<std::int32_t>{3, 4, 5, 6}));
}

}  // namespace
