// The retrieval side of the two processing threads (the batch transformation and the online
// level-2 threads): an own set, its loaders and evaluators, and the product operations the
// thread copies share: the column products at the sample elevation and the attenuation.
#pragma once

#include <string>

#include "retrieval/RetrievalEvaluation.h"
#include "retrieval/RetrievalOwner.h"

class Thread_Retrievals : public Retrieval_Owner, public Retrieval_Evaluator {
  public:
    // Liquid water at SampleElevation: selector 0 the LWP slot (times 1000, g/m2), any other
    // value the LWM slot (times 1000 only when its switch "NV=1" is set).
    float Apply_LWP_Retrieval(const float* channels, int selector) const;
    float Evaluate_LWP_Angle(int slot, int angle_index, const float* channels) const {
        return Evaluate_Angle(slot, angle_index, channels);
    }
    float Apply_IWV_Retrieval(const float* channels) const {
        return Column_At(PS_IWV, SampleElevation, channels);
    }
    float Evaluate_IWV_Angle(int angle_index, const float* channels) const {
        return Evaluate_Angle(PS_IWV, angle_index, channels);
    }
    // Attenuation (dB) of n channels from their brightness temperatures; false after a
    // floating-point failure, which is reported with the owner's message.
    bool Retrieve_Attenuation(int n, const float* frequencies, const float* tb, float* out) const;

  protected:
    Thread_Retrievals(const Owner_Names& names, const Evaluator_Variant& variant, int attenuationMessage);
    Retrieval_Set* Evaluated_Set() const override { return RetrievalSet.get(); }

  private:
    int attenuationMessage_;
};

// Shows a message text without waiting, from any thread.
void Post_Message(const std::string& text);
