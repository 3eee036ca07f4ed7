// The humidity profile viewer's controls, its life cycle, the loading of a file, the switch
// between absolute and relative humidity and the two axes of its chart.
#include "viewers/profiles/THPCDisp.h"

#include <algorithm>
#include <climits>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "files/Configuration.h"
#include "files/ProfileValueBounds.h"
#include "live/charts/ChartFrame.h"
#include "platform/Application.h"
#include "shell/TForm1.h"
#include "viewers/profiles/ProfileViewerParts.h"
#include "viewers/profiles/THPCSingle1.h"
#include "viewers/profiles/THPCSingle2.h"

// Defined above Settings_Bound on purpose: objects in one source file are initialised from top to
// bottom, and the binding below refers to this one.
plat::Lazy_Form<THPCDisp> HPCDisp{"HPCDisp"};

namespace {

// Some of these numbers are the first of a run, and the code adds a state to them:
// Text_Rel_Humidity + ShowRH gives 32 or 33, Text_AH_Profile + ShowRH 293 or 294, Text_Retrieval +
// type 218 to 221. Renumbering one means moving its whole run.
constexpr int Text_On = 30, Text_Off = 31, Text_Rel_Humidity = 32, Text_Display_RS = 49;
constexpr int Text_Retrieval = 218, Text_Help_Title = 601, Text_Wrong_Type = 451;
constexpr int Text_AH_Profile = 293, Text_AH_Series = 295;
constexpr int Format_AH_Caption = 24, Format_RH_Caption = 25, Format_Altitude_Title = 86;
// These must match the viewer kinds of TFilter, where 3 is absolute and 4 is relative humidity;
// this one window registers for both.
constexpr int Filter_Kind_AH = 3, Filter_Kind_RH = 4;

// Candidate label distances of the height axis, in metres and ascending; the labels themselves are
// printed in kilometres.
constexpr double Height_Steps[11] = {10, 20, 50, 100, 200, 500, 1000, 2000, 3000, 4000, 5000};

// Takes the mode as an argument instead of reading ShowRH, because the load dialog asks for the
// absolute title while the window may still show relative humidity.
FormatText Caption_Format(int showRH) {
    return showRH == 1
               ? viewer::Format_Or(Format_RH_Caption, FormatText(150, "Relative Humidity Profiles  <%s>"))
               : viewer::Format_Or(Format_AH_Caption, FormatText(150, "Absolute Humidity Profiles  <%s>"));
}

// Axis values are metres while the axis title says km: 2500 becomes " 2.5" and 10000 becomes
// "10.0".
std::string Kilometres(double metres) {
    return Sprintf("%4.1f", metres * 0.001);
}

void Red_Text(plat::Control& c) {
    viewer::Set_Text_Colour(c, plat::colors::Red);
}

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    // Ties each setting to its identifier in the configuration file. Both contour lists, both
    // filters and both manual colour ranges are kept, so each humidity mode has its own;
    // AutoColorScale is shared by the two modes.
    Bind_Configuration_Fields({
        Config_Member<HPCDisp, &THPCDisp::AngCB>(Config_Id::HPCDisp_AngCB),
        Config_Member<HPCDisp, &THPCDisp::RHPCConts>(Config_Id::HPCDisp_RHPCConts),
        Config_Member<HPCDisp, &THPCDisp::AutoColorScale>(Config_Id::HPCDisp_AutoColorScale),
        Config_Member<HPCDisp, &THPCDisp::AHColorMin>(Config_Id::HPCDisp_AHColorMin),
        Config_Member<HPCDisp, &THPCDisp::AHColorMax>(Config_Id::HPCDisp_AHColorMax),
        Config_Member<HPCDisp, &THPCDisp::AHFilter>(Config_Id::HPCDisp_AHFilter),
        Config_Member<HPCDisp, &THPCDisp::RHFilter>(Config_Id::HPCDisp_RHFilter),
        Config_Member<HPCDisp, &THPCDisp::RHColorMin>(Config_Id::HPCDisp_RHColorMin),
        Config_Member<HPCDisp, &THPCDisp::RHColorMax>(Config_Id::HPCDisp_RHColorMax),
    });
}
// Bound before the window is made, so that its stored settings are held until it is.
const bool Settings_Bound = (Bind_Configuration_Settings(), true);

}  // namespace

// The contour lists are filled before Build_Layout, which selects the first entry of AngCB.
// Zoom.Reset comes last and takes the default window, 0 to 7400 in time and 0 to 10000 m in
// height, as the base of the zoom history.
THPCDisp::THPCDisp() {
    SetCaption("Absolute Humidity Profiles");
    SetClientSize(672, 490);
    plat::Font f = GetFont();
    f.Name = "Arial";
    f.Height = -11;
    SetFont(f);
    OpenHPCFile.Filter = "Temp. Profile Chart (*.HPC)|*.HPC|Radiosonde Text Files (*.TXT)|*.TXT";
    Fill_Default_Contours(AngCB, Contour_Default::AbsoluteHumidity);
    // Nine levels, 10 to 90 %. The fixed width of five characters makes text order agree with
    // number order, which matters because the lists are kept in text order.
    for (int rh = 10; rh <= 90; rh += 10)
        Add_Contour_Item(RHPCConts, Sprintf(" %5.1f %%", static_cast<double>(rh)));
    // The defaults of the two quantities differ only in the last value, 1.0 against 10.0.
    AHFilter = {0, 1, 1, 1, 12, 5, 1.0f};
    RHFilter = {0, 1, 1, 1, 12, 5, 10.0f};
    Build_Layout();
    Bind_Events();
    Zoom.Reset(Window());
}

// Positions are pixels in the fixed client area of 672 x 490. The charts and file controls fill
// the left part up to x = 508; the information column runs from 519 to 664, leaving a margin of 8
// on the right.
void THPCDisp::Build_Layout() {
    viewer::Set_Up_Chart(PBHum, HiddenHum, 8, 8, 500, 305);
    PBHum.SetCursor(static_cast<int>(plat::Cursor::Cross));
    // The strip starts 50 pixels right of the chart and ends with it at 508 (58 + 450 = 8 + 500),
    // so it lies exactly under the field, whose frame also begins at x = 50 inside the chart.
    viewer::Set_Up_Chart(HPCDispRFPB, HPCDispRFHidden, 58, 317, 450, 17);
    viewer::Set_Up_Chart(HumLegend, HumHiddenLegend, 8, 336, 500, 41);
    Label12.SetBounds(36, 318, 20, 14);
    HumLoadBut.SetBounds(8, 384, 105, 20);
    HPCFileName.SetBounds(120, 384, 388, 20);
    Temp2LoadBut.SetBounds(8, 409, 105, 20);
    TPCFile2Name.SetBounds(120, 409, 343, 20);
    Prof2OnOff.SetBounds(468, 409, 40, 20);
    Prof2OnOff.SetEnabled(false);
    Button1.SetBounds(8, 434, 105, 20);
    Panel3.SetBounds(120, 434, 388, 20);
    HumFilter.SetBounds(8, 464, 58, 20);
    FilterStatus.SetBounds(71, 464, 42, 20);
    HumZBackBut.SetBounds(122, 464, 74, 20);
    DispRadDataBut.SetBounds(201, 464, 120, 20);
    DispRadDataBut.SetEnabled(false);
    HumSelBut.SetBounds(329, 464, 94, 20);
    ButHPCDispTS.SetBounds(427, 464, 81, 20);

    constexpr int x = 519, w = 145;
    Label1.SetBounds(x, 8, w, 14);
    Panel1.SetBounds(x, 24, w, 40);
    Label2.SetBounds(x, 64, w, 14);
    Panel2.SetBounds(x, 80, w, 40);
    for (plat::Panel* p : {&Panel1, &Panel2}) viewer::Style_Info_Panel(*p);
    // The labels are children of Panel1 or Panel2, so their coordinates count from the panel's
    // corner; that is why the start and end rows use the same y values, 4 and 21.
    for (auto [caption, value, y] : {std::tuple{&Label3, &HPCStartDate, 4},
                                     {&Label4, &HPCStartTime, 21},
                                     {&Label5, &HPCEndDate, 4},
                                     {&Label6, &HPCEndTime, 21}}) {
        caption->SetBounds(3, y, 76, 14);
        Red_Text(*caption);
        value->SetBounds(80, y, 62, 14);
        viewer::Set_Text_Colour(*value, plat::colors::Green);
    }
    // Five panels at y = 136, 168, 200, 232 and 264, each with its caption 14 pixels above. The
    // last one ends at 281, just clear of the altitude list at 288; another row would need the
    // controls below moved.
    int y = 136;
    for (auto [caption, panel] : {std::pair{&Label7, &HPCTimeRef},
                                  {&Label8, &HPCDuration},
                                  {&Label9, &HPCSamples},
                                  {&Label10, &HPCRetrieval},
                                  {&Label11, &HPCLayers}}) {
        caption->SetBounds(x, y - 14, w, 14);
        panel->SetBounds(x, y, w, 17);
        viewer::Style_Info_Panel(*panel);
        y += 32;
    }
    Label13.SetBounds(x, 291, 70, 14);
    HPCAltList.SetBounds(591, 288, 73, 21);
    Red_Text(HPCAltList);
    Label14.SetBounds(x, 317, 62, 14);
    HumAlt.SetBounds(583, 316, 81, 17);
    for (plat::Panel* p : {&HumAlt, &HPCFileName, &TPCFile2Name, &Panel3, &FilterStatus})
        viewer::Style_Info_Panel(*p);
    for (plat::Label* l :
         {&Label1, &Label2, &Label7, &Label8, &Label9, &Label10, &Label11, &Label12, &Label13, &Label14})
        viewer::Plain_Arial(*l);

    GroupBox1.SetBounds(519, 336, 145, 73);
    // Both contour lists occupy the same place in the group box, so just one may be visible at a
    // time. The window starts with absolute humidity, hence RHPCConts is hidden below.
    for (plat::ComboBox* list : {&AngCB, &RHPCConts}) {
        list->SetBounds(6, 17, 133, 21);
        list->SetEditable(true);
        Red_Text(*list);
    }
    RHPCConts.SetVisible(false);
    AngCB.SetItemIndex(0);
    AddAngBut.SetBounds(6, 45, 32, 20);
    DelAngBut.SetBounds(40, 45, 32, 20);
    Button2.SetBounds(74, 45, 36, 20);
    Button3.SetBounds(112, 45, 27, 20);
    RelHumBut.SetBounds(527, 413, 129, 20);
    // Stays disabled until HPC_DisplayExecute has read from a file whether the button may be used.
    RelHumBut.SetEnabled(false);
    Button4.SetBounds(564, 442, 60, 20);
    Place_Help_Button(BitBtn1, 646, 441, 22, 22);
    RSMatchMarker.SetBounds(660, 12, 2, 2);
    RSMatchMarker.SetColor(plat::colors::Black);
    RSMatchMarker.SetVisible(false);

    CursorSelect.SetCaption("Select by Cursor");
    EditorBox.SetCaption("Enter &Date/Time");
    PopupMenu1.Items().Add(CursorSelect, "", "SelectbyCursor1");
    PopupMenu1.Items().Add(EditorBox, "", "EnterDateTime1");
}

// Connects controls, actions and the filter to the methods of this window. The handlers capture
// this and the filter entries hold addresses of members, so they are usable only while the window
// exists.
void THPCDisp::Bind_Events() {
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
    OnDblClick = [this] { FormDblClick(); };
    viewer::Bind_Band_Chart(
        PBHum, HiddenHum, Band,
        {[this](plat::MouseButton b, int x, int y) { PBHumMouseDown(b, x, y); },
         [this](bool left, int x, int y) { PBHumMouseMove(left, x, y); }, [this] { PBHumMouseUp(); }});
    viewer::Copy_On_Paint(HPCDispRFPB, HPCDispRFHidden);
    viewer::Copy_On_Paint(HumLegend, HumHiddenLegend);
    HumLegend.OnClick = [this] { HumLegendClick(); };
    HumLoadBut.OnClick = [this] { HumLoadButClick(); };
    Temp2LoadBut.OnClick = [this] { Temp2LoadButClick(); };
    Prof2OnOff.OnClick = [this] { Prof2OnOffClick(); };
    Button1.OnClick = [this] { Button1Click(); };
    HumFilter.OnClick = [this] { HumFilterClick(); };
    HumZBackBut.OnClick = [this] { HumZBackButClick(); };
    DispRadDataBut.OnClick = [this] { DispRadDataButClick(); };
    HumSelBut.OnClick = [this] { HumSelButClick(); };
    ButHPCDispTS.OnClick = [this] { ButHPCDispTSClick(); };
    AddAngBut.OnClick = [this] { AddAngButClick(); };
    DelAngBut.OnClick = [this] { DelAngButClick(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    RelHumBut.OnClick = [this] { RelHumButClick(); };
    Button4.OnClick = [this] { Close(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    // An action rather than a plain call: both the loading code and the filter's display callback
    // run it, so the two ways of showing a file share one path.
    HPC_Display.OnExecute = [this] { HPC_DisplayExecute(); };
    RescaleColorAxis.OnExecute = [this] { RescaleColorAxisExecute(); };
    CursorSelect.OnExecute = [this] { CursorSelectExecute(); };
    EditorBox.OnExecute = [this] { EditorBoxExecute(); };
    // The two entries differ only in their settings. They share the display file name, the status
    // panel and the display action, since the window shows one quantity at a time.
    TFilter::Register(Filter_Kind_AH,
                      {&AHFilter, &DisplayFileName, &FilterStatus, [this] { HPC_Display.Execute(); }});
    TFilter::Register(Filter_Kind_RH,
                      {&RHFilter, &DisplayFileName, &FilterStatus, [this] { HPC_Display.Execute(); }});
}

FrameGeometry THPCDisp::Block_Geometry() const {
    // Works on a copy, so file_ keeps the header size of the first block and switching back to
    // absolute humidity needs no restoring.
    FrameGeometry g = file_;
    // Records of the second block begin 8 bytes after the block's offset: with rhOffset_ = 5000
    // the first one is read at 5008. The record size is the same for both blocks.
    if (ShowRH == 1) g.HeaderSize = rhOffset_ + 8;
    return g;
}

float THPCDisp::Range_Min() const {
    // AutoColorScale decides first and ShowRH second, which gives four sources. Range_Max must
    // choose in the same order, or the legend would mix the ends of two ranges.
    if (AutoColorScale == 1) return ShowRH == 1 ? RHAutoColorMin : AutoColorMin;
    return ShowRH == 1 ? RHColorMin : AHColorMin;
}

float THPCDisp::Range_Max() const {
    if (AutoColorScale == 1) return ShowRH == 1 ? RHAutoColorMax : AutoColorMax;
    return ShowRH == 1 ? RHColorMax : AHColorMax;
}

// ---- Life cycle

void THPCDisp::FormShow() {
    Fix_Client_Size(*this, 672, 490);
    // With a file loaded the hidden images still hold its drawing, so the empty frame is drawn
    // only when there is none.
    if (FileLoaded == 0) draw_Diagram_Frame();
}

void THPCDisp::FormClose() {
    // Pick mode ends before the dependent windows close, so the next opening does not start in the
    // middle of a pick.
    Pick.Leave(PBHum);
    MouseMode = 0;
    if (HPCSingle1) HPCSingle1->Close();
    if (HPCSingle2) HPCSingle2->Close();
    // Makes the next FormShow draw an empty frame and the next load start with the full range
    // instead of the old zoom.
    FileLoaded = 0;
    TFilter::Viewer_Closed(Filter_Kind_AH);  // the relative humidity's filtered file is the same
}

void THPCDisp::BitBtn1Click() {
    Show_Help_Topic(Text_Help_Title, "Data Display Menus", "Data_Display_Menus.rtf");
}

void THPCDisp::Enable_Tools(bool loaded) {
    ButHPCDispTS.SetEnabled(loaded);
    HumSelBut.SetEnabled(loaded);
    // Zooming out needs an earlier view to return to, so a loaded file alone does not enable it.
    HumZBackBut.SetEnabled(loaded && Zoom.Level() > 0);
}

// ---- Loading

void THPCDisp::HumLoadButClick() {
    std::string path;
    // Cancelling leaves the shown file, its mode and its zoom untouched, because nothing is
    // changed before this return.
    if (!viewer::Choose_Data_File(OpenHPCFile, viewer::Load_Title(Caption_Format(0)), path)) return;
    FileName = path;
    // Must be set before Hand_To_Filter, which picks the settings and the viewer kind by it. A new
    // file therefore starts in absolute humidity.
    ShowRH = 0;
    HasRHBlock = 0;
    RelHumBut.SetCaption(Chart_Text(Text_Rel_Humidity, "Rel. Humidity"));
    Zoom.Reset(Window());
    HumZBackBut.SetEnabled(false);
    // Makes Hand_To_Filter take the full display path rather than a mere redraw, and makes
    // HPC_DisplayExecute reset the zoom to the new file's range.
    FileLoaded = 0;
    AngCB.SetVisible(true);
    AngCB.SetItemIndex(0);
    RHPCConts.SetVisible(false);
    DisplayFileName = FileName;
    Hand_To_Filter(true);
}

// With the filter on for the shown quantity, the filter makes its copy and shows it; a file it
// cannot filter is shown as it is stored. apply false: the filter window is only opened.
void THPCDisp::Hand_To_Filter(bool apply) {
    // Settings and kind are both chosen by ShowRH, so callers must have switched the mode first.
    const Filter_Settings& settings = ShowRH == 1 ? RHFilter : AHFilter;
    const int kind = ShowRH == 1 ? Filter_Kind_RH : Filter_Kind_AH;
    if (!apply) {
        if (Filter) Filter->Open_For(kind, FileName);
        return;
    }
    if (settings.Enabled == 1 && Filter) {
        // The filter reports nothing back, so the run counter tells what happened: if it was 4
        // before and is 5 after, the filter has called the display action and showing the file
        // again would be double work. If it is still 4, the code below draws instead.
        const int runs = displayRuns_;
        Filter->Request(kind, FileName);
        Filter->ApplyFilter.Execute();
        if (displayRuns_ != runs) return;  // the filter showed its copy
    }
    // A loaded file only needs its field and axes drawn again, which happens when the humidity
    // mode changes; otherwise the file has to be opened first.
    if (FileLoaded == 1)
        Redraw_Field_And_Axes();
    else
        HPC_Display.Execute();
}

void THPCDisp::HPC_DisplayExecute() {
    // Counted before the checks, so even a file refused below counts as a run, and Hand_To_Filter
    // does not try it, and report it, a second time.
    ++displayRuns_;
    if (!FileStore.test_for_HPC_file(DisplayFileName)) {
        viewer::Report_Wrong_Type(Text_Wrong_Type,
                                  "The selected file is not a|Humidity Profile Chart!|File Identification");
        return;
    }
    HPC_File_Info info;
    if (!FileStore.open_HPC_file(DisplayFileName, &info)) {
        FileLoaded = 0;
        // Too many levels gets its own message with the count found and the limit; other failures
        // are reported by their status.
        if (info.Status == DataFileStatus::CountTooLarge)
            viewer::Report_Too_Many("altitude levels", info.LevelCount, HPC_Max_Levels);
        else
            viewer::Report_Refused(info.Status);
        return;
    }
    // The level tables hold 100 levels, and a field needs two of them.
    if (info.LevelCount > HPC_Max_Levels || info.LevelCount < 2) {
        FileLoaded = 0;
        viewer::Report_Too_Many("altitude levels", info.LevelCount, HPC_Max_Levels);
        return;
    }
    // From here on the members take the file's values. The checks come first so that a refused
    // file does not replace the geometry, level tables and ranges in use.
    file_ = info.Geometry;
    HasRHBlock = info.RHAvailable;
    rhOffset_ = info.RHBlockOffset;
    // The public member is limited to 32 bits: an offset of 3000000000 is stored as 2147483647.
    // Block_Geometry therefore uses rhOffset_, which holds the full value.
    RHBlockOffset = static_cast<std::int32_t>(std::min<std::int64_t>(info.RHBlockOffset, INT32_MAX));
    // Extremes that are no range of profile values (a damaged header) give the window's first
    // scales.
    const bool rh = profile_value::Range_Of_Values(info.RHMin, info.RHMax);
    // Set whatever mode is shown, so the relative scale is ready when the user switches; without a
    // usable range it is 0 to 100.
    RHAutoColorMin = rh ? info.RHMin : 0.0f;
    RHAutoColorMax = rh ? info.RHMax : 100.0f;
    RelHumBut.SetEnabled(info.RHButtonEnabled);
    // A file without the block shows its absolute humidity whatever was shown before.
    if (HasRHBlock == 0 && ShowRH == 1) ShowRH = 0;
    FileTimeStart = info.FirstTime;
    FileTimeEnd = info.LastTime;
    // Midpoint of the recording, added in 64 bits because the sum can exceed 32: 1500000000 +
    // 1500007200 is 3000007200, and half of it, 1500003600, fits again.
    SelectedTime = static_cast<std::int32_t>((static_cast<std::int64_t>(FileTimeStart) + FileTimeEnd) / 2);
    ShortFileName = viewer::Short_File_Name(DisplayFileName);
    SetCaption(viewer::Caption_With(Caption_Format(ShowRH), ShortFileName));
    HPCFileName.SetCaption(ShortFileName);
    HPCFileName.Repaint();
    {
        viewer::Busy_Cursor busy;
        viewer::Fill_Info_Panels(
            {&HPCSamples, &HPCDuration, &HPCTimeRef, &HPCStartDate, &HPCStartTime, &HPCEndDate, &HPCEndTime},
            info, FileTimeStart, FileTimeEnd);
        HPCLayers.SetCaption(Sprintf("%d", info.LevelCount));
        // Keeps the index inside the four names and the run of text numbers: a stored 7 is shown
        // as entry 3, a negative value as entry 0.
        const int type = std::clamp(info.RetrievalMethod, 0, 3);
        static const char* const names[4] = {"Linear Regression", "Quadr. Regression", "Neural Network",
                                             "TMR"};
        HPCRetrieval.SetCaption(Chart_Text(Text_Retrieval + type, names[type]));
    }
    // Has to run before the zoom is reset below, because Window() takes its height range from
    // ValMin and ValMax.
    viewer::List_Levels(std::span(info.Altitudes.data(), static_cast<std::size_t>(info.LevelCount)),
                        HPCAltList, Altitudes, ValMin, ValMax);
    SampleCount = info.SampleCount;
    // Skipped in relative mode, where the absolute scale keeps its former values. An unusable
    // range falls back to 2 to 15.
    if (ShowRH == 0) {
        const bool absolute = profile_value::Range_Of_Values(info.Minimum, info.Maximum);
        AutoColorMin = absolute ? info.Minimum : First_Colour_Min;
        AutoColorMax = absolute ? info.Maximum : First_Colour_Max;
    }
    TimeStart = FileTimeStart;
    TimeEnd = FileTimeEnd;
    LevelCount = info.LevelCount;
    // FileLoaded still holds the state before this call. Zero means a fresh file, whose full range
    // becomes the base of the zoom history.
    if (FileLoaded == 0) {
        Zoom.Reset(Window());
        HumZBackBut.SetEnabled(false);
    } else {
        // The filter's copy of the file shown: the view shown before stays.
        Show_View(Zoom.Current());
        HumZBackBut.SetEnabled(Zoom.Level() > 0);
    }
    // Set only now, after the branch above has used the old value.
    FileLoaded = 1;
    Redraw_Field_And_Axes();
    // Drawn separately because Redraw_Field_And_Axes leaves the legend alone; by now the mode and
    // automatic ranges are settled, so Range_Min and Range_Max fit the file.
    draw_Color_Legend(Range_Min(), Range_Max());
    ButHPCDispTS.SetEnabled(true);
    HumSelBut.SetEnabled(true);
}

// The reverse of Window(). Heights are floats in a view and whole metres here, and the cast drops
// the fraction: 1234.9 becomes 1234.
void THPCDisp::Show_View(const viewer::View& v) {
    TimeStart = v.Start;
    TimeEnd = v.End;
    ValMin = static_cast<std::int32_t>(v.Low);
    ValMax = static_cast<std::int32_t>(v.High);
}

void THPCDisp::Redraw_Field_And_Axes() {
    // The height axis replaces a window it cannot label; the field is drawn for the window shown.
    const std::int64_t span = std::int64_t{ValMax} - ValMin;
    // Spans of 11 to 20000 m are kept; 10 or 20001 gives 0 to 10000. The limits must equal those
    // in draw_Value_Axis, or the axis would change the window after the field was drawn.
    if (span <= 10 || span > 20000) {
        ValMin = 0;
        ValMax = 10000;
        // With no zoom active, the base view is corrected too, so zooming out later does not
        // return to the window just rejected.
        if (Zoom.Level() == 0) Zoom.Replace(Window());
    }
    fill_colorfield();
    draw_Value_Axis(ValMin, ValMax);
    draw_Time_Axis(TimeStart, TimeEnd);
}

// ---- Absolute and relative humidity

void THPCDisp::RelHumButClick() {
    // Without a second block there is nothing to switch to; the way back from relative to absolute
    // stays open.
    if (HasRHBlock == 0 && ShowRH == 0) return;
    ShowRH = 1 - ShowRH;
    SetCaption(viewer::Caption_With(Caption_Format(ShowRH), ShortFileName));
    // The dependent windows are made on demand, so only one that exists gets the new caption.
    if (HPCSingle1)
        HPCSingle1->SetCaption(Chart_Text(Text_AH_Profile + ShowRH, ShowRH == 1
                                                                        ? "Relative Humidity Profile"
                                                                        : "Absolute Humidity Profile"));
    if (HPCSingle2)
        HPCSingle2->SetCaption(Chart_Text(Text_AH_Series + ShowRH, ShowRH == 1
                                                                       ? "Relative Humidity Time Series"
                                                                       : "Absolute Humidity Time Series"));
    AngCB.SetVisible(ShowRH == 0);
    RHPCConts.SetVisible(ShowRH == 1);
    (ShowRH == 1 ? AngCB : RHPCConts).SetItemIndex(0);
    // The button names the quantity the next click brings, so its text is the opposite of what is
    // shown.
    RelHumBut.SetCaption(
        Chart_Text(Text_Rel_Humidity + ShowRH, ShowRH == 1 ? "Abs. Humidity" : "Rel. Humidity"));
    // Comes after ShowRH has changed, so the new quantity's own filter settings decide whether a
    // filtered copy is made.
    if (FileLoaded == 1) Hand_To_Filter(true);
    FilterStatus.SetCaption((ShowRH == 1 ? RHFilter : AHFilter).Enabled == 1 ? Chart_Text(Text_On, "ON")
                                                                             : Chart_Text(Text_Off, "OFF"));
    // Needed even when the field was only redrawn, since the colours now stand for another
    // quantity and range.
    draw_Color_Legend(Range_Min(), Range_Max());
}

void THPCDisp::HumFilterClick() {
    Hand_To_Filter(false);
}

// ---- The frame and the axes

void THPCDisp::draw_Diagram_Frame() {
    // Places the window 100 pixels right of and below the main window and keeps its size.
    if (Form1) SetBounds(Form1->Left() + 100, Form1->Top() + 100, Width(), Height());
    const viewer::Chart_Geometry g = Geometry();
    plat::Canvas& c = HiddenHum.Canvas();
    viewer::Paint_Empty_Chart(c, g, plat::colors::White);
    const FormatText title = viewer::Format_Or(Format_Altitude_Title, FormatText(50, "Altitude [km]"));
    viewer::Draw_Vertical_Title(c, g, 1, title.Text());
    // May replace ValMin and ValMax by the default heights if their span cannot be labelled.
    draw_Value_Axis(ValMin, ValMax);
    draw_Time_Axis(TimeStart, TimeEnd);
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({50, 0, g.W, g.Field_Height()});
    viewer::Draw_Legend_Bar_At(HumHiddenLegend.Canvas(), "H[g/m^3]", 55, 2);
    draw_Color_Legend(Range_Min(), Range_Max());
    plat::Canvas& rain = HPCDispRFHidden.Canvas();
    rain.Brush.Style = plat::BrushStyle::Solid;
    rain.Brush.Color = plat::colors::Black;
    rain.FillRect({0, 0, HPCDispRFPB.Width(), HPCDispRFPB.Height()});
    // The drawing went to the hidden image; invalidating makes the paint handler copy it to the
    // screen.
    HPCDispRFPB.Invalidate();
    if (FileLoaded == 0) Enable_Tools(false);
    FilterStatus.SetCaption((ShowRH == 1 ? RHFilter : AHFilter).Enabled == 1 ? Chart_Text(Text_On, "ON")
                                                                             : Chart_Text(Text_Off, "OFF"));
    DispRadDataBut.SetCaption(
        Chart_Text(Text_Display_RS + ShowRSData, ShowRSData == 1 ? "Hide RS Data" : "Display RS Data"));
    PBHum.Invalidate();
}

void THPCDisp::draw_Value_Axis(std::int32_t min, std::int32_t max) {
    std::int32_t span = max - min;
    if (span <= 10 || span > 20000) {
        // Assigns the arguments and the members together, so the window's state agrees with the
        // axis: a call with 500 and 505 draws, and stores, 0 to 10000.
        min = ValMin = 0;
        max = ValMax = 10000;
    }
    viewer::Value_Axis_Rule rule;
    rule.Steps = Height_Steps;
    rule.Whole_Divisor = 10;
    rule.First_Inside = true;
    rule.Label = Kilometres;
    viewer::Draw_Value_Axis(HiddenHum.Canvas(), Geometry(), min, max, rule);
    PBHum.Invalidate();
}

void THPCDisp::draw_Time_Axis(std::int32_t start, std::int32_t end) {
    const std::int32_t drawn = viewer::Draw_Time_Axis(HiddenHum.Canvas(), Geometry(), start, end, nullptr, 8,
                                                      viewer::Long_Time_Steps);
    // The axis may end at another time than asked for. Taking over the drawn end keeps TimeEnd
    // equal to what the axis shows; the start is left as it is.
    if (drawn != end) TimeEnd = drawn;
    PBHum.Invalidate();
}
