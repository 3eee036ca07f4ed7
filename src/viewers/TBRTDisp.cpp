// The brightness-temperature chart viewer: its controls, the loading of a file and the access to
// one sample. The drawing is in TBRTDispDrawing.cpp, the mouse and the tools in TBRTDispTools.cpp.
#include "viewers/TBRTDisp.h"

#include <algorithm>
#include <cmath>

#include "calibration/CalibrationWindow.h"
#include "files/Files.h"
#include "live/ChartFrame.h"
#include "platform/Application.h"
#include "shell/TForm1.h"
#include "shell/TextFormat.h"
#include "viewers/TBRTSingle1.h"
#include "viewers/TBRTSingle2.h"

TBRTDisp* BRTDisp = nullptr;

namespace {

constexpr int Text_Wrong_Type = 450, Text_Help_Title = 601, Text_On = 30, Text_Off = 31;
constexpr int Format_Caption = 29;
const char* const Context_Sample = "BRTDispWin --> TBRTDisp::get_Bt_Array";

// The fallback is static so that the reference handed back stays valid after the call.
const FormatText& Caption_Format() {
    static const FormatText fallback(150, "Brightness Temperature Chart  <%s>");
    return viewer::Format_Or(Format_Caption, fallback);
}

void Red_Text(plat::Control& c) {
    viewer::Set_Text_Colour(c, plat::colors::Red);
}

}  // namespace

// Members are built in the order the header declares them, so Panel1, Panel2 and GroupBox1 must
// stay declared ahead of the controls that take them as parent.
TBRTDisp::TBRTDisp()
    : PBWVL(this),
      HiddenWVL(this),
      AngMonPB(this),
      AngMonHidden(this),
      Label12(this, "RF:"),
      WVLDispRFPB(this),
      WVLDispRFHidden(this),
      WVLLegend(this),
      WVLHiddenLegend(this),
      Label1(this, "Start Recording:"),
      Label2(this, "End Recording:"),
      Panel1(this),
      Panel2(this),
      Label3(&Panel1, "Date (D:M:Y):"),
      Label4(&Panel1, "Time (H:M:S):"),
      Label5(&Panel2, "Date (D:M:Y):"),
      Label6(&Panel2, "Time (H:M:S):"),
      WVLStartDate(&Panel1, "----"),
      WVLStartTime(&Panel1, "----"),
      WVLEndDate(&Panel2, "----"),
      WVLEndTime(&Panel2, "----"),
      Label10(this, "Time Reference:"),
      Label8(this, "Duration:"),
      Label7(this, "Samples:"),
      Label11(this, "Elevation Angle:"),
      Label9(this, "Number of Frequencies:"),
      Label13(this, "Freq. List:"),
      Label15(this, "Frequ.:"),
      WVLTimeRef(this),
      WVLDuration(this),
      WVLSamples(this),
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
      Button3(&GroupBox1, "&On"),
      AngCB(&GroupBox1),
      BitBtn1(this, "?"),
      Button1(this, "&Quit"),
      PopupMenu1(this) {
    SetCaption("Brightness Temperature Chart");
    SetClientSize(672, 445);
    plat::Font f = GetFont();
    f.Name = "Tahoma";
    f.Height = -11;
    f.SetBold(true);
    SetFont(f);
    OpenWVLFile.Filter = "Brightness Temp. Chart (*.BRT)|*.BRT|Spectrum Data (*.SPC)|*.SPC";
    Build_Layout();
    Bind_Events();
    // The first history entry is the header's default window, 0 to 7400 s and 22 to 30 GHz, until
    // a file is displayed.
    Zoom.Reset(Window());
}

void TBRTDisp::Build_Layout() {
    viewer::Set_Up_Chart(PBWVL, HiddenWVL, 8, 8, 459, 305);
    PBWVL.SetCursor(static_cast<int>(plat::Cursor::Cross));
    viewer::Set_Up_Chart(AngMonPB, AngMonHidden, 466, 8, 41, 305);
    viewer::Set_Up_Chart(WVLDispRFPB, WVLDispRFHidden, 58, 317, 409, 17);
    viewer::Set_Up_Chart(WVLLegend, WVLHiddenLegend, 8, 336, 500, 41);
    Label12.SetBounds(36, 318, 20, 14);

    // The right column: captions over their read-outs.
    constexpr int x = 515, w = 149;
    Label1.SetBounds(x, 8, w, 14);
    Panel1.SetBounds(x, 22, w, 34);
    Label2.SetBounds(x, 60, w, 14);
    Panel2.SetBounds(x, 74, w, 34);
    for (plat::Panel* p : {&Panel1, &Panel2}) viewer::Style_Info_Panel(*p);
    // Positions here are relative to the panel that owns the label. Two rows of height 14 at y 2
    // and 17 end at 31, inside the panel height of 34.
    for (auto [caption, value, y] : {std::tuple{&Label3, &WVLStartDate, 2},
                                     {&Label4, &WVLStartTime, 17},
                                     {&Label5, &WVLEndDate, 2},
                                     {&Label6, &WVLEndTime, 17}}) {
        caption->SetBounds(3, y, 78, 14);
        Red_Text(*caption);
        value->SetBounds(82, y, 64, 14);
        plat::Font g = value->GetFont();
        g.Name = "Arial";
        g.SetBold(false);
        g.Color = plat::colors::Green;
        value->SetFont(g);
    }
    // From here y runs down the column. Four rows of 34 take it from 112 to 248, the frequency
    // list then sits at 262, and the read-outs for frequency and angle follow at 287 and 305.
    int y = 112;
    for (auto [caption, panel] : {std::pair{&Label10, &WVLTimeRef},
                                  {&Label8, &WVLDuration},
                                  {&Label7, &WVLSamples},
                                  {&Label9, &WVLLayers}}) {
        caption->SetBounds(x, y, w, 14);
        panel->SetBounds(x, y + 14, w, 17);
        viewer::Style_Info_Panel(*panel);
        y += 34;
    }
    Label13.SetBounds(x, y, w, 14);
    WVLFreqList.SetBounds(x, y + 14, w, 21);
    Red_Text(WVLFreqList);
    y += 39;
    Label15.SetBounds(x, y + 1, 44, 14);
    WVLFreq.SetBounds(x + 46, y, w - 46, 17);
    Label11.SetBounds(x, y + 19, w, 14);
    WVLAng.SetBounds(x + 96, y + 18, w - 96, 17);
    // Cuts the caption from 149 to 96 pixels so that it ends where the WVLAng panel begins.
    Label11.SetWidth(96);
    for (plat::Panel* p : {&WVLFreq, &WVLAng, &WVLFileName, &FilterStatus}) viewer::Style_Info_Panel(*p);
    for (plat::Label* l :
         {&Label1, &Label2, &Label10, &Label8, &Label7, &Label11, &Label9, &Label13, &Label15, &Label12})
        viewer::Plain_Arial(*l);

    WVLLoadBut.SetBounds(8, 384, 132, 22);
    WVLFileName.SetBounds(144, 384, 364, 20);
    WVLFilter.SetBounds(8, 409, 58, 22);
    FilterStatus.SetBounds(70, 409, 70, 22);
    BlankShow.SetBounds(145, 409, 100, 22);
    WVLZBackBut.SetBounds(249, 409, 80, 22);
    WVLSelBut.SetBounds(333, 409, 90, 22);
    ButWVLDispTS.SetBounds(427, 409, 81, 22);
    GroupBox1.SetBounds(519, 336, 145, 72);
    AngCB.SetBounds(6, 17, 133, 21);
    // Editable because AddAngButClick takes the new contour level from the text typed here.
    AngCB.SetEditable(true);
    Red_Text(AngCB);
    AddAngBut.SetBounds(6, 44, 32, 22);
    DelAngBut.SetBounds(40, 44, 32, 22);
    Button2.SetBounds(74, 44, 36, 22);
    Button3.SetBounds(112, 44, 27, 22);
    Place_Help_Button(BitBtn1, 643, 412, 22, 22);
    Button1.SetBounds(568, 415, 70, 22);

    CursorSelect.SetCaption("Select by Cursor");
    EditorBox.SetCaption("Enter &Date/Time");
    PopupMenu1.Items().Add(CursorSelect, "", "Cursor1");
    PopupMenu1.Items().Add(EditorBox, "", "Enter1");
}

void TBRTDisp::Bind_Events() {
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
    // The chart is copied from the hidden image and the rubber band is drawn over the copy. The
    // band never enters the image, so a repaint is enough to move or remove it.
    PBWVL.OnPaint = [this] {
        PBWVL.Canvas().CopyFrom(0, 0, HiddenWVL.Canvas(), {0, 0, PBWVL.Width(), PBWVL.Height()});
        Band.Draw(PBWVL.Canvas());
    };
    for (auto [box, image] : {std::pair{&AngMonPB, &AngMonHidden},
                              {&WVLDispRFPB, &WVLDispRFHidden},
                              {&WVLLegend, &WVLHiddenLegend}})
        viewer::Copy_On_Paint(*box, *image);
    PBWVL.OnMouseDown = [this](plat::MouseButton b, plat::ShiftState, int x, int y) {
        PBWVLMouseDown(b, x, y);
    };
    PBWVL.OnMouseMove = [this](plat::ShiftState s, int x, int y) { PBWVLMouseMove(s.Left, x, y); };
    PBWVL.OnMouseUp = [this](plat::MouseButton, plat::ShiftState, int, int) { PBWVLMouseUp(); };
    WVLLegend.OnClick = [this] { WVLLegendClick(); };
    WVLLoadBut.OnClick = [this] { WVLLoadButClick(); };
    WVLFilter.OnClick = [this] { WVLFilterClick(); };
    BlankShow.OnClick = [this] { BlankShowClick(); };
    WVLZBackBut.OnClick = [this] { WVLZBackButClick(); };
    WVLSelBut.OnClick = [this] { WVLSelButClick(); };
    ButWVLDispTS.OnClick = [this] { ButWVLDispTSClick(); };
    AddAngBut.OnClick = [this] { AddAngButClick(); };
    DelAngBut.OnClick = [this] { DelAngButClick(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    Button1.OnClick = [this] { Close(); };
    RescaleColorAxis.OnExecute = [this] { RescaleColorAxisExecute(); };
    WVL_Display.OnExecute = [this] { WVL_DisplayExecute(); };
    // The filter receives addresses of this form's members and a callback that captures the form,
    // so the registration is good only while the form exists. The callback runs the same display
    // action as a plain load, which is how the load notices that the filter has shown something.
    TFilter::Register(Requester_Filter,
                      {&Filter, &DisplayFileName, &FilterStatus, [this] { WVL_Display.Execute(); }});
    CursorSelect.OnExecute = [this] { CursorSelectExecute(); };
    EditorBox.OnExecute = [this] { EditorBoxExecute(); };
}

// ---- Life cycle

void TBRTDisp::FormShow() {
    Fix_Client_Size(*this, 672, 445);
    // With a chart shown, showing the form again leaves the drawing alone. FormClose clears
    // ChartShown, so the next opening passes through here.
    if (ChartShown == 0) Activate_Graph();
}

// Pick mode ends first, so the chart does not reopen still waiting for a pick. Clearing ChartShown
// makes the mouse handlers ignore picks, read-outs and zooms until a file is displayed again.
void TBRTDisp::FormClose() {
    Pick.Leave(PBWVL);
    if (BRTSingle1) BRTSingle1->Close();
    if (BRTSingle2) BRTSingle2->Close();
    ChartShown = 0;
}

void TBRTDisp::BitBtn1Click() {
    Show_Help_Topic(Text_Help_Title, "Data Display Menus", "Data_Display_Menus.rtf");
}

void TBRTDisp::Enable_Tools(bool shown) {
    ButWVLDispTS.SetEnabled(shown);
    WVLSelBut.SetEnabled(shown);
    // Zoom Out also needs a level to go back to, so a shown chart alone does not enable it.
    WVLZBackBut.SetEnabled(shown && Zoom.Level() > 0);
}

// ---- Loading

void TBRTDisp::WVLLoadButClick() {
    std::string path;
    // The path is taken into a local first, so a cancelled dialog leaves the current chart and its
    // names untouched.
    if (!viewer::Choose_Data_File(OpenWVLFile, viewer::Load_Title(Caption_Format()), path)) return;
    SourceFileName = path;
    // Marks the coming display as a new file: WVL_DisplayExecute then opens the whole time range
    // instead of returning to the current zoom.
    ChartShown = 0;
    Zoom.Reset(Window());
    WVLZBackBut.SetEnabled(false);
    // The two names are kept apart because the filter can point DisplayFileName at its copy, while
    // SourceFileName stays with the file the user chose.
    DisplayFileName = SourceFileName;
    // With the filter on, the filter shows its filtered copy; a file it cannot filter is shown
    // as it is stored.
    if (Filter.Enabled == 1 && ::Filter) {
        // WVL_DisplayExecute raises DisplayRuns on each run. If the count goes from 3 to 4 during
        // the filter call, the filter has run the display and nothing is left to do; if it is
        // still 3, the stored file is displayed below. Filter without the colons is this form's
        // settings member, and ::Filter is the global filter window.
        const int runs = DisplayRuns;
        ::Filter->Request(Requester_Filter, SourceFileName);
        ::Filter->ApplyFilter.Execute();
        if (DisplayRuns != runs) return;
    }
    WVL_Display.Execute();
}

// Checks and opens the file, takes over its ranges and channels, settles the window and only then
// draws. It serves both a fresh load, with ChartShown 0, and a repeated display of a chart already
// shown, with ChartShown 1; the second keeps the zoom.
void TBRTDisp::WVL_DisplayExecute() {
    ++DisplayRuns;
    // The test also sets SpectrumMode, which later decides whether get_Bt_Array looks for a sister
    // file.
    if (!FileStore.test_for_BRT_file(DisplayFileName, &SpectrumMode)) {
        viewer::Report_Wrong_Type(
            Text_Wrong_Type, "The selected file is not a|Brightness Temperature Chart!|File Identification");
        return;
    }
    BRT_File_Info info;
    if (!FileStore.open_BRT_file(DisplayFileName, &info)) {
        ChartShown = 0;
        if (info.Status == DataFileStatus::CountTooLarge)
            viewer::Report_Too_Many("channels", info.ChannelCount, Most_Channels);
        else
            viewer::Report_Inconsistent();
        return;
    }
    // The sample tables hold the channels and the angle field in 200 places.
    if (info.ChannelCount > Most_Channels || info.ChannelCount < 1) {
        ChartShown = 0;
        viewer::Report_Too_Many("channels", info.ChannelCount, Most_Channels);
        return;
    }
    FileStartTime = info.FirstTime;
    FileEndTime = info.LastTime;
    // The middle of the file is the first selected time. The sum is formed in 64 bits because two
    // times of 1,500,000,000 add up to 3,000,000,000, beyond a 32-bit integer; the half lies
    // between the two and fits again.
    SelectedTime = static_cast<std::int32_t>((static_cast<std::int64_t>(FileStartTime) + FileEndTime) / 2);
    const std::string name = viewer::Short_File_Name(DisplayFileName);
    SetCaption(viewer::Caption_With(Caption_Format(), name));
    WVLFileName.SetCaption(name);
    {
        viewer::Busy_Cursor busy;
        viewer::Fill_Info_Panels(
            {&WVLSamples, &WVLDuration, &WVLTimeRef, &WVLStartDate, &WVLStartTime, &WVLEndDate, &WVLEndTime},
            info, FileStartTime, FileEndTime);
        WVLLayers.SetCaption(Sprintf("%d", info.ChannelCount));
    }
    // Starting values outside the expected range, low above high, so that the first channel
    // replaces both.
    FreqLow = 1000000.0f;
    FreqHigh = 0.0f;
    WVLFreqList.ClearItems();
    for (int i = 0; i < info.ChannelCount; ++i) {
        const float fi = info.Frequencies[static_cast<std::size_t>(i)];
        FreqLow = std::min(FreqLow, fi);
        FreqHigh = std::max(FreqHigh, fi);
        Frequencies[static_cast<std::size_t>(i)] = fi;
        WVLFreqList.AddItem(Sprintf("%7.3f GHz", static_cast<double>(fi)));
    }
    SingleChannel = 0;
    // Without any spread in frequency the axis would have no height, so the range is widened by 1
    // GHz each way and the list gets three entries. A channel at 31.4 GHz gives a window of 30.4
    // to 32.4 and the entries 30.4, 31.4 and 32.4. SingleChannel also makes PBWVLMouseUp keep the
    // frequency axis when zooming.
    if (std::fabs(FreqLow - FreqHigh) < 0.01f) {
        const float f0 = info.Frequencies[0];
        FreqLow -= 1.0f;
        FreqHigh += 1.0f;
        SingleChannel = 1;
        Frequencies[0] = f0 - 1.0f;
        Frequencies[1] = f0;
        Frequencies[2] = f0 + 1.0f;
        WVLFreqList.ClearItems();
        for (int i = 0; i < 3; ++i)
            WVLFreqList.AddItem(
                Sprintf("%7.3f GHz", static_cast<double>(Frequencies[static_cast<std::size_t>(i)])));
    }
    WVLFreqList.SetItemIndex(0);
    SampleCount = info.SampleCount;
    FileMinValue = info.Minimum;
    FileMaxValue = info.Maximum;
    WindowStartTime = FileStartTime;
    WindowEndTime = FileEndTime;
    // This stays the count stored in the file, even where the list was widened to three entries,
    // because get_Bt_Array works out the record size from it.
    ChannelCount = info.ChannelCount;
    // ChartShown still holds the state from before this run, so it must not be set to 1 above this
    // test. The window now covers the whole file; a new file makes that the base of the history,
    // while a repeated display puts the current zoom view back over it.
    if (ChartShown == 0) {
        Zoom.Reset(Window());
        WVLZBackBut.SetEnabled(false);
    } else {
        Show_Window(Zoom.Current());
    }
    ChartShown = 1;
    Redraw_Field_And_Axes();
    // With the automatic scale the legend spans the file's own minimum and maximum, otherwise the
    // limits set in the colour-axis dialog.
    draw_Color_Scale(AutoColorScale == 1 ? FileMinValue : ColorScaleMin,
                     AutoColorScale == 1 ? FileMaxValue : ColorScaleMax);
    Enable_Tools(true);
}

// Only sets the four limits that Window() reads back; the caller must redraw afterwards.
void TBRTDisp::Show_Window(const viewer::View& v) {
    WindowStartTime = v.Start;
    WindowEndTime = v.End;
    FreqLow = v.Low;
    FreqHigh = v.High;
}

// ---- One sample

void TBRTDisp::get_Bt_Array(std::int32_t t, float* sample, float* sister) {
    if (!FileStore.safe_exists(Context_Sample, DisplayFileName)) return;
    const int n = ChannelCount;
    // Before a file has been displayed the counts are 0 and the call ends here with sample
    // unchanged. The upper limit keeps the n temperatures and the angle within the 200 places.
    if (n < 1 || n > Most_Channels || SampleCount < 1) return;
    const int handle = FileStore.safe_open(Context_Sample, DisplayFileName, "rb");
    if (handle < 0) return;
    // A record is 5 bytes followed by n + 1 floats, which makes 9 + 4n. With 14 channels the
    // header takes 184 bytes and each record 65.
    const FrameGeometry geometry{16 + 12 * static_cast<std::int64_t>(n),
                                 9 + 4 * static_cast<std::int64_t>(n)};
    std::int64_t index = 0;
    std::array<float, Places> values{};
    bool ok = viewer::Scan_To_Time(FileStore, Context_Sample, handle, geometry, SampleCount, t, index);
    // Keeps the index on an existing record, so a time after the last one yields the last record.
    // With 14 channels, index 2 reads its values from byte 184 + 130 + 5 = 319.
    index = std::min<std::int64_t>(index, SampleCount - 1);
    ok = ok && FileStore.safe_seek(handle, geometry.HeaderSize + index * geometry.RecordSize + 5, 0) >= 0 &&
         FileStore.safe_read(Context_Sample, values.data(), 4, static_cast<std::size_t>(n) + 1, handle);
    // There is no return between the open and this line, so the handle is closed whether or not
    // the read worked.
    FileStore.safe_close(handle);
    // A read that fails leaves the previous sample.
    if (!ok) return;
    std::copy(values.begin(), values.begin() + n + 1, sample);
    // A lone channel is spread over the three entries of the widened frequency list, with the
    // angle behind them. Stored values of 250 and 90 become 250, 250, 250, 90. The values come
    // from the local table because the copy above has already put the angle into sample[1].
    if (n == 1) {
        sample[3] = values[1];
        sample[1] = sample[2] = values[0];
    }
    // Cleared before the sister is looked for; Read_Sister sets it again only after a complete
    // read, so an older sister record does not pass for the current one.
    if (BRTSingle1) BRTSingle1->BRTDataPresent = 0;
    if (SpectrumMode == 1) Read_Sister(index, sister);
}

// Finds the sister by replacing the last three characters of the name, so scan.SPC leads to
// scan.BRT. It takes the record at the same index, without comparing times. The sister buffer must
// have room for m temperatures and the angle, up to 200 floats.
void TBRTDisp::Read_Sister(std::int64_t index, float* sister) {
    // The size is unsigned, so subtracting 3 from a shorter name would wrap around to a huge
    // length.
    if (DisplayFileName.size() < 3) return;
    const std::string name = DisplayFileName.substr(0, DisplayFileName.size() - 3) + "BRT";
    if (!FileStore.safe_exists(Context_Sample, name)) return;
    const int handle = FileStore.safe_open(Context_Sample, name, "rb");
    if (handle < 0) return;
    // Starts at zero, so a header that cannot be read gives a channel count of 0, which the range
    // test turns down. Here head[1] serves as the record count and head[3] as the channel count.
    std::int32_t head[4] = {};
    bool ok = FileStore.safe_read(Context_Sample, head, 4, 4, handle);
    const std::int32_t m = head[3];
    // The sister file is held to the same tables; a shorter one has no record of that index.
    ok = ok && m >= 1 && m <= Most_Channels && index < head[1];
    std::array<float, Places> frequencies{}, values{};
    ok =
        ok && FileStore.safe_read(Context_Sample, frequencies.data(), 4, static_cast<std::size_t>(m), handle);
    // Worked out from the sister's own channel count, which may differ from that of the spectrum
    // file.
    const std::int64_t header = 16 + 12 * static_cast<std::int64_t>(m),
                       record = 9 + 4 * static_cast<std::int64_t>(m);
    ok = ok && FileStore.safe_seek(handle, header + index * record + 5, 0) >= 0 &&
         FileStore.safe_read(Context_Sample, values.data(), 4, static_cast<std::size_t>(m) + 1, handle);
    FileStore.safe_close(handle);
    if (!ok) return;
    // Members and buffer change only from here on; each failure above leaves the previous sister
    // data in place, with BRTDataPresent still 0.
    SisterChannelCount = m;
    std::copy(frequencies.begin(), frequencies.begin() + m, SisterFrequencies.begin());
    std::copy(values.begin(), values.begin() + m + 1, sister);
    if (BRTSingle1) BRTSingle1->BRTDataPresent = 1;
}

// Passes the chosen file rather than the displayed one, so a new filter run starts from the stored
// data and not from a filtered copy.
void TBRTDisp::WVLFilterClick() {
    if (!::Filter) return;
    ::Filter->Open_For(Requester_Filter, SourceFileName);
}
