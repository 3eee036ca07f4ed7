// The print support lives in a module of its own, opened at the first print: the module the
// build makes loads into a program that does not link the print support, and offers its call.
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

TEST(PrintModule, TheBuiltModuleLoadsAndOffersThePrintCall) {
    void* module = dlopen(ORLENTA_PRINT_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    EXPECT_NE(dlsym(module, "Orlenta_Print_Document"), nullptr);
}

}  // namespace
