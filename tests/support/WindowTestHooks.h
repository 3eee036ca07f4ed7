// The windows' part of the instrument's test support, in a test program above the instrument:
// the program's windows made for each link test, the link's windows, the main window's timers
// and its status texts put back at each reset, and the main window's own start of the threads.
#pragma once

namespace testsupport {
void Install_Window_Test_Hooks();
}  // namespace testsupport
