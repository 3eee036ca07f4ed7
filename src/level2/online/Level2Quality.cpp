// The spectral quality flags of the level-2 cycle: each brightness-temperature sample is tested
// on the seven water-vapour line channels (22.24 .. 31.4 GHz) and the seven oxygen line channels
// (51.26 .. 58 GHz); the worst level of an averaging interval goes into bits 1 to 4 of the
// product's flag byte, and the quality mode may refuse to store an average of low quality.
//
// Quality word: product slot p owns bits 4p .. 4p + 3; in a nibble bits 0-1 are the level
// (1 high, 2 medium, 3 low), bit 2 marks a suspect channel, bit 3 a suspect shape.
#include <algorithm>
#include <cmath>

#include "level2/SpectralTests.h"
#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"

namespace {

// Product slots graded by the water-vapour tests.
constexpr int WV_Slots[] = {0, 1, 2, 3, 6, 7};
// Slot 5 is in neither list, so the tests below leave its nibble as Quality_Base gave it.
constexpr int O2_Slot = 4;

// The final mask also drops the sign copies that the right shift brings in when bit 3 of slot 7 is
// set.
std::int32_t Nibble(std::int32_t word, int slot) {
    return (word >> (4 * slot)) & 0xF;
}

std::int32_t With_Nibble(std::int32_t word, int slot, std::int32_t value) {
    return (word & ~(0xF << (4 * slot))) | ((value & 0xF) << (4 * slot));
}

}  // namespace

// The tests index seven neighbouring channels from a start index. A line therefore counts as
// present only if its first frequency is found, exactly seven channels lie in its band and all
// seven fit below n. Otherwise its start is -1, and Track_Quality and Apply_Quality pass over the
// products of that line.
void TLevel2Process::Find_Line_Channels() {
    WV_Start = O2_Start = -1;
    int nw = 0, no = 0;
    const int n = std::clamp(RAD.BRT_Channel_Count, 0, Vector_Size - 1);
    for (int c = 0; c < n; ++c) {
        const float f = RAD.BRT_Frequencies[c];
        if (std::fabs(f - 22.24f) < 0.001f) WV_Start = c;
        if (std::fabs(f - 51.26f) < 0.001f) O2_Start = c;
        if (f >= 22.23f && f <= 31.41f) ++nw;
        if (f >= 51.25f && f <= 58.01f) ++no;
    }
    if (nw != 7 || WV_Start + 7 > n) WV_Start = -1;
    if (no != 7 || O2_Start + 7 > n) O2_Start = -1;
    for (int i = 0; i < 7; ++i) {
        // A frequency of 0 marks an absent line: the saturation test and Check_O2_Spectrum return
        // on it at once.
        WV_Freq[static_cast<std::size_t>(i)] = WV_Start >= 0 ? RAD.BRT_Frequencies[WV_Start + i] : 0.0f;
        O2_Freq[static_cast<std::size_t>(i)] = O2_Start >= 0 ? RAD.BRT_Frequencies[O2_Start + i] : 0.0f;
    }
}

bool TLevel2Process::Uses_Channel(int slot, float frequency) const {
    const Retrieval_Set* set = RetrievalSet.get();
    if (!set || slot < 0 || slot >= rs::Slots) return false;
    const int count = std::clamp(set->NFreq[slot], 0, rs::MaxFreq);
    for (int i = 0; i < count; ++i)
        if (std::fabs(set->Freq[slot][i] - frequency) < 0.001f) return true;
    return false;
}

// With skip_done, a product already settled by an earlier test keeps its nibble; with mark_done,
// later tests that look at Quality_Done leave this one alone.
void TLevel2Process::Set_WV_Nibble(std::int32_t value, bool skip_done, bool mark_done) {
    for (int p : WV_Slots) {
        if (!(Quality_Products & (1 << p))) continue;
        if (skip_done && (Quality_Done & (1 << p))) continue;
        Quality_Word = With_Nibble(Quality_Word, p, value);
        if (mark_done) Quality_Done |= 1 << p;
    }
}

// This rebuilds the whole word from Quality_Base, so it has to run before Check_O2_Spectrum, whose
// nibble it would otherwise wipe. The tests run from the gravest finding down, and the first to
// return true ends the chain.
void TLevel2Process::Check_WV_Spectrum() {
    Quality_Word = Quality_Base;
    if (RAD.Quality_Mode < 0) return;
    Quality_Done = 0;
    if (WV_Test_Saturation_And_Interference()) return;
    if (WV_Test_Rising()) return;
    if (WV_Test_Flat_And_Dip()) return;
    if (WV_Test_Decreasing()) return;
    WV_Test_Zero();
}

bool TLevel2Process::WV_Test_Saturation_And_Interference() {
    auto& T = WV_TB;
    const auto& F = WV_Freq;
    if (std::any_of(F.begin(), F.end(), [](float f) { return f <= 0.0f; })) return false;
    float lo = 10000.0f, hi = -10000.0f;
    for (float t : T) {
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    // Saturation is a high and nearly level spectrum: lo = 200 and hi = 250 give 50 / 200 = 0.25,
    // which passes if the last channel is also below the first. The test on lo comes first and
    // keeps the division away from 0.
    if (lo > 60.0f && (hi - lo) / lo <= 0.3f && T[6] < T[0]) {
        Set_WV_Nibble(0xB, false, false);
        return true;
    }
    const spectral::Interference hit = spectral::Repair_Interference(T, F);
    const int j = hit.Channel;
    const float ratio = hit.Ratio;
    if (j < 0) return false;
    for (int p : WV_Slots) {
        if (!(Quality_Products & (1 << p)) || (Quality_Done & (1 << p))) continue;
        if (!Uses_Channel(p, F[static_cast<std::size_t>(j)])) continue;
        // Only products using the disturbed channel are marked, and not as done, so a later test
        // can still replace the nibble. T refers to WV_TB itself, so later tests see whatever the
        // repair changed.
        const std::int32_t v = RAD.Interference_Removal ? 0x1 : ratio < 0.15f ? 0x6 : 0x7;
        Quality_Word = With_Nibble(Quality_Word, p, v);
    }
    return false;
}

bool TLevel2Process::WV_Test_Rising() {
    if (!spectral::Rising(WV_TB) && spectral::Lowest(WV_TB) < 220.0f) return false;
    Set_WV_Nibble(0xB, true, true);
    return true;
}

bool TLevel2Process::WV_Test_Flat_And_Dip() {
    const auto& T = WV_TB;
    if (spectral::Flat(T)) {
        for (int p : {1, 3, 6}) {
            if (!(Quality_Products & (1 << p)) || (Quality_Done & (1 << p))) continue;
            Quality_Word = With_Nibble(Quality_Word, p, 0xB);
            Quality_Done |= 1 << p;
        }
    }
    if (spectral::Out_Of_Sky_Range(T)) {
        Set_WV_Nibble(0xB, true, true);
        return true;
    }
    const int level = spectral::Dip_Level(T);
    if (level == 0) return false;
    for (int p : WV_Slots) {
        if (!(Quality_Products & (1 << p)) || (Quality_Done & (1 << p))) continue;
        // A worse level found earlier stays: 0x7 (level 3) survives a dip of level 2, while 0x6
        // (level 2) becomes 0xA. Slot 0 is graded more mildly than the others.
        if ((Nibble(Quality_Word, p) & 0x3) <= level) {
            const std::int32_t v = p == 0 ? (level == 3 ? 0xA : 0x1)
                                          : (level == 1   ? 0x1
                                             : level == 2 ? 0xA
                                                          : 0xB);
            Quality_Word = With_Nibble(Quality_Word, p, v);
        }
        Quality_Done |= 1 << p;
    }
    return true;
}

// A decreasing spectrum changes no nibble; returning true only spares it the zero test.
bool TLevel2Process::WV_Test_Decreasing() const {
    return spectral::Decreasing(WV_TB);
}

bool TLevel2Process::WV_Test_Zero() {
    for (std::size_t i = 0; i < 7; ++i) {
        if (WV_TB[i] != 0.0f) continue;
        for (int p : WV_Slots) {
            if (!(Quality_Products & (1 << p)) || !Uses_Channel(p, WV_Freq[i])) continue;
            // Setting all four bits gives level 3 with both suspect marks, whatever an earlier
            // test stored.
            Quality_Word |= 0xF << (4 * p);
            Quality_Done |= 1 << p;
        }
    }
    return false;
}

void TLevel2Process::Check_O2_Spectrum() {
    auto& U = O2_TB;
    const auto& G = O2_Freq;
    if (std::any_of(G.begin(), G.end(), [](float g) { return g <= 0.0f; }) || RAD.Quality_Mode < 0) return;
    // The level follows the rise from the first to the last channel: 120 K gives 1, 70 K gives 2
    // and 30 K gives 3. It is taken before the spikes are repaired.
    int level = 1;
    if (U[6] - U[0] < 100.0f) level = 2;
    if (U[6] - U[0] < 40.0f) level = 3;
    const bool graded = (Quality_Products & (1 << O2_Slot)) != 0;
    if (graded) Quality_Word = With_Nibble(Quality_Word, O2_Slot, level == 1 ? 0x1 : level == 2 ? 0xA : 0xB);
    bool spike5 = false, spike6 = false;
    spectral::Repair_O2_Spikes(U, G, spike5, spike6);
    if (graded && !RAD.Interference_Removal && (spike5 || spike6))
        Quality_Word = With_Nibble(Quality_Word, O2_Slot, 0x7);
}

void TLevel2Process::Track_Quality(int slot, bool water_vapour) {
    if (slot < 0 || slot >= 8) return;
    if ((water_vapour ? WV_Start : O2_Start) < 0 || RAD.Quality_Mode < 0) return;
    const std::int32_t nibble = Nibble(Quality_Word, slot);
    // Only a strictly worse level replaces the stored nibble, so the suspect bits are those of the
    // first sample that reached the worst level.
    if ((nibble & 0x3) > Worst_Level[static_cast<std::size_t>(slot)]) {
        Worst_Level[static_cast<std::size_t>(slot)] = nibble & 0x3;
        Worst_Nibble[static_cast<std::size_t>(slot)] = nibble << (4 * slot);
    }
}

int TLevel2Process::Apply_Quality(int slot, std::uint8_t& flag, bool water_vapour) {
    if (slot < 0 || slot >= 8) return 1;
    if ((water_vapour ? WV_Start : O2_Start) < 0 || RAD.Quality_Mode < 0) return 1;
    const std::int32_t nibble = Nibble(Worst_Nibble[static_cast<std::size_t>(slot)], slot);
    // The shift leaves bit 0 to the rain flag: rain 1 with nibble 0xB gives 1 + 22 = 23. The sum
    // is right only while bits 1 to 4 of flag are still clear.
    flag = static_cast<std::uint8_t>(flag + (nibble << 1));
    const int level = nibble & 0x3;
    // Mode 1 refuses level 3, mode 2 refuses levels 2 and 3, and mode 0 only flags.
    if ((RAD.Quality_Mode == 1 && level > 2) || (RAD.Quality_Mode == 2 && level > 1)) return 0;
    return 1;
}

// Each interval starts at level 1, so one without a worse sample reports high quality.
void TLevel2Process::Reset_Quality(int slot) {
    if (slot < 0 || slot >= 8) return;
    Worst_Level[static_cast<std::size_t>(slot)] = 1;
    Worst_Nibble[static_cast<std::size_t>(slot)] = 1 << (4 * slot);
}
