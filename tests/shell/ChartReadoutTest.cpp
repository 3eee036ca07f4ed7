// The read-outs under the pointer on the main window's charts, moved by a real pointer: the value
// and time under it while it is over a chart's plot area, nothing once it has left; the double
// click that swaps a chart for the list of its values; and Escape in the ordinary dialogs.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "commands/ChartReadouts.h"
#include "export/windows/TSelFileList.h"
#include "filemgmt/archive/TDefDatDir.h"
#include "files/windows/TConcatFil.h"
#include "link/windows/TDefComPorts.h"
#include "live/products/IWVChart.h"
#include "live/profiles/TPCMonitor.h"
#include "live/radiometric/BRTChart.h"
#include "platform/Pointer.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "shell/TForm1.h"
#include "shell/TLocSet.h"
#include "support/ProgramWindows.h"
#include "viewers/profiles24/Profiles24.h"

namespace {

class ChartReadouts : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        TForm1& f = *Form1;
        width = f.MainWidth;
        height = f.MainHeight;
        startup = f.StartupDone;
        f.StartupDone = 1;
        f.Layout_Panels(1280, 800);
        f.ShowForm();
        testsupport::Hide_Other_Windows(f);
        testsupport::Pump(20);
        // No read-out shown, and the pointer off the window: where an earlier test left the
        // pointer, a chart took it as the user's when the window appeared.
        Away();
        Clear_Readouts();
    }
    void TearDown() override {
        TForm1& f = *Form1;
        Away();
        f.ClearCursorTimer();
        Clear_Readouts();
        f.StartupDone = startup;
        f.Hide();
        f.Layout_Panels(width, height);
    }
    static void Clear_Readouts() {
        Form1->CursorShown.fill(0);
        Form1->CursorCount = 0;
        Form1->ClearCursor.SetEnabled(false);
    }
    // The pointer on the window's caption, off every chart.
    static void Away() {
        const plat::Point o = plat::ScreenOrigin(*Form1);
        plat::SetPointerPos({o.X + 5, o.Y - 5});
        testsupport::Pump(10);
    }
    // The pointer at (x, y) of a control, as the user moves it there.
    static void Over(const plat::Control& c, int x, int y) {
        const plat::Point o = plat::ScreenOrigin(c);
        plat::SetPointerPos({o.X + x, o.Y + y});
        testsupport::Pump(10);
    }
    int width = 0, height = 0;
    std::uint8_t startup = 0;
};

// Each chart 450 x 330 pixels: its plot area right of the value axis and above the time axis is
// 400 x 300 (the profile monitors' axis is narrower).
TEST_F(ChartReadouts, ShowTheValuesUnderThePointerAndGoWhenItLeaves) {
    TForm1& f = *Form1;
    struct Case {
        const char* name;
        plat::TabSheet* page;
        plat::PaintBox* chart;
        int entry;
        std::function<void()> axes;
        int x, y;
        plat::Label* first;
        plat::Label* second;
        const char* firstText;
        const char* secondText;  // nullptr: not checked
    };
    const Case cases[] = {
        {"IWV", &f.TabSheet4, &f.IWVPB, 0,
         [] {
             IWVChart.WindowStart = 0, IWVChart.WindowEnd = 3600;
             IWVChart.ValueMin = 10, IWVChart.ValueMax = 20;
         },
         250, 150, &f.TSCursor, &f.TSCursor2, " 15.000 kg/m2", "00:30:00"},
        {"IWV 24 hours", &f.TabSheet3, &f.IWVMonPB, 1,
         [] {
             IWVChart.WindowStart24 = 0, IWVChart.WindowEnd24 = 7200;
             IWVChart.ValueMin24 = 0, IWVChart.ValueMax24 = 30;
         },
         150, 90, &f.IWVCursor, &f.IWVCursor2, " 21.0 mm", "00:30:00"},
        {"humidity contours", &f.TabSheet3, &f.AHPB, 5,
         [] {
             Profiles24Win.TimeStart[0] = 0, Profiles24Win.TimeEnd[0] = 4000;
             Profiles24Win.HeightMin[0] = 0, Profiles24Win.HeightMax[0] = 3000;
             Form1->ContourCursor = {-100, -100};
         },
         250, 150, &f.ACursor, &f.ACursor2, " 1500 m", "00:33:20"},
        {"spectrum window 1", &f.TabSheet2, &f.TBWin1PB, 11,
         [] {
             BRTChart.SpecFreqMin[0] = 22, BRTChart.SpecFreqMax[0] = 32;
             BRTChart.SpecTBMin[0] = 0, BRTChart.SpecTBMax[0] = 50;
         },
         250, 150, &f.TBCursor, &f.TBCursor2, " 25.00 K", "F: 27.00"},
        {"temperature profile", &f.TabSheet5, &f.TPMonPB, 21,
         [] {
             TPCMonitor.TAxisMin = 245, TPCMonitor.TAxisMax = 305;
             TPCMonitor.HAxisMin = 0, TPCMonitor.HAxisMax = 10000;
         },
         240, 150, &f.ProfCursor, &f.ProfCursor2, "5000 m", nullptr},
        {"attenuation spectrum", &f.TabSheet7, &f.ATNPB, 26,
         [] {
             BRTChart.SpecFreqMin[3] = 85, BRTChart.SpecFreqMax[3] = 195;
             Form1->ATNYMax.SetText(" 10 dB");
         },
         250, 150, &f.ATSCursor, &f.ATSCursor2, "  5.000 dB", "F:140.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.MainRegister.SetActivePage(c.page);
        c.chart->Show();
        c.chart->SetBounds(c.chart->Left(), c.chart->Top(), 450, 330);
        c.chart->BringToFront();
        c.axes();
        testsupport::Pump(10);
        Over(*c.chart, c.x, c.y);
        ASSERT_TRUE(c.first->Visible());
        EXPECT_EQ(c.first->Caption(), c.firstText);
        if (c.secondText) {
            EXPECT_EQ(c.second->Caption(), c.secondText);
        }
        EXPECT_TRUE(c.second->Visible());
        EXPECT_EQ(f.CursorShown[static_cast<std::size_t>(c.entry)], 1);
        EXPECT_TRUE(f.ClearCursor.Enabled());

        // Over the value axis the read-out goes at the next tick.
        Over(*c.chart, 10, c.y);
        f.ClearCursorTimer();
        EXPECT_FALSE(c.first->Visible());
        EXPECT_FALSE(c.second->Visible());
        EXPECT_EQ(f.CursorShown[static_cast<std::size_t>(c.entry)], 0);
        EXPECT_EQ(f.CursorCount, 0);
        EXPECT_FALSE(f.ClearCursor.Enabled());

        // Back on the plot and off the window: gone again.
        Over(*c.chart, c.x + 1, c.y + 1);
        ASSERT_TRUE(c.first->Visible());
        Away();
        f.ClearCursorTimer();
        EXPECT_FALSE(c.first->Visible());
        EXPECT_EQ(f.CursorCount, 0);
    }
}

// A read-out shown on one page keeps its entry while another page is in view.
TEST_F(ChartReadouts, AReadOutOfAPageNotInViewWaitsForItsPage) {
    TForm1& f = *Form1;
    f.MainRegister.SetActivePage(&f.TabSheet4);
    f.IWVPB.SetBounds(f.IWVPB.Left(), f.IWVPB.Top(), 450, 330);
    IWVChart.WindowStart = 0, IWVChart.WindowEnd = 3600;
    IWVChart.ValueMin = 10, IWVChart.ValueMax = 20;
    testsupport::Pump(10);
    Over(f.IWVPB, 250, 150);
    ASSERT_EQ(f.CursorShown[0], 1);
    f.MainRegister.SetActivePage(&f.TabSheet1);
    Away();
    f.ClearCursorTimer();
    EXPECT_EQ(f.CursorShown[0], 1);
    EXPECT_TRUE(f.ClearCursor.Enabled());
    f.MainRegister.SetActivePage(&f.TabSheet4);
    f.ClearCursorTimer();
    EXPECT_EQ(f.CursorShown[0], 0);
    EXPECT_FALSE(f.TSCursor.Visible());
}

// Moving from a channel chart onto the free area around it empties the channel's value panel.
TEST_F(ChartReadouts, TheFreeAreaAroundTheChannelChartsEmptiesTheirPanels) {
    TForm1& f = *Form1;
    f.BRTChannelCursor[3]->SetCaption("251.0");
    f.CurTime.SetCaption("00|30|00");
    f.ATNChannelCursor[3]->SetCaption(" 1.20");
    f.TiSeGB.MouseMove({}, 2, 2);
    EXPECT_EQ(f.BRTChannelCursor[3]->Caption(), "");
    EXPECT_EQ(f.CurTime.Caption(), "");
    EXPECT_EQ(f.ATNChannelCursor[3]->Caption(), " 1.20");
    f.ATNTiSeGB.MouseMove({}, 2, 2);
    EXPECT_EQ(f.ATNChannelCursor[3]->Caption(), "");
}

// A double click on a chart shows the list of its values in its place and takes the chart's
// read-out down; a double click on the list brings the chart back.
TEST_F(ChartReadouts, ADoubleClickSwapsAChartForItsValueListAndBack) {
    TForm1& f = *Form1;
    struct Pair {
        plat::PaintBox* chart;
        plat::Memo* list;
        int entry;
        plat::Label* readout;
    };
    const Pair pairs[] = {
        {&f.TBWin1PB, &f.RichTBW1, 11, &f.TBCursor},     {&f.TBWin2PB, &f.RichTBW2, 12, &f.TBCursor},
        {&f.TBWin3PB, &f.RichTBW3, 13, &f.TBCursor},     {&f.BLBMonPB, &f.RichBLB, 9, &f.TBCursor},
        {&f.TPBMonPB, &f.RichTPBMon, 20, &f.ProfCursor}, {&f.TPMonPB, &f.RichTPMon, 21, &f.ProfCursor},
        {&f.TPCompPB, &f.RichTComp, 22, &f.ProfCursor},  {&f.HPMonPB, &f.RichHPMon, 23, &f.ProfCursor},
        {&f.RHPMonPB, &f.RichRHPMon, 24, &f.ProfCursor}, {&f.LPRMonPB, &f.RichLPRMon, 25, &f.ProfCursor}};
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.list->Name());
        // The read-out of this chart and of another chart are shown.
        f.CursorShown[static_cast<std::size_t>(p.entry)] = 1;
        f.CursorShown[0] = 1;
        f.CursorCount = 2;
        f.ClearCursor.SetEnabled(true);
        p.readout->Show();
        p.chart->DblClick();
        EXPECT_FALSE(p.chart->Visible());
        EXPECT_TRUE(p.list->Visible());
        EXPECT_FALSE(p.readout->Visible());
        EXPECT_EQ(f.CursorShown[static_cast<std::size_t>(p.entry)], 0);
        EXPECT_EQ(f.CursorCount, 1);
        EXPECT_FALSE(f.ClearCursor.Enabled());
        // A second swap with nothing shown counts nothing away.
        p.list->DblClick();
        EXPECT_TRUE(p.chart->Visible());
        EXPECT_FALSE(p.list->Visible());
        p.chart->DblClick();
        EXPECT_EQ(f.CursorCount, 1);
        p.list->DblClick();
        EXPECT_TRUE(p.chart->Visible());
        f.CursorShown[0] = 0;
        f.CursorCount = 0;
    }
    // The attenuation spectrum's list covers the chart and leaves the read-outs alone.
    f.ATNPB.DblClick();
    EXPECT_TRUE(f.RichATN.Visible());
    f.ATNPB.DblClick();
    EXPECT_TRUE(f.RichATN.Visible());
    f.RichATN.DblClick();
    EXPECT_FALSE(f.RichATN.Visible());
}

// Escape closes each ordinary dialog, wherever its focus is.
TEST(OrdinaryDialogs, EscapeClosesEachOne) {
    testsupport::EnsureProgramWindows();
    plat::Form* const dialogs[] = {ConcatFil, LocSet, DefDatDir, SelFileList, DefComPorts};
    for (plat::Form* d : dialogs) {
        ASSERT_NE(d, nullptr);
        SCOPED_TRACE(d->Caption());
        d->ShowForm();
        testsupport::Pump(10);
        ASSERT_TRUE(d->Visible());
        d->PressKey(plat::keys::Escape);
        testsupport::Pump(10);
        EXPECT_FALSE(d->Visible());
    }
}

}  // namespace
