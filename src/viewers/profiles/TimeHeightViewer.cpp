// The time-height viewers' controls, the loading and display of a file and the access to one
// sample. The drawing is in TimeHeightDrawing.cpp, the mouse and the tools in TimeHeightTools.cpp.
#include "viewers/profiles/TimeHeightViewer.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <tuple>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "filemgmt/radiosonde/TRS.h"
#include "files/ProfileValueBounds.h"
#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"
#include "viewers/profiles/LevelSeriesForm.h"
#include "viewers/profiles/ProfileViewerParts.h"
#include "viewers/profiles/SingleProfileFrame.h"

namespace {

// The retrieval names have consecutive text numbers, 218 to 221 for types 0 to 3, so the type is
// simply added to the first.
constexpr int Text_Help_Title = 601, Text_Retrieval = 218, Retrieval_Types = 4;

FormatText Caption_Format(const Time_Height_Kind& kind) {
    return viewer::Kind_Caption_Format(kind.Caption_Format, kind.Caption_Fallback);
}

}  // namespace

// Panel1, Panel2 and ContourGroup are parents of later controls and must be constructed before
// them; C++ follows the declaration order in the class for this, not the order of this list. The
// value, altitude and colour ranges start from the kind's defaults, so that an empty chart has
// axes before a file is loaded.
Time_Height_Viewer::Time_Height_Viewer(const Time_Height_Kind& kind)
    : Kind(kind),
      PBTemp1(this),
      HiddenTemp1(this),
      Legend(this),
      HiddenLegend(this),
      Label12(this, "RF:"),
      TPCDispRFPB(this),
      TPCDispRFHidden(this),
      Label1(this, "Start Recording:"),
      Label2(this, "End Recording:"),
      Panel1(this),
      Panel2(this),
      Label3(&Panel1, "Date (D:M:Y):"),
      Label4(&Panel1, "Time (H:M:S):"),
      Label5(&Panel2, "Date (D:M:Y):"),
      Label6(&Panel2, "Time (H:M:S):"),
      TPCStartDate(&Panel1, "----"),
      TPCStartTime(&Panel1, "----"),
      TPCEndDate(&Panel2, "----"),
      TPCEndTime(&Panel2, "----"),
      Label10(this, "Time Reference:"),
      Label8(this, "Duration:"),
      Label7(this, "Samples:"),
      Label9(this, "Number of Layers:"),
      Label11(this, "Retrieval:"),
      Label13(this, "Altitude List:"),
      Label14(this, "Altitude:"),
      TPCTimeRef(this),
      TPCDuration(this),
      TPCSamples(this),
      TPCLayers(this),
      TPCRetrieval(this),
      TempAlt(this),
      TPCAltList(this),
      TempLoadBut(this, "&Load Profile Chart"),
      TPCFileName(this),
      TempFilter(this, "&Filter"),
      FilterStatus(this),
      TempZBackBut(this, "Zoom &Out"),
      TempSelBut(this, "&Select Profile"),
      ButTPCDispTS(this, "&Time Series"),
      ContourGroup(this, kind.Contour_Caption),
      AngCB(&ContourGroup),
      AddAngBut(&ContourGroup, "&Add"),
      DelAngBut(&ContourGroup, "&Del"),
      Button2(&ContourGroup, "&Redr."),
      Button3(&ContourGroup, "ON"),
      Temp2LoadBut(this, "&Load 2nd Profile"),
      Prof2OnOff(this, "OFF"),
      TPCFile2Name(this),
      ImportRSBut(this, "&Import RS Data"),
      DispRadDataBut(this, "&Display RS Data"),
      Panel3(this),
      BitBtn1(this, "?"),
      CloseBut(this, "&Close"),
      PopupMenu1(this),
      FileValueMin(kind.Default_File_Min),
      FileValueMax(kind.Default_File_Max),
      AltMin(kind.Default_Alt_Min),
      AltMax(kind.Default_Alt_Max),
      ColorMin(kind.Default_Color_Min),
      ColorMax(kind.Default_Color_Max) {
    SetCaption(kind.Caption);
    SetClientSize(kind.Client_Width, kind.Client_Height);
    viewer::Set_Viewer_Font(*this);
    OpenTPCFile.Filter = kind.Open_Filter;
    Filter = kind.Filter_Defaults;
    Fill_Default_Contours(AngCB, kind.Contours);
    Build_Layout();
    Bind_Events();
    // Comes last, when the default ranges are in place, and makes them the unzoomed view.
    Zoom.Reset(Window());
}

void Time_Height_Viewer::Build_Layout() {
    viewer::Set_Up_Chart(PBTemp1, HiddenTemp1, 8, 8, 500, 305);
    viewer::Set_Up_Chart(TPCDispRFPB, TPCDispRFHidden, 58, 317, 450, 17);
    viewer::Set_Up_Chart(Legend, HiddenLegend, 8, 336, 500, 41);
    Label12.SetBounds(36, 318, 20, 14);

    // The right column: captions over their read-outs.
    constexpr int x = 515, w = 150;
    Label1.SetBounds(x, 8, w, 14);
    Panel1.SetBounds(x, 22, w, 34);
    Label2.SetBounds(x, 60, w, 14);
    Panel2.SetBounds(x, 74, w, 34);
    for (plat::Panel* p : {&Panel1, &Panel2}) viewer::Style_Info_Panel(*p);
    // The positions are relative to the parent panel, which is why the start and end rows share
    // the same y of 2 and 17.
    for (auto [caption, value, y] : {std::tuple{&Label3, &TPCStartDate, 2},
                                     {&Label4, &TPCStartTime, 17},
                                     {&Label5, &TPCEndDate, 2},
                                     {&Label6, &TPCEndTime, 17}}) {
        caption->SetBounds(3, y, 78, 14);
        viewer::Red_Text(*caption);
        value->SetBounds(82, y, 66, 14);
        plat::Font g = value->GetFont();
        g.Name = "Arial";
        g.SetBold(false);
        g.Color = plat::colors::Green;
        value->SetFont(g);
    }
    // y runs down the column: five rows of 34 bring it from 112 to 282 for the altitude list, and
    // 39 more to 321 for the altitude read-out. A further row would push both into the contour
    // group, which is fixed at 336.
    int y = 112;
    for (auto [caption, panel] : {std::pair{&Label10, &TPCTimeRef},
                                  {&Label8, &TPCDuration},
                                  {&Label7, &TPCSamples},
                                  {&Label9, &TPCLayers},
                                  {&Label11, &TPCRetrieval}}) {
        caption->SetBounds(x, y, w, 14);
        panel->SetBounds(x, y + 14, w, 17);
        y += 34;
    }
    Label13.SetBounds(x, y, w, 14);
    TPCAltList.SetBounds(x, y + 14, w, 21);
    viewer::Red_Text(TPCAltList);
    y += 39;
    Label14.SetBounds(x, y + 1, 56, 14);
    TempAlt.SetBounds(x + 58, y, w - 58, 17);
    for (plat::Panel* p : {&TPCTimeRef, &TPCDuration, &TPCSamples, &TPCLayers, &TPCRetrieval, &TempAlt,
                           &TPCFileName, &FilterStatus, &TPCFile2Name, &Panel3})
        viewer::Style_Info_Panel(*p);
    for (plat::Label* l :
         {&Label1, &Label2, &Label10, &Label8, &Label7, &Label9, &Label11, &Label13, &Label14, &Label12})
        viewer::Plain_Arial(*l);

    TempLoadBut.SetBounds(8, 384, 132, 22);
    TPCFileName.SetBounds(144, 384, 364, 20);
    TempFilter.SetBounds(8, 410, 58, 22);
    FilterStatus.SetBounds(70, 410, 70, 22);
    TempZBackBut.SetBounds(249, 410, 80, 22);
    TempSelBut.SetBounds(333, 410, 90, 22);
    ButTPCDispTS.SetBounds(427, 410, 81, 22);
    ContourGroup.SetBounds(519, 336, 145, 72);
    AngCB.SetBounds(6, 17, 133, 21);
    // Editable, so that a contour level can be typed as well as chosen from the list.
    AngCB.SetEditable(true);
    viewer::Red_Text(AngCB);
    AddAngBut.SetBounds(6, 44, 32, 22);
    DelAngBut.SetBounds(40, 44, 32, 22);
    Button2.SetBounds(74, 44, 36, 22);
    Button3.SetBounds(112, 44, 27, 22);

    // One row for the second profile and the radiosonde overlay, under it the full-troposphere
    // viewer's composite group.
    Temp2LoadBut.SetBounds(8, 436, 110, 22);
    Prof2OnOff.SetBounds(122, 436, 36, 22);
    TPCFile2Name.SetBounds(162, 437, 150, 20);
    ImportRSBut.SetBounds(316, 436, 95, 22);
    DispRadDataBut.SetBounds(415, 436, 93, 22);
    // The radiosonde file's name in the right column, under the help and close buttons.
    Panel3.SetBounds(515, 460, 150, 17);
    // Stays disabled at first, as there is no second profile to switch on or off yet.
    Prof2OnOff.SetEnabled(false);
    // Viewers of other quantities still make and bind these controls but hide them. The casts give
    // the braced list a single element type, which cannot be deduced from a mix of buttons and
    // panels.
    for (plat::Control* c :
         {static_cast<plat::Control*>(&Temp2LoadBut), static_cast<plat::Control*>(&Prof2OnOff),
          static_cast<plat::Control*>(&TPCFile2Name), static_cast<plat::Control*>(&ImportRSBut),
          static_cast<plat::Control*>(&DispRadDataBut), static_cast<plat::Control*>(&Panel3)})
        c->SetVisible(Kind.Temperature);
    Place_Help_Button(BitBtn1, 568, Kind.Close_Top, 22, 22);
    CloseBut.SetBounds(594, Kind.Close_Top, 70, 22);

    CursorSelect.SetCaption("Select by &Cursor");
    EditorBox.SetCaption("Enter &Date/Time");
    PopupMenu1.Items().Add(CursorSelect, "", "Cursor1");
    PopupMenu1.Items().Add(EditorBox, "", "Enter1");
}

// The handlers capture this, so they are valid only as long as the window exists. Several of them
// run actions or methods that are also called from code, such as TPC_Display.
void Time_Height_Viewer::Bind_Events() {
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
    viewer::Bind_Band_Chart(
        PBTemp1, HiddenTemp1, Band,
        {[this](plat::MouseButton b, int x, int y) { PBTemp1MouseDown(b, x, y); },
         [this](bool left, int x, int y) { PBTemp1MouseMove(left, x, y); }, [this] { PBTemp1MouseUp(); }});
    // These two strips are only copied from their hidden images when painted, so a change has to
    // be drawn into the hidden image first.
    viewer::Copy_On_Paint(TPCDispRFPB, TPCDispRFHidden);
    viewer::Copy_On_Paint(Legend, HiddenLegend);
    Legend.OnClick = [this] { LegendClick(); };
    TempLoadBut.OnClick = [this] { TempLoadButClick(); };
    TempFilter.OnClick = [this] { TempFilterClick(); };
    TempZBackBut.OnClick = [this] { TempZBackButClick(); };
    TempSelBut.OnClick = [this] { TempSelButClick(); };
    ButTPCDispTS.OnClick = [this] { ButTPCDispTSClick(); };
    AddAngBut.OnClick = [this] { AddAngButClick(); };
    DelAngBut.OnClick = [this] { DelAngButClick(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    Temp2LoadBut.OnClick = [this] { Temp2LoadButClick(); };
    Prof2OnOff.OnClick = [this] { Prof2OnOffClick(); };
    ImportRSBut.OnClick = [this] { ImportRSClick(); };
    DispRadDataBut.OnClick = [this] { DispRadDataButClick(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    CloseBut.OnClick = [this] { Close(); };
    TPC_Display.OnExecute = [this] { TPC_DisplayExecute(); };
    RescaleColorAxis.OnExecute = [this] { RescaleColorAxisExecute(); };
    CursorSelect.OnExecute = [this] { CursorSelectExecute(); };
    EditorBox.OnExecute = [this] { EditorBoxExecute(); };
    // Gives the filter the addresses of this window's settings, display name and status panel,
    // with a callback that redisplays. The filter can thus put its filtered copy in
    // DisplayFileName and have it shown without knowing the viewer's class.
    TFilter::Register(Kind.Filter_Code,
                      {&Filter, &DisplayFileName, &FilterStatus, [this] { TPC_Display.Execute(); }});
}

// Names the routine for file-error reports, for example "TPCDispWin -->
// TTempProf::get_Temp_Array".
std::string Time_Height_Viewer::Context(const char* routine) const {
    return std::string(Kind.Unit) + " --> " + Kind.Class + "::" + routine;
}

// ---- Life cycle

void Time_Height_Viewer::FormShow() {
    Fix_Client_Size(*this, Kind.Client_Width, Kind.Client_Height);
    // The empty frame is drawn only when no chart is loaded, so that showing the window again does
    // not wipe a chart.
    if (ChartLoaded == 0) draw_Chart_Frame();
}

// Ends a cursor pick, closes the dependent windows and marks the chart as not loaded. The next
// display therefore starts unzoomed, and the next FormShow draws an empty frame.
void Time_Height_Viewer::FormClose() {
    Pick.Leave(PBTemp1);
    CursorSelectMode = 0;
    // A companion window that was never made can be null here.
    for (plat::Form* f : Companion_Forms())
        if (f) f->Close();
    ChartLoaded = 0;
    TFilter::Viewer_Closed(Kind.Filter_Code);
}

// The default list, for viewers with just these two windows; TTempProf overrides it to add a third
// and to avoid making windows only to close them.
std::vector<plat::Form*> Time_Height_Viewer::Companion_Forms() const {
    return {Profile_Form(), Altitude_Form()};
}

void Time_Height_Viewer::BitBtn1Click() {
    Show_Help_Topic(Text_Help_Title, "Data Display Menus", "Data_Display_Menus.rtf");
}

void Time_Height_Viewer::ImportRSClick() {
    if (!RS) return;
    // The import window is shared between viewers, so the target has to be set before it opens;
    // the entry code is 1 for the full troposphere and 2 for the boundary layer.
    RS->TargetViewer = Kind.Entry_Code;
    RS->ShowForm();
}

void Time_Height_Viewer::Radiosonde_Imported(std::int32_t levels, const std::string& fileName) {
    viewer::Show_In_Panel(Panel3, fileName);
    RSLevelCount = levels;
    // An imported sounding counts as shown at once, so the button becomes available and offers to
    // hide it.
    RSShown = 1;
    DispRadDataBut.SetEnabled(true);
    DispRadDataBut.SetCaption(RSShown == 0 ? Chart_Text(49, "Display RS Data")
                                           : Chart_Text(50, "Hide RS Data"));
}

void Time_Height_Viewer::Enable_Tools(bool loaded) {
    ButTPCDispTS.SetEnabled(loaded);
    TempSelBut.SetEnabled(loaded);
    // Zooming out needs a loaded chart and at least one zoom step to undo.
    TempZBackBut.SetEnabled(loaded && Zoom.Level() > 0);
}

// ---- Loading

void Time_Height_Viewer::TempLoadButClick() {
    std::string path;
    // Cancelling the dialog returns before any member changes, so the present chart stays usable.
    if (!viewer::Choose_Data_File(OpenTPCFile, viewer::Load_Title(Caption_Format(Kind)), path)) return;
    // OpenedFileName remains the user's choice, while DisplayFileName names what is actually
    // drawn, either that file or its filtered copy.
    OpenedFileName = path;
    FilterSourceName = path;
    // Cleared before the display so that TPC_DisplayExecute treats the file as new and drops the
    // old zoom.
    ChartLoaded = 0;
    TempZBackBut.SetEnabled(false);
    // The member Filter holds this viewer's settings; ::Filter is the filter window. If that
    // window does not exist, the unfiltered file is shown even with the filter enabled.
    if (Filter.Enabled == 1 && ::Filter) {
        // The filter shows its filtered copy through the display action.
        ::Filter->Request(Kind.Filter_Code, FilterSourceName);
        ::Filter->ApplyFilter.Execute();
        return;
    }
    DisplayFileName = path;
    TPC_Display.Execute();
}

void Time_Height_Viewer::Refuse(const Product_File_Info& info) {
    ChartLoaded = 0;
    // Too many levels gets a message with the count and the limit; every other status goes to the
    // general report.
    if (info.Status == DataFileStatus::CountTooLarge)
        viewer::Report_Too_Many("levels", info.LevelCount, Time_Height_Max_Levels);
    else
        viewer::Report_Refused(info.Status);
}

// Shows DisplayFileName, whether freshly loaded or rewritten by the filter. It checks type and
// header first, then sets the file's times, levels and extremes, chooses the view and finally
// draws. ChartLoaded on entry tells a new file (0) from a redisplay (1).
void Time_Height_Viewer::TPC_DisplayExecute() {
    if (!(FileStore.*Kind.Test)(DisplayFileName)) {
        viewer::Report_Wrong_Type(Kind.Wrong_Type_Text, Kind.Wrong_Type_Fallback);
        return;
    }
    Product_File_Info info;
    if (!(FileStore.*Kind.Open)(DisplayFileName, &info)) return Refuse(info);
    // The level tables hold 100 levels; a file of more (or of none) is refused before anything
    // of it is shown.
    if (info.LevelCount < 1 || info.LevelCount > Time_Height_Max_Levels) {
        ChartLoaded = 0;
        viewer::Report_Too_Many("levels", info.LevelCount, Time_Height_Max_Levels);
        return;
    }
    FileStartTime = info.FirstTime;
    ChartStartTime = info.FirstTime;
    FileEndTime = info.LastTime;
    // The sum is taken in 64 bits: two times near 2,000,000,000 add up to about 4,000,000,000,
    // beyond the 32-bit limit of 2,147,483,647, although their mean fits again.
    PickedTime = static_cast<std::int32_t>((std::int64_t{FileStartTime} + FileEndTime) / 2);
    const std::string name = viewer::Short_File_Name(DisplayFileName);
    SetCaption(viewer::Caption_With(Caption_Format(Kind), name));
    TPCFileName.SetCaption(name);
    {
        // The block limits the busy cursor to the filling of the panels; it ends when busy goes
        // out of scope.
        viewer::Busy_Cursor busy;
        viewer::Fill_Info_Panels(
            {&TPCSamples, &TPCDuration, &TPCTimeRef, &TPCStartDate, &TPCStartTime, &TPCEndDate, &TPCEndTime},
            info, FileStartTime, FileEndTime);
        TPCLayers.SetCaption(Sprintf("%d", info.LevelCount));
        const int type = info.RetrievalMethod;
        // A type outside 0 to 3 leaves the panel empty instead of picking up an unrelated text;
        // type 2 reads text 220.
        TPCRetrieval.SetCaption(type >= 0 && type < Retrieval_Types ? Chart_Text(Text_Retrieval + type, "")
                                                                    : "");
    }
    // Has to run before FileAltitudes is copied from LevelAltitude further down.
    viewer::List_Levels(std::span(info.Altitudes.data(), static_cast<std::size_t>(info.LevelCount)),
                        TPCAltList, LevelAltitude, AltMin, AltMax);
    SampleCount = info.SampleCount;
    // The automatic colour scale spans the file's extremes; a header whose extremes are no range
    // of profile values (a damaged file, a file without a value) gives the viewer's default one.
    const bool extremes = profile_value::Range_Of_Values(info.Minimum, info.Maximum);
    FileValueMin = extremes ? info.Minimum : Kind.Default_File_Min;
    FileValueMax = extremes ? info.Maximum : Kind.Default_File_Max;
    TimeStart = FileStartTime;
    TimeEnd = FileEndTime;
    // FileLevels and FileAltitudes keep the file's own level table, because LevelCount and
    // LevelAltitude can be replaced by a profile handed over from another viewer. Take_Profile
    // copies them back.
    LevelCount = FileLevels = info.LevelCount;
    std::copy(LevelAltitude, LevelAltitude + LevelCount, FileAltitudes);
    // Keeps the time axis from being too short to draw. With a least span of 10, a file from 1000
    // to 1004 gets the end 1010; the sum is formed in 64 bits and capped at the largest 32-bit
    // time. A least span of 0 changes nothing for ascending times.
    if (viewer::Seconds_Between(TimeStart, TimeEnd) < Kind.Least_Display_Span)
        TimeEnd = static_cast<std::int32_t>(std::min<std::int64_t>(
            std::int64_t{TimeStart} + Kind.Least_Display_Span, std::numeric_limits<std::int32_t>::max()));
    // A new file makes its full range the unzoomed view. On a redisplay, for instance after
    // filtering, the ranges set above have overwritten the zoomed ones, so the current view is put
    // back.
    if (ChartLoaded == 0) {
        Zoom.Reset(Window());
        TempZBackBut.SetEnabled(false);
    } else {
        Show_Window(Zoom.Current());
    }
    ChartLoaded = 1;
    Redraw_Chart();
    // Drawn after the file's extremes are stored, since the automatic colour scale depends on
    // them.
    draw_Legend_Labels(Colour_Low(), Colour_High());
    Enable_Tools(true);
}

// Sets the four range members only; the caller has to redraw. The altitudes lose any fraction in
// the conversion to whole numbers.
void Time_Height_Viewer::Show_Window(const viewer::View& v) {
    TimeStart = v.Start;
    TimeEnd = v.End;
    AltMin = static_cast<std::int32_t>(v.Low);
    AltMax = static_cast<std::int32_t>(v.High);
}

// ---- One sample

void Time_Height_Viewer::get_Temp_Array(std::int32_t Time, float* Values) {
    const std::string context = Context("get_Temp_Array");
    if (!FileStore.safe_exists(context, DisplayFileName)) return;
    // A read that fails leaves the previous profile.
    viewer::Read_Values_At(context, DisplayFileName, Record_Geometry(), SampleCount, Time, FileLevels,
                           Values);
}

// Restores the file's own levels before reading, so that the altitudes match the values that
// get_Temp_Array puts in PickedProfile, whatever another viewer left in the tables.
void Time_Height_Viewer::Take_Profile(std::int32_t t) {
    LevelCount = FileLevels;
    std::copy(FileAltitudes, FileAltitudes + FileLevels, LevelAltitude);
    PickedTime = t;
    get_Temp_Array(t, PickedProfile);
}

// Turns the list's texts into numbers in list order, without sorting or removing duplicates.
std::vector<double> Time_Height_Viewer::Contour_Levels() const {
    std::vector<double> levels;
    for (const std::string& item : AngCB.Items()) {
        // Entries beyond the limit are ignored, which bounds the number of contours to draw.
        if (levels.size() >= static_cast<std::size_t>(Time_Height_Max_Contours)) break;
        // atof skips leading blanks and stops at the unit, so " 250.0 K" gives 250; a text without
        // a leading number gives 0.
        levels.push_back(std::atof(item.c_str()));
    }
    return levels;
}
