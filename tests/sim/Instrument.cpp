/*
 * Plays the instrument's side of the commands: Handle takes one payload, reads its first two bytes
 * as the command letters and passes it down a fixed chain of handlers until one gives a reply.
 * Settings a command changes stay in the object and show in later replies, such as the
 * configuration record. Time is a SimClock plus an offset in seconds that C6 sets. The methods
 * that touch this state take one recursive mutex, because they also call each other while holding
 * it.
 */
#include "sim/Instrument.h"

#include <cmath>
#include <ctime>
#include <map>

#include "sim/StatusGroup.h"

namespace sim {

namespace {

const std::vector<double> kHumidity = {22.24, 23.04, 23.84, 25.44, 26.24, 27.84, 31.40};
const std::vector<double> kTemperature = {51.26, 52.28, 53.86, 54.94, 56.66, 57.30, 58.00};
const std::vector<double> kLowHumidity = {183.91, 184.81, 185.81, 186.81, 188.31, 190.81};

// An empty list means the model lacks that receiver; the constructor derives the receiver bits
// from this.
struct Channels {
    std::vector<double> rec1, rec2;
};

const std::map<int, Channels>& ChannelTable() {
    static const std::map<int, Channels> table = {
        {1, {{}, kTemperature}},
        {2, {kHumidity, {}}},
        {3, {kHumidity, kTemperature}},
        {4, {{15.30, 90.00}, {}}},
        {5, {kLowHumidity, kTemperature}},
        {6, {{90.00, 150.00}, {}}},
        {7, {{36.50, 90.00}, {}}},
        {8, {{23.84, 31.40}, {}}},
        {9, {{23.84, 31.40}, {90.00}}},
        {10, {{90.00, 149.90, 150.10}, {}}},
        {11, {kHumidity, {50.30, 51.76, 52.80, 53.75, 54.94, 56.66, 58.00}}},
        {12, {{183.91, 184.81, 185.81, 186.81, 188.31, 190.81, 197.31}, {}}},
        {13, {{90.00}, {120.15, 121.05, 122.95, 127.25}}},
        {14, {{225.00}, {}}},
        {15, {{225.00, 340.00}, {}}},
        {16, {{23.84, 31.40}, {72.50, 82.50}}},
        {17, {{23.84, 31.40}, kTemperature}},
        {18, {kLowHumidity, {}}},
        {19, {kLowHumidity, {225.00, 340.00}}},
    };
    return table;
}

// Rounds because a quotient such as 22.24 / 0.01 may fall just below the whole number, and a plain
// cast would then lose one.
unsigned Scaled(double v, double unit) {
    return static_cast<unsigned>(std::lround(v / unit));
}

// Seconds since the start of 2001, with the fields read as UTC: midnight one day after that start
// gives 86400. The constant is that start in Unix time.
std::int32_t Seconds2001(int y, int mo, int d, int h, int mi, int s) {
    struct tm t {};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    return static_cast<std::int32_t>(timegm(&t) - 978307200);
}

}  // namespace

// Both lists are overwritten; an unknown model leaves them empty.
void ModelChannels(int model, std::vector<double>& rec1, std::vector<double>& rec2) {
    auto it = ChannelTable().find(model);
    rec1 = it == ChannelTable().end() ? std::vector<double>{} : it->second.rec1;
    rec2 = it == ChannelTable().end() ? std::vector<double>{} : it->second.rec2;
}

bool HasExternalElevation(int model) {
    return model == 10;
}

std::int32_t HostSeconds2001() {
    return static_cast<std::int32_t>(std::time(nullptr) - 978307200);
}

Instrument::Instrument(int model, LineMode mode) : Mode(mode) {
    Config.Model = model;
    ModelChannels(model, Config.Rec1, Config.Rec2);
    // Bit 0 is the first receiver and bit 1 the second: model 1 gives 2, model 2 gives 1, model 3
    // gives 3.
    Config.Receivers = (Config.Rec1.empty() ? 0 : 1) | (Config.Rec2.empty() ? 0 : 2);
}

std::int32_t Instrument::ClockSeconds() const {
    std::lock_guard<std::recursive_mutex> lock(Mutex);
    return static_cast<std::int32_t>(Clock->NowMs() / 1000 + ClockOffset);
}

// ClockOffset is kept, so the reported time jumps by the difference between the two clocks. The
// clock must not be null, as ClockSeconds reads through it.
void Instrument::UseClock(std::shared_ptr<const SimClock> clock) {
    std::lock_guard<std::recursive_mutex> lock(Mutex);
    Clock = std::move(clock);
}

// The fields carry no tags, so their order and the conditions on them are the format. An optional
// byte shifts all that follows it, and a change here must be matched by whatever reads the record.
Bytes Instrument::ConfigurationRecord() const {
    std::lock_guard<std::recursive_mutex> lock(Mutex);
    const ConfigReply& c = Config;
    Packer p;
    p.u8(c.Model).u8(c.CalibrationState).u8(c.IRR2Fitted).u8(c.IRRFitted);
    if (c.IRRFitted) p.u8(c.IRRCoupling);
    p.u8(0).u8(0).u8(0).u8(0);  // unused
    p.u8(c.RTC).u8(c.Receivers).i32(ClockSeconds());
    // By default the text goes out with a closing zero: "ABC" has length 4. A length set in
    // CustomerLength wins: 10 pads the text with seven zeros, 2 sends "AB" with no zero.
    const int length = c.CustomerLength >= 0 ? c.CustomerLength : static_cast<int>(c.Customer.size()) + 1;
    p.u8(length);
    for (int i = 0; i < length; ++i)
        p.u8(i < static_cast<int>(c.Customer.size()) ? static_cast<unsigned char>(c.Customer[i]) : 0);
    p.u16(c.Version).u8(c.SubVersion);
    Pack_Gps_State(p, c);
    p.u8(c.MainController).u8(c.Stepper).u8(c.IRRStatus).u8(c.AzimuthPositioner);
    if (HasExternalElevation(c.Model)) p.u8(c.CalStepper);
    if (c.IRRFitted) p.u8(c.IRRStepper);
    p.u8(c.MetStation);
    Pack_Status_Group(p, c);
    for (auto b : c.SystemBlock) p.u8(b);
    for (int s : c.ShiftsMHz) p.i16(s);
    // Each list is led by its count, so an empty one is a single 0 byte.
    p.u8(static_cast<unsigned>(c.Rec1.size()));
    for (double f : c.Rec1) p.u16(Scaled(f, 0.01));
    p.u8(static_cast<unsigned>(c.Rec2.size()));
    for (double f : c.Rec2) p.u16(Scaled(f, 0.01));
    p.u8(static_cast<unsigned>(c.IRWavelengths.size()));
    for (double w : c.IRWavelengths) p.u16(Scaled(w, 0.01));
    p.u8(static_cast<unsigned>(c.Spectrum.size()));
    // The split byte is there only when the spectrum has channels; an empty spectrum ends the
    // record with its 0 count.
    if (!c.Spectrum.empty()) {
        p.u8(c.SpectrumSplit);
        for (double f : c.Spectrum) p.u16(Scaled(f, 0.01));
    }
    return p.data;
}

bool Instrument::Refuses(const std::string& letters) {
    std::lock_guard<std::recursive_mutex> lock(Mutex);
    return Disk.Refuses(letters);
}

std::optional<Bytes> Instrument::Handle(const Bytes& payload) {
    std::lock_guard<std::recursive_mutex> lock(Mutex);
    // Must come before the letters are read: a frame of a transfer has none, and its first two
    // bytes could pass for a command. Such frames are not recorded in Commands either.
    if (Meas.FramesExpected > 0) return HandleMeasurement("", payload);  // bare frames of a transfer
    if (payload.size() < 2) return std::nullopt;
    const std::string cmd(payload.begin(), payload.begin() + 2);
    // Recorded before it is handled, so commands that get no reply are kept too.
    if (KeepCommands) Commands.push_back({cmd, payload});
    // Parameters missing from a short payload read as 0.
    auto byteAt = [&](std::size_t i) -> unsigned { return i < payload.size() ? payload[i] : 0; };
    Packer p;
    if (cmd == "B2") {
        Meas.InfraredCountSent = 0;
        return ConfigurationRecord();
    }
    if (cmd == "V3") return p.u8(OperationMode).i32(MeasurementInfo).u8(Meas.Termination).data;
    if (cmd == "C6") {
        const std::int32_t set = Seconds2001(2000 + static_cast<int>(byteAt(2)), static_cast<int>(byteAt(3)),
                                             static_cast<int>(byteAt(4)), static_cast<int>(byteAt(5)),
                                             static_cast<int>(byteAt(6)), static_cast<int>(byteAt(7)));
        // Only the difference to the running clock is stored: set to 1000 when the clock stands at
        // 400 s, the offset is 600, and five seconds later ClockSeconds gives 1005.
        ClockOffset = static_cast<std::int64_t>(set) - Clock->NowMs() / 1000;
        return std::nullopt;
    }
    // The disk's result is final even without a reply. The handlers below differ: one that returns
    // nothing lets the command go on down the chain.
    if (Disk.Handles(cmd)) return Disk.Handle(cmd, payload);
    if (auto reply = HandleSystem(cmd, payload)) return reply;
    if (cmd == "CB") return p.u8(GPSValid).f32(GPSLatitude).f32(GPSLongitude).data;
    // Commands that only set a value do not return here; they run on through the rest of the chain
    // and end without a reply unless a later handler gives one.
    if (cmd == "E6") Recovery = 1;
    if (cmd == "E7") Recovery = 0;
    if (cmd == "E8") return p.i32(Recovery).data;
    if (cmd == "T5") {
        Role = static_cast<int>(byteAt(2));
        HasSlave = static_cast<int>(byteAt(3));
        // The master of a pair reports the settings its slave follows in every status block.
        Meas.PairMode = Role == 0 && HasSlave != 0;
    }
    if (cmd == "E4") ExternalAzimuth = true;
    if (cmd == "N6") FileDumping = true;
    if (cmd == "N7") FileDumping = false;
    if (cmd == "HD") {
        p.u8(AzimuthStatus);
        for (auto v : AzimuthValues) p.i32(v);
        return p.data;
    }
    if (cmd == "HB") AzimuthTarget = U16(payload, 2);
    if (cmd == "H1") BeamTarget = I16(payload, 2);
    // The index wraps at the number of sensors, so no byte reads outside the array.
    if (cmd == "M3") return p.f32(SensorVolts[byteAt(2) % SensorVolts.size()]).data;
    // Two letters and 22 bytes make 24; a shorter payload changes nothing rather than part of the
    // block. D7 and the configuration record send the new bytes from then on.
    if (cmd == "DA" && payload.size() >= 24)
        for (std::size_t i = 0; i < 22; ++i) Config.SystemBlock[i] = payload[2 + i];
    if (cmd == "D7") {
        for (auto b : Config.SystemBlock) p.u8(b);
        for (int s : Config.ShiftsMHz) p.i16(s);
        return p.data;
    }
    if (auto reply = HandleDiagnostics(cmd, payload)) return reply;
    // The channel counts are taken from Config at each call, so a changed channel list takes
    // effect with the next command.
    if (auto reply = Handle_Sun_Scan(SunScan, cmd, payload, Config.Rec1.size(), Config.Rec2.size()))
        return reply;
    if (auto reply = HandleMeasurement(cmd, payload)) return reply;
    return std::nullopt;
}

// Gives the recorded letters in order of arrival, such as "B2 C6"; nothing is recorded while
// KeepCommands is off.
std::string Instrument::CommandLetters() const {
    std::lock_guard<std::recursive_mutex> lock(Mutex);
    std::string s;
    for (const auto& c : Commands) {
        if (!s.empty()) s += ' ';
        s += c.Letters;
    }
    return s;
}

// Returns copies, which stay valid after the lock is released and more commands arrive.
std::vector<Bytes> Instrument::Received(const std::string& letters) const {
    std::lock_guard<std::recursive_mutex> lock(Mutex);
    std::vector<Bytes> out;
    for (const auto& c : Commands)
        if (c.Letters == letters) out.push_back(c.Payload);
    return out;
}

Bytes Instrument::LastPayload() const {
    std::lock_guard<std::recursive_mutex> lock(Mutex);
    return Commands.empty() ? Bytes{} : Commands.back().Payload;
}

// The offset is replaced, not lowered, so a time set by C6 is lost and the instrument runs one
// hour behind its SimClock. The configuration and the recorded commands stay.
void Instrument::Restart() {
    std::lock_guard<std::recursive_mutex> lock(Mutex);
    ClockOffset = -3600;  // the battery clock lost time while the power was off
    ProgrammedBaud = 0;
    Spooler.clear();
    Role = HasSlave = -1;
}

}  // namespace sim
