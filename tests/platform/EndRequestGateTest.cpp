// The end signals that reach the program, with their times given: the first is the request to
// end in order; those that come with it, before the orderly end has begun or within two seconds
// of the first are the same request; only one that comes later, while the orderly end runs, ends
// the process at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/EndRequestGate.h"

namespace {

using Decision = plat::EndRequestGate::Decision;

// One step of a case: a signal at a time (ms), or the orderly end beginning.
struct Step {
    enum { Signal, Begun } What;
    std::uint64_t AtMs = 0;
    Decision Expected = Decision::SameRequest;
};

Step Signal(std::uint64_t at, Decision expected) {
    return {Step::Signal, at, expected};
}
Step Begun() {
    return {Step::Begun};
}

struct Case {
    const char* name;
    std::vector<Step> steps;
};

TEST(EndRequestGate, SignalsThatComeTogetherAreOneRequestAndOnlyALateOneEndsAtOnce) {
    constexpr std::uint64_t T = 1'000'000;  // any start: the clock need not start at 0
    const Case cases[] = {
        {"one signal", {Signal(T, Decision::Request)}},
        {"two within microseconds, before the end has begun",
         {Signal(T, Decision::Request), Signal(T, Decision::SameRequest)}},
        {"two within microseconds, the end begun in between",
         {Signal(T, Decision::Request), Begun(), Signal(T, Decision::SameRequest)}},
        {"a second just inside the window while the end runs",
         {Signal(T, Decision::Request), Begun(), Signal(T + 1999, Decision::SameRequest)}},
        {"a second at the window's end while the end runs",
         {Signal(T, Decision::Request), Begun(), Signal(T + 2000, Decision::EndAtOnce)}},
        {"a late second before the end has begun (the main thread has not taken the request)",
         {Signal(T, Decision::Request), Signal(T + 60'000, Decision::SameRequest)}},
        {"signals in a burst, then one late, once the end runs",
         {Signal(T, Decision::Request), Signal(T + 1, Decision::SameRequest), Begun(),
          Signal(T + 500, Decision::SameRequest), Signal(T + 2500, Decision::EndAtOnce)}},
        {"the first signal while an orderly end runs already (the window was closed)",
         {Begun(), Signal(T, Decision::Request), Signal(T + 10, Decision::SameRequest),
          Signal(T + 3000, Decision::EndAtOnce)}},
        {"a clock that went back is no while later",
         {Signal(T, Decision::Request), Begun(), Signal(T - 5000, Decision::SameRequest)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::EndRequestGate gate;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            if (s.What == Step::Begun) {
                gate.OrderlyEndBegun();
                continue;
            }
            EXPECT_EQ(gate.Arrived(s.AtMs), s.Expected) << "step " << i;
        }
    }
}

}  // namespace
