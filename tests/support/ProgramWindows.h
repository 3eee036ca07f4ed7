// Creates the program's windows once per test process, as the program entry does.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/CalendarTime.h"

namespace plat {
class Button;
class Form;
}  // namespace plat

namespace testsupport {
// Creates the about box, the main window and every other window (no splash shown).
void EnsureProgramWindows();
// Destroys all windows and creates them anew, as a fresh program start does.
void FreshProgramWindows();
// Stops the program's worker threads (package, level 2 and display threads) that an earlier
// test's start or measurement left running, for a test that reads the requests and samples the
// level-2 steps hand to the displays before a display thread takes them. A later measurement
// test starts them anew.
void Stop_Program_Threads();
// Hides every shown window but this one: windows earlier tests left open may lie over it where
// a test moves the pointer.
void Hide_Other_Windows(const plat::Form& shown);
// The class name of a window, as a test names the windows it walks ("TMeasDef").
std::string Window_Class_Name(const plat::Form& form);
// A button that opens a help page: "?", "Help" or a button whose tip says "Help".
bool Is_Help_Button(const plat::Button& button);
// A clock reading of wide digits, away from the seconds on which the clock starts other work:
// what the main window's clock shows at its widest.
plat::DateTimeParts Wide_Clock();
// Runs pending window events and handed-over work for a while.
void Pump(int ms = 20);
// The next yes/no question is answered as the user would; its text ("first|second|caption")
// goes into *asked (which must outlive the question). Nothing is answered when none is asked
// before the main thread next serves handed-over work.
void Answer_Next_Question(bool yes, std::string* asked);
// Removes the files with these extensions, left by earlier tests, from the program's data,
// temporary and current-sample directories, creating the directories when missing.
void Remove_Product_Files(std::initializer_list<const char*> extensions);
}  // namespace testsupport
