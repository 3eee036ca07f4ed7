// The network link against the simulated radiometer PC on a loopback port: replies cut short,
// broken off, never sent or announcing more than the tables hold, a data package lost alone and
// the repeat of its request, the radiometer's time, the copies of the status replies kept for the
// relay server, and the command ring's limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "link/InstrumentState.h"
#include "platform/Clock.h"
#include "platform/Sync.h"
#include "sim/SimFrame.h"
#include "support/ProgramDirectories.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/TcpTestSupport.h"
#include "tcp/RelayPaths.h"
#include "tcp/TcpLinkFixture.h"

namespace {

using linktest::PumpUntil;
using sim::Bytes;
using tcptest::Exchange;
using tcptest::Idle;

using tcptest::kUserCode;

class TcpLinkTest : public tcptest::Tcp_Link_Test {
  protected:
    // The master's state on the network's status bar.
    std::string Status() { return events->Status_Text_Of(Status_Bar::Network, 0); }
    // The retry of the failed request is offered (the main window's repeat timer started).
    bool Retry_Offered() {
        std::lock_guard<std::mutex> lock(events->Lock);
        for (auto c = events->Controls.rbegin(); c != events->Controls.rend(); ++c)
            if (c->Which == Instrument_Control::Network_Retry) return c->Enabled;
        return false;
    }
    // The retry as the repeat timer runs it: the failed request again.
    static void Retry() { ETHCOM.Post_Command(ETHCOM.Failed_Code, ETHCOM.Failed_Slot); }
    // The connection as the main window's connect starts it.
    static void Start_Connection() {
        RAD.Slave_Connected = 0;
        RAD.Connected = 0;
        Current_Instrument_State().AutoConnect = 1;
        RAD.Start_Establish_COMs();
    }
    // The data directory the measurement's samples are stored in, as the program's start makes it.
    testsupport::Program_Directories_For_Test directories;
    // What the link showed, from the start of the test on.
    testsupport::Recording_Instrument_Events events;
};

TEST_F(TcpLinkTest, RepliesCutShortBrokenOffOrNeverSentChangeNothing) {
    RAD.Env_Temperature[0] = -1.0f;
    Server().WithFaults([](sim::TcpFaults& f) { f.CutReplies = 1; });
    ASSERT_TRUE(Exchange(1));
    EXPECT_EQ(RAD.Env_Temperature[0], -1.0f);
    EXPECT_EQ(Status(), "Master TCP / IP: Command=1: Reply incomplete!");
    EXPECT_EQ(ETHCOM.Last_Reply_Code[0].load(), -1);

    Server().WithFaults([](sim::TcpFaults& f) { f.DropReplies = 1; });
    ASSERT_TRUE(Exchange(1));
    EXPECT_EQ(RAD.Env_Temperature[0], -1.0f);
    EXPECT_EQ(Status(), "Master TCP / IP: Connection lost during reply!");
    ASSERT_TRUE(PumpUntil([this] { return Retry_Offered(); }));

    ETHCOM.Reply_Timeout_Ms = 300;
    Server().WithFaults([](sim::TcpFaults& f) { f.SilentReplies = 1; });
    ASSERT_TRUE(Exchange(1));
    EXPECT_EQ(Status(), "Master TCP / IP: No reply from radiometer PC!");
    // The link goes on with the next request.
    ASSERT_TRUE(Exchange(1));
    EXPECT_NEAR(RAD.Env_Temperature[0], 288.15f, 1e-3);
}

// A data package broken off in the middle loses that sample alone: nothing of it is stored,
// and the repeated request and the next cycles carry the measurement on.
TEST_F(TcpLinkTest, DataPackageBrokenOffMidMeasurementLosesThatSampleOnly) {
    const auto clock = ManualClock(*sim);
    ASSERT_TRUE(Run_Tcp(16));
    RAD.A4_Request = 1;
    ASSERT_TRUE(Cycle_Tcp());
    clock->AdvanceSeconds(1);
    ASSERT_TRUE(Cycle_Tcp());
    const std::int32_t first = RAD.Sample_Time[0];
    ASSERT_EQ(first, Inst().Meas.FirstSampleTime);

    Server().WithFaults([](sim::TcpFaults& f) { f.DropCode = 116; });
    clock->AdvanceSeconds(1);
    Forget_Handed();
    ASSERT_TRUE(Cycle_Tcp());
    EXPECT_EQ(RAD.Sample_Time[0], first);
    EXPECT_EQ(Handed(), 0);
    EXPECT_EQ(Status(), "Master TCP / IP: Connection lost during reply!");
    EXPECT_EQ(ETHCOM.Failed_Code.load(), 116);
    ASSERT_TRUE(PumpUntil([this] { return Retry_Offered(); }));

    Server().WithFaults([](sim::TcpFaults& f) { f.DropCode = 0; });
    clock->AdvanceSeconds(1);
    Retry();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(RAD.Sample_Time[0], first + 2);
    EXPECT_FLOAT_EQ(RAD.BRT_Sample[0][0], 250.2f);
    clock->AdvanceSeconds(1);
    ASSERT_TRUE(Cycle_Tcp());
    EXPECT_EQ(RAD.Sample_Time[0], first + 3);
    EXPECT_EQ(Status(), "Master TCP / IP: STANDBY");
    ASSERT_TRUE(Run_Tcp(14));
    EXPECT_EQ(ErrorWindowRoutine(), "");
}

// The radiometer's time sets this PC's clock only where the settings ask for it; the clock step
// reads the time either way.
TEST_F(TcpLinkTest, RadiometerTimeSetsTheHostClockOnlyWhenAsked) {
    const auto clock = ManualClock(*sim);  // 2025-01-31 07:06:40 UTC
    const std::int32_t saved = Current_Instrument_State().SyncToRadClock;
    for (const int sync : {0, 1}) {
        SCOPED_TRACE(sync);
        Current_Instrument_State().SyncToRadClock = sync;
        RAD.Radiometer_Time[0] = 0;
        const int before = plat::Clock::SetRequestCount();
        ASSERT_TRUE(Run_Tcp(1));
        EXPECT_EQ(Server().Last(31), Header(31));
        EXPECT_EQ(RAD.Radiometer_Time[0], clock->Seconds());
        EXPECT_EQ(plat::Clock::SetRequestCount() - before, sync);
    }
    Current_Instrument_State().SyncToRadClock = saved;
    const plat::DateTimeParts t = plat::Clock::LastSetRequest();
    EXPECT_EQ(std::vector<int>({t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second}),
              std::vector<int>({2025, 1, 31, 7, 6, 40}));
}

// A group status announcing more infrared temperatures than the two the program holds is
// refused whole, and the refusal stays on the status bar.
TEST_F(TcpLinkTest, GroupStatusWithMoreInfraredChannelsThanTheTableHoldsIsRefused) {
    RAD.IRR_Status[0] = 1;
    RAD.Env_Temperature[0] = -1.0f;
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Config.IRRStatus = 1;
        Inst().Config.IRWavelengths = {10.5, 11.5, 12.5};
    }
    ASSERT_TRUE(Exchange(1));
    EXPECT_EQ(RAD.Env_Temperature[0], -1.0f);
    EXPECT_EQ(Status(), "Master TCP / IP: Command=1: Reply incomplete!");

    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Config.IRWavelengths = {10.5, 11.5};
    }
    ASSERT_TRUE(Exchange(1));
    EXPECT_NEAR(RAD.Env_Temperature[0], 288.15f, 1e-3);
    EXPECT_EQ(Status(), "Master TCP / IP: STANDBY");
    ASSERT_TRUE(RAD.Utility[0]);
    EXPECT_EQ(RAD.Utility[0]->IRCount, 2);
    EXPECT_FLOAT_EQ(RAD.Utility[0]->IRTemperature[1], -16.0f);
    RAD.IRR_Status[0] = 0;
}

TEST_F(TcpLinkTest, ConfigurationWithMoreChannelsThanTheTablesHoldIsRefused) {
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Config.Rec1.assign(25, 22.0);
    }
    RAD.Radiometer_Type[0] = 7;
    Start_Connection();
    ASSERT_TRUE(linktest::WaitForLinkThreads());
    EXPECT_EQ(RAD.Slot_Connected[0], 0);
    EXPECT_EQ(RAD.Radiometer_Type[0], 0);
}

// ---- The relay caches: the bodies of the direct status replies, kept for secondary host PCs

Bytes Body(const Bytes& reply) {
    return reply.empty() ? Bytes{} : Bytes(reply.begin() + 1, reply.end());
}

// What the relay keeps of a direct reply: its body, and after a configuration the drives this
// host serves (their count, then each text's length with its zero and the text).
Bytes Kept(std::uint8_t code, const Bytes& reply) {
    Bytes b = Body(reply);
    if (code != 30) return b;
    auto put32 = [&b](std::size_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const std::vector<Relay_Root> roots = Relay_Roots();
    put32(roots.size());
    for (const Relay_Root& root : roots) {
        put32(root.Drive.size() + 1);
        b.insert(b.end(), root.Drive.begin(), root.Drive.end());
        b.push_back(0);
    }
    return b;
}

void Empty_Relay_Caches() {
    plat::Lock lock(ETHCOM.Relay_CS);
    ETHCOM.Group_Cache.Flag = ETHCOM.Config_Cache.Flag = ETHCOM.Meas_Status_Cache.Flag = 0;
}

constexpr std::uint8_t kCachedCodes[] = {1, 30, 33};

TEST_F(TcpLinkTest, DirectStatusRepliesAreKeptAsTheRadiometerPCSentThem) {
    Empty_Relay_Caches();
    {
        // The longest group status: a second target, two infrared temperatures, a GPS position.
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Config.SecondTarget = 1;
        Inst().Config.IRWavelengths = {10.5, 11.5};
        Inst().Config.GPSFixTime = 777;
        Inst().OperationMode = 3;
        Inst().MeasurementInfo = 1234;
    }
    Start_Connection();  // the configuration (30) tells the program the infrared count
    ASSERT_TRUE(PumpUntil([] { return RAD.Slot_Connected[0] == 1; }));
    ASSERT_TRUE(linktest::WaitForLinkThreads());
    ASSERT_TRUE(Exchange(1));
    ASSERT_TRUE(Exchange(33));
    EXPECT_EQ(Status(), "Master TCP / IP: STANDBY");
    for (const std::uint8_t code : kCachedCodes) {
        SCOPED_TRACE(code);
        const Cached_Reply c = ETHCOM.Cached(code);
        EXPECT_EQ(c.Flag, 1);
        EXPECT_EQ(c.Data, Kept(code, Server().Last_Reply(code)));
    }
    EXPECT_EQ(ETHCOM.Cached(33).Data.size(), 6u);
}

TEST_F(TcpLinkTest, RepliesRelayedByAHostClientAreNotKept) {
    Empty_Relay_Caches();
    Server().WithFaults([](sim::TcpFaults& f) { f.Relay = true; });
    const std::uint16_t relayPort = ETHCOM.Relay_Port;
    ETHCOM.Secondary_Client = 1;
    ETHCOM.Host_Client_IP = plat::Loopback_Address();
    ETHCOM.Relay_Port = tcptest::Wire_Port(link->port);
    RAD.Env_Temperature[0] = -1.0f;
    Inst().MeasurementInfo = 4321;
    for (const std::uint8_t code : kCachedCodes) ASSERT_TRUE(Exchange(code));
    ETHCOM.Relay_Port = relayPort;
    // Each reply was taken (after the relay's flag), none of them kept.
    EXPECT_EQ(ETHCOM.Direct_Connection, 0);
    EXPECT_NEAR(RAD.Env_Temperature[0], 288.15f, 1e-3);
    EXPECT_EQ(RAD.Measurement_Info, 4321);
    const Bytes config = Server().Last_Reply(30);
    ASSERT_GT(config.size(), 2u);
    EXPECT_EQ(ETHCOM.Reply_Body(0, 30), Bytes(config.begin() + 2, config.end()));
    for (const std::uint8_t code : kCachedCodes) {
        SCOPED_TRACE(code);
        EXPECT_EQ(ETHCOM.Cached(code).Flag, 0);
        EXPECT_TRUE(ETHCOM.Cached(code).Data.empty());
    }
}

// A reply cut short leaves the last whole one in the cache; the next whole reply replaces it.
TEST_F(TcpLinkTest, ACutReplyLeavesTheRelayCacheAsItWas) {
    RAD.IRR_Status[0] = 1;  // the simulator reports its infrared radiometer
    for (const std::uint8_t code : kCachedCodes) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(Exchange(code));
        const Cached_Reply before = ETHCOM.Cached(code);
        ASSERT_EQ(before.Flag, 1);
        ASSERT_EQ(before.Data, Kept(code, Server().Last_Reply(code)));
        auto change = [this] {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            Inst().Config.AirTemp += 1.0;
            Inst().MeasurementInfo += 1;
        };
        change();
        Server().WithFaults([](sim::TcpFaults& f) { f.CutReplies = 1; });
        ASSERT_TRUE(Exchange(code));
        EXPECT_EQ(ETHCOM.Cached(code).Data, before.Data);
        EXPECT_EQ(ETHCOM.Cached(code).Flag, 1);
        change();
        ASSERT_TRUE(Exchange(code));
        EXPECT_NE(ETHCOM.Cached(code).Data, before.Data);
        EXPECT_EQ(ETHCOM.Cached(code).Data, Kept(code, Server().Last_Reply(code)));
    }
    RAD.IRR_Status[0] = 0;
}

// A configuration whose drive list makes it longer than the cache's room is not kept, and the
// older copy is dropped with it rather than served as the radiometer's present state; the
// configuration itself is still taken.
TEST_F(TcpLinkTest, AConfigurationLongerThanTheCacheEmptiesIt) {
    ASSERT_TRUE(Exchange(30));
    ASSERT_EQ(ETHCOM.Cached(30).Flag, 1);
    Server().Set_Drives(std::vector<std::string>(5, std::string(200, 'X')));
    ASSERT_TRUE(Exchange(30));
    const Bytes body = Body(Server().Last_Reply(30));
    ASSERT_GT(body.size(), 997u);
    EXPECT_EQ(ETHCOM.Reply_Body(0, 30), body);
    EXPECT_EQ(ETHCOM.Cached(30).Flag, 0);
    EXPECT_TRUE(ETHCOM.Cached(30).Data.empty());
}

TEST(EthernetComRing, HundredAndFirstCodeIsRefusedNotOverwritten) {
    testsupport::Recording_Instrument_Events events;
    ETHCOM.Stop(0);
    ETHCOM.Clear_Pending(0);
    for (int code = 1; code <= 100; ++code)
        EXPECT_TRUE(ETHCOM.Post_Command(static_cast<std::uint8_t>(code), 0));
    EXPECT_TRUE(ETHCOM.Post_Command(50, 0));  // already pending: taken as queued
    EXPECT_FALSE(ETHCOM.Post_Command(101, 0));
    int count = 0;
    const auto codes = ETHCOM.Pending(0, count);
    EXPECT_EQ(count, 100);
    EXPECT_EQ(codes[0], 1);
    EXPECT_EQ(codes[99], 100);
    EXPECT_TRUE(PumpUntil([&events] {
        return events->Status_Text_Of(Status_Bar::Master, 0) ==
               "Command (101) not queued: 100 TCP requests are waiting!";
    }));
    ETHCOM.Clear_Pending(0);
    ETHCOM.Client_Idle[0] = 1;
    ETHCOM.hTCPCommand[0].Reset();
}

}  // namespace
