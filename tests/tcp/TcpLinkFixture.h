// The network link's tests in both programs: the master reached through the simulated radiometer
// PC on a loopback port, with the acquisition threads running and the serial line unused.
#pragma once

#include <memory>

#include "acquisition/AcquisitionTestSupport.h"
#include "support/TcpTestSupport.h"

namespace tcptest {

inline constexpr std::int32_t kUserCode = 0x04030201;

class Tcp_Link_Test : public acqtest::AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        RAD.Connected = 0;  // the serial line stays unused: the radiometer is reached by its PC
        link = std::make_unique<TcpLink>(Inst(), sim->Log());
        ETHCOM.User_Code = kUserCode;
        ASSERT_TRUE(link->Start());
    }
    void TearDown() override {
        link.reset();
        AcquisitionTest::TearDown();
    }
    sim::TcpServer& Server() { return link->server; }
    // The request of a code without parameters: the code and the user access value.
    static sim::Bytes Header(std::uint8_t code) { return {code, 0x01, 0x02, 0x03, 0x04}; }
    // One data-package cycle over the network: the package thread posts 116 and the client
    // hands the reply to the package parser.
    bool Cycle_Tcp() {
        const std::size_t before = Requests(*sim);
        RAD.hAcquirePackage[0].Set();
        const bool done = linktest::PumpUntil([&] {
            int pending = 0;
            ETHCOM.Pending(0, pending);
            return Requests(*sim) > before && pending == 0 && ETHCOM.Client_Idle[0] &&
                   RAD.Package_Busy[0] == 0;
        });
        Show_Queued();
        return done;
    }
    bool Run_Tcp(std::uint8_t utilityCode) { return Run(utilityCode) && Idle(); }
    std::unique_ptr<TcpLink> link;
};

}  // namespace tcptest
