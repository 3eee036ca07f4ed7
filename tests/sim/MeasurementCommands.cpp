// The measurement side of the simulated instrument: definitions and batch transfer, start,
// halt, continue, end and confirmation, data packages with their status block and samples,
// calibration results, moving axes and the pair-mode commands.
//
// Sample k of a measurement is easy to check: its brightness temperature of channel c is
// 250 + c + 0.1 (k mod 10,000) (the step 0.1 K unless set otherwise), which stays below 1,300 K
// however long the measurement runs. It is taken when it falls due on the instrument's clock (or,
// with fast samples, at FirstSampleTime + k intervals). The sensor blocks carry fixed values,
// or with VaryingSensors the slowly changing scene of SensorScene.h at the sample's time, whose
// sky gives the brightness temperatures through the radiative model of Atmosphere.h.
#include <algorithm>
#include <cmath>

#include "sim/Instrument.h"
#include "sim/SensorScene.h"
#include "sim/SentDefinition.h"
#include "sim/StatusGroup.h"

namespace sim {

namespace {

// Samples after which the brightness temperatures start again from 250 K + channel.
constexpr int kValuePeriod = 10000;

int Raw(double value, double unit) {
    return static_cast<int>(std::lround(value / unit));
}

std::string TextAt(const Bytes& b, std::size_t& at) {
    std::string s;
    while (at < b.size() && b[at] != 0) s += static_cast<char>(b[at++]);
    ++at;
    return s;
}

int ChannelCount(const ConfigReply& c) {
    return static_cast<int>(c.Rec1.size() + c.Rec2.size());
}

// One poll of the moving axes: every moving axis comes a step nearer to its target.
void Advance_Axes(MeasurementState& m) {
    static constexpr std::uint8_t kBit[4] = {0x01, 0x10, 0x02, 0x04};
    for (int a = 0; a < 4; ++a) {
        if (!(m.MovingAxes & kBit[a])) continue;
        if (--m.StepsLeft[static_cast<std::size_t>(a)] <= 0) {
            m.Position[static_cast<std::size_t>(a)] = m.Target[static_cast<std::size_t>(a)];
            m.MovingAxes &= static_cast<std::uint8_t>(~kBit[a]);
        } else {
            m.Position[static_cast<std::size_t>(a)] +=
                (m.Target[static_cast<std::size_t>(a)] - m.Position[static_cast<std::size_t>(a)]) / 2;
        }
    }
}

// The positions of the axes flagged, in the wire order internal, external, infrared, azimuth.
void Put_Positions(Packer& p, const MeasurementState& m, std::uint8_t axes) {
    if (axes & 0x01) p.i16(m.Position[AxInternal]);
    if (axes & 0x10) p.i16(m.Position[AxExternal]);
    if (axes & 0x02) p.i16(m.Position[AxInfrared]);
    if (axes & 0x04) p.i16(m.Position[AxAzimuth]);
}

void Start_Move(MeasurementState& m, Axis axis, std::uint8_t bit, int target) {
    m.Target[axis] = target;
    m.StepsLeft[axis] = m.MoveSteps;
    m.MovingAxes |= bit;
}

bool Produced(const std::array<std::uint8_t, 14>& mode, int p) {
    if (p == 2 || p == 8 || p == 11) return mode[static_cast<std::size_t>(p)] >= 3;
    if (p == 3 || p == 13) return mode[static_cast<std::size_t>(p)] != 0;
    return mode[static_cast<std::size_t>(p)] == 3;
}

// The receiver's noise of about ±0.25 K, the same for the same time and channel.
double Receiver_Noise(std::int32_t time, int channel) {
    std::uint32_t h =
        static_cast<std::uint32_t>(time) * 2654435761u ^ static_cast<std::uint32_t>(channel + 1) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (static_cast<double>(h & 0xFFFF) / 65535.0 - 0.5) * 0.5;
}

// A brightness temperature of the changing scene: the sky of the radiative model at the channel's
// frequency and the elevation, with the receiver's noise on top.
float Varying_Brightness(const Sensor_Scene& scene, double frequency, double elevation, std::int32_t time,
                         int channel) {
    return static_cast<float>(Sky_Brightness(frequency, elevation, Sky_Of(scene)) +
                              Receiver_Noise(time, channel));
}

// The channel frequencies in the order of the samples: receiver 1, then receiver 2.
double Channel_Frequency(const ConfigReply& c, int channel) {
    const std::size_t i = static_cast<std::size_t>(channel);
    return i < c.Rec1.size() ? c.Rec1[i] : c.Rec2[i - c.Rec1.size()];
}

// The housekeeping status word of a sound instrument: every channel and both noise diodes of the
// receivers it has working, the receivers thermally stable, and the activities of the moment
// (rain, a boundary-layer scan, the calibrations running).
std::uint32_t Sound_Status_Word(const ConfigReply& c, const MeasurementState& m, bool raining) {
    auto channels = [](std::size_t n) { return (1u << std::min<std::size_t>(n, 8)) - 1u; };
    std::uint32_t w = channels(c.Rec1.size()) | channels(c.Rec2.size()) << 8;
    if (!c.Rec1.empty()) w |= 1u << 22 | 1u << 24;
    if (!c.Rec2.empty()) w |= 1u << 23 | 1u << 26;
    if (raining) w |= 1u << 16;
    if (m.Contents & 0x0800) w |= 1u << 18;
    if (m.CalState & 0x04) w |= 1u << 19;
    if (m.CalState & 0x01) w |= 1u << 20;
    if (m.CalState & 0x02) w |= 1u << 21;
    return w;
}

// Whether the sample at time begins a new file of the period: its time has passed a whole
// multiple of the period since the sample before it.
bool Starts_File_Period(const MeasurementState& m, std::int32_t time) {
    if (m.FilePeriod <= 0 || m.LastSampleTime <= 0 || m.SampleIndex == 0 || time <= 0) return false;
    return time / m.FilePeriod != m.LastSampleTime / m.FilePeriod;
}

void Put_Status_Block(Packer& p, const MeasurementState& m) {
    for (auto mode : m.ProductModes) p.u8(mode);
    p.u8(0).text(m.MeasName).u8(0);
    p.i32(m.Repetitions).i32(m.CurrentRepetition).u8(m.CurrentDefinition).u8(m.SettingsFlags).u8(m.ScanMode);
    p.u8(static_cast<unsigned>(m.SkyTipAngles.size()));
    for (float a : m.SkyTipAngles) p.f32(a);
    p.u8(m.QualityMode).u8(1);                                                       // interferences removed
    p.i32(m.FirstSampleTime - 600).i32(m.FirstSampleTime + 3000).i32(10).i32(3600);  // gain calibration
    p.i32(m.FirstSampleTime - 300).i32(m.FirstSampleTime + 1500).i32(1800);          // noise calibration
    p.i32(0).i32(m.FirstSampleTime + 7200).i32(7200);                                // sky tipping
    p.f32(0.9999f).f32(0.9998f).f32(0.1f).f32(0.2f).u8(1);
    if (m.PairMode) {
        for (int i = 0; i < 32; ++i) p.u8(static_cast<unsigned>(i + 1));
        p.u8(0x21).u8(0x22).i32(0x01020304).u8(0x23).u8(0x24).i32(0x05060708).u8(0x25);
    }
    if (m.ScanMode == 2) {
        p.u8(m.TrackFlags).u16(m.TrackPeriod).u8(m.TrackSatellite);
        p.u16(Raw(m.TrackMinElevation, 0.01))
            .u16(Raw(m.TrackAzimuthMin, 0.01))
            .u16(Raw(m.TrackAzimuthMax, 0.01));
        p.u16(0);
    }
    p.u8(static_cast<unsigned>(m.Retrievals.size()));
    for (const auto& r : m.Retrievals) p.text(r).u8(0);
    const bool angles = !m.ProfileAngles.empty();
    p.u8(angles ? m.AngleFlags[0] : 0).u8(angles ? m.AngleFlags[1] : 0);
    p.u8(static_cast<unsigned>(m.ProfileAngles.size()));
    for (float a : m.ProfileAngles) p.f32(a);
    // Averaging counts of the products produced: LWP, IWV, ATN, HPC, TPC, TPB, MET, IRT, BRT.
    // A scanning measurement takes one sample of each product per position: nothing is averaged.
    // Unaveraged, every product has a value in every sample.
    const std::array<std::uint8_t, 14>& mode = m.ProductModes;
    const bool scanning = !m.SkyScan.Empty();
    const bool single = scanning || m.Unaveraged;
    const auto profile = [&](unsigned count) { return m.Unaveraged ? 1u : count; };
    if (Produced(mode, 0)) p.u8(single ? 1 : 2);
    if (Produced(mode, 1)) p.u8(single ? 1 : 3);
    if (Produced(mode, 2)) p.u16(profile(4));
    if (Produced(mode, 6)) p.u16(profile(5));
    if (Produced(mode, 7)) p.u16(profile(6));
    if (Produced(mode, 8)) p.u16(profile(7));
    if (Produced(mode, 9)) p.u8(m.Unaveraged ? 1 : m.MetAveraging);
    if (Produced(mode, 10)) p.u8(single ? 1 : m.InfraredAveraging);
    if (Produced(mode, 12)) p.u8(single ? 1 : m.BrtAveraging);
}

int Interval(const MeasurementState& m) {
    return std::max(1, m.SampleInterval);
}

// The instrument's time of a moment of its clock.
std::int32_t Instrument_Time(const Instrument& in, std::int64_t clockMs) {
    return static_cast<std::int32_t>(clockMs / 1000 + in.ClockOffset);
}

// Times the samples from now on: the next one falls due one interval from now. Before the first
// sample of a measurement, the status block dates its calibrations from that one.
void Start_Pace(Instrument& in) {
    MeasurementState& m = in.Meas;
    m.Pacing = true;
    m.NextSampleMs = in.Clock->NowMs() + 1000LL * Interval(m);
    if (!m.FastSamples && m.SampleIndex == 0) m.FirstSampleTime = Instrument_Time(in, m.NextSampleMs);
}

// The time of the sample the instrument hands out now; nullopt when it has no new one. A host
// that asks less often than the interval gets the newest sample: the ones it missed are not sent.
std::optional<std::int32_t> Take_Due_Sample(Instrument& in) {
    MeasurementState& m = in.Meas;
    if (m.FastSamples) return m.FirstSampleTime + m.SampleIndex * Interval(m);
    if (!m.Pacing) Start_Pace(in);  // found measuring (started before, or by a test)
    const std::int64_t now = in.Clock->NowMs();
    if (now < m.NextSampleMs) return std::nullopt;
    const std::int64_t step = 1000LL * Interval(m);
    const std::int64_t due = m.NextSampleMs + (now - m.NextSampleMs) / step * step;
    m.NextSampleMs = due + step;
    const std::int32_t time = Instrument_Time(in, due);
    if (m.SampleIndex == 0) m.FirstSampleTime = time;
    return time;
}

// The block closing a 2D scan (0x2000: scan time, the grid in tenths of a degree, the products
// and the count) or an azimuth scan (0x4000: scan time, elevation, first and last azimuth, step,
// products, count). A contents word that asks for the block on every sample, without a scan to
// close, gets fixed blocks whose counts fit their grids: elevations 10 .. 90 in steps of 5 at
// azimuth 0 (17 positions, IWV and LWP), and azimuths 10 .. 90 in steps of 20 at elevation 5
// (5 positions, infrared).
void Put_Scan_Block(Packer& p, const MeasurementState& m, std::int32_t time, int closes, std::uint16_t bit) {
    p.i32(time);
    if (closes < 0) {
        if (bit == 0x2000) {
            for (int g : {100, 900, 50, 0, 0, 100}) p.i16(g);
            p.u8(0x0B).i16(17);
        } else {
            for (int g : {50, 100, 900, 200}) p.i16(g);
            p.u8(0x04).i16(5);
        }
        return;
    }
    const Scan_Definition s = m.SkyScan.Scan(closes);
    auto tenths = [](float deg) {
        return static_cast<std::int16_t>(std::clamp(std::lround(deg * 10.0f), -32768L, 32767L));
    };
    if (bit == 0x2000) {
        for (float g : {s.ElMin, s.ElMax, s.ElStep, s.AzMin, s.AzMax, s.AzStep}) p.i16(tenths(g));
    } else {
        for (float g : {s.ElMin, s.AzMin, s.AzMax, s.AzStep}) p.i16(tenths(g));
    }
    const std::uint8_t products = m.ScanFaults.Products & 0x07;
    p.u8(bit == 0x2000 ? products | 0x08 : products);
    if (products) {
        const int count = m.ScanFaults.Count >= 0 ? m.ScanFaults.Count : m.SkyScan.Count(closes);
        p.i16(static_cast<std::int16_t>(std::clamp(count, 0, 32767)));
    }
}

// Duration, start and stop time of the measurement file that starts with the sample at time.
void Put_File_Timing(Packer& p, const MeasurementState& m, std::int32_t time) {
    std::int32_t duration = -1, stop = -1;  // unlimited
    if (m.LimitDuration >= 0) {
        duration = m.LimitDuration;
        stop = time + m.LimitDuration;
    } else if (m.LimitStopTime >= 0) {
        stop = m.LimitStopTime;
        duration = std::max(1, stop - time);  // 1: not known
    }
    p.i32(duration).i32(time).i32(stop);
}

// A complete transfer: the batch and its first definition (the one that runs first) are what
// the instrument reports from now on.
void Run_Sent_Batch(MeasurementState& m) {
    m.RunningBatch = m.TransferBatchName.empty() ? kNoBatchName : m.TransferBatchName;
    const std::optional<SentDefinition> d = Read_Sent_Definition(m.TransferFrames, 1);
    if (!d) return;
    m.MeasName = d->MeasName;
    m.SampleInterval = d->SampleInterval;
    m.BrtAveraging = static_cast<std::uint8_t>(
        d->BrtIntegration > 0 ? std::clamp(d->BrtIntegration / d->SampleInterval, 1, 255) : 1);
    m.SettingsFlags = static_cast<std::uint8_t>(d->Utc ? m.SettingsFlags | 0x10 : m.SettingsFlags & ~0x10);
    m.LimitDuration = d->Limited && !d->StopByTime ? d->Duration : -1;
    m.LimitStopTime = d->Limited && d->StopByTime ? d->StopTime : -1;
    if (m.FilePeriodFromDefinition) m.FilePeriod = d->Limited ? 0 : std::max(0, d->FilePeriod);
    m.Retrievals = d->Retrievals;
    m.AngleFlags = d->AngleFlags;
    m.ProfileAngles = d->ProfileAngles;
    m.ScanMode = static_cast<std::uint8_t>(d->ScanMode);
    m.Looking_At = d->ScanMode == 0 ? Target_At(d->ConstantElevation) : std::nullopt;
    m.Target_Elevation = d->ConstantElevation;
    // A general scan runs its scans from now on (other definitions keep the scans given at start).
    if (d->ScanMode == 1) m.SkyScan = Sky_Scan_Plan(d->GeneralScans);
    m.TrackingByHost = d->ScanMode == 2;
    if (m.TrackingByHost) {
        m.TrackFlags =
            static_cast<std::uint8_t>((d->TrackAll ? 0x02 : 0) | (d->TrackFromNavigationFiles ? 0x04 : 0));
        m.TrackPeriod = static_cast<std::uint16_t>(std::clamp(d->TrackPeriod, 0, 0xFFFF));
        m.TrackSatellite = static_cast<std::uint8_t>(d->TrackSatellite);
        m.TrackMinElevation = d->TrackMinElevation;
        m.TrackAzimuthMin = d->TrackAzimuthMin;
        m.TrackAzimuthMax = d->TrackAzimuthMax;
    }
    // The samples of a tracking definition carry the tracking block.
    m.Contents = static_cast<std::uint16_t>(m.TrackingByHost ? m.Contents | 0x0010 : m.Contents & ~0x0010);
}

// A tracking definition the host sent asks for the satellite list after its first sample and
// again once a tracking period (at least a minute) of samples has passed since the last request.
bool Tracking_Data_Wanted(const MeasurementState& m) {
    if (!m.TrackingByHost || m.ScanMode != 2) return false;
    if (m.AskForTracking) return m.SampleIndex > 0;  // once the first sample dates the request
    const std::int32_t period = std::max<std::int32_t>(60, m.TrackPeriod);
    return m.LastSampleTime != 0 && m.LastSampleTime - m.TrackListTime >= period;
}

// The satellite the antenna follows: the first of the host's list; without a list a host-driven
// tracking is idle, and a scripted one reports a fixed satellite.
void Put_Tracking_Block(Packer& p, const MeasurementState& m) {
    if (!m.TrackList.empty()) {
        const auto& s = m.TrackList.front();
        p.u8(1).u8(static_cast<unsigned>(s.Number)).i16(Raw(s.Elevation, 0.01)).i16(Raw(s.Azimuth, 0.02));
    } else if (m.TrackingByHost) {
        p.u8(0).u8(0).i16(0).i16(0);
    } else {
        p.u8(1).u8(12).i16(4567).i16(6000);
    }
}

// "L7": count c, c satellite numbers, c elevations and c azimuths (int16, degrees x 50).
void Take_Tracking_Data(MeasurementState& m, const Bytes& payload) {
    const std::size_t c = payload.size() > 2 ? payload[2] : 0;
    if (payload.size() < 3 + 5 * c) return;
    m.TrackList.clear();
    for (std::size_t i = 0; i < c; ++i)
        m.TrackList.push_back({payload[3 + i], static_cast<float>(I16(payload, 3 + c + 2 * i)) / 50.0f,
                               static_cast<float>(I16(payload, 3 + 3 * c + 2 * i)) / 50.0f});
}

}  // namespace

// A calibration the host started: running for its samples, then ended with the next one.
static void Start_Calibration(MeasurementState& m, std::uint8_t bit) {
    m.CalibrationBit = bit;
    m.CalibrationLeft = m.CalibrationSamples + 1;
    if (bit == 0x04) m.CalState = static_cast<std::uint8_t>(m.CalState & ~0x3C);  // a new sky tipping
    m.CalState = static_cast<std::uint8_t>(m.CalState | bit);
}

static void Advance_Calibration(MeasurementState& m) {
    if (m.AutoCalibrationSamples > 0 && m.CalibrationLeft == 0 && m.SampleIndex > 0 &&
        m.SampleIndex % m.AutoCalibrationSamples == 0) {
        const std::uint8_t bits[] = {0x01, 0x02, 0x04};
        Start_Calibration(m, bits[m.AutoCalibrationsRun++ % 3]);
    }
    if (m.CalibrationLeft == 0 || --m.CalibrationLeft > 0) return;
    m.CalState = static_cast<std::uint8_t>(m.CalState & ~m.CalibrationBit);
    if (m.CalibrationBit == 0x04) m.CalState = static_cast<std::uint8_t>(m.CalState | 0x08);
}

// The data package of the next sample (or of whatever comes before it).
static Bytes Data_Package(Instrument& in, bool a4) {
    MeasurementState& m = in.Meas;
    Packer p;
    if (!m.Scripted.empty()) {
        Bytes b = m.Scripted.front();
        m.Scripted.pop_front();
        return b;
    }
    if (!m.Slave) {
        const std::int32_t word = m.RequestWords.empty() ? 0 : m.RequestWords.front();
        if (!m.RequestWords.empty()) m.RequestWords.pop_front();
        p.i32(word);
        if (word & 0x01) p.i16(Raw(m.RequestElevation, 0.02)).i16(Raw(m.RequestAzimuth, 0.02));
        if (word != 0) return p.data;
    }
    Advance_Axes(m);
    p.u8(m.MovingAxes);
    if (m.MovingAxes) {
        Put_Positions(p, m, m.MovingAxes);
        return p.data;
    }
    const bool running = in.OperationMode == 1;
    if (!m.Slave) {
        const bool statusBlock = m.StatusBlockPending || (a4 && in.OperationMode != 0);
        if (!statusBlock && running && Tracking_Data_Wanted(m)) {
            // The satellite notice that asks for the tracking data ends the package.
            m.AskForTracking = false;
            m.TrackListTime = m.LastSampleTime != 0 ? m.LastSampleTime : in.ClockSeconds();
            return p.u8(10).u8(1).data;
        }
        p.u8(0);  // no activity message
        if (statusBlock) {
            m.StatusBlockPending = false;
            m.NewFilePending = true;
            p.u8(1);
            Put_Status_Block(p, m);
            return p.data;
        }
        p.u8(0);
    }

    // The sample header. Without a new sample it describes the newest one.
    const std::optional<std::int32_t> due = running && m.Contents != 0 ? Take_Due_Sample(in) : std::nullopt;
    const std::int32_t time = due ? *due : m.LastSampleTime != 0 ? m.LastSampleTime : in.ClockSeconds();
    ConfigReply scene_config;
    const bool varying = m.VaryingSensors;
    const Sensor_Scene scene = Scene_At(time);
    if (varying) {
        scene_config = in.Config;
        Apply_Scene(scene, scene_config);
        scene_config.HKDStatus = Sound_Status_Word(scene_config, m, scene.Raining);
    }
    const ConfigReply& c = varying ? scene_config : in.Config;
    // The rain byte of each block and the rain bit of the sensor flags.
    const unsigned rain = varying && scene.Raining ? 1 : 0;
    // Infrared sky temperature of channel i in 0.01 °C.
    auto sky = [&](int i) {
        return varying ? static_cast<std::int16_t>(std::lround(scene.SkyTemp * 100.0) - 50 * i)
                       : static_cast<std::int16_t>(-2050 - 50 * i);
    };
    const double drift = varying ? scene.Drift : 0.0;
    const int k = m.SampleIndex;
    // Where this sample points: the scanning measurement's position, the scan's elevation in turn,
    // or the configuration's.
    const bool scanning = !m.SkyScan.Empty();
    const Scan_Position position = scanning ? m.SkyScan.At(k) : Scan_Position{};
    const double elevation = scanning       ? position.Elevation
                             : m.Looking_At ? m.Target_Elevation
                             : m.ScanElevations.empty()
                                 ? c.Elevation
                                 : m.ScanElevations[static_cast<std::size_t>(k) % m.ScanElevations.size()];
    const double azimuth = scanning ? position.Azimuth : c.Azimuth;
    const float angle = Angle_Word(elevation, azimuth);
    auto scanned_brightness = [&](float tb) {
        return scanning ? Scanned_Brightness(tb, elevation, azimuth) : tb;
    };
    p.i32(time).u8(c.GPSStatus).i32(c.SyncTime).i32(c.GPSFixTime);
    if (c.GPSFixTime) p.f32(c.Longitude).f32(c.Latitude);
    p.u8(rain ? m.SensorFlags | 0x04u : m.SensorFlags);
    if (m.SensorFlags & 0x01) {
        p.u16(Raw(c.Rec1Temp, 0.01)).u16(Raw(c.Rec2Temp, 0.01)).f32(static_cast<float>(c.TargetTemp));
        p.u8(c.SecondTarget);
        if (c.SecondTarget) p.f32(static_cast<float>(c.Target2Temp));
        p.i16(Raw(c.Rec1Stability, 0.001))
            .i16(Raw(c.Rec2Stability, 0.001))
            .i32(static_cast<std::int32_t>(c.HKDStatus));
    }
    if (m.SensorFlags & 0x02) {
        p.u16(Raw(c.AirTemp, 0.01)).u16(Raw(c.Pressure, 0.02)).u16(Raw(c.Humidity, 0.01));
        p.u16(Raw(c.WindSpeed, 0.01)).u16(Raw(c.WindDirection, 0.01)).i32(c.FlashFree);
    }
    p.i16(Raw(due ? elevation : c.Elevation, 0.01))
        .i16(Raw(c.IRRElevation, 0.01))
        .i16(Raw(due ? azimuth : c.Azimuth, 0.02));
    if (due) Advance_Calibration(m);
    p.u8(m.CalState);
    if (!m.Slave) {
        p.u8(m.CalTimesFlags);
        for (int bit = 0; bit < 3; ++bit)
            if (m.CalTimesFlags & (1 << bit)) p.i32(time - 100 * (bit + 1)).i32(time + 1000 * (bit + 1));
        p.i32(in.MeasurementInfo);
    }
    p.u8(in.OperationMode).u8(m.Termination);
    std::uint16_t mask = due ? m.Contents : 0;
    // The last sample of a 2D scan (azimuth scan) closes it with its block.
    const int closes = due && scanning ? position.Closes : -1;
    if (closes >= 0) mask |= m.SkyScan.Scan(closes).Kind == Scan_Kind::Sky_Map ? 0x2000 : 0x4000;
    p.u16(mask);
    if (mask == 0) return p.data;
    if (!m.Slave) {
        // A new measurement starts its first file; a new period of a running one only a file.
        const bool measurement = m.NewFilePending;
        const bool file = measurement || Starts_File_Period(m, time);
        m.NewFilePending = false;
        p.u16(measurement ? 0xFFFF : 0).u16(file ? 0xFFFF : 0);
        if (file) Put_File_Timing(p, m, time);
    }

    // The data blocks, in their fixed order.
    const int n = ChannelCount(c);
    const int angles = static_cast<int>(m.ProfileAngles.size());
    if (mask & 0x0008) {
        const std::uint16_t columns = m.HKDColumns & ~0x10;
        const double rise = m.HKDTempStep * (k % 60);
        const std::uint32_t status = c.HKDStatus ^ ((k / 10) % 2 ? m.HKDStatusToggle : 0u);
        p.i32(time).u8(rain).u16(columns);
        if (columns & 0x01) p.f32(c.Longitude).f32(c.Latitude);
        if (columns & 0x02) {
            p.f32(static_cast<float>(c.TargetTemp + rise)).f32(static_cast<float>(c.Target2Temp + rise));
            p.u16(Raw(c.Rec1Temp + rise, 0.01)).u16(Raw(c.Rec2Temp - rise, 0.01));
        }
        if (columns & 0x04) p.i16(Raw(c.Rec1Stability, 0.001)).i16(Raw(c.Rec2Stability, 0.001));
        if (columns & 0x08) p.i32(c.FlashFree);
        if (columns & 0x20) p.i32(static_cast<std::int32_t>(status));
    }
    if (mask & 0x0800) {
        p.i32(time).u8(rain);
        for (int ch = 0; ch < n; ++ch)
            for (int a = 0; a <= angles; ++a) {
                const double scanned =
                    angles > 0 ? m.ProfileAngles[static_cast<std::size_t>(std::min(a, angles - 1))] : 90.0;
                p.u16(Raw(varying ? Varying_Brightness(scene, Channel_Frequency(c, ch), scanned, time, ch)
                                  : 260.0 + ch + 0.5 * a + 2.0 * drift,
                          0.01));
            }
    }
    if (mask & 0x0020) {
        p.i32(time).u8(rain);
        // A scanning measurement keeps its sky still, so that its maps show the directions alone.
        const float step = scanning ? 0.0f : m.ValueStep * static_cast<float>(k % kValuePeriod);
        // A calibration target: its temperature with the receiver's noise.
        const double target =
            m.Looking_At == Calibration_Target::Liquid_Nitrogen ? Liquid_Nitrogen_K : c.TargetTemp;
        for (int ch = 0; ch < n; ++ch) {
            if (m.Looking_At) {
                p.f32(
                    static_cast<float>(Target_Brightness(m.Noise, target, k, ch, Receiver_Noise(time, ch))));
                continue;
            }
            p.f32(scanned_brightness(varying ? Varying_Brightness(scene, Channel_Frequency(c, ch),
                                                                  scanning ? 90.0 : elevation, time, ch)
                                             : 250.0f + static_cast<float>(ch) + step));
        }
        p.f32(angle);
    }
    if (mask & 0x8000) {
        p.i32(time);
        for (int ch = 0; ch < n; ++ch)
            p.u16(static_cast<std::uint16_t>(10000 + 100 * ch + std::lround(40.0 * drift)));
        p.i16(900).i16(1800).u16(Raw(c.TargetTemp, 0.01)).i32(0x5A);
        const std::uint8_t sub = m.Slave ? 0x07 : m.InfraredCountSent > 0 ? 0x1F : 0x0F;
        p.u8(sub);
        for (int ch = 0; ch < n; ++ch) p.u16(5000);
        for (int ch = 0; ch < n; ++ch) p.u16(600);
        for (int ch = 0; ch < n; ++ch) p.u16(2000);
        if (sub & 0x08) p.u16(Raw(c.AirTemp, 0.01)).u16(Raw(c.Pressure, 0.02)).u16(Raw(c.Humidity, 0.1));
        if (sub & 0x10)
            for (int i = 0; i < m.InfraredCountSent; ++i) p.i16(sky(i));
    }
    if (!m.Slave && (mask & 0x1000)) {
        p.u8(m.MetSensorConfig)
            .i32(time)
            .u8(rain)
            .u16(Raw(c.Pressure, 0.02))
            .u16(Raw(c.AirTemp, 0.01))
            .u16(Raw(c.Humidity, 0.01));
        if ((m.MetSensorConfig & 0x03) == 0x03) p.u16(Raw(c.WindSpeed, 0.01)).u16(Raw(c.WindDirection, 0.1));
    }
    if (!m.Slave && (mask & 0x0040)) {
        p.i32(time).u8(rain).u8(m.InfraredCount);
        const int shown = m.InfraredCount > 2 ? 1 : m.InfraredCount;
        // A test's rising sky temperature (InfraredStep K a sample) on top of the scene's.
        const double rise = m.InfraredStep * static_cast<double>(k % kValuePeriod);
        for (int i = 0; i < shown; ++i) {
            const long base =
                scanning ? std::lround(Scan_Infrared_Celsius(elevation, azimuth) * 100.0) - 50 * i : sky(i);
            p.i16(static_cast<std::int16_t>(base + std::lround(rise * 100.0)));
        }
        p.f32(angle);
        m.InfraredCountSent = shown;
    }
    if (!m.Slave && (mask & 0x2000)) Put_Scan_Block(p, m, time, closes, 0x2000);
    if (!m.Slave && (mask & 0x4000)) Put_Scan_Block(p, m, time, closes, 0x4000);
    if (!m.Slave && (mask & 0x0010) && m.ScanMode == 2) Put_Tracking_Block(p, m);

    m.LastSampleTime = time;
    ++m.SampleIndex;
    if (m.EndAfterSamples >= 0 && m.SampleIndex >= m.EndAfterSamples) {
        // The radiometer ends the measurement by itself and waits for the host's confirmation.
        in.OperationMode = 0;
        m.Pacing = false;
        m.Termination = 123;
        m.EndAfterSamples = -1;
    }
    return p.data;
}

// The bare frames of a batch transfer: the batch header, then thirteen frames per definition.
static void Take_Transfer_Frame(MeasurementState& m, const Bytes& frame) {
    m.TransferFrames.push_back(frame);
    --m.FramesExpected;
    if (m.TransferFrames.size() == 1 && !frame.empty()) {
        m.DefinitionsAnnounced = frame[0];
        const int nameLength = frame.size() > 1 ? frame[1] : 0;
        std::size_t at = 2;
        m.TransferBatchName = nameLength ? TextAt(frame, at) : std::string();
        m.FramesExpected = kFramesPerDefinition * m.DefinitionsAnnounced;
    }
    if (m.FramesExpected == 0 && m.DefinitionsAnnounced > 0) Run_Sent_Batch(m);
}

static Bytes Calibration_Reply(const Instrument& in, const std::string& cmd) {
    const ConfigReply& c = in.Config;
    const int c1 = static_cast<int>(c.Rec1.size()), c2 = static_cast<int>(c.Rec2.size());
    Packer p;
    if (cmd == "C3") {
        for (int i = 0; i < c1 + c2; ++i) p.u16(5000 + 10 * static_cast<unsigned>(i));
    } else if (cmd == "C4") {
        for (int n : {c1, c2})
            for (int part = 0; part < 2; ++part)
                for (int i = 0; i < n; ++i)
                    p.u16(part == 0 ? 6000 + static_cast<unsigned>(i) : 8000 + static_cast<unsigned>(i));
    } else {  // "C5": both receivers valid, the tip points; the even channels fitted (2)
        const unsigned points = in.Meas.SkyTipPoints;
        p.u8(1).u8(1);
        for (int n : {c1, c2}) {
            if (n == 0) continue;
            for (int i = 0; i < n; ++i) p.u16(5000);
            for (int i = 0; i < n; ++i) p.u16(6000);
            for (int i = 0; i < n; ++i) p.u16(2000);
            for (int i = 0; i < n; ++i) p.f32(0.01f * static_cast<float>(i));
            for (int i = 0; i < n; ++i) p.u16(150);
        }
        p.u8(points);
        for (unsigned k = 0; k < points; ++k) p.u16(1000 * (k + 1));
        // A channel's result: 2 a successful fit, 0 no fit (only its curve values follow).
        for (int e = 0; e < 14; ++e) p.u8(e % 2 == 0 ? 2 : 0);
        for (int base : {0, 7}) {
            const int n = base == 0 ? c1 : c2;
            for (int i = 0; i < n; ++i) {
                for (unsigned k = 0; k < points; ++k) p.u16(100 + 100 * k);
                if ((base + i) % 2 == 0) {
                    for (unsigned k = 0; k < points; ++k) p.u16(300 + 100 * k);
                    p.f32(0.999f).f32(0.05f);
                }
            }
        }
    }
    return p.data;
}

ConfigReply Instrument::Status_Now(bool& raining) const {
    std::lock_guard<std::recursive_mutex> lock(Mutex);
    ConfigReply c = Config;
    raining = true;
    if (!Meas.VaryingSensors) return c;
    const Sensor_Scene scene = Scene_At(ClockSeconds());
    Apply_Scene(scene, c);
    c.HKDStatus = Sound_Status_Word(c, Meas, scene.Raining);
    raining = scene.Raining;
    return c;
}

std::optional<Bytes> Instrument::HandleMeasurement(const std::string& cmd, const Bytes& payload) {
    std::lock_guard<std::recursive_mutex> lock(Mutex);
    MeasurementState& m = Meas;
    Packer p;
    if (cmd.empty()) {
        Take_Transfer_Frame(m, payload);
        return std::nullopt;
    }
    // ---- Definitions
    if (cmd == "E9") {
        ++m.RemoveCount;
        m.DefinitionNames.clear();
    } else if (cmd == "J9" && payload.size() >= 6) {
        m.Repetitions = I32(payload, 2);
    } else if (cmd == "J7") {
        m.TransferFrames.clear();
        m.FramesExpected = 1;
        m.DefinitionsAnnounced = 0;
    } else if (cmd == "F7") {
        m.DefinitionNames.clear();
        std::size_t at = 3;
        const int count = payload.size() > 2 ? payload[2] : 0;
        for (int i = 0; i < count && at < payload.size(); ++i)
            m.DefinitionNames.push_back(TextAt(payload, at));
    } else if (cmd == "F8") {
        p.u8(static_cast<unsigned>(m.DefinitionNames.size()));
        if (m.DefinitionNames.empty()) return p.data;
        for (const auto& name : m.DefinitionNames) p.text(name).u8(0);
        return p.text(m.RunningBatch).u8(0).data;
    }
    // ---- Measurement control
    else if (cmd == "J8") {
        OperationMode = 1;
        m.Termination = 0;
        m.SampleIndex = 0;
        m.StatusBlockPending = !m.Slave;
        m.AskForTracking = m.TrackingByHost;
        m.TrackList.clear();
        Start_Pace(*this);
    } else if (cmd == "L7") {
        Take_Tracking_Data(m, payload);
    } else if (cmd == "O5") {
        // The host has no navigation data: the tracking definition ends, and the radiometer
        // waits for the host's confirmation.
        if (OperationMode != 0) m.Termination = 123;
        OperationMode = 0;
        m.Pacing = false;
        m.TrackList.clear();
    } else if (cmd == "K1") {
        if (OperationMode == 1) OperationMode = 3;
    } else if (cmd == "K2") {
        if (OperationMode == 3) {
            OperationMode = 1;
            Start_Pace(*this);
        }
    } else if (cmd == "K3") {
        OperationMode = 0;
        m.Pacing = false;
    } else if (cmd == "K4") {
        m.Termination = 0;
    } else if (cmd == "A2" || cmd == "A4") {
        return Data_Package(*this, cmd == "A4");
    }
    // ---- Calibrations
    else if (cmd == "F4" || cmd == "F5" || cmd == "F6") {
        const std::uint8_t bits[] = {0x01, 0x02, 0x04};
        Start_Calibration(m, bits[cmd[1] - '4']);
    } else if (cmd == "C3" || cmd == "C4" || cmd == "C5") {
        return Calibration_Reply(*this, cmd);
    } else if (cmd == "L5" || cmd == "L6") {
        return Calibration_Data_Reply(*this, cmd == "L5");
    }
    // ---- Axes
    else if (cmd == "H2" && payload.size() >= 4) {
        Start_Move(m, AxInternal, 0x01, I16(payload, 2));
    } else if (cmd == "FA" && payload.size() >= 4) {
        Start_Move(m, AxExternal, 0x10, I16(payload, 2));
    } else if (cmd == "G2") {
        Advance_Axes(m);
        p.u8(m.MovingAxes);
        Put_Positions(p, m, m.MovingAxes);
        return p.data;
    } else if (cmd == "G3") {
        Put_Positions(p, m, payload.size() > 2 ? payload[2] : 0);
        return p.data;
    }
    // ---- Clock, group status, GPS satellites and detector parameters
    else if (cmd == "A3") {
        return p.i32(ClockSeconds()).data;
    } else if (cmd == "M2") {
        // The receiver and met blocks, and the rain bit, measuring or not.
        bool raining = true;
        const ConfigReply c = Status_Now(raining);
        p.i32(ClockSeconds()).u8(raining ? 0x07 : 0x03);
        Pack_Status_Group(p, c);
        if (c.IRRFitted) p.u8(1).i16(-1500);
        Pack_Gps_State(p, c);
        return p.data;
    } else if (cmd == "CA") {
        return p.u8(2).u8(5).u8(17).i16(1000).i16(2000).i16(4500).i16(9000).u8(1).data;
    } else if (cmd == "V1") {
        const int r = ChannelCount(Config);
        for (int j = 0; j < r; ++j) p.u16(1000 + static_cast<unsigned>(j));
        for (int j = 0; j < r; ++j) p.u16(200 + static_cast<unsigned>(j));
        return p.data;
    }
    // ---- Pair mode
    else if (cmd == "V4" && payload.size() >= 6) {
        m.SlaveTargetElevation = I16(payload, 2);
        m.SlaveTargetAzimuth = I16(payload, 4);
    } else if (cmd == "V5") {
        if (m.NotReadyPolls > 0) {
            --m.NotReadyPolls;
            return p.u8(0).data;
        }
        return p.u8(m.Ready).data;
    } else if (cmd == "V6") {
        m.SlaveSettings = payload;
    } else if (cmd == "VD" && payload.size() >= 3) {
        m.SlaveIntegration = payload[2];
    }
    return std::nullopt;
}

}  // namespace sim
