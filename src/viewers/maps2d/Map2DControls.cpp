// The commands of the "2D-Maps" page's controls on Map2DWin: colour limits, automatic scale,
// normalisation and redraw of the live sky maps, their obstacle pattern, the read-outs beside the
// pointer, and the Hovmoeller diagrams' limits, switches, time range, obstacle azimuth ranges,
// pick modes and cuts.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "files/Configuration.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "platform/Application.h"
#include "platform/CalendarTime.h"
#include "platform/OpenDialog.h"
#include "platform/Pointer.h"
#include "platform/Text1252.h"
#include "shell/Diagrams.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "viewers/hovmoeller/THvDiag.h"
#include "viewers/maps2d/Map2D.h"
#include "viewers/maps2d/MapControls.h"

namespace {

constexpr plat::Color Match_Green = plat::colors::Green, Match_Red = plat::colors::Red;
constexpr int Mismatch_Text = 371;  // "Obstacle pattern not compatible with current grid...."

// The edit's UTF-8 text is converted to code page 1252 before it is parsed.
double Edit_Number(const plat::Edit& e) {
    return Leading_Number(plat::Utf8ToCp1252(e.Text()));
}

int Edit_Integer(const plat::Edit& e) {
    return Leading_Integer(plat::Utf8ToCp1252(e.Text()));
}

// Without a message window the text is dropped silently.
void Tell(const std::string& text) {
    if (OKMess) OKMess->PMess(text);
}

// Puts the floating read-out 3 pixels right of and below the pointer at (x, y) of box, and marks
// entry slot shown so that the clearing timer takes it down once the pointer has left.
void Show_Readout(const plat::Control& box, int x, int y, const std::string& text, int slot) {
    plat::Label& l = Form1->MapsCursor;
    const plat::Point box0 = plat::ScreenOrigin(box), page0 = plat::ScreenOrigin(Form1->TabSheet6);
    l.SetCaption(text);
    // The difference of the two screen origins is the box's place on the sheet. With the box at
    // 300, the sheet at 100 and x = 50, the label's left edge is 253.
    l.SetLeft(box0.X - page0.X + x + 3);
    l.SetTop(box0.Y - page0.Y + y + 3);
    l.Show();
    l.BringToFront();
    l.Repaint();
    readout::Mark_Shown(slot);
}

// The index is not checked and Form1 is followed at once, so callers must have passed Valid(n)
// first; the same holds for Diagram_Box.
plat::PaintBox& Map_Box(int n) {
    plat::PaintBox* const boxes[] = {&Form1->IWV2DPB, &Form1->LWP2DPB, &Form1->IRT2DPB};
    return *boxes[n - 1];
}

plat::PaintBox& Diagram_Box(int n) {
    plat::PaintBox* const boxes[] = {&Form1->IWVHvPB, &Form1->LWPHvPB, &Form1->IRTHvPB};
    return *boxes[n - 1];
}

// This covers the main window as well as the range of n, so code behind it may use Form1 and index
// with n - 1.
bool Valid(int n) {
    return Form1 && n >= 1 && n <= 3;
}

// The main window's hidden copies of range r's edits, which the configuration file stores.
std::array<plat::Edit*, 2> Stored_Range_Edits(int r) {
    if (r == 1) return {&Form1->ObstRang1Min_Hv, &Form1->ObstRang1Max_Hv};
    if (r == 2) return {&Form1->ObstRang2Min_Hv, &Form1->ObstRang2Max_Hv};
    // Every r other than 1 and 2 ends here, so callers have to keep r within 1 to 3.
    return {&Form1->ObstRang3Min_Hv, &Form1->ObstRang3Max_Hv};
}

void Show_Time(plat::Panel& time, plat::Panel& date, std::int32_t t) {
    // The time counts seconds from the start of 2001: 3661 shows as 01:01:01 and 01-01-2001, with
    // the day before the month.
    const plat::DateTimeParts p = plat::DateTimeSince2001(t);
    time.SetCaption(Sprintf("%02d:%02d:%02d", p.Hour, p.Minute, p.Second));
    date.SetCaption(Sprintf("%02d-%02d-%d", p.Day, p.Month, p.Year));
}

}  // namespace

// Scan_Ready and the product flags belong to RAD, while Scan_Positions is filled only by a scan
// new_scan accepted. If the very first scan was refused, the flags may be set but there is still
// nothing to draw. The range test comes first because it guards the index.
bool Map2D::map_present(int n) const {
    return n >= 1 && n <= 3 && Scan_Ready && Map_Has_Sample[static_cast<std::size_t>(n - 1)] &&
           !Scan_Positions.empty();
}

// Both limits are read from the edits, not from Scale, so text typed in the other edit counts too.
// Only the limit being left is put in order and rewritten; the other is taken as typed.
void Map2D::set_color_limit_2D(int n, bool upper) {
    if (!Valid(n) || !map_present(n)) return;
    Sky_Map_Controls& c = Form1->MapsPage.Map(n);
    const std::size_t m = static_cast<std::size_t>(n - 1);
    const double lo = Edit_Number(c.Min), hi = Edit_Number(c.Max);
    if (upper) {
        Scale[m].Lo = lo;
        Scale[m].Hi = maps::Ordered_Max(n, lo, hi);
        c.Max.SetText(maps::Limit_Text(n, Scale[m].Hi));
    } else {
        Scale[m].Lo = maps::Ordered_Min(n, lo, hi);
        Scale[m].Hi = hi;
        c.Min.SetText(maps::Limit_Text(n, Scale[m].Lo));
    }
    draw_map(n);
}

void Map2D::auto_color_scale_2D(int n) {
    if (!Valid(n)) return;
    const std::size_t m = static_cast<std::size_t>(n - 1);
    // The switch is stored even when there is no scan yet, so the first drawing already follows
    // it.
    Scale[m].Auto = Form1->MapsPage.Map(n).Auto.Checked();
    if (Scale[m].Auto && map_present(n)) draw_map(n);
}

void Map2D::redraw_map(int n) {
    if (!Valid(n)) return;
    const std::size_t m = static_cast<std::size_t>(n - 1);
    // Infrared is left out: its Normalise flag is not changed from the page.
    if (n != 3) Scale[m].Normalise = Form1->MapsPage.Map(n).Norm.Checked();
    if (map_present(n)) draw_map(n);
}

void Map2D::switch_obstacle_mask() {
    if (!Form1) return;
    // The switch is stored before the test for maps, so ticking it before the first scan still
    // counts later.
    Obst_Enabled = Form1->MapsPage.ObstEnable.Checked();
    if (!map_present(1) && !map_present(2) && !map_present(3)) return;
    if (Obst_Enabled) {
        // The match is judged only when the mask is switched on. On a mismatch the maps keep their
        // present pictures, while Obst_Enabled stays set.
        const bool match = obstacle_grid_matches();
        Form1->MapsPage.ObstMatch.SetColor(match ? Match_Green : Match_Red);
        if (!match) {
            Tell(Program_Text(Mismatch_Text));
            return;
        }
    }
    for (int n = 1; n <= 3; ++n)
        if (map_present(n)) draw_map(n);
}

// The file is read into a local pattern, so a read that fails halfway cannot touch the pattern in
// use. The grids are compared only after a whole read, and an incomplete file gets the same
// message as one with another grid. The function also works without the main window; only the
// panel and the switch are then left out.
std::string Map2D::apply_obstacle_file(const std::string& path) {
    const std::string context = "Maps2D --> Map2D::load_obstacle_file";
    maps::Obstacle_Pattern p;
    const bool whole = maps::Read_Obstacle_File(context, path, p);
    // A refused pattern leaves grid and cells as they were, so no later scan can take the old
    // cells for the rejected file's grid.
    const bool match = whole && maps::Same_Grid(maps::Sky_Grid::From(p.Grid.data()),
                                                maps::Sky_Grid::From(Scan_Grid.data()), 0.1f);
    if (Form1) {
        Form1->MapsPage.ObstMatch.SetColor(match ? Match_Green : Match_Red);
        Form1->MapsPage.ObstEnable.SetEnabled(true);
    }
    if (!match) return Program_Text(Mismatch_Text);
    Obst_Grid = p.Grid;
    Obst_Cells = p.Cells;
    for (int n = 1; n <= 3; ++n)
        if (map_present(n)) draw_map(n);
    return {};
}

void Map2D::load_obstacle_file() {
    if (!Form1) return;
    plat::OpenDialog& dialog = Form1->OpenObstacleFile;
    dialog.InitialDir = Form1->ObstaclesDir;
    // A cancelled dialog ends the test at once, so the file store is asked only about a name the
    // user confirmed.
    if (!dialog.Execute() || !FileStore.safe_exists("Maps2D --> Map2D::load_obstacle_file", dialog.FileName))
        return;
    const std::size_t slash = dialog.FileName.find_last_of("/\\");
    // The separator stays part of the directory: "maps/a.txt" gives "maps/". A name without a
    // separator leaves the remembered directory unchanged.
    if (slash != std::string::npos) Form1->ObstaclesDir = dialog.FileName.substr(0, slash + 1);
    const std::string message = apply_obstacle_file(dialog.FileName);
    if (!message.empty()) Tell(message);
}

void Map2D::show_cursor_value_2D(int n, int x, int y) {
    if (!Valid(n)) return;
    Cursor_Text t;
    // Off the sky disc the panels and the read-out are left as they are; the clearing timer takes
    // the read-out down.
    if (!cursor_value_2D(n, x, y, t)) return;
    Sky_Map_Controls& c = Form1->MapsPage.Map(n);
    c.El.SetCaption(t.Elevation);
    c.Az.SetCaption(t.Azimuth);
    // The sky maps use the first three read-out slots from MapsCursorSlot, the diagrams the three
    // after them: map 2 has offset 1, diagram 2 offset 4. The value is empty when no scan of the
    // product exists, and then only the two panels change.
    if (!t.Value.empty()) Show_Readout(Map_Box(n), x, y, t.Value, TForm1::MapsCursorSlot + n - 1);
}

// Works like set_color_limit_2D, but the picture is left to the plot thread. The event is set
// last, so that the thread wakes to the new limits. Without a stored scan nothing is read or
// changed.
void Map2D::set_color_limit_Hv(int n, bool upper) {
    if (!Valid(n) || !hovmoeller_present()) return;
    Hovmoeller_Controls& c = Form1->MapsPage.Diagram(n);
    hovm::Diagram_Settings& s = Hv_Settings[static_cast<std::size_t>(n - 1)];
    const double lo = Edit_Number(c.Min), hi = Edit_Number(c.Max);
    if (upper) {
        s.Lo = lo;
        s.Hi = maps::Ordered_Max(n, lo, hi);
        c.Max.SetText(maps::Limit_Text(n, s.Hi));
    } else {
        s.Lo = maps::Ordered_Min(n, lo, hi);
        s.Hi = hi;
        c.Min.SetText(maps::Limit_Text(n, s.Lo));
    }
    trigger_hovmoeller(n);
}

void Map2D::set_hovmoeller_switches(int n) {
    if (!Valid(n)) return;
    Hovmoeller_Controls& c = Form1->MapsPage.Diagram(n);
    hovm::Diagram_Settings& s = Hv_Settings[static_cast<std::size_t>(n - 1)];
    s.Auto = c.Auto.Checked();
    // For infrared this is false whatever the page shows, and its control is not even read.
    s.Normalise = n != 3 && c.Norm.Checked();
    trigger_hovmoeller(n);
}

void Map2D::set_time_range(int hours) {
    const int ranges[] = {3, 6, 12, 24};
    // Only the four listed ranges are taken; 5, for example, changes nothing.
    if (std::find(std::begin(ranges), std::end(ranges), hours) == std::end(ranges)) return;
    Hv_Range = hours;
    // The range is kept twice: Hv_Range serves the views behind the pointer and the cuts,
    // Range_Hours the diagram settings. Both must change together, or the pointer would be placed
    // on another time span than the one set for the picture.
    for (auto& s : Hv_Settings) s.Range_Hours = hours;
    // The button of the chosen range is disabled and the other three enabled, so the array must
    // keep the order of Range_Button.
    if (Form1)
        for (int i = 0; i < 4; ++i) Form1->MapsPage.Range_Button(i).SetEnabled(ranges[i] != hours);
    for (int n = 1; n <= 3; ++n) trigger_hovmoeller(n);
}

// The edge being left is put in order against the other one and rewritten on the page. The other
// edge is only clamped to whole degrees from 0 to 359, so 400 counts as 359 and -5 as 0.
void Map2D::set_obstacle_range(int r, bool upper) {
    if (!Form1 || r < 1 || r > 3) return;
    Obstacle_Range_Controls& c = Form1->MapsPage.Range(r);
    const std::size_t i = static_cast<std::size_t>(r - 1);
    const int lo = Edit_Integer(c.Min), hi = Edit_Integer(c.Max);
    if (upper) {
        Obst_Range_Min[i] = std::clamp(lo, 0, 359);
        Obst_Range_Max[i] = maps::Obstacle_Range_Max(lo, hi);
        c.Max.SetText(Sprintf("%d", Obst_Range_Max[i]));
    } else {
        Obst_Range_Min[i] = maps::Obstacle_Range_Min(lo, hi);
        Obst_Range_Max[i] = std::clamp(hi, 0, 359);
        c.Min.SetText(Sprintf("%d", Obst_Range_Min[i]));
    }
    // Both stored copies are written whichever edge changed, because the other one may have been
    // clamped above.
    Stored_Range_Edits(r)[0]->SetText(Sprintf("%d", Obst_Range_Min[i]));
    Stored_Range_Edits(r)[1]->SetText(Sprintf("%d", Obst_Range_Max[i]));
    // A range that is switched off does not count in the diagrams, so its edits wake no plot
    // thread.
    if (ObstRangeOn[i])
        for (int n = 1; n <= 3; ++n) trigger_hovmoeller(n);
}

void Map2D::restore_obstacle_ranges() {
    if (!Form1) return;
    for (int r = 1; r <= 3; ++r) {
        const std::size_t i = static_cast<std::size_t>(r - 1);
        Obstacle_Range_Controls& c = Form1->MapsPage.Range(r);
        // The stored text may hold anything, so it gets the same clamp as an edit: 360 becomes
        // 359.
        Obst_Range_Min[i] = std::clamp(Edit_Integer(*Stored_Range_Edits(r)[0]), 0, 359);
        Obst_Range_Max[i] = std::clamp(Edit_Integer(*Stored_Range_Edits(r)[1]), 0, 359);
        c.Min.SetText(Sprintf("%d", Obst_Range_Min[i]));
        c.Max.SetText(Sprintf("%d", Obst_Range_Max[i]));
        // The colour only shows ObstRangeOn, so the switches must have their restored values
        // before this call.
        c.On.SetColor(ObstRangeOn[i] ? plat::colors::Green : plat::colors::Gray);
    }
    // The diagrams are woken once, after all three ranges are in place, not once per range.
    for (int n = 1; n <= 3; ++n) trigger_hovmoeller(n);
}

void Map2D::toggle_obstacle_range(int r) {
    if (r < 1 || r > 3) return;
    const std::size_t i = static_cast<std::size_t>(r - 1);
    // Any value other than 0 counts as on and turns to 0. The diagrams are woken in both
    // directions, since switching a range off changes them as much as switching it on.
    ObstRangeOn[i] = ObstRangeOn[i] ? 0 : 1;
    if (Form1)
        Form1->MapsPage.Range(r).On.SetColor(ObstRangeOn[i] ? plat::colors::Green : plat::colors::Gray);
    for (int n = 1; n <= 3; ++n) trigger_hovmoeller(n);
}

void Map2D::pick_time_series(int n) {
    if (!Valid(n)) return;
    // The mode lasts until end_pick or the other pick command replaces it; show_cut reads it
    // without clearing it, so several cuts can be opened in a row.
    Hv_Pick[static_cast<std::size_t>(n - 1)] = Pick::Time_Series;
    Diagram_Box(n).SetCursor(static_cast<int>(plat::Cursor::SizeNS));
}

void Map2D::pick_azimuth_scan(int n) {
    if (!Valid(n)) return;
    Hv_Pick[static_cast<std::size_t>(n - 1)] = Pick::Azimuth_Scan;
    Diagram_Box(n).SetCursor(static_cast<int>(plat::Cursor::SizeWE));
}

void Map2D::end_pick(int n) {
    if (!Valid(n)) return;
    Hv_Pick[static_cast<std::size_t>(n - 1)] = Pick::None;
    Diagram_Box(n).SetCursor(static_cast<int>(plat::Cursor::Cross));
}

// The history counts products from 0 and the page from 1. The result is a copy taken under the
// history's lock, so it stays unchanged while new scans are appended. The number n is not checked
// here.
hovm::Scan_View Map2D::hovmoeller_view(int n) const {
    return Hv_History.Take(n - 1, hovm::Range_Seconds(Hv_Range));
}

void Map2D::show_cursor_value_Hv(int n, int x, int y) {
    if (!Valid(n) || !hovmoeller_present()) return;
    const hovm::Scan_View v = hovmoeller_view(n);
    const plat::PaintBox& box = Diagram_Box(n);
    // The pointer is placed in the same copy that the read-out then uses. A second copy could
    // already hold a newer scan, and the scan index in p would no longer fit.
    const hovm::Pointer_Place p =
        hovm::Place_Pointer(v, box.Width(), box.Height(), hovm::Range_Seconds(Hv_Range), x, y);
    if (!p.Valid) return;
    const bool normalise = Hv_Settings[static_cast<std::size_t>(n - 1)].Normalise;
    Show_Readout(box, x, y, hovm::Readout(n, v, p, normalise), TForm1::MapsCursorSlot + 3 + n - 1);
}

// Every case without a cut returns false before the cut window is touched, so a window already
// open keeps its contents.
bool Map2D::show_cut(int n, int x, int y) {
    if (!Valid(n) || !hovmoeller_present()) return false;
    const Pick pick = Hv_Pick[static_cast<std::size_t>(n - 1)];
    if (pick == Pick::None) return false;
    const hovm::Scan_View v = hovmoeller_view(n);
    const plat::PaintBox& box = Diagram_Box(n);
    const hovm::Pointer_Place p =
        hovm::Place_Pointer(v, box.Width(), box.Height(), hovm::Range_Seconds(Hv_Range), x, y);
    // A place marked Above still gets a read-out in show_cursor_value_Hv, but no cut.
    if (!p.Valid || p.Above) return false;
    const bool normalise = Hv_Settings[static_cast<std::size_t>(n - 1)].Normalise;
    const char* const products[] = {"IWV", "LWP", "IRT"};
    const char* const units[] = {"IWV [kg/m^2]", "LWP [g/m^2]", "IRT [°C]"};
    THvDiag::Cut_Request r;
    r.Value_Title = units[n - 1];
    if (pick == Pick::Time_Series) {
        const hovm::Cut c = hovm::Time_Series_Cut(v, p.Azimuth, normalise);
        // A time series needs at least two points, while an azimuth scan below is accepted with
        // one.
        if (c.X.size() < 2) return false;
        // The view is ordered oldest first, so the last entry is the newest scan.
        const hovm::Scan_Info& newest = v.Scans.back();
        const int j = hovm::Nearest_Position(newest, p.Azimuth, true);
        r.Time_Axis = true;
        r.X = c.X;
        r.Y = c.Y;
        r.Caption = std::string(products[n - 1]) + " Time Series";
        r.Fixed_Label = "Azimuth:";
        // The label names the grid azimuth nearest to the press in the newest scan, not the
        // pressed one: with a first azimuth of 0, a step of 10 and position 7 it reads 70.0°. A
        // negative position falls back to the first azimuth.
        r.Fixed_Value =
            Sprintf(" %5.1f°", newest.AzMin + std::max(j, 0) * static_cast<double>(newest.AzStep));
        r.Axis_Title = "Time";
    } else {
        const hovm::Cut c = hovm::Azimuth_Scan_Cut(v, p.Scan, normalise);
        if (c.X.empty()) return false;
        const plat::DateTimeParts t = plat::DateTimeSince2001(p.Time);
        r.X = c.X;
        r.Y = c.Y;
        r.Caption = std::string(products[n - 1]) + " Azimuth Scan";
        r.Fixed_Label = "T/D:";
        r.Fixed_Value =
            Sprintf("%02d:%02d:%02d  %02d-%02d-%d", t.Hour, t.Minute, t.Second, t.Day, t.Month, t.Year);
        r.Axis_Title = "Azimuth Angle [°]";
    }
    HvDiag->show_Cut(r);
    HvDiag->Show();
    return true;
}

// With the automatic scale the edits take over the limits now in the settings; otherwise the
// user's text stays. The three diagrams share one time and one date panel, so these show the base
// time of whichever diagram was reported last.
void Map2D::show_hovmoeller_drawn(int n) {
    if (!Valid(n)) return;
    const std::size_t m = static_cast<std::size_t>(n - 1);
    Hovmoeller_Controls& c = Form1->MapsPage.Diagram(n);
    if (Hv_Settings[m].Auto) {
        c.Min.SetText(maps::Limit_Text(n, Hv_Settings[m].Lo));
        c.Max.SetText(maps::Limit_Text(n, Hv_Settings[m].Hi));
    }
    // Before the first scan there is no base time to show.
    if (hovmoeller_present()) Show_Time(Form1->MapsPage.TimeHv, Form1->MapsPage.DateHv, Hv_Base_Time[m]);
}

void Map2D::show_map_limits(int n) {
    if (!Valid(n)) return;
    const std::size_t m = static_cast<std::size_t>(n - 1);
    Sky_Map_Controls& c = Form1->MapsPage.Map(n);
    if (Scale[m].Auto) {
        c.Min.SetText(maps::Limit_Text(n, Scale[m].Lo));
        c.Max.SetText(maps::Limit_Text(n, Scale[m].Hi));
    }
    c.Var.SetCaption(Variation[m]);
    // The three maps share these panels as well, and the time is read from RAD directly, not from
    // a copy kept with the scan's values.
    Show_Time(Form1->MapsPage.Time2D, Form1->MapsPage.Date2D, RAD.Map_Scan_Time);
}
