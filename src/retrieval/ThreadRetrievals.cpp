/*
 * Adds the two operations the processing threads share on top of the owner and the evaluator:
 * column values scaled to product units, and an attenuation call that turns a failed result into
 * false plus a message posted to the main thread.
 */
#include "retrieval/ThreadRetrievals.h"

#include "base/Notices.h"
#include "base/TextTable.h"
#include "platform/MainThread.h"

void Post_Message(const std::string& text) {
    plat::MainThread::Post([text] { Tell(text); });
}

Thread_Retrievals::Thread_Retrievals(const Owner_Names& names, const Evaluator_Variant& variant,
                                     int attenuationMessage)
    : Retrieval_Owner(names), Retrieval_Evaluator(variant), attenuationMessage_(attenuationMessage) {
    // Evaluated_Set is virtual, so this has to run in this class's constructor, not in a base's,
    // to reach the owner's set.
    Set_Default_Tmr();
}

float Thread_Retrievals::Apply_LWP_Retrieval(const float* channels, int selector) const {
    const int slot = selector == 0 ? PS_LWP : PS_LWM;
    const float v = Column_At(slot, SampleElevation, channels);
    const bool scaled = slot == PS_LWP || RetrievalSet->ScanCoefByAngle[PS_LWM] != 0;
    return scaled ? v * 1000.0f : v;
}

bool Thread_Retrievals::Retrieve_Attenuation(int n, const float* frequencies, const float* tb,
                                             float* out) const {
    if (Attenuation(n, frequencies, tb, out) == Attenuation_Result::Done) return true;
    Post_Message(Program_Text(attenuationMessage_));
    return false;
}
