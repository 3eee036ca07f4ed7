// The instrument's answers to the diagnostics commands: monitoring with and without channel
// voltages, the channel-voltage mode, noise diodes and noise switching, the sensor calibration
// and sensor voltages, frequency shifts and customer code, the absolute calibration with its
// message spooler, and the dew blower.
#include <algorithm>
#include <cmath>

#include "sim/Instrument.h"

namespace sim {

namespace {

unsigned Raw(double v, double unit) {
    return static_cast<unsigned>(std::lround(v / unit));
}

// Six 16-bit values, which are the whole "D4" reply and the tail of "D2" after the voltages.
void Put_Monitor_Values(Packer& p, const ConfigReply& c) {
    p.u16(Raw(c.TargetTemp, 0.01)).u16(Raw(c.Rec1Temp, 0.01)).u16(Raw(c.Rec2Temp, 0.01));
    p.u16(Raw(c.AirTemp, 0.01)).u16(Raw(c.Pressure, 0.02)).u16(Raw(c.Humidity, 0.01));
}

// The old layout leaves out the last four use flags and the last two single values. The reply is
// 108 bytes long for version 0 and 132 for any other.
Bytes Sensor_Calibration_Reply(const SensorCalibrationRecord& r) {
    const bool old = r.Version == 0;
    Packer p;
    p.i32(r.Version);
    for (int i = 0; i < (old ? 8 : 12); ++i) p.i32(r.Use[static_cast<std::size_t>(i)]);
    for (float a : r.A) p.f32(a);
    for (float g : r.G) p.f32(g);
    for (int i = 0; i < (old ? 8 : 10); ++i) p.f32(r.Singles[static_cast<std::size_t>(i)]);
    return p.data;
}

// "D9": 12 flags, A[5], G[5] and the ten single values after the letters (130 bytes).
void Take_Sensor_Calibration(const Bytes& payload, SensorCalibrationRecord& r) {
    // A short payload changes nothing, so the record is never half written. The version is not
    // part of the message and keeps its value.
    if (payload.size() < 130) return;
    std::size_t at = 2;
    // The offset moves on by four, and the value is read where it stood before.
    for (auto& u : r.Use) u = I32(payload, (at += 4) - 4);
    for (auto& a : r.A) a = F32(payload, (at += 4) - 4);
    for (auto& g : r.G) g = F32(payload, (at += 4) - 4);
    for (auto& v : r.Singles) v = F32(payload, (at += 4) - 4);
}

// "K6": quadrant, integration time, receivers, the temperature entry when the model takes one,
// then the pressure mode and, for a user value, the pressure.
AbsCalRequest Take_AbsCal_Request(const Bytes& payload, bool temperatureEntry) {
    AbsCalRequest r;
    // A missing byte reads as -1, which keeps it apart from a sent 0.
    auto byte = [&](std::size_t i) { return i < payload.size() ? static_cast<int>(payload[i]) : -1; };
    r.Quadrant = byte(2);
    r.IntegrationTime = payload.size() >= 7 ? I32(payload, 3) : 0;
    r.UseRec1 = byte(7);
    r.UseRec2 = byte(8);
    std::size_t at = 9;
    // The entry shifts what follows: the pressure mode is at byte 9 without it, at 10 when the
    // temperature mode is not 0, and at 12 when mode 0 brings its two-byte value.
    if (temperatureEntry) {
        r.TemperatureMode = byte(at++);
        if (r.TemperatureMode == 0 && payload.size() >= at + 2) {
            r.TemperatureRaw = I16(payload, at);
            at += 2;
        }
    }
    r.PressureMode = byte(at++);
    if (r.PressureMode == 1 && payload.size() >= at + 2) r.PressureRaw = U16(payload, at);
    return r;
}

}  // namespace

// Decides the layout of "K6": a wrong answer here would make the pressure fields be read from the
// wrong bytes.
bool TakesAmbientTemperature(int model) {
    return model == 4 || model == 11 || model == 12 || model == 13;
}

// Returns a reply for the commands that have one. Commands that only change state fall through to
// the empty result, as does a command not known here, so the caller cannot tell these two apart.
std::optional<Bytes> Instrument::HandleDiagnostics(const std::string& cmd, const Bytes& payload) {
    std::lock_guard<std::recursive_mutex> lock(Mutex);
    // Here a missing byte counts as 0, so a bare "C7" sets the switching to 0, not to its initial
    // -1.
    auto byteAt = [&](std::size_t i) -> int { return i < payload.size() ? payload[i] : 0; };
    Packer p;
    if (cmd == "D2") {
        // At most seven channels per receiver are sent, as many as the detector tables hold.
        const std::size_t n1 = std::min<std::size_t>(Config.Rec1.size(), 7);
        const std::size_t n2 = std::min<std::size_t>(Config.Rec2.size(), 7);
        for (std::size_t i = 0; i < n1; ++i) p.u16(Detector_Raw(Diag, 1, i));
        for (std::size_t i = 0; i < n2; ++i) p.u16(Detector_Raw(Diag, 2, i));
        Put_Monitor_Values(p, Config);
        return p.data;
    }
    if (cmd == "D4") {
        Put_Monitor_Values(p, Config);
        return p.data;
    }
    if (cmd == "I1") Diag.ChannelVoltsMode = true;
    if (cmd == "I2") Diag.ChannelVoltsMode = false;
    // The receiver number is checked because it becomes an index; other numbers are ignored.
    if (cmd == "I5" && (byteAt(2) == 1 || byteAt(2) == 2))
        Diag.NoiseDiode[static_cast<std::size_t>(byteAt(2) - 1)] = byteAt(3);
    if (cmd == "C7") Diag.NoiseSwitching[0] = byteAt(2);
    if (cmd == "C8") Diag.NoiseSwitching[1] = byteAt(2);
    if (cmd == "D5") ++Diag.CalibrationReloads;
    if (cmd == "D8") return Sensor_Calibration_Reply(Diag.SensorCal);
    if (cmd == "D9") Take_Sensor_Calibration(payload, Diag.SensorCal);
    if (cmd == "DC") {
        for (auto v : Diag.SensorVoltsRaw) p.u16(v);
        return p.data;
    }
    // Two letters and seven 16-bit shifts make 16 bytes; a shorter message leaves the old shifts
    // in place.
    if (cmd == "DB" && payload.size() >= 16)
        for (std::size_t i = 0; i < 7; ++i) Config.ShiftsMHz[i] = I16(payload, 2 + 2 * i);
    if (cmd == "DD") {
        // The text ends at the first zero byte, or at the end of the payload if there is none.
        const auto end = std::find(payload.begin() + 2, payload.end(), 0);
        Config.Customer = std::string(payload.begin() + 2, end);
    }
    if (cmd == "K6") {
        // The request is stored before the run starts, so the run can find its parameters there.
        Diag.AbsCal = Take_AbsCal_Request(payload, TakesAmbientTemperature(Config.Model));
        AbsCalRun.Start(*this);
        return p.u16(Diag.LNTemperatureRaw).u16(Diag.TargetTemperatureRaw).i16(Diag.ElevationRaw).data;
    }
    if (cmd == "I8") {
        // Each poll takes one message, oldest first; a single zero byte means that none is
        // waiting.
        if (Spooler.empty()) return p.u8(0).data;
        Bytes m = Spooler.front();
        Spooler.pop_front();
        return m;
    }
    if (cmd == "IA") ++Diag.Continues, AbsCalRun.Continue(*this);
    if (cmd == "L1") ++Diag.Cancels, AbsCalRun.Cancel(*this);
    if (cmd == "J2") Heater = byteAt(2);
    return std::nullopt;
}

}  // namespace sim
