#include "support/ProgramWindows.h"

#include "platform/Application.h"
#include "shell/ProgramEntry.h"
#include "shell/TForm1.h"

namespace testsupport {

void EnsureProgramWindows() {
    if (Form1) return;
    Create_Program_Windows(false);
}

void FreshProgramWindows() {
    Destroy_Program_Windows();
    Create_Program_Windows(false);
}

void Pump(int ms) {
    plat::Application::Instance().ProcessUntil([] { return false; }, ms);
}

}  // namespace testsupport
