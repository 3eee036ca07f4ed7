// Monitoring with and without channel voltages, the channel-voltage mode, noise diodes and noise
// switching against the simulated radiometer: what goes on the wire, what the instrument does
// with it and what the replies leave in RAD.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "link/LinkTestSupport.h"
#include "link/Radiometer.h"
#include "platform/Sync.h"
#include "sim/SimFrame.h"
#include "tcp/EthernetCom.h"

namespace {

using linktest::OpenLink;
using sim::Hex;

class Monitoring : public OpenLink {
  protected:
    // A radiometer of the given model on the master's line, known to the host as that model.
    void Connect(int model) {
        Attach(0, sim::LineMode::TwoWire, model);
        RAD.Radiometer_Type[0] = model;
        RAD.Set_Radiometer_Type(0);
    }
    std::string Last() { return Hex(sim->Inst().LastPayload()); }
    sim::DiagnosticsState& State() { return sim->Inst().Diag; }
    testsupport::Recording_Instrument_Events events;
};

TEST_F(Monitoring, ChannelVoltagesOfBothReceiversAndTheSixMonitorValues) {
    Connect(3);  // seven channels on each receiver
    State().Rec1DetectorRaw[0] = 12345;
    State().Rec2DetectorRaw[6] = 65535;
    RAD.Rec1_Detector_Voltages[0][6] = 9;
    EXPECT_TRUE(RAD.Diagnostics_Monitoring(0));
    EXPECT_EQ(Last(), "44 32");
    EXPECT_FLOAT_EQ(RAD.Rec1_Detector_Voltages[0][0], 1.2345f);
    EXPECT_FLOAT_EQ(RAD.Rec1_Detector_Voltages[0][6], 0.16f);
    EXPECT_FLOAT_EQ(RAD.Rec2_Detector_Voltages[0][0], 0.2f);
    EXPECT_FLOAT_EQ(RAD.Rec2_Detector_Voltages[0][6], 6.5535f);
    EXPECT_FLOAT_EQ(RAD.Target_Temperature[0], 295.5f);
    EXPECT_FLOAT_EQ(RAD.Rec1_Temperature[0], 303.15f);  // raw 30315
    EXPECT_FLOAT_EQ(RAD.Rec2_Temperature[0], 303.25f);
    EXPECT_FLOAT_EQ(RAD.Env_Temperature[0], 288.15f);
    EXPECT_FLOAT_EQ(RAD.Pressure[0], 1013.0f);  // raw 50650
    EXPECT_FLOAT_EQ(RAD.Rel_Humidity[0], 55.5f);
}

TEST_F(Monitoring, AReceiverWithoutChannelsShiftsTheMonitorValuesForward) {
    Connect(12);  // seven channels on receiver 1, none on receiver 2: a 26-byte reply
    RAD.Rec2_Detector_Voltages[0][0] = 7.0f;
    sim->Inst().Config.Pressure = 950.0;
    EXPECT_TRUE(RAD.Diagnostics_Monitoring(0));
    EXPECT_FLOAT_EQ(RAD.Rec1_Detector_Voltages[0][6], 0.16f);
    EXPECT_FLOAT_EQ(RAD.Rec2_Detector_Voltages[0][0], 7.0f);  // nothing for receiver 2
    EXPECT_FLOAT_EQ(RAD.Target_Temperature[0], 295.5f);
    EXPECT_FLOAT_EQ(RAD.Pressure[0], 950.0f);
}

TEST_F(Monitoring, WithoutChannelsBothQueriesReadTheSameTwelveBytes) {
    Connect(3);
    RAD.Rec1_Channels[0] = 0;
    RAD.Rec2_Channels[0] = 0;
    sim->Inst().Config.Rec1.clear();
    sim->Inst().Config.Rec2.clear();
    sim->Inst().Config.Humidity = 12.34;
    EXPECT_TRUE(RAD.Diagnostics_Monitoring(0));
    EXPECT_FLOAT_EQ(RAD.Rel_Humidity[0], 12.34f);
    sim->Inst().Config.Humidity = 43.21;
    sim->Inst().Config.Rec1Temp = 300.0;
    EXPECT_TRUE(RAD.Diagnostics_Monitoring_No_Chan(0));
    EXPECT_EQ(Last(), "44 34");
    EXPECT_FLOAT_EQ(RAD.Rel_Humidity[0], 43.21f);
    EXPECT_FLOAT_EQ(RAD.Rec1_Temperature[0], 300.0f);
}

TEST_F(Monitoring, AShortMonitoringReplyChangesNothing) {
    Connect(3);
    RAD.Pressure[0] = 1.0f;
    RAD.Rec1_Detector_Voltages[0][0] = 2.0f;
    sim->WithFaults([](sim::Faults& f) { f.ShortReply = 20; });  // 28 + 12 bytes expected
    EXPECT_FALSE(RAD.Diagnostics_Monitoring(0));
    EXPECT_FLOAT_EQ(RAD.Pressure[0], 1.0f);
    EXPECT_FLOAT_EQ(RAD.Rec1_Detector_Voltages[0][0], 2.0f);
    EXPECT_EQ(linktest::Error_Routine(*events), "Diagnostics_Monitoring()");
}

TEST_F(Monitoring, ChannelVoltageModeNoiseDiodesAndNoiseSwitchingReachTheInstrument) {
    Connect(3);
    EXPECT_TRUE(RAD.start_Channel12_Volts(0));
    EXPECT_EQ(Last(), "49 31");
    EXPECT_TRUE(State().ChannelVoltsMode);
    EXPECT_TRUE(RAD.set_ND(0, 1, 1));
    EXPECT_TRUE(RAD.set_ND(0, 2, 1));
    EXPECT_EQ(Last(), "49 35 02 01");
    EXPECT_EQ(State().NoiseDiode, (std::array<int, 2>{1, 1}));
    EXPECT_TRUE(RAD.set_ND(0, 1, 0));
    EXPECT_EQ(State().NoiseDiode, (std::array<int, 2>{0, 1}));
    EXPECT_TRUE(RAD.stop_Channel12_Volts(0));
    EXPECT_EQ(Last(), "49 32");
    EXPECT_FALSE(State().ChannelVoltsMode);

    RAD.Dicke_Setting[0][0] = 1;
    RAD.Dicke_Setting[0][1] = 0;
    RAD.Dicke_Setting[1][0] = 0;  // the other slot's setting is not sent
    EXPECT_TRUE(RAD.send_Dicke_U1(0));
    EXPECT_TRUE(RAD.send_Dicke_U2(0));
    EXPECT_EQ(State().NoiseSwitching, (std::array<int, 2>{1, 0}));
    EXPECT_EQ(sim->Inst().CommandLetters(), "I1 I5 I5 I5 I2 C7 C8");
}

TEST_F(Monitoring, OverTcpTheQueryReturnsOnlyAfterTheClientFilledTheValues) {
    ETHCOM.Use_TCP[0] = 1;
    RAD.Connected = 0;
    RAD.Pressure[0] = 0;
    // The client answers the n-th request once it has been posted, as the TCP client does: it
    // hands the reply body to the reader the request came with, then signals.
    std::atomic<int> answered{0};
    auto client = [&answered](int request, float pressure) {
        return std::thread([&answered, request, pressure] {
            int count = 0;
            for (int i = 0; i < 5000 && (ETHCOM.Pending(0, count), count < request); ++i) plat::Sleep(1);
            const std::uint8_t code = ETHCOM.Pending(0, count)[static_cast<std::size_t>(request - 1)];
            const int volts =
                code == 49
                    ? 2 * (std::clamp(RAD.Rec1_Channels[0], 0, 7) + std::clamp(RAD.Rec2_Channels[0], 0, 7))
                    : 0;
            std::vector<std::uint8_t> body(static_cast<std::size_t>(volts + 12), 0);
            const int raw = static_cast<int>(pressure / 0.02f + 0.5f);
            body[static_cast<std::size_t>(volts + 8)] = static_cast<std::uint8_t>(raw & 0xFF);
            body[static_cast<std::size_t>(volts + 9)] = static_cast<std::uint8_t>(raw >> 8);
            ETHCOM.Take_Reply(0, code, body.data(), static_cast<int>(body.size()));
            answered = request;
            ETHCOM.hTCPDiagReply[0].Set();
        });
    };
    std::thread first = client(1, 987.0f);
    EXPECT_TRUE(RAD.Diagnostics_Monitoring(0));
    EXPECT_EQ(answered, 1);
    EXPECT_FLOAT_EQ(RAD.Pressure[0], 987.0f);
    first.join();
    int count = 0;
    const auto codes = ETHCOM.Pending(0, count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(codes[0], 49);

    // The event is reset before each request: a stale signal does not end the next wait early.
    ETHCOM.hTCPDiagReply[0].Set();
    std::thread second = client(2, 990.0f);
    EXPECT_TRUE(RAD.Diagnostics_Monitoring_No_Chan(0));
    EXPECT_EQ(answered, 2);
    second.join();
    ETHCOM.Pending(0, count);
    EXPECT_EQ(count, 2);
}

}  // namespace
