// The attenuation viewer's controls, its life cycle, the loading of a file and the axes of its
// chart.
#include "viewers/products/TDLYDisp.h"

#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "files/ConfigurationFields.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/ChartFrame.h"
#include "platform/Application.h"
#include "shell/TForm1.h"
#include "viewers/products/TATNSingle2.h"

// Takes an attenuation file from the load button to the picture. The load handler stores the path
// and runs ATN_Display, whose handler checks the file, fills the channel table, the colour range
// and the frequency window, and then draws. ValMin, ValMax, TimeStart and TimeEnd are shared by
// the drawing, the zoom and the read-outs, and some drawing steps change them as well as read
// them, so field, value axis and time axis are drawn in that order. FileLoaded becomes 1 only
// after the checks have passed, and the mouse handlers depend on it.
plat::Lazy_Form<TDLYDisp> DLYDisp{"DLYDisp"};

namespace {

constexpr int Text_Retrieval = 218, Text_Help_Title = 601, Text_Wrong_Type = 367;
constexpr int Text_Frequency = 701, Text_Elevation = 703;
constexpr int Format_Caption = 40;
constexpr int Client_W = 667, Client_H = 445;
// A channel list narrower than this is one channel, drawn over f - 1 .. f + 1.
constexpr float Single_Channel_Span = 0.01f;
constexpr float Least_Window = 1.0f;  // GHz

const viewer::Value_Axis_Rule Frequency_Axis{viewer::Second_Axis_Steps, "%4.1f", true, nullptr};

FormatText Caption_Format() {
    return viewer::Format_Or(Format_Caption, FormatText(150, "Attenuation Chart  <%s>"));
}

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<DLYDisp, &TDLYDisp::UserColorMin>(Config_Id::DLYDisp_UserColorMin),
        Config_Member<DLYDisp, &TDLYDisp::UserColorMax>(Config_Id::DLYDisp_UserColorMax),
        Config_Member<DLYDisp, &TDLYDisp::AutoColorAxis>(Config_Id::DLYDisp_AutoColorAxis),
    });
}
// Bound before the window is made, so that its stored settings are held until it is.
const bool Settings_Bound = (Bind_Configuration_Settings(), true);

}  // namespace

TDLYDisp::TDLYDisp() : viewer::Info_Block(this) {
    SetCaption("Atmospheric Attenuation");
    SetClientSize(Client_W, Client_H);
    plat::Font f = GetFont();
    f.Name = "Arial";
    f.Height = -11;
    SetFont(f);
    OpenATNFile.Filter = "Atmosph. Attenuation File  (*.ATN)|*.ATN|Spectral Attenuation (*.ATS)|*.ATS";
    Build_Layout();
    Bind_Events();
    Zoom.Reset(Window());
}

void TDLYDisp::Build_Layout() {
    viewer::Set_Up_Chart(PBWVL, HiddenWVL, 8, 8, 459, 305);
    PBWVL.SetCursor(static_cast<int>(plat::Cursor::Cross));
    // Same top and height as the chart, so that an elevation on this scale stands level with the
    // trace in the field.
    viewer::Set_Up_Chart(AngMonPB, AngMonHidden, 466, 8, 41, 305);
    // The strip starts 50 px to the right of the chart and is 50 px narrower (58 = 8 + 50, 409 =
    // 459 - 50). fill_colorfield relies on this when it subtracts 50 from a chart x to get the
    // strip x, so the two must be moved or resized together.
    viewer::Set_Up_Chart(WVLDispRFPB, WVLDispRFHidden, 58, 317, 409, 17);
    viewer::Set_Up_Chart(WVLLegend, WVLHiddenLegend, 8, 336, 500, 41);
    Label12.SetBounds(36, 318, 20, 14);
    ATNLoadBut.SetBounds(8, 392, 159, 19);
    ATNFileName.SetBounds(172, 392, 335, 19);
    ATNZBackBut.SetBounds(204, 418, 93, 19);
    BlankShow.SetBounds(304, 418, 100, 19);
    Button1.SetBounds(426, 418, 81, 19);
    ATNCloseBut.SetBounds(562, 398, 60, 20);
    Place_Help_Button(BitBtn1, 641, 412, 22, 22);

    // The right column: the info block, the retrieval, then the read-outs beside their captions.
    constexpr int x = 515, w = 145;
    int y = Place_Info({.X = x, .Width = w, .Top = 10, .Panel_Height = 40, .Plain_Arial = true, .Pitch = 32});
    viewer::Place_Caption_Over(Label9, ATNRetrieval, x, y, w, 32);
    y = 260;
    for (auto [caption, panel] :
         {std::pair{&Label11, &ATNFreq}, {&Label13, &ATNDate}, {&Label14, &ATNTime}, {&Label16, &ATNAng}}) {
        caption->SetBounds(x, y + 1, 62, 14);
        panel->SetBounds(579, y, 81, 17);
        viewer::Style_Info_Panel(*panel);
        y += 24;
    }
    // "Frequency list:" is longer than the read-outs' captions in most translations.
    Label15.SetBounds(x, 363, 78, 14);
    ATNFreqList.SetBounds(595, 360, 65, 21);
    viewer::Set_Text_Colour(ATNFreqList, plat::colors::Red);
    viewer::Style_Info_Panel(ATNFileName);
    for (plat::Label* l : {&Label9, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16})
        viewer::Plain_Arial(*l);
}

void TDLYDisp::Bind_Events() {
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
    // The rubber band goes onto the screen copy and not into the hidden image, so the next paint
    // removes it without reading the file again.
    PBWVL.OnPaint = [this] {
        PBWVL.Canvas().CopyFrom(0, 0, HiddenWVL.Canvas(), {0, 0, PBWVL.Width(), PBWVL.Height()});
        Band.Draw(PBWVL.Canvas());
    };
    PBWVL.OnMouseDown = [this](plat::MouseButton b, plat::ShiftState, int x, int y) {
        PBWVLMouseDown(b, x, y);
    };
    PBWVL.OnMouseMove = [this](plat::ShiftState s, int x, int y) { PBWVLMouseMove(s.Left, x, y); };
    PBWVL.OnMouseUp = [this](plat::MouseButton, plat::ShiftState, int, int) { PBWVLMouseUp(); };
    for (auto [box, image] : {std::pair{&AngMonPB, &AngMonHidden},
                              {&WVLDispRFPB, &WVLDispRFHidden},
                              {&WVLLegend, &WVLHiddenLegend}})
        viewer::Copy_On_Paint(*box, *image);
    WVLLegend.OnClick = [this] { WVLLegendClick(); };
    ATNLoadBut.OnClick = [this] { ATNLoadButClick(); };
    ATNZBackBut.OnClick = [this] { ATNZBackButClick(); };
    BlankShow.OnClick = [this] { BlankShowClick(); };
    Button1.OnClick = [this] { Button1Click(); };
    ATNCloseBut.OnClick = [this] { Close(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    ATN_Display.OnExecute = [this] { ATN_DisplayExecute(); };
    RescaleColorAxis.OnExecute = [this] { RescaleColorAxisExecute(); };
}

// ---- Life cycle

void TDLYDisp::FormShow() {
    Fix_Client_Size(*this, Client_W, Client_H);
    // FormClose clears FileLoaded, so a window that is shown again starts from the empty chart.
    if (FileLoaded == 0) draw_Diagram_Frame();
}

void TDLYDisp::FormClose() {
    FileLoaded = 0;
    // Without leaving the pick here, a reopened window would still be in pick mode, where the zoom
    // and the read-out do nothing.
    Pick.Leave(PBWVL);
    MouseMode = 0;
    // The time-series window reads this window's file and view, so it does not outlive them.
    if (ATNSingle2) ATNSingle2->Close();
}

void TDLYDisp::BitBtn1Click() {
    Show_Help_Topic(Text_Help_Title, "Data Display Menus", "Data_Display_Menus.rtf");
}

// ---- Loading

void TDLYDisp::ATNLoadButClick() {
    std::string path;
    if (!viewer::Choose_Data_File(OpenATNFile, viewer::Load_Title(Caption_Format()), path)) return;
    // Cleared before the new path is stored: if the display handler refuses the file, read-out,
    // zoom and pick stay off instead of combining the new name with the old channel table.
    FileLoaded = 0;
    FileName = path;
    viewer::Start_Views(Zoom, Window(), ATNZBackBut);
    ATN_Display.Execute();
}

void TDLYDisp::ATN_DisplayExecute() {
    if (!FileStore.test_for_ATN_file(FileName)) {
        viewer::Report_Wrong_Type(
            Text_Wrong_Type, "The selected file is not a|Water Vapour Profile Chart!|File Identification");
        return;
    }
    Attenuation_File_Info info;
    if (!FileStore.open_ATN_file(FileName, &info)) {
        FileLoaded = 0;
        if (info.Status == DataFileStatus::CountTooLarge)
            viewer::Report_Too_Many("frequencies", info.ChannelCount, ATN_Max_Frequencies);
        else
            viewer::Report_Inconsistent();
        return;
    }
    // The loop below writes ChannelFreq without a bound of its own, so the count must lie in 1 ..
    // 100 even after a successful open.
    if (info.ChannelCount > ATN_Max_Frequencies || info.ChannelCount < 1) {
        FileLoaded = 0;
        viewer::Report_Too_Many("frequencies", info.ChannelCount, ATN_Max_Frequencies);
        return;
    }
    // Each later redraw reads the records by this geometry, so it has to be in place before the
    // first drawing.
    File_Geometry = info.Geometry;
    const std::string shortName = viewer::Short_File_Name(FileName);
    SetCaption(viewer::Caption_With(Caption_Format(), shortName));
    ATNFileName.SetCaption(shortName);
    ATNFileName.Repaint();
    {
        viewer::Busy_Cursor busy;
        Fill_Info(info, info.FirstTime, info.LastTime);
        // The clamp keeps the index inside the four names: a stored 7 becomes 3, giving "TMR" and
        // text number 221.
        const int type = std::clamp(info.RetrievalMethod, 0, 3);
        static const char* const names[4] = {"Linear Regression", "Quadr. Regression", "Neural Network",
                                             "TMR"};
        ATNRetrieval.SetCaption(Chart_Text(Text_Retrieval + type, names[type]));
    }
    // Start values beyond the expected frequencies, so that the channels set both ends in whatever
    // order the file lists them: 31.4 then 22.2 GHz gives 22.2 .. 31.4.
    ValMin = 1000000.0f;
    ValMax = 0.0f;
    ATNFreqList.ClearItems();
    for (int i = 0; i < info.ChannelCount; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const float f = info.Frequencies[u];
        // The range is not reset per file. From 0 .. 20 dB, a file spanning 3 .. 35 gives 0 .. 35,
        // and a following one spanning 1 .. 10 leaves it there.
        AutoColorMin = std::min(AutoColorMin, info.Minima[u]);
        AutoColorMax = std::max(AutoColorMax, info.Maxima[u]);
        ValMin = std::min(ValMin, f);
        ValMax = std::max(ValMax, f);
        ChannelFreq[i] = f;
        ATNFreqList.AddItem(Sprintf("%7.3f GHz", f));
    }
    SingleChannel = 0;
    // A lone channel has no neighbour to interpolate to, so two are added around it: 90 GHz
    // becomes 89, 90, 91 with a window of 89 .. 91, wide enough not to be replaced by 22 .. 32.
    // ChannelCount keeps the file's number because the record layout follows from it, and the
    // frequency list above already holds the true value.
    if (std::fabs(ValMax - ValMin) < Single_Channel_Span) {
        ValMin -= 1.0f;
        ValMax += 1.0f;
        SingleChannel = 1;
        const float f = ChannelFreq[0];
        ChannelFreq[0] = f - 1.0f;
        ChannelFreq[1] = f;
        ChannelFreq[2] = f + 1.0f;
    }
    SampleCount = info.SampleCount;
    TimeStart = info.FirstTime;
    TimeEnd = info.LastTime;
    ChannelCount = info.ChannelCount;
    // Done before the history is reset, so that Zoom Out leads back to the window really drawn:
    // channels from 22.2 to 22.9 GHz span only 0.7 and start as 22 .. 32.
    Widen_Narrow_Window();
    Zoom.Reset(Window());
    FileLoaded = 1;
    Redraw_Field_And_Axes();
    // Redraw_Field_And_Axes leaves the legend alone because zooming does not alter the colour
    // range; a new file can, so its labels are renewed here.
    draw_Color_Legend(Range_Min(), Range_Max());
    Button1.SetEnabled(true);
}

// ---- The empty chart and its axes

void TDLYDisp::draw_Diagram_Frame() {
    const viewer::Chart_Geometry g = Geometry();
    plat::Canvas& c = HiddenWVL.Canvas();
    viewer::Paint_Empty_Chart(c, g, plat::colors::White);
    viewer::Draw_Vertical_Title(c, g, 1, Chart_Text(Text_Frequency, "Frequency [GHz]"));
    draw_Value_Axis(ValMin, ValMax);
    draw_Time_Axis(TimeStart, TimeEnd);
    viewer::Draw_Legend_Bar_At(WVLHiddenLegend.Canvas(), "AT[dB]", 40, 3);
    draw_Angle_Scale();
    // Must follow draw_Angle_Scale, which clears the whole image and would wipe out the title.
    viewer::Draw_Vertical_Title(AngMonHidden.Canvas(), {AngMonPB.Width(), AngMonPB.Height()}, 24,
                                Chart_Text(Text_Elevation, "Elevation [\xC2\xB0]"));
    AngMonPB.Invalidate();
    draw_Color_Legend(Range_Min(), Range_Max());
    WVLDispRFHidden.Canvas().Brush.Color = plat::colors::Black;
    WVLDispRFHidden.Canvas().FillRect({0, 0, WVLDispRFPB.Width(), WVLDispRFPB.Height()});
    WVLDispRFPB.Invalidate();
    if (FileLoaded == 0) {
        ATNZBackBut.SetEnabled(false);
        Button1.SetEnabled(false);
    }
}

// Changes only the members and draws nothing. A span of exactly 1 GHz is kept; a reversed window
// has a negative span and is replaced too.
bool TDLYDisp::Widen_Narrow_Window() {
    if (!(ValMax - ValMin < Least_Window)) return false;
    ValMin = 22.0f;
    ValMax = 32.0f;
    return true;
}

// The arguments are tested first, but the replacement tests and sets ValMin and ValMax. Both spans
// must therefore be under 1 GHz before other labels are drawn, and the members then stand in for
// the arguments.
void TDLYDisp::draw_Value_Axis(float minimum, float maximum) {
    // A window under 1 GHz is labelled, and kept, as 22 .. 32 GHz.
    if (maximum - minimum < Least_Window && Widen_Narrow_Window()) {
        minimum = ValMin;
        maximum = ValMax;
    }
    viewer::Draw_Value_Axis(HiddenWVL.Canvas(), Geometry(), minimum, maximum, Frequency_Axis);
    PBWVL.Invalidate();
}

void TDLYDisp::draw_Time_Axis(std::int32_t start, std::int32_t end) {
    const std::int32_t drawn = viewer::Draw_Time_Axis(HiddenWVL.Canvas(), Geometry(), start, end);
    // The axis can end at another time than the one asked for. TimeEnd takes it over, so that
    // read-out and zoom convert pixels with the window the axis shows.
    if (drawn != end) TimeEnd = drawn;
    PBWVL.Invalidate();
}

void TDLYDisp::draw_Angle_Scale() {
    plat::Canvas& c = AngMonHidden.Canvas();
    const int H = AngMonPB.Height();
    viewer::Set_Axis_Font(c);
    c.FillRect({0, 0, AngMonPB.Width(), H});
    axis_labels::Label_Column labels(c);
    for (int a = 0; a <= 100; a += 10) {
        // The lowest 30 px stay free, level with the time axis of the chart. With H = 305, 0
        // degrees lies at y = 275, 50 at 305 - 137 - 30 = 138 (the division truncates) and 100 at
        // y = 0.
        const int y = H - a * (H - 30) / 100 - 30;
        c.MoveTo(0, y);
        c.LineTo(5, y);
        labels.Right_Of(7, y, Sprintf("%d", a));
    }
    AngMonPB.Invalidate();
}

void TDLYDisp::draw_Color_Legend(float minimum, float maximum) {
    viewer::Draw_Legend_Labels(WVLHiddenLegend.Canvas(), minimum, maximum);
    WVLLegend.Invalidate();
}

void TDLYDisp::Redraw_Field_And_Axes() {
    // The axis would replace a window under 1 GHz after the field was drawn for it: the field
    // follows the axis at once, so that picture, axis and zoom history agree.
    Widen_Narrow_Window();
    // The field comes before the axes because it blanks the plot area, and because it may move
    // TimeEnd for a file of one record, which the time axis must then show.
    fill_colorfield();
    draw_Value_Axis(ValMin, ValMax);
    draw_Time_Axis(TimeStart, TimeEnd);
}

// Sets the window only; the caller redraws afterwards.
void TDLYDisp::Show_View(const viewer::View& v) {
    TimeStart = v.Start;
    TimeEnd = v.End;
    ValMin = v.Low;
    ValMax = v.High;
}
