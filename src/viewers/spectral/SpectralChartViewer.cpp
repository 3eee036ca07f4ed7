// The spectral chart viewers' controls, the loading of a file and the access to one sample. The
// drawing is in SpectralChartDrawing.cpp, the mouse and the tools in SpectralChartTools.cpp.
#include "viewers/spectral/SpectralChartViewer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "files/Files.h"
#include "live/charts/ChartFrame.h"
#include "platform/Application.h"
#include "shell/TForm1.h"
#include "viewers/spectral/SpectralFieldPass.h"

namespace {

constexpr int Text_Help_Title = 601;

// One format, with the kind's own fallback text, serves both the load dialog's title and the
// window caption that Show_File sets.
FormatText Caption_Format(const Spectral_Viewer_Kind& kind) {
    return viewer::Kind_Caption_Format(kind.Caption_Format, kind.Caption_Fallback);
}

}  // namespace

// Base classes are constructed before members, so the controls listed for Field_Tools do not exist
// yet when its constructor runs: it may keep hold of them but not use them. Kind is a reference,
// so the table passed in must outlive the window. The frequency window starts at the kind's
// defaults, which gives Window() defined values before any file is read.
Spectral_Chart_Viewer::Spectral_Chart_Viewer(const Spectral_Viewer_Kind& kind)
    : viewer::Info_Block(this),
      viewer::Field_Tools(
          {PBWVL, HiddenWVL, WVLZBackBut, WVLSelBut, ButWVLDispTS, PopupMenu1, CursorSelect, EditorBox},
          kind.Zoom_Capacity),
      Kind(kind),
      PBWVL(this),
      HiddenWVL(this),
      AngMonPB(this),
      AngMonHidden(this),
      Label12(this, "RF:"),
      WVLDispRFPB(this),
      WVLDispRFHidden(this),
      WVLLegend(this),
      WVLHiddenLegend(this),
      Label11(this, "Elevation Angle:"),
      Label9(this, "Number of Frequencies:"),
      Label13(this, "Freq. List:"),
      Label15(this, kind.Frequency_Caption),
      WVLAng(this),
      WVLLayers(this),
      WVLFreq(this),
      WVLFreqList(this),
      WVLLoadBut(this, "&Load Profile Chart"),
      WVLFileName(this),
      WVLFilter(this, "&Filter"),
      FilterStatus(this),
      BlankShow(this, "Bl&ank Angle"),
      WVLZBackBut(this, "Zoom &Out"),
      WVLSelBut(this, "&Select Profile"),
      ButWVLDispTS(this, "&Time Series"),
      GroupBox1(this, "BT Contours"),
      AddAngBut(&GroupBox1, "&Add"),
      DelAngBut(&GroupBox1, "&Del"),
      Button2(&GroupBox1, "&Redr."),
      Button3(&GroupBox1, "ON"),
      AngCB(&GroupBox1),
      BitBtn1(this, "?"),
      Button1(this, kind.Close_Caption),
      PopupMenu1(this),
      FileMinValue(kind.Default_Min),
      FileMaxValue(kind.Default_Max),
      FreqLow(kind.Default_Low),
      FreqHigh(kind.Default_High),
      FileFreqLow(kind.Default_Low),
      FileFreqHigh(kind.Default_High) {
    SetCaption(kind.Caption);
    SetClientSize(kind.Client_Width, kind.Client_Height);
    viewer::Set_Viewer_Font(*this, kind.Font_Name, kind.Bold);
    OpenWVLFile.Filter = kind.Open_Filter;
    Build_Layout();
    Bind_Events();
    // Needs FreqLow and FreqHigh already set. The history starts from the default window, 0 to
    // 7400 s over the kind's default band.
    Zoom.Reset(Window());
}

// Places the controls at fixed pixel positions. The size given to PBWVL is more than layout:
// Geometry() reads it back, so every axis, field and read-out calculation follows from it.
void Spectral_Chart_Viewer::Build_Layout() {
    viewer::Set_Up_Chart(PBWVL, HiddenWVL, 8, 8, 459, 305);
    // Same top and height as the chart, because the elevation scale must line up with the
    // elevation line in the field. At height 305, 50 degrees falls on y = 305 - 137 - 30 = 138 in
    // both.
    viewer::Set_Up_Chart(AngMonPB, AngMonHidden, 466, 8, 41, 305);
    // The left edge, 58, is the chart's 8 plus the 50 px left of its field, and the right edge,
    // 467, is the chart's own, so rain columns stand under the field columns of the same time.
    viewer::Set_Up_Chart(WVLDispRFPB, WVLDispRFHidden, 58, 317, 409, 17);
    viewer::Set_Up_Chart(WVLLegend, WVLHiddenLegend, 8, 336, 500, 41);
    Label12.SetBounds(36, 318, 20, 14);

    // The right column: captions over their read-outs.
    constexpr int x = 515, w = 149;
    int y = Place_Info({.X = x, .Width = w, .Plain_Arial = true});
    y = viewer::Place_Caption_Over(Label9, WVLLayers, x, y, w, 34);
    Label13.SetBounds(x, y, w, 14);
    WVLFreqList.SetBounds(x, y + 14, w, 21);
    viewer::Red_Text(WVLFreqList);
    // 14 px of caption and 21 px of list, plus a gap of 4.
    y += 39;
    Label15.SetBounds(x, y + 1, 56, 14);  // "Frequency:" in the oxygen-line viewer
    WVLFreq.SetBounds(x + 58, y, w - 58, 17);
    Label11.SetBounds(x, y + 19, w, 14);
    WVLAng.SetBounds(x + 96, y + 18, w - 96, 17);
    // Narrows the caption to end where WVLAng begins, at x + 96.
    Label11.SetWidth(96);
    for (plat::Panel* p : {&WVLFreq, &WVLAng, &WVLFileName, &FilterStatus}) viewer::Style_Info_Panel(*p);
    for (plat::Label* l : {&Label11, &Label9, &Label13, &Label15, &Label12}) viewer::Plain_Arial(*l);

    WVLLoadBut.SetBounds(8, 384, 132, 22);
    WVLFileName.SetBounds(144, 384, 364, 20);
    const int row = Kind.Bottom_Row_Top;
    WVLFilter.SetBounds(8, row, 58, 22);
    FilterStatus.SetBounds(70, row, 70, 22);
    BlankShow.SetBounds(145, row, 100, 22);
    WVLZBackBut.SetBounds(249, row, 80, 22);
    WVLSelBut.SetBounds(333, row, 90, 22);
    ButWVLDispTS.SetBounds(427, row, 81, 22);
    GroupBox1.SetBounds(519, 336, 145, 72);
    AngCB.SetBounds(6, 17, 133, 21);
    // The user types a new level here; AddAngButClick reads the box's text, not its selected item.
    AngCB.SetEditable(true);
    viewer::Red_Text(AngCB);
    AddAngBut.SetBounds(6, 44, 32, 22);
    DelAngBut.SetBounds(40, 44, 32, 22);
    Button2.SetBounds(74, 44, 36, 22);
    Button3.SetBounds(112, 44, 27, 22);
    Place_Help_Button(BitBtn1, 643, Kind.Close_Top - 3, 22, 22);
    Button1.SetBounds(Kind.Close_Left, Kind.Close_Top, 70, 22);
}

// The handlers capture this and the filter registration takes addresses of members, so the window
// must not move in memory while they are in use.
void Spectral_Chart_Viewer::Bind_Events() {
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
    Bind_Field_Tools();
    for (auto [box, image] : {std::pair{&AngMonPB, &AngMonHidden},
                              {&WVLDispRFPB, &WVLDispRFHidden},
                              {&WVLLegend, &WVLHiddenLegend}})
        viewer::Copy_On_Paint(*box, *image);
    // A kind without a colour-axis dialog gets no click handler at all; WVLLegendClick tests the
    // same code again.
    if (Kind.Requester_Axis != 0) WVLLegend.OnClick = [this] { WVLLegendClick(); };
    WVLLoadBut.OnClick = [this] { WVLLoadButClick(); };
    WVLFilter.OnClick = [this] { WVLFilterClick(); };
    BlankShow.OnClick = [this] { BlankShowClick(); };
    AddAngBut.OnClick = [this] { AddAngButClick(); };
    DelAngBut.OnClick = [this] { DelAngButClick(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    Button1.OnClick = [this] { Close(); };
    RescaleColorAxis.OnExecute = [this] { RescaleColorAxisExecute(); };
    WVL_Display.OnExecute = [this] { WVL_DisplayExecute(); };
    // This is the filter's way back into the viewer: it can reach the settings, the displayed file
    // name and the status panel, and run the display action. WVLLoadButClick relies on that
    // callback to learn whether a filtered copy was shown.
    TFilter::Register(Kind.Requester_Filter,
                      {&Filter, &DisplayFileName, &FilterStatus, [this] { WVL_Display.Execute(); }});
    EditorBox.OnExecute = [this] { EditorBoxExecute(); };
}

// ---- Life cycle

void Spectral_Chart_Viewer::FormShow() {
    Fix_Client_Size(*this, Kind.Client_Width, Kind.Client_Height);
    // Only without a file on display, since Activate_Graph would paint the empty chart over the
    // drawn field. FormClose clears ChartShown, so a reopened window starts empty again.
    if (Kind.Draw_On_Show && ChartShown == 0) Activate_Graph();
    // The threads of the field's slices are started while the window waits for its file.
    spectral_field::Warm_Slices();
}

void Spectral_Chart_Viewer::FormClose() {
    Pick.Leave(PBWVL);
    // Either companion may be null.
    for (plat::Form* f : {Sample_Form(), Channel_Form()})
        if (f) f->Close();
    ChartShown = 0;
    // Assigning an empty buffer gives up the records kept for redraws, which can reach 64 MiB.
    FieldRecords = plat::ReadBuffer{};
    TFilter::Viewer_Closed(Kind.Requester_Filter);
}

void Spectral_Chart_Viewer::BitBtn1Click() {
    Show_Help_Topic(Text_Help_Title, "Data Display Menus", "Data_Display_Menus.rtf");
}

// ---- Loading

void Spectral_Chart_Viewer::WVLLoadButClick() {
    std::string path;
    if (!viewer::Choose_Data_File(OpenWVLFile, viewer::Load_Title(Caption_Format(Kind)), path)) return;
    SourceFileName = path;
    // Marks the next display as a new file: WVL_DisplayExecute then restarts the zoom history from
    // the file's full range instead of reapplying the current zoom.
    ChartShown = 0;
    Zoom.Reset(Window());
    WVLZBackBut.SetEnabled(false);
    // All reading goes through DisplayFileName, which may come to name a filtered copy;
    // SourceFileName stays the file the user chose.
    DisplayFileName = SourceFileName;
    // With the filter on, the filter shows its filtered copy; a file it cannot filter is shown
    // as it is stored.
    if (Filter.Enabled == 1 && ::Filter) {
        // A filter that shows its copy does so by running WVL_Display, which raises DisplayRuns.
        // If the count goes from 4 to 5, the display has been run and nothing is left to do; if it
        // is still 4, the stored file is displayed below.
        const int runs = DisplayRuns;
        ::Filter->Request(Kind.Requester_Filter, SourceFileName);
        ::Filter->ApplyFilter.Execute();
        if (DisplayRuns != runs) return;
    }
    WVL_Display.Execute();
}

void Spectral_Chart_Viewer::WVL_DisplayExecute() {
    // Counted before any check, so a display that ends in an error message also counts as run.
    ++DisplayRuns;
    // The slices' threads wake while the file is checked and opened.
    spectral_field::Rouse_Slices();
    if (!Test_File()) {
        viewer::Report_Wrong_Type(Kind.Wrong_Type_Text, Kind.Wrong_Type_Fallback);
        return;
    }
    BRT_File_Info info;
    if (!Open_File(info)) {
        ChartShown = 0;
        if (info.Status == DataFileStatus::CountTooLarge)
            viewer::Report_Too_Many("channels", info.ChannelCount, Most_Channels());
        else
            viewer::Report_Inconsistent();
        return;
    }
    // The sample tables hold the channels and the angle field; a file beyond them is refused
    // with its count before anything of it is shown.
    if (info.ChannelCount > Most_Channels() || info.ChannelCount < 1) {
        ChartShown = 0;
        viewer::Report_Too_Many("channels", info.ChannelCount, Most_Channels());
        return;
    }
    FileStartTime = info.FirstTime;
    FileEndTime = info.LastTime;
    // Added in 64 bits because two times can exceed the 32-bit range: 1500000000 + 1500086400 is
    // 3000086400, yet the midpoint, 1500043200, fits again.
    SelectedTime = static_cast<std::int32_t>((static_cast<std::int64_t>(FileStartTime) + FileEndTime) / 2);
    // Starting values that the first channel replaces; the count is at least 1 here. Channels need
    // not be in order: 31.4, 22.2 and 23.8 give a window of 22.2 to 31.4.
    FreqLow = 1000000.0f;
    FreqHigh = 0.0f;
    for (int i = 0; i < info.ChannelCount; ++i) {
        const float fi = info.Frequencies[static_cast<std::size_t>(i)];
        FreqLow = std::min(FreqLow, fi);
        FreqHigh = std::max(FreqHigh, fi);
        Frequencies[static_cast<std::size_t>(i)] = fi;
    }
    // Cleared before the hook so that a value from the previous file cannot linger and the hook
    // has the last word. ChannelCount and SampleCount still describe the previous file while the
    // hook runs, so it must take them from info.
    SingleChannel = 0;
    Channels_Loaded(info);
    SampleCount = info.SampleCount;
    FileMinValue = info.Minimum;
    FileMaxValue = info.Maximum;
    WindowStartTime = FileStartTime;
    WindowEndTime = FileEndTime;
    ChannelCount = info.ChannelCount;
    // A new file starts unzoomed. A display with ChartShown still 1, such as one run by the
    // filter, goes on with the zoom the user had, overriding the file's full range set above.
    if (ChartShown == 0) {
        Zoom.Reset(Window());
        WVLZBackBut.SetEnabled(false);
    } else {
        Show_Window(Zoom.Current());
    }
    FileFreqLow = FreqLow;
    FileFreqHigh = FreqHigh;
    ChartShown = 1;
    // The window's texts go in while the field's slices are drawn, with the axes and the legend.
    fill_colorfield([&] {
        // Runs once: fill_colorfield calls it after the field if the slices have not already done
        // so. It must stay independent of the field's drawing, which may be under way beside it.
        Show_File(info);
        Draw_Axes();
        draw_Color_Scale(Legend_Low(), Legend_High());
    });
    Enable_Tools(true);
}

void Spectral_Chart_Viewer::Show_File(const BRT_File_Info& info) {
    const std::string name = viewer::Short_File_Name(DisplayFileName);
    SetCaption(viewer::Caption_With(Caption_Format(Kind), name));
    WVLFileName.SetCaption(name);
    {
        // Restores the cursor at the end of this block, hence the extra braces.
        viewer::Busy_Cursor busy;
        Fill_Info(info, FileStartTime, FileEndTime);
        WVLLayers.SetCaption(Sprintf("%d", info.ChannelCount));
    }
    // The entries drawn: the channels, or the three a file of one channel is drawn as.
    const int entries = SingleChannel ? 3 : info.ChannelCount;
    // For a single-channel file the loading loop filled only Frequencies[0]; entries 1 and 2 must
    // come from Channels_Loaded.
    std::vector<std::string> channels;
    for (int i = 0; i < entries; ++i)
        channels.push_back(
            Sprintf("%7.3f GHz", static_cast<double>(Frequencies[static_cast<std::size_t>(i)])));
    WVLFreqList.SetItems(channels);
    WVLFreqList.SetItemIndex(0);
}

// The counterpart of Window(). It only stores the view; drawing it is left to the caller.
void Spectral_Chart_Viewer::Show_Window(const viewer::View& v) {
    WindowStartTime = v.Start;
    WindowEndTime = v.End;
    FreqLow = v.Low;
    FreqHigh = v.High;
}

// ---- One sample

std::optional<std::int64_t> Spectral_Chart_Viewer::Read_Sample(std::int32_t t, float* sample) {
    const char* context = Kind.Context_Sample;
    if (!FileStore.safe_exists(context, DisplayFileName)) return std::nullopt;
    const int n = ChannelCount;
    // Bounds n so that the n + 1 values read below fit both the local table and the caller's.
    if (n < 1 || n > Most_Channels() || SampleCount < 1) return std::nullopt;
    const int handle = FileStore.safe_open(context, DisplayFileName, "rb");
    if (handle < 0) return std::nullopt;
    const FrameGeometry geometry = Record_Geometry(n);
    std::int64_t index = 0;
    // Read into a local table first, so that a partial read never reaches the caller's sample.
    std::array<float, Table_Places> values{};
    bool ok = viewer::Scan_To_Time(FileStore, context, handle, geometry, SampleCount, t, index);
    // Should the scan end past the last record, the last one is read: with 1000 records, index
    // 1000 becomes 999.
    index = std::min<std::int64_t>(index, SampleCount - 1);
    // The values start 5 bytes into a record. With the default layout, 14 channels and index 10,
    // the header is 80 bytes and a record 65, so the read starts at 80 + 650 + 5 = 735 and takes
    // 15 floats, ending at 795, where record 11 begins. A failed scan or seek skips the read.
    ok = ok && FileStore.safe_seek(handle, geometry.HeaderSize + index * geometry.RecordSize + 5, 0) >= 0 &&
         FileStore.safe_read(context, values.data(), 4, static_cast<std::size_t>(n) + 1, handle);
    // Reached on success and failure alike, as nothing returns between the open and this line.
    FileStore.safe_close(handle);
    // A read that fails leaves the previous sample.
    if (!ok) return std::nullopt;
    std::copy(values.begin(), values.begin() + n + 1, sample);
    return index;
}

void Spectral_Chart_Viewer::Take_Sample(std::int32_t t) {
    // Keeps the time asked for, which may be earlier than that of the record found.
    SelectedTime = t;
    get_Bt_Array(t, SampleBT.data());
}

void Spectral_Chart_Viewer::WVLFilterClick() {
    // The leading :: selects the global filter window; plain Filter is this viewer's settings. The
    // filter is given the source file, so a new setting applies to the stored data and not to an
    // already filtered copy.
    if (!::Filter) return;
    ::Filter->Open_For(Kind.Requester_Filter, SourceFileName);
}
