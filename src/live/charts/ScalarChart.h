// The machinery that the live chart objects of the scalar products share (integrated water
// vapour IWVWin and liquid water path LWPWin): the hand-over fields, the main ring and the
// 24-hour ring, the block of samples not yet appended to the growing data file, the file period,
// the current-sample collection with its running mean, and the drawing of the main chart on the
// "Time Series" page and of the 24-hour strip. What tells the products apart (numbers, limits,
// formats, texts, controls) is one Scalar_Product_Kind each; IWVWindow and LWPWindow add only
// their own operations.
//
// Each object has two display threads: the main thread's thread stores each handed-over sample
// and draws the main chart, then wakes the 24-hour thread, which draws the strip from the 24-hour
// ring. A new sample costs one segment and one strip piece drawn in one synchronised call; full
// redraws are rendered off-screen on the display thread and copied in one synchronised call.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Sync.h"
#include "platform/Types.h"
#include "products/common/BatchAge.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/common/ZeroedArray.h"

namespace plat {
class Button;
class Canvas;
class CheckBox;
class ComboBox;
class Control;
class GroupBox;
class Image;
class Label;
class Panel;
class PaintBox;
}  // namespace plat
class Files;
class Radiometer;
class TLevel2Process;
class TForm1;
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

// One chart of a product on the main window (the main chart or the 24-hour chart): its group,
// its paint box and hidden image, its rain-flag strip and its "Normalize" box.
struct Scalar_Pane {
    plat::GroupBox* Group = nullptr;
    plat::PaintBox* Chart = nullptr;
    plat::Image* Hidden = nullptr;
    plat::PaintBox* Strip = nullptr;
    plat::Image* StripHidden = nullptr;
    plat::CheckBox* Normalize = nullptr;
};

// The controls of one product on the main window: the main chart with its read-outs and the
// 24-hour strip. Entries a product lacks are null.
struct Scalar_Controls {
    Scalar_Pane Main;
    Scalar_Pane Monitor;  // the 24-hour chart
    plat::ComboBox* Span = nullptr;
    plat::Panel *Time = nullptr, *Date = nullptr, *Samp = nullptr, *Value = nullptr, *Ret = nullptr,
                *Elev = nullptr, *Azi = nullptr, *Qual = nullptr, *Reas = nullptr, *Offset = nullptr;
    plat::Label* Actual = nullptr;
    plat::Label *Cursor24 = nullptr, *Cursor24b = nullptr;
};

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
    plat::Color Curve;
    const char* Value_Title;  // main value axis
    const char* Strip_Title;  // 24-hour strip
    int Span_Texts;           // text-table number of the strip caption for 3 hours
    int Reset_Text;           // question of the strip's reset button
    // The y-axis dialog: caption text, limit format, permitted range, least span, selector.
    int YAxis_Text;
    const char* YAxis_Format;
    float YAxis_Lowest, YAxis_Highest, YAxis_Span;
    int YAxis_Selector;
    // Slot of TForm1::CursorShown of the main chart's read-out; the strip's is the next.
    int Cursor_Slot;
    std::int32_t TForm1::*Strip_Hours;  // the main window's span of the strip
    Scalar_Controls (*Controls)(TForm1& form);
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

    // ---- Views
    std::int32_t WindowStart = 20000000, WindowEnd = 20020000;
    std::int32_t WindowStart24 = 20000000, WindowEnd24 = 20020000;
    float ValueMin = 0, ValueMax = 10, ValueMin24 = 0, ValueMax24 = 10;
    float FixedMin = 0, FixedMax = 10;
    std::int32_t AutoScale = 1;
    std::int32_t MonitorMouseX = -100, MonitorMouseY = -100;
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

    // ---- Charts (main thread)
    void draw_chart(int reset);
    void draw_monitor();
    void draw_time_axis(std::int32_t start, std::int32_t end);
    void draw_value_axis(float min, float max);
    // The value axis's ticks and labels on the main chart's or the strip's hidden canvas.
    void draw_value_ticks(plat::Canvas& c, float min, float max, bool monitor) const;
    // The ticks of a value axis with their labels, taken when the axis is drawn or noted for a
    // hidden page, and drawn onto a canvas of the chart's height.
    struct Value_Tick {
        float Value = 0;
        std::string Label;
    };
    std::vector<Value_Tick> Value_Tick_List(float min, float max, bool monitor) const;
    static void Paint_Value_Ticks(plat::Canvas& c, const std::vector<Value_Tick>& ticks, float min, float max,
                                  bool monitor);
    void draw_monitor_time_axis(std::int32_t start, std::int32_t end);
    void draw_monitor_value_axis(float min, float max);
    void options_changed();
    void set_time_range(int hours);
    void show_cursor_value(int x, int y);
    void show_monitor_cursor_value(int x, int y);
    void open_YAxis_scaling(int x, int y);
    // After the strip's reset question was answered yes.
    void reset_monitor();

    // The factor of the main value axis labels and read-out (IWV's wet delay: 6.5).
    virtual float Display_Factor() const { return 1.0f; }
    // Captions that follow the chart's display mode, set with each frame of the main chart.
    virtual void Show_Mode_Captions() {}
    // The main chart's value-axis title.
    virtual std::string Value_Title() const;
    virtual void Cursor_Text(float value, std::string& text) const;
    virtual void Monitor_Cursor_Text(float value, std::string& text) const;

    // Main value axis: step and first tick for the limits.
    void Value_Ticks(float min, float max, bool monitor, float& first, float& step) const;
    std::string Value_Label(float tick, bool monitor) const;
    // The range of the shown values min .. max (a full redraw) or of a first value.
    void Auto_Range(float lo, float hi, float& min, float& max) const;
    void First_Range(float v, bool monitor, float& min, float& max) const;
};

// The points of one full redraw of a chart and the rain flag of the sample that begins each
// piece of its strip ([i - 1]: the piece from point i - 1 to point i).
struct Redraw_Points {
    std::vector<plat::Point> Points;
    std::vector<std::uint8_t> Rain;
};

// The display thread of one chart of a scalar product (main chart or 24-hour strip).
class Scalar_Display_Thread : public live::Live_Display_Thread {
  public:
    // Named after the product: "Display_IWV_Samples_Thread", "Display_IWV24_Samples_Thread".
    Scalar_Display_Thread(Scalar_Chart& chart, bool monitor);

    // Copies of the chart's and strip's geometry and of its "Normalize" box.
    std::int32_t PanelWidth = 0, PanelHeight = 0, StripWidth = 0, StripHeight = 0;
    std::uint8_t NormalizeShown = 0;
    std::array<std::int32_t, 2> SegX{}, SegY{};

    // Steps (also run by tests that drive a thread's logic without starting it).
    void get_chart_geometry();
    void draw_new_sample();
    void redraw_window();

  protected:
    void Read_Geometry() override;
    void New_Sample() override;
    void Redraw_Panel() override;
    void Relayout() override;

  private:
    const Scalar_Pane& Pane(const Scalar_Controls& k) const { return monitor_ ? k.Monitor : k.Main; }
    // The axes of this thread's chart, redrawn around a copied or cleared plot, and its strip shown.
    void draw_axes(const Scalar_Controls& k);
    float Shown(std::int32_t index) const;
    std::int32_t X_Of(std::int32_t t) const;
    std::int32_t Y_Of(float v) const;
    void copy_chart_image(std::shared_ptr<const Redraw_Points> points, bool rendered);
    void draw_segment(std::uint8_t rain, std::uint8_t previous_flags);
    void clear_chart();
    void show_current_values();
    void after_store(bool restart);
    // The read-outs and the sample's state controls, in the main-thread call of the drawing.
    void Show_State();
    bool pending_restart_ = false;
    bool pending_state_ = false;

    Scalar_Chart& c_;
    bool monitor_;
    bool geometry_ = false;
    std::int32_t Last() const;
    std::int32_t Time_At(std::int32_t index) const;
    std::uint8_t Flags_At(std::int32_t index) const;
    plat::Bitmap chart_, strip_;
};

// The LWP offset of the master's level-2 thread in its read-out: blue while the correction is on,
// grey while it is off.
void Show_LWP_Offset(plat::Panel& panel, TLevel2Process& level2);

// The main window's controls of the IWV and LWP charts: their handlers, and the places of the
// read-out panels (after each layout of the "Time Series" page).
void Wire_Scalar_Chart_Controls(TForm1& form);
void Place_Scalar_Chart_Controls(TForm1& form);

// The display thread of one product object's main chart or, with Monitor, its 24-hour strip.
template <auto& Chart, bool Monitor>
class Scalar_Thread_Of : public Scalar_Display_Thread {
  public:
    Scalar_Thread_Of() : Scalar_Display_Thread(Chart, Monitor) {}
};
