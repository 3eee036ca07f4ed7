// The "Attenuation" page of ATNWin (ATNChart): one panel per channel (a page of spectrum
// channels at a time) with its value axis, the time axes and the rain-flag strip, the read-outs
// of the newest sample and the attenuation spectrum window's share of it. The main window's
// handlers lay the panels out and change the view; the steps ATNWin's display thread hands over
// draw each stored sample: one segment per panel and one strip piece in one main-thread call, a
// full redraw (rendered on the thread, off screen) only when the window moves or a value leaves
// its panel's range.
#pragma once

#include <array>
#include <cstdint>

#include "link/InstrumentEvents.h"
#include "products/retrieved/ATNWindow.h"

namespace plat {
class Image;
class Label;
class PaintBox;
class Panel;
}  // namespace plat

class ATN_Chart {
  public:
    ATN_Chart();

    // Channel panels of the time series: factors of the "Attenuation" page set by the layout.
    float ScaleX = 1, ScaleY = 1;
    std::uint8_t ShowOpticalDepth = 0;  // the texts show optical depth instead of dB (TauMode)
    float DbToTau = atn::Tau_Factor;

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

    // ---- Main thread (ATNPanels.cpp)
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

    // ---- The display thread's steps (ATNChartSamples.cpp)
    // Geometry of the panels copied from the main window's controls, so that drawing on the
    // thread never reads a control.
    std::int32_t PlotHeight = 0, PanelWidth = 0;
    std::array<std::int32_t, atn::Max_Channels> PanelLeft{}, PanelTop{};
    std::int32_t StripHeight = 0, StripWidth = 0;
    // Per channel: the newest value left its panel's range; the newest segment (previous and
    // newest point).
    std::array<std::uint8_t, atn::Max_Channels> OutOfRange{};
    std::uint8_t Scrolled = 0;
    std::array<std::array<std::int32_t, 2>, atn::Max_Channels> SegX{}, SegY{};
    // A step TDispATN hands over, on that thread, with the marks the sample came with.
    void Step(Sample_Step step, live::Live_Display_Thread& thread, std::uint8_t requests);

  private:
    // Main thread: a new measurement's clean page, the sample panel's colour (red for an
    // implausible sample).
    void after_store(bool newMeasurement);
    void draw_new_sample(live::Live_Display_Thread& thread);
    void redraw_all(live::Live_Display_Thread& thread);
    void read_geometry(live::Live_Display_Thread& thread);
};

extern ATN_Chart ATNChart;

// The steps of ATNWin's display thread (Product::ATN).
void Show_ATN_Step(Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t requests);
