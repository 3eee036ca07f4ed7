// The grade of a sample's water-vapour line: from the brightness temperatures of the seven K-band
// channels that start at the 22.24 GHz channel, "HIGH", "MEDIUM" or "LOW", with the reason: none,
// external interference (a spike in one channel) or too much liquid water (no falling line, a
// flat or opaque spectrum, a shallow dip). A spike is removed from the values in place before the
// line shape is judged, so later checks see the corrected line.
#pragma once

#include <cstdint>
#include <span>

class Files;

namespace wvl_quality {

constexpr int Channels = 7;
// The result word: bits 0 and 1 the level, bit 2 external interference, bit 3 LWP too high
// (never both); 0 when no grade could be given.
constexpr std::int32_t Level_Bits = 0x3;
constexpr std::int32_t High = 1, Medium = 2, Low = 3;
constexpr std::int32_t Interference = 0x4;
constexpr std::int32_t LWP_Too_High = 0x8;
constexpr std::int32_t Verdict_Bits = Level_Bits | Interference | LWP_Too_High;

// One evaluation over seven values p (K, changed in place) at frequencies f (GHz, strictly
// increasing). The checks run in the order check_Spikes, check_Falling_Line, check_Line_Shape,
// check_LWP_Too_High and the first that returns true ends it. CheckCount counts the verdicts
// given; the LWP test gives its own only while it is even, so it keeps an earlier grade.
class Evaluation {
  public:
    Evaluation(std::span<float, Channels> p, std::span<const float, Channels> f) : p_(p), f_(f) {}

    std::int32_t Evaluate();
    bool check_Spikes();
    bool check_Falling_Line();
    bool check_Line_Shape();
    bool check_LWP_Too_High();

    std::int32_t WVLQuality = High;
    std::int32_t CheckCount = 0;

  private:
    void Verdict(std::int32_t level, std::int32_t reason) {
        WVLQuality = (WVLQuality & ~Verdict_Bits) | level | reason;
    }
    float Lowest() const;

    std::span<float, Channels> p_;
    std::span<const float, Channels> f_;
};

// Grades the channels WVLQualIndex .. WVLQualIndex + 6 of the file service's work fields
// (QualTB, QualFrequ), removing a spike from QualTB in place. An index that leaves no seven
// channels inside the work arrays gives 0 and changes nothing. checkCount, when given, receives
// the evaluation's CheckCount (0 when nothing was graded).
std::int32_t Evaluate_WVL_Quality(Files& store, std::int32_t* checkCount = nullptr);

}  // namespace wvl_quality
