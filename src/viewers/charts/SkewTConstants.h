// The dry-air constants and the skew-T scale that the diagram window's coordinates and its
// backgrounds take from the main window's live diagram, under the short names of the diagrams'
// formulas.
#pragma once

#include "live/profiles/TPCMonitor.h"
#include "products/profiles/TPCWindow.h"

namespace skewt_formula {

inline constexpr double R = TPC_Monitor::RDryAir;
inline constexpr double Cp = TPC_Monitor::CpDryAir;
inline constexpr double C = TPC_Monitor::SkewSlope;
inline constexpr double C0 = TPC_Monitor::SkewBase;
inline constexpr double Z = TPC_Monitor::SkewSpan;
inline constexpr double P1050 = TPC_Monitor::SkewThetaFactor;

}  // namespace skewt_formula
