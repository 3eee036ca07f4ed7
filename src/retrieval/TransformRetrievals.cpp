/*
 * Evaluates columns and path delays on a set that another window holds. Each column operation asks
 * source_ for the holder, takes its lock, turns the angle value into an elevation and hands over
 * to the inherited evaluators.
 */
#include "retrieval/TransformRetrievals.h"

Transform_Retrievals::Transform_Retrievals(Set_Source source)
    : Retrieval_Evaluator(Evaluator_Variant{}), source_(source) {}

MeasDef_Retrievals* Transform_Retrievals::Source_Set() const {
    return source_ ? source_() : nullptr;
}

// Takes no lock itself, so the caller has to hold SetLock for as long as it uses the pointer.
Retrieval_Set* Transform_Retrievals::Evaluated_Set() const {
    MeasDef_Retrievals* set = Source_Set();
    return set ? set->RetrievalSet.get() : nullptr;
}

// The column operations hold the set's lock (see MeasDef_Retrievals); a caller of the other
// evaluators takes the set's SetLock itself around its samples.
float Transform_Retrievals::Apply_LWP_Retrieval(const float* channels, float angleValue) const {
    MeasDef_Retrievals* set = Source_Set();
    if (!set) return 0;
    plat::Lock lock(set->SetLock);
    return Liquid_Water_Path_At(Elevation_Of(angleValue), channels);
}

float Transform_Retrievals::Apply_IWV_Retrieval(const float* channels, float angleValue) const {
    MeasDef_Retrievals* set = Source_Set();
    if (!set) return 0;
    plat::Lock lock(set->SetLock);
    return Column_At(PS_IWV, Elevation_Of(angleValue), channels);
}

void Transform_Retrievals::Apply_ATN_Retrieval(const float* channels, float* out, float angleValue) const {
    MeasDef_Retrievals* set = Source_Set();
    // Without a holder out is left as the caller passed it, unlike the other two operations, which
    // return 0.
    if (!set) return;
    plat::Lock lock(set->SetLock);
    Path_Delays_At(Elevation_Of(angleValue), channels, out);
}
