// Where the "File Transfer" window opens: centred over the main window, never with its title bar
// off the screen, at its designed client size, which is also the smallest it can be made; and
// the not-connected notice it gives when it opens without a link.
#include <gtest/gtest.h>

#include <algorithm>

#include "filemgmt/TFileTrans.h"
#include "platform/Application.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/ProgramWindows.h"
#include "tcp/EthernetCom.h"

namespace {

class FileManagerWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        ETHCOM.Use_TCP = {0, 0};
        left = Form1->Left();
        top = Form1->Top();
        width = Form1->Width();
        height = Form1->Height();
    }
    void TearDown() override {
        FileTrans->Hide();
        OKMess->Hide();
        Form1->SetBounds(left, top, width, height);
    }
    int left = 0, top = 0, width = 0, height = 0;
};

TEST_F(FileManagerWindowTest, OpensCentredOverTheMainWindowAndOnTheScreen) {
    const int sw = plat::Application::Instance().ScreenWidth();
    const int sh = plat::Application::Instance().ScreenHeight();
    struct Case {
        const char* name;
        int left, top, extraWidth, extraHeight;
    } cases[] = {
        {"main window larger", 10, 20, 200, 100},
        {"main window smaller", 300, 200, -400, -200},
        {"main window near the bottom right", sw - 100, sh - 50, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileTrans->Hide();
        FileTrans->Show();
        const int w = FileTrans->Width(), h = FileTrans->Height();
        FileTrans->Hide();
        Form1->SetBounds(c.left, c.top, w + c.extraWidth, h + c.extraHeight);
        FileTrans->Show();
        EXPECT_EQ(FileTrans->ClientWidth(), 992);
        EXPECT_EQ(FileTrans->ClientHeight(), 393);
        EXPECT_EQ(FileTrans->MinWidth(), FileTrans->Width());
        EXPECT_EQ(FileTrans->MinHeight(), FileTrans->Height());
        const int centredLeft = Form1->Left() + (Form1->Width() - w) / 2;
        const int centredTop = Form1->Top() + (Form1->Height() - h) / 2;
        EXPECT_EQ(FileTrans->Left(), std::max(0, std::min(centredLeft, sw - w)));
        EXPECT_EQ(FileTrans->Top(), std::max(0, std::min(centredTop, sh - h)));
    }
}

TEST_F(FileManagerWindowTest, OpeningWithoutALinkSaysSo) {
    OKMess->Hide();
    FileTrans->Show();
    EXPECT_TRUE(OKMess->Visible());
    EXPECT_EQ(OKMess->Label1.Caption(), "Not connected to Radiometer PC!");
    EXPECT_EQ(OKMess->Caption(), "No Connection");
}

}  // namespace
