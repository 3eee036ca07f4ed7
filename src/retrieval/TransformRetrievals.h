// The evaluators of the level-1 to level-2 transformation window, which evaluate the
// user-interface set of the measurement definition window. The sky-map and oxygen-line viewers
// call them through the transformation window as well. Their column operations take the
// sample's angle value (which may carry whole hundreds) and find the elevation themselves.
#pragma once

#include "retrieval/MeasDefRetrievals.h"
#include "retrieval/RetrievalEvaluation.h"

class Transform_Retrievals : public Retrieval_Evaluator {
  public:
    // Where the evaluated set is: asked at every evaluation, since the window that holds it
    // may not exist yet (or any more); nullptr then, and the evaluators give 0.
    using Set_Source = MeasDef_Retrievals* (*)();
    explicit Transform_Retrievals(Set_Source source);

    // Liquid water path in g/m2 (the LWP slot times 1000).
    float Apply_LWP_Retrieval(const float* channels, float angleValue) const;
    float Apply_IWV_Retrieval(const float* channels, float angleValue) const;
    // out[0] wet delay, out[1] dry delay along the path, out[2] their sum.
    void Apply_ATN_Retrieval(const float* channels, float* out, float angleValue) const;

  protected:
    Retrieval_Set* Evaluated_Set() const override;

  private:
    MeasDef_Retrievals* Source_Set() const;
    Set_Source source_;
};
