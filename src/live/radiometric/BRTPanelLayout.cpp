#include "live/radiometric/BRTPanelLayout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "live/charts/ChartFrame.h"
#include "platform/TextFit.h"
#include "shell/TForm1.h"

namespace {

// A design value at the scale: multiplied in single precision, then cut toward zero.
int Scaled(float value, float scale) {
    return static_cast<int>(value * scale);
}

// Design height of a row for 1 to 6 channels (one column); 7 and more channels use 57.
constexpr int kRowDesignHeight[] = {0, 433, 202, 134, 100, 80, 66, 57};
// The bottom panel of a column also holds the time axis.
constexpr int kTimeAxisHeight = 28;

bool Last_Column_Is_Partial(int n) {
    return (n > 7 && n < 14) || (n > 14 && n < 21) || (n > 21 && n < 28);
}

int Bottom_Panel(int column) {
    return column * BRT_Panel_Layout::Rows + BRT_Panel_Layout::Rows - 1;
}

struct Column_Geometry {
    int Columns = 1;  // columns that get a geometry (1, 2 or 4)
    int PanelWidth = 0;
    std::array<int, 4> ChartLeft{};
    std::array<int, 4> ReadoutLeft{};
};

Column_Geometry Columns_For(int n, float sx) {
    Column_Geometry c;
    c.ReadoutLeft.fill(BRT_Panel_Layout::FormReadoutLeft);
    if (n <= 7) {
        c.PanelWidth = Scaled(860, sx);
        c.ChartLeft[0] = Scaled(43, sx);
    } else if (n <= 14) {
        c.Columns = 2;
        c.PanelWidth = Scaled(400, sx);
        c.ChartLeft = {Scaled(43, sx), Scaled(497, sx), 0, 0};
        c.ReadoutLeft[1] = Scaled(456, sx);
    } else {
        // 15 to 21 channels use the four-column geometry too; column D then stays empty.
        c.Columns = 4;
        c.PanelWidth = Scaled(180, sx);
        c.ChartLeft = {Scaled(43, sx), Scaled(270, sx), Scaled(497, sx), Scaled(724, sx)};
        c.ReadoutLeft = {BRT_Panel_Layout::FormReadoutLeft, Scaled(229, sx), Scaled(456, sx),
                         Scaled(683, sx)};
    }
    return c;
}

// Rows 1 to `rows` of a column from y0 down, each followed by the separator of the next row,
// then the column's bottom panel with the time-axis band.
void Place_Column(BRT_Panel_Layout& g, int column, int rows, int y0) {
    int y = y0;
    const int first = column * BRT_Panel_Layout::Rows;
    for (int row = 0; row < rows; ++row) {
        const int k = first + row;
        g.Chart[k].Top = y;
        g.Chart[k].Height = g.RowHeight;
        g.CursorTop[k] = y;
        g.ValueTop[k] = y + 18;
        y += g.RowHeight;
        g.Separator[k + 1].Top = y;
        y += 1;
    }
    const int b = Bottom_Panel(column);
    g.Chart[b].Top = y;
    g.Chart[b].Height = g.RowHeight + kTimeAxisHeight;
    g.CursorTop[b] = y;
    g.ValueTop[b] = y + 18;
}

// The read-outs beside a chart narrow with the page; on a small window their font shrinks with
// them (to 7 pixels at least), so that the newest value ("%6.2f" K) still shows whole.
plat::Font Readout_Font(const plat::Font& design, int width) {
    constexpr int kBevels = 4;
    plat::Font font = design;
    while (font.PixelHeight() > 7 && plat::TextWidth(font, "000.00") > width - kBevels)
        font.Height = -(font.PixelHeight() - 1);
    return font;
}

}  // namespace

BRT_Panel_Layout Compute_BRT_Panel_Layout(int channels, float sx, float sy) {
    BRT_Panel_Layout g;
    const int n = std::clamp(channels, 0, BRT_Panel_Layout::Panels);
    g.Channels = n;
    for (int c = 0; c < BRT_Panel_Layout::Panels; ++c) g.ChannelPanel[c] = c;
    if (n == 0) return g;
    g.PanelColumns = (n + BRT_Panel_Layout::Rows - 1) / BRT_Panel_Layout::Rows;

    const Column_Geometry cols = Columns_For(n, sx);
    const int readoutWidth = Scaled(39, sx);
    for (int k = 0; k < BRT_Panel_Layout::Panels; ++k) {
        const int column = k / BRT_Panel_Layout::Rows;
        // Column D keeps the form's width, narrowed in a small window so that it stays clear of
        // its chart.
        g.ReadoutWidth[k] =
            column < 3 ? readoutWidth : std::min(BRT_Panel_Layout::FormReadoutWidth, readoutWidth);
        g.ReadoutLeft[k] = cols.ReadoutLeft[static_cast<std::size_t>(column)];
        if (column >= cols.Columns) continue;
        g.Chart[k].Left = cols.ChartLeft[static_cast<std::size_t>(column)];
        g.Chart[k].Width = cols.PanelWidth;
        if (k % BRT_Panel_Layout::Rows != 0) g.Separator[k] = {g.Chart[k].Left, 0, cols.PanelWidth, 1};
    }

    const int y0 = static_cast<int>(11.0f * sy + 13.0f);
    g.RowHeight = Scaled(static_cast<float>(kRowDesignHeight[std::min(n, 7)]), sy);
    if (n == 1) {
        const int b = Bottom_Panel(0);
        g.Chart[b].Top = y0;
        g.Chart[b].Height = g.RowHeight;  // the time axis lies inside the single panel
        g.CursorTop[b] = y0 + 6;
        g.ValueTop[b] = y0 + 32;
    } else if (n < 7) {
        Place_Column(g, 0, n - 1, y0);
    } else {
        for (int column = 0; column < cols.Columns; ++column) Place_Column(g, column, 6, y0);
    }

    // A partly filled last column: its bottom panel moves up under the rows above it.
    if (Last_Column_Is_Partial(n)) {
        const int m = n % BRT_Panel_Layout::Rows;
        const int d = (BRT_Panel_Layout::Rows - m) * (g.RowHeight + 1);
        const int b = Bottom_Panel((n - 1) / BRT_Panel_Layout::Rows);
        const int y7 = g.Chart[b].Top;
        g.Chart[b].Top = y7 - d;
        g.CursorTop[b] = y7 - d;
        g.Separator[b].Top = y7 - 1 - d;
        g.ValueTop[b] = y7 + 17 - d;
    }

    // Panels shown: the first n - 1 in order plus the bottom panel of the last channel's column.
    const int a7 = Bottom_Panel(0);
    g.Shown[a7] = true;
    for (int k = 1; k < n; ++k) {
        int j = k + 6;
        if (k % BRT_Panel_Layout::Rows != 0) {
            g.SeparatorShown[k] = true;
            j = k - 1;
        }
        g.Shown[j] = true;
    }
    if (n == 1) {
        g.FirstPanelMirrorsBottom = true;
        g.Chart[0] = g.Chart[a7];
    }
    if (n % BRT_Panel_Layout::Rows != 0)
        g.ChannelPanel[n - 1] = Bottom_Panel((n - 1) / BRT_Panel_Layout::Rows);

    const int stripLeft = static_cast<int>(43.0f * sx + 50.0f);
    const int stripTop = g.Chart[a7].Bottom() + 2;
    g.Strip = {stripLeft, stripTop, cols.PanelWidth - 50, Scaled(17, sy)};
    g.StripLabelLeft = stripLeft - 16;
    g.StripLabelTop = stripTop - 2;
    g.UpButtonTop = stripTop - 33;
    g.DownButtonTop = stripTop - 11;
    return g;
}

Channel_Page_Controls BRT_Page_Controls(TForm1& f) {
    Channel_Page_Controls p;
    for (std::size_t i = 0; i < BRT_Panel_Layout::Panels; ++i) {
        p.Box[i] = f.BRTChannelPB[i].get();
        p.Hidden[i] = f.BRTChannelHidden[i].get();
        p.Cursor[i] = f.BRTChannelCursor[i].get();
        p.Value[i] = f.BRTChannelValue[i].get();
        p.Separator[i] = f.BRTRowSeparator[i].get();
    }
    p.Strip = &f.BRTRFPB;
    p.StripHidden = &f.BRTRFHidden;
    p.StripLabel = &f.TiSeRFLB;
    p.Up = &f.UpBut;
    p.Down = &f.DownBut;
    p.FontSource = &f.TiSeGB;
    return p;
}

Channel_Page_Controls ATN_Page_Controls(TForm1& f) {
    Channel_Page_Controls p;
    for (std::size_t i = 0; i < BRT_Panel_Layout::Panels; ++i) {
        p.Box[i] = f.ATNChannelPB[i].get();
        p.Hidden[i] = f.ATNChannelHidden[i].get();
        p.Cursor[i] = f.ATNChannelCursor[i].get();
        p.Value[i] = f.ATNChannelValue[i].get();
        p.Separator[i] = f.ATNRowSeparator[i].get();
    }
    p.Strip = &f.ATNRFPB;
    p.StripHidden = &f.ATNRFHidden;
    p.StripLabel = &f.ATNTiSeRFLB;
    p.Up = &f.UpButATN;
    p.Down = &f.DownButATN;
    p.FontSource = &f.ATNTiSeGB;
    return p;
}

void Apply_Channel_Page_Layout(const Channel_Page_Controls& p, const BRT_Panel_Layout& g) {
    // Each control goes to its final visibility at once: hiding every panel first and showing the
    // used ones again costs a hide and a show of each shown widget at every layout.
    const bool any = g.Channels > 0;
    for (std::size_t i = 0; i < BRT_Panel_Layout::Panels; ++i) {
        if (p.Separator[i] && !(any && g.SeparatorShown[i])) p.Separator[i]->Hide();
        if (any && g.Shown[i]) continue;
        p.Cursor[i]->Hide();
        p.Value[i]->Hide();
        p.Box[i]->Hide();
    }
    if (!any) {
        p.Strip->Hide();
        p.StripLabel->Hide();
    } else {
        // The read-outs of a layout share one width (column D's may be narrower): one fit each.
        std::vector<std::pair<int, plat::Font>> readouts;
        const auto readout_font = [&readouts, &p](int width) -> const plat::Font& {
            for (const auto& [w, font] : readouts)
                if (w == width) return font;
            readouts.emplace_back(width, Readout_Font(p.FontSource->GetFont(), width));
            return readouts.back().second;
        };
        for (int k = 0; k < BRT_Panel_Layout::Panels; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const bool sized = g.Shown[i] || (k == 0 && g.FirstPanelMirrorsBottom);
            const BRT_Bounds& r = g.Chart[i];
            plat::Image& hidden = *p.Hidden[i];
            hidden.SetBounds(r.Left, r.Top, hidden.Width(), hidden.Height());
            Size_Hidden(hidden, sized ? r.Width : 0, sized ? r.Height : 0);
            if (!g.Shown[i]) continue;
            p.Box[i]->SetBounds(r.Left, r.Top, r.Width, r.Height);
            p.Cursor[i]->SetBounds(g.ReadoutLeft[i], g.CursorTop[i], g.ReadoutWidth[i], 16);
            p.Value[i]->SetBounds(g.ReadoutLeft[i], g.ValueTop[i], g.ReadoutWidth[i], 16);
            const plat::Font readout = readout_font(g.ReadoutWidth[i]);
            p.Cursor[i]->SetFont(readout);
            p.Value[i]->SetFont(readout);
            for (plat::Control* c :
                 {static_cast<plat::Control*>(p.Box[i]), static_cast<plat::Control*>(p.Cursor[i]),
                  static_cast<plat::Control*>(p.Value[i])})
                c->Show();
        }
        for (std::size_t i = 0; i < BRT_Panel_Layout::Panels; ++i) {
            if (!p.Separator[i]) continue;
            const BRT_Bounds& s = g.Separator[i];
            p.Separator[i]->SetBounds(s.Left, s.Top, s.Width, 1);
            if (g.SeparatorShown[i]) p.Separator[i]->Show();
        }
        const BRT_Bounds& s = g.Strip;
        p.StripHidden->SetBounds(s.Left, s.Top, p.StripHidden->Width(), p.StripHidden->Height());
        Size_Hidden(*p.StripHidden, s.Width, s.Height);
        p.Strip->SetBounds(s.Left, s.Top, s.Width, s.Height);
        p.StripLabel->SetBounds(g.StripLabelLeft, g.StripLabelTop, p.StripLabel->Width(),
                                p.StripLabel->Height());
        p.Strip->Show();
        p.StripLabel->Show();
    }
    // The page buttons stand above the strip, and go with it: without channels there is no
    // strip to stand by (and no place left for them inside the box).
    p.Up->SetTop(p.Strip->Top() - 33);
    p.Down->SetTop(p.Strip->Top() - 11);
    p.Up->SetVisible(any);
    p.Down->SetVisible(any);
}

void Warm_Readout_Fonts(const Channel_Page_Controls& p, float sx) {
    // The width Compute_BRT_Panel_Layout gives the read-outs, and column D's.
    const int width = Scaled(39, sx);
    for (const int w : {width, std::min(BRT_Panel_Layout::FormReadoutWidth, width)})
        (void)plat::TextWidth(Readout_Font(p.FontSource->GetFont(), w), "000.00");
}

void Apply_BRT_Panel_Layout(TForm1& f, const BRT_Panel_Layout& g) {
    Apply_Channel_Page_Layout(BRT_Page_Controls(f), g);
}
