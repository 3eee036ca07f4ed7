/*
 * Drives the main window's size dialog and the local settings dialog through their controls and
 * compares the results with the stored values, the written file and the window itself. The
 * windows, Form1's members, FileStore and RAD are globals shared by the tests, so each fixture
 * saves what it changes and puts it back in TearDown. A dialog is opened through Form1's Execute
 * method, edited, and then closed by a button. The size dialog keeps a choice only on OK, while
 * the local settings dialog stores its edits on closing.
 */
#include <gtest/gtest.h>

#include <array>

#include "base/LayoutWords.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/TextFit.h"
#include "shell/TAppSize.h"
#include "shell/TForm1.h"
#include "shell/TLocSet.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

using testsupport::ProgramDir;

// The name is appended directly, so ProgramDir() has to end in a separator.
std::string SizeFile() {
    return ProgramDir() + "MainFormSize.DAT";
}

// Starts each case without a size file and gives the main window its earlier size back, because
// later tests use the same Form1.
class ApplicationSize : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        plat::fs::DeleteFile(SizeFile());
        // Order matters: TearDown reads these back by index as mode, width and height.
        saved = {Form1->MainSizeMode, Form1->MainWidth, Form1->MainHeight};
    }
    void TearDown() override {
        AppSize->Close();
        plat::fs::DeleteFile(SizeFile());
        Form1->MainSizeMode = saved[0];
        Form1->MainWidth = saved[1];
        Form1->MainHeight = saved[2];
        // The assignments above restore only the members; the layout call brings the window itself
        // back to the saved size.
        Form1->Initial_Layout(saved[1], saved[2]);
    }
    std::array<std::int32_t, 3> saved{};
};

// The file holds three 32-bit integers in the order mode, width, height, so mode 21 is stored as
// 21, 1600, 900. Comparing the complete contents after each pass also shows that a new choice
// replaces the old record instead of being appended to it.
TEST_F(ApplicationSize, ApplyStoresTheChosenSizeInTwelveBytesAndResizesTheMainWindow) {
    const struct {
        int mode;
        int width, height;
    } cases[] = {{21, 1600, 900}, {1, 1024, 768}, {15, 1920, 1080}, {20, 2560, 2048}};
    for (const auto& c : cases) {
        // OK hides the dialog, so each pass has to open it again.
        Form1->ScreenSizeExecute();
        ASSERT_TRUE(AppSize->Visible());
        // The index into SizeButton is the mode number that ends up in MainSizeMode and in the
        // file.
        AppSize->SizeButton[c.mode]->Click();
        AppSize->OKBut.Click();
        EXPECT_FALSE(AppSize->Visible());
        EXPECT_EQ(Form1->MainSizeMode, c.mode);
        EXPECT_EQ(Form1->MainWidth, c.width);
        EXPECT_EQ(Form1->MainHeight, c.height);
        EXPECT_EQ(testsupport::ReadFileBytes(SizeFile()),
                  testsupport::Bytes().i32(c.mode).i32(c.width).i32(c.height).data);
        EXPECT_EQ(Form1->Width(), c.width);
        EXPECT_EQ(Form1->Height(), c.height);
    }
}

// Mode 0 has no fixed size. The file still receives the actual screen width and height beside the
// 0, not zeros.
TEST_F(ApplicationSize, AutomaticStoresTheScreenSizeOfTheMoment) {
    Form1->ScreenSizeExecute();
    AppSize->SizeButton[0]->Click();
    AppSize->OKBut.Click();
    const plat::Application& app = plat::Application::Instance();
    EXPECT_EQ(testsupport::ReadFileBytes(SizeFile()),
              testsupport::Bytes().i32(0).i32(app.ScreenWidth()).i32(app.ScreenHeight()).data);
}

TEST_F(ApplicationSize, CloseChangesNeitherTheMembersNorTheFile) {
    // File and members start out agreeing on mode 3, so a change to either by the discarded choice
    // of mode 9 would show.
    testsupport::WriteFileBytes(SizeFile(), testsupport::Bytes().i32(3).i32(1280).i32(720).data);
    Form1->MainSizeMode = 3;
    Form1->MainWidth = 1280;
    Form1->MainHeight = 720;
    Form1->ScreenSizeExecute();
    AppSize->SizeButton[9]->Click();
    AppSize->QuitBut.Click();
    EXPECT_FALSE(AppSize->Visible());
    EXPECT_EQ(Form1->MainSizeMode, 3);
    EXPECT_EQ(Form1->MainWidth, 1280);
    EXPECT_EQ(testsupport::ReadFileBytes(SizeFile()), testsupport::Bytes().i32(3).i32(1280).i32(720).data);
}

TEST_F(ApplicationSize, ShowingChecksTheCurrentModeAndFixesTheDialogsSize) {
    // Only the member is set; the dialog has to pick its checked button from it while being shown.
    Form1->MainSizeMode = 12;
    Form1->ScreenSizeExecute();
    EXPECT_TRUE(AppSize->SizeButton[12]->Checked());
    EXPECT_FALSE(AppSize->SizeButton[0]->Checked());
    EXPECT_EQ(AppSize->ClientWidth(), 241);
    EXPECT_EQ(AppSize->ClientHeight(), 261);
    // Equal minimum and maximum sizes keep the user from resizing the dialog.
    EXPECT_EQ(AppSize->MinWidth(), AppSize->MaxWidth());
    EXPECT_EQ(AppSize->MinHeight(), AppSize->MaxHeight());
    EXPECT_EQ(AppSize->SizeButton[21]->Caption(), "1600 x 900");
}

TEST_F(ApplicationSize, TheSizeOfTheScreenIsMarkedRed) {
    AppSize->Mark_Screen_Size(1920, 1080);
    // Starts at 1 because button 0 is the automatic mode, which has no size of its own to match.
    for (int mode = 1; mode < TAppSize::ModeCount; ++mode)
        EXPECT_EQ(AppSize->SizeButton[mode]->GetFont().Color == plat::colors::Red, mode == 15) << mode;
    // A screen size not in the table marks nothing, also not what an earlier screen marked.
    AppSize->Mark_Screen_Size(1000, 700);
    for (int mode = 1; mode < TAppSize::ModeCount; ++mode)
        EXPECT_NE(AppSize->SizeButton[mode]->GetFont().Color, plat::colors::Red) << mode;
}

TEST_F(ApplicationSize, AnUnwritableSizeFileStillResizesTheWindowAndIsLogged) {
    plat::fs::CreateDirectory(SizeFile());  // a directory in the file's place cannot be created
    Form1->ScreenSizeExecute();
    AppSize->SizeButton[4]->Click();
    AppSize->OKBut.Click();
    // Mode 4 stands for 1280 x 768. The window must take this size although the record could not
    // be written.
    EXPECT_EQ(Form1->Width(), 1280);
    EXPECT_EQ(Form1->Height(), 768);
    EXPECT_TRUE(plat::fs::DirectoryExists(SizeFile()));
    EXPECT_NE(testsupport::ReadFileBytes(ProgramDir() + "FileAccessErrors.LOG").find("TAppSize::OKButClick"),
              std::string::npos);
    // The directory has to go before the next test, which needs this path for a file.
    plat::fs::RemoveDirectory(SizeFile());
    plat::fs::DeleteFile(ProgramDir() + "FileAccessErrors.LOG");
}

// Keeps a copy of all ten stored texts, including the two that the dialog does not show.
class LocalSettings : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        saved = FileStore.NetCDFTexts;
    }
    void TearDown() override {
        // Close comes before the restore: closing the visible window writes its edits into
        // NetCDFTexts and would overwrite texts restored earlier.
        LocSet->Close();
        FileStore.NetCDFTexts = saved;
    }
    std::array<std::string, 10> saved;
};

TEST_F(LocalSettings, ShowingFillsTheEditsAndClosingStoresThemAsTyped) {
    for (int k = 0; k < 10; ++k) FileStore.NetCDFTexts[k] = "text " + std::to_string(k);
    Form1->LocalSettingsExecute();
    ASSERT_TRUE(LocSet->Visible());
    for (int k = 0; k < TLocSet::FieldCount; ++k)
        EXPECT_EQ(LocSet->Field(k).Text(), "text " + std::to_string(k));
    EXPECT_EQ(LocSet->ClientWidth(), TLocSet::Client_W);
    EXPECT_EQ(LocSet->ClientHeight(), TLocSet::Client_H);
    // Centred horizontally over the main window: with widths of 1600 and 400 the dialog starts 600
    // pixels from Form1's left edge.
    EXPECT_EQ(LocSet->Left(), Form1->Left() + (Form1->Width() - LocSet->Width()) / 2);

    // An empty text, leading blanks and quotation marks all have to survive, so storing may
    // neither trim nor interpret what was typed.
    LocSet->Comment.SetText("");
    LocSet->StatAlt.SetText("  about four hundred");
    LocSet->StatLong.SetText("11 deg 3' 30\" East");
    LocSet->Button1.Click();
    EXPECT_FALSE(LocSet->Visible());
    EXPECT_EQ(FileStore.NetCDFTexts[7], "");
    EXPECT_EQ(FileStore.NetCDFTexts[3], "  about four hundred");
    EXPECT_EQ(FileStore.NetCDFTexts[4], "11 deg 3' 30\" East");
    EXPECT_EQ(FileStore.NetCDFTexts[8], "text 8");  // not shown, not touched
    EXPECT_EQ(FileStore.NetCDFTexts[9], "text 9");

    // The next showing starts from the stored texts, not from unsaved edits.
    Form1->LocalSettingsExecute();
    EXPECT_EQ(LocSet->StatAlt.Text(), "  about four hundred");
}

// The exports carry the GPS position where the GPS has reported one, and the typed longitude and
// latitude otherwise: the window says which, naming the GPS position, and shows the note whole.
TEST_F(LocalSettings, TheWindowSaysWhichPositionTheExportsCarry) {
    // Both elements are saved as a whole, though the cases below change only element 0.
    const std::array<float, 2> lat = RAD.GPS_Latitude, lon = RAD.GPS_Longitude;
    FileStore.NetCDFTexts[4] = " 07°00'00\" E";
    FileStore.NetCDFTexts[5] = " 50°00'00\" N";
    struct Case {
        float Latitude, Longitude;
        std::string Note;
    };
    // 50.5 degrees gives 50°30'00" and 7.25 gives 07°15'00". The typed texts differ from both, so
    // the note cannot show them by mistake. Latitude and longitude both 0 count as no position.
    const Case cases[] = {
        {50.5f, 7.25f, "The exports carry the position the GPS reports: 50°30'00\" N, 07°15'00\" E"},
        {0.0f, 0.0f, "The exports carry the longitude and latitude above."}};  // no fix
    for (const Case& c : cases) {
        RAD.GPS_Latitude[0] = c.Latitude;
        RAD.GPS_Longitude[0] = c.Longitude;
        Form1->LocalSettingsExecute();
        EXPECT_EQ(LocSet->PositionNote.Caption(), c.Note);
        EXPECT_TRUE(LocSet->PositionNote.Visible());
        // Reports each text in the dialog that does not fit its control, which covers the long GPS
        // note as well as the short one.
        for (const plat::CutText& cut : plat::CutTexts(*LocSet))
            ADD_FAILURE() << cut.Control << " \"" << cut.Text << "\" cut";
        LocSet->Close();
    }
    // The note's words come from the text table, so a translation's reach it.
    const std::string english = Form1->TextTable[layout_word::Typed_Position_Carried];
    Form1->TextTable[layout_word::Typed_Position_Carried] = "Die Exporte tragen die obige Länge und Breite.";
    Form1->LocalSettingsExecute();
    EXPECT_EQ(LocSet->PositionNote.Caption(), Form1->TextTable[layout_word::Typed_Position_Carried]);
    LocSet->Close();
    // The text table is shared, so the English words must return before other tests read it.
    Form1->TextTable[layout_word::Typed_Position_Carried] = english;
    RAD.GPS_Latitude = lat;
    RAD.GPS_Longitude = lon;
}

TEST_F(LocalSettings, ClosingTheHiddenWindowKeepsTheStoredTexts) {
    FileStore.NetCDFTexts[0] = "Station";
    // The window was never shown here, so its edit does not reflect the stored text. Closing must
    // not copy "stale" over "Station".
    LocSet->RadLoc.SetText("stale");
    LocSet->Close();
    EXPECT_EQ(FileStore.NetCDFTexts[0], "Station");
}

}  // namespace
