// Geometry of the brightness-temperature time-series panels on the "BTs" page: one chart per
// channel in up to four columns of seven rows, a cursor read-out and a value panel left of each
// chart, a separator line above every row but the first, the rain-flag strip under the first
// column and the paging buttons beside it. Design values are those of a 910 x 780 group box,
// scaled by sx and sy and cut toward zero.
#pragma once

#include <array>

struct BRT_Bounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
};

struct BRT_Panel_Layout {
    static constexpr int Panels = 28, Rows = 7;
    // Fixed places of the read-outs that the layout leaves where the form has them: those of
    // column A (left) and the width of those of column D.
    static constexpr int FormReadoutLeft = 2, FormReadoutWidth = 39;

    int Channels = 0;      // 0 to 28
    int PanelColumns = 0;  // columns holding channels: 1 up to 7 channels, 2, 3 or 4 above
    int RowHeight = 0;     // height of every panel but the bottom one of a column
    std::array<bool, Panels> Shown{};
    std::array<BRT_Bounds, Panels> Chart{};  // paint box and hidden image of each panel
    // Cursor read-out and value panel of each panel: left, width and top.
    std::array<int, Panels> ReadoutLeft{}, ReadoutWidth{}, CursorTop{}, ValueTop{};
    std::array<bool, Panels> SeparatorShown{};
    std::array<BRT_Bounds, Panels> Separator{};  // the line above panel k (k not a multiple of 7)
    // Panel that shows channel c: c itself, except that the last channel takes the bottom panel of
    // its column (the one that carries the time axis).
    std::array<int, Panels> ChannelPanel{};
    // With one channel the hidden first panel carries the chart size as well.
    bool FirstPanelMirrorsBottom = false;
    BRT_Bounds Strip{};  // rain-flag strip
    int StripLabelLeft = 0, StripLabelTop = 0;
    int UpButtonTop = 0, DownButtonTop = 0;
};

// The layout for a channel count (values outside 0 to 28 are brought into range). With no
// channel nothing is shown and the strip and buttons keep no place of their own: the caller
// leaves them where they were (Strip stays empty).
BRT_Panel_Layout Compute_BRT_Panel_Layout(int channels, float sx, float sy);

class TForm1;
namespace plat {
class Button;
class Control;
class Image;
class Label;
class PaintBox;
class Panel;
class Shape;
}  // namespace plat

// The controls of one channel-panel page: the "BTs" page and the "Attenuation" page share the
// geometry and differ only in these.
struct Channel_Page_Controls {
    std::array<plat::PaintBox*, BRT_Panel_Layout::Panels> Box{};
    std::array<plat::Image*, BRT_Panel_Layout::Panels> Hidden{};
    std::array<plat::Label*, BRT_Panel_Layout::Panels> Cursor{};
    std::array<plat::Panel*, BRT_Panel_Layout::Panels> Value{};
    std::array<plat::Shape*, BRT_Panel_Layout::Panels> Separator{};  // none above row 1
    plat::PaintBox* Strip = nullptr;
    plat::Image* StripHidden = nullptr;
    plat::Label* StripLabel = nullptr;
    plat::Button* Up = nullptr;
    plat::Button* Down = nullptr;
    plat::Control* FontSource = nullptr;  // the page's group box: the read-outs' design font
};
Channel_Page_Controls BRT_Page_Controls(TForm1& form);
Channel_Page_Controls ATN_Page_Controls(TForm1& form);

// Places and shows the controls of a channel page as the layout says (steps that touch no chart
// content): hides every panel, read-out, separator and the strip not in use, shows and places
// those in use (each control changes its visibility once), gives every hidden image in use a
// bitmap of its chart's size (the others an empty one) and places the paging buttons above the
// strip's place. With no channel only the buttons move, relative to where the strip already is.
void Apply_Channel_Page_Layout(const Channel_Page_Controls& page, const BRT_Panel_Layout& layout);
void Apply_BRT_Panel_Layout(TForm1& form, const BRT_Panel_Layout& layout);
// While the start waits for its timer: measures with the read-outs' fonts a layout at scale sx
// gives, so that the faces of their sizes are loaded before the start's layout sets them.
void Warm_Readout_Fonts(const Channel_Page_Controls& page, float sx);
