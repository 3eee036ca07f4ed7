// Entry of every test program: each test process runs headless in a temporary program
// directory of its own, with its own lock folder, and never changes the system clock.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Thread.h"
#include "support/TempDir.h"
#include "support/TestEnd.h"
#ifndef ORLENTA_TESTS_MAKE_NO_WINDOW
#include "support/WindowTestHooks.h"
#endif

namespace {

#ifdef ORLENTA_TESTS_MAKE_NO_WINDOW
// The tests of the data core and of the instrument make no window: each test that makes a form or
// leaves a window of the window system behind is named, and the program fails when any window was
// made at all.
class No_Window_Made : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override {
        formsBefore_ = App().FormsMade();
        windowsBefore_ = App().TopLevelWindows();
    }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (App().FormsMade() > formsBefore_ || App().TopLevelWindows() > windowsBefore_)
            makers_.push_back(std::string(test.test_suite_name()) + "." + test.name());
    }
    // False, with the reason on stderr, when a window was made.
    bool Held() const {
        const int forms = App().FormsMade(), windows = App().TopLevelWindows();
        if (forms == 0 && windows == 0) return true;
        std::fprintf(stderr, "This program's tests made %d form(s) and left %d window(s); they make none.\n",
                     forms, windows);
        for (const std::string& name : makers_) std::fprintf(stderr, "  made by %s\n", name.c_str());
        return false;
    }

  private:
    static plat::Application& App() { return plat::Application::Instance(); }
    int formsBefore_ = 0;
    int windowsBefore_ = 0;
    std::vector<std::string> makers_;
};
#endif

// CTest runs a program in shards (the test framework's sharding variables in the environment).
// The framework has chosen this shard's tests once the environments are set up; a test that
// starts this program again for one test of its own must not have that test filtered out by the
// shard it runs in.
class Shard_Of_This_Process_Only : public ::testing::Environment {
  public:
    void SetUp() override {
        ::unsetenv("GTEST_TOTAL_SHARDS");
        ::unsetenv("GTEST_SHARD_INDEX");
        ::unsetenv("GTEST_SHARD_STATUS_FILE");
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("ORLENTA_NO_CLOCK_SET", "1", 1);
    const std::string root = plat::fs::MakeTempDirectory("orlenta-test-");
    if (root.empty()) return 2;
    plat::fs::CreateDirectory(root + "/locks");
    plat::fs::CreateDirectory(root + "/program");
    ::setenv("ORLENTA_LOCK_DIR", (root + "/locks").c_str(), 1);
    // Whatever the tests make in the temporary folder lies inside this run's folder and goes with
    // it: a death test's run of this program, which ends inside the test and never reaches the
    // removal below, makes its own folder in here as well.
    ::setenv("TMPDIR", root.c_str(), 1);
    plat::fs::SetCurrentDirectory(root + "/program");
    testsupport::ProgramDir();

    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new Shard_Of_This_Process_Only);  // the framework owns it
    // Listing the tests (as the build does, without the leak suppressions of a test run) needs
    // no window system, whose font set-up keeps memory to the end.
    if (!::testing::GTEST_FLAG(list_tests)) plat::Application::Instance().Initialize(argc, argv);
#ifdef ORLENTA_TESTS_MAKE_NO_WINDOW
    auto* noWindow = new No_Window_Made;  // the listener list owns it
    ::testing::UnitTest::GetInstance()->listeners().Append(noWindow);
    int rc = RUN_ALL_TESTS();
    if (!noWindow->Held() && rc == 0) rc = 1;
#else
    testsupport::Install_Window_Test_Hooks();
    const int rc = RUN_ALL_TESTS();
#endif
    // A test program that made the program's windows ends as the program does: its threads in
    // their order (a display may still show what the level-2 thread holds), then the windows.
    if (testsupport::Test_End()) testsupport::Test_End()();
    // Worker threads wait on events of global objects: they end before those objects do.
    plat::ThreadRegistry::TerminateAndJoinAll(10000);
    plat::Application::Instance().DestroyForms();
    plat::fs::SetCurrentDirectory("/");
    if (!std::getenv("ORLENTA_KEEP_TEST_DIRS")) plat::fs::RemoveTree(root);
    return rc;
}
