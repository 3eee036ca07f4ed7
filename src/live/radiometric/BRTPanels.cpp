// The "BTs" page of BRTWin on the main thread: laying out the channel panels, clearing their
// charts, and drawing their value and time axes into the hidden images under the canvas lock.
#include "live/radiometric/BRTPanels.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "link/Radiometer.h"
#include "live/products/ATNChart.h"
#include "live/radiometric/BRTChart.h"
#include "live/radiometric/BRTPanelDrawing.h"
#include "live/radiometric/BRTPanelLayout.h"
#include "live/radiometric/SensorChartDrawing.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/retrieved/ATNWindow.h"
#include "shell/TForm1.h"

namespace brt_panels {

int Channels() {
    return std::clamp(RAD.BRT_Channel_Count, 0, brt::Max_Channels);
}

int History_Slot(std::int32_t i) {
    return static_cast<int>(i % brt::History_Size);
}

int Chart_Height(const TForm1& f) {
    return f.BRTChannelPB[0]->Height() - (Channels() == 1 ? 30 : 0);
}

float History_Value(const BRT_Chart& v, int c, std::int32_t i) {
    const BRTWindow& w = v.Product;
    if (v.SpcPage <= 0) return w.TBHist[static_cast<std::size_t>(c) * brt::History_Size + History_Slot(i)];
    const int j = (v.SpcPage - 1) * Channels() + c;
    if (!w.SpcHist || j < 0 || j >= brt::Spectrum_History_Rows) return 0;
    return w.SpcHist[static_cast<std::size_t>(j) * brt::Spectrum_History_Size +
                     static_cast<std::size_t>(i % brt::Spectrum_History_Size)];
}

float Current_Value(const BRT_Chart& v, int c) {
    const BRTWindow& w = v.Product;
    if (v.SpcPage <= 0) return w.TB[static_cast<std::size_t>(c)];
    const int j = (v.SpcPage - 1) * Channels() + c;
    return j >= 0 && j < brt::Max_Spectrum ? w.Spc[static_cast<std::size_t>(j)] : 0;
}

float History_Angle_Code(const BRT_Chart& v, std::int32_t i) {
    return v.Product.TBHist[static_cast<std::size_t>(Channels()) * brt::History_Size + History_Slot(i)];
}

float Panel_Frequency(const BRT_Chart& v, int c) {
    if (v.SpcPage <= 0) return RAD.BRT_Frequencies[static_cast<std::size_t>(c)];
    const int j = (v.SpcPage - 1) * Channels() + c;
    return j >= 0 && j < 255 ? RAD.SPC_Frequencies[static_cast<std::size_t>(j)] : 0;
}

std::int32_t Oldest_In_Window(const BRT_Chart& v, std::int32_t newest) {
    const std::int32_t oldest = std::max<std::int32_t>(0, newest - (brt::History_Size - 1));
    std::int32_t j = newest;
    while (j > oldest && v.Product.TimeHist[static_cast<std::size_t>(History_Slot(j))] > v.WinStart) --j;
    return j;
}

bool Wait_For_Lock(plat::Canvas& c) {
    // A lock still held after this long belongs to a drawing that hangs: the copy is given up
    // (the next redraw brings the chart back) rather than blocking this thread for good.
    constexpr int kGiveUpMs = 2000;
    for (int waited = 0; !c.TryLock(); ++waited) {
        if (waited >= kGiveUpMs) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace brt_panels

namespace {

using namespace brt_drawing;
using namespace brt_panels;

constexpr int kTextAll = 118;   // " All": the angle filter's first entry
constexpr int kTextTime = 702;  // "Time": title of the time axis

// The form panel whose image channel panel c draws into, which keys what its axis shows.
int Shown_Slot(const BRT_Chart& w, int c) {
    return std::clamp(w.ChartSlot[static_cast<std::size_t>(c)], 0, brt::Max_Channels - 1);
}

}  // namespace

// ---- Layout

void BRT_Chart::layout_panels(int reset) {
    if (!Form1) return;
    TForm1& f = *Form1;
    const BRT_Panel_Layout g = Compute_BRT_Panel_Layout(RAD.BRT_Channel_Count, ScaleX, ScaleY);
    for (int k = 0; k < BRT_Panel_Layout::Panels; ++k) {
        const auto i = static_cast<std::size_t>(k);
        PB[i] = f.BRTChannelPB[i].get();
        Hidden[i] = f.BRTChannelHidden[i].get();
        Cur[i] = f.BRTChannelCursor[i].get();
        Val[i] = f.BRTChannelValue[i].get();
        ChartSlot[i] = k;
    }
    Apply_BRT_Panel_Layout(f, g);
    forget_value_axis(-1);  // the images were resized
    if (g.Channels > 0) {
        plat::Canvas& strip = f.BRTRFHidden.Canvas();
        if (strip.TryLock()) {
            strip.Brush.Color = NoSampleColour;
            strip.FillRect({0, 0, f.BRTRFPB.Width(), f.BRTRFPB.Height()});
            strip.Unlock();
            f.BRTRFPB.Invalidate();
        }
        // The last channel draws into the bottom panel of its column.
        const int last = g.Channels - 1;
        const auto b = static_cast<std::size_t>(g.ChannelPanel[static_cast<std::size_t>(last)]);
        const auto l = static_cast<std::size_t>(last);
        PB[l] = PB[b];
        Hidden[l] = Hidden[b];
        Cur[l] = Cur[b];
        Val[l] = Val[b];
        ChartSlot[l] = static_cast<std::int32_t>(b);
        PanelColumns = g.PanelColumns;
        clear_charts(static_cast<std::uint8_t>(reset));
        draw_time_axis(WinStart, WinEnd);
        f.AngCB.ClearItems();
        f.AngCB.AddItem(f.TextTable[kTextAll]);
        f.AngCB.SetItemIndex(0);
        AngleCount = 0;
    }
    f.Create_BRT_Bitmaps();
}

// ---- View options (main thread)

void BRT_Chart::options_changed() {
    if (!Form1 || Product.HistCount <= 0) return;
    const std::int32_t span = std::atoi(Form1->BRTCB.Text().c_str());
    const std::int32_t oldest =
        Product.HistCount < brt::History_Size
            ? Product.TimeHist[0]
            : Product.TimeHist[static_cast<std::size_t>(History_Slot(Product.HistCount + 1))];
    WinEnd = static_cast<std::int32_t>(static_cast<double>(Product.SampleTime) + 0.1 * span);
    WinStart = WinEnd - span;
    if (oldest > WinStart) {
        WinStart = oldest;
        WinEnd = WinStart + span;
    }
    live::Post_Request(Product.DispFlags, brt::Request_Redraw, Product.hStartDispBRT);
}

void BRT_Chart::angle_filter_changed() {
    if (Product.HistCount > 0)
        live::Post_Request(Product.DispFlags, brt::Request_Redraw, Product.hStartDispBRT);
}

void BRT_Chart::ND_filter_changed() {
    if (Product.HistCount > 0)
        live::Post_Request(Product.DispFlags, brt::Request_Redraw, Product.hStartDispBRT);
}

void BRT_Chart::scroll_up() {
    if (!Form1 || SpcPage <= 0) return;
    const int n = Channels();
    --SpcPage;
    if (SpcPage == 0) Form1->UpBut.SetEnabled(false);
    if (n > 0 && BRTWindow::Spectrum_Count() / n > SpcPage) Form1->DownBut.SetEnabled(true);
    live::Post_Request(Product.DispFlags, brt::Request_Redraw, Product.hStartDispBRT);
}

void BRT_Chart::scroll_down() {
    const int n = Channels();
    if (!Form1 || n <= 0 || SpcPage >= BRTWindow::Spectrum_Count() / n) return;
    ++SpcPage;
    if (BRTWindow::Spectrum_Count() / n == SpcPage) Form1->DownBut.SetEnabled(false);
    if (SpcPage > 0) Form1->UpBut.SetEnabled(true);
    live::Post_Request(Product.DispFlags, brt::Request_Redraw, Product.hStartDispBRT);
}

// ---- Axes and clearing (main thread)

void BRT_Chart::clear_charts(std::uint8_t reset) {
    if (!Form1) return;
    const int n = Channels();
    if (reset) {
        WinStart = 0;
        WinEnd = std::atoi(Form1->BRTCB.Text().c_str());
        for (int c = 0; c < n; ++c) {
            PanelMin[static_cast<std::size_t>(c)] = 0;
            PanelMax[static_cast<std::size_t>(c)] = 50;
        }
    }
    const int H = Chart_Height(*Form1);
    for (int c = 0; c < n; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (!Hidden[i] || !PB[i]) continue;
        plat::Canvas& canvas = Hidden[i]->Canvas();
        if (!canvas.TryLock()) continue;
        Clear_Plot_Area(canvas, PB[i]->Width(), H, true);
        canvas.Unlock();
        forget_value_axis(c);
    }
    for (int c = 0; c < n; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (reset)
            draw_value_axis(0, 50, c);
        else
            draw_value_axis(PanelMin[i], PanelMax[i], c);
    }
}

void BRT_Chart::draw_value_axis(float min, float max, int panel) {
    if (!Form1 || panel < 0 || panel >= brt::Max_Channels) return;
    const auto i = static_cast<std::size_t>(panel);
    if (!Hidden[i] || !PB[i]) return;
    const Value_Range range = Widen_Value_Range(min, max, Channels());
    if (range.Changed) {
        PanelMin[i] = range.Min;
        PanelMax[i] = range.Max;
    }
    plat::Canvas& canvas = Hidden[i]->Canvas();
    if (!canvas.TryLock()) return;
    Value_Axis axis;
    axis.Width = PB[i]->Width();
    axis.Height = PB[i]->Height();
    axis.ChartHeight = Chart_Height(*Form1);
    axis.Min = range.Min;
    axis.Max = range.Max;
    axis.Frequency = Panel_Frequency(*this, panel);
    axis.TickFont = PB[i]->GetFont();
    axis.LabelFont = Form1->hFontNarrow;
    axis.LabelFont.Escapement = 0;
    // A drifting channel rescales with every sample, mostly by less than moves a tick; its axis
    // is then drawn only when the picture changes.
    Value_Axis_Picture picture = Picture_Of(axis);
    std::optional<Value_Axis_Picture>& shown = Axis_Shown[static_cast<std::size_t>(Shown_Slot(*this, panel))];
    // (The later drawings into these images set the pen colour, brush and font they use, and
    // nothing here changes the pen's solid copy style: an axis not drawn again leaves them no
    // different canvas.)
    if (!shown || *shown != picture) {
        Draw_Value_Axis(canvas, picture);
        shown = std::move(picture);
    }
    canvas.Unlock();
    PB[i]->Invalidate();
}

void BRT_Chart::warm_chart_texts(int font) const {
    if (!Form1 || !Form1->BRTChannelPB[0] || font < 0 || font >= Chart_Text_Fonts) return;
    // The channels, their frequencies and the panels' sizes are known only once the sequence has
    // loaded the settings, so its texts themselves cannot be drawn ahead. They are numbers,
    // times, units and short titles: every glyph they can hold, drawn once in each font the
    // start's charts write in (the panels', the turned axis titles' and the sensor charts'),
    // upright and turned upwards, leaves their first drawings only
    // the shaping of each text. Glyph and face caches are keyed by face, size, glyph and turn
    // alone, so no pixel drawn later depends on this.
    static const std::string kGlyphs =
        "0123456789.,:;-+/%()[]\xC2\xB0 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz";
    const plat::Font fonts[Chart_Text_Fonts] = {Form1->BRTChannelPB[0]->GetFont(), Form1->hFontNarrow,
                                                sensor_charts::Text_Font(0), Form1->hFontNarrow2};
    // Room for the whole line upright; turned text is drawn from a picture of its own.
    plat::Image32 scratch(640, 24);
    plat::Canvas canvas(&scratch);
    plat::Font face = fonts[font];
    for (const int escapement : {0, 900}) {
        face.Escapement = escapement;
        canvas.Font = face;
        canvas.TextOut(0, escapement ? scratch.Height() - 1 : 0, kGlyphs);
        // Their numbers are then put together from the figures, without being shaped.
        plat::Canvas::StudyFigures(face);
    }
}

void BRT_Chart::warm_readout_fonts() const {
    if (!Form1) return;
    Warm_Readout_Fonts(BRT_Page_Controls(*Form1), ScaleX);
    Warm_Readout_Fonts(ATN_Page_Controls(*Form1), ATNChart.ScaleX);
}

void BRT_Chart::warm_reset_time_axis() const {
    if (!Form1 || !Form1->BRTChannelPB[0]) return;
    // The reset's window is as long as the span the sequence selects before it, the list's
    // fifth entry (as clear_charts and draw_time_axis take it); the labels depend on the window
    // alone, so the bottom panels' size does not matter here.
    std::int32_t end = std::atoi(Form1->BRTCB.Item(4).c_str());
    if (end <= 0 || end > 100000) end = 1000;
    const plat::PaintBox& box = *Form1->BRTChannelPB[0];
    Time_Axis axis;
    axis.Width = std::max(box.Width(), AxisWidth + 100);
    axis.Height = std::max(box.Height(), TimeAxisHeight + 10);
    axis.Start = 0;
    axis.End = end;
    axis.Title = Form1->TextTable[kTextTime];
    axis.Font = box.GetFont();
    plat::Image32 scratch(axis.Width, axis.Height);
    plat::Canvas canvas(&scratch);
    Draw_Time_Axis(canvas, axis);
}

void BRT_Chart::forget_value_axis(int panel) {
    if (panel < 0) {
        for (auto& shown : Axis_Shown) shown.reset();
    } else if (panel < brt::Max_Channels) {
        Axis_Shown[static_cast<std::size_t>(Shown_Slot(*this, panel))].reset();
    }
}

void BRT_Chart::draw_time_axis(std::int32_t start, std::int32_t end) {
    if (!Form1) return;
    const std::int64_t span = std::int64_t{end} - start;
    if (span <= 0 || span > 100000) {
        WinStart = start = 0;
        WinEnd = end = 1000;
    }
    for (int r = 1; r <= PanelColumns; ++r) {
        const auto i = static_cast<std::size_t>(7 * r - 1);
        if (!Hidden[i] || !PB[i]) continue;
        plat::Canvas& canvas = Hidden[i]->Canvas();
        if (!canvas.TryLock()) continue;
        Time_Axis axis;
        axis.Width = PB[i]->Width();
        axis.Height = PB[i]->Height();
        axis.Start = start;
        axis.End = end;
        axis.Title = Form1->TextTable[kTextTime];
        axis.Font = PB[i]->GetFont();
        Draw_Time_Axis(canvas, axis);
        canvas.Unlock();
        // The band of the time axis overlaps the value axis's lowest row.
        forget_value_axis(static_cast<int>(i));
        PB[i]->Invalidate();
    }
}
