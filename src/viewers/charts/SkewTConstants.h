// The dry-air constants and the skew-T scale that the diagram window's coordinates and its
// backgrounds take from the main window's live diagram, under the short names of the diagrams'
// formulas.
#pragma once

#include "live/profiles/TPCWindow.h"

namespace skewt_formula {

inline constexpr double R = TPCWindow::RDryAir;
inline constexpr double Cp = TPCWindow::CpDryAir;
inline constexpr double C = TPCWindow::SkewSlope;
inline constexpr double C0 = TPCWindow::SkewBase;
inline constexpr double Z = TPCWindow::SkewSpan;
inline constexpr double P1050 = TPCWindow::SkewThetaFactor;

}  // namespace skewt_formula
