// The radiometer commands with the windows replaced by the recorder: what they send comes from
// the parameters the application fills when a command runs, and what they show goes out as
// views carrying the values the windows showed.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "link/LinkTestSupport.h"
#include "link/Radiometer.h"
#include "sim/SimFrame.h"
#include "support/RecordedInstrumentEvents.h"

namespace {

using linktest::OpenLink;
using sim::Hex;
using testsupport::Recorded_Instrument_Events;
using testsupport::Recording_Instrument_Events;

// Runs radiometer commands against a simulated instrument and compares the payload the simulator
// received, the parameter sets asked for, and the views or requests that came out. A test sets the
// recorder's Fill function or the simulator's reply, calls a method on RAD, then reads the
// recorder and Last(). The recorder is put in place only after the link on slot 0 is open, so what
// opening it shows stays out of the lists. RAD outlives each test, so parameter and calibration
// fields are cleared on both sides of a run.
class CommandEvents : public OpenLink {
  protected:
    void SetUp() override {
        OpenLink::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        RAD.Diag_Params[0] = {};
        RAD.AbsCal_Params = {};
        // In place of the windows from here on: the link is open.
        recording.emplace();
    }
    // The recorder is destroyed before the base class closes the link, so the shutdown is not
    // recorded. Calibration_Point goes back to 1 rather than 0 because the housekeeping test
    // leaves its last point behind.
    void TearDown() override {
        recording.reset();
        RAD.Diag_Params[0] = {};
        RAD.AbsCal_Params = {};
        RAD.Calibration_Point = 1;
        RAD.Sensor_Calibration_Received[0] = {};
        RAD.Sensor_Calibration_Editor[0] = {};
        OpenLink::TearDown();
    }
    // Valid only between SetUp and TearDown, because the optional is empty outside them. The first
    // star opens the optional, the second reaches the recorder it holds.
    Recorded_Instrument_Events* events() { return &**recording; }
    std::string Last() { return Hex(sim->Inst().LastPayload()); }
    // The views of one kind the recorder holds, in order.
    std::vector<Recorded_Instrument_Events::Shown> Views_Of(Instrument_View view) {
        std::vector<Recorded_Instrument_Events::Shown> out;
        for (const auto& v : events()->Views)
            if (v.View == view) out.push_back(v);
        return out;
    }
    std::optional<Recording_Instrument_Events> recording;
};

// What a person set in the diagnostics window, as the application fills it in.
void Fill_Diagnostics(Diag_Parameters& set) {
    // Present marks the set as filled. Clearing the parameters to {} in SetUp takes the mark away
    // again, so a set filled by one test cannot leak into the next.
    set.Present = true;
    set.Customer_Code = "Zürich";
    // The texts mix forms on purpose: with and without unit, with a leading blank, without a
    // number, and near the lower end of a signed 16-bit value.
    set.Shift_Texts = {"-0.125 GHz", " 0.250 GHz", "abc", "1.5", "0", "-32.768", " 0.001 GHz"};
    set.System_Settings.fill(0);
    set.System_Settings[11] = 8;
    set.System_Settings[17] = 3;
    set.System_Settings[19] = 2;
}

// Each shift goes out as a signed 16-bit little-endian count of thousandths. " 0.250 GHz" gives
// 250, or FA 00, and "1.5" gives 1500, or DC 05, while "abc" counts as 0. Negative values land one
// step nearer zero: -0.125 gives -124, or 84 FF, and -32.768 gives -32767, or 01 80. The customer
// code is sent with one byte per character (ü is FC) and a closing zero.
TEST_F(CommandEvents, TheDiagnosticsCommandsSendWhatIsFilledWhenTheyRun) {
    events()->Fill = [](Parameter_Set set, int slot) {
        if (set == Parameter_Set::Diagnostics) Fill_Diagnostics(RAD.Diag_Params[slot]);
    };
    const struct {
        std::function<bool()> call;
        const char* payload;
    } cases[] = {
        {[] { return RAD.send_radiometer_frequ_shifts(0); },
         "44 42 84 FF FA 00 00 00 DC 05 00 00 01 80 01 00"},
        {[] { return RAD.Send_Customer_Code(0); }, "44 44 5A FC 72 69 63 68 00"},
        {[] { return RAD.send_radiometer_configuration(0) == 1; },
         "44 41 00 00 00 00 00 00 00 00 00 00 00 5A 00 00 00 00 00 28 01 02 00 00"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the comparison below proves that every command asks for its
        // parameters exactly once and does not reuse the set an earlier case filled.
        events()->Filled.clear();
        EXPECT_TRUE(c.call());
        EXPECT_EQ(Last(), c.payload);
        EXPECT_EQ(events()->Filled,
                  (std::vector<std::pair<Parameter_Set, int>>{{Parameter_Set::Diagnostics, 0}}));
    }
}

// No Fill function is set, so the parameters stay as SetUp cleared them. Shifts and configuration
// then go out as zeros at full length, while an empty customer code becomes one blank and the
// closing zero.
TEST_F(CommandEvents, WithNothingFilledTheDiagnosticsCommandsSendWhatTheySentWithoutAWindow) {
    const struct {
        std::function<bool()> call;
        const char* payload;
    } cases[] = {
        {[] { return RAD.send_radiometer_frequ_shifts(0); },
         "44 42 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {[] { return RAD.Send_Customer_Code(0); }, "44 44 20 00"},
        {[] { return RAD.send_radiometer_configuration(0) == 1; },
         "44 41 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.call());
        EXPECT_EQ(Last(), c.payload);
    }
}

// A Fill function that touches RAD runs on the calling thread, not on the main thread, so whatever
// supplies the parameters must cope with being called from a worker.
TEST_F(CommandEvents, TheParametersAreFilledOnTheThreadThatRunsTheCommand) {
    std::thread::id filledOn;
    events()->Fill = [&filledOn](Parameter_Set, int slot) {
        filledOn = std::this_thread::get_id();
        Fill_Diagnostics(RAD.Diag_Params[slot]);
    };
    std::thread::id worker;
    bool sent = false;
    std::thread t([&] {
        worker = std::this_thread::get_id();
        sent = RAD.Send_Customer_Code(0);
    });
    // The join must come before the checks: filledOn, worker and sent are plain variables, and
    // only the join makes the other thread's writes visible here.
    t.join();
    EXPECT_TRUE(sent);
    EXPECT_EQ(filledOn, worker);
    EXPECT_EQ(Last(), "44 44 5A FC 72 69 63 68 00");
}

TEST_F(CommandEvents, TheAbsoluteCalibrationStartSendsTheFilledSettingsAndShowsTheReply) {
    RAD.Radiometer_Type[0] = 4;  // a model that takes the ambient target's temperature from the person
    RAD.Set_Radiometer_Type(0);
    // Stops the test early if this model does not take an entered temperature, since the payload
    // expected below contains one.
    ASSERT_NE(RAD.Ambient_Temp_Entry[0], 0);
    events()->Fill = [](Parameter_Set set, int) {
        if (set != Parameter_Set::Abs_Cal) return;
        AbsCal_Parameters& p = RAD.AbsCal_Params;
        // Filled by position, so the order must match the members of AbsCal_Parameters. On the
        // wire 30 takes four bytes (1E 00 00 00), 20.0 °C becomes 2000 (D0 07), which is
        // hundredths, and 950 mbar becomes 47500 (8C B9), which is 50 times the value and fits
        // only an unsigned 16-bit field.
        p = {true, 1, 30, 1, 0, false, "    20.0 °C", false, "  950 mbar"};
    };
    EXPECT_TRUE(RAD.Start_AC(0));
    EXPECT_EQ(Last(), "4B 36 01 1E 00 00 00 01 00 00 D0 07 01 8C B9");
    EXPECT_EQ(events()->Filled, (std::vector<std::pair<Parameter_Set, int>>{{Parameter_Set::Abs_Cal, 0}}));
    const auto shown = Views_Of(Instrument_View::Abs_Cal_Started);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Numbers, (std::vector<float>{77.2f, 295.5f, -90.0f}));

    // Without the window the start carries no settings, as before.
    events()->Fill = nullptr;
    // The first start left its settings in RAD. Without this clearing, the second start could send
    // them again and the bare command code would not be seen.
    RAD.AbsCal_Params = {};
    EXPECT_TRUE(RAD.Start_AC(0));
    EXPECT_EQ(Last(), "4B 36");
}

// 16777217 is 2^24 + 1, which a float would round to 16777216, so the azimuth counts travel as
// text, one per line. An invalid GPS position is still a successful exchange: the command returns
// true and the view's text says that the position is not valid.
TEST_F(CommandEvents, RepliesAreShownWithTheValuesTheWindowsShowed) {
    // A count beyond what a float holds exactly reaches the view as it came.
    sim->Inst().AzimuthValues = {16777217, -2000, 30, -40};
    EXPECT_TRUE(RAD.Get_Local_Azimuth_Status(0));
    sim->Inst().Recovery = 1;
    EXPECT_TRUE(RAD.get_Recovery(0));
    sim->Inst().GPSValid = 0;
    EXPECT_TRUE(RAD.get_GPS_Position(0));
    EXPECT_TRUE(RAD.get_sensor_voltages(0));

    const auto azimuth = Views_Of(Instrument_View::Local_Azimuth_Status);
    ASSERT_EQ(azimuth.size(), 1u);
    EXPECT_EQ(azimuth[0].Index, 0);
    EXPECT_EQ(azimuth[0].Bits, 0x29);
    EXPECT_EQ(azimuth[0].Text, "16777217\n-2000\n30\n-40");

    const auto recovery = Views_Of(Instrument_View::Recovery_State);
    ASSERT_EQ(recovery.size(), 1u);
    EXPECT_EQ(recovery[0].Bits, 1);
    EXPECT_EQ(RAD.Recovery_State[0], 1);

    const auto gps = Views_Of(Instrument_View::GPS_Position);
    ASSERT_EQ(gps.size(), 1u);
    EXPECT_EQ(gps[0].Text, "GPS position not valid!");

    const auto volts = Views_Of(Instrument_View::Sensor_Voltages);
    ASSERT_EQ(volts.size(), 1u);
    ASSERT_EQ(volts[0].Numbers.size(), 9u);
    EXPECT_FLOAT_EQ(volts[0].Numbers[0], 1.0f);
    EXPECT_FLOAT_EQ(volts[0].Numbers[6], 2.0f);
    EXPECT_FLOAT_EQ(volts[0].Numbers[8], 1.8f);
}

// The view's index is twice the sensor number, plus one unless the calibration point is 1. Sensor
// 1 gives 2 at point 1 and 3 at point 0; sensor 3 at point 2 gives 7.
TEST_F(CommandEvents, AHousekeepingReadingNamesItsSensorAndCalibrationPoint) {
    const struct {
        std::uint8_t point, sensor;
        int index;
    } cases[] = {{1, 1, 2}, {0, 1, 3}, {2, 3, 7}, {1, 9, 18}};
    for (const auto& c : cases) {
        events()->Views.clear();
        RAD.Calibration_Point = c.point;
        EXPECT_TRUE(RAD.HK(0, c.sensor, 100));
        const auto taken = Views_Of(Instrument_View::Acquired_Sensor_Value);
        ASSERT_EQ(taken.size(), 1u);
        EXPECT_EQ(taken[0].Index, c.index);
    }
}

TEST_F(CommandEvents, TheSensorCalibrationIsKeptByTheRadiometerObject) {
    RAD.Sensor_Calibration_Received[0] = {};
    RAD.Sensor_Calibration_Editor[0] = {};
    // 7 differs from the 1 the simulator reports for this switch, so copying the reply's switches
    // into the editor would show up. The calibration values themselves go to both records.
    RAD.Sensor_Calibration_Editor[0].Use[0] = 7;  // the editor's switches stay the editor's
    sim->Inst().Diag.SensorCal.Use = {1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1};
    sim->Inst().Diag.SensorCal.Singles[8] = -3.5f;  // IRR2 A
    EXPECT_TRUE(RAD.get_sensor_calibration(0));
    EXPECT_EQ(RAD.Sensor_Calibration_Received[0].Use[2], 1);
    EXPECT_FLOAT_EQ(RAD.Sensor_Calibration_Received[0].IRR2A, -3.5f);
    EXPECT_FLOAT_EQ(RAD.Sensor_Calibration_Editor[0].IRR2A, -3.5f);
    EXPECT_EQ(RAD.Sensor_Calibration_Editor[0].Use[0], 7);
    // The serial caller shows the values itself: no view.
    EXPECT_TRUE(Views_Of(Instrument_View::Sensor_Calibration).empty());
}

// Slot 1 has no radiometer attached here: the method works from the block it is handed, stores
// settings in RAD and passes the block on.
TEST_F(CommandEvents, TheConfigurationBlockGoesToItsViewByteForByte) {
    const std::uint8_t block[22] = {1, 3, 1, 1, 0, 1, 1, 1, 2, 2, 1, 90, 1, 1, 1, 0, 1, 10, 1, 2, 1, 200};
    const float shifts[7] = {0.125f, -0.25f, 0, 0, 0, 0, 1.0f};
    RAD.Show_Radiometer_Configuration(1, block, shifts);
    EXPECT_FLOAT_EQ(RAD.Elevation_Resolution[1], 0.15f);
    EXPECT_EQ(RAD.Full_Dicke[1], 1);
    const auto shown = Views_Of(Instrument_View::Radiometer_Configuration);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Index, 1);
    // The length is given explicitly because the block contains zeros. Built as a C string, the
    // text would end after four bytes, at the zero in block[4].
    EXPECT_EQ(shown[0].Text, std::string(reinterpret_cast<const char*>(block), 22));
    EXPECT_EQ(shown[0].Numbers, std::vector<float>(shifts, shifts + 7));
}

// A failed exchange produces one request carrying the routine's name and no view, so a window
// never shows values from a reply that was not accepted.
TEST_F(CommandEvents, AFailedCommandAsksForTheCommunicationErrorWithItsRoutine) {
    sim->WithFaults([](sim::Faults& f) { f.ShortReply = 9; });
    EXPECT_FALSE(RAD.Get_Local_Azimuth_Status(0));
    ASSERT_EQ(events()->Requests.size(), 1u);
    EXPECT_EQ(events()->Requests[0].Request, Window_Request::Communication_Error);
    EXPECT_EQ(events()->Requests[0].Text, "Get_Local_Azimuth_Status()");
    EXPECT_TRUE(Views_Of(Instrument_View::Local_Azimuth_Status).empty());
}

// The slot must arrive as the view's index, and the views must keep the order of the calls. Two
// different slots are used so that a fixed index would fail.
TEST_F(CommandEvents, TheReadOutsAreAskedForBySlot) {
    RAD.Show_Met_Values(1);
    RAD.Show_Receiver_Temperatures(0);
    ASSERT_EQ(events()->Views.size(), 2u);
    EXPECT_EQ(events()->Views[0].View, Instrument_View::Met_Values);
    EXPECT_EQ(events()->Views[0].Index, 1);
    EXPECT_EQ(events()->Views[1].View, Instrument_View::Receiver_Temperatures);
    EXPECT_EQ(events()->Views[1].Index, 0);
}

}  // namespace
