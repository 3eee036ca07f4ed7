#include "commands/HistoryPage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/DefaultTexts.h"
#include "base/LayoutWords.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "files/Configuration.h"
#include "live/charts/ChartFrame.h"
#include "platform/TextFit.h"
#include "shell/TForm1.h"
#include "shell/TYesNoDialog.h"
#include "viewers/frame/FieldTools.h"
#include "viewers/profiles24/Profiles24.h"

namespace history_page {

namespace {

constexpr int Most_List_Levels = 50;
// The last row of each panel (humidity switch and cut buttons) is Column_Width wide at the panel's
// right end; the column above it takes the room from the legend to the panel's frame, at least
// Least_Column wide, and scrolls only in a panel too low even for its two halves side by side.
constexpr int Column_Width = 114, Cut_Button = 26, Scroll_Bar = 17;
constexpr int Least_Column = 121, Halves_Gap = 4;
constexpr int Column_Top = 14, Frame_Right = 3;  // the column's place in its panel
constexpr int Line = 21;                         // the height of a list, a button and an edit
constexpr int Caption_Line = 14;                 // a caption's height above its edit
constexpr int Group_Title = 19;                  // a group box's title above its contents
constexpr int Inset = 4;                         // a group box's contents from its frame
constexpr int Auto_Height = 18;                  // the automatic colour range's box
// The column's two halves: the level list's group with the height range, and the colour-scale
// group with redraw and reset.
constexpr int Levels_Height = Group_Title + 2 * Line + 2 + Inset + 2 + Caption_Line + Caption_Line + Line;
constexpr int Colours_Height = Group_Title + Caption_Line + Line + 1 + Auto_Height + Inset + 2 + Line + 1;

// Per picture (0 absolute, 1 relative humidity, 2 temperature, 3 liquid water).
struct Picture_Controls {
    plat::ComboBox TForm1::*List;
    plat::Button TForm1::*Add;
    plat::Button TForm1::*Delete;
    plat::Button TForm1::*Switch;
    plat::GroupBox TForm1::*Group;
    plat::GroupBox TForm1::*Contours;
};
const Picture_Controls Pictures[4] = {{&TForm1::AHContours, &TForm1::AHConAdd, &TForm1::AHConDel,
                                       &TForm1::HContOnOff, &TForm1::Hum24Box, &TForm1::AbsHContGroup},
                                      {&TForm1::RHContours, &TForm1::RHConAdd, &TForm1::RHConDel,
                                       &TForm1::RHContOnOff, &TForm1::Hum24Box, &TForm1::RelHContGroup},
                                      {&TForm1::TPContours, &TForm1::TPConAdd, &TForm1::TPConDel,
                                       &TForm1::TContOnOff, &TForm1::Temp24Box, &TForm1::TContGroup},
                                      {&TForm1::LPRContours, &TForm1::LConAdd, &TForm1::LConDel,
                                       &TForm1::LContOnOff, &TForm1::L24Box, &TForm1::LContGroup}};

// Per panel (0 humidity, 1 temperature, 2 liquid water).
struct Panel_Controls {
    plat::GroupBox TForm1::*Group;
    plat::Button TForm1::*Redraw;
    plat::Button TForm1::*Reset;
    plat::CheckBox TForm1::*Auto;
    plat::Label TForm1::*Alt_Label;
    plat::ScrollBox TForm1::*Column;
    plat::GroupBox TForm1::*Colours;
    int Question;  // the text-table entry of the question before a reset
};
const Panel_Controls Panels[3] = {
    {&TForm1::Hum24Box, &TForm1::AHRedraw, &TForm1::ResHum24, &TForm1::HAutoColSca, &TForm1::AHAltLb,
     &TForm1::HColumn, &TForm1::HColScaGB,
     670},  // "Do you really want to reset the 24 hour|humidity profile display?|Reset Display"
    {&TForm1::Temp24Box, &TForm1::TPRedraw, &TForm1::ResTemp24, &TForm1::TAutoColSca, &TForm1::TPAltLb,
     &TForm1::TColumn, &TForm1::TColScaGB, 671},  // "... temperature profile display?"
    {&TForm1::L24Box, &TForm1::LRedraw, &TForm1::ResLWR24, &TForm1::LAutoColSca, &TForm1::LPRAltLb,
     &TForm1::LColumn, &TForm1::LColScaGB, 672}};  // "... liquid water profile display?"

// The range pairs: the three panels' heights, then the colours of relative and absolute humidity,
// temperature and liquid water. The bound is applied first and the gap to the partner after it,
// so the gap wins.
struct Range_Pair {
    plat::Edit TForm1::*Min;
    plat::Edit TForm1::*Max;
    bool Fraction;  // read as a number with decimals, else as a whole number
    double Lower, Upper, Gap;
    const char* Format;
    bool Height;  // the panel's height range, else a picture's colour range
    int Index;    // the panel or the picture
};
const Range_Pair Pairs[7] = {{&TForm1::AHAltMin, &TForm1::AHAltMax, false, 0, 10000, 200, "%d", true, 0},
                             {&TForm1::TPAltMin, &TForm1::TPAltMax, false, 0, 10000, 200, "%d", true, 1},
                             {&TForm1::LPRAltMin, &TForm1::LPRAltMax, false, 0, 10000, 200, "%d", true, 2},
                             {&TForm1::RHCSMin, &TForm1::RHCSMax, false, 0, 100, 5, " %d%%", false, 1},
                             {&TForm1::AHCSMin, &TForm1::AHCSMax, false, 0, 100, 1, "%d", false, 0},
                             {&TForm1::TPCSMin, &TForm1::TPCSMax, false, 0, 400, 5, "%d", false, 2},
                             {&TForm1::LWCSMin, &TForm1::LWCSMax, true, 0, 50, 0.3, "%4.1f", false, 3}};
// The colour pair of each picture.
constexpr int Colour_Pair_Of[4] = {4, 3, 5, 6};
// What the automatic colour scale writes into each picture's colour edits.
constexpr const char* Automatic_Formats[4] = {"%4.1f g/m3", "%3.0f%%", "%5.1f K", "%4.2f g/m3"};
// The "Min:" and "Max:" captions above each pair's edits (the two humidity pairs share theirs).
struct Range_Captions {
    plat::Label TForm1::*Min;
    plat::Label TForm1::*Max;
};
const Range_Captions Captions[7] = {
    {&TForm1::HAltMinLb, &TForm1::HAltMaxLb}, {&TForm1::TAltMinLb, &TForm1::TAltMaxLb},
    {&TForm1::LAltMinLb, &TForm1::LAltMaxLb}, {&TForm1::HColMinLb, &TForm1::HColMaxLb},
    {&TForm1::HColMinLb, &TForm1::HColMaxLb}, {&TForm1::TColMinLb, &TForm1::TColMaxLb},
    {&TForm1::LColMinLb, &TForm1::LColMaxLb}};

double Read(const Range_Pair& p, const plat::Edit& e) {
    return p.Fraction ? Leading_Number(e.Text()) : static_cast<double>(Leading_Integer(e.Text()));
}

std::string Range_Text(const Range_Pair& p, double v) {
    return p.Fraction ? Sprintf(p.Format, v) : Sprintf(p.Format, static_cast<int>(v));
}

void Take_Range(TForm1& f, const Range_Pair& p) {
    const double lo = Read(p, f.*p.Min), hi = Read(p, f.*p.Max);
    const auto i = static_cast<std::size_t>(p.Index);
    if (p.Height) {
        Profiles24Win.HeightMin[i] = static_cast<std::int32_t>(lo);
        Profiles24Win.HeightMax[i] = static_cast<std::int32_t>(hi);
    } else {
        Profiles24Win.ColourMin[i] = lo;
        Profiles24Win.ColourMax[i] = hi;
    }
}

// The word of a text-table pair as the page shows it: its own short caption (with its
// accelerator) where the language gives that one, else the pair's word where a translation
// gives it another text, else the short English caption.
std::string Pair_Word(int text, int shortCaption) {
    const std::string& own = Program_Text(shortCaption);
    const char* ownEnglish = DefaultTexts::Texts[shortCaption];
    if (ownEnglish && own != ownEnglish) return own;
    const std::string& word = Program_Text(text);
    const char* fallback = DefaultTexts::Texts[text];
    return word.empty() || (fallback && word == fallback) ? own : word;
}

constexpr int Text_On = 30, Text_Off = 31, Text_Relative_Word = 32, Text_Absolute_Word = 33;
constexpr int Text_Relative_Title = 20, Text_Absolute_Title = 21;

void Place_Row(std::initializer_list<plat::Control*> controls, int x, int y, int width, int height) {
    const int n = static_cast<int>(controls.size());
    const int w = (width - 2 * (n - 1)) / n;
    for (plat::Control* c : controls) {
        c->SetBounds(x, y, w, height);
        x += w + 2;
    }
}

// A pair's two edits side by side, each under its caption; the height it takes.
int Place_Range(TForm1& f, int pair, int x, int y, int width) {
    const Range_Pair& p = Pairs[pair];
    const Range_Captions& c = Captions[pair];
    Place_Row({&(f.*c.Min), &(f.*c.Max)}, x, y, width, Caption_Line);
    Place_Row({&(f.*p.Min), &(f.*p.Max)}, x, y + Caption_Line, width, Line);
    return Caption_Line + Line;
}

// The upper half of a panel's column: the contour group of each of its pictures, then the height
// range under its caption. Its bottom.
int Place_Levels_And_Heights(TForm1& f, int panel, int x, int width) {
    const Panel_Controls& p = Panels[panel];
    const plat::GroupBox& g = f.*p.Group;
    int y = 0;
    for (const Picture_Controls& c : Pictures) {
        if (&(f.*c.Group) != &g) continue;
        (f.*c.Contours).SetBounds(x, y, width, Group_Title + 2 * Line + 2 + Inset);
        (f.*c.List).SetBounds(Inset, Group_Title, width - 2 * Inset, Line);
        Place_Row({&(f.*c.Add), &(f.*c.Delete), &(f.*c.Switch)}, Inset, Group_Title + Line + 2,
                  width - 2 * Inset, Line);
    }
    y += Group_Title + 2 * Line + 2 + Inset + 2;
    (f.*p.Alt_Label).SetBounds(x, y, width, Caption_Line);
    y += Caption_Line;
    return y + Place_Range(f, panel, x, y, width);
}

// The lower half: the colour-scale group with the colour range of each picture and the automatic
// range, then redraw and reset, from y down. Its bottom.
int Place_Colours_And_Buttons(TForm1& f, int panel, int x, int y, int width) {
    const Panel_Controls& p = Panels[panel];
    const plat::GroupBox& g = f.*p.Group;
    plat::GroupBox& colours = f.*p.Colours;
    int inside = Group_Title;
    for (int picture = 0; picture < 4; ++picture)
        if (&(f.*Pictures[picture].Group) == &g)
            inside =
                Group_Title + Place_Range(f, Colour_Pair_Of[picture], Inset, Group_Title, width - 2 * Inset);
    (f.*p.Auto).SetBounds(Inset, inside + 1, width - 2 * Inset, Auto_Height);
    colours.SetBounds(x, y, width, inside + 1 + Auto_Height + Inset);
    y += colours.Height() + 2;
    Place_Row({&(f.*p.Redraw), &(f.*p.Reset)}, x, y, width, Line + 1);
    return y + Line + 1;
}

// A panel's column, its halves one under the other or side by side. The height it takes.
int Place_Column(TForm1& f, int panel, int width, bool halves) {
    if (!halves)
        return Place_Colours_And_Buttons(f, panel, 0, Place_Levels_And_Heights(f, panel, 0, width) + 2,
                                         width);
    const int half = (width - Halves_Gap) / 2;
    return std::max(Place_Levels_And_Heights(f, panel, 0, half),
                    Place_Colours_And_Buttons(f, panel, half + Halves_Gap, 0, half));
}

// The height a panel's column has above its last row.
int Column_Room_Height(const plat::GroupBox& g) {
    return std::max(0, g.Height() - Cut_Button - 6 - 2 - Column_Top);
}

// Whether the columns stand in halves side by side: the lowest panel has no room for one under
// the other.
bool Columns_In_Halves(TForm1& f) {
    int lowest = 0;
    for (int panel = 0; panel < 3; ++panel) {
        const int room = Column_Room_Height(f.*Panels[panel].Group);
        lowest = panel == 0 ? room : std::min(lowest, room);
    }
    return lowest < Levels_Height + 2 + Colours_Height;
}

// The width of the column (or of each of its halves): the colour edits, two side by side, show
// the widest range the automatic colour scale writes into them.
int Column_Part_Width(TForm1& f) {
    int edit = 0;
    for (int picture = 0; picture < 4; ++picture) {
        const Range_Pair& p = Pairs[Colour_Pair_Of[picture]];
        const plat::Edit& e = f.*p.Min;
        const int frame = e.Width() - plat::EditTextRoom(e);
        edit = std::max(edit,
                        plat::TextWidth(e.GetFont(), Sprintf(Automatic_Formats[picture], p.Upper)) + frame);
    }
    return std::max(Least_Column, 2 * edit + 2 + 2 * Inset);
}

}  // namespace

std::string Level_Text(int picture, double value) {
    switch (picture) {
        case 0:
            return Sprintf("% 4.1f g/m3", value);
        case 1:
            return Sprintf(" %3.0f", value) + "%";
        case 2:
            return Sprintf("% 5.1f K", value);
        default:
            return Sprintf(" %5.2f g/m^3", value);
    }
}

void Contour_Switch_Click(TForm1& f, int picture) {
    if (picture < 0 || picture > 3) return;
    std::int32_t& on = Profiles24Win.ContoursOn[static_cast<std::size_t>(picture)];
    on = on == 0 ? 1 : 0;
    Show_Contour_Switches(f);
}

void Show_Contour_Switches(TForm1& f) {
    for (int picture = 0; picture < 4; ++picture) {
        const bool on = Profiles24Win.ContoursOn[static_cast<std::size_t>(picture)] == 1;
        (f.*Pictures[picture].Switch)
            .SetCaption(on ? Pair_Word(Text_Off, layout_word::Off_Key)
                           : Pair_Word(Text_On, layout_word::On_Key));
    }
}

void Add_Level_Click(TForm1& f, int picture) {
    if (picture < 0 || picture > 3) return;
    plat::ComboBox& list = f.*Pictures[picture].List;
    const std::string typed = list.Text();
    // Relative humidity takes whole percents: a typed fraction is cut off.
    const double v = picture == 1 ? static_cast<double>(Leading_Integer(typed)) : Leading_Number(typed);
    if (!(v > 0) || list.ItemCount() >= Most_List_Levels) return;
    std::vector<std::string> items = list.Items();
    items.push_back(Level_Text(picture, v));
    // The list keeps its levels in ascending order: items added ("  65%") and items read back
    // from the configuration (" 10%") differ in their leading blanks, so text order would not.
    std::stable_sort(items.begin(), items.end(), [](const std::string& a, const std::string& b) {
        return Leading_Number(a) < Leading_Number(b);
    });
    list.SetItems(items);
}

void Delete_Level_Click(TForm1& f, int picture) {
    if (picture < 0 || picture > 3) return;
    viewer::Delete_Selected_Level(f.*Pictures[picture].List);
}

void Redraw_Click(TForm1&, int panel) {
    switch (panel) {
        case 0:
            if (Profiles24Win.HumidityMode == 0)
                Profiles24Win.Start_AH_Contour_Thread();
            else
                Profiles24Win.Start_RH_Contour_Thread();
            break;
        case 1:
            Profiles24Win.Start_TP_Contour_Thread();
            break;
        case 2:
            Profiles24Win.Start_LPR_Contour_Thread();
            break;
        default:
            break;
    }
}

void Reset_Click(TForm1&, int panel) {
    if (panel < 0 || panel > 2 || !YesNoDialog) return;
    if (YesNoDialog->decide(Program_Text(Panels[panel].Question))) Profiles24Win.Reset_Panel(panel);
}

void Show_Humidity_Mode(TForm1& f) {
    const bool relative = Profiles24Win.HumidityMode != 0;
    for (int picture : {0, 1}) {
        const bool shown = (picture == 1) == relative;
        (f.*Pictures[picture].Contours).SetVisible(shown);
        const Range_Pair& r = Pairs[Colour_Pair_Of[picture]];
        (f.*r.Min).SetVisible(shown);
        (f.*r.Max).SetVisible(shown);
    }
    f.Hum24Box.SetCaption(Program_Text(relative ? Text_Relative_Title : Text_Absolute_Title));
    // Short captions: the switch shares its row with the cut buttons; the hint names it in full.
    f.SwitchARH.SetCaption(relative ? Pair_Word(Text_Absolute_Word, layout_word::Abs_Hum_Key)
                                    : Pair_Word(Text_Relative_Word, layout_word::Rel_Hum_Key));
    f.SwitchARH.SetHint(
        Program_Text(relative ? layout_word::Show_Absolute_Humidity : layout_word::Show_Relative_Humidity));
    f.SwitchARH.SetShowHint(true);
}

void Humidity_Switch_Click(TForm1& f) {
    Profiles24Win.HumidityMode = Profiles24Win.HumidityMode != 0 ? 0 : 1;
    Show_Humidity_Mode(f);
    Profiles24Win.Draw_Humidity_Legend(Profiles24Win.HumidityMode);
    Redraw_Click(f, 0);
    f.AHPB.Invalidate();
}

void Range_Exit(TForm1& f, int pair, int end) {
    if (pair < 0 || pair > 6) return;
    const Range_Pair& p = Pairs[pair];
    plat::Edit& edit = end == 0 ? f.*p.Min : f.*p.Max;
    const double partner = Read(p, end == 0 ? f.*p.Max : f.*p.Min);
    double v = Read(p, edit);
    if (end == 0) {
        if (v < p.Lower) v = p.Lower;
        if (v > partner - p.Gap) v = partner - p.Gap;
    } else {
        if (v > p.Upper) v = p.Upper;
        if (v < partner + p.Gap) v = partner + p.Gap;
    }
    edit.SetText(Range_Text(p, v));
    Take_Range(f, p);
}

void Show_Automatic_Range(TForm1& f, int picture, double lo, double hi) {
    if (picture < 0 || picture > 3) return;
    const Range_Pair& p = Pairs[Colour_Pair_Of[picture]];
    (f.*p.Min).SetText(Sprintf(Automatic_Formats[picture], lo));
    (f.*p.Max).SetText(Sprintf(Automatic_Formats[picture], hi));
}

void Wire_History_Controls(TForm1& f) {
    for (int picture = 0; picture < 4; ++picture) {
        const Picture_Controls& p = Pictures[picture];
        (f.*p.List).SetEditable(true);
        (f.*p.List).SetItemIndex(0);
        (f.*p.Add).OnClick = [&f, picture] { Add_Level_Click(f, picture); };
        (f.*p.Delete).OnClick = [&f, picture] { Delete_Level_Click(f, picture); };
        (f.*p.Switch).OnClick = [&f, picture] { Contour_Switch_Click(f, picture); };
    }
    for (int panel = 0; panel < 3; ++panel) {
        const Panel_Controls& p = Panels[panel];
        (f.*p.Redraw).OnClick = [&f, panel] { Redraw_Click(f, panel); };
        (f.*p.Reset).OnClick = [&f, panel] { Reset_Click(f, panel); };
        plat::CheckBox& box = f.*p.Auto;
        box.SetChecked(Profiles24Win.AutoColour[static_cast<std::size_t>(panel)] != 0);
        box.OnClick = [&box, panel] {
            Profiles24Win.AutoColour[static_cast<std::size_t>(panel)] = box.Checked() ? 1 : 0;
        };
        box.SetHint("The colour scale follows the data of each redraw");
        box.SetShowHint(true);
    }
    for (int pair = 0; pair < 7; ++pair) {
        const Range_Pair& p = Pairs[pair];
        (f.*p.Min).OnExit = [&f, pair] { Range_Exit(f, pair, 0); };
        (f.*p.Max).OnExit = [&f, pair] { Range_Exit(f, pair, 1); };
        for (plat::Edit* e : {&(f.*p.Min), &(f.*p.Max)}) {
            e->SetHint(p.Height ? "Altitude scale [m]: minimum and maximum"
                                : "Colour scale: minimum and maximum");
            e->SetShowHint(true);
        }
        Take_Range(f, p);
    }
    f.SwitchARH.OnClick = [&f] { Humidity_Switch_Click(f); };
    Show_Humidity_Mode(f);
}

void Select_First_Levels(TForm1& f) {
    for (const Picture_Controls& c : Pictures) {
        plat::ComboBox& list = f.*c.List;
        if (list.ItemCount() == 0) continue;
        list.SetItemIndex(0);
        list.SetText(list.Item(0));
    }
}

int Column_Room(TForm1& f) {
    const int part = Column_Part_Width(f);
    return (Columns_In_Halves(f) ? 2 * part + Halves_Gap : part) + Frame_Right;
}

void Place_History_Controls(TForm1& f) {
    plat::Button* const horizontal[3] = {&f.CutHHor, &f.CutTHor, nullptr};
    plat::Button* const vertical[3] = {&f.CutHVert, &f.CutTVert, &f.CutLVert};
    const bool halves = Columns_In_Halves(f);
    const int room = Column_Room(f);
    for (int panel = 0; panel < 3; ++panel) {
        const Panel_Controls& p = Panels[panel];
        const plat::GroupBox& g = f.*p.Group;
        // The last row: the humidity switch, then the cut buttons at the panel's right end.
        const int last = g.Height() - Cut_Button - 6, right = g.Width() - 6, x = right - Column_Width;
        vertical[panel]->SetBounds(right - Cut_Button, last, Cut_Button, Cut_Button);
        if (horizontal[panel])
            horizontal[panel]->SetBounds(right - 2 * Cut_Button - 2, last, Cut_Button, Cut_Button);
        if (panel == 0) f.SwitchARH.SetBounds(x, last + 2, Column_Width - 2 * Cut_Button - 6, 22);
        // The column from the legend's right edge to the frame, above the last row; a panel too
        // low even for the halves scrolls it, its contents then narrower by the bar.
        plat::ScrollBox& column = f.*p.Column;
        const int left = g.Width() - room, width = room - Frame_Right, height = Column_Room_Height(g);
        column.SetScrollBars(false, true);
        column.SetBounds(left, Column_Top, width, height);
        if (Place_Column(f, panel, width, halves) > height)
            Place_Column(f, panel, width - Scroll_Bar, halves);
        column.UpdateRange();
    }
}

}  // namespace history_page
