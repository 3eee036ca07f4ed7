/*
 * Reduces a list of channel frequencies to distinct ones by ordering indexes, leaving the
 * frequencies in place, and blanks the three hidden spectrum images.
 */
#include "live/BRTWindow.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "link/Radiometer.h"
#include "live/ChartFrame.h"
#include "shell/TForm1.h"

BRTWindow BRTWin;

void BRTWindow::sort_unique_frequencies(const float* frequencies, std::int32_t* order, std::int32_t* count) {
    const int n = std::max(0, *count);
    std::iota(order, order + n, 0);
    std::stable_sort(order, order + n,
                     [&](std::int32_t a, std::int32_t b) { return frequencies[a] < frequencies[b]; });
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        // The comparison is with the last kept entry, not the last one seen: of 22.0000, 22.0006
        // and 22.0012 the first and third stay.
        if (kept > 0 && std::fabs(frequencies[order[i]] - frequencies[order[kept - 1]]) < 0.001f) continue;
        order[kept++] = order[i];
    }
    *count = kept;
}

void BRTWindow::draw_spectra() {
    if (!Form1) return;
    for (plat::Image* i : {&Form1->TBWin1Hidden, &Form1->TBWin2Hidden, &Form1->TBWin3Hidden}) Clear_Chart(*i);
}
