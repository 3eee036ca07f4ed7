// The main window's one-second clock: the time and date it shows, the warning about file-access
// errors, the clock step with the radiometer, the archiving and automatic-processing wakes keyed
// to the local second, and the quicklook images written at their period.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/TextFormat.h"
#include "export/THiddenVT9K.h"
#include "filemgmt/archive/TDefDatDir.h"
#include "filemgmt/archive/TFileArchiving.h"
#include "filemgmt/archive/TQLDiagramList.h"
#include "files/Files.h"
#include "measdef/TProcAutoMDF.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/Pictures.h"
#include "platform/Snapshot.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TWarning.h"
#include "support/PictureCompare.h"
#include "support/TempDir.h"
#include "tcp/EthernetCom.h"

namespace {

plat::DateTimeParts gNow;
plat::DateTimeParts Test_Clock() {
    return gNow;
}

void Set_Clock(int year, int month, int day, int hour, int minute, int second) {
    gNow = {};
    gNow.Year = year;
    gNow.Month = month;
    gNow.Day = day;
    gNow.Hour = hour;
    gNow.Minute = minute;
    gNow.Second = second;
}

std::int32_t Sample_Time() {
    return TForm1::DateTime_to_Sec2001(gNow.Year - 2000, gNow.Month, gNow.Day, gNow.Hour, gNow.Minute,
                                       gNow.Second);
}

// The utility codes posted for the master since the mark (the ring is emptied at the mark: a
// code still pending is not posted again).
struct Posted {
    Posted() { RAD.UtilityReadCount[0] = RAD.UtilityWriteCount[0]; }
    std::uint32_t from = RAD.UtilityWriteCount[0];
    std::string Codes() const {
        std::string codes;
        for (std::uint32_t p = from; p != RAD.UtilityWriteCount[0]; ++p)
            codes += std::to_string(RAD.UtilityRing[0][p % 100]) + " ";
        return codes;
    }
};

class ClockTimer : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        Form1->Local_Clock = &Test_Clock;
        Form1->QuicklookEnabled = 0;
        savedPeriod = Form1->QuicklookPeriod;
        Form1->LastClockSync = 0;
        RAD.Connected = 0;
        ETHCOM.TCP_Connected[0] = 0;
        // The utility thread stays asleep, so the posted codes stay in the ring to be read.
        RAD.UtilityIdle[0] = 0;
        QLDiagramList->DiagramOn.fill(0);
        plat::fs::RemoveTree(Form1->QuicklooksDir);
        plat::fs::CreateDirectory(Form1->QuicklooksDir);
    }
    void TearDown() override {
        Form1->QuicklookPeriod = savedPeriod;
        Form1->Local_Clock = &plat::Clock::LocalNow;
        RAD.UtilityReadCount[0] = RAD.UtilityWriteCount[0];
        RAD.UtilityIdle[0] = 1;
        RAD.Connected = 0;
        if (TWarning* w = Warning.existing()) w->Close();
        Form1->AutoMDFEnabled = 0;
    }
    // A picture of one colour in a diagram's hidden image.
    static void Paint(plat::Image& image, plat::Color colour, int width = 40, int height = 30) {
        auto picture = std::make_shared<plat::Bitmap>(width, height);
        picture->Canvas().Brush.Color = colour;
        picture->Canvas().FillRect({0, 0, width, height});
        image.SetPicture(picture);
    }
    static std::string Quicklook(const std::string& name) { return Form1->QuicklooksDir + name; }
    std::int32_t savedPeriod = 2;
};

TEST_F(ClockTimer, ShowsTheLocalTimeAndDate) {
    Set_Clock(2024, 3, 15, 9, 5, 7);
    Form1->LocTimeDate.Fire();
    EXPECT_EQ(Form1->LocTime.Caption(), " L.Time: 09:05:07");
    EXPECT_EQ(Form1->LocDate.Caption(), " Date: 15-03-2024");
    EXPECT_EQ(Form1->LocTimeDate.Interval(), 1000);
}

// The time and the date keep what the window paints under them and paint it themselves: on the
// screen each new text looks, pixel for pixel, as a panel at the same place that lets the window
// paint under it, also after the day changed and after the clock moved.
TEST_F(ClockTimer, TheTimeAndDateOnTheScreenLookAsPaintedOverTheWindow) {
    TForm1& f = *Form1;
    f.Layout_Panels(1276, 956);
    f.Show();
    testsupport::Pump(50);
    plat::Panel plain(&f.ClientArea);  // the old way: the window paints under it
    plain.SetAlignment(plat::Alignment::Left);
    plain.SetBevel(false);
    plain.Hide();
    const auto same_as_plain = [&](plat::Panel& kept, const std::string& when) {
        plat::Bitmap shown, expected;
        ASSERT_TRUE(plat::GrabScreenToBitmap(kept, shown)) << when;
        kept.Hide();
        plain.SetFont(kept.GetFont());
        plain.SetBounds(kept.Left(), kept.Top(), kept.Width(), kept.Height());
        plain.SetCaption(kept.Caption());
        plain.Show();
        testsupport::Pump(30);
        ASSERT_TRUE(plat::GrabScreenToBitmap(plain, expected)) << when;
        plain.Hide();
        kept.Show();
        testsupport::Pump(30);
        EXPECT_EQ(testsupport::First_Difference(shown.Image(), expected.Image()), "") << when;
        bool text = false;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x)
                text = text || shown.Image().Pixel(x, y) == plat::colors::Black;
        EXPECT_TRUE(text) << when;
    };
    struct Tick {
        int day, hour, minute, second;
        int moveBy;  // the clock moved left before the tick
    };
    const Tick ticks[] = {{31, 23, 59, 58, 0}, {31, 23, 59, 59, 0}, {1, 0, 0, 0, 0},
                          {1, 0, 0, 1, 0},     {1, 0, 0, 2, 7},     {1, 11, 11, 11, 0}};
    for (const Tick& t : ticks) {
        const std::string when = Sprintf("%02d %02d:%02d:%02d", t.day, t.hour, t.minute, t.second);
        for (plat::Panel* p : {&f.LocTime, &f.LocDate}) p->SetLeft(p->Left() - t.moveBy);
        Set_Clock(2026, t.day == 31 ? 12 : 1, t.day, t.hour, t.minute, t.second);
        // Two seconds: the first paints after the show the comparison asked for, the second over
        // the kept backdrop.
        f.LocTimeDate.Fire();
        testsupport::Pump(30);
        gNow.Second += 1;
        f.LocTimeDate.Fire();
        testsupport::Pump(30);
        same_as_plain(f.LocTime, when + " time");
        same_as_plain(f.LocDate, when + " date");
    }
    f.Layout_Panels(1276, 956);
    f.Hide();
}

TEST_F(ClockTimer, APendingFileAccessErrorIsShownOnce) {
    Set_Clock(2024, 3, 15, 9, 5, 7);
    Form1->AccessErrorPending = 1;
    Form1->LocTimeDate.Fire();
    EXPECT_EQ(Form1->AccessErrorPending, 0);
    EXPECT_TRUE(Warning->Visible());
    EXPECT_TRUE(Warning->OpenLogFileBut.Visible());
    EXPECT_NE(Warning->WarnMess.Caption().find("FileAccessErrors.LOG"), std::string::npos);
}

// Archiving at 150 s into every 300 s block, automatic processing (enabled) every 10 s: both keyed
// to the local second.
TEST_F(ClockTimer, ArchivingAndAutomaticProcessingFollowTheLocalSecond) {
    Form1->AutoMDFEnabled = 1;
    struct Case {
        int minute, second;
        bool archive, process;
    };
    const Case cases[] = {{2, 30, true, true}, {7, 30, true, true},  {2, 31, false, false},
                          {5, 0, false, true}, {4, 30, false, true}, {3, 1, false, false}};
    // The processing thread would consume the wake-up before it can be seen: end it first.
    ProcAutoMDF->FormDestroy();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minute) + ":" + std::to_string(c.second));
        Set_Clock(2024, 3, 15, 12, c.minute, c.second);
        ProcAutoMDF->hProcessMDF.Reset();
        const std::int32_t before = HiddenVT9K->ArchivingStarts;
        Form1->LocTimeDate.Fire();
        Wait_For_File_Archiving();
        EXPECT_EQ(HiddenVT9K->ArchivingStarts - before, c.archive ? 1 : 0);
        EXPECT_EQ(ProcAutoMDF->hProcessMDF.IsSet(), c.process);
    }
}

// A look while the automatic processing is disabled would find nothing to do: its window and
// thread are made at the first look once it is enabled.
TEST_F(ClockTimer, AutomaticProcessingIsMadeAtItsFirstLookOnceEnabled) {
    testsupport::FreshProgramWindows();
    Form1->Local_Clock = &Test_Clock;
    for (const int second : {0, 10}) {
        Set_Clock(2024, 3, 15, 12, 4, second);
        Form1->LocTimeDate.Fire();
    }
    EXPECT_FALSE(ProcAutoMDF.Created());
    Form1->AutoMDFEnabled = 1;
    Set_Clock(2024, 3, 15, 12, 4, 20);
    Form1->LocTimeDate.Fire();
    ASSERT_TRUE(ProcAutoMDF.Created());
    EXPECT_NE(ProcAutoMDF->ProcessThread, nullptr);
}

// The PC clock follows the radiometer's GPS clock: the first step after connecting accepts 300 s
// of difference, every later one, an hour apart, 30 s. A master without GPS gets the PC's time.
TEST_F(ClockTimer, TheHourlyClockStepRunsOnlyWhileConnected) {
    Form1->SyncToRadClock = 1;
    RAD.Time_Sync_Time[0] = 1;  // a GPS time is known
    RAD.GPS_Status[0] = 1;
    Set_Clock(2024, 3, 15, 12, 0, 1);

    Posted none;
    Form1->LocTimeDate.Fire();  // not connected: nothing, and the step stays due
    EXPECT_EQ(none.Codes(), "");
    EXPECT_EQ(Form1->LastClockSync, 0);

    RAD.Connected = 1;
    RAD.Radiometer_Time[0] = Sample_Time() - 250;
    Posted first;
    Form1->LocTimeDate.Fire();
    EXPECT_EQ(first.Codes(), "1 ");
    EXPECT_EQ(Form1->LastClockSync, Sample_Time());

    Set_Clock(2024, 3, 15, 12, 30, 1);  // within the hour: no step
    Posted early;
    Form1->LocTimeDate.Fire();
    EXPECT_EQ(early.Codes(), "");

    Set_Clock(2024, 3, 15, 13, 0, 2);  // an hour later 250 s are too much
    RAD.Radiometer_Time[0] = Sample_Time() - 250;
    Posted late;
    Form1->LocTimeDate.Fire();
    EXPECT_EQ(late.Codes(), "");
    EXPECT_EQ(Form1->LastClockSync, Sample_Time());

    Set_Clock(2024, 3, 15, 14, 0, 3);
    RAD.Radiometer_Time[0] = Sample_Time() + 29;
    RAD.GPS_Status[0] = 0;  // and without a GPS receiver the PC's time goes to the radiometer
    Posted both;
    Form1->LocTimeDate.Fire();
    EXPECT_EQ(both.Codes(), "1 5 ");
    RAD.Time_Sync_Time[0] = 0;
    RAD.GPS_Status[0] = -1;
}

// "2 min" and "new filename": every even minute at second 0 each selected diagram is written
// under its name and the time of the tick; the JPEG decodes to the picture.
TEST_F(ClockTimer, QuicklooksAreWrittenAtTheirPeriodWithTheirNamesAndDecode) {
    Paint(Form1->TBWin1Hidden, 0x0000FF);  // red
    Paint(Form1->SkewHidden, 0xFF0000, 64, 48);
    QLDiagramList->DiagramOn[2] = 1;   // TB1Window
    QLDiagramList->DiagramOn[36] = 1;  // TDDiag
    Form1->QuicklookEnabled = 1;
    Form1->QuicklookOverwrite = 0;
    Form1->QuicklookJPEG = 1;
    Form1->QuicklookPeriod = 0;  // "2 min"

    for (const auto& [minute, second] : {std::pair{1, 0}, std::pair{2, 1}}) {
        Set_Clock(2024, 3, 15, 12, minute, second);
        Form1->LocTimeDate.Fire();
    }
    EXPECT_TRUE(plat::fs::FindFiles(Form1->QuicklooksDir, "*").empty());

    Set_Clock(2024, 3, 15, 12, 2, 0);
    Form1->LocTimeDate.Fire();
    const std::string jpeg = Quicklook("TB1Window_240315_120200.JPG");
    ASSERT_TRUE(plat::fs::FileExists(jpeg));
    ASSERT_TRUE(plat::fs::FileExists(Quicklook("TDDiag_240315_120200.JPG")));
    EXPECT_EQ(plat::fs::FindFiles(Form1->QuicklooksDir, "*").size(), 2u);

    plat::Bitmap decoded;
    ASSERT_TRUE(plat::LoadPictureFile(jpeg, decoded));
    ASSERT_EQ(decoded.Width(), 40);
    ASSERT_EQ(decoded.Height(), 30);
    const plat::Color middle = decoded.Image().Pixel(20, 15);
    EXPECT_GT(plat::RedOf(middle), 200);
    EXPECT_LT(plat::BlueOf(middle), 60);

    Set_Clock(2024, 3, 15, 12, 4, 0);
    Form1->LocTimeDate.Fire();
    EXPECT_TRUE(plat::fs::FileExists(Quicklook("TB1Window_240315_120400.JPG")));
    EXPECT_EQ(plat::fs::FindFiles(Form1->QuicklooksDir, "*").size(), 4u);
}

TEST_F(ClockTimer, OverwrittenBitmapQuicklooksKeepOneFilePerDiagram) {
    Paint(Form1->TBWin1Hidden, 0x00FF00, 10, 10);
    QLDiagramList->DiagramOn[2] = 1;
    Form1->QuicklookEnabled = 1;
    Form1->QuicklookOverwrite = 1;
    Form1->QuicklookJPEG = 0;
    Form1->QuicklookPeriod = 1;  // "5 min"

    Set_Clock(2024, 3, 15, 12, 5, 0);
    Form1->LocTimeDate.Fire();
    const std::string bmp = Quicklook("TB1Window.BMP");
    const std::string first = testsupport::ReadFileBytes(bmp);
    ASSERT_EQ(first.substr(0, 2), "BM");
    EXPECT_EQ(first.size(), 54u + 10 * 32);  // rows of 30 bytes padded to 32

    Paint(Form1->TBWin1Hidden, 0x00FF00, 20, 10);
    Set_Clock(2024, 3, 15, 12, 10, 0);
    Form1->LocTimeDate.Fire();
    EXPECT_EQ(testsupport::ReadFileBytes(bmp).size(), 54u + 10 * 60);
    EXPECT_EQ(plat::fs::FindFiles(Form1->QuicklooksDir, "*").size(), 1u);

    Form1->QuicklookEnabled = 0;  // switched off: nothing more is written
    plat::fs::DeleteFile(bmp);
    Set_Clock(2024, 3, 15, 12, 15, 0);
    Form1->LocTimeDate.Fire();
    EXPECT_FALSE(plat::fs::FileExists(bmp));
}

// A stored period outside the list exports at the default ten minutes, and never divides by
// zero; the dialog's shown text plays no part.
TEST_F(ClockTimer, AStoredPeriodOutsideTheListExportsEveryTenMinutes) {
    Paint(Form1->TBWin1Hidden, 0x00FF00, 10, 10);
    QLDiagramList->DiagramOn[2] = 1;
    Form1->QuicklookEnabled = 1;
    Form1->QuicklookOverwrite = 0;
    Form1->QuicklookJPEG = 0;
    DefDatDir->QuicklookPer.SetItemIndex(-1);  // nothing shown
    for (const std::int32_t stored : {-1, 13, 1000000}) {
        Form1->QuicklookPeriod = stored;
        plat::fs::RemoveTree(Form1->QuicklooksDir);
        plat::fs::CreateDirectory(Form1->QuicklooksDir);
        for (int minute : {5, 15, 20}) {
            Set_Clock(2024, 3, 15, 12, minute, 0);
            Form1->LocTimeDate.Fire();
        }
        EXPECT_FALSE(plat::fs::FileExists(Quicklook("TB1Window_240315_120500.BMP"))) << stored;
        EXPECT_FALSE(plat::fs::FileExists(Quicklook("TB1Window_240315_121500.BMP"))) << stored;
        EXPECT_TRUE(plat::fs::FileExists(Quicklook("TB1Window_240315_122000.BMP"))) << stored;
    }
    DefDatDir->Show_Quicklook_Period(2);
}

// Every diagram writes a file of its own: no two stems alike, none empty, no stem past the list.
TEST(QuicklookStems, AreDistinctForEveryDiagram) {
    std::set<std::string> stems;
    for (int code = 0; code < TQLDiagramList::Diagram_Count; ++code) {
        const std::string stem = TQLDiagramList::Stem(code);
        EXPECT_FALSE(stem.empty()) << code;
        EXPECT_TRUE(stems.insert(stem).second) << code << " " << stem;
    }
    EXPECT_STREQ(TQLDiagramList::Stem(59), "");
}

// The clock at a second of 09:05 that is (or is not) one of the retries, which come every 7 s.
void Set_Clock_At_Retry(bool retry) {
    for (int second = 0; second < 60; ++second) {
        Set_Clock(2024, 3, 15, 9, 5, second);
        if ((Sample_Time() % 7 == 0) == retry) return;
    }
}

// A batch of three tracking records, as the tracking writer hands it to the common writer.
void Store_Three_Records() {
    TemporaryFileWriter w(FileStore, DataFileType::TRK, "Test --> ClockTimer");
    const std::string header(16, '\0');
    if (w.Open(header, {}, 10)) w.Append(std::string(30, 'r'), 3, header);
}

// A full disk is named in the message panel and the warning box, with the samples waiting; the
// clock writes them at its next retry after space has returned, and the panel shows its former
// text again.
TEST_F(ClockTimer, AFullDiskIsNamedUntilItsWaitingSamplesAreStoredAtTheNextRetry) {
    const std::string temp = Form1->TempDir;
    plat::fs::ForceDirectories(temp);
    plat::fs::DeleteFile(temp + "TRK.TMP");
    Form1->StatusBar1.SetPanelText(0, "Master Message: Measuring");
    const std::string named = "Disk full: 3 samples waiting for " + temp;
    {
        const testsupport::Refused_Path full(temp, plat::fault::Refusal::DiskFull);
        Store_Three_Records();
        Set_Clock_At_Retry(true);
        Form1->LocTimeDate.Fire();  // a retry while the disk is still full changes nothing
        EXPECT_EQ(Form1->StatusBar1.PanelText(0), Form1->StatusBarPrefix[0] + named);
        EXPECT_TRUE(Warning->Visible());
        EXPECT_EQ(Warning->WarnText, named);
        EXPECT_FALSE(plat::fs::FileExists(temp + "TRK.TMP"));
    }
    Set_Clock_At_Retry(false);
    Form1->LocTimeDate.Fire();
    EXPECT_EQ(FileStore.Backlog.Waiting_Samples(TMP_TRK), 3);
    Set_Clock_At_Retry(true);
    Form1->LocTimeDate.Fire();
    EXPECT_EQ(FileStore.Backlog.Waiting_Samples(TMP_TRK), 0);
    EXPECT_EQ(plat::fs::FileSize(temp + "TRK.TMP"), 16 + 3 * 10);
    EXPECT_EQ(Form1->StatusBar1.PanelText(0), "Master Message: Measuring");
    FileStore.remove_TRK_temporary();
}

}  // namespace
