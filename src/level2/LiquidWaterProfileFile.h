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

}  // namespace lpr
