// The layout of the main window's monitor panels for a few window sizes and instrument models.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "commands/HistoryPage.h"
#include "link/Radiometer.h"
#include "live/radiometric/BRTChart.h"
#include "platform/TextFit.h"
#include "shell/MainWindowTestSupport.h"
#include "support/LayoutChecks.h"
#include "viewers/maps2d/Map2D.h"

namespace {

using Rect = plat::Rect;

Rect Bounds(const plat::Control& c) {
    return c.BoundsRect();
}
Rect R(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

class PanelLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        // Windows never shown: a window that has been shown has a frame that takes from its
        // client area.
        testsupport::FreshProgramWindows();
        saved = {Form1->MainWidth, Form1->MainHeight};
        RAD.Slave_Connected = 0;
    }
    void TearDown() override {
        RAD.Slave_Connected = 0;
        Form1->Layout_Panels(saved[0], saved[1]);
    }
    // Lays out for a window whose page control gets the given size.
    static void Layout_For_Pages(int pagesWidth, int pagesHeight) {
        Form1->Layout_Panels(pagesWidth + 16, pagesHeight + 136);
        ASSERT_EQ(Form1->MainRegister.Width(), pagesWidth);
        ASSERT_EQ(Form1->MainRegister.Height(), pagesHeight);
    }
    // Every chart's hidden images have the paint box's size.
    static void Expect_Charts_Match_Their_Images() {
        const std::pair<const plat::PaintBox*, const plat::Image*> charts[] = {
            {&Form1->TBWin2PB, &Form1->TBWin2Hidden},
            {&Form1->BLBMonPB, &Form1->BLBMonHidden},
            {&Form1->IRTMonRFPB, &Form1->IRTMonRFHidden},
            {&Form1->SENSMonPBC, &Form1->SENSMonHiddenC},
            {&Form1->AHPB, &Form1->RHHidden},
            {&Form1->LLegend, &Form1->HiddenLLegend},
            {&Form1->CBHRFPB, &Form1->CBHRFHidden},
            {&Form1->WDPB, &Form1->WDHidden},
            {&Form1->LPRMonPB, &Form1->LPRMonHidden},
            {&Form1->SkewPB, &Form1->SkewHidden5},
            {&Form1->STAAngPB, &Form1->STAAngHidden},
            {&Form1->ATNPB, &Form1->ATNHidden},
            {&Form1->QualityPB, &Form1->QualityHidden},
            {&Form1->IRT2DPB, &Form1->IRT2DHidden},
            {&Form1->LWPHvPB, &Form1->LWPHvHidden}};
        for (const auto& [pb, image] : charts) {
            EXPECT_EQ(image->Picture()->Width(), pb->Width()) << image->Name();
            EXPECT_EQ(image->Picture()->Height(), pb->Height());
            EXPECT_EQ(image->Width(), pb->Width());
        }
    }
    std::array<int, 2> saved{};
};

TEST_F(PanelLayout, AtTheDesignSizeEveryScaledValueIsTheDesignValue) {
    Layout_For_Pages(1260, 820);
    TForm1& f = *Form1;
    EXPECT_FLOAT_EQ(f.PageFactorX, 1.0f);
    EXPECT_FLOAT_EQ(f.PageFactorY, 1.0f);
    // "BTs"
    EXPECT_EQ(Bounds(f.TiSeGB), R(0, 0, 910, 780));
    EXPECT_EQ(Bounds(f.LiProGB), R(922, 0, 323, 780));
    // The first window's title below the outer box's frame line, a pixel between the windows.
    EXPECT_EQ(Bounds(f.TB1GB), R(9, 19, 303, 252));
    EXPECT_EQ(f.TB2GB.Top(), 272);
    EXPECT_EQ(Bounds(f.TBWin1PB), R(8, 13, 288, 220));
    EXPECT_EQ(f.LowLimit1LB.Top(), 235);
    EXPECT_EQ(f.LowLimit1.Top(), 234);
    EXPECT_EQ(Bounds(f.RichTBW1), R(9, f.RichTBW1.Top(), 286, 218));
    EXPECT_FLOAT_EQ(BRTChart.ScaleX, 1.0f);
    EXPECT_FLOAT_EQ(BRTChart.ScaleY, 1.0f);
    EXPECT_EQ(f.TiSeCurPar.Top(), 480);
    EXPECT_EQ(Bounds(f.IRRGB), R(463, 514, 440, 260));
    EXPECT_EQ(Bounds(f.BLScaGB), R(6, 514, 443, 260));
    EXPECT_EQ(Bounds(f.BLBMonPB), R(80, 16, 353, 238));
    EXPECT_EQ(Bounds(f.IRTMonRFPB), R(131, 246, 299, 10));
    // "24 Hour History": three sensor charts of h, h and h + 30 with one-pixel separators.
    EXPECT_EQ(Bounds(f.Hum24Box), R(420, 2, 828, 269));
    EXPECT_EQ(Bounds(f.SENSMonPBA), R(32, 16, 371, 121));
    EXPECT_EQ(f.Shape1.Top(), 137);
    EXPECT_EQ(Bounds(f.SENSMonPBB), R(32, 138, 371, 121));
    EXPECT_EQ(f.Shape2.Top(), 259);
    EXPECT_EQ(Bounds(f.SENSMonPBC), R(32, 260, 371, 151));
    EXPECT_EQ(Bounds(f.WDMonPB), Bounds(f.SENSMonPBB));  // the wind chart lies over it
    // The panel's picture and its legend take what the controls' column leaves of the box; at this
    // height the column stands in its two halves, so that none of its controls needs scrolling.
    const int column = history_page::Column_Room(f);
    EXPECT_EQ(Bounds(f.AHPB), R(6, 13, 828 - 78 - column, 251));
    EXPECT_EQ(Bounds(f.HLegend), R(828 - 65 - column, 13, 65, 251));
    EXPECT_EQ(f.ActIWV.Top(), f.IWVTSRFLB.Top());
    // "Time Series"
    EXPECT_FLOAT_EQ(f.ChartFactorZ, 1.0f);
    EXPECT_EQ(Bounds(f.IWVPB), R(77, 14, 513, 320));
    EXPECT_EQ(Bounds(f.CBHRFPB), R(127, 336, 463, 17));
    EXPECT_EQ(f.CBHRFLB.Top(), 337);
    EXPECT_EQ(Bounds(f.SENSPBC), R(75, 244, 531, 144));
    // Profiles, thermodynamic diagram, attenuation, housekeeping
    EXPECT_EQ(Bounds(f.RHPMonPB), R(72, 14, 330, 353));
    EXPECT_EQ(f.SkewTBox.Height(), f.SkewTab.Height() - 8);
    EXPECT_EQ(f.StabIndexGB.Height(), 537);
    EXPECT_EQ(Bounds(f.STARFPB), R(56, 452, 335, 10));
    EXPECT_EQ(Bounds(f.ATNPB), R(8, 17, 307, 398));
    EXPECT_EQ(f.ATNYMax.Top(), 442);
    EXPECT_EQ(f.HKDTGB.Height(), 540);
    // Sky maps are squares; the Hovmoeller area takes what they leave.
    const int cw = f.ClientWidth(), ch = f.ClientHeight();
    EXPECT_EQ(f.ScIWVGB.Width(), (cw - 16 - 106) / 3);
    EXPECT_EQ(f.IWV2DPB.Width(), f.ScIWVGB.Width() - 94);
    EXPECT_EQ(f.IWV2DPB.Height(), f.IWV2DPB.Width());
    EXPECT_EQ(f.ScLWPGB.Left(), 84 + f.ScIWVGB.Width() + 7);
    EXPECT_EQ(Map2DWin.Radius, f.IWV2DPB.Width() / 2 - 22);
    EXPECT_EQ(f.HovmGB.Height(), ch - f.Scan2DGB.Height() - 170);
    EXPECT_EQ(f.Activity.Left(), cw - 103);
    EXPECT_EQ(f.LocTime.Left(), cw - 116);
    Expect_Charts_Match_Their_Images();
}

TEST_F(PanelLayout, OtherSizesScaleTheBoxesAndLockTheWindow) {
    const struct {
        int width, height;
        bool horizontalBar, verticalBar;
    } sizes[] = {{1023, 768, true, false},
                 {1024, 719, false, true},
                 {1024, 720, false, false},
                 {1920, 1080, false, false},
                 {800, 600, true, true}};
    for (const auto& s : sizes) {
        Form1->Layout_Panels(s.width, s.height);
        TForm1& f = *Form1;
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        EXPECT_EQ(f.Width(), s.width);
        EXPECT_EQ(f.Height(), s.height);
        EXPECT_EQ(f.MinWidth(), f.Width());
        EXPECT_EQ(f.MaxHeight(), f.Height());
        EXPECT_EQ(f.ClientArea.HorzScrollBarOn(), s.horizontalBar);
        EXPECT_EQ(f.ClientArea.VertScrollBarOn(), s.verticalBar);
        EXPECT_EQ(f.MainRegister.Width(), s.width - 16);
        const float fx = f.MainRegister.Width() / 1260.0f, fy = (f.MainRegister.Height() - 33) / 787.0f;
        EXPECT_EQ(f.TiSeGB.Width(), static_cast<int>(910 * fx));
        EXPECT_EQ(f.Temp24Box.Top(), static_cast<int>(271 * fy));
        // The stability box is kept 160 pixels above the bottom of its page.
        EXPECT_EQ(f.StabIndexGB.Height(), std::min(static_cast<int>(537 * fy), f.SkewTab.Height() - 160));
        EXPECT_EQ(f.STAPB.Height(), f.StabIndexGB.Height() - 103);
        const int h = (f.SENSTSGB.Height() - 54) / 3;
        EXPECT_EQ(f.SENSMonPBC.Height(), h + 30);
        EXPECT_EQ(f.StatusBar1.Top(), f.ClientHeight() - 19);
        EXPECT_EQ(f.StatusBar3.Top(), f.ClientHeight() - 38);
        Expect_Charts_Match_Their_Images();
    }
}

TEST_F(PanelLayout, WithASlaveTheTcpBarSitsAboveTheSlaveBar) {
    RAD.Slave_Connected = 1;
    Form1->Layout_Panels(1280, 1024);
    EXPECT_EQ(Form1->StatusBar3.Top(), Form1->ClientHeight() - 57);
    EXPECT_EQ(Form1->StatusBar2.Top(), Form1->ClientHeight() - 38);
}

TEST_F(PanelLayout, TheInitialPlacementDiffersOnlyWhereItsDesignValuesStay) {
    testsupport::WriteFileBytes(mainwindow::Program_File("MainFormSize.DAT"),
                                testsupport::Bytes().i32(1).i32(1276).i32(956).data);
    testsupport::FreshProgramWindows();
    plat::fs::DeleteFile(mainwindow::Program_File("MainFormSize.DAT"));
    TForm1& initial = *Form1;
    EXPECT_EQ(initial.MainRegister.Width(), 1276 - 15);
    EXPECT_EQ(initial.IWVPB.Top(), 15);  // design value
    EXPECT_EQ(initial.CBHRFPB.Left(), 126);
    EXPECT_EQ(initial.SkewTBox.Height(), initial.SkewTab.Height() - 20);
    EXPECT_EQ(initial.ActLWP.Top(), initial.LWPTSRFLB.Top() + 1);
    // The hidden images took the paint boxes' places; their bitmaps come with the re-layout.
    EXPECT_EQ(Bounds(initial.TPHidden), Bounds(initial.TPPB));
    EXPECT_TRUE(initial.TPHidden.Picture()->Image().Empty());
    initial.Layout_Panels(1276, 956);
    EXPECT_EQ(initial.MainRegister.Width(), 1276 - 16);
    EXPECT_EQ(initial.IWVPB.Top(), 14);
    EXPECT_EQ(initial.CBHRFPB.Left(), 127);
    EXPECT_EQ(initial.SkewTBox.Height(), initial.SkewTab.Height() - 8);
    EXPECT_EQ(initial.ActLWP.Top(), initial.LWPTSRFLB.Top());
    EXPECT_EQ(initial.TPHidden.Picture()->Width(), initial.TPPB.Width());
}

TEST_F(PanelLayout, TheChannelPanelsFollowTheModelsChannelCount) {
    const struct {
        int model;
        int channels;
        std::vector<int> panels;  // indexes of the channel panels in use (A1 = 0, B1 = 7)
    } models[] = {{3, 14, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
                  {10, 3, {0, 1, 6}},
                  {13, 5, {0, 1, 2, 3, 6}},
                  {19, 8, {0, 1, 2, 3, 4, 5, 6, 13}}};
    Form1->Layout_Panels(1600, 1200);
    for (const auto& m : models) {
        SCOPED_TRACE(m.model);
        Form1->Choose_Instrument_Model(m.model);
        ASSERT_EQ(RAD.BRT_Channel_Count, m.channels);
        for (int p = 0; p < MainWindowPanels::ChannelPanels; ++p) {
            const bool used = std::find(m.panels.begin(), m.panels.end(), p) != m.panels.end();
            const plat::PaintBox& pb = *Form1->BRTChannelPB[static_cast<std::size_t>(p)];
            const plat::Image& hidden = *Form1->BRTChannelHidden[static_cast<std::size_t>(p)];
            EXPECT_EQ(pb.Visible(), used) << MainWindowPanels::Panel_Name(p);
            // The attenuation page is laid out as the "BTs" page.
            EXPECT_EQ(Form1->ATNChannelPB[static_cast<std::size_t>(p)]->Visible(), used);
            const plat::BitmapPtr surface = Form1->ChannelBitmaps.Get(ChannelSurfaces::FirstBRT + p);
            ASSERT_NE(surface, nullptr);
            if (used) {
                EXPECT_GT(pb.Width(), 0);
                EXPECT_EQ(hidden.Picture()->Width(), pb.Width());
                EXPECT_EQ(surface->Width(), pb.Width());
                EXPECT_EQ(surface->Height(), pb.Height());
                EXPECT_LE(pb.Left() + pb.Width(), Form1->TiSeGB.Width());
                EXPECT_LT(pb.Top() + pb.Height(), Form1->TiSeCurPar.Top());
            } else {
                EXPECT_TRUE(surface->Image().Empty());
            }
        }
        // The rain-flag strip lies below the panels and its surface follows it.
        int lowest = 0;
        for (int p : m.panels) {
            const plat::PaintBox& pb = *Form1->BRTChannelPB[static_cast<std::size_t>(p)];
            lowest = std::max(lowest, pb.Top() + pb.Height());
        }
        EXPECT_GE(Form1->BRTRFPB.Top(), lowest);
        EXPECT_EQ(Form1->ChannelBitmaps.Get(ChannelSurfaces::FirstBRT + 28)->Width(), Form1->BRTRFPB.Width());
    }
    Form1->Choose_Instrument_Model(3);
}

// On a small screen the read-outs beside the channel charts narrow with the page; the newest
// value still shows whole. The elevation filter sits in the row of the sample's parameters.
TEST_F(PanelLayout, TheBTsReadoutsShowTheirValuesWholeOnASmallScreen) {
    TForm1& f = *Form1;
    f.Choose_Instrument_Model(3);
    f.Layout_Panels(1024, 768);
    ASSERT_EQ(RAD.BRT_Channel_Count, 14);
    for (const auto& value : f.BRTChannelValue)
        if (value->Visible()) value->SetCaption("288.88");
    for (const plat::CutText& cut : plat::CutTexts(f.TiSeGB)) EXPECT_NE(cut.Text, "288.88") << cut.Control;
    for (const auto& value : f.BRTChannelValue) value->SetCaption("");
    EXPECT_EQ(f.AngCB.Parent(), &f.TiSeCurPar);
    layout::Expect_Apart({&f.AngCB, &f.Time, &f.Samp, &f.Elev, &f.Azi, &f.ND});
}

// The read-outs of a running measurement have places of their own on the status page: none sits
// on the status groups or the host configuration, and the calibration timing waits hidden for a
// measurement.
TEST_F(PanelLayout, TheMeasurementReadoutsKeepOffTheStatusGroups) {
    auto overlaps = [](const Rect& a, const Rect& b) {
        return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
    };
    const plat::Control* readouts[] = {&Form1->MessagePanel, &Form1->InfoPanel, &Form1->RadDate2,
                                       &Form1->MeasDate,     &Form1->MeasFn,    &Form1->CurFile,
                                       &Form1->ElAz,         &Form1->MDFList,   &Form1->RetrievalList,
                                       &Form1->SKDAngles,    &Form1->DateHv};
    const plat::Control* groups[] = {&Form1->MRadiometerStatus, &Form1->Products, &Form1->LBDatDir};
    for (const plat::Control* r : readouts) {
        EXPECT_GT(r->Left(), 0);
        for (const plat::Control* g : groups) EXPECT_FALSE(overlaps(Bounds(*r), Bounds(*g)));
    }
    EXPECT_FALSE(Form1->AutoCalibTiming.Visible());
    EXPECT_EQ(Form1->GCExecute.Parent(), &Form1->AutoCalibTiming);
}

// Every value of the surface sensors and of the running measurement stands right of its
// caption, and no read-out lies on another (a long quality text once ran into the interference
// text beside it).
TEST_F(PanelLayout, TheStatusReadoutsHaveCaptionsAndKeepApart) {
    TForm1& f = *Form1;
    f.QualMan.SetCaption("low and medium quality levels ignored");
    f.RemInt.SetCaption("interferences not removed");
    std::vector<const plat::Label*> captions;
    for (const auto& c : f.ReadoutCaptions) captions.push_back(c.get());
    for (const auto& c : f.StatusRowCaptions) captions.push_back(c.get());
    captions.push_back(&f.IRR2WLLB);
    const plat::Control* metValues[] = {&f.MTempEnv2, &f.MBaro2, &f.MHumidity2, &f.MTempTarget2,
                                        &f.IElev,     &f.IAzi,   &f.IRR1WL,     &f.IRR2WL};
    for (const plat::Control* v : metValues) layout::Expect_Captioned(*v, captions);
    const plat::Control* measurementValues[] = {
        &f.RadDate2,    &f.RadTime2,   &f.MeasDate,     &f.MeasTime,         &f.MeasDuration, &f.TimeRef,
        &f.MeasStartTi, &f.MeasStopTi, &f.MeasFn,       &f.CurFile,          &f.BatchName,    &f.CurMDF,
        &f.Repetitions, &f.Reps,       &f.DetVolts,     &f.FileBackupStatus, &f.QualMan,      &f.RemInt,
        &f.SKTRes,      &f.ElAz,       &f.HKDLongitude, &f.HKDLatitude,      &f.Time2D,       &f.Date2D,
        &f.TimeHv,      &f.DateHv,     &f.BLBAziAng};
    for (const plat::Control* v : measurementValues) layout::Expect_Captioned(*v, captions);
    // The indicators of the running measurement: a row under the state word, each right of its
    // caption and within the indicator panel.
    const std::vector<const plat::Label*> lampCaptions = {&f.IRFLb, &f.IGainLb, &f.INoiseLb, &f.ISKTLb,
                                                          &f.IBLLb};
    for (const plat::Panel* lamp : {&f.IRF, &f.IGain, &f.INoise, &f.ISKT, &f.IBL}) {
        layout::Expect_Captioned(*lamp, lampCaptions);
        EXPECT_GE(lamp->Top(), f.Status.Top() + f.Status.Height());
        EXPECT_LE(lamp->Left() + lamp->Width(), f.InfoPanel.Width());
        EXPECT_LE(lamp->Top() + lamp->Height(), f.InfoPanel.Height());
    }
    layout::Expect_Whole_Text(f.QualMan);
    layout::Expect_Whole_Text(f.RemInt);

    std::vector<const plat::Control*> page(std::begin(measurementValues), std::end(measurementValues));
    for (const plat::Label* c : captions)
        if (c->Parent() == &f.StatusArea) page.push_back(c);
    for (const plat::Control* c :
         {static_cast<const plat::Control*>(&f.MRadiometerStatus),
          static_cast<const plat::Control*>(&f.MetPanel), static_cast<const plat::Control*>(&f.HostConfig),
          static_cast<const plat::Control*>(&f.MessagePanel), static_cast<const plat::Control*>(&f.MDFList),
          static_cast<const plat::Control*>(&f.RetrievalList), static_cast<const plat::Control*>(&f.MDFs),
          static_cast<const plat::Control*>(&f.SKDAngles),
          static_cast<const plat::Control*>(&f.AutoCalibTiming)})
        page.push_back(c);
    layout::Expect_Apart(page);
    std::vector<const plat::Control*> met(std::begin(metValues), std::end(metValues));
    for (const plat::Label* c : captions)
        if (c->Parent() == &f.MetPanel) met.push_back(c);
    layout::Expect_Apart(met);
}

// On a 1024 x 768 screen the status page is lower than its contents: the page scrolls, so
// that the lowest read-outs can be reached.
TEST_F(PanelLayout, TheStatusPageScrollsToItsLowestReadoutOnASmallScreen) {
    TForm1& f = *Form1;
    f.Layout_Panels(1024, 768);
    f.MainRegister.SetActivePage(&f.TabSheet1);
    testsupport::Pump();
    EXPECT_EQ(f.StatusArea.Parent(), &f.TabSheet1);
    layout::Expect_Within(f.StatusArea, f.TabSheet1.Width(), f.TabSheet1.Height());
    int lowest = 0;
    for (const plat::Control* c : {static_cast<const plat::Control*>(&f.MRadiometerStatus),
                                   static_cast<const plat::Control*>(&f.SKDAngles),
                                   static_cast<const plat::Control*>(&f.AutoCalibTiming)}) {
        EXPECT_EQ(c->Parent(), &f.StatusArea);
        lowest = std::max(lowest, c->Top() + c->Height());
    }
    ASSERT_GT(lowest, f.StatusArea.Height());  // more than the page shows at once
    EXPECT_TRUE(f.StatusArea.VertScrollBarShowing());
}

// On a large screen the status page holds all it shows during a measurement without scrolling:
// the measurement's read-outs once ran below the screen's bottom under the host configuration
// while the right of the page stayed empty. They keep apart from the groups and the timing.
TEST_F(PanelLayout, OnALargeScreenTheStatusPageShowsAMeasurementWithoutScrolling) {
    TForm1& f = *Form1;
    f.ShowForm();
    f.Set_Running_Controls();
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1920, 1200}}) {
        SCOPED_TRACE(height);
        f.Layout_Panels(width, height);
        f.MainRegister.SetActivePage(&f.TabSheet1);
        testsupport::Pump();
        EXPECT_FALSE(f.StatusArea.VertScrollBarShowing());
        EXPECT_FALSE(f.StatusArea.HorzScrollBarShowing());
        for (const plat::Control* c :
             {static_cast<const plat::Control*>(&f.SKDAngles), static_cast<const plat::Control*>(&f.MDFs),
              static_cast<const plat::Control*>(&f.BLBAziAng)})
            layout::Expect_Within(*c, f.StatusArea.Width(), f.StatusArea.Height());
        layout::Expect_Apart({&f.MRadiometerStatus, &f.MetPanel, &f.HostConfig, &f.InfoPanel, &f.MDFList,
                              &f.RetrievalList, &f.SKDAngles, &f.AutoCalibTiming});
    }
    f.Reset_Measurement_Controls();
    f.Hide();
}

// A page that scrolls on one axis only shows that axis's bar: a vertical bar alone once brought
// up a horizontal one with nothing to scroll to.
TEST_F(PanelLayout, TheStatusPageScrollsDownOnlyWhereOnlyItsHeightIsShort) {
    TForm1& f = *Form1;
    f.ShowForm();
    f.Layout_Panels(1400, 800);
    f.MainRegister.SetActivePage(&f.TabSheet1);
    testsupport::Pump();
    ASSERT_TRUE(f.StatusArea.VertScrollBarShowing());
    EXPECT_FALSE(f.StatusArea.HorzScrollBarShowing());
    f.Hide();
}

}  // namespace

// On a tall window the stability box grows: the projection choice, the legend with the Tpp
// button and the cursor group once lay on its index read-outs. The span selectors belong to their own charts'
// boxes (the cloud-base one once floated over every page at the window's top left).
TEST_F(PanelLayout, TheDiagramControlsKeepBelowTheGrownStabilityBox) {
    TForm1& f = *Form1;
    for (const auto& [width, height] : {std::pair{1280, 1024}, std::pair{1600, 1200}}) {
        SCOPED_TRACE(height);
        f.Layout_Panels(width, height);
        const std::vector<const plat::Control*> page = {&f.StabIndexGB, &f.SkewTBox, &f.DiagramType,
                                                        &f.SkewTLegBox, &f.SkewCursorGB};
        layout::Expect_Apart(page);
        for (const plat::Control* c : page)
            EXPECT_LE(c->Top() + c->Height(), f.SkewTab.Height()) << c->Name();
        const std::vector<const plat::Control*> types = {&f.DTSkewT, &f.DTTephi, &f.DTStueve, &f.DTEma};
        layout::Expect_Apart(types);
        for (const plat::Control* c : types)
            layout::Expect_Within(*c, f.DiagramType.Width(), f.DiagramType.Height());
        for (const plat::Control* c : std::vector<const plat::Control*>{
                 &f.TppBut, &f.SkewLegIsobars, &f.SkewLegIsotherms, &f.SkewLegDryAdiabats,
                 &f.SkewLegSatAdiabats, &f.SkewLegMixingRatio})
            layout::Expect_Within(*c, f.SkewTLegBox.Width(), f.SkewTLegBox.Height());
    }
    EXPECT_EQ(f.CBHCB.Parent(), &f.CBHGB);
    EXPECT_EQ(f.STACB.Parent(), &f.StabIndexGB);
}

// The 24-hour IWV and LWP strips in a 1280 x 800 and a 1920 x 1080 window: the span buttons and
// the check box under them stand in their column apart from each other and above the current
// value, whose top the check box once hid.
TEST_F(PanelLayout, TheTwentyFourHourStripsButtonsEndAboveTheirCurrentValue) {
    TForm1& f = *Form1;
    for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        f.Layout_Panels(w, h);
        const struct {
            const plat::Label* Actual;
            std::vector<const plat::Control*> Column;
        } strips[] = {{&f.ActIWV, {&f.IWV24, &f.IWV12, &f.IWV6, &f.IWV3, &f.IWVReset, &f.IWV24Norm}},
                      {&f.ActLWP, {&f.LWP24, &f.LWP12, &f.LWP6, &f.LWP3, &f.LWPReset, &f.LWP24Norm}}};
        for (const auto& s : strips) {
            layout::Expect_Apart(s.Column);
            const plat::Control& box = *s.Column.back();
            EXPECT_LE(box.Top() + box.Height(), s.Actual->Top()) << w << "x" << h << " " << s.Actual->Name();
        }
    }
}
