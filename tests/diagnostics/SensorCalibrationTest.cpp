// Sensor calibration: the pairs computed from calibration points, the file in both layouts with
// damaged files refused whole, and against the simulated radiometer a set read, edited with two
// acquired points, sent, stored to a file and loaded back.
#include <gtest/gtest.h>

#include "diagnostics/SensorCalibrationFile.h"
#include "diagnostics/TDiag.h"
#include "files/BinaryRecords.h"
#include "files/Files.h"
#include "link/LinkTestSupport.h"
#include "link/windows/TPassword.h"
#include "shell/MainWindowTestSupport.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "support/TempDir.h"

namespace {

using sensor_cal::Pair;

void Expect_Pair(std::optional<Pair> p, float a, float g, float tolerance) {
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->A, a, tolerance);
    EXPECT_NEAR(p->G, g, tolerance * 100);
}

TEST(SensorCalibrationPairs, TwoPointsGiveTheOffsetAndGainThatHoldAtBoth) {
    Expect_Pair(sensor_cal::Linear_Pair(900, 1.0f, 1000, 1.1f), -0.1f, 1000, 1e-4f);
    Expect_Pair(sensor_cal::Linear_Pair(1000, 1.1f, 900, 1.0f), -0.1f, 1000, 1e-4f);  // either order
    Expect_Pair(sensor_cal::Linear_Pair(273.15f, 5.0f, 323.15f, 6.0f), 0.463f, 50.0f, 1e-3f);
    Expect_Pair(sensor_cal::Humidity_Pair(0.2f, 1.0f, 0.8f, 2.2f, 295, false), 0.6f, 0.02f, 1e-5f);
    Expect_Pair(sensor_cal::Infrared_Pair(25, -50, 2.5f), -50, 30, 1e-5f);
    // The capacitive fit runs on 1/V: at 293 K its correction factor is 1.
    const auto cap = sensor_cal::Humidity_Pair(0.2f, 2.0f, 0.8f, 1.0f, 293, true);
    ASSERT_TRUE(cap);
    EXPECT_NEAR(cap->A + cap->G * 0.2f, 0.5f, 1e-6);
    EXPECT_NEAR(cap->A + cap->G * 0.8f, 1.0f, 1e-6);
}

// Points that would divide by zero give no pair rather than infinities in the editor.
TEST(SensorCalibrationPairs, PointsThatGiveNoFinitePairAreRefused) {
    EXPECT_FALSE(sensor_cal::Linear_Pair(900, 1.0f, 1000, 1.0f));  // equal readings
    EXPECT_FALSE(sensor_cal::Linear_Pair(0, 1.0f, 0, 1.1f));
    EXPECT_FALSE(sensor_cal::Humidity_Pair(0, 1.0f, 0.8f, 2.2f, 295, false));  // 0 %
    EXPECT_FALSE(sensor_cal::Infrared_Pair(25, -50, 0));
}

SensorCalibration Sample_Set() {
    SensorCalibration s;
    for (int i = 0; i < 12; ++i) s.Use[i] = i % 3 == 0;
    for (int i = 0; i < 5; ++i) {
        s.A[i] = 0.01f * static_cast<float>(i + 1);
        s.G[i] = 100 + static_cast<float>(i);
    }
    s.PressureA = 0.02f;
    s.HumidityCoeff = 7;
    s.IRR2A = -3.25f;
    s.IRR2G = 17.5f;
    return s;
}

TEST(SensorCalibrationFile, TheNewLayoutIs132BytesInFileOrderAndReadsBackBitForBit) {
    const SensorCalibration s = Sample_Set();
    const std::string bytes = sensor_cal::Encode(s);
    ASSERT_EQ(bytes.size(), 132u);
    Record_View v(reinterpret_cast<const unsigned char*>(bytes.data()) + 52, 80);
    EXPECT_FLOAT_EQ(v.f32(), s.A[0]);  // ambient target 1
    EXPECT_FLOAT_EQ(v.f32(), s.G[0]);
    EXPECT_FLOAT_EQ(v.f32(), s.A[1]);  // environment
    Record_View at108(reinterpret_cast<const unsigned char*>(bytes.data()) + 108, 8);
    EXPECT_FLOAT_EQ(at108.f32(), s.A[4]);  // ambient target 2 after the humidity group
    const auto back = sensor_cal::Decode(bytes, SensorCalibration{});
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Version, 1);
    EXPECT_EQ(sensor_cal::Encode(*back), bytes);
}

TEST(SensorCalibrationFile, TheOldLayoutKeepsIRR2AndTheLastFlagsOfTheSetInUse) {
    const SensorCalibration s = Sample_Set();
    std::string bytes = sensor_cal::Encode(s);
    // Old: code, 8 flags, 18 values.
    std::string old = std::string(bytes.data(), 4) + bytes.substr(4, 32) + bytes.substr(52, 72);
    old[0] = static_cast<char>(sensor_cal::Code_Old & 0xFF);
    ASSERT_EQ(old.size(), 108u);
    SensorCalibration base;
    base.Use[9] = 1;
    base.IRR2A = 5;
    const auto back = sensor_cal::Decode(old, base);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Version, 0);
    EXPECT_EQ(back->Use[9], 1);
    EXPECT_EQ(back->Use[6], 1);
    EXPECT_FLOAT_EQ(back->IRR2A, 5);
    EXPECT_FLOAT_EQ(back->IRR1G, s.IRR1G);

    EXPECT_FALSE(sensor_cal::Decode(old.substr(0, 107), base));  // short: nothing taken
    EXPECT_FALSE(sensor_cal::Decode(bytes.substr(0, 131), base));
    std::string foreign = bytes;
    foreign[0] ^= 0x10;
    EXPECT_FALSE(sensor_cal::Decode(foreign, base));
}

class SensorCalibrationWindow : public linktest::OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        Attach(0, sim::LineMode::TwoWire, 3);
        for (int ms = 0; ms < 2; ++ms) {
            Diag->Received_Calibration[ms] = SensorCalibration{};
            Diag->Editor_Calibration[ms] = SensorCalibration{};
        }
        Diag->Switch_To(0);
        OKMess->Close();
    }
    sim::DiagnosticsState& State() { return sim->Inst().Diag; }
};

TEST_F(SensorCalibrationWindow, ASetReadEditedWithTwoPointsSentStoredAndLoadedBack) {
    TDiag& d = *Diag;
    State().SensorCal.Use = {1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    {
        auto yes = mainwindow::When_Modal(*YesNoDialog, [] { YesNoDialog->Yes.Click(); });
        d.LoadCalibRad.Click();
    }
    EXPECT_FLOAT_EQ(d.Received_Calibration[0].G[1], 101.0f);
    EXPECT_EQ(d.Sensor_Rows[0][0].Status->Caption(), "CALIB.");  // receiver 1, flag 2 set
    EXPECT_EQ(d.Sensor_Rows[0][4].A->Text(), "");                // environment, flag 1 clear
    EXPECT_EQ(d.Sensor_Rows[0][2].G->Text(), " 100.000");        // ambient target 1

    // Pressure points 900 and 1000 mbar read as 1.0 and 1.1 V.
    TDiag::Sensor_Row& p = d.Sensor_Rows[0][5];
    p.Ref[0]->SetText("900");
    p.Ref[1]->SetText("1000");
    sim->Inst().SensorVolts[1] = 1.0f;
    p.Acquire[0]->Click();
    EXPECT_FALSE(p.Change->Enabled());
    sim->Inst().SensorVolts[1] = 1.1f;
    p.Acquire[1]->Click();
    EXPECT_TRUE(p.Change->Enabled());
    EXPECT_EQ(p.A->Text(), " -0.100");
    EXPECT_EQ(p.G->Text(), " 1000.00");
    EXPECT_NEAR(d.Editor_Calibration[0].PressureA, -0.1f, 1e-5);

    // Sent: the radiometer holds the new pressure pair and the flags.
    d.Store_Password_Needed = 0;
    {
        auto yes = mainwindow::When_Modal(*YesNoDialog, [] { YesNoDialog->Yes.Click(); });
        d.Button29.Click();
    }
    OKMess->Close();
    EXPECT_NEAR(State().SensorCal.Singles[0], -0.1f, 1e-5);
    EXPECT_NEAR(State().SensorCal.Singles[1], 1000.0f, 1e-2);
    EXPECT_EQ(State().SensorCal.Use[4], 1);

    // Stored with the pressure "Change" box checked, loaded back into a cleared set.
    p.Change->SetChecked(true);
    const std::string dir = testsupport::FreshDir("scl");
    d.DiagSave.Answer(dir + "/master.dat");
    d.MADiagSaveClick();
    EXPECT_EQ(d.DiagFileDisp.Caption(), "MASTER.SCL");
    const std::string name = dir + "/MASTER.SCL";
    EXPECT_EQ(testsupport::ReadFileBytes(name).size(), 132u);
    d.Received_Calibration[0] = SensorCalibration{};
    d.DiagOpen.Answer(name);
    d.DiagLoadClick();
    EXPECT_NEAR(d.Received_Calibration[0].PressureA, -0.1f, 1e-5);
    EXPECT_NEAR(d.Editor_Calibration[0].PressureG, 1000.0f, 1e-2);
    EXPECT_EQ(d.SensCal_Format[0], 1);
    EXPECT_FALSE(p.Change->Enabled());  // the acquired points are forgotten

    // A file that is no sensor calibration file leaves the set and says so.
    testsupport::WriteFileBytes(dir + "/OTHER.SCL", std::string(132, '\1'));
    d.DiagOpen.Answer(dir + "/OTHER.SCL");
    d.DiagLoadClick();
    EXPECT_TRUE(OKMess->Visible());
    OKMess->Close();
    EXPECT_NEAR(d.Received_Calibration[0].PressureA, -0.1f, 1e-5);
}

}  // namespace
