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
    return Column_At(PS_LWP, Elevation_Of(angleValue), channels) * 1000.0f;
}

float Transform_Retrievals::Apply_IWV_Retrieval(const float* channels, float angleValue) const {
    if (!MeasDef) return 0;
    plat::Lock lock(MeasDef->SetLock);
    return Column_At(PS_IWV, Elevation_Of(angleValue), channels);
}

void Transform_Retrievals::Apply_ATN_Retrieval(const float* channels, float* out, float angleValue) const {
    if (!MeasDef) return;
    plat::Lock lock(MeasDef->SetLock);
    const float e = Elevation_Of(angleValue);
    const float v = Column_At(PS_ATN, e, channels);
    out[0] = 6.5f * v;
    out[1] = static_cast<float>(2.28 * SensorP * Air_Mass(e));
    out[2] = out[0] + out[1];
}
