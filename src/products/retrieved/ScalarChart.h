// The product side of the live chart objects of the scalar products (integrated water vapour
// IWVWin and liquid water path LWPWin): the hand-over fields, the main ring and the 24-hour ring,
// the block of samples not yet appended to the growing data file, the file period and the
// current-sample collection with its running mean. What tells the products apart (numbers, limits,
// formats) is one Scalar_Product_Kind each; IWVWindow and LWPWindow add only their own fields.
//
// Each object has two display threads: the main chart's thread stores each handed-over sample and
// hands it to the chart's display, then wakes the 24-hour thread, which hands the strip's step to
// its display. What is drawn is the application's (live/charts/ScalarChartDisplay.h).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "link/InstrumentEvents.h"
#include "platform/Sync.h"
#include "products/common/BatchAge.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/common/ZeroedArray.h"

class Files;
class Radiometer;
struct Column_Product_Samples;
class Scalar_Display_Thread;

namespace scalar {
constexpr int Ring_Size = 100000;
constexpr int Ring24_Size = 90000;
constexpr int Buffer_Size = 201;  // samples appended to the ".TMP" file at once
constexpr int CS_Capacity = 3000;
constexpr int Mean_Capacity = 600;

constexpr std::uint8_t Request_Redraw = 0x01;
constexpr std::uint8_t Request_New_Sample = 0x02;
constexpr std::uint8_t Request_Relayout = 0x04;

// The angle word: azimuth (0.1° steps) x 1000 + elevation, negated for a negative elevation.
float Azimuth_Of(float angle);
float Elevation_Of(float angle);
}  // namespace scalar

// What tells one scalar product from the other.
struct Scalar_Product_Kind {
    const char* Name;          // "IWV": thread names, file names
    const char* Routine;       // "IWVWindow --> IWVWindow::CS_write"
    std::int32_t Product_Bit;  // in RAD's new-file and new-measurement words
    int Tmp_Type;
    const char* Extension;  // ".IWV"
    std::int32_t File_Code;
    float Valid_Min, Valid_Max;
    int Gate_Mirror;  // index of the idle gate in TForm1::SyncEventState
    int Shift_Index;  // entry of TContFileGeneration::ShiftSamples
    void (Files::*Store)(std::int32_t*, const Column_Product_Samples&);
    float Radiometer::*Value;
    float Radiometer::*Angle;
    // LWP: whole-number limits, ranges 20 g/m2 around the values and no floor at zero; IWV:
    // limits 2 kg/m2 around the values, not below zero.
    bool Integer_Limits;
    // The products whose display the main chart's thread and the 24-hour thread hand their steps to.
    Product Main_Product, Day_Product;
};

class Scalar_Chart {
  public:
    explicit Scalar_Chart(const Scalar_Product_Kind& kind);
    virtual ~Scalar_Chart();
    Scalar_Chart(const Scalar_Chart&) = delete;
    Scalar_Chart& operator=(const Scalar_Chart&) = delete;

    const Scalar_Product_Kind& Kind;

    // ---- Hand-over (the value and the angle word are RAD's fields of the product)
    std::int32_t CurrentTime = 0;
    std::uint8_t CurrentRain = 0;
    std::int32_t AveragingCount = 1;    // level-2 results averaged into one handed-over sample
    std::int32_t Integration_Time = 1;  // seconds a handed-over sample stands for
    std::uint8_t Sample_Requests = 0;   // the package's marks carried with the sample
    std::int32_t RetrievalType = 0;     // 0 LR, 1 QR, 2 NN

    // ---- Display scheme
    std::uint8_t DispFlags = 0;
    std::uint8_t DispFlags24 = 0;
    plat::Event hStartDisp{false, false};
    plat::Event hStartDisp24{false, false};
    plat::Event hSyncDisp{true, true};
    plat::Event hSyncDisp24{true, true};  // the 24-hour thread's own gate; nobody waits on it
    Scalar_Display_Thread* DispThread = nullptr;
    Scalar_Display_Thread* MonitorThread = nullptr;
    // Held while a sample is stored and while the main window closes the file period.
    plat::CriticalSection Period_Lock;

    // ---- One ring of samples, read through two views: the main chart's (LastIndex, reaching
    // Ring_Size samples back) and the 24-hour strip's (LastIndex24, reaching Ring24_Size back).
    // Each view counts its samples from its own reset (a restart of the measurement, the strip's
    // reset button); sample i of a view lies in slot (i + the view's offset) mod Ring_Size. The
    // ring takes its slots in turn whatever a view does, so a view's reset overwrites nothing
    // the other still shows.
    std::atomic<std::int32_t> LastIndex{-1};
    std::atomic<std::int32_t> LastIndex24{-1};
    std::atomic<std::int32_t> Offset{0}, Offset24{0};
    std::int32_t Next_Slot = 0;  // the slot the next sample takes (storing thread)
    std::size_t Slot(std::int32_t index, bool day) const {
        const std::int32_t offset = (day ? Offset24 : Offset).load();
        return static_cast<std::size_t>((index % scalar::Ring_Size + offset) % scalar::Ring_Size);
    }
    // Empties both views and starts the ring again at its first slot.
    void Clear_Rings();
    live::Zeroed_Array<std::int32_t> TimeRing;
    // The angle code of a sample goes to the data file; the ring keeps the sine of its elevation,
    // all that the charts read of it.
    live::Zeroed_Array<float> ValueRing, SinElevRing;
    live::Zeroed_Array<std::uint8_t> RainRing;

    // ---- Data-file block and file period
    std::string FileBaseName;
    std::uint8_t File_Name_Set = 0;
    std::int32_t PeriodIndex = -1;  // samples in the open period minus one; -1 none open
    std::int32_t TmpIndex = -1;     // newest buffered sample; -1 empty
    live::Batch_Age Staged_Age;     // of the staged batch
    live::Zeroed_Array<std::int32_t> TmpTime;
    live::Zeroed_Array<float> TmpValue, TmpAngle;
    live::Zeroed_Array<std::uint8_t> TmpRain;

    // ---- Current-sample file and its running mean
    std::int32_t CSInterval = 10;  // minutes as chosen (configuration file)
    std::int32_t CSEnabled = 1;    // (configuration file)
    std::int32_t CSIntervalInUse = 10;
    std::int32_t MeanLength = 1;
    std::int32_t NextCSTime = 0;
    std::int32_t CSCount = 0;
    live::Zeroed_Array<std::int32_t> CSTime;
    live::Zeroed_Array<float> CSValue, CSAngle;
    live::Zeroed_Array<std::uint8_t> CSRain;
    std::array<float, scalar::Mean_Capacity> MeanHistory{};
    float MeanSum = 0;
    std::int32_t MeanPos = 0, MeanFilling = 1;

    // ---- The handed-over sample passed the check (set by Store_Sample)
    std::uint8_t SampleValid = 0;

    // ---- Counters of the road
    std::atomic<std::int32_t> Samples_Stored{0};
    std::atomic<std::int32_t> Samples_Rejected{0};
    std::atomic<std::int32_t> CS_Files_Written{0};
    std::atomic<std::int32_t> CS_Dropped{0};  // samples beyond one interval's capacity

    // ---- Storing (display thread)
    static bool Value_Valid(const Scalar_Product_Kind& kind, std::int32_t time, float value);
    // Takes the handed-over sample: new file period, block append, rings, current sample. True
    // when the sample began a new measurement.
    bool Store_Sample();
    void Begin_File_Period();
    void Append_Block();
    // Closes the open period (block appended, ".TMP" renamed); a closed period is left alone.
    void Close_File_Period();
    // The measurement start: the next sample opens a new period.
    void New_File_Period();
    void reset_file_counters();
    float running_mean(float value);
    void CS_write(const std::string& fileName);

    // Starts both display threads (once each); ending waits for them.
    virtual void Start_Display();
    void Stop_Display(std::uint32_t timeout_ms);
};

// The display thread of one chart of a scalar product (main chart or 24-hour strip). The main
// chart's thread stores each sample, hands it to the chart's display and wakes the 24-hour thread;
// the 24-hour thread only hands the strip its step.
class Scalar_Display_Thread : public live::Live_Display_Thread {
  public:
    // Named after the product: "Display_IWV_Samples_Thread", "Display_IWV24_Samples_Thread".
    Scalar_Display_Thread(Scalar_Chart& chart, bool monitor);

  protected:
    void Read_Geometry() override;
    void New_Sample() override;
    void Redraw_Panel() override;
    void Relayout() override;

  private:
    Product Shown_Product() const { return monitor_ ? c_.Kind.Day_Product : c_.Kind.Main_Product; }
    Scalar_Chart& c_;
    bool monitor_;
};

// The display thread of one product object's main chart or, with Monitor, its 24-hour strip.
template <auto& Chart, bool Monitor>
class Scalar_Thread_Of : public Scalar_Display_Thread {
  public:
    Scalar_Thread_Of() : Scalar_Display_Thread(Chart, Monitor) {}
};
