// The recording of the "Channel Voltages" page against the simulated radiometer: the loop's
// passes, paced by the window's pulse, fetch the monitoring block, average it over the
// integration time, store and draw the sample; the noise diode shows in the voltages; the
// recording goes to a detector voltage file and comes back equal. While the window is open the
// main window's measurement commands stay disabled.
#include <gtest/gtest.h>

#include "diagnostics/TAzimuthAdjustment.h"
#include "diagnostics/TDiag.h"
#include "diagnostics/TDiagLoop.h"
#include "files/Files.h"
#include "link/LinkTestSupport.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/TempDir.h"

namespace {

using linktest::OpenLink;
using linktest::PumpUntil;
using linktest::Received;

class DiagnosticLoop : public OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        Attach(0, sim::LineMode::TwoWire, 3);  // seven channels on each receiver
        RAD.Radiometer_Type[0] = 3;
        RAD.Set_Radiometer_Type(0);
        TDiag& d = *Diag;
        d.Selected_Radiometer = 0;  // the master, whatever an earlier test left selected
        d.DiagChartMode = 0;
        d.Chan_Volts_Started = 0;
        d.MADiagNDRec1.SetChecked(false);
        d.DiagMaxSamp.SetText(" 100000");
        d.ShowForm();
        OKMess->Close();
    }
    void TearDown() override {
        Diag->DiagTimerMA.SetEnabled(false);
        Diag->Close();
        OpenLink::TearDown();
    }
    std::size_t Count(const char* letters) { return Received(*sim, letters).size(); }
    // Sets the sources and the integration time and starts a recording whose pulse the test
    // gives by hand.
    void Start(std::array<int, 4> kinds, int intTimeItem) {
        TDiag& d = *Diag;
        for (int s = 0; s < 4; ++s) {
            d.DiagSource[s]->SetItemIndex(kinds[static_cast<std::size_t>(s)]);
            d.DiagSourceChange(s);
        }
        d.DiagIntTime.SetItemIndex(intTimeItem);
        d.ButDiagStartClick();
        d.DiagTimerMA.SetEnabled(false);
    }
    // One tick of the pulse, and the pass it lets run.
    void Tick() {
        const int before = Diag->DiagLoop->Passes_Done;
        Diag->DiagTimerMATimer();
        ASSERT_TRUE(PumpUntil([&] { return Diag->DiagLoop->Passes_Done == before + 1; }));
    }
    float Master(int source, int channel, int sample) {
        return Diag->DiagValues_M[voltage::Index(source, channel, sample)];
    }
};

TEST_F(DiagnosticLoop, PassesAverageOverTheIntegrationTimeAndTheNoiseDiodeRaisesTheVoltages) {
    TDiag& d = *Diag;
    Start({1, 2, 3, 8}, 1);  // 2 s
    Tick();
    EXPECT_EQ(d.DiagSampleCount, 0);  // half a period
    EXPECT_TRUE(sim->Inst().Diag.ChannelVoltsMode);
    Tick();
    ASSERT_EQ(d.DiagSampleCount, 1);
    EXPECT_FLOAT_EQ(d.DiagTimes[0], 2.0f);
    EXPECT_NEAR(Master(0, 0, 0), 0.1f, 1e-6);  // receiver 1 channel 1 at rest
    EXPECT_NEAR(Master(1, 6, 0), 0.26f, 1e-6);
    EXPECT_NEAR(Master(2, 0, 0), 2.955f, 1e-5);  // ambient target 295.5 K / 100
    EXPECT_NEAR(Master(3, 0, 0), 0.555f, 1e-6);  // 55.5 % / 100
    EXPECT_EQ(d.MADiagRec1Res.Caption(), "0.1000 V");
    EXPECT_EQ(d.MADiagRec3Res.Caption(), " 22.3°C");
    EXPECT_EQ(d.MADiagRec4Res.Caption(), " 55.5%");
    EXPECT_EQ(d.MADiagSamp.Caption(), "1");
    EXPECT_EQ(d.MADiagMeasTime.Caption(), "00|00|02");

    // The diode switched on between the two acquisitions of the next period counts half.
    Tick();
    d.MADiagNDRec1.SetChecked(true);
    Tick();
    ASSERT_EQ(d.DiagSampleCount, 2);
    EXPECT_NEAR(Master(0, 0, 1), 0.1f + 0.15f / 2, 1e-6);
    Tick();
    Tick();
    EXPECT_NEAR(Master(0, 0, 2), 0.25f, 1e-6);
    EXPECT_FLOAT_EQ(d.DiagTimes[2], 6.0f);
    EXPECT_EQ(Count("I1"), 1u);  // the stream is started once

    // The second segment is drawn on the master chart in source 1's colour.
    const plat::Image32& chart = d.MADiagHidden.Image();
    int blue = 0;
    for (int x = 51; x < chart.Width(); ++x)
        for (int y = 0; y < chart.Height() - 30; ++y) blue += chart.Pixel(x, y) == plat::colors::Blue;
    EXPECT_GT(blue, 0);
}

TEST_F(DiagnosticLoop, TheRecordingSavedAndLoadedBackIsTheSame) {
    TDiag& d = *Diag;
    Start({1, 0, 5, 7}, 0);
    for (int i = 0; i < 3; ++i) Tick();
    sim->Inst().Diag.Rec1DetectorRaw[3] = 4321;
    Tick();
    ASSERT_EQ(d.DiagSampleCount, 4);
    const std::vector<float> times(d.DiagTimes.begin(), d.DiagTimes.begin() + 4);
    // What the recording holds: receiver 1's seven channels, and one value of sources 3 and 4.
    const std::vector<std::pair<int, int>> held = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4},
                                                   {0, 5}, {0, 6}, {2, 0}, {3, 0}};
    std::vector<float> values;
    for (auto [s, c] : held)
        for (int i = 0; i < 4; ++i) values.push_back(Master(s, c, i));
    EXPECT_NEAR(Master(0, 3, 3), 0.4321f, 1e-6);

    d.ButDiagStopClick();
    const std::string dir = testsupport::FreshDir("vlt");
    d.DiagSave.Answer(dir + "/rec.dat");
    d.ButDiagVoltSaveClick();
    const std::string name = voltage::File_Name(dir + "/rec.dat");
    EXPECT_EQ(d.DiagVoltSaveFile.Caption(), name);

    // A fresh recording replaces the buffers; loading brings the saved one back.
    d.ButDiagResWinClick();
    Start({2, 2, 2, 2}, 0);
    Tick();
    d.ButDiagStopClick();
    d.DiagOpen.Answer(name);
    d.ButDiagVoltLoadClick();
    EXPECT_EQ(d.DiagChartMode, 2);
    ASSERT_EQ(d.DiagSampleCount, 4);
    EXPECT_EQ(d.DiagSourceKind, (std::array<std::int32_t, 4>{1, 0, 5, 7}));
    EXPECT_EQ(d.DiagSource3.ItemIndex(), 5);
    EXPECT_EQ(d.DiagRec1Freq.ItemCount(), 7);
    EXPECT_EQ(std::vector<float>(d.DiagTimes.begin(), d.DiagTimes.begin() + 4), times);
    std::size_t k = 0;
    for (auto [s, c] : held)
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Master(s, c, i), values[k++]) << s << " " << c << " " << i;
}

TEST_F(DiagnosticLoop, AFileThatIsNotAVoltageFileLeavesTheRecordingAndSaysSo) {
    TDiag& d = *Diag;
    Start({1, 0, 0, 0}, 0);
    Tick();
    d.ButDiagStopClick();
    const std::string path = testsupport::FreshDir("bad") + "/SHORT.VLT";
    std::string bytes =
        voltage::Encode(3, 0, {1, 0, 0, 0}, 0, {}, {}, d.DiagTimes, d.DiagValues_M, d.DiagValues_S);
    bytes[32] = 7;  // seven channels announced, none written
    testsupport::WriteFileBytes(path, bytes);
    d.DiagOpen.Answer(path);
    d.ButDiagVoltLoadClick();
    EXPECT_TRUE(OKMess->Visible());
    EXPECT_EQ(d.DiagSampleCount, 1);
    EXPECT_EQ(d.DiagChartMode, 1);
    OKMess->Close();
}

TEST_F(DiagnosticLoop, WithoutDetectorSourcesTheStreamStopsAndTheLimitEndsTheRecording) {
    TDiag& d = *Diag;
    Start({1, 0, 0, 0}, 0);
    Tick();
    EXPECT_TRUE(sim->Inst().Diag.ChannelVoltsMode);
    d.ButDiagStopClick();
    d.DiagSource1.SetItemIndex(0);
    d.DiagSourceChange(0);
    d.DiagMaxSamp.SetText(" 3");  // read as typed until the edit is left
    d.ButDiagStartClick();
    d.DiagTimerMA.SetEnabled(false);
    for (int i = 0; i < 4; ++i) Tick();
    EXPECT_FALSE(sim->Inst().Diag.ChannelVoltsMode);
    EXPECT_EQ(d.Chan_Volts_Started, 0);
    EXPECT_EQ(d.DiagSampleCount, 3);
    EXPECT_EQ(Count("D2"), 1u);
    EXPECT_EQ(Count("D4"), 2u);
    EXPECT_EQ(d.MADiagRec1Res.Caption(), "------");
    d.DiagMaxSampExit();
    EXPECT_EQ(d.DiagMaxSamp.Text(), " 100");
}

TEST_F(DiagnosticLoop, MeasurementCommandsStayDisabledWhileTheWindowIsOpen) {
    TForm1& f = *Form1;
    Diag->Close();
    f.StopMeasurement.SetEnabled(true);
    f.EndMeasurement.SetEnabled(true);
    f.ContinueMeasurement.SetEnabled(false);
    Diag->ShowForm();
    for (plat::Action* a : {&f.StopMeasurement, &f.ContinueMeasurement, &f.EndMeasurement, &f.ManualControl,
                            &f.LaunchMeasurement, &f.Online})
        EXPECT_FALSE(a->Enabled());
    Diag->Close();
    EXPECT_TRUE(f.StopMeasurement.Enabled());
    EXPECT_TRUE(f.EndMeasurement.Enabled());
    EXPECT_FALSE(f.ContinueMeasurement.Enabled());
    EXPECT_TRUE(f.Online.Enabled());

    // The azimuth adjustment holds them as well, itself included.
    f.AdjustAzimuth.SetEnabled(true);
    AzimuthAdjustment->ShowForm();
    for (plat::Action* a : {&f.StopMeasurement, &f.ContinueMeasurement, &f.EndMeasurement, &f.AdjustAzimuth})
        EXPECT_FALSE(a->Enabled());
    AzimuthAdjustment->Close();
    EXPECT_TRUE(f.StopMeasurement.Enabled());
    EXPECT_TRUE(f.AdjustAzimuth.Enabled());
    EXPECT_FALSE(f.ContinueMeasurement.Enabled());
}

}  // namespace
