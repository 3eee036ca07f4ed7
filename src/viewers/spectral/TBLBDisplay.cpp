// The boundary-layer scan chart viewer: its controls, the loading of a file, the channel choice
// and the access to one scan. The drawing is in TBLBDisplayDrawing.cpp, the mouse and the tools
// in TBLBDisplayTools.cpp.
#include "viewers/spectral/TBLBDisplay.h"

#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "live/charts/ChartFrame.h"
#include "platform/Application.h"
#include "shell/TForm1.h"
#include "viewers/spectral/TBLBSingle1.h"
#include "viewers/spectral/TBLBSingle2.h"

// Loads one scan file into the chart window and serves single scans out of it. The load button
// stores the path and runs the load action, which checks the type and the header, keeps the header
// in Data_File_Info, fills the lists and hands over to Show_Channel. LayoutKnown tells whether
// that stored header may be used: choosing a channel and reading a scan both stop without it.
// ChartShown is separate and tells whether a loaded chart is on show. Scans are not kept in memory
// here: get_Bt_Array opens the file anew for each one.
plat::Lazy_Form<TBLBDisplay> BLBDisplay{"BLBDisplay"};

namespace {

constexpr int Text_Wrong_Type = 452, Format_Caption = 30;
// The channels whose colour range an older header stores.
constexpr int Older_Extremes = 14;
const char* const Context_Scan = "BLBDispWin --> TBLBDisplay::get_Bt_Array";

// The fallback is static because the function returns a reference, which must stay valid after the
// call.
const FormatText& Caption_Format() {
    static const FormatText fallback(150, "Boundary Layer Scan BT Chart  <%s>");
    return viewer::Format_Or(Format_Caption, fallback);
}

}  // namespace

// Base classes are initialised before the controls handed to them here, so a base constructor may
// bind these controls but must not use them yet. Work that needs finished controls belongs in the
// body.
TBLBDisplay::TBLBDisplay()
    : viewer::Info_Block(this),
      viewer::Field_Tools(
          {PBWVL, HiddenWVL, WVLZBackBut, WVLSelBut, ButWVLDispTS, PopupMenu1, CursorSelect, EditorBox},
          Zoom_Capacity),
      PBWVL(this),
      HiddenWVL(this),
      Label12(this, "RF:"),
      WVLDispRFPB(this),
      WVLDispRFHidden(this),
      WVLLegend(this),
      WVLHiddenLegend(this),
      Label11(this, "Number of Elevation Ang.:"),
      Label9(this, "Number of Frequencies:"),
      Label15(this, "Frequ.:"),
      Label13(this, "Elev. Ang.:"),
      Label14(this, "Azi. Ang.:"),
      WVLAng(this),
      WVLLayers(this),
      AziAng(this),
      WVLFileName(this),
      WVLFreqList(this),
      WVLAngList(this),
      WVLLoadBut(this, "&Load Profile Chart"),
      WVLZBackBut(this, "Zoom &Out"),
      WVLSelBut(this, "&Select Profile"),
      ButWVLDispTS(this, "&Time Series"),
      WVLCloseBut(this, "&Close"),
      BitBtn1(this, "?"),
      PopupMenu1(this) {
    SetCaption("Boundary Layer Scan Brightness Temperatures");
    SetClientSize(676, 430);
    viewer::Set_Viewer_Font(*this);
    OpenWVLFile.Filter = "Boundary Layer BT Chart (*.BLB)|*.BLB";
    Build_Layout();
    Bind_Events();
    Zoom.Reset(Window());
}

void TBLBDisplay::Build_Layout() {
    viewer::Set_Up_Chart(PBWVL, HiddenWVL, 8, 8, 500, 305);
    viewer::Set_Up_Chart(WVLDispRFPB, WVLDispRFHidden, 58, 317, 450, 17);
    viewer::Set_Up_Chart(WVLLegend, WVLHiddenLegend, 8, 336, 500, 41);
    Label12.SetBounds(36, 318, 20, 14);

    // The right column: captions over their read-outs.
    constexpr int x = 519, w = 145;
    // Place_Info returns the height at which the next caption goes; the loop below carries y on
    // from there, so the order of its list is the order on screen.
    int y = Place_Info({.X = x, .Width = w, .Panel_Height = 40, .Plain_Arial = true, .Pitch = 32});
    for (auto [caption, panel] : {std::pair{&Label11, &WVLAng}, {&Label9, &WVLLayers}})
        y = viewer::Place_Caption_Over(*caption, *panel, x, y, w, 32);
    // The channel and elevation lists, and the azimuth, beside their captions.
    // The lists are wider than their design's 80 pixels, so that "58.000 GHz" fits beside the arrow.
    Label15.SetBounds(x, 292, 52, 14);
    WVLFreqList.SetBounds(573, 288, 92, 21);
    Label13.SetBounds(x, 324, 52, 14);
    WVLAngList.SetBounds(573, 320, 92, 21);
    for (plat::ComboBox* list : {&WVLFreqList, &WVLAngList})
        viewer::Set_Text_Colour(*list, plat::colors::Red);
    Label14.SetBounds(x, 354, 70, 14);
    AziAng.SetBounds(592, 352, 73, 17);
    for (plat::Panel* p : {&AziAng, &WVLFileName}) viewer::Style_Info_Panel(*p);
    for (plat::Label* l : {&Label11, &Label9, &Label15, &Label13, &Label14, &Label12})
        viewer::Plain_Arial(*l);

    WVLLoadBut.SetBounds(8, 381, 148, 22);
    WVLFileName.SetBounds(160, 381, 348, 20);
    WVLZBackBut.SetBounds(8, 406, 110, 22);
    WVLSelBut.SetBounds(122, 406, 110, 22);
    ButWVLDispTS.SetBounds(236, 406, 110, 22);
    WVLCloseBut.SetBounds(519, 406, 110, 22);
    Place_Help_Button(BitBtn1, 643, 406, 22, 22);
}

void TBLBDisplay::Bind_Events() {
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
    Bind_Field_Tools();
    viewer::Copy_On_Paint(WVLDispRFPB, WVLDispRFHidden);
    viewer::Copy_On_Paint(WVLLegend, WVLHiddenLegend);
    WVLFreqList.OnChange = [this] { WVLFreqListChange(); };
    WVLLoadBut.OnClick = [this] { WVLLoadButClick(); };
    WVLCloseBut.OnClick = [this] { Close(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BLB_Display.OnExecute = [this] { BLB_DisplayExecute(); };
    EditorBox.OnExecute = [this] { EditorBoxExecute(); };
}

// ---- Life cycle

void TBLBDisplay::FormShow() {
    Fix_Client_Size(*this, 676, 430);
    if (ChartShown == 0) Activate_Graph();
}

// LayoutKnown is left as it is, so closing the window does not discard the loaded file's header.
// The two single-scan windows are tested first because they may not exist.
void TBLBDisplay::FormClose() {
    Pick.Leave(PBWVL);
    ChartShown = 0;
    if (BLBSingle1) BLBSingle1->Close();
    if (BLBSingle2) BLBSingle2->Close();
}

void TBLBDisplay::BitBtn1Click() {
    viewer::Show_Display_Help();
}

// ---- Loading

void TBLBDisplay::WVLLoadButClick() {
    // A cancelled dialog returns before anything is changed, so the present chart and its path
    // stay.
    std::string path;
    if (!viewer::Choose_Data_File(OpenWVLFile, viewer::Load_Title(Caption_Format()), path)) return;
    ChartShown = 0;
    DisplayFileName = path;
    BLB_Display.Execute();
}

// Takes the rejected header, not Data_File_Info, which still holds the previous file's; clearing
// LayoutKnown keeps that from being used. Only one reason is reported: a file over both limits is
// refused for its channels, and counts below 1 end in the general message.
void TBLBDisplay::Refuse(const BLB_File_Info& info) {
    ChartShown = 0;
    LayoutKnown = false;
    if (info.ChannelCount > Most_Channels)
        viewer::Report_Too_Many("channels", info.ChannelCount, Most_Channels);
    else if (info.AngleCount > Most_Angles)
        viewer::Report_Too_Many("elevation angles", info.AngleCount, Most_Angles);
    else
        viewer::Report_Inconsistent();
}

void TBLBDisplay::BLB_DisplayExecute() {
    if (!FileStore.test_for_BLB_file(DisplayFileName)) {
        LayoutKnown = false;
        viewer::Report_Wrong_Type(
            Text_Wrong_Type, "The selected file is not a|Boundary Layer Scan BT Chart!|File Identification");
        return;
    }
    // Read into a local first, so a refused header never overwrites the stored one.
    BLB_File_Info info;
    // The rows hold m + 1 elevations; a scan needs one angle besides the 0-degree value.
    if (!FileStore.open_BLB_file(DisplayFileName, &info) || info.ChannelCount < 1 ||
        info.ChannelCount > Most_Channels || info.AngleCount < 1 || info.AngleCount > Most_Angles)
        return Refuse(info);
    Data_File_Info = info;
    LayoutKnown = true;
    FileStartTime = info.FirstTime;
    FileEndTime = info.LastTime;
    // Summed in 64 bits, as two 32-bit times can overflow: 1500000000 and 1500086400 add up to
    // 3000086400, past the 32-bit limit, while their middle, 1500043200, fits again.
    SelectedTime = static_cast<std::int32_t>((static_cast<std::int64_t>(FileStartTime) + FileEndTime) / 2);
    const std::string name = viewer::Short_File_Name(DisplayFileName);
    SetCaption(viewer::Caption_With(Caption_Format(), name));
    WVLFileName.SetCaption(name);
    {
        viewer::Busy_Cursor busy;
        Fill_Info(info, FileStartTime, FileEndTime);
        ChannelCount = info.ChannelCount;
        WVLLayers.SetCaption(Sprintf("%d", info.ChannelCount));
        WVLAng.SetCaption(Sprintf("%d", info.AngleCount));
        WVLFreqList.ClearItems();
        for (int i = 0; i < info.ChannelCount; ++i)
            WVLFreqList.AddItem(
                Sprintf("%6.3f GHz", static_cast<double>(info.Frequencies[static_cast<std::size_t>(i)])));
        // Starts on the last channel. Show_Channel reads its channel from this list, so the
        // selection must be made before it is called.
        WVLFreqList.SetItemIndex(info.ChannelCount - 1);
        // Rows ascend from the 0-degree value (row 0) through the header angles, last first.
        const int m = info.AngleCount;
        WVLAngList.ClearItems();
        // Runs to m inclusive, the extra turn adding the 0-degree entry. With header elevations
        // 90, 45 and 20 the list reads 90, 45, 20, 0 while Elevations holds 0, 20, 45, 90: list
        // entry i is row m - i.
        for (int i = 0; i <= m; ++i) {
            const double e = i < m ? viewer::Elevation_Of(info.Angles[static_cast<std::size_t>(i)]) : 0.0;
            WVLAngList.AddItem(Sprintf(" %4.1f\xC2\xB0", e));
            Elevations[static_cast<std::size_t>(m - i)] = static_cast<float>(e);
        }
        // The azimuth comes from the first angle's code alone: its last two digits and its sign
        // are dropped and the rest counts tenths of a degree, so 123456 gives 1234 and then 123.4.
        const float code = info.Angles[0];
        AziAng.SetCaption(Sprintf(" %5.1f\xC2\xB0", std::fabs(std::trunc(code * 0.01)) * 0.1));
        WVLAngList.SetItemIndex(0);
    }
    ChartShown = 1;
    Show_Channel();
}

void TBLBDisplay::WVLFreqListChange() {
    if (!LayoutKnown) return;
    Show_Channel();
}

// The whole file in the chosen channel: both windows, the zoom history and the colour range
// start again. A channel chosen while nothing is shown draws the file but leaves the tools off.
void TBLBDisplay::Show_Channel() {
    const BLB_File_Info& info = Data_File_Info;
    // A negative index, as when nothing is selected, becomes channel 0. The clamp needs at least
    // one channel, which the load has checked.
    const int c = std::clamp(WVLFreqList.ItemIndex(), 0, info.ChannelCount - 1);
    SampleCount = info.SampleCount;
    AngleCount = info.AngleCount;
    ElevLow = Elevations[0];
    ElevHigh = Elevations[static_cast<std::size_t>(AngleCount)];
    const auto uc = static_cast<std::size_t>(c);
    FileMinValue = info.Minima[uc];
    FileMaxValue = info.Maxima[uc];
    // An older header keeps the range of the first 14 channels only: a later channel is shown
    // over the range they span together.
    const std::int64_t n = info.ChannelCount, m = info.AngleCount;
    // The older header is recognised by its size alone: with 20 channels and 10 angles it is 132 +
    // 80 + 40 = 252 bytes. Channel indexes count from 0, so 14 is the first without a range of its
    // own.
    if (c >= Older_Extremes && info.Geometry.HeaderSize == 132 + 4 * n + 4 * m) {
        FileMinValue = *std::min_element(info.Minima.begin(), info.Minima.begin() + Older_Extremes);
        FileMaxValue = *std::max_element(info.Maxima.begin(), info.Maxima.begin() + Older_Extremes);
    }
    WindowStartTime = FileStartTime;
    WindowEndTime = FileEndTime;
    draw_Frequency_Axis(ElevHigh, ElevLow);
    draw_Time_Axis(WindowStartTime, WindowEndTime);
    Zoom.Reset(Window());
    // Show_Window does not touch these two, so a view set through it narrows ElevLow and ElevHigh
    // but not the profile's range.
    ProfileElevLow = ElevLow;
    ProfileElevHigh = ElevHigh;
    fill_colorfield();
    draw_Color_Scale(FileMaxValue, FileMinValue);
    Enable_Tools(true);
}

// Only sets the fields; the axes and the field have to be redrawn by the caller.
void TBLBDisplay::Show_Window(const viewer::View& v) {
    WindowStartTime = v.Start;
    WindowEndTime = v.End;
    ElevLow = v.Low;
    ElevHigh = v.High;
}

// ---- One scan

std::int64_t TBLBDisplay::Block_Offset() const {
    // The inner max keeps the clamp's bounds in order while no channels are known.
    const std::int64_t c = std::clamp(WVLFreqList.ItemIndex(), 0, std::max(ChannelCount - 1, 0));
    // Each channel's block holds AngleCount + 1 four-byte values after the record's first 5 bytes:
    // channel 2 with 10 angles starts at 5 + 4 * 2 * 11 = 93.
    return 5 + 4 * c * (AngleCount + 1);
}

// Fills out with AngleCount + 1 values, which the caller must have room for. On any failure
// neither out nor SelectedRecord changes.
void TBLBDisplay::get_Bt_Array(std::int32_t t, float* out) {
    if (!LayoutKnown || SampleCount < 1) return;
    if (!FileStore.safe_exists(Context_Scan, DisplayFileName)) return;
    const int handle = FileStore.safe_open(Context_Scan, DisplayFileName, "rb");
    if (handle < 0) return;
    const FrameGeometry& geometry = Data_File_Info.Geometry;
    const int m = AngleCount;
    std::int64_t index = 0;
    std::array<float, Rows> block{};
    bool ok = viewer::Scan_To_Time(FileStore, Context_Scan, handle, geometry, SampleCount, t, index);
    // Keeps the seek within the file's records when the search ends past the last one.
    index = std::min<std::int64_t>(index, SampleCount - 1);
    // The first failure skips the remaining steps, but the close below still runs, so the handle
    // is released on every path.
    ok = ok &&
         FileStore.safe_seek(handle, geometry.HeaderSize + index * geometry.RecordSize + Block_Offset(), 0) >=
             0 &&
         FileStore.safe_read(Context_Scan, block.data(), 4, static_cast<std::size_t>(m) + 1, handle);
    FileStore.safe_close(handle);
    // A read that fails (a file cut since it was loaded) leaves the previous scan.
    if (!ok) return;
    // The file stores the highest elevation first and the 0-degree value last; reversing them
    // makes out[r] belong to Elevations[r].
    for (int r = 0; r <= m; ++r) out[r] = block[static_cast<std::size_t>(m - r)];
    SelectedRecord = static_cast<std::int32_t>(index);
}
