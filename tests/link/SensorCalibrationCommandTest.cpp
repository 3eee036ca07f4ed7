// The sensor calibration read from and written to the simulated radiometer in both record
// layouts, the reload of the calibration file, and the frequency shifts and customer code the
// instrument stores.
#include <gtest/gtest.h>

#include "link/LinkTestSupport.h"
#include "link/Radiometer.h"
#include "sim/SimFrame.h"
#include "tcp/EthernetCom.h"

namespace {

using linktest::OpenLink;
using sim::Hex;

class SensorCalibration : public OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        for (int ms = 0; ms < 2; ++ms) {
            RAD.Sensor_Calibration_Received[ms] = ::SensorCalibration{};
            RAD.Sensor_Calibration_Editor[ms] = ::SensorCalibration{};
        }
        RAD.Diag_Params[0] = {};
        // The diagnostics window's fields, as the application copies them when a command runs.
        events->Fill = [this](Parameter_Set set, int slot) {
            if (set != Parameter_Set::Diagnostics) return;
            Diag_Parameters& p = RAD.Diag_Params[slot];
            p.Present = true;
            p.Shift_Texts = shifts;
            p.Customer_Code = customerCode;
        };
    }
    void TearDown() override {
        RAD.Diag_Params[0] = {};
        OpenLink::TearDown();
    }
    sim::SensorCalibrationRecord& Stored() { return sim->Inst().Diag.SensorCal; }
    testsupport::Recording_Instrument_Events events;
    std::array<std::string, 7> shifts;
    std::string customerCode;
};

TEST_F(SensorCalibration, NewLayoutFillsTheReceivedAndTheEditorCopy) {
    Stored().Use = {1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1};
    Stored().Singles[8] = -3.5f;  // IRR2 A
    RAD.Sensor_Calibration_Editor[0].Further[0] = 4.0f;
    RAD.Sensor_Calibration_Received[0].Further[0] = 6.0f;
    EXPECT_TRUE(RAD.get_sensor_calibration(0));
    EXPECT_EQ(Hex(sim->Inst().LastPayload()), "44 38");
    const ::SensorCalibration& rx = RAD.Sensor_Calibration_Received[0];
    const ::SensorCalibration& ed = RAD.Sensor_Calibration_Editor[0];
    EXPECT_EQ(rx.Version, 1);
    EXPECT_EQ(rx.Use[9], 1);
    EXPECT_EQ(rx.Use[11], 1);
    EXPECT_FLOAT_EQ(rx.A[4], 0.4f);
    EXPECT_FLOAT_EQ(rx.G[0], 100.0f);
    EXPECT_FLOAT_EQ(rx.HumidityRefT, 293.0f);
    EXPECT_FLOAT_EQ(rx.IRR2A, -3.5f);
    EXPECT_FLOAT_EQ(rx.IRR2G, 17.0f);
    EXPECT_FLOAT_EQ(ed.A[4], 0.4f);
    EXPECT_FLOAT_EQ(ed.IRR2A, -3.5f);
    EXPECT_FLOAT_EQ(ed.Further[0], 6.0f);  // the window's own values come with the copy
    // Nothing of slot 1 changes.
    EXPECT_EQ(RAD.Sensor_Calibration_Received[1].Version, 0);
}

TEST_F(SensorCalibration, OldLayoutKeepsTheLaterFlagsAndTheSecondInfraredPair) {
    Stored().Version = 0;  // 108 bytes: eight flags, no IRR2 pair
    Stored().Use = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    ::SensorCalibration& rx = RAD.Sensor_Calibration_Received[0];
    rx.Use[8] = 7;
    rx.Use[11] = 9;
    rx.IRR2A = -1.25f;
    rx.IRR2G = 12.5f;
    EXPECT_TRUE(RAD.get_sensor_calibration(0));
    EXPECT_EQ(rx.Version, 0);
    EXPECT_EQ(rx.Use[7], 1);
    EXPECT_EQ(rx.Use[8], 7);  // not on the wire: kept
    EXPECT_EQ(rx.Use[11], 9);
    EXPECT_FLOAT_EQ(rx.IRR1G, 16.0f);
    EXPECT_FLOAT_EQ(rx.IRR2A, -1.25f);
    EXPECT_FLOAT_EQ(RAD.Sensor_Calibration_Editor[0].IRR2A, -1.25f);
    EXPECT_FLOAT_EQ(RAD.Sensor_Calibration_Editor[0].IRR2G, 12.5f);

    // Writing back always sends twelve flags and the IRR2 pair: 130 bytes.
    RAD.Sensor_Calibration_Editor[0].PressureG = 250.0f;
    RAD.Sensor_Calibration_Editor[0].IRR2G = 20.0f;
    EXPECT_TRUE(RAD.send_sensor_calibration(0));
    const sim::Bytes sent = sim->Inst().LastPayload();
    ASSERT_EQ(sent.size(), 130u);
    EXPECT_EQ(Hex(sim::Bytes(sent.begin(), sent.begin() + 2)), "44 39");
    EXPECT_EQ(Stored().Use[8], 7);
    EXPECT_EQ(Stored().Use[11], 9);
    EXPECT_FLOAT_EQ(Stored().Singles[1], 250.0f);
    EXPECT_FLOAT_EQ(Stored().Singles[9], 20.0f);
    EXPECT_FLOAT_EQ(sim::F32(sent, 126), 20.0f);
    // The radiometer now holds the edited values; the received copy follows them.
    EXPECT_FLOAT_EQ(rx.PressureG, 250.0f);
    EXPECT_EQ(rx.Version, 0);
    EXPECT_EQ(rx.Use[8], 7);

    // A calibration read back is the one just written.
    RAD.Sensor_Calibration_Editor[0] = ::SensorCalibration{};
    EXPECT_TRUE(RAD.get_sensor_calibration(0));
    EXPECT_FLOAT_EQ(RAD.Sensor_Calibration_Editor[0].PressureG, 250.0f);
}

TEST_F(SensorCalibration, ATruncatedRecordIsRefusedAndNothingIsCopied) {
    RAD.Sensor_Calibration_Received[0].A[0] = 5.0f;
    sim->WithFaults([](sim::Faults& f) { f.ShortReply = 120; });  // new layout needs 132
    EXPECT_FALSE(RAD.get_sensor_calibration(0));
    EXPECT_FLOAT_EQ(RAD.Sensor_Calibration_Received[0].A[0], 5.0f);
    EXPECT_EQ(linktest::Error_Routine(*events), "get_sensor_calibration()");
}

TEST_F(SensorCalibration, OverTcpTheWriteIsPostedAndTheReceivedCopyStays) {
    ETHCOM.Use_TCP[0] = 1;
    RAD.Sensor_Calibration_Editor[0].PressureG = 300.0f;
    EXPECT_TRUE(RAD.send_sensor_calibration(0));
    EXPECT_FLOAT_EQ(RAD.Sensor_Calibration_Received[0].PressureG, 227.0f);
    EXPECT_TRUE(RAD.reload_sensor_calibration(0));
    EXPECT_TRUE(RAD.get_sensor_voltages(0));
    int count = 0;
    const auto codes = ETHCOM.Pending(0, count);
    EXPECT_EQ(std::vector<int>(codes.begin(), codes.begin() + count), (std::vector<int>{46, 107, 36}));
    // The read is posted too; the serial port stays untouched.
    RAD.Connected = 0;
    EXPECT_TRUE(RAD.get_sensor_calibration(0));
    EXPECT_EQ(ETHCOM.Pending(0, count)[3], 47);
    EXPECT_TRUE(sim->Log().HostBytes().empty());
}

TEST_F(SensorCalibration, ReloadMakesTheInstrumentReadItsFile) {
    EXPECT_TRUE(RAD.reload_sensor_calibration(0));
    EXPECT_EQ(Hex(sim->Inst().LastPayload()), "44 35");
    EXPECT_EQ(sim->Inst().Diag.CalibrationReloads, 1);
}

TEST_F(SensorCalibration, ShiftsAndCustomerCodeAreStoredByTheInstrument) {
    shifts = {"-0.125 GHz", " 0.250 GHz", "", "1", "0", "0", "0"};
    EXPECT_TRUE(RAD.send_radiometer_frequ_shifts(0));
    EXPECT_EQ(sim->Inst().Config.ShiftsMHz, (std::array<int, 7>{-124, 250, 0, 1000, 0, 0, 0}));

    customerCode = "OBS-12";
    EXPECT_TRUE(RAD.Send_Customer_Code(0));
    EXPECT_EQ(sim->Inst().Config.Customer, "OBS-12");
    // An empty code goes out as one blank, so that the radiometer never stores an empty text.
    customerCode = "";
    EXPECT_TRUE(RAD.Send_Customer_Code(0));
    EXPECT_EQ(Hex(sim->Inst().LastPayload()), "44 44 20 00");
    // The network field holds 99 characters and its zero: the serial line sends no more either.
    customerCode = std::string(150, 'X');
    EXPECT_TRUE(RAD.Send_Customer_Code(0));
    EXPECT_EQ(sim->Inst().LastPayload().size(), 102u);
    EXPECT_EQ(sim->Inst().Config.Customer, std::string(99, 'X'));
}

}  // namespace
