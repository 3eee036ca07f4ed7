// The simulated instrument: its identity, clock, line mode, configuration reply and the state
// that the two-letter commands change, and the replies it gives to them.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sim/AbsoluteCalibrationRun.h"
#include "sim/CalibrationRecord.h"
#include "sim/DiagnosticsState.h"
#include "sim/FileDisk.h"
#include "sim/MeasurementState.h"
#include "sim/SimClock.h"
#include "sim/SimFrame.h"
#include "sim/SunScan.h"

namespace sim {

// Models whose absolute calibration takes the ambient-target temperature from the operator.
bool TakesAmbientTemperature(int model);

enum class LineMode { TwoWire, SixWire };

// Everything the configuration reply ("B2") reports, in the instrument's own units.
struct ConfigReply {
    int Model = 3;
    int CalibrationState = 1;  // 0 not calibrated, 1 calibrated, 2 file corrupted
    int IRR2Fitted = 0;
    int IRRFitted = 0;  // an IR radiometer with its own stepper
    int IRRCoupling = 0;
    int RTC = 1;
    int Receivers = 3;  // bit 0 receiver 1, bit 1 receiver 2
    std::string Customer = "STATION-7";
    int CustomerLength = -1;  // the length byte sent; -1: the text's length + 1 (with its zero)
    int Version = 842;        // software version x 100
    int SubVersion = 1;
    int GPSStatus = 0;
    std::int32_t SyncTime = 0;
    std::int32_t GPSFixTime = 0;
    float Longitude = 7.25f;
    float Latitude = 50.5f;
    int MainController = 1;
    int Stepper = 1;
    int IRRStatus = 1;
    int AzimuthPositioner = 0;
    int CalStepper = 1;  // sent only by models with an external elevation drive
    int IRRStepper = 1;
    int MetStation = 0;
    double Rec1Temp = 303.15, Rec2Temp = 303.25, TargetTemp = 295.5;
    int SecondTarget = 0;
    double Target2Temp = 296.0;
    double Rec1Stability = 0.012, Rec2Stability = 0.034;
    std::uint32_t HKDStatus = 0x05000000;
    double AirTemp = 288.15, Pressure = 1013.0, Humidity = 55.5, WindSpeed = 12.3, WindDirection = 225.0;
    std::int32_t FlashFree = 500000;
    double Elevation = 90.0, IRRElevation = 45.0, Azimuth = 180.0;
    std::array<std::uint8_t, 22> SystemBlock{0,  1, 0, 1, 0, 1, 1,  0, 0, 1, 0,
                                             30, 0, 0, 0, 0, 0, 20, 3, 0, 1, 0};
    std::array<int, 7> ShiftsMHz{0, 125, -250, 0, 0, 0, 1000};
    std::vector<double> Rec1, Rec2;  // channel frequencies, GHz
    std::vector<double> IRWavelengths{10.5};
    std::vector<double> Spectrum;  // spectrometer channel frequencies, GHz
    int SpectrumSplit = 0;
};

// The channel frequencies of a model code (the instrument's own list), GHz.
void ModelChannels(int model, std::vector<double>& rec1, std::vector<double>& rec2);
// Models with a second, external elevation drive report their calibration stepper too.
bool HasExternalElevation(int model);

// Seconds since 2001-01-01 00:00:00 of the host's UTC clock.
std::int32_t HostSeconds2001();

// A command the instrument received, with the time it arrived.
struct ReceivedCommand {
    std::string Letters;
    Bytes Payload;  // letters included
};

class Instrument {
  public:
    explicit Instrument(int model = 3, LineMode mode = LineMode::TwoWire);

    // All members below are read and written under Mutex by the engines and the tests.
    mutable std::recursive_mutex Mutex;

    LineMode Mode;
    int PowerOnBaud = 9600;  // the six-wire line's rate until the host programs another
    int ProgrammedBaud = 0;  // 0: not programmed since power-on
    // The clock the instrument keeps time by: the host's unless a test hands it its own.
    std::shared_ptr<const SimClock> Clock = std::make_shared<SystemClock>();
    std::int64_t ClockOffset = 0;  // instrument clock minus Clock, seconds
    ConfigReply Config;
    int OperationMode = 0;
    std::int32_t MeasurementInfo = 0;
    int Role = -1, HasSlave = -1;  // from "T5"
    int Recovery = 1;
    bool ExternalAzimuth = false;
    bool FileDumping = false;
    int ConfigReloads = 0, Reboots = 0;  // "D6", "J4" (SystemCommands.cpp)
    int LocalAzimuthEnabled = 1;         // "D1"
    int GPSValid = 1;
    float GPSLatitude = 47.5f, GPSLongitude = -8.25f;
    std::uint8_t AzimuthStatus = 0x29;
    std::array<std::int32_t, 4> AzimuthValues{1000, -2000, 30, -40};
    int AzimuthTarget = -1;  // raw "HB" value
    int BeamTarget = 0;      // raw "H1" value
    int Heater = -1;
    std::array<float, 10> SensorVolts{0, 1.5f, 2.0f, 2.5f, 0.5f, 3.0f, 0.01f, 2.75f, 1.25f, 0.75f};
    std::deque<Bytes> Spooler;  // pending "I8" messages (reply payloads)
    std::vector<ReceivedCommand> Commands;
    bool KeepCommands = true;  // off: Commands stays empty (a long run keeps no record)
    MeasurementState Meas;     // the measurement side (MeasurementCommands.cpp)
    DiagnosticsState Diag;     // diagnostics and calibration commands (DiagnosticsCommands.cpp)
    // The calibration file ("L5", sent when Config.CalibrationState is 1) and the latest results
    // ("L6"), CalibrationRecord.cpp.
    CalibrationRecord StoredCalibration, NewCalibration;
    AbsoluteCalibrationRun AbsCalRun;  // the procedure behind "K6", "IA" and "L1"
    SunScanState SunScan;              // the azimuth scan across the Sun (SunScan.cpp)

    // The instrument clock as seconds since 2001-01-01 00:00:00.
    std::int32_t ClockSeconds() const;
    // Times the instrument by the clock (under Mutex).
    void UseClock(std::shared_ptr<const SimClock> clock);
    // The configuration reply record as the instrument sends it.
    Bytes ConfigurationRecord() const;
    // The radiometer PC's disk for the serial file commands (off until given a folder).
    FileDisk Disk;
    // Handles one received command payload; the reply payload when the command has one.
    std::optional<Bytes> Handle(const Bytes& payload);
    // Whether the line refuses a frame of these letters now (the file disk's dropped line).
    bool Refuses(const std::string& letters);
    // The measurement commands, the bare frames of a batch transfer (cmd empty), and the data
    // package of a sample; nullopt when the command has no reply or is not one of them.
    std::optional<Bytes> HandleMeasurement(const std::string& cmd, const Bytes& payload);
    // Monitoring, noise diodes and switching, sensor calibration, shifts, customer code,
    // absolute calibration and dew blower; nullopt when the command has no reply or is not one.
    std::optional<Bytes> HandleDiagnostics(const std::string& cmd, const Bytes& payload);
    // The radiometer PC's own commands: its GPS clock's time, the configuration reload, the
    // software's end and the internal azimuth positioner's switch (SystemCommands.cpp).
    std::optional<Bytes> HandleSystem(const std::string& cmd, const Bytes& payload);
    // The values of the group status at the instrument's clock: with the changing scene its
    // values, a sound receiver's status word and its rain, else the configuration's and rain.
    ConfigReply Status_Now(bool& raining) const;
    // Letters of the commands received so far, in order ("D5 B2 C6 T5 V3").
    std::string CommandLetters() const;
    // The payloads received with the given letters.
    std::vector<Bytes> Received(const std::string& letters) const;
    // The payload of the last command received (empty when none).
    Bytes LastPayload() const;
    // A power cycle: clock, programmed rate, pending messages and roles are lost.
    void Restart();
};

}  // namespace sim
