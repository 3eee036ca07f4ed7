// What the file-transfer tests of both programs share: the simulated radiometer PC on the network
// link with a disk of its own, the host's target folder, file contents of a known pattern, and
// whole files compared without printing megabytes when they differ.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "acquisition/AcquisitionTestSupport.h"
#include "platform/Files.h"
#include "support/TcpTestSupport.h"
#include "support/TempDir.h"
#include "tcp/TEthernetClient.h"

namespace tcptest {

inline constexpr int kPart = TEthernetClient::Part_Size;

inline std::string Pattern(std::size_t n, int seed) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>((i * 131 + static_cast<std::size_t>(seed)) >> 3);
    return s;
}

inline ::testing::AssertionResult Same_Bytes(const std::string& got, const std::string& want) {
    if (got == want) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got.size() << " bytes, want " << want.size();
}

// The radiometer PC served on the network link (the serial link given up), its disk in radRoot
// with C:\Meas\Day1\Sub made, and an empty host folder.
class File_Transfer_Test : public acqtest::AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        RAD.Connected = 0;
        link = std::make_unique<TcpLink>(Inst(), sim->Log());
        ASSERT_TRUE(link->Start());
        radRoot = Without_Slash(testsupport::FreshDir("radpc"));
        link->server.Set_File_Root(radRoot);
        plat::fs::ForceDirectories(radRoot + "/C/Meas/Day1/Sub");
        host = Without_Slash(testsupport::FreshDir("host"));
    }
    void TearDown() override {
        link.reset();
        AcquisitionTest::TearDown();
    }
    std::unique_ptr<TcpLink> link;
    std::string radRoot, host;
};

}  // namespace tcptest
