/*
 * Builds, places and wires the controls beside three sky maps and three time diagrams, one of each
 * for IWV, LWP and IRT. A product number n from 1 to 3 runs through the code: it picks texts and
 * names from the tables at n - 1, picks the control set through the accessors, and is handed to
 * the map window with an event. The constructors set captions and start states, the two placing
 * methods set bounds from the drawing's size, and Wire connects events to Map2DWin. No calculation
 * or drawing happens here; the handlers only forward to that window.
 */
#include "commands/MapsPageControls.h"

#include <functional>
#include <string>

#include "platform/Application.h"
#include "shell/MainWindowPanels.h"
#include "viewers/maps2d/Map2D.h"

namespace {

// These four tables and Names below share one order, IWV, LWP, IRT, and are read at n - 1 without
// a range check. A product added or moved in one must be added or moved in the others.
const char* const Products[] = {"IWV", "LWP", "IRT"};
// The IRT limits carry their unit inside the edit's text, while the other two products start with
// bare numbers.
const char* const Min_Texts[] = {" 15.000", " 0.0", " -95 °C"};
const char* const Max_Texts[] = {" 25.000", " 1000.0", "  0 °C"};
const char* const Norm_Hints[] = {"normalized IWV (zenith IWV)", "normalized LWP (zenith LWP)", ""};

// The names the translations give the captions and buttons of each product's map and diagram.
struct Translated_Names {
    const char *MinLB, *MaxLB, *ElLB, *AzLB, *Redraw, *DiagramMinLB, *DiagramMaxLB;
    const char* DiagramColourGB;
};
// The strings are lookup keys, so they must match the translations letter for letter, however
// little they say about the control.
constexpr Translated_Names Names[] = {
    {"Label207", "Label222", "Label242", "Label241", "RedrawIWV_2D", "Label308", "Label310", "GroupBox18"},
    {"Label248", "Label249", "Label245", "Label244", "RedrawLWP_2D", "Label259", "Label275", "GroupBox37"},
    {"Label255", "Label256", "Label252", "Label251", "RedrawIRT_2D", "Label297", "Label313", "GroupBox39"},
};

// Builds the caption from the product's table entry: "Min." with n = 2 gives "Min. LWP:".
std::string Limit_Label(const char* which, int n) {
    return std::string(which) + " " + Products[n - 1] + ":";
}

}  // namespace

// The number n must be 1, 2 or 3, as it indexes the tables directly. The box becomes the parent of
// the controls, so the bounds set later count from that box's corner.
Sky_Map_Controls::Sky_Map_Controls(plat::Control* box, int n)
    : MinLB(box, Limit_Label("Min.", n)),
      MaxLB(box, Limit_Label("Max.", n)),
      Min(box, Min_Texts[n - 1]),
      Max(box, Max_Texts[n - 1]),
      Auto(box, "Auto"),
      Norm(box, "Normalize"),
      Redraw(box, "Redraw"),
      ElLB(box, "El:"),
      AzLB(box, "Az:"),
      VarLB(box, "Variation:"),
      El(box),
      Az(box),
      Var(box) {
    Auto.SetHint("automatic color scale");
    Norm.SetHint(Norm_Hints[n - 1]);
    // IRT has no normalized form here, so its switch is hidden rather than left out; construction,
    // layout and wiring can then treat the three products alike.
    Norm.SetVisible(n != 3);
    for (plat::Panel* p : {&El, &Az, &Var}) p->SetCaption("");
    const Translated_Names& names = Names[n - 1];
    MinLB.SetName(names.MinLB);
    MaxLB.SetName(names.MaxLB);
    ElLB.SetName(names.ElLB);
    AzLB.SetName(names.AzLB);
    Redraw.SetName(names.Redraw);
}

// The colour controls are children of ColourGB, whereas the two cursor mode buttons sit directly
// in the diagram's box. Members are constructed in the order the class declares them, so ColourGB
// has to stay declared ahead of the controls that take it as parent.
Hovmoeller_Controls::Hovmoeller_Controls(plat::Control* box, int n)
    : ColourGB(box, "Color Sc."),
      MinLB(&ColourGB, "Min.:"),
      MaxLB(&ColourGB, "Max.:"),
      Min(&ColourGB, Min_Texts[n - 1]),
      Max(&ColourGB, Max_Texts[n - 1]),
      Auto(&ColourGB, "Auto"),
      Norm(&ColourGB, "Norm."),
      TimeSeries(box, "Time"),
      AzScan(box, "Azim.") {
    Auto.SetHint("automatic color scale");
    Norm.SetHint(Norm_Hints[n - 1]);
    Norm.SetVisible(n != 3);
    TimeSeries.SetHint("vertically cutting cursor mode");
    AzScan.SetHint("horizontally cutting cursor mode");
    MinLB.SetName(Names[n - 1].DiagramMinLB);
    MaxLB.SetName(Names[n - 1].DiagramMaxLB);
    ColourGB.SetName(Names[n - 1].DiagramColourGB);
}

Obstacle_Range_Controls::Obstacle_Range_Controls(plat::Control* box) : Min(box, "0"), Max(box, "0"), On(box) {
    On.SetCaption("");
    On.SetColor(plat::colors::Gray);
}

Maps_Page_Controls::Maps_Page_Controls(plat::Control* /*page*/, plat::Control* skyGroup,
                                       plat::Control* hovmGroup, const std::array<plat::Control*, 3>& maps,
                                       const std::array<plat::Control*, 3>& diagrams)
    : IWV2D(maps[0], 1),
      LWP2D(maps[1], 2),
      IRT2D(maps[2], 3),
      ObstGB(skyGroup, "Obstacles"),
      LoadObstMapBut_2D(&ObstGB, "Load Map"),
      ObstEnable(&ObstGB, "Enable"),
      ObstMatchLB(&ObstGB, "Match:"),
      ObstMatch(&ObstGB),
      Time2DLB(skyGroup, "Time / Date:"),
      Time2D(skyGroup),
      Date2D(skyGroup),
      IWVHv(diagrams[0], 1),
      LWPHv(diagrams[1], 2),
      IRTHv(diagrams[2], 3),
      HvRange3h(hovmGroup, "3h"),
      HvRange6h(hovmGroup, "6h"),
      HvRange12h(hovmGroup, "12h"),
      HvRange24h(hovmGroup, "24h"),
      ObstRangeGB(hovmGroup, "O. Ranges"),
      ObstRange1(&ObstRangeGB),
      ObstRange2(&ObstRangeGB),
      ObstRange3(&ObstRangeGB),
      BaseTDLB(hovmGroup, "Base T/D:"),
      TimeHv(hovmGroup),
      DateHv(hovmGroup) {
    LoadObstMapBut_2D.SetHint("load obstacle map");
    ObstEnable.SetHint("enable / disable obstacle mode");
    // The obstacle switch starts greyed out, so it can't be clicked until other code enables it.
    ObstEnable.SetEnabled(false);
    ObstMatch.SetCaption("");
    for (plat::Panel* p : {&Time2D, &Date2D, &TimeHv, &DateHv}) p->SetCaption("");
    const char* const hints[] = {"select 3 hour time axis", "select 6 hour time axis",
                                 "select12 hour time axis", "select 24 hour time axis"};
    // The hints follow Range_Button's order, 3, 6, 12 and 24 hours, which Wire relies on as well.
    for (int i = 0; i < 4; ++i) Range_Button(i).SetHint(hints[i]);
    HvRange3h.SetEnabled(false);
    // The three IRT map's and diagram's limits are checked before any scan, as the others.
    for (int n = 1; n <= 3; ++n) {
        Map(n).Auto.SetChecked(true);
        // The hidden IRT switch also starts unchecked, so code reading its state finds
        // normalization off.
        Map(n).Norm.SetChecked(n != 3);
        Diagram(n).Auto.SetChecked(true);
        Diagram(n).Norm.SetChecked(n != 3);
    }
}

// Any number other than 1 or 2 yields the IRT set, so a wrong n goes unnoticed here. The reference
// points into this object and lasts as long as it does.
Sky_Map_Controls& Maps_Page_Controls::Map(int n) {
    return n == 1 ? IWV2D : n == 2 ? LWP2D : IRT2D;
}

Hovmoeller_Controls& Maps_Page_Controls::Diagram(int n) {
    return n == 1 ? IWVHv : n == 2 ? LWPHv : IRTHv;
}

Obstacle_Range_Controls& Maps_Page_Controls::Range(int r) {
    return r == 1 ? ObstRange1 : r == 2 ? ObstRange2 : ObstRange3;
}

// Counts from 0, unlike the accessors above, which count from 1.
plat::Button& Maps_Page_Controls::Range_Button(int i) {
    return i == 0 ? HvRange3h : i == 1 ? HvRange6h : i == 2 ? HvRange12h : HvRange24h;
}

// Takes the width of the map and puts the column 12 to its right: with side = 300 the column runs
// from 312 to 386. The three products get equal coordinates because their controls have separate
// parents.
void Maps_Page_Controls::Place_Sky(int side) {
    const int x = side + 12, w = 74;
    for (int n = 1; n <= 3; ++n) {
        Sky_Map_Controls& c = Map(n);
        // A label stands a full text line above its edit, so that the edit hides none of it, and
        // clear of the box's title line, which would hide the tops of accented and CJK letters.
        c.MinLB.SetBounds(x, 20, w, 15);
        c.Min.SetBounds(x, 35, w, 20);
        c.MaxLB.SetBounds(x, 60, w, 16);
        c.Max.SetBounds(x, 77, w, 20);
        c.Auto.SetBounds(x, 102, w, 18);
        c.Norm.SetBounds(x, 122, w, 18);
        c.Redraw.SetBounds(x, 144, w, 24);
        // Room for the captions the translations give ("Elev.:", "Azi.:"); the read-outs show
        // " 359.9 °" whole in what is left.
        constexpr int caption = 28;
        c.ElLB.SetBounds(x, 180, caption, 16);
        // Caption and read-out share the column's width: for x = 312 the read-out starts at 340
        // and is 46 wide.
        c.El.SetBounds(x + caption, 177, w - caption, 20);
        c.AzLB.SetBounds(x, 204, caption, 16);
        c.Az.SetBounds(x + caption, 201, w - caption, 20);
        c.VarLB.SetBounds(x, 226, w, 16);
        // The variation panel takes the column's margins, so that an LWP map's "999.9 (200.0%)"
        // reads whole.
        c.Var.SetBounds(x - 2, 243, w + 8, 20);
    }
    ObstGB.SetBounds(4, 19, 76, 112);
    // Wide enough for the translated captions.
    LoadObstMapBut_2D.SetBounds(2, 20, 72, 24);
    // From here to the match panel, positions count from the corner of ObstGB, not of the sky
    // group.
    ObstEnable.SetBounds(4, 50, 70, 18);
    ObstMatchLB.SetBounds(6, 80, 40, 14);
    ObstMatch.SetBounds(48, 78, 20, 18);
    Time2DLB.SetBounds(6, 140, 76, 14);
    Time2D.SetBounds(6, 156, 74, 20);
    Date2D.SetBounds(6, 180, 74, 20);
}

// The column starts 12 right of the diagram. Controls inside ColourGB use small fixed offsets,
// since their positions count from the group box; only the box and the two buttons below it depend
// on x.
void Maps_Page_Controls::Place_Hovmoeller(int diagramWidth, int /*groupHeight*/) {
    const int x = diagramWidth + 12, w = 62;
    for (int n = 1; n <= 3; ++n) {
        Hovmoeller_Controls& c = Diagram(n);
        // The colour scale's group, its controls in the column below its title line.
        // Clear of the diagram's colour bar on its left.
        c.ColourGB.SetBounds(x - 1, 21, w + 5, 142);
        c.MinLB.SetBounds(2, 20, w, 15);
        c.Min.SetBounds(2, 35, w, 20);
        c.MaxLB.SetBounds(2, 60, w, 16);
        c.Max.SetBounds(2, 77, w, 20);
        c.Auto.SetBounds(2, 101, w, 18);
        c.Norm.SetBounds(2, 120, w, 18);
        c.TimeSeries.SetBounds(x, 169, w, 24);
        c.AzScan.SetBounds(x, 197, w, 24);
    }
    // Lays the four buttons out in two rows of two, with i % 2 as column and i / 2 as row: i = 3
    // lands at 44, 48. The lower row ends at 72, just above the obstacle box at 78.
    for (int i = 0; i < 4; ++i) Range_Button(i).SetBounds(6 + (i % 2) * 38, 20 + (i / 2) * 28, 36, 24);
    ObstRangeGB.SetBounds(4, 78, 76, 96);
    for (int r = 1; r <= 3; ++r) {
        Obstacle_Range_Controls& c = Range(r);
        // Rows are 25 apart, so r = 3 starts at 68 and its edits end at 88, within the box's
        // height of 96.
        const int y = 18 + (r - 1) * 25;
        c.Min.SetBounds(3, y, 28, 20);
        c.Max.SetBounds(33, y, 28, 20);
        // The offset of 4 centres the 12 high switch on the 20 high edits.
        c.On.SetBounds(63, y + 4, 11, 12);
    }
    BaseTDLB.SetBounds(6, 184, 76, 14);
    TimeHv.SetBounds(6, 200, 74, 20);
    DateHv.SetBounds(6, 224, 74, 20);
}

// The handlers outlive this call, so they copy the loop numbers and refer to nothing local; w
// names the global Map2DWin, which must exist whenever an event fires.
void Maps_Page_Controls::Wire(MainWindowPanels& f) {
    Map2D& w = Map2DWin;
    plat::PaintBox* const mapBoxes[] = {&f.IWV2DPB, &f.LWP2DPB, &f.IRT2DPB};
    plat::PaintBox* const diagramBoxes[] = {&f.IWVHvPB, &f.LWPHvPB, &f.IRTHvPB};
    for (int n = 1; n <= 3; ++n) {
        Sky_Map_Controls& c = Map(n);
        // The flag tells the limits apart: false for the minimum, true for the maximum. The
        // diagram and obstacle edits below follow the same convention.
        plat::On_Leave_Or_Return(c.Min, [&w, n] { w.set_color_limit_2D(n, false); });
        plat::On_Leave_Or_Return(c.Max, [&w, n] { w.set_color_limit_2D(n, true); });
        c.Auto.OnClick = [&w, n] { w.auto_color_scale_2D(n); };
        c.Redraw.OnClick = [&w, n] { w.redraw_map(n); };
        // Switching normalization takes the same path as the Redraw button.
        c.Norm.OnClick = [&w, n] { w.redraw_map(n); };
        mapBoxes[n - 1]->OnMouseMove = [&w, n](plat::ShiftState, int x, int y) {
            w.show_cursor_value_2D(n, x, y);
        };

        Hovmoeller_Controls& h = Diagram(n);
        plat::On_Leave_Or_Return(h.Min, [&w, n] { w.set_color_limit_Hv(n, false); });
        plat::On_Leave_Or_Return(h.Max, [&w, n] { w.set_color_limit_Hv(n, true); });
        h.Auto.OnClick = [&w, n] { w.set_hovmoeller_switches(n); };
        h.Norm.OnClick = [&w, n] { w.set_hovmoeller_switches(n); };
        // The two buttons choose the kind of cut to pick; a press in the diagram then passes its
        // position to show_cut, and a double click calls end_pick.
        h.TimeSeries.OnClick = [&w, n] { w.pick_time_series(n); };
        h.AzScan.OnClick = [&w, n] { w.pick_azimuth_scan(n); };
        plat::PaintBox& pb = *diagramBoxes[n - 1];
        pb.SetCursor(static_cast<int>(plat::Cursor::Cross));
        pb.OnMouseMove = [&w, n](plat::ShiftState, int x, int y) { w.show_cursor_value_Hv(n, x, y); };
        pb.OnMouseDown = [&w, n](plat::MouseButton, plat::ShiftState, int x, int y) { w.show_cut(n, x, y); };
        pb.OnDblClick = [&w, n] { w.end_pick(n); };
    }
    LoadObstMapBut_2D.OnClick = [&w] { w.load_obstacle_file(); };
    ObstEnable.OnClick = [&w] { w.switch_obstacle_mask(); };
    const int hours[] = {3, 6, 12, 24};
    // The hour count is copied into the handler because the array is gone once Wire returns;
    // button 2, for example, passes 12.
    for (int i = 0; i < 4; ++i) Range_Button(i).OnClick = [&w, h = hours[i]] { w.set_time_range(h); };
    for (int r = 1; r <= 3; ++r) {
        Obstacle_Range_Controls& c = Range(r);
        plat::On_Leave_Or_Return(c.Min, [&w, r] { w.set_obstacle_range(r, false); });
        plat::On_Leave_Or_Return(c.Max, [&w, r] { w.set_obstacle_range(r, true); });
        c.On.OnClick = [&w, r] { w.toggle_obstacle_range(r); };
    }
}
