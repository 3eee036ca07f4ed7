// The window system's library ends the process with exit() when the display's connection breaks.
// Run inside the message loop, such an exit must end the process at once: the global objects'
// destructors, run while worker threads still use them, hung the program with its window gone.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Application.h"
#include "platform/Timer.h"

namespace {

// Stands for a global object whose destructor never returns while a worker thread uses it; it
// ends the process with its own code instead, so that the test fails rather than hangs.
struct Global_That_Would_Hang {
    ~Global_That_Would_Hang() { std::_Exit(3); }
};

TEST(ExitInsideTheMessageLoop, EndsTheProcessAtOnceWithItsCodeAndSaysWhy) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static Global_That_Would_Hang global;
            (void)global;
            plat::Timer lostDisplay;
            lostDisplay.SetInterval(1);
            lostDisplay.OnTimer = [] { std::exit(1); };
            lostDisplay.SetEnabled(true);
            plat::Application::Instance().Run();
        },
        testing::ExitedWithCode(1), "ended from inside its message loop");
}

}  // namespace
