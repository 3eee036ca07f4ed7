/*
 * Holds the most recent scans in a ring that Append fills and Take copies from. Scans are numbered
 * by a growing index, first_ to last_, and Slot maps an index to its place in scans_ and in the
 * three product rows; last_ one below first_ means empty. Each method of History holds lock_ while
 * it touches this state, and Take returns copies, so a view stays valid while further scans
 * arrive.
 */
#include "viewers/maps2d/HovmoellerHistory.h"

#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"

namespace hovm {

namespace {

std::size_t Slot(long i) {
    return static_cast<std::size_t>(i % Max_Scans);
}

}  // namespace

int Azimuth_Positions(float first, float last, float step) {
    // The comparison is written so that a NaN step is refused too.
    if (!std::isfinite(first) || !std::isfinite(last) || !(step > 0.05f) || last < first) return 0;
    // The 0.001 makes up for rounding: 36 degrees by a single-precision 0.1 divides to 359.999995,
    // which would lose the last of 361 positions.
    const double n = std::trunc((static_cast<double>(last) - first) / step + 0.001) + 1;
    return n > Max_Positions ? 0 : static_cast<int>(n);
}

// The values come packed, n for each product present and none for an absent one. With present {1,
// 0, 1} and n = 37, 74 values are needed and the third product's begin at 37. A refused scan
// returns a message and leaves the history as it was.
std::string History::Append(std::int32_t time, float elevation, const float grid[3],
                            const std::array<std::int32_t, 3>& present, const float* values, int count) {
    const int n = Azimuth_Positions(grid[0], grid[1], grid[2]);
    if (n == 0)
        return Sprintf("azimuth grid %.1f .. %.1f step %.1f: more than %d positions or none",
                       static_cast<double>(grid[0]), static_cast<double>(grid[1]),
                       static_cast<double>(grid[2]), Max_Positions);
    const int shown =
        static_cast<int>(std::count_if(present.begin(), present.end(), [](auto f) { return f != 0; }));
    if (count < shown * n) return Sprintf("%d values for %d positions", count, n);
    plat::Lock guard(lock_);
    // A clock set back starts the history anew: the diagrams need times that grow with the index.
    if (last_ >= first_ && time < scans_[Slot(last_)].Time) first_ = last_ + 1;
    // Only a scan's own positions are written and read (Take reads Positions of them).
    if (!rows_[0])
        for (auto& r : rows_) r = live::Zeroed<float>(static_cast<std::size_t>(Max_Scans) * Max_Positions);
    ++last_;
    // When the ring is full this is still the slot of scan first_; the loop at the end drops that
    // index before the lock is released.
    const std::size_t s = Slot(last_);
    scans_[s] = {time, elevation, grid[0], grid[1], grid[2], n};
    int at = 0;
    for (std::size_t p = 0; p < rows_.size(); ++p) {
        float* row = rows_[p].get() + s * Max_Positions;
        if (present[p]) {
            std::copy(values + at, values + at + n, row);
            at += n;
        } else {
            std::fill(row, row + n, Missing);
        }
    }
    // A day of scans at most, and never more than the ring holds.
    while (first_ < last_ && (last_ - first_ >= Max_Scans || time - scans_[Slot(first_)].Time > Day_Seconds))
        ++first_;
    return {};
}

std::size_t History::Resident_Bytes() const {
    plat::Lock guard(lock_);
    std::size_t bytes = plat::ResidentBytes(scans_.data(), scans_.size() * sizeof(Scan_Info));
    if (rows_[0])
        for (const auto& r : rows_)
            bytes += plat::ResidentBytes(r.get(),
                                         static_cast<std::size_t>(Max_Scans) * Max_Positions * sizeof(float));
    return bytes;
}

// Copies the scans no older than range seconds before the newest, oldest first. The newest is
// included whatever the range; an unknown product or an empty history gives an empty view.
Scan_View History::Take(int product, std::int32_t range) const {
    Scan_View v;
    if (product < 0 || product > 2) return v;
    plat::Lock guard(lock_);
    if (last_ < first_) return v;
    const std::int32_t newest = scans_[Slot(last_)].Time;
    long i = first_;
    while (i < last_ && newest - scans_[Slot(i)].Time > range) ++i;
    for (; i <= last_; ++i) {
        const Scan_Info& s = scans_[Slot(i)];
        v.Offsets.push_back(v.Values.size());
        v.Scans.push_back(s);
        // The rows exist here, as Append allocates them before it counts a scan.
        const float* row = rows_[static_cast<std::size_t>(product)].get() + Slot(i) * Max_Positions;
        v.Values.insert(v.Values.end(), row, row + s.Positions);
    }
    return v;
}

int History::Stored() const {
    plat::Lock guard(lock_);
    return static_cast<int>(last_ - first_ + 1);
}

// The rows stay allocated for the next Append; their old values are out of reach once the indices
// are reset.
void History::Clear() {
    plat::Lock guard(lock_);
    first_ = 0;
    last_ = -1;
}

}  // namespace hovm
