// The retrieval texts of the loading tests: column and profile retrievals and a Tmr table.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "retrieval/RetrievalFixtures.h"

namespace loading {

using namespace fixtures;

// One angle with one coefficient per frequency. A sensor line also adds an SL= section of one
// value, so it must name a sensor with a single term.
inline Ret_Text Column(const std::vector<float>& frequencies, float offset, const char* sensor = nullptr) {
    Ret_Text t;
    t.Line("RT=0").List("FR=", frequencies).List("AG=", {90});
    if (sensor) t.Line(sensor);
    t.Section("OS=", {{offset}});
    if (sensor) t.Section("SL=", {{0.1f}});
    return t.Section("TL=", Coefficients(1, static_cast<int>(frequencies.size()), 0.2f));
}

// The list holds three angles, so a larger count is padded with zeros. TL= has one row per level
// and one column per angle.
inline Ret_Text Profile(int angles, const std::vector<float>& levels) {
    Ret_Text t;
    std::vector<float> a = {90, 30, 19.2f};
    a.resize(static_cast<std::size_t>(angles));
    const int nL = static_cast<int>(levels.size());
    t.Line("RT=0")
        .List("FR=", {22.24f})
        .List("AG=", a)
        .List("AL=", levels)
        .Section("OS=", Coefficients(nL, 1, 1));
    return t.Section("TL=", Coefficients(nL, angles, 0.1f));
}

// OS= and TL= carry one row per pair of frequency and angle, here 2 x 1, with three coefficients
// in each TL= row.
inline Ret_Text Tmr_Text() {
    Ret_Text t;
    t.Line("RT=0").List("FR=", {22.24f, 31.4f}).List("AG=", {90});
    return t.Section("OS=", {{260}, {270}}).Section("TL=", {{0, 0, 0}, {0, 0, 0}});
}

}  // namespace loading
