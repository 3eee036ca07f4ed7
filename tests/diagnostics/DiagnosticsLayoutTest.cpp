// What a person sees of the diagnostics and azimuth adjustment windows: the four pages of the
// diagnostics window with each value beside its caption and nothing on anything else, one
// radiometer's groups at a time, a close button; the azimuth adjustment's channel box beside its
// caption and clear of the positions group.
#include <gtest/gtest.h>

#include "diagnostics/TAzimuthAdjustment.h"
#include "diagnostics/TDiag.h"
#include "support/LayoutChecks.h"
#include "support/ProgramWindows.h"

namespace {

// Gathers the captions of the whole window, both radiometers' and all pages', as borrowed
// pointers. `Captions` keeps ownership, so the list is good only while the window keeps those
// labels. `Expect_Tidy` later picks out the ones that belong to the parent it checks.
std::vector<const plat::Label*> Captions_Of(const TDiag& d) {
    std::vector<const plat::Label*> captions;
    for (const auto& c : d.Captions) captions.push_back(c.get());
    return captions;
}

// The controls of the list and the captions that stand in the same parent lie inside it and
// apart from each other.
void Expect_Tidy(const plat::Control& parent, std::vector<const plat::Control*> controls,
                 const std::vector<const plat::Label*>& captions) {
    // `controls` is a copy, so the captions join it without changing the caller's list. A caller
    // names only the other controls; an empty `captions` leaves the labels out of the check
    // altogether.
    for (const plat::Label* c : captions)
        if (c->Parent() == &parent) controls.push_back(c);
    for (const plat::Control* c : controls) {
        // The parent has to be right for the rest to mean anything: the size compared on the next
        // line is this parent's, and the overlap check at the end compares siblings. A control
        // moved to another group fails here with its description, and the loop goes on to the next
        // one.
        EXPECT_EQ(c->Parent(), &parent) << layout::Describe(*c);
        layout::Expect_Within(*c, parent.Width(), parent.Height());
    }
    layout::Expect_Apart(controls);
}

// All tests share the one global `Diag`, so each starts by putting it into a known state: windows
// made sure of first, since `Diag` is used right after, then the master selected, then the form
// shown.
class DiagnosticsLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        // The selection outlasts a closed window, so a test that stopped with the slave selected
        // would otherwise decide which groups the next one sees.
        Diag->Switch_To(0);
        Diag->ShowForm();
        testsupport::Pump();
    }
    // This also runs after the test whose button has already hidden the window, so `Close` has to
    // cope with a window that is no longer visible.
    void TearDown() override { Diag->Close(); }
};

TEST_F(DiagnosticsLayout, FourPagesOpenOnTheChannelVoltagesAndTheCloseButtonHidesTheWindow) {
    // An assertion that ends the test, because the loop below asks for pages 0 to 3 by index.
    ASSERT_EQ(Diag->TPC1.PageCount(), 4);
    const char* const pages[] = {"Elevation / Azimuth", "Channel Voltages", "Sensor Calibration",
                                 "Radiometer System"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Diag->TPC1.Page(i)->Caption(), pages[i]);
    EXPECT_EQ(Diag->TPC1.ActivePage(), &Diag->PCDetVolt);
    // The casts give the braced list a single element type; a range-based `for` cannot deduce one
    // from pointers to different control classes.
    for (const plat::Control* c : {static_cast<const plat::Control*>(&Diag->TPC1),
                                   static_cast<const plat::Control*>(&Diag->ButDiagLeave),
                                   static_cast<const plat::Control*>(&Diag->MSBut)})
        layout::Expect_Within(*c, Diag->ClientWidth(), Diag->ClientHeight());
    layout::Expect_Apart({&Diag->TPC1, &Diag->ButDiagLeave, &Diag->MSBut, &Diag->SlaveStatus});

    EXPECT_TRUE(Diag->Visible());
    // Clicking goes through the button's own handler, which a direct call of `Close` would not
    // exercise. The check before it makes sure there is a visible window to hide.
    Diag->ButDiagLeave.Click();
    EXPECT_FALSE(Diag->Visible());
}

// The 22 settings, the frequency shifts and the customer code each have their caption; the
// configuration boxes no longer cover the window.
TEST_F(DiagnosticsLayout, EverySettingOfTheRadiometerSystemPageHasItsCaption) {
    const auto captions = Captions_Of(*Diag);
    // `ms` is 0 for the master and 1 for the slave. Controls kept in arrays are reached by that
    // index, the individually named ones by the conditional expressions. The fixture shows the
    // master, so the second pass measures the slave's groups while they are hidden; their geometry
    // is there all the same.
    for (int ms = 0; ms < 2; ++ms) {
        const plat::GroupBox& group = ms == 0 ? Diag->MEmbeddedGB : Diag->SEmbeddedGB;
        const plat::GroupBox& configuration = ms == 0 ? Diag->ConfigGB_M : Diag->ConfigGB_S;
        const TDiag::System_Controls& s = Diag->System[ms];
        std::vector<const plat::Control*> settings;
        // Each box is first matched with a caption, then collected, so that the later check also
        // finds two settings lying on each other.
        for (plat::ComboBox* box : Diag->SystemSettings[ms]) {
            layout::Expect_Captioned(*box, captions);
            settings.push_back(box);
        }
        for (plat::Edit* shift : Diag->Shift_Fields[ms]) {
            layout::Expect_Captioned(*shift, captions);
            settings.push_back(shift);
        }
        settings.insert(settings.end(), {ms == 0 ? &Diag->CustomCode : &Diag->CustomCode_S,
                                         ms == 0 ? &Diag->butStoreConf : &Diag->Button1,
                                         ms == 0 ? &Diag->butStoreShifts : &Diag->Button16,
                                         ms == 0 ? &Diag->CustCodeBut : &Diag->CustCodeBut_S, s.ReloadConf});
        Expect_Tidy(configuration, settings, captions);
        // Nested groups are checked level by level: here the configuration, blower, time, recovery
        // and logging boxes count as single blocks inside the radiometer's group, and the calls
        // around this one check what each box contains.
        Expect_Tidy(group,
                    {&configuration, ms == 0 ? &Diag->ElResLb_M : &Diag->ElResLb_S,
                     ms == 0 ? &Diag->DewBlowerGB_M : &Diag->DewBlowerGB_S,
                     ms == 0 ? &Diag->TimeGB_M : &Diag->TimeGB_S, s.Recovery, s.Logging, s.Reset},
                    captions);
        Expect_Tidy(*s.Recovery,
                    {s.SetRecovery, s.ClearRecovery, s.ReadRecovery, s.RemoveMDFs,
                     ms == 0 ? &Diag->RecoveryStatus : &Diag->RecoveryStatus_S},
                    captions);
        Expect_Tidy(*s.Logging, {s.EnableLog, s.DisableLog}, captions);
        Expect_Tidy(ms == 0 ? Diag->TimeGB_M : Diag->TimeGB_S,
                    {s.SetTime, s.GPSClock, ms == 0 ? &Diag->RadDate : &Diag->RadDate_S,
                     ms == 0 ? &Diag->RadTime : &Diag->RadTime_S},
                    captions);
        // Both lists start with their buttons and receive the six fields in the loop, so buttons
        // and fields are tested against each other in one call.
        std::vector<const plat::Control*> setTime{s.SendTime}, gps{s.GPSTime, s.GPSVectors};
        for (int f = 0; f < 6; ++f) {
            // Each field under its heading; the date's and the time's first fields beside the
            // row's caption.
            layout::Expect_Headed(*s.Time[f], captions);
            layout::Expect_Headed(*s.GPS[f], captions);
            // The six fields form two rows of three, 0 to 2 for the date and 3 to 5 for the time.
            // The remainder is zero for 0 and 3, the leftmost field of each row; fields 1, 2, 4
            // and 5 need only their heading.
            if (f % 3 == 0) {
                layout::Expect_Captioned(*s.Time[f], captions);
                layout::Expect_Captioned(*s.GPS[f], captions);
            }
            setTime.push_back(s.Time[f]);
            gps.push_back(s.GPS[f]);
        }
        // The position button and its read-out are expected in the master's clock group only, so
        // the slave's list stays without them.
        if (ms == 0) gps.insert(gps.end(), {Diag->GPSPosBut, &Diag->GPSPos});
        Expect_Tidy(*s.SetTime, setTime, captions);
        Expect_Tidy(*s.GPSClock, gps, captions);
        const plat::GroupBox& blower = ms == 0 ? Diag->DewBlowerGB_M : Diag->DewBlowerGB_S;
        // With no captions passed, only the status read-out and the toggle are checked here.
        Expect_Tidy(blower,
                    {ms == 0 ? &Diag->MAHeaterStatus : &Diag->SLHeaterStatus,
                     ms == 0 ? &Diag->MAHeaterToggle : &Diag->SLHeaterToggle},
                    {});
        layout::Expect_Within(group, Diag->TabSheet3.Width(), Diag->TabSheet3.Height());
    }
}

TEST_F(DiagnosticsLayout, ThePositionerReceiverAndSensorValuesStandBesideTheirCaptions) {
    const auto captions = Captions_Of(*Diag);
    TDiag& d = *Diag;
    for (const plat::Control* v :
         {&d.StepPosition_M, &d.StepStat_M, &d.IRPos_M, &d.IRStatus_M, &d.RadDate, &d.RadTime, &d.AzPos_M,
          &d.AzStatus_M, &d.PosZ_M, &d.VelN_M, &d.ExtElevPos})
        layout::Expect_Captioned(*v, captions);
    // Index 0 is the master, as in the other arrays of the window. The casts in the next loop are
    // needed because these entries are not all of one class, unlike the read-outs above.
    const TDiag::Positioner_Controls& p = d.Positioner[0];
    for (const plat::Control* v :
         {static_cast<const plat::Control*>(p.Steps), static_cast<const plat::Control*>(p.Target),
          static_cast<const plat::Control*>(p.AziSteps), static_cast<const plat::Control*>(p.AziTarget)})
        layout::Expect_Captioned(*v, captions);
    // Each positioner group holds its read-outs and its parts, each part its own entries.
    Expect_Tidy(d.ElevationGB_M,
                {&d.StepPosition_M, &d.StepStat_M, &d.IRPos_M, &d.IRStatus_M, &d.ElevRelativeGB_M,
                 &d.ElevAbsoluteGB_M, &d.ButRef, &d.IRCouplingEna_M, &d.ResPos, &d.ElevTest},
                captions);
    Expect_Tidy(d.ElevRelativeGB_M, {p.Steps, p.DirPanel, &d.ButStepMove}, captions);
    Expect_Tidy(d.ElevAbsoluteGB_M, {p.Target, p.SidePanel, &d.ButStepGoto}, captions);
    Expect_Tidy(d.AzimuthGB_M,
                {&d.AzPos_M, &d.AzStatus_M, &d.AziRelativeGB_M, &d.AziAbsoluteGB_M, &d.AziStatusGB_M,
                 &d.IgnoreAzi, p.AziReference},
                captions);
    Expect_Tidy(d.AziRelativeGB_M,
                {p.AziSteps, p.AziDirPanel, &d.AziMovBut, &d.RandMovBut_M, d.System[0].StopRandom}, captions);
    Expect_Tidy(d.AziAbsoluteGB_M, {p.AziTarget, &d.AziGoToBut}, captions);
    Expect_Tidy(d.AziStatusGB_M,
                {&d.AziGetStat, &d.AziReset, &d.PosZ_M, &d.PosN_M, &d.VelZ_M, &d.VelN_M, &d.PosReach,
                 &d.Driver, &d.Operating, &d.PosRef, &d.NegLimSW, &d.PosLimSW},
                captions);
    Expect_Tidy(d.ExtElevGB, {&d.ExtElevPos, &d.ExtElevStatus, &d.ExtElevAbsoluteGB}, captions);
    Expect_Tidy(d.ExtElevAbsoluteGB, {&d.Elev2TargetPos, &d.Elev2Go}, captions);
    // The outermost level of the page: the three positioner groups must share the sheet without
    // overlapping, whatever they contain.
    Expect_Tidy(d.TabSheet2, {&d.ElevationGB_M, &d.AzimuthGB_M, &d.ExtElevGB}, {});

    layout::Expect_Captioned(d.DiagRec1Freq, captions);
    layout::Expect_Captioned(d.DiagRec2Freq, captions);
    Expect_Tidy(d.MReceiversGB,
                {&d.DiagRec1Freq, &d.DiagRec2Freq, &d.MADiagNDRec1, &d.MADiagNDRec2, &d.Dicke1, &d.Dicke2},
                captions);
    Expect_Tidy(d.PCDetVolt,
                {&d.MReceiversGB, &d.MADiagPB, &d.DiagGeneralGB, &d.DiagSourcesGB, &d.DiagTimeChartGB,
                 &d.DiagFilesGB, &d.DiagStatusGB, &d.DiagSlaveStatusGB, &d.ToggleMSData},
                {});
    Expect_Tidy(d.DiagTimeChartGB,
                {&d.ButDiagStart, &d.ButDiagStop, &d.ButDiagResWin, &d.DiagDetVoltsTime, &d.ButDiagZoom,
                 &d.ButDiagVert, &d.DiagVertInd, &d.DiagSpan},
                captions);
    Expect_Tidy(d.DiagGeneralGB, {&d.DiagIntTime, &d.DiagMaxSamp}, captions);
    Expect_Tidy(d.DiagSourcesGB, {&d.DiagSource1, &d.DiagSource2, &d.DiagSource3, &d.DiagSource4}, captions);
    Expect_Tidy(d.DiagFilesGB,
                {&d.ButDiagVoltLoad, &d.ButDiagVoltSave, &d.DiagVoltLoadFile, &d.DiagVoltSaveFile}, captions);
    Expect_Tidy(d.DiagStatusGB,
                {&d.MADiagSamp, &d.MADiagMeasTime, &d.MADiagRec1Res, &d.MADiagRec2Res, &d.MADiagRec3Res,
                 &d.MADiagRec4Res},
                captions);
    Expect_Tidy(d.DiagSlaveStatusGB, {&d.SLDiagRec1Res, &d.SLDiagRec2Res, &d.SLDiagRec3Res, &d.SLDiagRec4Res},
                captions);

    // The nine rows are, in order, receivers 1 and 2, ambient targets 1 and 2, environment,
    // pressure, humidity and the two IRR sensors; `k` = 6 is therefore the humidity row used
    // further down.
    for (int k = 0; k < 9; ++k) {
        layout::Expect_Captioned(*d.Voltage_Panels[0][k], captions);
        layout::Expect_Apart({d.Voltage_Panels[0][k], d.Result_Panels[0][k], d.Use_Boxes[0][k]});
        // The rows stand in different sensor groups, so the enclosing box is taken from the
        // voltage panel instead of being named for each `k`.
        const plat::Control* row = d.Voltage_Panels[0][k]->Parent();
        layout::Expect_Within(*d.Use_Boxes[0][k], row->Width(), row->Height());
    }
    // Every sensor row in its sensor's group, the thermal sensors' groups in one.
    Expect_Tidy(d.VoltGB_M,
                {&d.ThermSensGB_M, &d.PresSensGB_M, &d.HumSensGB_M, &d.IRR1SensGB_M, &d.IRR2SensGB_M}, {});
    Expect_Tidy(
        d.ThermSensGB_M,
        {&d.ThermSensRec1GB_M, &d.ThermSensRec2GB_M, &d.AmbTarget1GB_M, &d.AmbTarget2GB_M, &d.EnvTempGB_M},
        {});
    for (int k = 0; k < 9; ++k) {
        const TDiag::Sensor_Row& r = d.Sensor_Rows[0][k];
        std::vector<const plat::Control*> row = {d.Voltage_Panels[0][k],
                                                 d.Result_Panels[0][k],
                                                 d.Use_Boxes[0][k],
                                                 r.A,
                                                 r.G,
                                                 r.Status,
                                                 r.Change,
                                                 r.Ref[0],
                                                 r.Ref[1],
                                                 r.Acquire[0]};
        // The second acquire button may be null for a sensor. It must stay out of the list then,
        // since the loop below dereferences every entry.
        if (r.Acquire[1]) row.push_back(r.Acquire[1]);
        layout::Expect_Apart(row);
        for (const plat::Control* c : row)
            layout::Expect_Within(*c, c->Parent()->Width(), c->Parent()->Height());
    }
    // The humidity's group holds its row and, below it, the sensor's settings.
    const TDiag::Sensor_Row& humidity = d.Sensor_Rows[0][6];
    // Here the second acquire button is passed without a null test, so the humidity row must have
    // one. The sensor's settings and its row are checked together, which shows a setting that
    // slides under the row.
    Expect_Tidy(d.HumSensGB_M,
                {d.HT_MS[0], d.CapSens_MS[0], d.HOffset_MS[0], d.HSlope_MS[0], d.HUseVoltages_MS[0],
                 d.Voltage_Panels[0][6], d.Result_Panels[0][6], d.Use_Boxes[0][6], humidity.A, humidity.G,
                 humidity.Status, humidity.Change, humidity.Ref[0], humidity.Ref[1], humidity.Acquire[0],
                 humidity.Acquire[1]},
                captions);
    Expect_Tidy(d.PCSensCal,
                {&d.VoltGB_M, &d.Equations, &d.DiagLoad, &d.MADiagSave, &d.DiagFileDisp, &d.DiagAction,
                 &d.LoadCalibRad, &d.Button29, &d.ReloadCalib},
                captions);
}

// One radiometer's groups at a time: the slave's take the master's places.
TEST_F(DiagnosticsLayout, TheSwitchShowsOneRadiometersGroups) {
    TDiag& d = *Diag;
    // The two arrays are paired by index: entry `i` of one must be the counterpart of entry `i` of
    // the other, or the comparison of bounds below means nothing.
    const plat::Control* master[] = {&d.ElevationGB_M, &d.AzimuthGB_M, &d.MReceiversGB,
                                     &d.VoltGB_M,      &d.MEmbeddedGB, &d.HumSensGB_M};
    const plat::Control* slave[] = {&d.ElevationGB_S, &d.AzimuthGB_S, &d.SReceiversGB,
                                    &d.VoltGB_S,      &d.SEmbeddedGB, &d.HumSensGB_S};
    // Visibility of the elevation and azimuth groups also depends on `RAD.Stepper_Status` and
    // `RAD.Azimuth_Positioner_Type`, where 0 hides the group. Nothing here sets them, so they must
    // be non-zero for both radiometers; a test that changes them has to put them back.
    d.Switch_To(1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(master[i]->Visible());
        EXPECT_TRUE(slave[i]->Visible());
        // Equal rectangles mean the page does not shift when the radiometer is switched. The
        // master's groups are hidden at this moment but keep their bounds.
        EXPECT_EQ(slave[i]->BoundsRect(), master[i]->BoundsRect());
    }
    // Switching back shows that the change works in both directions.
    d.Switch_To(0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(master[i]->Visible());
        EXPECT_FALSE(slave[i]->Visible());
    }
}

TEST(AzimuthAdjustmentLayout, TheChannelBoxStandsBesideItsCaptionClearOfThePositionsGroup) {
    testsupport::EnsureProgramWindows();
    TAzimuthAdjustment& w = *AzimuthAdjustment;
    // Only this one label is offered as a candidate, so no other label of the window can satisfy
    // the check.
    layout::Expect_Captioned(w.Rec, {&w.RecLb});
    // The positions group counts as one block, so the channel box and its caption must keep clear
    // of its whole outline. The window is measured without being shown.
    const std::vector<const plat::Control*> controls = {&w.ElevLb, &w.Elev,   &w.AziLb,     &w.Azi,
                                                        &w.RecLb,  &w.Rec,    &w.GroupBox1, &w.DateLb,
                                                        &w.Date,   &w.TimeLb, &w.Time};
    for (const plat::Control* c : controls) layout::Expect_Within(*c, w.ClientWidth(), w.ClientHeight());
    layout::Expect_Apart(controls);
}

}  // namespace
