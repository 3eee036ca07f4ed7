// The value panels, the span list and the pointer read-outs of the infrared chart and of the
// boundary-layer scan chart on the "BTs" page, driven through the display threads' own
// new-sample steps (run here on the main thread, so that their synchronised calls run at once)
// and through the main window's own mouse-move handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "link/Radiometer.h"
#include "live/radiometric/BLBChart.h"
#include "live/radiometric/IRTChart.h"
#include "platform/Pointer.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/TDispBLB.h"
#include "products/radiometric/TDispIRT.h"
#include "products/retrieved/CBHWindow.h"
#include "shell/Diagrams.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/RecordedInstrumentEvents.h"

namespace {

class IRT_Steps : public TDispIRT {
  public:
    using TDispIRT::New_Sample;
    using TDispIRT::Read_Geometry;
};
class BLB_Steps : public TDispBLB {
  public:
    using TDispBLB::New_Sample;
    using TDispBLB::Read_Geometry;
};

constexpr std::int32_t kNoon = 582294896;  // 2019-06-15 12:34:56

class InfraredScanPanels : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        TForm1& f = *Form1;
        saved = {f.MainWidth, f.MainHeight};
        savedTimeReference = RAD.Time_Reference;
        savedStartup = f.StartupDone;
        savedSpan = f.IRTMonCB.ItemIndex();
        savedSpanEnabled = f.IRTMonCB.Enabled();
        savedFrequencies = f.BLFreqList.Items();
        f.Layout_Panels(1276, 956);
        // The read-out labels as the main window binds them at its creation (a test of the
        // read-outs' own mechanism may have bound stand-ins).
        DiagramBindings.TBCursor = &f.TBCursor;
        DiagramBindings.TBCursor2 = &f.TBCursor2;
        f.CursorShown.fill(0);
        f.CursorCount = 0;
        f.ClearCursor.SetEnabled(false);
    }
    void TearDown() override {
        TForm1& f = *Form1;
        IRTWin.HistCount = IRTWin.FileSamples = IRTWin.TmpCount = -1;
        IRTWin.File_Name_Set = 0;
        IRTWin.Channels = 0;
        CBHWin.TmpIndexCBH = CBHWin.LastIndex = -1;
        BLBWin.FileSamples = BLBWin.TmpCount = -1;
        BLBWin.File_Name_Set = 0;
        BLBWin.Channels = BLBWin.Angle_Count = 0;
        RAD.Time_Reference = savedTimeReference;
        f.StartupDone = savedStartup;
        f.IRTMonCB.SetItemIndex(savedSpan);
        f.IRTMonCB.SetEnabled(savedSpanEnabled);
        f.BLFreqList.SetItems(savedFrequencies);
        f.CursorShown.fill(0);
        f.CursorCount = 0;
        f.ClearCursor.SetEnabled(false);
        f.TBCursor.Hide();
        f.TBCursor2.Hide();
        f.Layout_Panels(saved[0], saved[1]);
    }

    // Hands an infrared sample to the display thread's new-sample step.
    static void Deliver_Infrared(IRT_Steps& s, std::int32_t time, std::vector<float> values,
                                 std::uint8_t requests = 0) {
        IRTWindow& w = IRTWin;
        w.SampleTime = time;
        w.SampleRain = 0;
        w.Channels = static_cast<std::int32_t>(values.size());
        std::copy(values.begin(), values.end(), w.Values.begin());
        w.Angle = 90;
        w.CBH_Valid = 0;
        w.Sample_Requests = requests;
        s.New_Sample();
    }

    // Hands a scan of one channel and two angles to the display thread's new-sample step.
    static void Deliver_Scan(BLB_Steps& s, std::int32_t time, float value, std::uint8_t rain,
                             std::uint8_t requests = 0) {
        BLBWindow& w = BLBWin;
        w.SampleTime = time;
        w.SampleRain = rain;
        w.Channels = 1;
        w.Frequencies[0] = 22.24f;
        w.Angle_Count = 2;
        w.Angles[0] = 90;
        w.Angles[1] = 30;
        std::fill_n(w.Scan.begin(), 3, value);
        w.Sample_Requests = requests;
        s.New_Sample();
    }

    std::array<int, 2> saved{};
    std::int32_t savedTimeReference = 0;
    std::uint8_t savedStartup = 0;
    int savedSpan = -1;
    bool savedSpanEnabled = false;
    std::vector<std::string> savedFrequencies;
};

TEST_F(InfraredScanPanels, AnInfraredSampleIsShownInTheValuePanels) {
    TForm1& f = *Form1;
    const struct {
        std::int32_t timeReference;
        std::vector<float> values;
        const char* time;
        const char* irt2;  // "" when the panel must keep its text
    } cases[] = {
        {0, {-23.46f, -31.0f}, "12:34:56 (L)", " -31.0°C"},
        {1, {-23.46f}, "12:34:56 (U)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        IRTWin.HistCount = IRTWin.FileSamples = IRTWin.TmpCount = -1;
        IRTWin.File_Name_Set = 0;
        RAD.Time_Reference = c.timeReference;
        f.IRTMonitorIRT2.SetCaption("kept");
        IRT_Steps s;
        s.Read_Geometry();
        Deliver_Infrared(s, kNoon, c.values, IRTWindow::Take_New_File);
        EXPECT_EQ(f.IRTMonTime.Caption(), c.time);
        EXPECT_EQ(f.IRTMonDate.Caption(), "15-06-2019");
        EXPECT_EQ(f.IRTMonSamp.Caption(), "1");
        EXPECT_EQ(f.IRTMonitorIRT.Caption(), " -23.5°C");
        EXPECT_EQ(f.IRTMonitorIRT2.Caption(), *c.irt2 ? c.irt2 : "kept");
        EXPECT_EQ(f.IRTMonSamp.GetColor(), plat::colors::HighlightText);

        // The next sample counts on; an implausible one turns the sample panel red and leaves
        // the panels as they were.
        Deliver_Infrared(s, kNoon + 10, c.values);
        EXPECT_EQ(f.IRTMonSamp.Caption(), "2");
        EXPECT_EQ(f.IRTMonTime.Caption().substr(0, 8), "12:35:06");
        std::vector<float> implausible = c.values;
        implausible[0] = -200.5f;
        Deliver_Infrared(s, kNoon + 20, implausible);
        EXPECT_EQ(f.IRTMonSamp.GetColor(), plat::colors::Red);
        EXPECT_EQ(f.IRTMonSamp.Caption(), "2");
        Deliver_Infrared(s, kNoon + 30, c.values);
        EXPECT_EQ(f.IRTMonSamp.GetColor(), plat::colors::HighlightText);
        EXPECT_EQ(f.IRTMonSamp.Caption(), "3");
    }
}

// A sample inside the window and the value range adds a segment to the chart; one past the end
// of the window moves it and redraws the whole chart with the range fitted to the samples shown.
TEST_F(InfraredScanPanels, SamplesAddSegmentsUntilTheWindowMoves) {
    TForm1& f = *Form1;
    IRT_Steps s;
    s.Read_Geometry();
    IRTChart.WinStart = 0;
    IRTChart.WinEnd = 1000;
    IRTChart.IRTMin = -50;
    IRTChart.IRTMax = 20;
    Deliver_Infrared(s, kNoon, {-20.0f, -30.0f}, IRTWindow::Take_New_File | IRTWindow::Take_Restart);
    EXPECT_EQ(IRTChart.WinStart, kNoon);
    EXPECT_EQ(IRTChart.WinEnd, kNoon + 1000);
    Deliver_Infrared(s, kNoon + 200, {-20.0f, -30.0f});
    const plat::Image32& chart = f.IRTMonHidden.Picture()->Image();
    const int W = chart.Width(), H = chart.Height();
    const int x = (100 * (W - 50)) / 1000 + 50;  // halfway along the segment
    auto y_of = [H](float v) { return static_cast<int>((H - 30) - (v + 50.0f) * (H - 30) / 70.0); };
    EXPECT_EQ(chart.Pixel(x, y_of(-20.0f)), plat::colors::Blue);
    EXPECT_EQ(chart.Pixel(x, y_of(-30.0f)), plat::colors::Red);
    EXPECT_EQ(IRTChart.IRTMin, -50);  // the range kept
    const plat::Image32& strip = f.IRTMonRFHidden.Picture()->Image();
    EXPECT_EQ(strip.Pixel(x - 50, strip.Height() / 2), plat::colors::Gray);

    Deliver_Infrared(s, kNoon + 1000, {-20.0f, -30.0f});
    EXPECT_EQ(IRTChart.WinEnd, kNoon + 1100);
    EXPECT_EQ(IRTChart.WinStart, kNoon + 100);
    EXPECT_EQ(IRTChart.IRTMin, -35);
    EXPECT_EQ(IRTChart.IRTMax, -15);
}

// The span list: disabled and set to 2000 s by a reset, enabled by the first sample after a
// display restart (which chooses 1000 s when nothing is chosen), and a choice moves the window.
TEST_F(InfraredScanPanels, TheSpanListFollowsTheSamples) {
    TForm1& f = *Form1;
    f.IRTMonCB.SetItemIndex(2);  // "   500 s     "
    f.IRTMonCB.SetEnabled(true);
    IRTChart.draw_chart(1);
    EXPECT_EQ(IRTChart.WinStart, 0);
    EXPECT_EQ(IRTChart.WinEnd, 500);
    EXPECT_EQ(f.IRTMonCB.ItemIndex(), 4);
    EXPECT_FALSE(f.IRTMonCB.Enabled());

    f.IRTMonCB.SetItemIndex(-1);
    IRT_Steps s;
    s.Read_Geometry();
    Deliver_Infrared(s, kNoon, {-20.0f}, IRTWindow::Take_New_File | IRTWindow::Take_Restart);
    EXPECT_TRUE(f.IRTMonCB.Enabled());
    EXPECT_TRUE(f.CBHCB.Enabled());
    EXPECT_EQ(f.IRTMonCB.ItemIndex(), 3);

    // One sample: the window starts at it and has the chosen span at once.
    f.IRTMonCB.SetItemIndex(0);
    f.IRTMonCB.OnChange();
    EXPECT_EQ(IRTChart.WinStart, kNoon);
    EXPECT_EQ(IRTChart.WinEnd, kNoon + 100);

    // Ten minutes of samples: 100 s shows the last 90 s and 10 s after the newest sample; 100000 s
    // starts at the oldest sample.
    for (int i = 1; i <= 60; ++i) Deliver_Infrared(s, kNoon + 10 * i, {-20.0f});
    f.IRTMonCB.SetItemIndex(0);
    f.IRTMonCB.OnChange();
    EXPECT_EQ(IRTChart.WinEnd, kNoon + 610);
    EXPECT_EQ(IRTChart.WinStart, kNoon + 510);
    f.IRTMonCB.SetItemIndex(9);
    f.IRTMonCB.OnChange();
    EXPECT_EQ(IRTChart.WinStart, kNoon);
    EXPECT_EQ(IRTChart.WinEnd, kNoon + 100000);
}

TEST_F(InfraredScanPanels, AScanIsShownInTheValuePanelsWithItsRainFlag) {
    TForm1& f = *Form1;
    f.BLFreqList.SetItems({"22.240"});
    f.BLFreqList.SetItemIndex(0);
    BLB_Steps s;
    s.Read_Geometry();
    RAD.Time_Reference = 1;
    Deliver_Scan(s, kNoon, 285.0f, 1, BLBWindow::Take_New_File);
    EXPECT_EQ(f.BLBMonTime.Caption(), "12:34:56 (U)");
    EXPECT_EQ(f.BLBMonDate.Caption(), "15-06-2019");
    EXPECT_EQ(f.BLBMonSamp.Caption(), "1");
    EXPECT_EQ(f.BLBMonSamp.GetColor(), plat::colors::HighlightText);
    EXPECT_EQ(f.BLBMonitorRF.GetColor(), plat::colors::Navy);

    RAD.Time_Reference = 0;
    Deliver_Scan(s, kNoon + 300, 286.0f, 0);
    EXPECT_EQ(f.BLBMonTime.Caption(), "12:39:56 (L)");
    EXPECT_EQ(f.BLBMonSamp.Caption(), "2");
    EXPECT_EQ(f.BLBMonitorRF.GetColor(), plat::colors::Gray);

    Deliver_Scan(s, kNoon + 600, 10000.5f, 1);  // implausible: dropped
    EXPECT_EQ(f.BLBMonSamp.GetColor(), plat::colors::Red);
    EXPECT_EQ(f.BLBMonSamp.Caption(), "2");
    EXPECT_EQ(f.BLBMonitorRF.GetColor(), plat::colors::Gray);
    BLBChart.draw_chart(1);
    EXPECT_EQ(f.BLBMonitorRF.GetColor(), plat::colors::Gray);
}

// The product side alone: with no display behind the events, each thread keeps its samples (the
// infrared history and staging, the scan's staging), posts the cloud base's wake before it hands
// the sample on, and hands its steps on in order with the requests the sample came with. Nothing
// on the page changes.
TEST_F(InfraredScanPanels, TheThreadsKeepTheSamplesAndHandTheirStepsToTheDisplay) {
    TForm1& f = *Form1;
    f.IRTMonSamp.SetCaption("kept");
    f.BLBMonSamp.SetCaption("kept");
    f.RichBLB.Clear();
    CBHWin.DispFlags = 0;
    // As at a start: no history and no scan file of an earlier test's samples.
    IRTWin.HistCount = -1;
    BLBWin.FileSamples = -1;
    struct Seen {
        Product Kind;
        Sample_Step Step;
        std::uint8_t Requests;
        std::int32_t Stored;  // the newest history index or scan number when the step came
        bool Cloud_Base_Woken;
    };
    std::vector<Seen> seen;
    testsupport::Recording_Instrument_Events events;
    IRT_Steps irt;
    BLB_Steps blb;
    events->On_Sample = [&](Product kind, Sample_Step step, live::Live_Display_Thread* thread,
                            std::uint8_t requests) {
        if (thread != &irt && thread != &blb) return;  // another object's thread left running
        EXPECT_EQ(thread, kind == Product::IRT ? static_cast<live::Live_Display_Thread*>(&irt) : &blb);
        seen.push_back({kind, step, requests, kind == Product::IRT ? IRTWin.HistCount : BLBWin.FileSamples,
                        (CBHWin.DispFlags & 0x02) != 0});
    };
    const std::int32_t stored = IRTWin.Samples_Stored;
    irt.Read_Geometry();
    Deliver_Infrared(irt, kNoon, {-23.5f, -31.0f}, IRTWindow::Take_Restart);
    irt.Read_Geometry();
    IRTWin.SampleTime = kNoon + 10;
    IRTWin.Values[0] = -23.0f;
    IRTWin.CBH_Valid = 1;
    IRTWin.Latest_CBH = 850.0f;
    irt.New_Sample();
    blb.Read_Geometry();
    Deliver_Scan(blb, kNoon, 281.5f, 1, BLBWindow::Take_New_File);

    EXPECT_EQ(IRTWin.Samples_Stored - stored, 2);
    ASSERT_EQ(IRTWin.HistCount, 1);
    EXPECT_EQ(IRTWin.TimeHist[1], kNoon + 10);
    EXPECT_EQ(IRTWin.IRTHist[0], -23.5f);
    EXPECT_EQ(IRTWin.IRTHist[irt::History_Size + 0], -31.0f);
    EXPECT_EQ(IRTWin.IRTTmp[1], -23.0f);
    EXPECT_EQ(CBHWin.TmpValues[0], 850.0f) << "the cloud base staged with the infrared record";
    EXPECT_EQ(BLBWin.FileSamples, 0);
    EXPECT_EQ(BLBWin.TimeTmp[0], kNoon);
    EXPECT_EQ(BLBWin.RainTmp[0], 1);
    EXPECT_EQ(BLBWin.TBTmp[0], 281.5f);

    const std::vector<std::tuple<Product, Sample_Step, std::uint8_t, std::int32_t, bool>> expected = {
        {Product::IRT, Sample_Step::Geometry, TDispIRT::First_Geometry, -1, false},
        {Product::IRT, Sample_Step::Sample, IRTWindow::Take_Restart, 0, false},
        {Product::IRT, Sample_Step::Geometry, 0, 0, false},
        {Product::IRT, Sample_Step::Sample, 0, 1, true},
        {Product::BLB, Sample_Step::Geometry, 0, -1, true},
        {Product::BLB, Sample_Step::Sample, BLBWindow::Take_New_File, 0, true},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(
            std::tie(seen[i].Kind, seen[i].Step, seen[i].Requests, seen[i].Stored, seen[i].Cloud_Base_Woken),
            expected[i]);
    }
    EXPECT_EQ(f.IRTMonSamp.Caption(), "kept");
    EXPECT_EQ(f.BLBMonSamp.Caption(), "kept");
    EXPECT_TRUE(f.RichBLB.Lines().empty());
    CBHWin.DispFlags = 0;
    IRTWin.CBH_Valid = 0;
    IRTWin.CBH_Period = 0;
}

// The read-outs through the main window's own mouse-move handlers, on charts of a known size:
// the infrared chart 450 x 230 (plot area 400 x 200), the scan chart 410 x 130 (360 x 100).
TEST_F(InfraredScanPanels, TheReadOutsShowTheValuesUnderThePointer) {
    TForm1& f = *Form1;
    f.StartupDone = 1;
    f.IRTMonPB.SetBounds(f.IRTMonPB.Left(), f.IRTMonPB.Top(), 450, 230);
    f.BLBMonPB.SetBounds(f.BLBMonPB.Left(), f.BLBMonPB.Top(), 410, 130);
    IRTChart.WinStart = 45296;  // 12:34:56
    IRTChart.WinEnd = 45296 + 1000;
    IRTChart.IRTMin = -40;
    IRTChart.IRTMax = 0;
    BLBChart.BTMin = 280;
    BLBChart.BTMax = 300;
    const struct {
        bool infrared;
        int x, y;
        const char* first;  // "" outside the plot area
        const char* second;
    } cases[] = {
        {true, 50, 199, "-39.8°C", "12:34:56"},
        {true, 250, 100, "-20.0°C", "12:43:16"},
        {true, 449, 0, "  0.0°C", "12:51:33"},
        {true, 49, 100, "", ""},
        {true, 450, 100, "", ""},
        {true, 250, 200, "", ""},
        {false, 50, 99, "280.20 K", " 0.00°"},
        {false, 230, 50, "290.00 K", "45.00°"},
        {false, 409, 0, "300.00 K", "89.75°"},
        {false, 49, 50, "", ""},
        {false, 230, 100, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.infrared ? "IRT " : "BLB ") + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        f.TBCursor.SetCaption("none");
        f.TBCursor2.SetCaption("none");
        plat::PaintBox& box = c.infrared ? f.IRTMonPB : f.BLBMonPB;
        const plat::GroupBox& group = c.infrared ? static_cast<const plat::GroupBox&>(f.IRRGB) : f.BLScaGB;
        box.OnMouseMove({}, c.x, c.y);
        if (!*c.first) {
            EXPECT_EQ(f.TBCursor.Caption(), "none");
            continue;
        }
        EXPECT_EQ(f.TBCursor.Caption(), c.first);
        EXPECT_EQ(f.TBCursor2.Caption(), c.second);
        EXPECT_EQ(f.TBCursor.Left(), f.TiSeGB.Left() + group.Left() + box.Left() + c.x + 3);
        EXPECT_EQ(f.TBCursor.Top(), f.TiSeGB.Top() + group.Top() + box.Top() + c.y + 3);
        EXPECT_EQ(f.TBCursor2.Left(), f.TBCursor.Left());
        EXPECT_EQ(f.TBCursor2.Top(), f.TBCursor.Top() + 15);
        EXPECT_TRUE(f.TBCursor.Visible());
        EXPECT_TRUE(f.TBCursor2.Visible());
    }
    EXPECT_EQ(f.CursorShown[Diagrams::IRTSlot], 1);
    EXPECT_EQ(f.CursorShown[Diagrams::BLBSlot], 1);
    EXPECT_EQ(f.CursorCount, 2);
    EXPECT_TRUE(f.ClearCursor.Enabled());

    // Empty ranges: a window of 100 s, 5 °C and 10 K.
    IRTChart.WinEnd = IRTChart.WinStart;
    IRTChart.IRTMax = IRTChart.IRTMin;
    BLBChart.BTMax = BLBChart.BTMin;
    f.IRTMonPB.OnMouseMove({}, 450 - 1, 0);
    EXPECT_EQ(f.TBCursor.Caption(), "-35.0°C");
    EXPECT_EQ(f.TBCursor2.Caption(), "12:36:35");
    f.BLBMonPB.OnMouseMove({}, 50, 0);
    EXPECT_EQ(f.TBCursor.Caption(), "290.00 K");

    // The pointer has left both charts: the next tick of the clearing timer hides the pair.
    f.MainRegister.SetActivePage(&f.TabSheet2);
    const plat::Point o = plat::ScreenOrigin(f);
    plat::SetPointerPos({o.X + 5, o.Y - 5});
    f.ClearCursorTimer();
    EXPECT_FALSE(f.TBCursor.Visible());
    EXPECT_FALSE(f.TBCursor2.Visible());
    EXPECT_EQ(f.CursorShown[Diagrams::IRTSlot], 0);
    EXPECT_EQ(f.CursorShown[Diagrams::BLBSlot], 0);
    EXPECT_EQ(f.CursorCount, 0);
    EXPECT_FALSE(f.ClearCursor.Enabled());

    // Nothing before the start-up has finished.
    f.StartupDone = 0;
    f.TBCursor.SetCaption("none");
    f.IRTMonPB.OnMouseMove({}, 250, 100);
    f.BLBMonPB.OnMouseMove({}, 230, 50);
    EXPECT_EQ(f.TBCursor.Caption(), "none");
    EXPECT_EQ(f.CursorCount, 0);
}

// A double click on the scan chart shows its list of points in its place and takes the chart's
// read-out down; a double click on the list brings the chart back.
TEST_F(InfraredScanPanels, TheScanChartAndItsListTakeEachOthersPlace) {
    TForm1& f = *Form1;
    f.StartupDone = 1;
    f.BLBMonPB.OnMouseMove({}, f.BLBMonPB.Width() / 2, 10);
    f.IRTMonPB.OnMouseMove({}, f.IRTMonPB.Width() / 2, 10);
    ASSERT_EQ(f.CursorCount, 2);
    f.BLBMonPB.OnDblClick();
    EXPECT_FALSE(f.BLBMonPB.Visible());
    EXPECT_TRUE(f.RichBLB.Visible());
    EXPECT_FALSE(f.TBCursor.Visible());
    EXPECT_FALSE(f.TBCursor2.Visible());
    EXPECT_EQ(f.CursorShown[Diagrams::BLBSlot], 0);
    EXPECT_EQ(f.CursorShown[Diagrams::IRTSlot], 1);
    EXPECT_EQ(f.CursorCount, 1);
    EXPECT_FALSE(f.ClearCursor.Enabled());
    f.RichBLB.OnDblClick();
    EXPECT_TRUE(f.BLBMonPB.Visible());
    EXPECT_FALSE(f.RichBLB.Visible());
}

// At every window size the value panels and the span list lie inside their group box, clear of
// the charts; the second infrared panel shows only with a second infrared channel.
TEST_F(InfraredScanPanels, TheValueColumnsLieBesideTheCharts) {
    TForm1& f = *Form1;
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1276, 956}, std::pair{1600, 1200}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        f.Layout_Panels(width, height);
        const struct {
            const plat::GroupBox& group;
            const plat::PaintBox& chart;
            std::vector<const plat::Control*> column;
        } groups[] = {
            {f.IRRGB,
             f.IRTMonPB,
             {&f.IRTMonCB, &f.IRTMonTime, &f.IRTMonDate, &f.IRTMonSamp, &f.IRTMonitorIRT, &f.IRTMonitorIRT2}},
            {f.BLScaGB, f.BLBMonPB, {&f.BLFreqList, &f.BLBMonTime, &f.BLBMonDate, &f.BLBMonSamp}}};
        for (const auto& g : groups) {
            int bottom = 0;
            for (const plat::Control* c : g.column) {
                EXPECT_EQ(c->Parent(), &g.group);
                EXPECT_GE(c->Top(), bottom) << "overlaps the control above it";
                EXPECT_LE(c->Top() + c->Height(), g.group.Height() - 4);
                EXPECT_LT(c->Left() + c->Width(), g.chart.Left());
                bottom = c->Top() + c->Height();
            }
        }
        EXPECT_LE(f.BLBMonitorRF.Top() + f.BLBMonitorRF.Height(), f.BLScaGB.Height() - 4);
        EXPECT_LT(f.BLBMonitorRF.Left() + f.BLBMonitorRF.Width(), f.BLBMonPB.Left());
    }
    for (plat::Control* c :
         {static_cast<plat::Control*>(&f.IRTMonCB), static_cast<plat::Control*>(&f.IRTMonTime),
          static_cast<plat::Control*>(&f.BLBMonTime), static_cast<plat::Control*>(&f.BLBMonitorRF)})
        EXPECT_TRUE(c->Visible());
    EXPECT_FALSE(f.IRTMonitorIRT2.Visible());

    // The page as a user sees it, for looking at.
    if (const char* dir = std::getenv("ORLENTA_GRAB_DIR")) {
        f.Layout_Panels(1276, 956);
        IRT_Steps s;
        s.Read_Geometry();
        f.IRTMonitorIRT2.Show();
        for (int i = 0; i < 40; ++i)
            Deliver_Infrared(s, kNoon + 10 * i, {-25.0f + 0.2f * static_cast<float>(i), -31.0f},
                             i == 0 ? IRTWindow::Take_New_File | IRTWindow::Take_Restart : 0);
        f.BLFreqList.SetItems({"22.240"});
        f.BLFreqList.SetItemIndex(0);
        BLB_Steps b;
        b.Read_Geometry();
        Deliver_Scan(b, kNoon, 285.0f, 1, BLBWindow::Take_New_File);
        f.ShowForm();
        f.MainRegister.SetActivePage(&f.TabSheet2);
        testsupport::Pump(50);
        f.Grab(std::string(dir) + "/bts-page.png");
        f.IRTMonitorIRT2.Hide();
        f.Hide();
    }
}

}  // namespace
