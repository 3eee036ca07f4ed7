// The live attenuation object ATNWin: the attenuation of every channel (dB) that the level-2
// thread delivers, kept in a history ring for the "Attenuation" page (one panel per channel, a
// page of spectrum channels at a time), staged in batches of 30 for the growing ATN and ATS
// files, accumulated for the current-sample file CS.ATN, and handed to the display thread
// TDispATN through the request byte, the wake event and the idle gate of the live display scheme.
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

class TDispATN;
namespace plat {
class Image;
class Label;
class PaintBox;
class Panel;
}  // namespace plat

// Table sizes of the object; every count that indexes them is checked against them.
namespace atn {
constexpr int Max_Channels = 28;                       // channels of a sample, one panel each
constexpr int Value_Rows = Max_Channels + 1;           // channel values plus the angle word
constexpr int Max_Spectrum = 99;                       // spectrum channels kept (ring, files, CS)
constexpr int Spectrum_Rows = Max_Spectrum + 1;        // spectrum values plus the angle word
constexpr int History_Size = 50000;                    // samples of the history ring
constexpr int Spectrum_History_Size = 10000;           // samples of the spectrum history ring
constexpr int Batch = 30;                              // records appended to a ".TMP" file at once
constexpr int CS_Capacity = 3000;                      // samples of one current-sample interval
constexpr int CS_Rows = Spectrum_Rows;                 // channel (or spectrum) means plus the angle
constexpr int Shift_Capacity = 600;                    // longest shifting average
constexpr float Tau_Factor = 0.2302585f;               // ln 10 / 10: dB to optical depth
constexpr std::int32_t First_Sample_Time = 200000000;  // plausible sample times
constexpr std::int32_t Last_Sample_Time = 2000000000;
constexpr float Value_Limit = 1000;  // dB: a larger attenuation is not plausible

// Request bits of DispFlags.
constexpr std::uint8_t Request_New_Sample = 0x02;
constexpr std::uint8_t Request_Relayout = 0x04;
constexpr std::uint8_t Request_Redraw = 0x08;

// The attenuation bit of RAD's new-file and display-restart words.
constexpr std::int32_t Product_Bit = 0x04;
}  // namespace atn

class ATNWindow : public File_Period_Markers, public Product_Averaging {
  public:
    ATNWindow();
    ~ATNWindow();
    ATNWindow(const ATNWindow&) = delete;
    ATNWindow& operator=(const ATNWindow&) = delete;

    // The spectrum sample store of the connection (1,000,000 entries, allocated once).
    live::Zeroed_Array<float> SPC_Store;
    std::uint8_t SPC_Store_Allocated = 0;

    // Current-sample file: interval in minutes as chosen in the settings, and whether the file
    // is written (configuration file).
    std::int32_t CSInterval = 10;
    std::int32_t CSEnabled = 0;

    // Channel panels of the time series: factors of the "Attenuation" page set by the layout.
    float ScaleX = 1, ScaleY = 1;
    std::int32_t SampleCount = 0;       // samples in the history (LastIndex + 1, at most the ring)
    std::uint8_t ShowOpticalDepth = 0;  // the texts show optical depth instead of dB (TauMode)
    float DbToTau = atn::Tau_Factor;

    // ---- Live display scheme
    std::uint8_t DispFlags = 0;
    std::uint8_t Sample_Requests = 0;  // the package's marks carried with the sample
    plat::Event hStartDispATN{false, false};
    plat::Event hSyncDispATN{true, true};
    TDispATN* DispThread = nullptr;  // started with the master's threads
    // Held by the new-sample step while it stores and by the storing sweep of all file periods,
    // so that a sample arriving during the sweep waits instead of being lost.
    plat::CriticalSection Period_Lock;

    // ---- The delivered sample (written by the level-2 thread while the gate is open):
    //      n attenuations in dB, then the angle word; its rain flag byte and time. The spectrum
    //      values come in RAD.Avg_Spectrum_Attenuation.
    std::array<float, atn::Value_Rows> CurrentSample{};
    std::uint8_t CurrentRain = 0;
    std::int32_t CurrentTime = 0;
    std::int32_t RetrievalType = 0;  // 0 "LR", 1 "QR", 2 "NN", 3 "TMR"
    std::uint8_t SampleValid = 0;
    // Copies taken when the sample is stored: what the panels, read-outs, spectrum window and
    // the tracking table show.
    std::array<float, atn::Value_Rows> ShownATN{};
    std::array<float, atn::Spectrum_Rows> ShownATS{};

    // ---- File period
    std::string FileBaseName;        // base name of the open period
    std::uint8_t File_Name_Set = 0;  // FileBaseName and the final names belong to the open period
    std::uint8_t Spectrum_In_Period = 0;
    std::int32_t PeriodIndex = -1;             // samples in the open period minus one; -1 none open
    std::int32_t TmpIndexATN = -1;             // last staged ATN record, -1 .. 29
    std::int32_t TmpIndexATS = -1;             // last staged ATS record, -1 .. 29
    live::Batch_Age Staged_Age;                // of the staged batch
    live::Zeroed_Array<std::int32_t> TmpTime;  // [Batch]
    live::Zeroed_Array<std::uint8_t> TmpRain;  // [Batch]
    live::Zeroed_Array<float> TmpATN;          // [Value_Rows * Batch], channel k of record j at k * 30 + j
    live::Zeroed_Array<float> TmpATS;          // [Spectrum_Rows * Batch]
    std::array<float, 30> FileMinATN{}, FileMaxATN{};   // running extremes of ATN.TMP
    std::array<float, 100> FileMinATS{}, FileMaxATS{};  // and of ATS.TMP

    // ---- History (ring slot = LastIndex mod ring size)
    std::int32_t LastIndex = -1;
    live::Zeroed_Array<std::int32_t> TimeRing;  // [History_Size]
    live::Zeroed_Array<std::uint8_t> RainRing;  // [History_Size]
    live::Zeroed_Array<float> ATNRing;          // [Value_Rows * History_Size], channel k at k * 50,000
    live::Zeroed_Array<float> ATSRing;          // [Spectrum_Rows * Spectrum_History_Size]

    // ---- Current-sample file CS.ATN
    std::int32_t CS_Interval_Used = 10;  // minutes in effect (copied from CSInterval on apply)
    std::int32_t MeanLength = 1;         // shifting-average length in samples
    std::int32_t NextCSTime = 0;
    std::int32_t CSCount = 0;
    std::int32_t CS_Dropped = 0;              // samples beyond the capacity of one interval
    live::Zeroed_Array<std::int32_t> CSTime;  // [CS_Capacity]
    live::Zeroed_Array<std::uint8_t> CSRain;  // [CS_Capacity]
    live::Zeroed_Array<float> CSValues;       // [CS_Rows * CS_Capacity], channel k at k * 3,000
    std::int32_t MeanPos = 0, MeanFilling = 1;
    live::Zeroed_Array<float> MeanSum;      // [CS_Rows]
    live::Zeroed_Array<float> MeanHistory;  // [CS_Rows * Shift_Capacity], channel k at k * 600
    live::Zeroed_Array<float> MeanLast;     // [CS_Rows] the last output of each channel

    // ---- View (changed by the main thread's handlers and by the display thread)
    std::int32_t WindowStart = 0, WindowEnd = 1000;
    std::int32_t SpectrumPage = 0;
    std::array<float, 30> ValueMin{}, ValueMax{};
    std::int32_t ColumnsUsed = 0;
    // The channel panels bound by layout_panels: panel k of the page (A1 = 0 .. D7 = 27), except
    // that the last channel takes the bottom panel of its column (PanelPosition gives the panel,
    // and so its off-screen surface 55 + PanelPosition).
    std::array<plat::PaintBox*, atn::Max_Channels> ChannelPB{};
    std::array<plat::Image*, atn::Max_Channels> ChannelImage{};
    std::array<plat::Label*, atn::Max_Channels> CursorPanel{};
    std::array<plat::Panel*, atn::Max_Channels> ValuePanel{};
    std::array<std::int32_t, atn::Max_Channels> PanelPosition{};

    // The frames and axes of a layout done while the page is hidden wait for the page: the view
    // they show is kept here and drawn when the page is shown, a quicklook reads a panel, or a
    // sample draws on the panels (draw_missed_frames), so that the pictures are those the
    // layout would have left.
    struct Frames_View {
        std::int32_t Reset = 0, WindowStart = 0, WindowEnd = 0, Channels = 0, Columns = 0;
        float Factor = 1;  // of the axis labels (dB or optical depth)
        std::array<float, atn::Max_Channels> Low{}, High{}, Frequency{};
    };
    std::uint8_t FramesMissed = 0;
    Frames_View MissedFrames;

    // ---- Spectrum window (the attenuation spectrum): channel lists and the values handed over
    std::int32_t SpecATNCount = 0, SpecATSCount = 0;
    std::array<std::int32_t, 30> SpecATNChannel{};
    std::array<std::int32_t, atn::Max_Spectrum> SpecATSChannel{};
    std::array<float, 30> SpecATNValue{}, SpecATNFreq{};
    std::array<float, atn::Max_Spectrum> SpecATSValue{}, SpecATSFreq{};

    // ---- Counters of the road (visible in the event status)
    std::atomic<std::int32_t> Samples_Stored{0};
    std::atomic<std::int32_t> Samples_Rejected{0};
    std::atomic<std::int32_t> CS_Files_Written{0};

    // Channels and spectrum channels of the running measurement, brought into the tables
    // (0 when the count does not fit).
    static int Channels();
    static int Spectrum_Count();
    // Whether the spectrum channel set is derived and kept (SpectrumNeeded), and whether the
    // current-sample file carries it instead of the channels (Interpolate_Spectrum).
    static bool Spectrum_Needed();
    static bool Interpolate_Spectrum();
    // The plausibility test of a delivered sample: time within 200,000,000 .. 2,000,000,000 s
    // and every value a number within -1000 .. 1000 dB.
    static bool Sample_Is_Valid(std::int32_t time, const float* values, int channels);

    // A new measurement starts: no period is open and nothing is staged.
    void New_File_Period();
    // Opens a file period: its base name from RAD's and the sample time (unless replayed), the
    // final names of ATN and ATS in the data directory, empty staging.
    void Begin_File_Period();
    // Appends the staged records to ATN.TMP (and ATS.TMP) and empties the staging.
    void Append_Staged();
    // Closes the open period: the staged records appended, the temporary files given their
    // final names. A closed period is left alone.
    void Close_File_Period();
    // Accumulates the stored sample for CS.ATN and writes the file at the end of an interval.
    void Accumulate_Current_Sample();
    void reset_file_counters();
    // Shifting average of m channel values (non-numbers hold the channel's last mean).
    void running_mean(const float* input, float* output, int m);
    void CS_write(const std::string& fileName);

    void Start_Display();
    void Stop_Display(std::uint32_t timeout_ms);

    // ---- The "Attenuation" page (main thread, ATNPanels.cpp)
    // Lays out the panels for the channel count, binds them, frames every panel and draws the
    // time axis; with reset the window becomes 0 .. the chosen span and every range 0 .. 50.
    void layout_panels(int reset);
    void draw_panel_frame(int k, int reset);
    // Draws the frames and axes of the last layout done while the page was hidden (nothing when
    // none is missed), with the view that layout saw.
    void draw_missed_frames();
    void draw_value_axis(float lo, float hi, int k);
    void draw_time_axis(std::int32_t start, std::int32_t end);
    // The same with the labels' factor and the channel's frequency given, and the time axis of
    // the given columns, leaving the window as it is.
    void draw_value_axis(float lo, float hi, int k, float factor, float frequency);
    void draw_time_axes(std::int32_t start, std::int32_t end, int columns);
    // The span chosen in ATNCB (also after the dB / Tau switch): the window ends a tenth of the
    // span after the newest sample, or starts at the oldest sample kept; redrawn by the thread.
    void options_changed();
    // The previous and next page of panels (page 0 the channels, then the spectrum channels n
    // at a time).
    void scroll_up();
    void scroll_down();
    // Read-out of the spectrum window under the pointer.
    void show_cursor_value(int x, int y);
    // The spectrum window's frequency limits fitted to the channel frequencies (limits holding no
    // channel move to them), its channel lists rebuilt and its frequency axis drawn.
    void fit_spectrum_window();
    // The same for the running measurement, with the limits written into their edits.
    void setup_spectrum_window();
    // The current values and frequencies of the listed channels (and spectrum channels) into the
    // spectrum window's points.
    void fill_spectrum_points();
    // After new limits of the spectrum window: fitted limits and lists, the value axis and the
    // current sample drawn again (nothing without channels in the window or before a sample).
    void rescale_spectrum();
    // Plot height of every panel: that of the first, less the time-axis band that the single
    // panel of one channel holds inside its height.
    int Plot_Height() const;
    // The value of channel k on the current page at history sample i, and its newest value.
    float History_Value(int k, std::int32_t i) const;
    float Current_Value(int k) const;
    float Panel_Frequency(int k) const;
    // The oldest history sample of the window, searching back from the newest.
    std::int32_t Oldest_In_Window(std::int32_t newest) const;
};

extern ATNWindow ATNWin;
