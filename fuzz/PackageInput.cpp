// The data-package replies of the fuzz targets: the host's state they are read in and the
// simulated radiometer's replies as seeds.
#include "PackageInput.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "FuzzTarget.h"
#include "link/Radiometer.h"
#include "sim/Instrument.h"

namespace fuzz {

namespace {

constexpr int kMaxReceiverChannels = 20;  // what a connection accepts per receiver
constexpr int kMaxProfileAngles = 40;

}  // namespace

TGetDataPackage& Package_Thread(int slot) {
    // Created suspended and never started: only its parser and its displays run.
    static TGetDataPackage* threads[2] = {new TGetDataPackage(true, 0), new TGetDataPackage(true, 1)};
    return *threads[slot];
}

std::optional<Parsed_Package> Parse_Package_Input(const std::uint8_t* data, std::size_t size) {
    if (size < kPackageStateBytes) return std::nullopt;
    const int slot = data[0] & 1;
    RAD.Slave_Connected = (data[0] >> 1) & 1;
    RAD.Tracking_Mode = (data[0] >> 2) & 1;
    RAD.Rec1_Channels[slot] = data[1] % (kMaxReceiverChannels + 1);
    RAD.Rec2_Channels[slot] = data[2] % (kMaxReceiverChannels + 1);
    RAD.Profile_Angle_Count = data[3] % (kMaxProfileAngles + 1);
    RAD.IRR_Count[0] = data[4] % 3;
    TGetDataPackage& t = Package_Thread(slot);
    const std::size_t length = std::min(size - kPackageStateBytes, sizeof t.Rx_Payload);
    std::memcpy(t.Rx_Payload, data + kPackageStateBytes, length);
    return Parsed_Package{slot, t.Parse_Package(static_cast<int>(length))};
}

// ---- Seeds

namespace {

struct Seed_Case {
    const char* name;
    bool slave;
    std::uint16_t contents;
    bool statusBlock;
    std::uint8_t scanMode;
    std::int32_t requestWord;
};

}  // namespace

void Write_Package_Seeds(const std::string& prefix) {
    const Seed_Case cases[] = {
        {"status", false, 0x0020, true, 0, 0},        {"status-tracking", false, 0x0020, true, 2, 0},
        {"request", false, 0x0020, false, 0, 0x01},   {"brightness", false, 0x0020, false, 0, 0},
        {"housekeeping", false, 0x0008, false, 0, 0}, {"infrared-meteo", false, 0x1040, false, 0, 0},
        {"scan", false, 0x0800, false, 0, 0},         {"level0", false, 0x8000, false, 0, 0},
        {"maps", false, 0x6000, false, 0, 0},         {"tracking", false, 0x0030, false, 2, 0},
        {"all", false, 0xF878, false, 0, 0},          {"slave", true, 0x8828, false, 0, 0},
    };
    for (const Seed_Case& c : cases) {
        sim::Instrument in(3);
        in.OperationMode = 1;
        sim::MeasurementState& m = in.Meas;
        m.Slave = c.slave;
        m.Contents = c.contents;
        m.StatusBlockPending = c.statusBlock;
        m.ScanMode = c.scanMode;
        // Every request takes the next sample: a paced instrument has none due yet, and its reply
        // would carry an empty contents mask that never reaches the sample blocks.
        m.FastSamples = true;
        m.ProfileAngles = {90.0f, 42.0f, 30.0f};
        m.PairMode = c.name == std::string("status");
        if (c.requestWord) m.RequestWords.push_back(c.requestWord);
        const std::optional<sim::Bytes> reply = in.HandleMeasurement("A2", {'A', '2'});
        if (!reply) continue;
        std::string input;
        input += static_cast<char>((c.slave ? 1 : 0) | (m.PairMode ? 2 : 0) | (c.scanMode == 2 ? 4 : 0));
        input += static_cast<char>(in.Config.Rec1.size());
        input += static_cast<char>(in.Config.Rec2.size());
        input += static_cast<char>(m.ProfileAngles.size());
        input += static_cast<char>(1);
        input.append(reply->begin(), reply->end());
        Seed(prefix + c.name, input);
    }
}

}  // namespace fuzz
