// The spectrum windows' share of the live brightness-temperature and attenuation objects: the
// channel lists of the three brightness-temperature windows and the ordering of frequencies
// (BRT_Chart::draw_spectra and BRT_Chart::rescale_spectrum serve the drawing).
#pragma once

#include <cstdint>

class BRT_Chart;

namespace brt_spectra {

// Display restart: the limits of the three windows fitted to the channel frequencies, their
// channel lists and frequency axes built, the limits written into their edits.
void assign_spectrum_channels(BRT_Chart& b);
// Ascending order of count frequencies: sorted in place, order[i] receives each entry's position
// before the sort (duplicates kept).
void sort_by_frequency(float* frequencies, std::int32_t* order, std::int32_t count);
// Main thread, with each attenuation sample: a top of the attenuation window's value axis below
// the current values is raised to hold them (and shown in ATNYMax); a top they fit under stays.
void fit_attenuation_top();

}  // namespace brt_spectra
