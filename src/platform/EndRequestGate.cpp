/*
 * Compares each arrival with the stored time of the first; a clock value before that time counts
 * as the same request.
 */
#include "platform/EndRequestGate.h"

namespace plat {

EndRequestGate::Decision EndRequestGate::Arrived(std::uint64_t nowMs) {
    if (!requested_) {
        requested_ = true;
        firstMs_ = nowMs;
        return Decision::Request;
    }
    const bool afterAWhile = nowMs >= firstMs_ && nowMs - firstMs_ >= SameRequestMs;
    return begun_.load() && afterAWhile ? Decision::EndAtOnce : Decision::SameRequest;
}

}  // namespace plat
