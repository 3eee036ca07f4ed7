// The composite temperature profile file (CMP.TPC): each tropospheric profile of a TPC file
// joined with the boundary-layer profile of a TPB file of the same period that belongs to its
// time (the first at or after it, else the last), by the temperature-profile handler's merge.
#pragma once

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

}  // namespace composite
