/*
 * Keeps one set of the program's windows for the tests of a process and helps tests work with
 * them. Creation goes through one helper that also registers the program's shutdown with the
 * test-end hook, and Form1 being set is what marks the windows as existing. The remaining helpers
 * act on those windows or on the main thread's queue, so posted work takes effect only when that
 * thread serves it.
 */
#include "support/ProgramWindows.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MainThread.h"
#include "shell/ProgramEntry.h"
#include "shell/TForm1.h"
#include "shell/TYesNoDialog.h"
#include "support/TempDir.h"
#include "support/TestEnd.h"

namespace testsupport {

namespace {

void Make_Program_Windows() {
    Create_Program_Windows(false);
    Test_End() = &Shut_Down_Program;
}

}  // namespace

void EnsureProgramWindows() {
    if (Form1) return;
    Make_Program_Windows();
}

void FreshProgramWindows() {
    Destroy_Program_Windows();
    Make_Program_Windows();
}

void Stop_Program_Threads() {
    if (Form1) Form1->Stop_Worker_Threads();
}

void Hide_Other_Windows(const plat::Form& shown) {
    // A copy: a window's hiding may free others.
    const std::vector<plat::Form*> forms = plat::Application::Instance().Forms();
    // Bound by reference, not copied: each pointer of the copy is looked up here before it is
    // used, so a window freed by an earlier Hide is skipped.
    const auto& owned = plat::Application::Instance().Forms();
    for (plat::Form* form : forms)
        if (form != &shown && std::find(owned.begin(), owned.end(), form) != owned.end() && form->Visible())
            form->Hide();
}

std::string Window_Class_Name(const plat::Form& form) {
    const char* mangled = typeid(form).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : mangled;
}

bool Is_Help_Button(const plat::Button& button) {
    const std::string caption = button.Caption();
    return caption == "?" || caption == "Help" || caption == "&Help" || button.Hint() == "Help";
}

plat::DateTimeParts Wide_Clock() {
    plat::DateTimeParts t;
    t.Year = 2026;
    t.Month = 12;
    t.Day = 28;
    t.Hour = 23;
    t.Minute = 58;
    t.Second = 7;
    return t;
}

void Pump(int ms) {
    // The condition never holds, so the loop runs for the whole time given.
    plat::Application::Instance().ProcessUntil([] { return false; }, ms);
}

void Answer_Next_Question(bool yes, std::string* asked) {
    // Cleared at once, so text still empty afterwards means that no question was answered.
    asked->clear();
    plat::MainThread::Post([yes, asked] {
        if (!YesNoDialog->Modal()) return;
        *asked = YesNoDialog->FirstLine.Caption() + "|" + YesNoDialog->SecondLine.Caption() + "|" +
                 YesNoDialog->Caption();
        (yes ? YesNoDialog->Yes : YesNoDialog->No).Click();
    });
}

void Remove_Product_Files(std::initializer_list<const char*> extensions) {
    namespace fs = std::filesystem;
    // The windows must exist by now, since the directories are read from Form1.
    for (const std::string& dir : {Form1->DataDir, Form1->TempDir, Form1->CSDir}) {
        fs::create_directories(dir);
        for (const char* extension : extensions)
            for (const std::string& path : FilesWith(dir, extension)) fs::remove(path);
    }
}

}  // namespace testsupport
