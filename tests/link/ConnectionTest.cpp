// What the port survey finds without connecting, and the configuration reply's record: what its
// optional fields leave in RAD, and a record that ends too early or overflows.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "link/InstrumentState.h"
#include "link/LinkTestSupport.h"
#include "link/TRadConnect.h"
#include "platform/Thread.h"
#include "sim/RadiometerSim.h"

namespace {

using linktest::LinkTest;
using linktest::WaitForLinkThreads;
using plat::SimCable;
using sim::LineMode;

class Connection : public LinkTest {
  protected:
    // A port on COM<com> with a radiometer behind it (with SimCable::None, no cable).
    void Put(int com, SimCable cable) {
        auto s = std::make_unique<sim::RadiometerSim>(3, LineMode::TwoWire);
        s->AttachPort(com, cable);
        sims.push_back(std::move(s));
    }
    // A scan as the link settings dialog's scan button makes it: it never connects.
    void Scan() {
        Current_Instrument_State().AutoConnect = 0;
        RAD.Start_Establish_COMs();
        ASSERT_TRUE(WaitForLinkThreads()) << plat::ThreadRegistry::RunningNames();
    }
    void TearDown() override {
        LinkTest::TearDown();
        sims.clear();
    }
    std::vector<std::unique_ptr<sim::RadiometerSim>> sims;
};

TEST_F(Connection, SkippingTheCableCheckCountsEveryPresentPort) {
    Put(1, SimCable::None);
    Put(2, SimCable::None);
    RAD.SkipCableCheck[0] = 1;
    Scan();
    EXPECT_EQ(RAD.PortStatus, (std::array<std::int32_t, 4>{1, 1, 0, 0}));
    EXPECT_EQ(RAD.ComPortNumber[0], 1);
}

// ---- The configuration reply record

class ConfigurationRecord : public LinkTest {
  protected:
    bool Parse(const sim::Bytes& record) {
        TRadConnect t(true, 0);
        const bool ok = t.Parse_Configuration(record.data(), static_cast<int>(record.size()));
        std::copy(t.System_Block, t.System_Block + 22, block);
        return ok;
    }
    std::uint8_t block[22]{};
};

TEST_F(ConfigurationRecord, OptionalFieldsAndWhatTheirAbsenceKeeps) {
    sim::Instrument inst(3);
    inst.Config.GPSFixTime = 0;
    inst.Config.SecondTarget = 0;
    inst.Config.Rec2 = {};
    inst.Config.CustomerLength = 4;
    inst.Config.Customer = "ABCDEFG";  // no zero within the four bytes
    RAD.GPS_Latitude[0] = 11.0f;
    RAD.Target2_Temperature[0] = 299.0f;
    RAD.Rec2_Frequencies[0][0] = 42.0f;
    RAD.Spectrum_Channels = 5;
    ASSERT_TRUE(Parse(inst.ConfigurationRecord()));
    EXPECT_FLOAT_EQ(RAD.GPS_Latitude[0], 11.0f);
    EXPECT_FLOAT_EQ(RAD.Target2_Temperature[0], 299.0f);
    EXPECT_EQ(RAD.Rec2_Channels[0], 0);
    EXPECT_FLOAT_EQ(RAD.Rec2_Frequencies[0][0], 42.0f);
    EXPECT_EQ(RAD.Customer_Code[0], "ABCD");
    EXPECT_EQ(RAD.Spectrum_Channels, 0);
    EXPECT_EQ(RAD.Cal_Stepper_Status[0], 1);  // not reported by this model
    EXPECT_EQ(block[11], 30);
    EXPECT_FLOAT_EQ(RAD.Rec1_Stability[0], 0.012f);
    EXPECT_EQ(RAD.HKD_Status[0], 0x05000000);
}

TEST_F(ConfigurationRecord, ARecordThatEndsTooEarlyOrOverflowsChangesNothing) {
    sim::Instrument inst(3);
    const sim::Bytes full = inst.ConfigurationRecord();
    RAD.Firmware_Version[0] = 7.5f;
    RAD.Radiometer_Type[0] = 5;
    for (std::size_t cut : {std::size_t{0}, std::size_t{20}, full.size() - 1}) {
        EXPECT_FALSE(Parse(sim::Bytes(full.begin(), full.begin() + static_cast<long>(cut)))) << cut;
        EXPECT_FLOAT_EQ(RAD.Firmware_Version[0], 7.5f);
        EXPECT_EQ(RAD.Radiometer_Type[0], 5);
    }
    inst.Config.Rec1.assign(21, 22.0);  // more channels than a receiver has room for
    EXPECT_FALSE(Parse(inst.ConfigurationRecord()));
    EXPECT_EQ(RAD.Radiometer_Type[0], 5);
}

}  // namespace
