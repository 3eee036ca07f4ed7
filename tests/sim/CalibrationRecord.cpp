/*
 * Builds the byte replies that report a calibration record, either the stored one or the latest
 * one. Physical values become 16-bit counts of a fixed unit, and a record without its own channel
 * list gets channels made up from the configured frequencies. A common head with times,
 * environment and frequencies comes first. The validity masks and channel values follow, in an
 * order that depends on which record is asked for. Nothing here takes a lock or changes the
 * instrument.
 */
#include "sim/CalibrationRecord.h"

#include <cmath>

#include "sim/Instrument.h"

namespace sim {

namespace {

// Rounds to the nearest count and keeps the low 16 bits: 293.15 at a unit of 0.01 gives 29315. A
// negative value wraps to its two's complement.
unsigned Raw(double value, double unit) {
    return static_cast<unsigned>(std::lround(value / unit)) & 0xFFFF;
}

// The validity of a receiver's channels: the last channel takes bit 0.
unsigned Mask(const std::vector<CalibrationChannel>& channels) {
    // With three channels, channel 0 takes bit 2 and channel 2 takes bit 0. Past eight channels
    // the first ones have no bit, so the mask stays within one byte.
    const int n = static_cast<int>(channels.size());
    unsigned mask = 0;
    for (int j = 0; j < n; ++j)
        if (channels[static_cast<std::size_t>(j)].Valid && n - 1 - j < 8) mask |= 1u << (n - 1 - j);
    return mask;
}

void Put_Head(Packer& p, const CalibrationRecord& r,
              const std::array<std::vector<CalibrationChannel>, 2>& ch) {
    p.u8(static_cast<unsigned>(r.Model))
        .u8(static_cast<unsigned>(r.Type[0]))
        .u8(static_cast<unsigned>(r.Type[1]));
    p.i32(r.Time[0]).i32(r.Time[1]);
    p.u16(Raw(r.EnvTemp[0], 0.01)).u16(Raw(r.EnvTemp[1], 0.01));
    p.u16(Raw(r.Pressure[0], 0.02)).u16(Raw(r.Pressure[1], 0.02));
    p.u16(Raw(r.Hot[0], 0.01)).u16(Raw(r.Hot[1], 0.01));
    p.u16(Raw(r.Cold[0], 0.01)).u16(Raw(r.Cold[1], 0.01));
    for (const auto& receiver : ch) {
        p.u8(static_cast<unsigned>(receiver.size()));
        for (const auto& c : receiver) p.f32(static_cast<float>(c.Frequency));
    }
}

// The four quantities of a channel with their units; alpha is signed only in the stored file.
unsigned Quantity(const CalibrationChannel& c, int q, bool signedAlpha) {
    switch (q) {
        case 0:
            return Raw(c.Gain, 2e-07);
        case 1:
            return Raw(c.NoiseDiode, 0.1);
        case 2:
            return Raw(c.Tsys, 0.1);
        default:
            // An alpha of -0.0123 becomes -123 and goes out as 65413.
            return signedAlpha
                       ? static_cast<unsigned>(static_cast<std::uint16_t>(std::lround(c.Alpha / 0.0001)))
                       : Raw(c.Alpha, 0.0001);
    }
}

}  // namespace

CalibrationChannel Default_Channel(double frequency, int c) {
    return {frequency, 0.001 + 0.0001 * c, 150.0 + c, 400.0 + 10.0 * c, 0.0123 + 0.0011 * c, true};
}

std::vector<CalibrationChannel> Record_Channels(const Instrument& in, const CalibrationRecord& r,
                                                int receiver) {
    const auto& own = r.Channels[static_cast<std::size_t>(receiver)];
    if (!own.empty()) return own;
    const auto& rec1 = in.Config.Rec1;
    const auto& freqs = receiver == 0 ? rec1 : in.Config.Rec2;
    // Receiver 2 goes on counting where receiver 1 ends, so the two get different default values:
    // after seven channels its first is number 7, with a noise diode of 157 K.
    const int base = receiver == 0 ? 0 : static_cast<int>(rec1.size());
    std::vector<CalibrationChannel> out;
    for (std::size_t i = 0; i < freqs.size(); ++i)
        out.push_back(Default_Channel(freqs[i], base + static_cast<int>(i)));
    return out;
}

Bytes Calibration_Data_Reply(const Instrument& in, bool stored) {
    const CalibrationRecord& r = stored ? in.StoredCalibration : in.NewCalibration;
    const std::array<std::vector<CalibrationChannel>, 2> ch{Record_Channels(in, r, 0),
                                                            Record_Channels(in, r, 1)};
    Packer p;
    if (stored) {
        p.u8(static_cast<unsigned>(in.Config.CalibrationState));
        // Any state but 1 makes the reply this single byte, with no head after it.
        if (in.Config.CalibrationState != 1) return p.data;
    }
    Put_Head(p, r, ch);
    if (stored) {  // ordered by quantity, receiver 1 before receiver 2
        for (const auto& receiver : ch)
            if (!receiver.empty()) p.u8(Mask(receiver));
        for (int q = 0; q < 4; ++q)
            for (const auto& receiver : ch)
                for (const auto& c : receiver) p.u16(Quantity(c, q, true));
    } else {  // ordered by receiver
        for (const auto& receiver : ch) {
            // An empty receiver sends no mask; its zero channel count in the head tells the reader
            // so.
            if (receiver.empty()) continue;
            p.u8(Mask(receiver));
            for (int q = 0; q < 4; ++q)
                for (const auto& c : receiver) p.u16(Quantity(c, q, false));
        }
    }
    return p.data;
}

}  // namespace sim
