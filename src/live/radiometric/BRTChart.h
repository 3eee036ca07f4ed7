// The "BTs" page of the live brightness temperatures, BRTChart: the channel panels of the time
// series with their view (time window, ranges, page, angle filter), the spectrum windows' limits
// and work arrays, the main thread's panel routines and the drawing of each sample that the
// display thread TDispBRT hands on after storing it (Product_Sample of Product::BRT). It draws
// from the history of its product, BRTWin.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

#include "link/InstrumentEvents.h"
#include "live/radiometric/BRTPanelDrawing.h"
#include "products/radiometric/BRTWindow.h"

namespace plat {
class Image;
class Label;
class PaintBox;
class Panel;
}  // namespace plat

class BRT_Chart {
  public:
    explicit BRT_Chart(BRTWindow& product = BRTWin);
    BRT_Chart(const BRT_Chart&) = delete;
    BRT_Chart& operator=(const BRT_Chart&) = delete;

    // The product whose history the page shows and whose display thread takes its requests.
    BRTWindow& Product;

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

    // ---- View
    std::int32_t WinStart = 0, WinEnd = 1000;  // visible time window, seconds since 2001-01-01
    std::int32_t SpcPage = 0;
    std::int32_t AngleCount = 0;
    std::array<float, brt::Max_Angles> Angles{};
    std::array<float, 30> PanelMin{}, PanelMax{};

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

    // ---- The drawing of the display thread's steps (BRTChart.cpp)
    // Geometry of the panels copied from the main window's controls, so that drawing on the
    // display thread never reads a control.
    std::uint8_t NDOnly = 0;
    std::array<std::uint8_t, 30> Rescale{};
    std::int32_t ChartHeight = 0, ChartWidth = 0;
    std::array<std::int32_t, 30> PanelLeft{}, PanelTop{};
    std::int32_t RFWidth = 0, RFHeight = 0;
    std::int32_t Channel = 0;
    std::int32_t AngleIndex = 0;
    std::array<std::int32_t, 30> X0{}, Y0{}, X1{}, Y1{};
    float SelectedAngle = 0;
    std::array<float, 30> AngleCode{}, Value{};

    // The last sample handed to the main thread has been shown and drawn there.
    std::atomic<bool> Sample_Shown{true};

    // A step of the display thread, on that thread.
    void Step(Sample_Step step, live::Live_Display_Thread& thread, std::uint8_t requests);

  private:
    // Waits until the main thread has shown and drawn the sample handed to it, before a step
    // that reads or writes what that drawing uses (or before the thread may free itself).
    void Wait_Shown(live::Live_Display_Thread& thread);
    // The stored sample: shown and drawn (see BRTChart.cpp).
    void Show_Stored_Sample(live::Live_Display_Thread& thread, std::uint8_t requests);
    // Synchronised into the main thread: clean panels after a display restart, the sample
    // panel's colour (red for an implausible sample), the new elevation in the angle filter.
    void Show_Sample(std::uint8_t requests);
    // Main thread: the geometry of the panels (what Read_Geometry reads).
    void Copy_Geometry();
    // Main thread: the angle filter and noise-diode choice of the "BTs" page, for the drawing.
    void Read_Chart_Options();
    // Draws the new sample into the panels (the drawing of the "BTs" page), with the options read.
    void Draw_Sample(live::Live_Display_Thread& thread);
    // Whether the new sample keeps the time window and every panel's scale: its drawing is then
    // only the segments, with nothing to render off the main thread.
    bool Segments_Only() const;
    void Read_Geometry(live::Live_Display_Thread& thread);
    void Redraw_Panel(live::Live_Display_Thread& thread);
    void Redraw_Charts(live::Live_Display_Thread& thread);
    void Relayout(live::Live_Display_Thread& thread);
};

extern BRT_Chart BRTChart;

// The step of a sample TDispBRT hands over, on that thread.
void Show_BRT_Step(Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t requests);
