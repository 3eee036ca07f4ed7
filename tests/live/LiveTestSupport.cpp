/*
 * Compares pictures pixel by pixel, either with a PNG beside the tests under a small tolerance or
 * with each other exactly, and holds the main window at a fixed size for the life of an object.
 */
#include "live/LiveTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Files.h"
#include "platform/Pictures.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"

#ifndef ORLENTA_LIVE_TEST_DIR
#error "the test needs the folder of its reference pictures"
#endif

namespace livetest {

void Expect_Matches_Reference(const plat::Bitmap& picture, const std::string& name) {
    const std::string out = plat::fs::CurrentDirectory() + "/" + name;
    ASSERT_TRUE(picture.SaveToPNG(out)) << out;
    const std::string referencePath = std::string(ORLENTA_LIVE_TEST_DIR) + "/" + name;
    // With the variable set, this picture replaces the reference first, so the comparison below
    // only checks the round trip through the PNG file.
    if (std::getenv("ORLENTA_WRITE_REFERENCE")) {
        ASSERT_TRUE(picture.SaveToPNG(referencePath));
    }
    plat::Bitmap reference;
    ASSERT_TRUE(plat::LoadPictureFile(referencePath, reference)) << referencePath;
    ASSERT_EQ(reference.Width(), picture.Width());
    ASSERT_EQ(reference.Height(), picture.Height());
    int differing = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Image().Pixel(x, y) != reference.Image().Pixel(x, y)) ++differing;
    // The limit is a whole-number division: a 200 x 100 picture gives 20000 / 500 = 40, so 39
    // differing pixels pass and 40 fail.
    EXPECT_LT(differing, picture.Width() * picture.Height() / 500) << "see " << out;
}

Reference_Layout::Reference_Layout() {
    // Must come first, since the next lines read the size through Form1.
    testsupport::EnsureProgramWindows();
    saved_ = {Form1->MainWidth, Form1->MainHeight};
    Form1->Layout_Panels(1276, 956);
}

Reference_Layout::~Reference_Layout() {
    Form1->Layout_Panels(saved_[0], saved_[1]);
}

bool Same_Pixels(const plat::Image32& a, const plat::Image32& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
}

}  // namespace livetest
