// Entry of every test program: each test process runs headless in a temporary program
// directory of its own, with its own lock folder, and never changes the system clock.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Thread.h"
#include "support/TempDir.h"

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("ORLENTA_NO_CLOCK_SET", "1", 1);
    const std::string root = plat::fs::MakeTempDirectory("orlenta-test-");
    if (root.empty()) return 2;
    plat::fs::CreateDirectory(root + "/locks");
    plat::fs::CreateDirectory(root + "/program");
    ::setenv("ORLENTA_LOCK_DIR", (root + "/locks").c_str(), 1);
    plat::fs::SetCurrentDirectory(root + "/program");
    testsupport::ProgramDir();

    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does, without the leak suppressions of a test run) needs
    // no window system, whose font set-up keeps memory to the end.
    if (!::testing::GTEST_FLAG(list_tests)) plat::Application::Instance().Initialize(argc, argv);
    const int rc = RUN_ALL_TESTS();
    // Worker threads wait on events of global objects: they end before those objects do.
    plat::ThreadRegistry::TerminateAndJoinAll(10000);
    plat::Application::Instance().DestroyForms();
    plat::fs::SetCurrentDirectory("/");
    if (!std::getenv("ORLENTA_KEEP_TEST_DIRS")) plat::fs::RemoveTree(root);
    return rc;
}
