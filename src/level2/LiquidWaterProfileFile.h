// The liquid water profile file (LPR) of one measurement, made from its files side by side: the
// cloud base heights (CBH), the liquid water path (LWP), the brightness temperatures (BRT, or
// WVL with OLC) and, when the retrieval needs them, the surface sensors (MET). For every cloud
// base sample with partners within 3 s the LWM retrieval (slot 0) gives the content that scales
// the level-2 cycle's fixed cloud shape, stretched to the liquid water path from 20 m below the
// cloud base.
#pragma once

#include <cstdint>
#include <string>

class Retrieval_Evaluator;

namespace lpr {

struct LPR_Result {
    bool Stored = false;
    std::string File;
    std::string Message;  // the line for the window's message panel
    std::int32_t Records = 0;
};

// level1 is the chosen level-1 file; its base name finds the others. The LWM retrieval is in slot
// 0 of the evaluator's set; the caller holds the set's lock.
LPR_Result Generate_LPR(Retrieval_Evaluator& evaluator, const std::string& level1, bool metRequired);

// Where the files are when the level-1 and the level-2 files of a measurement have different base
// names (the batch transformation's output prefix), and the slot that holds the LWM retrieval.
struct LPR_Names {
    std::string Level1_Base;   // the BRT (or WVL and OLC) and MET files
    std::string Product_Base;  // the CBH and LWP files, and the LPR file made
    int Slot = 0;
};
LPR_Result Generate_LPR(Retrieval_Evaluator& evaluator, const LPR_Names& names, bool metRequired);

}  // namespace lpr
