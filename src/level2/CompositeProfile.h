// The composite temperature profile file (CMP.TPC): each tropospheric profile of a TPC file
// joined with the boundary-layer profile of a TPB file of the same period that belongs to its
// time (the first at or after it, else the last), by the temperature-profile handler's merge.
#pragma once

#include <cstdint>
#include <string>

namespace composite {

struct Merge_Result {
    bool Stored = false;
    std::string File;
    std::string Message;  // empty when stored
};

// "D/X.TPC" gives "D/X.CMP.TPC".
std::string Composite_Name(const std::string& tpc);
// Nothing is written when the TPB file holds no profiles (the message says so) or when either
// file cannot be read; the composite file appears only complete.
Merge_Result Merge_TPB_TPC(const std::string& tpb, const std::string& tpc);

// Joins a boundary-layer profile (below 2000 m) and a tropospheric profile (from 2000 m up),
// with a natural cubic spline across 1200 .. 2000 m. Outputs of 200 levels; an input of no
// levels or more than 100 leaves them as they were.
void Merge_Profiles(const float* T, const std::int32_t* H, std::int32_t n, const float* Tb,
                    const std::int32_t* Hb, std::int32_t nb, float* Tout, std::int32_t* Hout,
                    std::int32_t& nout);

}  // namespace composite
