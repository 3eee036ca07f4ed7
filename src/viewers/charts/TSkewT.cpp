// The diagram window's controls and events: the chart and its strips in the diagram box, the
// legend, the index, level and cursor panels, the floating read-out beside the pointer and the
// buttons. The drawing is in TSkewTBackground.cpp, TSkewTAxes.cpp and TSkewTProfiles.cpp.
#include "viewers/charts/TSkewT.h"

#include <utility>

#include "files/ConfigurationFields.h"
#include "live/charts/ChartFrame.h"
#include "live/products/STAChart.h"
#include "platform/Application.h"
#include "viewers/frame/ViewerFrame.h"

// Builds the diagram window and routes its pointer and click events. The constructor creates the
// controls under their parents, fixes the client size, then has Build_Controls place and colour
// them before Wire_Events attaches the handlers. Moves over the box and the form are brought to
// form coordinates and tested in Hide_Cursors_Off_Chart, while moves over the chart and the
// floating panels go to their own handlers. FormShow fixes the window size again on showing. The
// diagram type is tied to the configuration when the program starts, after the lazy holder below
// has been constructed, because objects of one source file are initialised in the order they are
// written.
plat::Lazy_Form<TSkewT> SkewT{"SkewT"};

namespace {

// Holds the whole layout: the diagram box ends at y 522 (8 + 514) and the right-hand column of
// groups at x 705 (627 + 78). The constructor and FormShow both use it, so a control moved past
// these limits needs them raised.
constexpr int Client_W = 711, Client_H = 536;

void Colours(plat::Control& c, plat::Color text, plat::Color back) {
    viewer::Set_Text_Colour(c, text);
    c.SetColor(back);
}

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    // The setting is named by the lazy holder and a member pointer instead of an address, since no
    // window exists yet when this runs.
    Bind_Configuration_Fields({
        Config_Member<SkewT, &TSkewT::Diagram_Type>(Config_Id::SkewT_Diagram_Type),
    });
}
// Bound before the window is made, so that its stored settings are held until it is.
const bool Settings_Bound = (Bind_Configuration_Settings(), true);

}  // namespace

// Members are constructed in the order the header declares them, not in the order of this list.
// Each group box therefore has to stay declared before the controls that take it as parent.
TSkewT::TSkewT()
    : SkewTBox(this, "Skew-T Diagram"),
      SkewHidden(&SkewTBox),
      SkewHidden2(&SkewTBox),
      SkewHidden3(&SkewTBox),
      SkewHidden4(&SkewTBox),
      SkewHidden5(&SkewTBox),
      SkewYHidden(&SkewTBox),
      SkewXHidden(&SkewTBox),
      SkewPB(&SkewTBox),
      SkewYPB(&SkewTBox),
      SkewXPB(&SkewTBox),
      Label288(&SkewTBox, "Solid black: Isobars [mbar]"),
      Label289(&SkewTBox, "Solid red  : Isotherms [°C]"),
      Label290(&SkewTBox, "Solid teal  : Dry Adiabats [°C]"),
      Label291(&SkewTBox, "Dashed magenta : Saturated Adiabats [°C]"),
      Label292(&SkewTBox, "Dashed green: Saturation mixing ratio [g / kg]"),
      Panel1(&SkewTBox, "Blue : Env. Temperature"),
      Panel2(&SkewTBox, "Green : Dewpoint"),
      TPPLabel(&SkewTBox, "Red : Pseudo-Potential Temperature Tpp-60°C"),
      GroupBox1(this, "Stab. Index"),
      TTLabel(&GroupBox1, "TT"),
      KLabel(&GroupBox1, "K"),
      KOLabel(&GroupBox1, "KO"),
      LLabel(&GroupBox1, "L"),
      SLabel(&GroupBox1, "S"),
      CAPELabel(&GroupBox1, "CAPE"),
      TTInd(&GroupBox1),
      KInd(&GroupBox1),
      KOInd(&GroupBox1),
      LInd(&GroupBox1),
      SInd(&GroupBox1),
      CAPEInd(&GroupBox1),
      GroupBox2(this, "Levels"),
      LCLLabel(&GroupBox2, "LCL [hPa]"),
      LCL2Label(&GroupBox2, "LCL [m]"),
      LFCLabel(&GroupBox2, "LFC [hPa]"),
      LFC2Label(&GroupBox2, "LFC [m]"),
      LCL(&GroupBox2),
      LCL2(&GroupBox2),
      LFC(&GroupBox2),
      LFC2(&GroupBox2),
      GroupBox69(this, "Cursor"),
      CurTempLabel(&GroupBox69, "T:"),
      CurPressLabel(&GroupBox69, "P:"),
      CurAltLabel(&GroupBox69, "A:"),
      CurTemp(&GroupBox69),
      CurPress(&GroupBox69),
      CurAlt(&GroupBox69),
      TppBut(this, "Tpp"),
      Button1(this, "&Close"),
      SkewCursor(this),
      SkewCursor2(this) {
    SetCaption("Thermodynamic Diagrams");
    viewer::Set_Viewer_Font(*this);
    SetClientSize(Client_W, Client_H);
    Build_Controls();
    Wire_Events();
}

void TSkewT::Build_Controls() {
    SkewTBox.SetBounds(8, 8, 615, 514);
    // The chart and its strips fit without gaps: the pressure strip takes x 7 to 56 and the chart
    // starts at 57, and the chart's 410 rows from 16 end where the temperature strip begins, at
    // 426. That strip is 600 wide because it runs under both (50 + 550). A changed chart size has
    // to be carried into these positions.
    viewer::Set_Up_Chart(SkewPB, SkewHidden, 57, 16, Chart_W, Chart_H);
    // The kept backgrounds have exactly the chart's size, so that one can be copied into
    // SkewHidden without scaling. They stay hidden, being stores and not controls to look at.
    for (plat::Image* kept : {&SkewHidden2, &SkewHidden3, &SkewHidden4, &SkewHidden5}) {
        Size_Hidden(*kept, Chart_W, Chart_H);
        kept->SetBounds(57, 16, Chart_W, Chart_H);
        kept->Hide();
    }
    viewer::Set_Up_Chart(SkewYPB, SkewYHidden, 7, 16, Pressure_Strip_W, Chart_H);
    viewer::Set_Up_Chart(SkewXPB, SkewXHidden, 7, 426, Temperature_Strip_W, Temperature_Strip_H);
    SkewPB.SetCursor(static_cast<int>(plat::Cursor::Cross));
    viewer::Copy_On_Paint(SkewPB, SkewHidden);
    viewer::Copy_On_Paint(SkewYPB, SkewYHidden);
    viewer::Copy_On_Paint(SkewXPB, SkewXHidden);

    const std::pair<plat::Label*, plat::Color> legend[] = {{&Label288, plat::colors::Black},
                                                           {&Label289, plat::colors::Red},
                                                           {&Label290, plat::colors::Teal},
                                                           {&Label291, plat::colors::Fuchsia},
                                                           {&Label292, plat::colors::Green}};
    // Matched to the legend table by index, in two rows: entry 3, Label291, goes to (7, 497) in
    // fuchsia.
    const plat::Point legendAt[] = {{7, 480}, {171, 480}, {330, 480}, {7, 497}, {254, 497}};
    for (int i = 0; i < 5; ++i) {
        legend[i].first->SetBounds(legendAt[i].X, legendAt[i].Y, 0, 0);
        viewer::Set_Text_Colour(*legend[i].first, legend[i].second);
    }
    // These three lie in the box at y 458 to 471, over the lower rows of the temperature strip,
    // which reaches down to 473.
    Panel1.SetBounds(12, 458, 145, 14);
    Colours(Panel1, plat::colors::Aqua, plat::colors::Black);
    Panel2.SetBounds(166, 458, 111, 14);
    Colours(Panel2, plat::colors::Lime, plat::colors::Black);
    TPPLabel.SetBounds(286, 458, 267, 14);
    Colours(TPPLabel, plat::colors::Red, plat::colors::Black);

    GroupBox1.SetBounds(627, 9, 78, 142);
    plat::Label* indexLabels[] = {&TTLabel, &KLabel, &KOLabel, &LLabel, &SLabel};
    plat::Panel* indices[] = {&TTInd, &KInd, &KOInd, &LInd, &SInd};
    // Labels and panels are paired by index, so both arrays need the same order. The last row (i =
    // 4) has its panel at 15 + 72 = 87, ending just above the CAPE label at 105.
    for (int i = 0; i < 5; ++i) {
        indexLabels[i]->SetBounds(3, 17 + 18 * i, 0, 0);
        indices[i]->SetBounds(18, 15 + 18 * i, 54, 17);
        viewer::Style_Info_Panel(*indices[i]);
    }
    CAPELabel.SetBounds(10, 105, 0, 0);
    CAPEInd.SetBounds(10, 120, 62, 17);
    viewer::Style_Info_Panel(CAPEInd);

    GroupBox2.SetBounds(627, 157, 78, 143);
    plat::Label* levelLabels[] = {&LCLLabel, &LCL2Label, &LFCLabel, &LFC2Label};
    plat::Panel* levels[] = {&LCL, &LCL2, &LFC, &LFC2};
    const int levelTops[] = {31, 61, 93, 122};
    for (int i = 0; i < 4; ++i) {
        // Each label sits 13 pixels above its panel, for example LCL at 18 over a panel at 31. The
        // tops come from a table because their spacing is uneven (30, 32 and 29).
        levelLabels[i]->SetBounds(12, levelTops[i] - 13, 0, 0);
        levels[i]->SetBounds(12, levelTops[i], 54, 17);
        viewer::Style_Info_Panel(*levels[i]);
    }

    GroupBox69.SetBounds(627, 303, 78, 71);
    plat::Label* cursorLabels[] = {&CurTempLabel, &CurPressLabel, &CurAltLabel};
    plat::Panel* cursor[] = {&CurTemp, &CurPress, &CurAlt};
    for (int i = 0; i < 3; ++i) {
        cursorLabels[i]->SetBounds(4, 18 + 17 * i, 0, 0);
        cursor[i]->SetBounds(17, 17 + 17 * i, 56, 15);
        viewer::Style_Info_Panel(*cursor[i]);
    }

    TppBut.SetBounds(644, 384, 41, 20);
    TppBut.SetEnabled(false);
    Button1.SetBounds(637, 434, 60, 20);
    const std::pair<plat::Panel*, int> floating[] = {{&SkewCursor, Cursor_Width},
                                                     {&SkewCursor2, Cursor2_Width}};
    // Both read-outs are children of the form, not of the diagram box, so their positions are in
    // form coordinates.
    for (const auto& [panel, width] : floating) {
        panel->SetBounds(0, 0, width, 15);
        panel->SetBevel(false);
        // The font is changed in a copy, which takes effect only when it is set back on the panel.
        plat::Font f = panel->GetFont();
        f.Color = plat::colors::Yellow;
        f.SetBold(true);
        panel->SetFont(f);
        panel->SetColor(plat::colors::Blue);
        panel->Hide();
    }
}

void TSkewT::Wire_Events() {
    OnShow = [this] { FormShow(); };
    // A move the chart or a floating panel does not take reaches the box and the form too: only
    // a pointer off the chart and off the panels hides them.
    // A floating panel moves away under the pointer before its move reaches the form, so that
    // move is known by the panel having just moved.
    OnMouseMove = [this](plat::ShiftState, int x, int y) {
        // Reads and clears the flag in one step, so that one panel move swallows a single form
        // move. Left set, it would keep the read-outs from being hidden by later moves over the
        // form.
        if (std::exchange(panel_moved_, false)) return;
        Hide_Cursors_Off_Chart(x, y);
    };
    SkewTBox.OnMouseMove = [this](plat::ShiftState, int x, int y) {
        // Box coordinates become form coordinates by adding the box's corner: (57, 16) in the box
        // is (65, 24) on the form.
        Hide_Cursors_Off_Chart(SkewTBox.Left() + x, SkewTBox.Top() + y);
    };
    // The strips touch the chart but never overlap it, so a pointer on them needs no position
    // test.
    for (plat::PaintBox* strip : {&SkewYPB, &SkewXPB})
        strip->OnMouseMove = [this](plat::ShiftState, int, int) { Hide_Cursors(); };
    SkewPB.OnMouseMove = [this](plat::ShiftState s, int x, int y) { SkewPBMouseMove(s, x, y); };
    SkewCursor.OnMouseMove = [this](plat::ShiftState, int x, int y) { SkewCursorMouseMove(x, y); };
    SkewCursor2.OnMouseMove = [this](plat::ShiftState, int x, int y) { SkewCursor2MouseMove(x, y); };
    TppBut.OnClick = [this] { TppButClick(); };
    Button1.OnClick = [this] { Close(); };
    // The index panels open their explanation, the legend and level panels that of CAPE.
    const std::pair<plat::Panel*, void (STA_Chart::*)()> info[] = {
        {&TTInd, &STA_Chart::show_TTI_info},     {&LInd, &STA_Chart::show_LI_info},
        {&KInd, &STA_Chart::show_KI_info},       {&KOInd, &STA_Chart::show_KOI_info},
        {&SInd, &STA_Chart::show_SI_info},       {&CAPEInd, &STA_Chart::show_CAPE_info},
        {&Panel1, &STA_Chart::show_CAPE_info},   {&Panel2, &STA_Chart::show_CAPE_info},
        {&TPPLabel, &STA_Chart::show_CAPE_info}, {&LCL, &STA_Chart::show_CAPE_info},
        {&LCL2, &STA_Chart::show_CAPE_info},     {&LFC, &STA_Chart::show_CAPE_info},
        {&LFC2, &STA_Chart::show_CAPE_info}};
    for (const auto& entry : info) {
        const auto show = entry.second;  // clang cannot capture a structured binding
        // The member pointer is captured by value, since the table is local and gone by the time
        // of a click.
        entry.first->OnClick = [show] { (STAChart.*show)(); };
    }
}

// Takes form coordinates, whereas the chart's rectangle is relative to the box and is shifted
// first. Right and bottom edges are exclusive: with the box at (8, 8) the chart covers x 65 to 614
// and y 24 to 433, so x = 615 already hides the read-outs.
void TSkewT::Hide_Cursors_Off_Chart(int x, int y) {
    const auto inside = [x, y](const plat::Rect& r) {
        return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
    };
    plat::Rect chart = SkewPB.BoundsRect();
    chart.Left += SkewTBox.Left();
    chart.Right += SkewTBox.Left();
    chart.Top += SkewTBox.Top();
    chart.Bottom += SkewTBox.Top();
    if (inside(chart)) return;
    Hide_Cursors();
}

void TSkewT::FormShow() {
    // The window keeps its designed client size whatever the frame of the platform.
    SetConstraints(0, 0, 0, 0);
    // The size limits are lifted before this, because those left by an earlier showing could hold
    // the window at its old outer size.
    SetClientSize(Client_W, Client_H);
    // Width and Height are read only after the client size is set, so they include the current
    // frame. Given as both minimum and maximum, they keep the user from resizing the window.
    SetConstraints(Width(), Height(), Width(), Height());
}
