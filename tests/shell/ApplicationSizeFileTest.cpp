// The size file the main window starts with: a record of a listed mode and a size a screen can
// have is taken as it is; one cut short or beyond the bounds (a damaged 20000 x 20000 among them)
// falls back to the screen's size and says so in the access log.
#include <gtest/gtest.h>

#include <string>

#include "platform/Application.h"
#include "platform/Files.h"
#include "shell/TAppSize.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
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

// The damaged file at start: the window is laid out to the screen, and the log says why.
TEST(ApplicationSizeFile, ADamagedSizeFileStartsTheWindowAtTheScreenSizeAndIsLogged) {
    const std::string file = testsupport::ProgramDir() + "MainFormSize.DAT";
    const std::string log = testsupport::ProgramDir() + "FileAccessErrors.LOG";
    testsupport::WriteFileBytes(file, testsupport::ReadFileBytes(ORLENTA_FIXTURE_DIR "F12-MainFormSize.DAT"));
    plat::fs::DeleteFile(log);
    testsupport::FreshProgramWindows();
    plat::fs::DeleteFile(file);
    const plat::Application& app = plat::Application::Instance();
    EXPECT_EQ(Form1->MainSizeMode, 0);
    EXPECT_EQ(Form1->MainWidth, app.ScreenWidth());
    EXPECT_EQ(Form1->MainHeight, app.ScreenHeight());
    EXPECT_EQ(Form1->Width(), app.ScreenWidth());
    ASSERT_TRUE(plat::fs::FileExists(log));
    EXPECT_NE(
        testsupport::ReadFileBytes(log).find("Not taken: the window size kept here is cut short or outside "
                                             "640 x 480 to 8192 x 8192 pixels; the screen's size is used"),
        std::string::npos);
}

}  // namespace
