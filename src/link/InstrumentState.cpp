/*
 * An atomic pointer, not owned here, selects the state in force; while it is null, callers share
 * one lazily built default.
 */
#include "link/InstrumentState.h"

#include <atomic>

namespace {

Instrument_State& Default_State() {
    static Instrument_State state;
    return state;
}

std::atomic<Instrument_State*> gState{nullptr};

}  // namespace

Instrument_State& Current_Instrument_State() {
    Instrument_State* s = gState;
    return s ? *s : Default_State();
}

void Use_Instrument_State(Instrument_State* state) {
    gState = state;
}
