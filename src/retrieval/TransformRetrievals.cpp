#include "retrieval/TransformRetrievals.h"

#include "measdef/TMeasDef.h"

Transform_Retrievals::Transform_Retrievals() : Retrieval_Evaluator(Evaluator_Variant{}) {}

Retrieval_Set* Transform_Retrievals::Evaluated_Set() const {
    return MeasDef ? MeasDef->RetrievalSet.get() : nullptr;
}

// The column operations hold the set's lock (see MeasDef_Retrievals); a caller of the other
// evaluators takes MeasDef->SetLock itself around its samples.
float Transform_Retrievals::Apply_LWP_Retrieval(const float* channels, float angleValue) const {
    if (!MeasDef) return 0;
    plat::Lock lock(MeasDef->SetLock);
    return Liquid_Water_Path_At(Elevation_Of(angleValue), channels);
}

float Transform_Retrievals::Apply_IWV_Retrieval(const float* channels, float angleValue) const {
    if (!MeasDef) return 0;
    plat::Lock lock(MeasDef->SetLock);
    return Column_At(PS_IWV, Elevation_Of(angleValue), channels);
}

void Transform_Retrievals::Apply_ATN_Retrieval(const float* channels, float* out, float angleValue) const {
    if (!MeasDef) return;
    plat::Lock lock(MeasDef->SetLock);
    Path_Delays_At(Elevation_Of(angleValue), channels, out);
}
