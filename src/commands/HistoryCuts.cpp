#include "commands/HistoryCuts.h"

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Pictures.h"
#include "shell/TForm1.h"
#include "viewers/profiles24/Profiles24.h"

namespace {

constexpr int Glyph_Size = 16;
constexpr int Button_Size = 26, Button_Margin = 8;

struct Cut_Panel {
    plat::PaintBox TForm1::*Box;
    plat::Button TForm1::*Button;
    plat::GroupBox TForm1::*Group;
    void (Profiles24::*Cut)(int, int);
};

const Cut_Panel Cut_Panels[history_cuts::Panels] = {
    {&TForm1::AHPB, &TForm1::CutHVert, &TForm1::Hum24Box, &Profiles24::Humidity_Vertical_Cut},
    {&TForm1::TPPB, &TForm1::CutTVert, &TForm1::Temp24Box, &Profiles24::Temperature_Vertical_Cut},
    {&TForm1::LPRPB, &TForm1::CutLVert, &TForm1::L24Box, &Profiles24::Liquid_Vertical_Cut}};

bool Valid(int panel) {
    return panel >= 0 && panel < history_cuts::Panels;
}

void Set_Panel_Cursor(TForm1& f, int panel, plat::Cursor cursor) {
    (f.*Cut_Panels[panel].Box).SetCursor(static_cast<int>(cursor));
}

// The button's picture: a vertical (or horizontal) line with an arrow head at each end, the cut
// it arms.
void Draw_Glyph(plat::Bitmap& b, bool horizontal = false) {
    b.SetSize(Glyph_Size, Glyph_Size);
    plat::Canvas& c = b.Canvas();
    c.Brush.Color = plat::colors::Silver;
    c.FillRect({0, 0, Glyph_Size, Glyph_Size});
    c.Pen.Color = plat::colors::Red;
    c.Pen.Width = 1;
    const int mid = Glyph_Size / 2;
    for (int dx : {-1, 0}) {
        c.MoveTo(mid + dx, 1);
        c.LineTo(mid + dx, Glyph_Size - 1);
    }
    for (int i = 1; i <= 3; ++i) {
        c.MoveTo(mid - 1 - i, 1 + i);
        c.LineTo(mid + i + 1, 1 + i);
        c.MoveTo(mid - 1 - i, Glyph_Size - 2 - i);
        c.LineTo(mid + i + 1, Glyph_Size - 2 - i);
    }
    if (!horizontal) return;
    // Turned a quarter: the same arrows along the row.
    plat::Bitmap turned;
    turned.SetSize(Glyph_Size, Glyph_Size);
    for (int x = 0; x < Glyph_Size; ++x)
        for (int y = 0; y < Glyph_Size; ++y) turned.Canvas().SetPixel(y, x, c.Pixel(x, y));
    b.Canvas().CopyFrom(0, 0, turned.Canvas(), {0, 0, Glyph_Size, Glyph_Size});
}

}  // namespace

void history_cuts::CutVertClick(TForm1& f, int panel) {
    if (!Valid(panel)) return;
    Profiles24Win.VerticalCutMode[static_cast<std::size_t>(panel)] = 1;
    if (panel < Horizontal_Panels) Profiles24Win.HorizontalCutMode[static_cast<std::size_t>(panel)] = 0;
    Set_Panel_Cursor(f, panel, plat::Cursor::SizeNS);
}

void history_cuts::CutHorClick(TForm1& f, int panel) {
    if (panel < 0 || panel >= Horizontal_Panels) return;
    Profiles24Win.HorizontalCutMode[static_cast<std::size_t>(panel)] = 1;
    Profiles24Win.VerticalCutMode[static_cast<std::size_t>(panel)] = 0;
    Set_Panel_Cursor(f, panel, plat::Cursor::SizeWE);
}

void history_cuts::PanelMouseDown(int panel, int x, int y) {
    if (!Valid(panel)) return;
    if (Profiles24Win.VerticalCutMode[static_cast<std::size_t>(panel)])
        (Profiles24Win.*Cut_Panels[panel].Cut)(x, y);
    if (panel < Horizontal_Panels && Profiles24Win.HorizontalCutMode[static_cast<std::size_t>(panel)]) {
        if (panel == 0)
            Profiles24Win.Humidity_Horizontal_Cut(x, y);
        else
            Profiles24Win.Temperature_Horizontal_Cut(x, y);
    }
}

void history_cuts::PanelDblClick(TForm1& f, int panel) {
    if (!Valid(panel)) return;
    Profiles24Win.VerticalCutMode[static_cast<std::size_t>(panel)] = 0;
    if (panel < Horizontal_Panels) Profiles24Win.HorizontalCutMode[static_cast<std::size_t>(panel)] = 0;
    Set_Panel_Cursor(f, panel, plat::Cursor::Cross);
}

void history_cuts::Wire_Cut_Controls(TForm1& f) {
    plat::Bitmap glyph;
    Draw_Glyph(glyph);
    for (int p = 0; p < Panels; ++p) {
        const Cut_Panel& c = Cut_Panels[p];
        plat::Button& b = f.*c.Button;
        plat::SetButtonGlyph(b, glyph);
        b.OnClick = [&f, p] { CutVertClick(f, p); };
        plat::PaintBox& box = f.*c.Box;
        box.SetCursor(static_cast<int>(plat::Cursor::Cross));
        box.OnMouseDown = [&box, p](plat::MouseButton, plat::ShiftState s, int x, int y) {
            // The read-out shows the pressed point first: the last move it saw may have been
            // elsewhere (a move that ran onto the read-out's own labels reaches no panel), and the
            // profile window's time must be the one the read-out shows.
            if (box.OnMouseMove) box.OnMouseMove(s, x, y);
            PanelMouseDown(p, x, y);
        };
        box.OnDblClick = [&f, p] { PanelDblClick(f, p); };
    }
    plat::Bitmap across;
    Draw_Glyph(across, true);
    for (auto [button, panel] : {std::pair{&f.CutHHor, 0}, std::pair{&f.CutTHor, 1}}) {
        plat::SetButtonGlyph(*button, across);
        button->OnClick = [&f, panel = panel] { CutHorClick(f, panel); };
    }
    Place_Cut_Controls(f);
}

void history_cuts::Place_Cut_Controls(TForm1& f) {
    for (const Cut_Panel& c : Cut_Panels) {
        const plat::GroupBox& g = f.*c.Group;
        (f.*c.Button)
            .SetBounds(g.Width() - Button_Size - Button_Margin, g.Height() - Button_Size - Button_Margin,
                       Button_Size, Button_Size);
    }
}
