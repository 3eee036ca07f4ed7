// The live brightness-temperature object BRTWin: the newest averaged samples of the master
// radiometer, kept in a history for the "BTs" page, staged in batches for the growing BRT, SPC
// and ALN files, accumulated for the current-sample file CS.BRT, and handed from the level-2
// thread to the display thread TDispBRT through the request byte, the wake event and the idle
// gate of the live display scheme. Also the spectrum sample store and the ordering of channel
// frequencies that the connection uses.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "live/radiometric/BRTPanelDrawing.h"
#include "platform/Sync.h"
#include "products/common/BatchAge.h"
#include "products/common/LiveSampleFields.h"
#include "products/common/ZeroedArray.h"

class TDispBRT;
namespace plat {
class Image;
class Label;
class PaintBox;
class Panel;
}  // namespace plat

// Table sizes of the object; every count that indexes them is checked against them.
namespace brt {
constexpr int Max_Channels = 28;              // channels of a sample (the angle code follows)
constexpr int Value_Rows = Max_Channels + 1;  // channel values plus the angle code
constexpr int Max_Spectrum = 199;             // spectral channels of a sample
constexpr int Spectrum_Rows = Max_Spectrum + 1;
constexpr int History_Size = 50000;           // samples of the history ring
constexpr int Spectrum_History_Size = 10000;  // samples of the spectral history ring
constexpr int Spectrum_History_Rows = 100;    // spectral channels the spectral history keeps
constexpr int Batch = 30;                     // records appended to a ".TMP" file at once
constexpr int CS_Capacity = 3000;             // samples of one current-sample interval
constexpr int CS_Rows = Spectrum_Rows;        // channel values (or spectrum) plus the angle code
constexpr int Shift_Capacity = 600;           // longest shifting average
constexpr int Max_Angles = 1000;              // elevation angles listed in the angle filter

// Request bits of DispFlags.
constexpr std::uint8_t Request_Panel_Redraw = 0x01;
constexpr std::uint8_t Request_New_Sample = 0x02;
constexpr std::uint8_t Request_Relayout = 0x04;
constexpr std::uint8_t Request_Redraw = 0x08;

// The brightness-temperature bit of RAD's contents, new-file and display-restart words.
constexpr std::int32_t Product_Bit = 0x20;
}  // namespace brt

class BRTWindow : public Latest_Sample_Stamp, public File_Period_Markers, public Product_Averaging {
  public:
    BRTWindow();
    ~BRTWindow();
    BRTWindow(const BRTWindow&) = delete;
    BRTWindow& operator=(const BRTWindow&) = delete;

    // Fills order with the indexes of the frequencies in ascending order, then drops every entry
    // within 0.001 of the one kept before it and lowers *count to the number kept.
    static void sort_unique_frequencies(const float* frequencies, std::int32_t* order, std::int32_t* count);

    // The spectrum sample store (1,000,000 entries, allocated once) and its sample count.
    live::Zeroed_Array<float> SPC_Store;
    std::uint8_t SPC_Store_Allocated = 0;
    std::int32_t SPC_Sample_Count = 0;

    // Current-sample file: interval in minutes as chosen in the settings, and whether the file
    // is written (CS_Enabled of the scheme).
    std::int32_t CSInterval = 10;
    std::int32_t CSEnabled = 1;
    // Frequency-axis ends in GHz of spectrum windows 0 to 2 (brightness temperatures) and 3
    // (attenuation).
    std::array<std::int32_t, 4> SpecFreqMin{22, 51, 20, 85};
    std::array<std::int32_t, 4> SpecFreqMax{32, 59, 60, 195};
    // Value-axis ends of the same windows (K, dB for the attenuation window).
    std::array<std::int32_t, 4> SpecTBMin{0, 0, 0, 0};
    std::array<std::int32_t, 4> SpecTBMax{50, 50, 50, 10};
    // What the brightness-temperature spectrum windows draw: the channels inside window w's
    // limits (count SpecCount[w], at most 30) and the spectrum points (SpecSpcCount[w], at most
    // 200), their values and frequencies put into the work arrays just before the drawing. The
    // attenuation window takes its points from ATNWin's spectrum lists.
    std::array<std::int32_t, 4> SpecCount{}, SpecSpcCount{};
    std::array<float, 30> SpecTB{}, SpecFreq{};
    std::array<float, 200> SpecSpc{}, SpecSpcFreq{};

    // Channel panels of the time series: factors of the "BTs" page set by the main window layout.
    float ScaleX = 1, ScaleY = 1;
    std::int32_t SampleCount = 0;  // samples in the history (HistCount + 1, at most the ring size)

    // ---- Live display scheme
    // Request byte of the display thread (brt::Request_* bits), set by one indivisible OR and
    // cleared by one indivisible AND; its wake event (auto-reset) and the idle gate
    // (manual-reset, open while the display thread is not inside a new-sample step).
    std::uint8_t DispFlags = 0;
    plat::Event hStartDispBRT{false, false};
    plat::Event hSyncDispBRT{true, true};
    TDispBRT* DispBRT = nullptr;  // the display thread, started with the master's threads
    // Held by the new-sample step while it stores and by the storing sweep of all file periods,
    // so that a sample arriving during the sweep waits instead of being lost.
    plat::CriticalSection Period_Lock;

    // ---- The current sample (written by the acquisition side and the level-2 thread before the
    //      wake-up; Sample_Time and Rain_Flag of Latest_Sample_Stamp are its time and raw flag)
    std::int8_t RainFlag = 0;     // averaged rain flag with the quality bits of the delivered sample
    std::int32_t SampleTime = 0;  // time of the delivered sample, seconds since 2001-01-01
    // New-file and display-restart requests taken with the delivered sample (bit 0x01 new file
    // period, 0x02 restart the history), so that a request of the next package never reaches
    // this one.
    std::uint8_t Sample_Requests = 0;
    std::array<float, brt::Value_Rows + 1> TB{};  // n channel values, then the angle code
    std::array<float, brt::Spectrum_Rows> Spc{};  // m spectral values, then the angle code
    float Elevation = 0;                          // elevation of the current sample (degrees)
    std::uint8_t SampleValid = 0;                 // the current sample passed the plausibility test

    // ---- File period
    static constexpr std::uint8_t Take_New_File = 0x01, Take_Restart = 0x02;
    std::string File_Base;           // RAD's file-name base, copied by the level-2 thread
    std::string BRTFileName;         // base name of the current BRT/SPC period
    std::uint8_t File_Name_Set = 0;  // BRTFileName and the final names belong to the open period
    std::int32_t FileSamples = -1;   // samples in the open period; -1 none open
    std::int32_t TmpCount = -1;      // last staged BRT record, -1 .. 29
    std::int32_t SpcTmpCount = -1;   // last staged spectrum record, -1 .. 29
    std::int32_t AlnTmpCount = -1;   // last staged Allan-variance record, -1 .. 29
    live::Batch_Age Staged_Age;      // of the staged batch
    // Staging of the next batch, channel c of record t at c * 30 + t.
    live::Zeroed_Array<std::int32_t> TimeTmp;  // [30]
    live::Zeroed_Array<std::uint8_t> FlagTmp;  // [30]
    live::Zeroed_Array<float> TBTmp;           // [Value_Rows * 30]
    live::Zeroed_Array<float> SpcTmp;          // [Spectrum_Rows * 30]
    live::Zeroed_Array<float> TargetTempTmp;   // [30] ambient target 1 temperature (Allan file)

    // ---- History (ring slot = HistCount mod ring size)
    std::int32_t HistCount = -1;                // index of the newest sample; -1 empty
    live::Zeroed_Array<std::int32_t> TimeHist;  // [History_Size]
    live::Zeroed_Array<std::uint8_t> FlagHist;  // [History_Size]
    live::Zeroed_Array<float> TBHist;           // [Value_Rows * History_Size], channel c at c * 50,000
    live::Zeroed_Array<float> SpcHist;          // [Spectrum_History_Rows * Spectrum_History_Size]
    std::uint8_t SpectralMode = 0;              // the spectrum windows show the spectral channels

    // ---- Current-sample file CS.BRT
    std::int32_t CS_Interval_Used = 10;         // minutes in effect (copied from CSInterval on apply)
    std::int32_t CS_Next_Time = 0;              // end of the current interval; 0 not yet set
    std::int32_t CS_Count = 0;                  // samples accumulated, 0 .. CS_Capacity
    std::int32_t CS_Dropped = 0;                // samples beyond the capacity of one interval
    live::Zeroed_Array<std::int32_t> CS_Time;   // [CS_Capacity]
    live::Zeroed_Array<std::uint8_t> CS_Flags;  // [CS_Capacity]
    live::Zeroed_Array<float> CS_TB;            // [CS_Rows * CS_Capacity], channel c at c * 3,000
    // Shifting average of the current-sample values.
    std::int32_t ShiftLength = 1, ShiftPos = 0, ShiftWarmUp = 1;
    live::Zeroed_Array<float> ShiftSum;   // [CS_Rows]
    live::Zeroed_Array<float> ShiftHist;  // [CS_Rows * Shift_Capacity], channel c at c * 600

    // ---- View
    std::int32_t WinStart = 0, WinEnd = 1000;  // visible time window, seconds since 2001-01-01
    std::int32_t SpcPage = 0;
    std::int32_t AngleCount = 0;
    std::array<float, brt::Max_Angles> Angles{};
    std::array<float, 30> PanelMin{}, PanelMax{};

    // ---- Counters of the road (visible in the event status)
    std::atomic<std::int32_t> Samples_Stored{0};    // valid samples staged for the files
    std::atomic<std::int32_t> Samples_Rejected{0};  // implausible samples
    std::atomic<std::int32_t> CS_Files_Written{0};

    // Spectral channels that the running measurement delivers (0 none, at most 199).
    static int Spectrum_Count();
    // Elevation in degrees coded in a sample's angle code.
    static float Angle_Elevation(float code);
    // Opens a file period: its base name from File_Base and the sample time (unless replayed),
    // the final names of BRT and SPC in the data directory, empty staging.
    void Begin_File_Period();
    // While a receiver-stability run records, it takes every staged batch (records 0 .. last of
    // the staging) before the batch goes to BRT.TMP. Set and cleared under Period_Lock.
    std::function<void(std::int32_t last)> Stability_Batch;
    // Appends the staged records to BRT.TMP (SPC.TMP) and hands them to a stability run.
    void Append_Staged();
    // Closes the open period: the staged records appended, the temporary files given their
    // final names. A closed period is left alone, so closing twice stores nothing twice.
    void Close_File_Period();
    // Writes the current-sample file when the sample's time reaches the interval's end and
    // moves the end on.
    void Current_Sample_Interval(std::int32_t sample_time);
    // Starts the display thread (once) and ends it; ending waits for it.
    void Start_Display();
    void Stop_Display(std::uint32_t timeout_ms);

    // ---- Channel panels of the "BTs" page (BRTPanels.cpp), bound by layout_panels: panel k of
    //      the form (A1 = 0 .. D7 = 27), except that the last channel takes the bottom panel of
    //      its column (ChartSlot gives the panel, and so its off-screen surface 26 + ChartSlot).
    std::int32_t PanelColumns = 0;  // columns holding channels (1 .. 4)
    std::array<plat::PaintBox*, brt::Max_Channels> PB{};
    std::array<plat::Image*, brt::Max_Channels> Hidden{};
    std::array<plat::Label*, brt::Max_Channels> Cur{};
    std::array<plat::Panel*, brt::Max_Channels> Val{};
    std::array<std::int32_t, brt::Max_Channels> ChartSlot{};
    // The value axis each panel's hidden image shows (by form panel), while nothing but the
    // curve's drawing has touched the image since: a rescale that leaves the axis as it was
    // then draws no axis. Forgotten whenever the image is cleared, resized or gets a time axis.
    std::array<std::optional<brt_drawing::Value_Axis_Picture>, brt::Max_Channels> Axis_Shown{};

    // Lays out the "BTs" page for the channel count of the connected receivers (up to four
    // columns of seven panels, the rain-flag strip under the first column, the paging buttons),
    // binds the panels, clears the charts (reset 1 also restores the start ranges and window),
    // resets the angle filter and re-creates the panels' drawing surfaces.
    void layout_panels(int reset);
    // Main thread: clears every channel's chart and draws its value axis; with reset, the window
    // becomes 0 .. the chosen span and every range 0 .. 50 first.
    void clear_charts(std::uint8_t reset);
    // Main thread: the time axis under the bottom panel of each column in use; an invalid span
    // (not above 0 or above 100,000 s) becomes the window 0 .. 1,000 s.
    void draw_time_axis(std::int32_t start, std::int32_t end);
    // Main thread: a panel's value axis and channel label; a range of 10 K or less is widened
    // (20 K with one channel) and kept as the panel's range.
    void draw_value_axis(float min, float max, int panel);
    // Forgets the value axis shown in channel panel's image (every panel's with -1), so that the
    // next draw_value_axis draws it whole.
    void forget_value_axis(int panel);
    // Main thread, while the start waits for its timer: draws the glyphs of the charts' texts in
    // one of their fonts (0 to Chart_Text_Fonts - 1, the most used first) into a scratch image,
    // so that the first drawings of the start find them rendered.
    static constexpr int Chart_Text_Fonts = 4;
    void warm_chart_texts(int font) const;
    // The same, for the labels of the time axis the start's reset draws: draws that axis into a
    // scratch image. Changes nothing shown.
    void warm_reset_time_axis() const;
    // The faces of the read-outs' sizes on the BTs and attenuation pages (Warm_Readout_Fonts).
    void warm_readout_fonts() const;
    // Draws the three spectrum windows that have channels.
    void draw_spectra();
    // After new frequency or value limits of spectrum window w (0 to 3): the limits fitted to the
    // channel frequencies, the window's channel lists rebuilt, its axes and the current sample
    // drawn again. Only the attenuation window (3) is served yet.
    void rescale_spectrum(int w);

    // View options of the page (main thread). Each changes the view and asks the display thread
    // for a redraw from the history; none draws itself, and none acts before two samples exist.
    // The time span chosen in BRTCB: the window ends a tenth of the span after the newest sample,
    // or starts at the oldest sample kept when that lies later.
    void options_changed();
    // The elevation chosen in AngCB, or the noise-diode box ND, changed.
    void angle_filter_changed();
    void ND_filter_changed();
    // The previous and the next page of panels (page 0 the channels, then the spectral channels
    // n at a time); the paging buttons are enabled where a page lies beyond.
    void scroll_up();
    void scroll_down();

    // Restarts the shifting average and the current-sample accumulation (measurement launch,
    // replay start).
    void reset_file_counters();
    // Writes the accumulated samples to the current-sample file of the given name.
    void CS_write(const std::string& fileName);
    // Boxcar mean over the last ShiftLength samples of count channel values.
    void shifting_average(const float* input, float* output, int count);
};

extern BRTWindow BRTWin;
