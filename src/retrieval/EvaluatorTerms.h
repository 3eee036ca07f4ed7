// The sensor and seasonal terms of one sample, as the regressions add them: shared by the
// one-sample and the batch evaluation, which must form them alike.
#pragma once

#include "retrieval/RetrievalEvaluation.h"

struct Retrieval_Evaluator::Terms {
    double x[5] = {};   // the switched-on terms of TS, HS, PS, I1, I2, in this order
    double x2[5] = {};  // their squares
    int n = 0;
    bool dy = false;
    double c = 0, s = 0;  // the seasonal pair
};
