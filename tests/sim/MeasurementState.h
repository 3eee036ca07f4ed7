// The measurement side of the simulated instrument: the definitions it received, the batch
// transfer in progress, the running measurement and its samples, calibrations, moving axes and
// the pair-mode commands. Read and written under Instrument::Mutex.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "sim/SimFrame.h"
#include "sim/SkyScan.h"
#include "sim/TargetView.h"

namespace sim {

// Raw axis positions: [0] internal elevation and [1] external elevation (0.01 degree),
// [2] infrared elevation (0.01 degree), [3] azimuth (0.02 degree).
enum Axis { AxInternal = 0, AxExternal, AxInfrared, AxAzimuth };

// The batch name the instrument reports for a single definition.
inline constexpr const char* kNoBatchName = "No Batch (single MDF)";

// The angle word of a sample, as the instrument encodes where it pointed: 1000 x the azimuth (in
// steps of 0.1 degree) + the elevation, negated for an elevation below the horizon.
inline float Angle_Word(double elevation, double azimuth) {
    const double v = 1000.0 * (std::round(azimuth * 10.0) / 10.0) + std::fabs(elevation);
    return static_cast<float>(elevation < 0 ? -v : v);
}

struct MeasurementState {
    // ---- Definitions ("E9", "J9", "J7" with its bare frames, "F7")
    int RemoveCount = 0;
    std::int32_t Repetitions = 1;
    std::vector<Bytes> TransferFrames;  // the bare frames that followed "J7", in order
    int FramesExpected = 0;             // bare frames the instrument still waits for
    int DefinitionsAnnounced = 0;
    std::string TransferBatchName;
    std::vector<std::string> DefinitionNames;  // the list of "F7"
    std::string RunningBatch = kNoBatchName;   // batch name of the "F8" reply: the one sent last

    // ---- The measurement
    bool Slave = false;     // answers data packages as the slave of a pair
    bool PairMode = false;  // master of a pair: the status block carries the pair-mode settings
    std::uint8_t Termination = 0;
    bool StatusBlockPending = false;
    bool NewFilePending = false;  // the next sample starts a new measurement and its first file
    // The instrument starts a new file whenever a sample's time passes a whole multiple of this
    // period (s, in sample time, so also with fast samples); 0: one file per measurement. With
    // FilePeriodFromDefinition a sent definition's own period (an unlimited one's "new file
    // every") replaces it.
    std::int32_t FilePeriod = 0;
    bool FilePeriodFromDefinition = false;
    int SampleIndex = 0;              // samples sent since the start
    std::uint16_t Contents = 0x0020;  // data blocks of every sample
    float ValueStep = 0.1f;           // K the brightness temperatures rise from one sample to the next
    // The sensor blocks (housekeeping, surface sensors, infrared, detector voltages, scan values)
    // follow a slowly changing scene instead of their fixed values; the brightness temperatures
    // come from a radiative model of its sky (Atmosphere.h), the housekeeping status word is a
    // sound receiver's, and the group status reports the scene at the instrument's clock.
    bool VaryingSensors = false;
    // Configuration byte of the surface-sensor block: bits 0 and 1 set, wind sensors present.
    std::uint8_t MetSensorConfig = 0x03;
    // The housekeeping block: its column groups (bit 0x10, the quality flags, is never sent), the
    // K its temperatures rise from one sample to the next over a period of 60 samples, and status
    // bits that flip every 10 samples.
    std::uint16_t HKDColumns = 0x2F;
    double HKDTempStep = 0.0;
    std::uint32_t HKDStatusToggle = 0;
    int EndAfterSamples = -1;  // the radiometer ends the measurement by itself after this many
    std::array<std::uint8_t, 14> ProductModes{3, 3, 0, 1, 0, 0, 0, 0, 0, 3, 0, 0, 3, 0};

    // ---- The pace of the samples
    // A sample falls due one interval after the start (or the continue), then every interval,
    // timed by the instrument's clock; a request before that gets a package without a sample.
    // With FastSamples every request gets the next sample, taken at FirstSampleTime + k
    // intervals, however fast the requests come.
    bool FastSamples = false;
    int SampleInterval = 1;                    // s, the running definition's
    bool Pacing = false;                       // the running measurement's samples are timed
    std::int64_t NextSampleMs = 0;             // when the next sample falls due (the clock's time)
    std::int32_t FirstSampleTime = 760000000;  // time of sample 0 (paced: set by the clock)
    std::int32_t LastSampleTime = 0;           // time of the newest sample sent; 0: none yet

    // ---- The running definition as the status block and the samples report it: the one the
    // host sent last (taken from the transfer), these fixed values while none was sent
    std::string MeasName = "MEASTEST";  // the measurement file name
    std::uint8_t SettingsFlags = 0x10;  // UTC
    std::vector<std::string> Retrievals{"LWP_TEST.RET", "IWV_TEST.RET"};
    std::array<std::uint8_t, 2> AngleFlags{1, 0};  // humidity-profile and boundary-layer angles
    std::vector<float> ProfileAngles;
    std::int32_t LimitDuration = -1;  // s; -1: not limited by a duration
    std::int32_t LimitStopTime = -1;  // seconds since 2001; -1: not limited by a stop time
    // Samples the host averages into one brightness-temperature value: the definition's integration
    // time of the brightness temperatures in sample intervals; 1 when it asks for none.
    std::uint8_t BrtAveraging = 1;
    // Raw samples the host averages into one surface-sensor value.
    std::uint8_t MetAveraging = 8;
    // The status block asks the host to average nothing (a count of 1 for every product).
    bool Unaveraged = false;

    // ---- The rest of the status block and of each sample
    std::int32_t CurrentRepetition = 1;
    std::uint8_t CurrentDefinition = 0;
    std::uint8_t ScanMode = 0;
    // The elevations (degrees) the samples point at in turn, an elevation scan; empty: every
    // sample at the configuration's elevation (the zenith). The azimuth is the configuration's.
    std::vector<float> ScanElevations;
    // The calibration target a sent constant-angle definition points at (its samples then see
    // the target's temperature with the noise below), none for any other definition.
    std::optional<Calibration_Target> Looking_At;
    float Target_Elevation = 90.0f;
    Target_Noise Noise;
    // A scanning measurement (2D sky maps, azimuth scans): where each sample points and which
    // samples close a scan; empty when the samples follow ScanElevations. A general-scan definition
    // the host sends replaces it.
    Sky_Scan_Plan SkyScan;
    Scan_Block_Faults ScanFaults;
    std::vector<float> SkyTipAngles{90.0f, 30.0f};
    // The quality mode of the status block: 0 flags the spectral quality only, 1 refuses low
    // quality, 2 medium and low quality (at high elevations).
    std::uint8_t QualityMode = 0;
    std::uint8_t SensorFlags = 0x03;  // receiver and environment blocks in each sample header
    std::uint8_t CalState = 0;        // calibration-state byte of each sample
    // A calibration the host starts ("F4" gain, "F5" noise, "F6" sky tipping) shows its running
    // bit in this many samples; the next sample reports it ended (a sky tipping with receiver 1
    // succeeded).
    int CalibrationSamples = 2;
    int CalibrationLeft = 0;  // samples the started calibration still runs
    // The instrument's own calibrations: every this many samples it starts the next of gain,
    // noise and sky tipping by itself (0: only when the host asks).
    int AutoCalibrationSamples = 0;
    int AutoCalibrationsRun = 0;
    std::uint8_t CalibrationBit = 0;
    std::uint8_t SkyTipPoints = 2;  // tip points of the sky-tipping results ("C5")
    std::uint8_t CalTimesFlags = 0;
    std::uint8_t InfraredCount = 2;
    // The host reads the infrared temperatures of the detector-voltage block with the count of
    // the last infrared block it received, so they are sent only once one has gone out since the
    // host connected (asked for the configuration), and in that block's count.
    int InfraredCountSent = 0;
    // °C the infrared temperatures rise from one sample to the next (0: constant), and the
    // infrared averaging count of the status block.
    float InfraredStep = 0;
    std::uint8_t InfraredAveraging = 9;
    // ---- Satellite tracking (scan mode 2): the tracking window the status block reports, and,
    // for a tracking definition the host sent, the satellite list it asks the host for
    std::uint8_t TrackFlags = 0x02;   // bit 1 all visible satellites, bit 2 positions from navigation files
    std::uint16_t TrackPeriod = 120;  // s
    std::uint8_t TrackSatellite = 12;
    float TrackMinElevation = 10.0f, TrackAzimuthMin = 0.0f, TrackAzimuthMax = 359.99f;
    bool TrackingByHost = false;     // the running definition is a sent tracking definition
    bool AskForTracking = false;     // the next package asks the host for the tracking data
    std::int32_t TrackListTime = 0;  // sample time of the last request for the tracking data
    struct TrackedSatellite {
        int Number;
        float Elevation, Azimuth;  // degrees
    };
    std::vector<TrackedSatellite> TrackList;  // the list of the last "L7"
    std::deque<Bytes> Scripted;               // packages sent before any generated one
    std::deque<std::int32_t> RequestWords;    // master request words, one per package
    float RequestElevation = 0, RequestAzimuth = 0;

    // ---- Axes
    std::uint8_t MovingAxes = 0;
    std::array<int, 4> Position{9000, 9000, 4500, 9000};
    std::array<int, 4> Target{9000, 9000, 4500, 9000};
    std::array<int, 4> StepsLeft{};  // polls until the axis arrives
    int MoveSteps = 3;

    // ---- Pair mode
    std::uint8_t Ready = 1;                                // readiness reported by "V5"
    int NotReadyPolls = 0;                                 // "V5" answers not ready this many times first
    Bytes SlaveSettings;                                   // the last "V6" record
    int SlaveTargetElevation = 0, SlaveTargetAzimuth = 0;  // the last "V4" angles, x 50
    std::uint8_t SlaveIntegration = 0;                     // the last "VD" byte
};

}  // namespace sim
