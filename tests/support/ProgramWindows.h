// Creates the program's windows once per test process, as the program entry does.
#pragma once

namespace testsupport {
// Creates the about box, the main window and every other window (no splash shown).
void EnsureProgramWindows();
// Destroys all windows and creates them anew, as a fresh program start does.
void FreshProgramWindows();
// Runs pending window events and handed-over work for a while.
void Pump(int ms = 20);
}  // namespace testsupport
