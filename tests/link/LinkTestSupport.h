// The link tests' helpers live with the shared test support (the acquisition tests use them too).
#pragma once

#include <string>

#include "support/LinkTestSupport.h"
#include "support/RecordedInstrumentEvents.h"

namespace linktest {

// The routine that the last communication-error request named, as the error window shows it
// ("" when no failure was reported).
inline std::string Error_Routine(const testsupport::Recorded_Instrument_Events& events) {
    std::lock_guard<std::mutex> lock(events.Lock);
    for (auto r = events.Requests.rbegin(); r != events.Requests.rend(); ++r)
        if (r->Request == Window_Request::Communication_Error) return r->Text;
    return {};
}

}  // namespace linktest
