// The size file the main window starts with: a record of a listed mode and a size a screen can
// have is taken as it is; one cut short or beyond the bounds (a damaged 20000 x 20000 among them)
// falls back to the screen's size and says so in the access log.
#include <gtest/gtest.h>

#include <string>

#include "platform/Files.h"
#include "shell/TAppSize.h"
#include "support/TempDir.h"

namespace {

using testsupport::Bytes;

std::string Record(std::int32_t mode, std::int32_t width, std::int32_t height) {
    return Bytes().i32(mode).i32(width).i32(height).data;
}

TEST(ApplicationSizeFile, KeptSizesWithinTheBoundsAreTakenAsTheyAre) {
    const struct {
        std::int32_t mode, width, height;
    } taken[] = {{1, 1280, 1024}, {0, 3840, 2160}, {21, 640, 480}, {0, 8192, 8192}, {0, 7680, 4320}};
    for (const auto& c : taken) {
        const auto k = TAppSize::Kept_Size_Of(Record(c.mode, c.width, c.height));
        ASSERT_TRUE(k) << c.mode << " " << c.width << " x " << c.height;
        EXPECT_EQ(k->Mode, c.mode);
        EXPECT_EQ(k->Width, c.width);
        EXPECT_EQ(k->Height, c.height);
    }
    // Bytes after the record are not looked at.
    EXPECT_TRUE(TAppSize::Kept_Size_Of(Record(1, 1280, 1024) + "more"));
}

TEST(ApplicationSizeFile, RecordsCutShortOrBeyondTheBoundsAreNotTaken) {
    const struct {
        const char* what;
        std::string bytes;
    } refused[] = {
        {"empty", ""},
        {"eleven bytes", Record(1, 1280, 1024).substr(0, 11)},
        {"a mode past the list", Record(TAppSize::ModeCount, 1280, 1024)},
        {"a negative mode", Record(-1, 1280, 1024)},
        {"wider than any screen", Record(0, 8193, 1024)},
        {"higher than any screen", Record(0, 1280, 8193)},
        {"narrower than the panels", Record(0, 639, 1024)},
        {"lower than the panels", Record(0, 1280, 479)},
        {"a negative width", Record(0, -1280, 1024)},
        {"the damaged file", testsupport::ReadFileBytes(ORLENTA_FIXTURE_DIR "F12-MainFormSize.DAT")},
    };
    for (const auto& c : refused) EXPECT_FALSE(TAppSize::Kept_Size_Of(c.bytes)) << c.what;
}

// The damaged file as the start reads it: the screen's size, and the log says why. (The main
// window's creation lays itself out to what this gives.)
TEST(ApplicationSizeFile, ADamagedSizeFileGivesTheScreenSizeAndIsLogged) {
    const std::string file = testsupport::FreshDir("appsize") + "MainFormSize.DAT";
    const std::string log = testsupport::ProgramDir() + "FileAccessErrors.LOG";
    testsupport::WriteFileBytes(file, testsupport::ReadFileBytes(ORLENTA_FIXTURE_DIR "F12-MainFormSize.DAT"));
    plat::fs::DeleteFile(log);
    const TAppSize::Kept_Size k = TAppSize::Start_Size(file, "test", 1366, 768);
    EXPECT_EQ(k.Mode, 0);
    EXPECT_EQ(k.Width, 1366);
    EXPECT_EQ(k.Height, 768);
    ASSERT_TRUE(plat::fs::FileExists(log));
    EXPECT_NE(
        testsupport::ReadFileBytes(log).find("Not taken: the window size kept here is cut short or outside "
                                             "640 x 480 to 8192 x 8192 pixels; the screen's size is used"),
        std::string::npos);
    plat::fs::DeleteFile(log);
    // A file that is not there is no access error: the screen's size without a word.
    plat::fs::DeleteFile(file);
    const TAppSize::Kept_Size none = TAppSize::Start_Size(file, "test", 1366, 768);
    EXPECT_EQ(none.Width, 1366);
    EXPECT_FALSE(plat::fs::FileExists(log));
    // A good one is taken whatever the screen.
    testsupport::WriteFileBytes(file, Record(1, 1280, 1024));
    const TAppSize::Kept_Size good = TAppSize::Start_Size(file, "test", 1366, 768);
    EXPECT_EQ(good.Mode, 1);
    EXPECT_EQ(good.Width, 1280);
    EXPECT_EQ(good.Height, 1024);
}

}  // namespace
