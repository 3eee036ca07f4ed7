// The main window's thermodynamic-diagram page: each projection's set-up (its background copied
// into the composing image SkewHidden, its two axis strips and the captions), the projection
// selectors, the Tpp button and the read-out that follows the pointer over the diagram. The
// drawing itself is the temperature-profile display's (TPCMonitor).
#include <array>
#include <memory>

#include "live/charts/HiddenPageDrawing.h"
#include "live/profiles/TPCMonitor.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"

namespace {

struct Projection_Setup {
    plat::Image TForm1::*background;
    void (TPC_Monitor::*drawBackground)();
    void (TPC_Monitor::*pressureAxis)();
    void (TPC_Monitor::*temperatureAxis)();
};

// Skew-T, tephigram, Stueve diagram, emagram.
const Projection_Setup Setups[4] = {
    {&TForm1::SkewHidden2, &TPC_Monitor::draw_SkewT_Background, &TPC_Monitor::draw_SkewT_Ema_Pressure_Axis,
     &TPC_Monitor::draw_SkewT_Tephi_Temperature_Axis},
    {&TForm1::SkewHidden3, &TPC_Monitor::draw_Tephi_Background, &TPC_Monitor::draw_Tephi_Pressure_Axis,
     &TPC_Monitor::draw_SkewT_Tephi_Temperature_Axis},
    {&TForm1::SkewHidden4, &TPC_Monitor::draw_Stueve_Background, &TPC_Monitor::draw_Stueve_Pressure_Axis,
     &TPC_Monitor::draw_Stueve_Ema_Temperature_Axis},
    {&TForm1::SkewHidden5, &TPC_Monitor::draw_Ema_Background, &TPC_Monitor::draw_SkewT_Ema_Pressure_Axis,
     &TPC_Monitor::draw_Stueve_Ema_Temperature_Axis}};

// The picture each projection's background was last drawn into, and at which size. A background
// depends on nothing else, so it is drawn again only into another picture or at another size.
struct Background_Drawn {
    std::weak_ptr<plat::Bitmap> picture;
    int width = 0, height = 0;
};
std::array<Background_Drawn, 4> Backgrounds_Drawn;

// Captions of the page (T1 .. T4) and of the diagram's group box (T24 .. T27).
constexpr int Page_Caption_Text = 1, Box_Caption_Text = 24;

// The page and its box name the projection (type 0..3).
void Name_Projection(TForm1& f, std::int32_t type) {
    f.SkewTab.SetCaption(f.TextTable[Page_Caption_Text + type]);
    f.SkewTBox.SetCaption(f.TextTable[Box_Caption_Text + type]);
}

}  // namespace

void TForm1::Setup_Diagram_Projection(std::int32_t type) {
    if (type < 0 || type > 3) return;
    const Projection_Setup& s = Setups[type];
    plat::Image& background = this->*s.background;
    // Drawn when first shown at this size: a start or a layout draws only the projection shown.
    // An image resized since its background was drawn has lost part of it, even once its size is
    // back, and is drawn anew when next shown; a layout while the page is hidden does not come
    // here and tells of its resizing through Diagram_Backgrounds_Resized.
    for (std::size_t i = 0; i < Backgrounds_Drawn.size(); ++i) {
        const plat::BitmapPtr picture = (this->*Setups[i].background).Picture();
        Background_Drawn& drawn = Backgrounds_Drawn[i];
        if (drawn.picture.lock() != picture || drawn.width != picture->Width() ||
            drawn.height != picture->Height())
            drawn = {};
    }
    Background_Drawn& drawn = Backgrounds_Drawn[static_cast<std::size_t>(type)];
    if (drawn.picture.expired()) {
        (TPCMonitor.*s.drawBackground)();
        const plat::BitmapPtr picture = background.Picture();
        drawn = {picture, picture->Width(), picture->Height()};
    }
    plat::Canvas& c = SkewHidden.Canvas();
    if (c.TryLock()) {
        const plat::Rect box{0, 0, SkewPB.Width(), SkewPB.Height()};
        c.CopyFrom(0, 0, background.Picture()->Image(), box);
        c.Unlock();
    }
    (TPCMonitor.*s.pressureAxis)();
    (TPCMonitor.*s.temperatureAxis)();
    Name_Projection(*this, type);
}

void TForm1::Diagram_Backgrounds_Resized() {
    Backgrounds_Drawn = {};
}

void TForm1::Setup_SkewT_Diagram() {
    Setup_Diagram_Projection(0);
}

void TForm1::Setup_Tephigram() {
    Setup_Diagram_Projection(1);
}

void TForm1::Setup_Stueve_Diagram() {
    Setup_Diagram_Projection(2);
}

void TForm1::Setup_Emagram() {
    Setup_Diagram_Projection(3);
}

void TForm1::Select_Diagram_Projection(std::int32_t type) {
    ThermoDiagramType = type;
    // A hidden page names the projection at once and draws it when it is shown.
    if (!hidden_pages::Diagram_Shown()) {
        if (type >= 0 && type <= 3) Name_Projection(*this, type);
        hidden_pages::Diagram_Missed();
        return;
    }
    if (TPCMonitor.Draw_TDD(0, nullptr, nullptr, 0, nullptr, nullptr, 0)) return;
    // Without a usable surface pressure no profile can be placed; the chosen projection still
    // shows its background and axes rather than the previous one's.
    Setup_Diagram_Projection(type);
    SkewPB.Repaint();
}

void TForm1::TppButClick() {
    TPCMonitor.show_Tpp_Curve();
}

void TForm1::SkewPBMouseMove(const plat::ShiftState& shift, int x, int y) {
    TPCMonitor.MoveMouse_Skew_T(x, y, shift);
}

// The pointer on a read-out panel moves the pair out of its way.
void TForm1::SkewCursorMouseMove(int x, int y) {
    SkewCursor.SetTop(SkewCursor.Top() + y + 3);
    SkewCursor.SetLeft(SkewCursor.Left() + x + 3);
    SkewCursor.Repaint();
    SkewCursor2.SetTop(SkewCursor2.Top() + y + 16);
    SkewCursor2.SetLeft(SkewCursor2.Left() + x + 3);
    SkewCursor2.Repaint();
}

void TForm1::SkewCursor2MouseMove(int x, int y) {
    SkewCursor.SetTop(SkewCursor.Top() + y + 16);
    SkewCursor.SetLeft(SkewCursor.Left() + x + 3);
    SkewCursor.Repaint();
    SkewCursor2.SetTop(SkewCursor2.Top() + y + 29);
    SkewCursor2.SetLeft(SkewCursor2.Left() + x + 3);
    SkewCursor2.Repaint();
}

void TForm1::Wire_Thermodynamic_Diagram() {
    TppBut.SetBounds(6, 18, 41, 20);
    TppBut.SetEnabled(false);
    TppBut.OnClick = [this] { TppButClick(); };
    SkewCursorGB.SetBounds(822, 604, 200, 72);
    const plat::Font readout{"Arial", -11};
    // Each read-out right of its caption, below the box's title line.
    for (int i = 0; plat::Label * l : {&CurTempLb, &CurPressLb, &CurAltLb}) {
        l->SetAlignment(plat::Alignment::Right);
        l->SetBounds(4, 20 + 16 * i++, 72, 15);
    }
    for (int i = 0; plat::Panel * p : {&CurTemp, &CurPress, &CurAlt}) {
        p->SetBounds(80, 20 + 16 * i++, 110, 15);
        p->SetColor(plat::colors::White);
        p->SetFont(readout);
        p->SetCaption("");
    }
    const std::pair<plat::Label*, int> pair[] = {{&SkewCursor, 110}, {&SkewCursor2, 168}};
    for (const auto& [label, width] : pair) {
        label->SetBounds(0, 0, width, 15);
        label->SetColor(plat::colors::Yellow);
        label->Hide();
        label->BringToFront();
    }
    // The legend under the diagram: each word in the colour of its curve, on a white swatch so
    // that it reads on the axis colour.
    const std::pair<plat::Label*, plat::Color> legend[] = {
        {&Desc1, plat::colors::Blue}, {&Desc2, plat::colors::Green}, {&Desc3, plat::colors::Red}};
    for (const auto& [label, colour] : legend) {
        plat::Font font = label->GetFont();
        font.Color = colour;
        font.SetBold(true);
        label->SetFont(font);
        label->SetColor(plat::colors::White);
    }
    // The legend of the diagram's lines, each in the colour of its lines, one a row below the
    // legend's buttons, and of the level marks the diagram draws with the stability indices.
    const std::pair<plat::Label*, plat::Color> lines[] = {
        {&SkewLegIsobars, plat::colors::Black},     {&SkewLegIsotherms, plat::colors::Red},
        {&SkewLegDryAdiabats, plat::colors::Teal},  {&SkewLegSatAdiabats, plat::colors::Fuchsia},
        {&SkewLegMixingRatio, plat::colors::Green}, {&SkewLegLCL, plat::colors::Blue},
        {&SkewLegLFC, plat::colors::Blue}};
    for (int i = 0; const auto& [label, colour] : lines) {
        plat::Font font = label->GetFont();
        font.Color = colour;
        label->SetFont(font);
        label->SetAutoSize(false);
        label->SetBounds(6, 44 + 15 * i++, 200, 15);
    }
    SkewCursor.OnMouseMove = [this](plat::ShiftState, int x, int y) { SkewCursorMouseMove(x, y); };
    SkewCursor2.OnMouseMove = [this](plat::ShiftState, int x, int y) { SkewCursor2MouseMove(x, y); };
    SkewPB.OnMouseMove = [this](plat::ShiftState shift, int x, int y) { SkewPBMouseMove(shift, x, y); };
}
