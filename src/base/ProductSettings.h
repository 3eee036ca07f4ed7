// The settings of the live products and of the instruments that the exports and the file store
// read: averaging counts and running-mean lengths written into the export files, the cloud-base
// source that decides which files make a radiosonde-style set, the station the files name, and
// what the files tell of the instruments. The live objects, the radiometer object and the
// current-sample window keep and edit these fields themselves; each points its entries here at its
// own fields where it is defined or made, so the core reads the value in force without knowing
// them. Without them (a test of the core, a batch run) an entry reads its default.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

// A setting read through a pointer to the field that keeps it; its own default until pointed.
template <class T>
class Bound_Setting {
  public:
    template <class... Args>
    explicit Bound_Setting(Args&&... fallback) : fallback_(std::forward<Args>(fallback)...) {}
    Bound_Setting(const Bound_Setting&) = delete;
    Bound_Setting& operator=(const Bound_Setting&) = delete;

    const T& operator()() const { return field_ ? *field_ : fallback_; }
    // nullptr: back to the default.
    void Point(const T* field) { field_ = field; }
    bool Points_At(const T* field) const { return field_ == field; }

  private:
    T fallback_;
    const T* field_ = nullptr;
};

struct Live_Product_Settings {
    // Samples averaged into one stored sample.
    Bound_Setting<std::int32_t> TPC_Avg_Samples{1}, TPB_Avg_Samples{1}, HPC_Avg_Samples{1};
    Bound_Setting<std::int32_t> IRT_Avg_Samples{1}, ATN_Avg_Samples{1};
    Bound_Setting<std::int32_t> LWP_AveragingCount{1}, IWV_AveragingCount{1};
    // Running means ("shifting averages") of the charts.
    Bound_Setting<std::int32_t> LWP_MeanLength{1}, IWV_MeanLength{1}, ATN_MeanLength{1};
    Bound_Setting<std::int32_t> IRT_CS_Shift_Length{1}, MET_AvgWindow{1};
    Bound_Setting<std::int32_t> TPC_CSAveraging{0}, TPB_CSAveraging{0}, HPC_CSAveraging{0};
    // The infrared cloud base comes from a temperature profile, and liquid-water profiles are made.
    Bound_Setting<std::int32_t> IRT_ProfileSource{0};
    Bound_Setting<std::uint8_t> LPR_Present{0};
    // The station the ASCII files name, as the current-sample settings keep it.
    Bound_Setting<std::string> Station_Name{std::string()};
    Bound_Setting<std::int32_t> Station_Altitude{500};
};

// The one instance (safe to use during static initialisation).
Live_Product_Settings& Live_Products();

// What the export files tell of the instruments, as the radiometer object keeps it: the model
// names by model code, the firmware versions and GPS positions (master, slave), and whether a
// slave is connected.
struct Instrument_Settings {
    Bound_Setting<std::array<std::string, 20>> Model_Name;
    Bound_Setting<std::array<float, 2>> Firmware_Version{std::array<float, 2>{5.0f, 5.0f}};
    Bound_Setting<std::array<float, 2>> GPS_Latitude, GPS_Longitude;
    Bound_Setting<std::atomic<std::int32_t>> Slave_Connected{0};
    // The model type of the master and the slave (the noise limit of the LWP offset depends on it).
    Bound_Setting<std::array<std::int32_t, 2>> Radiometer_Type{std::array<std::int32_t, 2>{3, 0}};
};

Instrument_Settings& Instrument();
