#include "commands/HistoryPage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/DefaultTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "files/Configuration.h"
#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"
#include "shell/TYesNoDialog.h"
#include "viewers/frame/FieldTools.h"
#include "viewers/profiles24/Profiles24.h"

namespace history_page {

namespace {

constexpr int Most_List_Levels = 50;
constexpr int Column_Width = 114, Row = 23, Cut_Button = 26;

// Per picture (0 absolute, 1 relative humidity, 2 temperature, 3 liquid water).
struct Picture_Controls {
    plat::ComboBox TForm1::*List;
    plat::Button TForm1::*Add;
    plat::Button TForm1::*Delete;
    plat::Button TForm1::*Switch;
    plat::GroupBox TForm1::*Group;
};
const Picture_Controls Pictures[4] = {
    {&TForm1::AHContours, &TForm1::AHConAdd, &TForm1::AHConDel, &TForm1::HContOnOff, &TForm1::Hum24Box},
    {&TForm1::RHContours, &TForm1::RHConAdd, &TForm1::RHConDel, &TForm1::RHContOnOff, &TForm1::Hum24Box},
    {&TForm1::TPContours, &TForm1::TPConAdd, &TForm1::TPConDel, &TForm1::TContOnOff, &TForm1::Temp24Box},
    {&TForm1::LPRContours, &TForm1::LConAdd, &TForm1::LConDel, &TForm1::LContOnOff, &TForm1::L24Box}};

// Per panel (0 humidity, 1 temperature, 2 liquid water).
struct Panel_Controls {
    plat::GroupBox TForm1::*Group;
    plat::Button TForm1::*Redraw;
    plat::Button TForm1::*Reset;
    plat::CheckBox TForm1::*Auto;
    plat::Label TForm1::*Alt_Label;
    plat::Label TForm1::*Colour_Label;
    const char* Question;
};
const Panel_Controls Panels[3] = {
    {&TForm1::Hum24Box, &TForm1::AHRedraw, &TForm1::ResHum24, &TForm1::HAutoColSca, &TForm1::AHAltLb,
     &TForm1::HCSLb, "Do you really want to reset the 24 hour|humidity profile display?|Reset Display"},
    {&TForm1::Temp24Box, &TForm1::TPRedraw, &TForm1::ResTemp24, &TForm1::TAutoColSca, &TForm1::TPAltLb,
     &TForm1::TCSLb, "Do you really want to reset the 24 hour|temperature profile display?|Reset Display"},
    {&TForm1::L24Box, &TForm1::LRedraw, &TForm1::ResLWR24, &TForm1::LAutoColSca, &TForm1::LPRAltLb,
     &TForm1::LCSLb, "Do you really want to reset the 24 hour|liquid water profile display?|Reset Display"}};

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

// The word of a text-table pair as the page shows it: its own short English caption (with its
// accelerator) until a translation gives the word another text.
std::string Pair_Word(int text, const char* english) {
    const std::string& word = Program_Text(text);
    const char* fallback = DefaultTexts::Texts[text];
    return word.empty() || (fallback && word == fallback) ? english : word;
}

constexpr int Text_On = 30, Text_Off = 31, Text_Relative_Word = 32, Text_Absolute_Word = 33;
constexpr int Text_Relative_Title = 20, Text_Absolute_Title = 21;

void Place_Row(std::initializer_list<plat::Control*> controls, int x, int y, int height) {
    const int n = static_cast<int>(controls.size());
    const int w = (Column_Width - 2 * (n - 1)) / n;
    for (plat::Control* c : controls) {
        c->SetBounds(x, y, w, height);
        x += w + 2;
    }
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
            .SetCaption(on ? Pair_Word(Text_Off, "&Off") : Pair_Word(Text_On, "&On"));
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
    if (YesNoDialog->decide(Panels[panel].Question)) Profiles24Win.Reset_Panel(panel);
}

void Show_Humidity_Mode(TForm1& f) {
    const bool relative = Profiles24Win.HumidityMode != 0;
    for (int picture : {0, 1}) {
        const bool shown = (picture == 1) == relative;
        const Picture_Controls& p = Pictures[picture];
        for (plat::Control* c :
             {static_cast<plat::Control*>(&(f.*p.List)), static_cast<plat::Control*>(&(f.*p.Add)),
              static_cast<plat::Control*>(&(f.*p.Delete)), static_cast<plat::Control*>(&(f.*p.Switch))})
            c->SetVisible(shown);
        const Range_Pair& r = Pairs[Colour_Pair_Of[picture]];
        (f.*r.Min).SetVisible(shown);
        (f.*r.Max).SetVisible(shown);
    }
    f.Hum24Box.SetCaption(Program_Text(relative ? Text_Relative_Title : Text_Absolute_Title));
    // Short captions: the switch shares its row with the cut buttons; the hint names it in full.
    f.SwitchARH.SetCaption(relative ? Pair_Word(Text_Absolute_Word, "&Abs. Hum.")
                                    : Pair_Word(Text_Relative_Word, "&Rel. Hum."));
    f.SwitchARH.SetHint(relative ? "Show absolute humidity" : "Show relative humidity");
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
    static const char* const formats[4] = {"%4.1f g/m3", "%3.0f%%", "%5.1f K", "%4.2f g/m3"};
    const Range_Pair& p = Pairs[Colour_Pair_Of[picture]];
    (f.*p.Min).SetText(Sprintf(formats[picture], lo));
    (f.*p.Max).SetText(Sprintf(formats[picture], hi));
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

void Place_History_Controls(TForm1& f) {
    plat::Button* const horizontal[3] = {&f.CutHHor, &f.CutTHor, nullptr};
    plat::Button* const vertical[3] = {&f.CutHVert, &f.CutTVert, &f.CutLVert};
    for (int panel = 0; panel < 3; ++panel) {
        const Panel_Controls& p = Panels[panel];
        const plat::GroupBox& g = f.*p.Group;
        const int x = g.Width() - Column_Width - 6;
        int y = 16;
        for (int picture = 0; picture < 4; ++picture) {
            const Picture_Controls& c = Pictures[picture];
            if (&(f.*c.Group) != &g) continue;
            (f.*c.List).SetBounds(x, y, Column_Width, 21);
            Place_Row({&(f.*c.Add), &(f.*c.Delete), &(f.*c.Switch)}, x, y + Row, 22);
        }
        y += 2 * Row + 1;
        (f.*p.Alt_Label).SetBounds(x, y, Column_Width, 15);
        y += 15;
        const Range_Pair& heights = Pairs[panel];
        Place_Row({&(f.*heights.Min), &(f.*heights.Max)}, x, y, 21);
        y += Row;
        (f.*p.Colour_Label).SetBounds(x, y + 1, Column_Width / 2 - 4, 15);
        (f.*p.Auto).SetBounds(x + Column_Width / 2 - 2, y, Column_Width / 2 + 2, 18);
        y += 19;
        for (int picture = 0; picture < 4; ++picture) {
            if (&(f.*Pictures[picture].Group) != &g) continue;
            const Range_Pair& colours = Pairs[Colour_Pair_Of[picture]];
            Place_Row({&(f.*colours.Min), &(f.*colours.Max)}, x, y, 21);
        }
        y += Row + 1;
        Place_Row({&(f.*p.Redraw), &(f.*p.Reset)}, x, y, 22);
        y += Row + 1;
        // The last row: the humidity switch, then the cut buttons at the column's right end.
        const int right = x + Column_Width;
        vertical[panel]->SetBounds(right - Cut_Button, y, Cut_Button, Cut_Button);
        if (horizontal[panel])
            horizontal[panel]->SetBounds(right - 2 * Cut_Button - 2, y, Cut_Button, Cut_Button);
        if (panel == 0) f.SwitchARH.SetBounds(x, y + 2, Column_Width - 2 * Cut_Button - 6, 22);
    }
}

}  // namespace history_page
