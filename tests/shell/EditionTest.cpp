/*
 * Checks how the marker file of an edition is read and what it changes in the program. The first
 * tests feed Read_Line from a string and take values out of lines with Value_Of. The Edition
 * fixture then puts marker files and pictures into the program's folder. Form1 runs Detect_Edition
 * and after it Apply_Edition, while the about box needs only its own Apply_Edition; the tests then
 * look at names, model, actions and pictures. Files and windows outlive a test, so the fixture
 * deletes the files and makes the windows anew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/Radiometer.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "platform/Pictures.h"
#include "platform/Snapshot.h"
#include "shell/EditionFile.h"
#include "shell/TForm1.h"
#include "shell/TInternetSite.h"
#include "shell/TVT9KAboutBox.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

using testsupport::ProgramDir;

// Serves a string as the byte source that Read_Line expects, so line ends can be tested without a
// file.
class TextBytes : public edition::ByteSource {
  public:
    explicit TextBytes(std::string s) : s_(std::move(s)) {}
    bool AtEnd() override { return at_ >= s_.size(); }
    bool ReadByte(std::uint8_t& b) override {
        if (at_ >= s_.size()) return false;
        // The cast keeps 8-bit characters as 128 to 255 where char is signed.
        b = static_cast<std::uint8_t>(s_[at_++]);
        return true;
    }
    // Needs a byte read before it: at_ is unsigned and would wrap around below 0.
    void StepBack() override { --at_; }

  private:
    std::string s_;
    std::size_t at_ = 0;
};

// Reads count lines from one source, so the position carries over from line to line. Asking for
// more lines than the text has shows what Read_Line gives at the end: an empty string.
std::vector<std::string> Lines(const std::string& text, int count) {
    TextBytes source(text);
    std::vector<std::string> lines;
    for (int k = 0; k < count; ++k) lines.push_back(edition::Read_Line(source));
    return lines;
}

TEST(EditionLines, EndAtCarriageReturnsAndLineFeedsTakenInPairs) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Lines("A\r\nB\r\n", 3), (V{"A", "B", ""}));
    EXPECT_EQ(Lines("A\nB\n", 3), (V{"A", "B", ""}));
    // A single line end must not swallow what follows: the B after the carriage return still
    // starts the next line.
    EXPECT_EQ(Lines("A\rB", 3), (V{"A", "B", ""}));
    // An empty line between two line feeds belongs to the first line end and is lost...
    EXPECT_EQ(Lines("A\n\nB\n", 3), (V{"A", "B", ""}));
    // ... but a third line end starts an empty line.
    EXPECT_EQ(Lines("A\n\n\nB", 3), (V{"A", "", "B"}));
    // The first pair ends A and the second pair ends an empty line, so this empty line is kept.
    EXPECT_EQ(Lines("A\r\n\r\nB", 3), (V{"A", "", "B"}));
    // A last line without a line end keeps its last character.
    EXPECT_EQ(Lines("first\nlast", 3), (V{"first", "last", ""}));
    EXPECT_EQ(Lines("X", 2), (V{"X", ""}));
    EXPECT_EQ(Lines("", 2), (V{"", ""}));
}

TEST(EditionLines, ALineLongerThanTheBufferIsCutAndTheNextLineStaysInPlace) {
    // The part beyond MaxLine is read and dropped up to the line end. Otherwise the rest of the
    // x's would come back as the second line and shift the lines after it, whose place decides
    // their meaning.
    const std::string longLine(5000, 'x');
    const auto lines = Lines(longLine + "\r\nNEXT\r\n", 2);
    EXPECT_EQ(lines[0], std::string(edition::MaxLine, 'x'));
    EXPECT_EQ(lines[1], "NEXT");
}

TEST(EditionLines, AValueFollowsItsKeyAndOneSeparator) {
    // The key takes 10 characters and the separator one, so the value starts at index 11 and the
    // shortest line with a value has 12 characters. max limits the value, not the line: 3 leaves
    // "abc" of "abcdef".
    const struct {
        const char* line;
        std::size_t max;
        bool found;
        const char* value;
    } cases[] = {
        {"[MODEL NO] X-1", 100, true, "X-1"},
        {"[MODEL NO]:X-1", 100, true, "X-1"},  // any separator character
        {"[MODEL NO] X", 100, true, "X"},
        {"[MODEL NO] ", 100, false, ""},  // no value character
        {"[MODEL NO]", 100, false, ""},
        {"[model no] X-1", 100, false, ""},  // keys are case-sensitive
        {" [MODEL NO] X-1", 100, false, ""},
        {"[MODEL NO] abcdef", 3, true, "abc"},
    };
    for (const auto& c : cases) {
        std::string value;  // stays empty when nothing is found
        EXPECT_EQ(edition::Value_Of(c.line, edition::KeyModel, c.max, value), c.found) << c.line;
        EXPECT_EQ(value, c.value) << c.line;
    }
}

std::string Edition_Text(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string s;
    for (const auto& l : lines) s += l + end;
    return s;
}

// The order is part of the format, as an item counts only on its own line: index 4 must be the
// model and index 6 the name. In the last entry the G is no hex digit, so the escape ends after
// C4.
const std::vector<std::string> kEditionLines = {
    "[VENDOR SMALL ICON] vendor.bmp",
    "[VENDOR BMP ICON] button.bmp",
    "[VENDOR URL] https://vendor.example/start?x=1",
    "[RS URL] https://vendor.example/soundings",
    "[MODEL NO] TX-9",
    "[START PIC JPEG] start.jpg",
    "[VENDOR NAME] Vendor \xC4G",  // an 8-bit character of the file
};

class Edition : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::FreshProgramWindows();
        savedType = RAD.Radiometer_Type[0];
        // A type other than the 3 that an edition sets, so that a change is visible.
        RAD.Radiometer_Type[0] = 5;
        // The size of 16 x 16 is what the about box test later looks for in the pictures it shows.
        plat::Bitmap picture(16, 16);
        picture.Canvas().Brush.Color = plat::colors::Red;
        picture.Canvas().FillRect({0, 0, 16, 16});
        picture.SaveToBMP(ProgramDir() + "vendor.bmp");
        picture.SaveToBMP(ProgramDir() + "button.bmp");
        picture.SaveToJPEG(ProgramDir() + "start.jpg");
    }
    void TearDown() override {
        // The list names both marker files, whichever the test wrote. One left behind would turn
        // the next test's program into an edition.
        for (const char* f : {"TELVOR.ID", "PELVO.ID", "vendor.bmp", "button.bmp", "start.jpg"})
            plat::fs::DeleteFile(ProgramDir() + f);
        RAD.Radiometer_Type[0] = savedType;
        testsupport::FreshProgramWindows();
    }
    void Write(const char* name, const std::string& text) {
        testsupport::WriteFileBytes(ProgramDir() + name, text);
    }

    std::int32_t savedType = 0;
};

TEST_F(Edition, NoMarkerFileMeansNoEdition) {
    Form1->Detect_Edition();
    Form1->Apply_Edition();
    EXPECT_EQ(Form1->VendorIDFound, 0);
    EXPECT_TRUE(Form1->ChangeInstr.Enabled());
    EXPECT_TRUE(Form1->Lang_German.Enabled());
    // Without an edition the type keeps the value from SetUp.
    EXPECT_EQ(RAD.Radiometer_Type[0], 5);
    EXPECT_EQ(Form1->TextTable[224], "QWV-KOLVAR Humidity- and Temperature-Profiler");
}

TEST_F(Edition, TheMarkerFileNamesTheFirmAndLocksTheModel) {
    Write("TELVOR.ID", Edition_Text(kEditionLines));
    Form1->Detect_Edition();
    ASSERT_EQ(Form1->VendorIDFound, 1);
    Form1->Apply_Edition();
    EXPECT_EQ(Form1->VendorModel, "TX-9");
    EXPECT_EQ(Form1->TextTable[224], "TX-9 Humidity- and Temperature-Profiler");
    // The single byte C4 of the file arrives as the two UTF-8 bytes C3 84.
    EXPECT_EQ(Form1->VendorName, "Vendor \xC3\x84G");
    EXPECT_EQ(Form1->VendorURL, "https://vendor.example/start?x=1");
    EXPECT_EQ(Form1->RadiosondeURL, "https://vendor.example/soundings");
    EXPECT_EQ(InternetSite->QWVBut.Caption(), Form1->VendorName);
    EXPECT_TRUE(plat::ButtonHasGlyph(InternetSite->QWVBut));
    // The model is fixed and only English and Chinese stay selectable.
    EXPECT_EQ(RAD.Radiometer_Type[0], 3);
    for (plat::Action* a : {&Form1->ChangeInstr, &Form1->Lang_German, &Form1->Lang_French,
                            &Form1->Lang_Spanish, &Form1->Lang_Italian, &Form1->Lang_Korean})
        EXPECT_FALSE(a->Enabled());
    // The icon goes to the windows.
    EXPECT_TRUE(plat::FormHasIcon(*Form1));
    EXPECT_TRUE(plat::FormHasIcon(*InternetSite));
    EXPECT_EQ(Form1->VendorFileHandle, -1);  // the file is closed again
}

TEST_F(Edition, WithBothMarkerFilesTheSecondEditionWins) {
    Write("TELVOR.ID", Edition_Text(kEditionLines));
    std::vector<std::string> second = kEditionLines;
    // Model and name differ from those in the first file, so the results tell which file was used.
    second[4] = "[MODEL NO] PX-2";
    second[6] = "[VENDOR NAME] Second";
    // Bare line feeds here and pairs in the other file: both must read the same way.
    Write("PELVO.ID", Edition_Text(second, "\n"));
    Form1->Detect_Edition();
    ASSERT_EQ(Form1->VendorIDFound, 2);
    Form1->Apply_Edition();
    EXPECT_EQ(Form1->VendorModel, "PX-2");
    EXPECT_EQ(Form1->VendorName, "Second");
    EXPECT_EQ(RAD.Radiometer_Type[0], 3);
}

TEST_F(Edition, ItemsCountOnlyOnTheirOwnLine) {
    std::vector<std::string> lines = kEditionLines;
    lines[5] = "[VENDOR NAME] Early";  // on line 6, where the start picture belongs
    lines[6] = "nothing";
    lines[0] = "[VENDOR SMALL ICON] missing.ico";  // a missing icon is skipped
    lines[2] = "[VENDOR URL]";                     // too short to carry a value
    Write("TELVOR.ID", Edition_Text(lines));
    Form1->Detect_Edition();
    Form1->Apply_Edition();
    EXPECT_EQ(Form1->VendorName, "");
    EXPECT_EQ(Form1->VendorURL, "");
    EXPECT_EQ(Form1->VendorModel, "TX-9");
    EXPECT_FALSE(plat::FormHasIcon(*Form1));
    // Missing or misplaced items do not undo the edition: the marker file alone locks the model.
    EXPECT_FALSE(Form1->ChangeInstr.Enabled());
}

TEST_F(Edition, TheAboutBoxShowsTheEditionsModelAndStartPicture) {
    std::vector<std::string> second = kEditionLines;
    second[4] = "[MODEL NO] PX-2";
    Write("TELVOR.ID", Edition_Text(kEditionLines));
    Write("PELVO.ID", Edition_Text(second));
    TVT9KAboutBox box;
    // The box looks for the marker files itself; Form1 has not run Detect_Edition here.
    box.Apply_Edition();
    EXPECT_EQ(box.EditionFound, 2);
    EXPECT_NE(box.Footer.Caption().find("PELVO"), std::string::npos);
    EXPECT_EQ(box.QWV.Caption(), "PX-2");
    EXPECT_TRUE(box.QWV.Visible());
    // The model labels are numbered from 1 to 17.
    for (int k = 1; k <= 17; ++k) EXPECT_FALSE(box.Label[k]->Visible()) << k;
    for (plat::Image* p : {&box.Pic1, &box.Pic2, &box.Pic3, &box.Pic4}) EXPECT_FALSE(p->Visible());
    EXPECT_TRUE(box.FullPic.Visible());
    EXPECT_EQ(box.FullPic.Picture()->Width(), 16);
    EXPECT_EQ(box.Image4.Picture()->Width(), 16);
    EXPECT_EQ(box.Version.Caption(), "Version: 8.42");
}

// Gives the labels in a fixed order, so that the same index means the same label in two boxes.
std::vector<plat::Label*> Texts_Of(TVT9KAboutBox& box) {
    std::vector<plat::Label*> labels = {&box.ProductName, &box.Version, &box.Footer, &box.Comments,
                                        &box.QWV,         &box.Label18, &box.Label19};
    for (int k = 1; k <= 17; ++k) labels.push_back(box.Label[k].get());
    return labels;
}

// The about box sizes its texts when it is first shown, not while it is made (before the main
// window, when no font is set up yet): it looks as it did when each text was measured as it was
// placed, with and without an edition's texts.
TEST_F(Edition, TheAboutBoxLooksTheSameWhetherItsTextsAreMeasuredWhenPlacedOrWhenShown) {
    // The pass without an edition must come first, as the marker file stays in place until
    // TearDown.
    for (const bool edition : {false, true}) {
        SCOPED_TRACE(edition);
        if (edition) Write("TELVOR.ID", Edition_Text(kEditionLines));
        TVT9KAboutBox placed, shown;
        // Asking for the width forces the measuring now, before the edition changes the texts.
        for (plat::Label* l : Texts_Of(placed)) (void)l->Width();  // measured at once
        placed.Apply_Edition();
        shown.Apply_Edition();
        placed.ShowForm();
        shown.ShowForm();
        const std::vector<plat::Label*> a = Texts_Of(placed), b = Texts_Of(shown);
        for (std::size_t i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(b[i]->Caption());
            EXPECT_EQ(b[i]->Left(), a[i]->Left());
            EXPECT_EQ(b[i]->Top(), a[i]->Top());
            EXPECT_EQ(b[i]->Width(), a[i]->Width());
            EXPECT_EQ(b[i]->Height(), a[i]->Height());
            // Two boxes that both failed to measure would also agree, so a least size is required
            // as well.
            EXPECT_GT(b[i]->Width(), 20);
            EXPECT_GT(b[i]->Height(), 8);
        }
        EXPECT_EQ(shown.ProductName.Left(), 56);
        EXPECT_EQ(shown.ProductName.Top(), 12);
        EXPECT_EQ(shown.Footer.Top(), 420);
        plat::Bitmap before, after;
        ASSERT_TRUE(plat::GrabToBitmap(placed, before));
        ASSERT_TRUE(plat::GrabToBitmap(shown, after));
        // The loop below uses one picture's bounds to read both, so the sizes must match before it
        // runs.
        ASSERT_EQ(after.Width(), before.Width());
        ASSERT_EQ(after.Height(), before.Height());
        // Counting the differing pixels gives one failure with a number instead of one for each
        // pixel.
        int differing = 0;
        for (int y = 0; y < after.Height(); ++y)
            for (int x = 0; x < after.Width(); ++x)
                differing += after.Image().Pixel(x, y) != before.Image().Pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(Edition, WithoutAnEditionTheAboutBoxListsAllModels) {
    TVT9KAboutBox box;
    box.Apply_Edition();
    EXPECT_EQ(box.EditionFound, 0);
    EXPECT_EQ(box.QWV.Caption(), "QWV-KOLVAR");
    // The reverse of the edition case: the model labels show and the full picture is hidden.
    for (int k = 1; k <= 17; ++k) EXPECT_TRUE(box.Label[k]->Visible()) << k;
    EXPECT_FALSE(box.FullPic.Visible());
    EXPECT_EQ(box.Version.Caption(), "Version: 8.42");
}

}  // namespace
