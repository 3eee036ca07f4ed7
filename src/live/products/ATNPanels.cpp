// The "Attenuation" page of ATNWin on the main thread (ATNChart): laying out the channel panels (the same
// geometry and controls table as the "BTs" page), framing them, and drawing their value and time
// axes into the hidden images under the canvas lock; the attenuation spectrum window's limits,
// channel lists and points, and its read-out.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/products/ATNChart.h"
#include "live/radiometric/BRTChart.h"
#include "live/radiometric/BRTPanelDrawing.h"
#include "live/radiometric/BRTPanelLayout.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/BRTWindow.h"
#include "products/retrieved/ATNWindow.h"
#include "shell/Diagrams.h"
#include "shell/TForm1.h"
#include "viewers/charts/TBLines.h"

namespace {

using namespace brt_drawing;

// Turns a row index into std::size_t before it is multiplied by the ring length, so the offset is
// not computed in int. The index must not be negative.
constexpr std::size_t Rows(int r) {
    return static_cast<std::size_t>(r);
}

constexpr int kTextTime = 702;      // "Time": title of the time axis
constexpr int kSpectrumWindow = 3;  // the attenuation spectrum among BRTWin's spectrum windows
constexpr int kSpectrumWindowNumber = kSpectrumWindow + 1;  // and among TBLinesWin's

// A time window outside 1 .. 100,000 s becomes 0 .. 1000 s; true when it did.
bool Normalise_Window(std::int32_t& start, std::int32_t& end) {
    // The difference is taken in 64 bits, because limits far apart, such as -2,000,000,000 and
    // 2,000,000,000, would overflow 32. A span of 100,000 is kept; 0 or 100,001 is replaced.
    const std::int64_t span = std::int64_t{end} - start;
    if (span > 0 && span <= 100000) return false;
    start = 0;
    end = 1000;
    return true;
}

}  // namespace

void ATN_Chart::layout_panels(int reset) {
    if (!Form1) return;
    TForm1& f = *Form1;
    const BRT_Panel_Layout g = Compute_BRT_Panel_Layout(ATNWindow::Channels(), ScaleX, ScaleY);
    const Channel_Page_Controls page = ATN_Page_Controls(f);
    // Frames of another channel count still missed are drawn first, on the panels and at the
    // geometry they were laid out for: this layout may not frame all of those panels again.
    if (FramesMissed && MissedFrames.Channels != g.Channels) draw_missed_frames();
    for (std::size_t i = 0; i < atn::Max_Channels; ++i) {
        // Each index gets its own panel back first, which undoes the move of the last channel made
        // by an earlier layout with another channel count.
        ChannelPB[i] = page.Box[i];
        ChannelImage[i] = page.Hidden[i];
        CursorPanel[i] = page.Cursor[i];
        ValuePanel[i] = page.Value[i];
        PanelPosition[i] = static_cast<std::int32_t>(i);
    }
    Apply_Channel_Page_Layout(page, g);
    if (g.Channels > 0) {
        // The last channel draws into the bottom panel of its column.
        const auto l = static_cast<std::size_t>(g.Channels - 1);
        const auto b = static_cast<std::size_t>(g.ChannelPanel[l]);
        // When the last channel already is at the bottom of its column, l equals b and nothing
        // changes. With a single channel this rebinds index 0, so Plot_Height and the copied
        // geometry then refer to the bottom panel.
        ChannelPB[l] = ChannelPB[b];
        ChannelImage[l] = ChannelImage[b];
        CursorPanel[l] = CursorPanel[b];
        ValuePanel[l] = ValuePanel[b];
        PanelPosition[l] = static_cast<std::int32_t>(b);
        ColumnsUsed = g.PanelColumns;
        if (reset) {
            WindowStart = 0;
            // atoi skips the leading blank and stops at the unit, so " 1000 s" gives 1000. A text
            // without a number gives 0, which Normalise_Window below turns into the window 0 to
            // 1000.
            WindowEnd = std::atoi(f.ATNCB.Text().c_str());
            for (int k = 0; k < g.Channels; ++k) {
                ValueMin[static_cast<std::size_t>(k)] = 0;
                ValueMax[static_cast<std::size_t>(k)] = 50;
            }
        }
        Normalise_Window(WindowStart, WindowEnd);
        // A hidden page keeps the view for its frames.
        Frames_View& v = MissedFrames;
        // Replaces the kept view as a whole, so of several layouts with the same channel count
        // done while the page is hidden, only the last one is drawn.
        v = {reset, WindowStart, WindowEnd, g.Channels, ColumnsUsed, ShowOpticalDepth ? DbToTau : 1.0f,
             {},    {},          {}};
        for (int k = 0; k < g.Channels; ++k) {
            const auto i = static_cast<std::size_t>(k);
            // After a reset the axes are labelled 0 to 1 although the ranges were set to 0 to 50;
            // the first sample then gives each panel its own range.
            v.Low[i] = reset ? 0 : ValueMin[i];
            v.High[i] = reset ? 1 : ValueMax[i];
            v.Frequency[i] = Panel_Frequency(k);
        }
        // A visible page takes the same route: the frames are marked as missed and drawn at once,
        // so there is one way of drawing them.
        FramesMissed = 1;
        if (hidden_pages::Attenuation_Shown()) draw_missed_frames();
    }
    f.Create_ATN_Bitmaps();
}

void ATN_Chart::draw_missed_frames() {
    if (!Form1 || !FramesMissed) return;
    // Cleared before drawing, so the many drawing steps that call this function first return at
    // once when nothing is pending.
    FramesMissed = 0;
    TForm1& f = *Form1;
    plat::Canvas& strip = f.ATNRFHidden.Canvas();
    if (strip.TryLock()) {
        strip.Brush.Color = NoSampleColour;
        strip.FillRect({0, 0, f.ATNRFPB.Width(), f.ATNRFPB.Height()});
        strip.Unlock();
        f.ATNRFPB.Invalidate();
    }
    const Frames_View& v = MissedFrames;
    for (int k = 0; k < v.Channels; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!ChannelImage[i] || !ChannelPB[i]) continue;
        plat::Canvas& canvas = ChannelImage[i]->Canvas();
        if (canvas.TryLock()) {
            // The lock is released again before draw_value_axis, which takes the lock of this
            // canvas itself.
            Clear_Plot_Area(canvas, ChannelPB[i]->Width(), Plot_Height(), true);
            canvas.Unlock();
        }
        // Uses the factor and frequency kept by the layout, since the unit or the spectrum page
        // may have changed in the meantime.
        draw_value_axis(v.Low[i], v.High[i], k, v.Factor, v.Frequency[i]);
    }
    // Comes after the loop, because the bottom panels that carry the time axis can be among those
    // just cleared. The variant with given columns leaves WindowStart and WindowEnd alone, which
    // may have moved on since the layout.
    draw_time_axes(v.WindowStart, v.WindowEnd, v.Columns);
}

void ATN_Chart::draw_panel_frame(int k, int reset) {
    if (k < 0 || k >= atn::Max_Channels) return;
    const auto i = static_cast<std::size_t>(k);
    if (!ChannelImage[i] || !ChannelPB[i]) return;
    plat::Canvas& canvas = ChannelImage[i]->Canvas();
    if (canvas.TryLock()) {
        Clear_Plot_Area(canvas, ChannelPB[i]->Width(), Plot_Height(), true);
        canvas.Unlock();
    }
    // With reset the frame shows the neutral scale 0 to 1 without touching the channel's stored
    // range.
    if (reset)
        draw_value_axis(0, 1, k);
    else
        draw_value_axis(ValueMin[i], ValueMax[i], k);
}

void ATN_Chart::draw_value_axis(float lo, float hi, int k) {
    if (k < 0 || k >= atn::Max_Channels) return;
    // Values stay in dB; optical depth relabels the axis only.
    draw_value_axis(lo, hi, k, ShowOpticalDepth ? DbToTau : 1.0f, Panel_Frequency(k));
}

void ATN_Chart::draw_value_axis(float lo, float hi, int k, float factor, float frequency) {
    if (!Form1 || k < 0 || k >= atn::Max_Channels) return;
    const auto i = static_cast<std::size_t>(k);
    if (!ChannelImage[i] || !ChannelPB[i]) return;
    plat::Canvas& canvas = ChannelImage[i]->Canvas();
    // A busy canvas skips the axis without waiting, and the box is then not invalidated either.
    if (!canvas.TryLock()) return;
    Value_Axis axis;
    axis.Width = ChannelPB[i]->Width();
    axis.Height = ChannelPB[i]->Height();
    axis.ChartHeight = Plot_Height();
    // Scaling both ends is enough to change the unit: the axis is linear, so the curve keeps its
    // pixels. With a factor of 0.25, a range of 0 to 40 dB is labelled 0 to 10.
    axis.Min = lo * factor;
    axis.Max = hi * factor;
    axis.Frequency = frequency;
    axis.TickFont = ChannelPB[i]->GetFont();
    axis.LabelFont = Form1->hFontNarrow;
    axis.LabelFont.Escapement = 0;
    axis.Unit = "";
    axis.StepLimit = 100;
    Draw_Value_Axis(canvas, axis);
    canvas.Unlock();
    ChannelPB[i]->Invalidate();
}

void ATN_Chart::draw_time_axis(std::int32_t start, std::int32_t end) {
    if (!Form1) return;
    // A replaced window is written back to the members, so that later segments are placed on the
    // same time scale as the axis just drawn.
    if (Normalise_Window(start, end)) {
        WindowStart = start;
        WindowEnd = end;
    }
    draw_time_axes(start, end, ColumnsUsed);
}

void ATN_Chart::draw_time_axes(std::int32_t start, std::int32_t end, int columns) {
    if (!Form1) return;
    for (int c = 1; c <= columns; ++c) {
        // The index of the bottom panel of column c, with seven panels to a column: 6, 13, 20 and
        // 27. It counts panels, not channels, so the form's own arrays are used here and not
        // ChannelPB.
        const auto b = static_cast<std::size_t>(7 * c - 1);
        plat::Image* image = Form1->ATNChannelHidden[b].get();
        plat::PaintBox* box = Form1->ATNChannelPB[b].get();
        plat::Canvas& canvas = image->Canvas();
        if (!canvas.TryLock()) continue;
        Time_Axis axis;
        axis.Width = box->Width();
        axis.Height = box->Height();
        axis.Start = start;
        axis.End = end;
        axis.Title = Form1->TextTable[kTextTime];
        axis.Font = box->GetFont();
        Draw_Time_Axis(canvas, axis);
        canvas.Unlock();
        box->Invalidate();
    }
}

// ---- Spectrum window

void ATN_Chart::fit_spectrum_window() {
    const int n = ATNWindow::Channels();
    if (!Form1 || n < 1) return;
    // These are references, so a fitted limit changes BRTChart's stored limits directly, and the
    // later axis and edit texts use it.
    std::int32_t& fmin = BRTChart.SpecFreqMin[kSpectrumWindow];
    std::int32_t& fmax = BRTChart.SpecFreqMax[kSpectrumWindow];
    // Limits that hold no channel at all move to the channels' side.
    const auto fit = [&fmin, &fmax](const float* f, int count) {
        // Expects frequencies in ascending order. For channels from 22.2 to 31.4 GHz, limits of 50
        // to 60 become 21 to 60, and limits of 5 to 10 become 5 to 32; cutting off the decimals
        // still leaves the outermost channel inside.
        if (static_cast<float>(fmin) >= f[count - 1]) fmin = static_cast<std::int32_t>(f[0] - 1);
        if (static_cast<float>(fmax) <= f[0]) fmax = static_cast<std::int32_t>(f[count - 1] + 1);
    };
    fit(RAD.BRT_Frequencies, n);
    const int m = ATNWindow::Spectrum_Needed() ? ATNWindow::Spectrum_Count() : 0;
    // Works on the limits left by the first fit and may move them once more towards the spectrum
    // channels.
    if (m > 0) fit(RAD.SPC_Frequencies, m);
    const auto inside = [&fmin, &fmax](float f) {
        return static_cast<float>(fmin) <= f && f <= static_cast<float>(fmax);
    };
    // The lists are bounded by their tables (n and m already are by the channel tables).
    ATNWin.SpecATNCount = 0;
    // The list holds channel indices, not frequencies, and a channel exactly on a limit is
    // included. The count is reset first, so a repeated call does not append to the old list.
    for (int i = 0; i < n && ATNWin.SpecATNCount < static_cast<int>(ATNWin.SpecATNChannel.size()); ++i)
        if (inside(RAD.BRT_Frequencies[i]))
            ATNWin.SpecATNChannel[static_cast<std::size_t>(ATNWin.SpecATNCount++)] = i;
    ATNWin.SpecATSCount = 0;
    for (int i = 0; i < m && ATNWin.SpecATSCount < static_cast<int>(ATNWin.SpecATSChannel.size()); ++i)
        if (inside(RAD.SPC_Frequencies[i]))
            ATNWin.SpecATSChannel[static_cast<std::size_t>(ATNWin.SpecATSCount++)] = i;
    // Drawn last, when both fits have settled the limits.
    TBLinesWin.Draw_Spectrum_Frequency_Axis(kSpectrumWindowNumber, fmin, fmax);
}

void ATN_Chart::setup_spectrum_window() {
    if (!Form1 || ATNWindow::Channels() < 1) return;
    // The fit has to precede the texts, because it may change the limits they show.
    fit_spectrum_window();
    Form1->ATNLowLimit.SetText(Sprintf("%d GHz", BRTChart.SpecFreqMin[kSpectrumWindow]));
    Form1->ATNHighLimit.SetText(Sprintf("%d GHz", BRTChart.SpecFreqMax[kSpectrumWindow]));
}

void ATN_Chart::fill_spectrum_points() {
    // The clamps here and on the indices below keep the reads inside the tables whatever the lists
    // hold; a negative count simply gives no points.
    const int channels =
        std::clamp<int>(ATNWin.SpecATNCount, 0, static_cast<int>(ATNWin.SpecATNChannel.size()));
    const int spectrum =
        std::clamp<int>(ATNWin.SpecATSCount, 0, static_cast<int>(ATNWin.SpecATSChannel.size()));
    for (int j = 0; j < channels; ++j) {
        const auto i = static_cast<std::size_t>(j);
        const int c = std::clamp(ATNWin.SpecATNChannel[i], 0, atn::Max_Channels - 1);
        // Taken from the channel values directly and without a factor, so the spectrum window
        // depends neither on the page shown in the panels nor on their unit.
        ATNWin.SpecATNValue[i] = ATNWin.ShownATN[static_cast<std::size_t>(c)];
        ATNWin.SpecATNFreq[i] = RAD.BRT_Frequencies[c];
    }
    if (!ATNWindow::Spectrum_Needed()) return;
    for (int j = 0; j < spectrum; ++j) {
        const auto i = static_cast<std::size_t>(j);
        const int c = std::clamp(ATNWin.SpecATSChannel[i], 0, atn::Max_Spectrum - 1);
        ATNWin.SpecATSValue[i] = ATNWin.ShownATS[static_cast<std::size_t>(c)];
        ATNWin.SpecATSFreq[i] = RAD.SPC_Frequencies[c];
    }
}

void ATN_Chart::rescale_spectrum() {
    fit_spectrum_window();
    // The new frequency axis has already been drawn by the fit at this point; without channels in
    // the window there is no curve to scale.
    if (ATNWin.SpecATNCount == 0) return;
    // The value limits stay as they are; only the maximum edit changes them.
    TBLinesWin.Draw_Spectrum_Value_Axis(kSpectrumWindowNumber, BRTChart.SpecTBMin[kSpectrumWindow],
                                        BRTChart.SpecTBMax[kSpectrumWindow]);
    // Before the first sample of a measurement there are no values to show.
    if (ATNWin.LastIndex < 0) return;
    fill_spectrum_points();
    TBLinesWin.Draw_Spectrum(kSpectrumWindowNumber);
}

void ATN_Chart::show_cursor_value(int x, int y) {
    DiagramsObj.show_Attenuation_Spectrum_Cursor(x, y);
}

// ---- History and page

int ATN_Chart::Plot_Height() const {
    if (!ChannelPB[0]) return 0;
    // The 30 pixels are the time-axis band: a single panel 230 high has a plot of 200, while with
    // several channels the full height is plotted.
    return ChannelPB[0]->Height() - (ATNWindow::Channels() == 1 ? 30 : 0);
}

float ATN_Chart::History_Value(int k, std::int32_t i) const {
    // The ring stores one row of History_Size values per channel. The sample number is reduced to
    // a slot, so it must still be in the ring; Oldest_In_Window gives the lowest number that is.
    if (SpectrumPage <= 0)
        return ATNWin.ATNRing[Rows(k) * atn::History_Size + static_cast<std::size_t>(i % atn::History_Size)];
    // Page 1 starts at spectrum channel 0: with 7 panels, panel 3 of page 2 shows channel (2 - 1)
    // * 7 + 3 = 10. A panel beyond the last spectrum channel reads as 0.
    const int j = (SpectrumPage - 1) * ATNWindow::Channels() + k;
    if (j < 0 || j >= ATNWindow::Spectrum_Count()) return 0;
    return ATNWin.ATSRing[Rows(j) * atn::Spectrum_History_Size +
                          static_cast<std::size_t>(i % atn::Spectrum_History_Size)];
}

float ATN_Chart::Current_Value(int k) const {
    // Must pick the same channel as History_Value, because draw_new_sample joins a point from the
    // history to this value in one segment.
    if (SpectrumPage <= 0) return ATNWin.ShownATN[Rows(k)];
    const int j = (SpectrumPage - 1) * ATNWindow::Channels() + k;
    return j >= 0 && j < ATNWindow::Spectrum_Count() ? ATNWin.ShownATS[Rows(j)] : 0;
}

float ATN_Chart::Panel_Frequency(int k) const {
    if (SpectrumPage <= 0) return RAD.BRT_Frequencies[k];
    const int j = (SpectrumPage - 1) * ATNWindow::Channels() + k;
    return j >= 0 && j < ATNWindow::Spectrum_Count() ? RAD.SPC_Frequencies[j] : 0;
}

std::int32_t ATN_Chart::Oldest_In_Window(std::int32_t newest) const {
    // A spectrum page reaches back only as far as the spectrum ring.
    const std::int32_t ring = SpectrumPage > 0 ? atn::Spectrum_History_Size : atn::History_Size;
    // With a ring of 1000 and newest sample 1500 the oldest one kept is 501, as sample 500 has
    // been overwritten.
    const std::int32_t oldest = std::max<std::int32_t>(0, newest - (ring - 1));
    // Steps back until a sample lies at or before WindowStart, and includes that one so that the
    // curve begins at the left edge. The times come from the long ring on spectrum pages too; only
    // the reach is shorter there.
    std::int32_t j = newest;
    while (j > oldest && ATNWin.TimeRing[static_cast<std::size_t>(j % atn::History_Size)] > WindowStart) --j;
    return j;
}

// ---- View options (main thread)

void ATN_Chart::options_changed() {
    if (!Form1 || ATNWin.LastIndex <= 0) return;
    const std::int32_t span = std::atoi(Form1->ATNCB.Text().c_str());
    const std::int32_t newest =
        ATNWin.TimeRing[static_cast<std::size_t>(ATNWin.LastIndex % atn::History_Size)];
    // Until the ring is full the oldest sample is in slot 0. Afterwards it is in the slot after
    // the newest, which the next sample will overwrite.
    const std::int32_t oldest =
        ATNWin.LastIndex < atn::History_Size
            ? ATNWin.TimeRing[0]
            : ATNWin.TimeRing[static_cast<std::size_t>((ATNWin.LastIndex + 1) % atn::History_Size)];
    // With the newest sample at 5000 s and a span of 1000 the window is 4100 to 5100. If the
    // oldest sample is from 4500 s, it becomes 4500 to 5500, which still holds the newest one.
    WindowEnd = static_cast<std::int32_t>(static_cast<double>(newest) + 0.1 * span);
    WindowStart = WindowEnd - span;
    if (oldest > WindowStart) {
        WindowStart = oldest;
        WindowEnd = oldest + span;
    }
    // Posted after both limits are set, since the display thread reads them when it renders.
    live::Post_Request(ATNWin.DispFlags, atn::Request_Redraw, ATNWin.hStartDispATN);
}

void ATN_Chart::scroll_up() {
    if (!Form1 || SpectrumPage <= 0) return;
    const int n = ATNWindow::Channels();
    --SpectrumPage;
    if (SpectrumPage == 0) Form1->UpButATN.SetEnabled(false);
    // Compares with the page already turned: with 14 spectrum channels on 7 panels the last page
    // is 2, so going back to page 1 enables the down button again.
    if (n > 0 && ATNWindow::Spectrum_Count() / n > SpectrumPage) Form1->DownButATN.SetEnabled(true);
    live::Post_Request(ATNWin.DispFlags, atn::Request_Redraw, ATNWin.hStartDispATN);
}

void ATN_Chart::scroll_down() {
    const int n = ATNWindow::Channels();
    // The last page is the number of whole spectrum pages, the same limit that after_store and
    // scroll_up use for the button. The test for n also prevents a division by zero.
    if (!Form1 || n <= 0 || SpectrumPage >= ATNWindow::Spectrum_Count() / n) return;
    ++SpectrumPage;
    if (ATNWindow::Spectrum_Count() / n == SpectrumPage) Form1->DownButATN.SetEnabled(false);
    if (SpectrumPage > 0) Form1->UpButATN.SetEnabled(true);
    live::Post_Request(ATNWin.DispFlags, atn::Request_Redraw, ATNWin.hStartDispATN);
}
