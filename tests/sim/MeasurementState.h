// The measurement side of the simulated instrument: the definitions it received, the batch
// transfer in progress, the running measurement and its samples, calibrations, moving axes and
// the pair-mode commands. Read and written under Instrument::Mutex.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "sim/SimFrame.h"

namespace sim {

// Raw axis positions: [0] internal elevation and [1] external elevation (0.01 degree),
// [2] infrared elevation (0.01 degree), [3] azimuth (0.02 degree).
enum Axis { AxInternal = 0, AxExternal, AxInfrared, AxAzimuth };

struct MeasurementState {
    // ---- Definitions ("E9", "J9", "J7" with its bare frames, "F7")
    int RemoveCount = 0;
    std::int32_t Repetitions = 1;
    std::vector<Bytes> TransferFrames;  // the bare frames that followed "J7", in order
    int FramesExpected = 0;             // bare frames the instrument still waits for
    int DefinitionsAnnounced = 0;
    std::string TransferBatchName;
    std::vector<std::string> DefinitionNames;            // the list of "F7"
    std::string RunningBatch = "No Batch (single MDF)";  // batch name of the "F8" reply

    // ---- The measurement
    bool Slave = false;     // answers data packages as the slave of a pair
    bool PairMode = false;  // master of a pair: the status block carries the pair-mode settings
    std::uint8_t Termination = 0;
    bool StatusBlockPending = false;
    bool NewFilePending = false;
    int SampleIndex = 0;                       // samples sent since the start
    std::int32_t FirstSampleTime = 760000000;  // sample k is taken at FirstSampleTime + k
    std::uint16_t Contents = 0x0020;           // data blocks of every sample
    int EndAfterSamples = -1;  // the radiometer ends the measurement by itself after this many
    std::array<std::uint8_t, 14> ProductModes{3, 3, 0, 1, 0, 0, 0, 0, 0, 3, 0, 0, 3, 0};
    std::string MeasName = "MEASTEST";
    std::int32_t CurrentRepetition = 1;
    std::uint8_t CurrentDefinition = 0;
    std::uint8_t SettingsFlags = 0x10;  // UTC
    std::uint8_t ScanMode = 0;
    std::vector<float> SkyTipAngles{90.0f, 30.0f};
    std::vector<std::string> Retrievals{"LWP_TEST.RET", "IWV_TEST.RET"};
    std::vector<float> ProfileAngles;
    std::uint8_t SensorFlags = 0x03;  // receiver and environment blocks in each sample header
    std::uint8_t CalState = 0;        // calibration-state byte of each sample
    std::uint8_t SkyTipPoints = 2;    // tip points of the sky-tipping results ("C5")
    std::uint8_t CalTimesFlags = 0;
    std::uint8_t InfraredCount = 2;
    std::deque<Bytes> Scripted;             // packages sent before any generated one
    std::deque<std::int32_t> RequestWords;  // master request words, one per package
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
