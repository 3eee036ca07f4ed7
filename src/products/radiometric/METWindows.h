// The live surface-sensor object METWin: pressure, temperature, relative humidity and, on
// instruments with wind sensors, wind speed and direction of the master radiometer. The level-2
// thread hands it one averaged sample at a time through the request byte, the wake event and the
// idle gate of the live display scheme; its display thread TDispMET keeps the main ring (the
// "Surface Sensors" charts), the 24-hour ring (drawn by TDispMET24), the block of samples not yet
// appended to the growing MET file and the current-sample buffer of CS.MET.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Sync.h"
#include "products/common/BatchAge.h"
#include "products/common/LiveSampleFields.h"
#include "products/common/ZeroedArray.h"

class TDispMET;
class TDispMET24;

// Table sizes and bits of the object; every count that indexes them is checked against them.
namespace met {
constexpr int Quantities = 5;  // 0 pressure (mbar), 1 temperature (K), 2 humidity (%), 3 wind
                               // speed (km/h), 4 wind direction (degrees)
constexpr int Ring_Size = 100000;
constexpr int Ring24_Size = 90000;
constexpr int Block = 100;  // samples appended to MET.TMP at once
constexpr int CS_Capacity = 3000;
constexpr int Avg_Capacity = 600;

constexpr std::uint8_t Request_Redraw = 0x01;
constexpr std::uint8_t Request_New_Sample = 0x02;
constexpr std::uint8_t Request_Relayout = 0x04;

// The meteorology bit of RAD's contents, new-file and display-restart words.
constexpr std::int32_t Product_Bit = 0x1000;

// Wind speed and direction are present when bits 0 and 1 of the sensor byte are both set.
inline bool Has_Wind(std::uint8_t config) {
    return (config & 0x03) == 0x03;
}
inline int Quantities_Of(std::uint8_t config) {
    return Has_Wind(config) ? 5 : 3;
}
}  // namespace met

// The stored samples (time, rain flag, five values) behind one or two rings: storage number n
// lives in slot n mod capacity. Count is the number of the next sample to be stored.
struct Met_Samples {
    explicit Met_Samples(int capacity);
    int Capacity;
    live::Zeroed_Array<std::int32_t> Time;
    live::Zeroed_Array<std::uint8_t> Rain;
    live::Zeroed_Array<float> Value;  // quantity q of slot s at q * Capacity + s
    std::int64_t Count = 0;
};

// A ring of samples (time, rain flag, five values), from which five charts are drawn (their
// window and value ranges are the display's, live/radiometric/METChart.h). Last is the newest running number
// (-1: empty, which a reset stores); running number k is storage number Base + k of the stored samples. A
// ring keeps samples of its own, or follows another ring whose samples are stored at least as long (the
// 24-hour ring follows the main ring: its day is the newest part of the main ring's samples, and a ring of
// its own would hold each of them twice). Each ring keeps its own running numbers and reset.
struct Met_Ring {
    explicit Met_Ring(int capacity);
    // A ring of capacity (at most the other's) whose samples are stored with the other ring's.
    Met_Ring(int capacity, Met_Ring& stored_with);
    Met_Ring(const Met_Ring&) = delete;
    Met_Ring& operator=(const Met_Ring&) = delete;
    int Capacity;

  private:
    std::shared_ptr<Met_Samples> samples_;

  public:
    std::int32_t* const Time;
    std::uint8_t* const Rain;
    std::atomic<std::int32_t> Last{-1};
    std::int64_t Base = 0;  // storage number of running number 0, set as the ring takes it

    std::size_t Slot(std::int32_t k) const {
        return static_cast<std::size_t>((Base + k) % samples_->Capacity);
    }
    // The memory the stored samples take now (the pages written so far).
    std::size_t Resident_Bytes() const;
    // Lowest running number still held.
    std::int32_t Oldest() const;
    float Value_At(int q, std::int32_t k) const {
        return samples_->Value[static_cast<std::size_t>(q) * samples_->Capacity + Slot(k)];
    }
    // Stores the sample behind Last, then publishes it.
    void Push(std::int32_t time, std::uint8_t rain, const float* values);
    // Takes the sample the ring it is stored with has just pushed as its own newest (the two
    // rings then take every sample together).
    void Take_Newest();

  private:
    std::int32_t Begin_Next();  // the next running number, setting Base when the ring was empty
};

class METWindows : public Latest_Sample_Stamp,
                   public Met_Sample,
                   public File_Period_Markers,
                   public Product_Averaging {
  public:
    METWindows();
    ~METWindows();
    METWindows(const METWindows&) = delete;
    METWindows& operator=(const METWindows&) = delete;

    // Current-sample file: interval in minutes as chosen in the settings, and whether the file
    // is written (both kept in the configuration file).
    std::int32_t CSInterval = 10;
    std::int32_t CSEnabled = 1;

    // ---- Live display scheme
    std::uint8_t DispFlags = 0;  // met::Request_* bits of TDispMET
    plat::Event hStartDispMET{false, false};
    plat::Event hSyncDispMET{true, true};
    std::uint8_t DispFlags24 = 0;  // the same for the 24-hour monitor thread
    plat::Event hStartDispMET24{false, false};
    plat::Event hSyncDispMET24{true, true};  // the monitor thread's own gate (nobody waits on it)
    TDispMET* DispMETThread = nullptr;
    TDispMET24* DispMET24Thread = nullptr;
    // Held by the new-sample step while it stores and by the closing of the file period, so that
    // a sample arriving during the closing waits instead of being lost.
    plat::CriticalSection Period_Lock;

    // ---- The delivered (averaged) sample, written by the level-2 thread at the open gate
    std::int32_t SampleTime = 0;
    std::uint8_t SampleRain = 0;
    std::uint8_t SensorConfig = 0;
    std::array<float, met::Quantities> SampleValue{};
    // New-file and restart requests taken with the delivered sample.
    static constexpr std::uint8_t Take_New_File = 0x01, Take_Restart = 0x02;
    std::uint8_t Sample_Requests = 0;
    std::uint8_t SampleAccepted = 0;

    // ---- Rings
    Met_Ring Ring{met::Ring_Size};
    Met_Ring Ring24{met::Ring24_Size, Ring};

    // ---- Data-file period and the block not yet appended to MET.TMP
    std::string File_Base;    // RAD's file-name base, copied by the level-2 thread
    std::string METFileName;  // base name of the open period
    std::uint8_t File_Name_Set = 0;
    std::int32_t FileLast = -1;  // samples in the open period minus one; -1 none open
    std::int32_t TmpLast = -1;   // newest sample of the block; -1 empty
    live::Batch_Age Staged_Age;  // of the staged batch
    std::uint8_t Block_Config = 0;
    live::Zeroed_Array<std::int32_t> TmpTime;  // [Block]
    live::Zeroed_Array<std::uint8_t> TmpRain;  // [Block]
    live::Zeroed_Array<float> TmpValue;        // [Quantities * Block]

    // ---- Current-sample file CS.MET and its moving average
    std::int32_t CSPeriod = 10;  // minutes in effect (CSInterval when the settings are applied)
    std::int32_t CSNextTime = 0;
    std::int32_t CSCount = 0;
    std::int32_t AvgWindow = 1, AvgPos = 0, AvgFilling = 1;
    std::array<float, met::Quantities> AvgSum{};
    live::Zeroed_Array<float> AvgHistory;  // [Quantities * Avg_Capacity]
    live::Zeroed_Array<std::int32_t> CSTime;
    live::Zeroed_Array<std::uint8_t> CSRain;
    live::Zeroed_Array<float> CSValue;  // [Quantities * CS_Capacity]

    // ---- Counters of the road
    std::atomic<std::int32_t> Samples_Stored{0};
    std::atomic<std::int32_t> Samples_Rejected{0};
    std::atomic<std::int32_t> CS_Files_Written{0};
    std::atomic<std::int32_t> CS_Dropped{0};  // samples beyond one interval's capacity
    // Appends and renames of MET.TMP that could not be done: their samples wait in the file
    // store and go first into the next append or rename.
    std::atomic<std::int32_t> Appends_Waiting{0};
    std::atomic<std::int32_t> Renames_Failed{0};

    // The plausibility test of a delivered sample (bounds included): time 200,000,000 ..
    // 2,000,000,000 s, rain 0 or 1, pressure and temperature -100 .. 5000, humidity -100 .. 200.
    static bool sample_plausible(std::int32_t time, std::uint8_t rain, const float* values);

    // Stores the delivered sample: the file period and the block, the rings, the current-sample
    // buffer. Runs on the display thread under Period_Lock.
    void Store_Sample(std::uint8_t requests);
    // Opens a file period named after File_Base and the sample time (unless replayed).
    void Begin_File_Period();
    // Appends the block to MET.TMP; a block the store could not write is counted and waits there.
    void Append_Block();
    // Closes the open period: the block appended, MET.TMP given its final name.
    void Close_File_Period();

    // Current sample: the moving average, the buffer, the period check and the file.
    void update_moving_average(const float* input, float* output);
    void Current_Sample_Step();
    void CS_write(const std::string& fileName);
    void reset_file_counters();

    // Starts both display threads (once) and ends them; ending waits for them.
    void Start_Display();
    void Stop_Display(std::uint32_t timeout_ms);
};

extern METWindows METWin;
