// The heap's top warmed while the program idles: the pictures made next find their pages in
// memory instead of faulting them in one by one.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/HeapWarming.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizersHeap = true;
#else
constexpr bool kSanitizersHeap = false;
#endif

long Page_Faults() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return use.ru_minflt + use.ru_majflt;
}

struct Free_Block {
    void operator()(void* p) const { std::free(p); }
};

// Pictures as the start makes them: some dozens of blocks of some tens of kilobytes, each filled.
long Faults_Of_Filling_Pictures(std::size_t pictureBytes, int count) {
    std::vector<std::unique_ptr<void, Free_Block>> pictures;
    const long before = Page_Faults();
    for (int i = 0; i < count; ++i) {
        pictures.emplace_back(std::malloc(pictureBytes));
        if (pictures.back()) std::memset(pictures.back().get(), 0x7F, pictureBytes);
    }
    return Page_Faults() - before;
}

TEST(HeapWarming, PicturesMadeAfterTheWarmingFindTheirPagesInMemory) {
    if (kSanitizersHeap) {
        EXPECT_FALSE(plat::WarmHeapTop(2u << 20));  // the sanitizer keeps a heap of its own
        GTEST_SKIP() << "the heap is the address sanitizer's";
    }
    // The heap is the process's: tests before this one may have left free pages in the middle of
    // it, given back to the system, which small blocks take before the warmed top. The warming is
    // measured in a process of its own, with the heap as a program's start has it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            constexpr std::size_t kWarmed = 4u << 20;
            constexpr std::size_t kPicture = 60 * 1024;  // under the library's first threshold for a mapping
            constexpr int kPictures = 48;                // 2.9 MB: some 700 pages
            if (!plat::WarmHeapTop(kWarmed)) {
                std::fprintf(stderr, "nothing warmed\n");
                std::_Exit(2);
            }
            // Without the warming each page of these pictures is a fault of its own.
            const long faults = Faults_Of_Filling_Pictures(kPicture, kPictures);
            std::fprintf(stderr, "%ld faults\n", faults);
            std::_Exit(faults < 60 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(HeapWarming, NothingIsWarmedForAnEmptyRequest) {
    EXPECT_FALSE(plat::WarmHeapTop(0));
}

}  // namespace
