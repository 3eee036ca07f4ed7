/*
 * Checks how a text of the form "first|second|caption" is split and how the program's message
 * boxes present it, from their size and position to buttons and keys, along with the log viewer
 * that the warning opens. The boxes are program-wide objects reached through global pointers, so
 * whatever one test leaves behind meets the next; that is why flags, timers and texts are set to a
 * known state before they are measured. Notices and warnings return while still open and are
 * inspected then. The question blocks inside decide until it is answered, so a test has to arrange
 * the click or key before the call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <utility>

#include "export/THiddenVT9K.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/KeyQueue.h"
#include "platform/MainThread.h"
#include "platform/Snapshot.h"
#include "platform/TextFit.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/MessageText.h"
#include "shell/TAttention.h"
#include "shell/TForm1.h"
#include "shell/TLocSet.h"
#include "shell/TOKMess.h"
#include "shell/TOKMess2.h"
#include "shell/TProgressView.h"
#include "shell/TWarning.h"
#include "shell/TYesNoDialog.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

// The first two separators cut the text, and all three parts must hold at least one character. A
// single space counts as filled, which is how a message leaves its second line or caption blank:
// "Measurement finished!| | " is valid, while "A|B|" is not.
TEST(MessageText, SplitsIntoTwoLinesAndACaption) {
    const struct {
        const char* text;
        bool valid;
        // Rejected rows leave the expected parts null; they are read only when valid is true.
        const char* first = nullptr;
        const char* second = nullptr;
        const char* caption = nullptr;
    } cases[] = {
        {"A|B|C", true, "A", "B", "C"},
        {"A|B|C|D", true, "A", "B", "C|D"},  // further separators belong to the caption
        {"Help file not found.| |Help", true, "Help file not found.", " ", "Help"},
        {"Measurement finished!| | ", true, "Measurement finished!", " ", " "},
        {"|B|C", false},
        {"A||C", false},
        {"A|B|", false},
        {"A|B", false},
        {"A|", false},
        {"ABC", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // The parts start with recognisable old values, so a rejected text can be seen to leave
        // them as they were. The message boxes rely on this to keep their previous message.
        MessageParts p{"old1", "old2", "oldcap"};
        EXPECT_EQ(Split_Message_Text(c.text, p), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(p.First, c.first);
            EXPECT_EQ(p.Second, c.second);
            EXPECT_EQ(p.Caption, c.caption);
        } else {
            EXPECT_EQ(p.First, "old1") << c.text;
            EXPECT_EQ(p.Caption, "oldcap") << c.text;
        }
    }
}

// The windows are made available before each test but not rebuilt for it, so captions, sizes and
// timers carry over from one test to the next.
class MessageDialogs : public ::testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureProgramWindows(); }
};

TEST_F(MessageDialogs, NoticeIsSizedToItsWiderLineAndCentresBoth) {
    OKMess->PMess("x|y|z");  // the window frame is known once the box has been shown
    OKMess->PMess("Short|A considerably longer second line of text|Sizing");
    const int w1 = OKMess->Label1.Width(), w2 = OKMess->Label2.Width();
    ASSERT_LT(w1, w2);
    // The wider label sets the width, with a margin of 8 on either side. With w1 = 100 and w2 =
    // 300 the client width is 316, the first label starts at 108 and the button at 135.
    EXPECT_EQ(OKMess->ClientWidth(), w2 + 16);
    EXPECT_EQ(OKMess->ClientHeight(), 89);
    EXPECT_EQ(OKMess->Label2.Left(), 8);
    EXPECT_EQ(OKMess->Label1.Left(), (w2 - w1) / 2 + 8);
    EXPECT_EQ(OKMess->Button1.Left(), (w2 - 46) / 2 + 8);
    // Equal limits pin the width to the text just shown, so they have to move with every new
    // message.
    EXPECT_EQ(OKMess->MinWidth(), OKMess->MaxWidth());
    EXPECT_EQ(OKMess->Caption(), "Sizing");
    EXPECT_TRUE(OKMess->Visible());
    // Centred on the main window.
    EXPECT_EQ(OKMess->Left(), Form1->Left() + (Form1->Width() - OKMess->Width()) / 2);
}

// A list in the second part (the retrieval load's failures): the box grows by the further lines,
// its button below the list and inside the box.
TEST_F(MessageDialogs, NoticeGrowsForASecondPartOfSeveralLines) {
    OKMess->PMess("x|y|z");
    // The height of a one-line label serves as the unit, which keeps the checks independent of the
    // font.
    const int line = OKMess->Label2.Height();
    OKMess->PMess("Three files could not be loaded:|A.RET: one\nB.RET: two\nC.RET: three|List");
    EXPECT_EQ(OKMess->Label2.Height(), 3 * line);
    EXPECT_EQ(OKMess->Label2.Top(), 30);
    // Three lines are two more than the layout of 89 allows for: with a line height of 13 the
    // label is 39 high and the client area 115.
    EXPECT_EQ(OKMess->ClientHeight(), 89 + 2 * line);
    EXPECT_GE(OKMess->Button1.Top(), OKMess->Label2.Top() + OKMess->Label2.Height());
    EXPECT_LE(OKMess->Button1.Top() + OKMess->Button1.Height(), OKMess->ClientHeight());
    plat::Bitmap shot;
    ASSERT_TRUE(plat::GrabToBitmap(*OKMess, shot));
    // The picture is written only when the environment names a directory; the grab itself is
    // checked on every run.
    if (const char* dir = std::getenv("ORLENTA_GRAB_DIR"))
        shot.SaveToPNG(std::string(dir) + "/notice-list.png");
    // Back to one line each: the box's own layout again.
    OKMess->PMess("First|Second|Good");
    EXPECT_EQ(OKMess->ClientHeight(), 89);
    EXPECT_EQ(OKMess->Button1.Top(), 59);
    OKMess->Close();
}

TEST_F(MessageDialogs, MalformedTextKeepsThePreviousMessageAndStillShows) {
    OKMess->PMess("First|Second|Good");
    OKMess->Close();
    // The width is taken from the valid message, since a rejected text must not resize the box
    // either.
    const int width = OKMess->ClientWidth();
    // These fail the split for different reasons: the second separator missing, no text at all, no
    // separator, and an empty first part.
    for (const char* bad : {"only one|separator", "", "no separators", "|x|y"}) {
        OKMess->PMess(bad);
        EXPECT_TRUE(OKMess->Visible()) << bad;
        EXPECT_EQ(OKMess->Label1.Caption(), "First") << bad;
        EXPECT_EQ(OKMess->Caption(), "Good") << bad;
        EXPECT_EQ(OKMess->ClientWidth(), width) << bad;
    }
    OKMess->Button1.Click();
    EXPECT_FALSE(OKMess->Visible());
}

TEST_F(MessageDialogs, FirstNoticeStopsTheStartTimerLaterOnesDoNot) {
    // Earlier tests have already shown notices, so the flag is cleared to make the next one count
    // as the first.
    OKMess->ShownOnce = 0;
    Form1->StartTimer.SetEnabled(true);
    OKMess->PMess("a|b|c");
    EXPECT_FALSE(Form1->StartTimer.Enabled());
    EXPECT_EQ(OKMess->ShownOnce, 1);
    Form1->StartTimer.SetEnabled(true);
    OKMess->PMess("a|b|c");
    EXPECT_TRUE(Form1->StartTimer.Enabled());
    // Left running, the start timer could fire in a later test that pumps messages.
    Form1->StartTimer.SetEnabled(false);
}

TEST_F(MessageDialogs, SecondNoticeKeepsItsFixedSize) {
    OKMess2->PMess2("Configuration file|was written by another version|Configuration");
    EXPECT_EQ(OKMess2->Caption(), "Configuration");
    EXPECT_EQ(OKMess2->ClientWidth(), 442);
    EXPECT_EQ(OKMess2->ClientHeight(), 90);
    EXPECT_EQ(OKMess2->Label2.Caption(), "was written by another version");
    OKMess2->Button1.Click();
}

TEST_F(MessageDialogs, QuestionReturnsTheAnswerOfTheButtonPressed) {
    // decide does not return before an answer, so the click is queued first and runs while the
    // question waits.
    plat::MainThread::Post([] { YesNoDialog->Yes.Click(); });
    EXPECT_TRUE(YesNoDialog->decide("Delete it?|Really?|Confirm"));
    EXPECT_EQ(YesNoDialog->Caption(), "Confirm");
    EXPECT_FALSE(YesNoDialog->Visible());
    // The wider of the two lines sets the width: lines of 120 and 200 give a client width of 253.
    const int w = std::max(YesNoDialog->FirstLine.Width(), YesNoDialog->SecondLine.Width());
    EXPECT_EQ(YesNoDialog->ClientWidth(), w + 53);
    EXPECT_EQ(YesNoDialog->ClientHeight(), 85);
    EXPECT_EQ(YesNoDialog->No.Left(), YesNoDialog->Yes.Left() + 66);

    plat::MainThread::Post([] { YesNoDialog->No.Click(); });
    EXPECT_FALSE(YesNoDialog->decide("Delete it?|Really?|Confirm"));

    // A malformed question still asks, with its own text: never with the previous question's.
    plat::MainThread::Post([] { YesNoDialog->Yes.Click(); });
    EXPECT_TRUE(YesNoDialog->decide("broken"));
    EXPECT_EQ(YesNoDialog->FirstLine.Caption(), "broken");
}

// The pixels of the warning's label as the user sees them, and whether text stands on them: the
// label is then not of one colour.
struct Warning_Look {
    std::set<std::uint32_t> colours;
    static Warning_Look Grab() {
        plat::Bitmap shot;
        // A non-fatal check, because the ASSERT macros return without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(plat::GrabToBitmap(*Warning, shot));
        Warning_Look look;
        const plat::Control& l = Warning->WarnMess;
        // The label's position is used as a bitmap position with no offset, so the label must sit
        // directly on the form and the shot must start at the client corner.
        for (int y = l.Top(); y < l.Top() + l.Height(); ++y)
            for (int x = l.Left(); x < l.Left() + l.Width(); ++x)
                look.colours.insert(shot.Image().Pixel(x, y));
        return look;
    }
    // Matches the exact colour; blended pixels at the edges of letters do not count.
    bool Has(plat::Color c) const { return colours.count(c) != 0; }
};

TEST_F(MessageDialogs, WarningBlinksUntilAcknowledgedAndNeverShowsAnEmptyBox) {
    Warning->show_Warning("Master azimuth drive timeout!");
    EXPECT_TRUE(Warning->Visible());
    EXPECT_TRUE(Warning->BlinkTimer.Enabled());
    // Both phases show the text: yellow on red, then red on yellow.
    for (int phase = 0; phase < 4; ++phase) {
        SCOPED_TRACE(phase);
        EXPECT_EQ(Warning->WarnMess.Caption(), "Master azimuth drive timeout!");
        const Warning_Look look = Warning_Look::Grab();
        EXPECT_GT(look.colours.size(), 1u);
        EXPECT_TRUE(look.Has(plat::colors::Red));
        EXPECT_TRUE(look.Has(plat::colors::Yellow));
        if (const char* dir = std::getenv("ORLENTA_GRAB_DIR")) {
            plat::Bitmap shot;
            plat::GrabToBitmap(*Warning, shot);
            shot.SaveToPNG(std::string(dir) + "/warning-phase" + std::to_string(phase) + ".png");
        }
        // Fired by hand, so the phase changes at a known point and not when the interval runs out.
        Warning->BlinkTimer.Fire();
    }
    // The four firings in the loop lead back to the starting look; this fifth one leaves the
    // colours swapped.
    Warning->BlinkTimer.Fire();  // acknowledged in the swapped phase
    Warning->Button1.Click();
    EXPECT_FALSE(Warning->Visible());
    EXPECT_FALSE(Warning->BlinkTimer.Enabled());
    // Closing resets the phase, otherwise the next warning would open with the swapped colours.
    EXPECT_EQ(Warning->BlinkOn, 0);
    Warning->show_Warning("again");
    EXPECT_EQ(Warning->WarnMess.Caption(), "again");
    EXPECT_EQ(Warning->WarnMess.GetFont().Color, plat::colors::Yellow);
    // A blank text has nothing to say: the box stays closed.
    Warning->Button1.Click();
    Warning->show_Warning(" ");
    EXPECT_FALSE(Warning->Visible());
    EXPECT_EQ(Warning->ClientWidth(), 415);
    EXPECT_EQ(Warning->ClientHeight(), 104);
}

// A full disk names its directory: the box grows to hold the whole line, and a line wider than
// the screen wraps, with the buttons below it and inside the box.
TEST_F(MessageDialogs, AWarningLongerThanItsDesignedBoxIsShownWhole) {
    const auto buttonsInside = [] {
        // The casts give both list entries one type, without which the loop's braced list would
        // not compile.
        for (const plat::Control* b : {static_cast<plat::Control*>(&Warning->Button1),
                                       static_cast<plat::Control*>(&Warning->OpenLogFileBut)}) {
            EXPECT_GE(b->Top(), Warning->WarnMess.Top() + Warning->WarnMess.Height());
            EXPECT_LE(b->Left() + b->Width(), Warning->ClientWidth());
            EXPECT_LE(b->Top() + b->Height(), Warning->ClientHeight());
        }
    };
    const std::string line = "Disk full: 12345 samples waiting for /srv/radiometer/site-a/program/TEMP/";
    Warning->show_Warning(line);
    EXPECT_GT(Warning->ClientWidth(), 415);
    EXPECT_TRUE(plat::CutTexts(*Warning).empty());
    buttonsInside();

    std::string lines;
    // Eight copies of 73 characters and a space make 592 characters, and the spaces give the text
    // places to wrap.
    for (int i = 0; i < 8; ++i) lines += line + " ";
    // Changes the text of the box while it is open, so the layout has to follow without a new
    // show.
    Warning->Set_Text(lines);
    EXPECT_EQ(Warning->WarnMess.Caption(), lines);
    EXPECT_LE(Warning->Width(), plat::Application::Instance().ScreenWidth());
    EXPECT_GT(Warning->WarnMess.Height(), 33);
    buttonsInside();

    Warning->Button1.Click();
    // A short text must bring back the designed size; growth from an earlier warning may not
    // stick.
    Warning->show_Warning("short");
    EXPECT_EQ(Warning->ClientWidth(), 415);
    EXPECT_EQ(Warning->ClientHeight(), 104);
    Warning->Button1.Click();
}

TEST_F(MessageDialogs, LogViewerListsTheNonEmptyLinesOfTheAccessLog) {
    const std::string log = Form1->ProgramDir + "FileAccessErrors.LOG";
    // Covers an empty line between two CR LF pairs, which is dropped, and a last line without a
    // line end, which is kept.
    testsupport::WriteFileBytes(log, "Unit1 --> TForm1::FormCreate <x>\r\n\r\nsecond line");
    MatrixFile->Close();
    Warning->OpenLogFileButClick();
    ASSERT_TRUE(MatrixFile->Visible());
    EXPECT_EQ(MatrixFile->MatrixEditor.Lines(),
              (std::vector<std::string>{"Unit1 --> TForm1::FormCreate <x>", "second line"}));
    EXPECT_EQ(MatrixFile->Caption(), "<FileAccessErrors.LOG>");
    EXPECT_TRUE(MatrixFile->DelLogBut.Visible());
    MatrixFile->Close();
    // The viewer also shows other files, so the delete button must not outlast the log it belongs
    // to.
    EXPECT_FALSE(MatrixFile->DelLogBut.Visible());

    // Deleting asks first and then removes the log.
    MatrixFile->ShowForm();
    // The deletion asks through the blocking question, so "Yes" is queued before the handler is
    // called.
    plat::MainThread::Post([] { YesNoDialog->Yes.Click(); });
    MatrixFile->DelLogButClick();
    EXPECT_FALSE(plat::fs::FileExists(log));
    EXPECT_FALSE(MatrixFile->Visible());
}

TEST_F(MessageDialogs, MissingLogLeavesTheViewerHidden) {
    plat::fs::DeleteFile(Form1->ProgramDir + "FileAccessErrors.LOG");
    MatrixFile->Close();
    // Old text is put in first to show that a missing log empties the editor as well as leaving it
    // hidden.
    MatrixFile->MatrixEditor.SetText("old");
    Warning->OpenLogFileButClick();
    EXPECT_FALSE(MatrixFile->Visible());
    EXPECT_EQ(MatrixFile->MatrixEditor.LineCount(), 0);
}

TEST_F(MessageDialogs, LongLogLinesAreSplitAtTheViewerLimit) {
    const std::string path = Form1->ProgramDir + "long.log";
    testsupport::WriteFileBytes(path, std::string(5000, 'x') + "\n");
    const auto lines = Read_Log_Lines("test", path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 2047u);
    // The rest goes into a further line and nothing is lost: 5000 = 2047 + 2047 + 906.
    EXPECT_EQ(lines[2].size(), 5000u - 2 * 2047u);
}

TEST_F(MessageDialogs, BreakButtonsRequestTheRunningJobToStop) {
    Attention->show_Attention("Connecting", "please wait");
    EXPECT_EQ(Attention->Left(), Form1->Left() + 150);
    EXPECT_EQ(Attention->ClientWidth(), 352);
    EXPECT_EQ(Attention->FirstLine.Caption(), "Connecting");
    HiddenVT9K->BreakRequested = 0;
    Attention->BreakBut.Show();
    Attention->BreakBut.Click();
    EXPECT_EQ(HiddenVT9K->BreakRequested, 1);
    EXPECT_FALSE(Attention->Visible());

    // Both boxes raise the same flag, so it is cleared again to prove that the second button sets
    // it too.
    HiddenVT9K->BreakRequested = 0;
    ProgressView->ShowForm();
    EXPECT_EQ(ProgressView->ClientWidth(), 415);
    EXPECT_EQ(ProgressView->ClientHeight(), 79);
    ProgressView->BreakBut.Click();
    EXPECT_EQ(HiddenVT9K->BreakRequested, 1);
    EXPECT_FALSE(ProgressView->Visible());
}

// Enter and Escape close each box as its button does; the question takes Enter as "Yes" and
// Escape as "No".
TEST_F(MessageDialogs, EnterAndEscapePressTheBoxesButtons) {
    for (const int key : {plat::keys::Return, plat::keys::Escape}) {
        const struct {
            plat::Form& box;
            // Showing is kept as a function because the box has to be opened afresh for each key,
            // the previous key having closed it.
            std::function<void()> show;
        } boxes[] = {
            {*OKMess, [] { OKMess->PMess("Saved.| |Done"); }},
            {*OKMess2, [] { OKMess2->PMess2("Configuration checked.| |Check"); }},
            {*Warning, [] { Warning->show_Warning("Master azimuth drive timeout!"); }},
            {*Attention, [] { Attention->show_Attention("Connecting", "please wait"); }},
        };
        for (const auto& b : boxes) {
            b.show();
            ASSERT_TRUE(b.box.Visible()) << b.box.Caption();
            b.box.PressKey(key);
            EXPECT_FALSE(b.box.Visible()) << b.box.Caption() << " key " << key;
        }
    }
    // Closing by key must stop the blinking just as the button does.
    EXPECT_FALSE(Warning->BlinkTimer.Enabled());

    for (const auto& [key, answer] :
         {std::pair{plat::keys::Return, true}, std::pair{plat::keys::Escape, false}}) {
        // The key is copied under its own name because C++17 lambdas cannot capture a structured
        // binding directly. The handle press keeps the polling timer alive while decide blocks.
        const auto press = mainwindow::When_Modal(*YesNoDialog, [key = key] { YesNoDialog->PressKey(key); });
        EXPECT_EQ(YesNoDialog->decide("Delete it?|Really?|Confirm"), answer);
        EXPECT_FALSE(YesNoDialog->Visible());
    }
}

// A message box left open while a later dialog was opened and closed takes the keyboard back:
// Enter, sent where the keyboard goes, answers the box without a click on it first.
TEST_F(MessageDialogs, AMessageLeftOpenUnderALaterDialogTakesEnterOnceTheDialogCloses) {
    ASSERT_NE(LocSet, nullptr);
    // A file access failure an earlier test left for the clock to announce would show its
    // warning during the pumps below, and the warning, shown last, rightly takes the keyboard.
    Form1->AccessErrorPending = 0;
    OKMess->PMess("Configuration saved.| |Saved");
    testsupport::Pump(20);
    ASSERT_TRUE(OKMess->Visible());
    LocSet->ShowForm();
    testsupport::Pump(20);
    ASSERT_TRUE(LocSet->Visible());
    LocSet->Close();
    testsupport::Pump(20);
    ASSERT_FALSE(LocSet->Visible());
    ASSERT_TRUE(OKMess->Visible());
    // Posted to the queue and not to a particular form, so the key reaches whichever window holds
    // the keyboard during the next pump.
    plat::KeyQueue::PostKey(plat::keys::Return, true);
    plat::KeyQueue::PostKey(plat::keys::Return, false);
    testsupport::Pump(20);
    EXPECT_FALSE(OKMess->Visible());
    // Reached even when the check above fails, so an open notice does not stay behind for later
    // tests.
    OKMess->Hide();
}

}  // namespace
