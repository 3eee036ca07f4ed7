// The sensor and seasonal terms of one sample, as the regressions add them, and a network's
// output scaling: shared by the one-sample and the batch evaluation, which must form them alike.
#pragma once

#include <cstdint>
#include <limits>

#include "retrieval/RetrievalEvaluation.h"

struct Retrieval_Evaluator::Terms {
    double x[5] = {};   // the switched-on terms of TS, HS, PS, I1, I2, in this order
    double x2[5] = {};  // their squares
    int n = 0;
    bool dy = false;
    double c = 0, s = 0;  // the seasonal pair
};

struct Retrieval_Evaluator::Season_Memo {
    std::int64_t Day = std::numeric_limits<std::int64_t>::min();  // days since 2001-01-01
    float Terms[2] = {};
};

// A network output in the product's units, from the block's factor and offset for it.
inline float Scaled_Output(float y, float factor, float offset) {
    return y * factor + offset;
}
