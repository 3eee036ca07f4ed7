// The heap's top warmed while the program idles: the pictures made next find their pages in
// memory instead of faulting them in one by one.
#include <gtest/gtest.h>
#include <sys/resource.h>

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
    constexpr std::size_t kWarmed = 4u << 20;
    constexpr std::size_t kPicture = 60 * 1024;  // under the library's first threshold for a mapping
    constexpr int kPictures = 48;                // 2.9 MB: some 700 pages
    ASSERT_TRUE(plat::WarmHeapTop(kWarmed));
    // Without the warming each page of these pictures is a fault of its own.
    EXPECT_LT(Faults_Of_Filling_Pictures(kPicture, kPictures), 60);
}

TEST(HeapWarming, NothingIsWarmedForAnEmptyRequest) {
    EXPECT_FALSE(plat::WarmHeapTop(0));
}

}  // namespace
