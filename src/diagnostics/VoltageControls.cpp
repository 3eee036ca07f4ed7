// The buttons, lists and edits of the "Channel Voltages" page around the two charts: start,
// stop and reset of a recording and its one-second pulse, integration time, sample limit and
// sources, the channel shown per receiver, detector voltage files, and the gestures on the
// charts (zoom rectangle, pan, level marker, centring on a read-out, zoom out).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "calibration/VoltageFiles.h"
#include "diagnostics/TDiag.h"
#include "diagnostics/TDiagLoop.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "platform/Application.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "tcp/EthernetCom.h"

namespace {

// Seconds per chart width, in the order of the time list, so an item number is an index here. Keep
// them ascending: Chart_Mouse_Up takes the first span that is long enough. The bounds 12 and 13
// further down repeat the length.
constexpr std::int32_t kSpans[13] = {10,   25,   50,    100,   250,   500,   1000,
                                     2500, 5000, 10000, 25000, 50000, 100000};
// The same margins as in the drawing code; if they differed, mouse positions would turn into other
// times and voltages than the curves show.
constexpr int kLeft = 50, kBottom = 30;
// The charts, right of the column of lists and buttons (wide enough for the source names).
constexpr int kChartWidth = 776, kChartHeight = 480;

// Entries of the program's text table. The name of source kind k is entry 189 + k.
enum : int {
    tSourcesFirst = 189,  // "DISABLED" and the eight sources after it
    tNotConnected = 328,
    tOpenTitle = 307,
    tSaveTitle = 309,
    tNoSamples = 488,
    tNotVoltageFile = 489,
};

void Notice(int entry) {
    if (OKMess && Form1) OKMess->PMess(Form1->TextTable[static_cast<std::size_t>(entry)]);
}

void Tint(plat::Control& c, plat::Color colour) {
    plat::Font f = c.GetFont();
    f.Color = colour;
    c.SetFont(f);
}

}  // namespace

std::int32_t TDiag::Span_Of_Item(int item) {
    return kSpans[std::clamp(item, 0, 12)];
}

// Caps the edit's number at the buffers' capacity; the lower limit of 100 is applied when the edit
// is left or Enter is pressed. Unreadable text gives 0 here.
std::int32_t TDiag::Sample_Limit() const {
    return std::min<std::int32_t>(std::atoi(DiagMaxSamp.Text().c_str()), voltage::Capacity);
}

// Arguments out of range are folded into the table: the slot by its lowest bit, the source by
// clamping.
plat::Panel& TDiag::Readout_Panel(int slot, int source) {
    plat::Panel* panels[2][4] = {{&MADiagRec1Res, &MADiagRec2Res, &MADiagRec3Res, &MADiagRec4Res},
                                 {&SLDiagRec1Res, &SLDiagRec2Res, &SLDiagRec3Res, &SLDiagRec4Res}};
    return *panels[slot & 1][std::clamp(source, 0, 3)];
}

// Either the general connection or TCP for this slot is enough; otherwise the user gets the notice
// and the caller has to give up.
bool TDiag::Reachable_Or_Tell(int slot) {
    if (RAD.Connected != 0 || ETHCOM.Use_TCP[slot & 1]) return true;
    Notice(tNotConnected);
    return false;
}

// ---- Construction and layout

void TDiag::Build_Voltage_Controls() {
    // Allocated at full capacity before the loop starts, since store_new_sample writes by index
    // and does not grow them.
    DiagTimes = voltage::Samples(voltage::Capacity);
    DiagValues_M = voltage::Samples(voltage::Buffer_Size);
    DiagValues_S = voltage::Samples(voltage::Buffer_Size);
    DiagIntTime.SetItems({" 1 sec", " 2 sec", " 5 sec", "10 sec", "20 sec", "30 sec", "60 sec"});
    DiagIntTime.SetItemIndex(0);
    DiagMaxSamp.SetText(" 100000");
    Show_Source_Words();
    const plat::Color colours[4] = {plat::colors::Blue, plat::colors::Green, plat::colors::Red,
                                    plat::colors::Teal};
    // The handlers capture s by value; a reference to the loop variable would dangle once the loop
    // is over.
    for (int s = 0; s < 4; ++s) {
        Tint(*DiagSource[s], colours[s]);
        DiagSource[s]->OnChange = [this, s] { DiagSourceChange(s); };
        for (int ms = 0; ms < 2; ++ms) {
            Tint(Readout_Panel(ms, s), colours[s]);
            plat::Panel* panel = &Readout_Panel(ms, s);
            panel->OnClick = [this, s, panel] { center_value_axis(s, *panel); };
        }
    }
    std::vector<std::string> spans;
    for (std::int32_t span : kSpans) spans.push_back(Sprintf("%6d sec   ", span));
    DiagDetVoltsTime.SetItems(spans);
    DiagDetVoltsTime.SetItemIndex(DiagTimeSpanIndex);
    // A new span is drawn at once if neither Redraw_Running nor Loop_Busy is set. Otherwise it is
    // just noted in Redraw_Pending, so that this handler does not draw into work in progress.
    DiagDetVoltsTime.OnChange = [this] {
        if (!Redraw_Running && !Loop_Busy) {
            Redraw_Running = 1;
            change_time_span();
            Redraw_Running = 0;
            Redraw_Pending = 0;
        } else {
            Redraw_Pending = 1;
        }
    };
    DiagSpan.SetText(" 0.1 V");
    ToggleMSData.Hide();
    // Stays off until Push_View puts a second view on the stack.
    ButDiagZoom.SetEnabled(false);

    ButDiagStart.OnClick = [this] { ButDiagStartClick(); };
    ButDiagStop.OnClick = [this] { ButDiagStopClick(); };
    ButDiagResWin.OnClick = [this] { ButDiagResWinClick(); };
    ButDiagZoom.OnClick = [this] { ButDiagZoomClick(); };
    ButDiagVert.OnClick = [this] { ButDiagVertClick(); };
    ButDiagVoltLoad.OnClick = [this] { ButDiagVoltLoadClick(); };
    ButDiagVoltSave.OnClick = [this] { ButDiagVoltSaveClick(); };
    ToggleMSData.OnClick = [this] { ToggleMSDataClick(); };
    DiagTimerMA.OnTimer = [this] { DiagTimerMATimer(); };
    DiagMaxSamp.OnExit = [this] { DiagMaxSampExit(); };
    DiagMaxSamp.OnKeyPress = [this](char& key) {
        if (key == 13) DiagMaxSampExit();
    };
    DiagSpan.OnExit = [this] { DiagSpanExit(); };
    DiagSpan.OnKeyPress = [this](char& key) {
        if (key == 13) DiagSpanExit();
    };
    // Rows are the slots, columns the receivers; r + 1 turns the column into the receiver number,
    // which is also the receiver's source kind.
    plat::ComboBox* lists[2][2] = {{&DiagRec1Freq, &DiagRec2Freq}, {&DiagRec1Freq_S, &DiagRec2Freq_S}};
    for (int ms = 0; ms < 2; ++ms)
        for (int r = 0; r < 2; ++r) lists[ms][r]->OnChange = [this, ms, r] { DiagRecFreqChange(ms, r + 1); };
    for (int ms = 0; ms < 2; ++ms) {
        plat::PaintBox& box = ms == 0 ? MADiagPB : SLDiagPB;
        box.SetCursor(static_cast<int>(plat::Cursor::Cross));
        box.OnPaint = [this, ms] { Paint_Chart(ms); };
        box.OnMouseDown = [this, ms](plat::MouseButton b, plat::ShiftState s, int x, int y) {
            Chart_Mouse_Down(ms, b, s, x, y);
        };
        box.OnMouseMove = [this, ms](plat::ShiftState s, int x, int y) { Chart_Mouse_Move(ms, s, x, y); };
        box.OnMouseUp = [this, ms](plat::MouseButton b, plat::ShiftState s, int x, int y) {
            Chart_Mouse_Up(ms, b, s, x, y);
        };
    }
    // Both charts and their work areas have the paint boxes' size.
    for (plat::Bitmap* b : {&MADiagHidden, &SLDiagHidden, &MADiagHidden2, &SLDiagHidden2}) {
        // Chart_Width and Chart_Height read MADiagHidden, so this size sets the scale of both
        // charts. The work images need the same size, as Scroll_Chart copies between them at equal
        // positions.
        b->SetSize(kChartWidth, kChartHeight);
        b->Canvas().Brush.Color = plat::colors::White;
        b->Canvas().FillRect({0, 0, kChartWidth, kChartHeight});
    }
    // Comes last, because the thread may use the window as soon as it starts: buffers, images and
    // handlers have to exist by then.
    DiagLoop = std::make_unique<TDiagLoop>(*this);
    DiagLoop->Start();
}

void TDiag::Place_Voltage_Controls() {
    // Left column: parameters, sources, chart buttons and files; the chart right of it with the
    // receivers and the read-outs below.
    constexpr int kCol = 215;
    DiagGeneralGB.SetBounds(4, 4, kCol, 76);
    Caption(&DiagGeneralGB, "Integration Time:", 2, 24, 114);
    DiagIntTime.SetBounds(120, 20, 89, 22);
    Caption(&DiagGeneralGB, "Samples:", 2, 50, 114);
    DiagMaxSamp.SetBounds(120, 46, 89, 22);

    DiagSourcesGB.SetBounds(4, 84, kCol, 128);
    // The rows are 26 pixels apart: the fourth list stands at top 98.
    for (int s = 0; s < 4; ++s) {
        Caption(&DiagSourcesGB, "Ch." + std::to_string(s + 1) + ":", 4, 24 + 26 * s, 34);
        DiagSource[s]->SetBounds(42, 20 + 26 * s, 167, 22);
    }

    DiagTimeChartGB.SetBounds(4, 216, kCol, 222);
    ButDiagStart.SetBounds(6, 20, 64, 25);
    ButDiagStop.SetBounds(76, 20, 64, 25);
    ButDiagResWin.SetBounds(146, 20, 63, 25);
    Caption(&DiagTimeChartGB, "Time:", 4, 56, 70).SetName("Label29");  // of the time span list
    DiagDetVoltsTime.SetBounds(78, 52, 131, 22);
    ButDiagZoom.SetBounds(6, 82, 203, 25);
    ButDiagVert.SetBounds(6, 114, 80, 25);
    DiagVertInd.SetBounds(92, 116, 117, 21);
    Caption(&DiagTimeChartGB, "Span:", 4, 152, 70);
    DiagSpan.SetBounds(78, 148, 131, 22);

    DiagFilesGB.SetBounds(4, 442, kCol, 110);
    ButDiagVoltLoad.SetBounds(6, 20, 98, 25);
    ButDiagVoltSave.SetBounds(110, 20, 99, 25);
    DiagVoltLoadFile.SetBounds(6, 52, 203, 21);
    DiagVoltSaveFile.SetBounds(6, 80, 203, 21);
    DiagVoltSaveFile.SetShortenInMiddle(true);  // the saved name is shown with its whole directory
    ToggleMSData.SetBounds(4, 558, kCol, 25);

    const int chartLeft = kCol + 4;
    // Charts and receiver boxes of both slots share one place; ToggleMSDataClick shows one set and
    // hides the other.
    for (int ms = 0; ms < 2; ++ms) {
        const bool m = ms == 0;
        (m ? MADiagPB : SLDiagPB).SetBounds(chartLeft, 4, kChartWidth, kChartHeight);
        plat::GroupBox& receivers = m ? MReceiversGB : SReceiversGB;
        receivers.SetBounds(chartLeft, 488, 300, 128);
        Caption(&receivers, "Rec 1:", 6, 22, 44);
        (m ? DiagRec1Freq : DiagRec1Freq_S).SetBounds(54, 18, 130, 22);
        Caption(&receivers, "Rec 2:", 6, 48, 44);
        (m ? DiagRec2Freq : DiagRec2Freq_S).SetBounds(54, 44, 130, 22);
        (m ? MADiagNDRec1 : SLDiagNDRec1).SetBounds(196, 20, 90, 20);
        (m ? MADiagNDRec2 : SLDiagNDRec2).SetBounds(196, 46, 90, 20);
        (m ? Dicke1 : Dicke1_S).SetBounds(6, 74, 288, 20);
        (m ? Dicke2 : Dicke2_S).SetBounds(6, 98, 288, 20);
    }
    DiagStatusGB.SetBounds(chartLeft + 306, 488, 250, 128);
    Caption(&DiagStatusGB, "Measured samples: ", 4, 20, 120);
    MADiagSamp.SetBounds(128, 18, 116, 19);
    Caption(&DiagStatusGB, "Measurement time:", 4, 42, 120);
    MADiagMeasTime.SetBounds(128, 40, 116, 19);
    DiagSlaveStatusGB.SetBounds(chartLeft + 562, 488, 214, 128);
    for (int s = 0; s < 4; ++s) {
        const std::string label = "Ch." + std::to_string(s + 1) + ":";
        // Two read-outs a row below the sample count and time.
        const int left = 4 + 122 * (s % 2), top = 66 + 24 * (s / 2);
        // For s = 3 the position is left 126 and top 90. The slave's read-outs stand below one
        // another instead.
        Caption(&DiagStatusGB, label, left, top + 2, 34);
        Readout_Panel(0, s).SetBounds(left + 38, top, 80, 19);
        Caption(&DiagSlaveStatusGB, label, 4, 22 + 24 * s, 40);
        Readout_Panel(1, s).SetBounds(48, 20 + 24 * s, 160, 19);
    }
}

// ---- Start, stop, pulse, reset

void TDiag::ButDiagStartClick() {
    if (RAD.Connected == 0 && !ETHCOM.Use_TCP[0]) return Notice(tNotConnected);
    // The source lists are locked while samples come in: store_new_sample goes by the kinds to
    // pick the channels it keeps.
    for (plat::ComboBox* list : DiagSource) list->SetEnabled(false);
    // A fresh recording begins when a file is on the charts or nothing is recorded; otherwise
    // Start goes on with the stopped one and keeps its samples, time and view.
    if (DiagChartMode == 2 || DiagSampleCount == 0) {
        ButDiagResWinClick();
        ToggleMSData.SetEnabled(false);
        DiagShowSlave = 0;
        File_Is_Old = false;
        struct {
            plat::ComboBox& list;
            std::int32_t& chosen;
            int ms, receiver;
        } lists[4] = {{DiagRec1Freq, DiagChanRec1, 0, 1},
                      {DiagRec2Freq, DiagChanRec2, 0, 2},
                      {DiagRec1Freq_S, DiagChanRec1_S, 1, 1},
                      {DiagRec2Freq_S, DiagChanRec2_S, 1, 2}};
        // Refills the channel lists from the connected receivers. A receiver without channels, or
        // the slave when it is not connected, is left with an empty list.
        for (auto& l : lists) {
            l.list.ClearItems();
            if (l.ms == 1 && RAD.Slave_Connected == 0) continue;
            const auto slot = static_cast<std::size_t>(l.ms);
            const int n =
                std::clamp(l.receiver == 1 ? RAD.Rec1_Channels[slot] : RAD.Rec2_Channels[slot], 0, 7);
            if (n == 0) continue;
            // The slave is told the state of its check boxes here, for receivers that have
            // channels.
            if (l.ms == 1) {
                const plat::CheckBox& diode = l.receiver == 1 ? SLDiagNDRec1 : SLDiagNDRec2;
                RAD.set_ND(1, l.receiver, diode.Checked() ? 1 : 0);
            }
            const float* f = l.receiver == 1 ? RAD.Rec1_Frequencies[l.ms] : RAD.Rec2_Frequencies[l.ms];
            for (int i = 0; i < n; ++i) l.list.AddItem(Sprintf("%6.2f GHz", static_cast<double>(f[i])));
            // List and channel number are set together, so that the curve matches the channel
            // shown.
            l.list.SetItemIndex(0);
            l.chosen = 0;
        }
        Switch_To(Selected_Radiometer);
        // From now on the description is that of the connected device, also if a file's was held
        // before.
        DiagDescription = Connected_Description();
    }
    // In this mode plot_new_sample and store_new_sample accept samples; the timer that brings them
    // is switched on after it.
    DiagChartMode = 1;
    DiagTimerMA.SetEnabled(true);
    ButDiagVert.SetEnabled(false);
}

void TDiag::ButDiagStopClick() {
    if (!Reachable_Or_Tell(Selected_Radiometer)) return;
    // Mode and samples are left as they are, so the recording can still be viewed, saved or
    // continued with Start.
    for (plat::ComboBox* list : DiagSource) list->SetEnabled(true);
    DiagTimerMA.SetEnabled(false);
    // The level marker is offered while no samples arrive: its line is erased by inverting it a
    // second time, which fails once a scroll has moved the picture.
    ButDiagVert.SetEnabled(true);
}

void TDiag::DiagTimerMATimer() {
    Loop_Event.Set();
}

// Empties the recording by setting counts and sums to 0; the sample buffers keep their contents
// and DiagChartMode is left alone. Start and file loading both use it, and loading has to save the
// file's count beforehand.
void TDiag::ButDiagResWinClick() {
    Clear_Plot_Areas();
    Chart_Box(Selected_Radiometer & 1).Invalidate();
    DiagSampleCount = 0;
    DiagSubSampleCount = 0;
    std::fill(&DiagSums_M[0][0], &DiagSums_M[0][0] + 40, 0.0f);
    std::fill(&DiagSums_S[0][0], &DiagSums_S[0][0] + 40, 0.0f);
    MADiagSamp.SetCaption("0");
    DiagTimeOrigin = 0;
    MADiagMeasTime.SetCaption("--|--|--");
    for (int ms = 0; ms < 2; ++ms)
        for (int s = 0; s < 4; ++s) Readout_Panel(ms, s).SetCaption("------");
    DiagTimeSpanIndex = std::clamp(DiagDetVoltsTime.ItemIndex(), 0, 12);
    DiagTimeSpan = Span_Of_Item(DiagTimeSpanIndex);
    DiagValueSpan = 5000;
    DiagValueMin = 0;
    draw_Time_Axis(0, DiagTimeSpan);
    draw_Value_Axis(0, 5000);
    DiagLastX = 0;
    DiagLastTime = 0;
    // Follows the reset of origin, span and value window, which become the bottom view of the
    // stack.
    Restart_Zoom_Stack();
}

// ---- Limits and lists

void TDiag::DiagMaxSampExit() {
    // An entry of 50, or text that is no number, becomes 100.
    const int n = std::clamp(std::atoi(DiagMaxSamp.Text().c_str()), 100, voltage::Capacity);
    DiagMaxSamp.SetText(Sprintf(" %d", n));
}

void TDiag::DiagSpanExit() {
    // Turns " 0.1 V" into " 0.10". The lower bound keeps the value span, by which Value_Y divides,
    // above 0; the upper one keeps it inside the 5 V range that center_value_axis works in.
    const double v = std::clamp(std::atof(DiagSpan.Text().c_str()), 0.01, 4.0);
    DiagSpan.SetText(Sprintf(" %4.2f", v));
}

void TDiag::Show_Source_Words() {
    // The text table's names of the sources, in the order of their kinds, without the blanks
    // that right-align them there.
    std::vector<std::string> sources;
    for (int n = tSourcesFirst; n < tSourcesFirst + voltage::Kinds; ++n) {
        const std::string& name = Program_Text(n);
        const auto first = name.find_first_not_of(' ');
        sources.push_back(first == std::string::npos ? name : name.substr(first));
    }
    for (int s = 0; s < 4; ++s) {
        // The choice is read before the items are replaced and set again afterwards; with none
        // made yet the stored kind is used.
        const int chosen = DiagSource[s]->ItemIndex();
        DiagSource[s]->SetItems(sources);
        DiagSource[s]->SetItemIndex(chosen >= 0 ? chosen : DiagSourceKind[static_cast<std::size_t>(s)]);
    }
}

void TDiag::DiagSourceChange(int source) {
    // No selection (-1) counts as kind 0, a disabled source.
    DiagSourceKind[static_cast<std::size_t>(source)] = std::max(0, DiagSource[source]->ItemIndex());
}

void TDiag::DiagRecFreqChange(int slot, int receiver) {
    plat::ComboBox& list = receiver == 1 ? (slot == 0 ? DiagRec1Freq : DiagRec1Freq_S)
                                         : (slot == 0 ? DiagRec2Freq : DiagRec2Freq_S);
    std::int32_t& chosen = receiver == 1 ? (slot == 0 ? DiagChanRec1 : DiagChanRec1_S)
                                         : (slot == 0 ? DiagChanRec2 : DiagChanRec2_S);
    chosen = std::max(0, list.ItemIndex());
    // Receiver numbers 1 and 2 equal the detector kinds, so this asks whether a source shows this
    // receiver; if none does, the curves stay the same and need no redraw.
    if (std::find(DiagSourceKind.begin(), DiagSourceKind.end(), receiver) != DiagSourceKind.end())
        redraw_after_channel_change();
}

// ---- Files

void TDiag::ButDiagVoltSaveClick() {
    DiagSave.Title = Form1 ? Form1->TextTable[tSaveTitle] : "Save Detector Voltage File";
    if (DiagSampleCount == 0) return Notice(tNoSamples);
    if (!DiagSave.Execute()) return;
    const std::string name = voltage::File_Name(DiagSave.FileName);
    DiagVoltSaveFile.SetCaption(name);
    store_voltage_file_new(FileStore, name);
}

void TDiag::ButDiagVoltLoadClick() {
    DiagOpen.Title = Form1 ? Form1->TextTable[tOpenTitle] : "Open Detector Voltage File";
    if (!DiagOpen.Execute()) return;
    const std::string name = DiagOpen.FileName;
    // A recording in progress is stopped first: the file takes the place of its samples.
    if (DiagTimerMA.Enabled()) ButDiagStopClick();
    if (!load_voltage_file_new(FileStore, name)) return Notice(tNotVoltageFile);
    const std::size_t slash = name.find_last_of("/\\");
    // Shows the part after the last slash, at most 100 characters. The position found in the
    // original name is applied to the converted one, so the conversion must keep the length.
    DiagVoltLoadFile.SetCaption(
        voltage::Upper_File_Name(name).substr(slash == std::string::npos ? 0 : slash + 1, 100));
    DiagIntTime.SetItemIndex(DiagIntTimeIndex);
    // Saved now, because the reset below sets DiagSampleCount to 0; redraw_file_from_start puts it
    // back.
    DiagLoadedCount = DiagSampleCount;
    MADiagSamp.SetCaption(Sprintf("%d", DiagSampleCount));
    for (int s = 0; s < 4; ++s) DiagSource[s]->SetItemIndex(DiagSourceKind[static_cast<std::size_t>(s)]);
    ButDiagResWinClick();
    // Set before the redraw: from here on the channel counts and the slave's presence are taken
    // from the file and not from the connection.
    DiagChartMode = 2;
    redraw_file_from_start();
    draw_Time_Axis(DiagTimeOrigin, DiagTimeOrigin + DiagTimeSpan);
}

voltage::Description TDiag::Connected_Description() {
    voltage::Description d;
    d.Slave_Present = RAD.Slave_Connected != 0 ? 1 : 0;
    for (int ms = 0; ms < 2; ++ms) {
        voltage::Receivers& r = ms == 0 ? d.Master : d.Slave;
        const auto slot = static_cast<std::size_t>(ms);
        // The counts are clamped to the length of the frequency arrays; the frequencies are copied
        // in full, also those beyond the count.
        r.Rec1 = std::clamp(RAD.Rec1_Channels[slot], 0, voltage::Channels);
        r.Rec2 = std::clamp(RAD.Rec2_Channels[slot], 0, voltage::Channels);
        for (int i = 0; i < voltage::Channels; ++i) {
            r.Freq1[static_cast<std::size_t>(i)] = RAD.Rec1_Frequencies[ms][i];
            r.Freq2[static_cast<std::size_t>(i)] = RAD.Rec2_Frequencies[ms][i];
        }
    }
    return d;
}

// Takes over the sample buffers by swapping, without copying samples; r is left with the old ones,
// so its samples must not be read afterwards.
void TDiag::Take_Voltage_File(voltage::Recording&& r) {
    DiagDescription = r.Own_Description();
    DiagSampleCount = r.Count;
    DiagIntTimeIndex = r.IntTimeIndex;
    DiagSourceKind = r.Kinds;
    File_Is_Old = r.Old;
    DiagTimes.swap(r.Times);
    DiagValues_M.swap(r.Master_Values);
    // A recording without slave values leaves the slave buffer as it was.
    if (!r.Slave_Values.empty()) DiagValues_S.swap(r.Slave_Values);
    // A file with slave data opens on the master's side, with the toggle offering the slave.
    if (!r.Old && r.Slave_Present != 0) {
        ToggleMSData.Show();
        ToggleMSData.SetEnabled(true);
        ToggleMSData.SetCaption("See Slave Data");
        DiagShowSlave = 0;
        SReceiversGB.Hide();
        SLDiagPB.Hide();
        MReceiversGB.Show();
        MADiagPB.Show();
        MADiagPB.Invalidate();
    }
    // The channel lists are filled for those receivers that a source of the file uses.
    const bool kind1 = std::find(r.Kinds.begin(), r.Kinds.end(), 1) != r.Kinds.end();
    const bool kind2 = std::find(r.Kinds.begin(), r.Kinds.end(), 2) != r.Kinds.end();
    if (r.Old) {
        // No channel description in the old layout: seven numbered channels.
        for (auto [list, wanted] : {std::pair{&DiagRec1Freq, kind1}, std::pair{&DiagRec2Freq, kind2}}) {
            if (!wanted) continue;
            list->ClearItems();
            for (int i = 1; i <= 7; ++i) list->AddItem(Sprintf("%d. Channel", i));
        }
        return;
    }
    for (plat::ComboBox* list : {&DiagRec1Freq, &DiagRec2Freq, &DiagRec1Freq_S, &DiagRec2Freq_S})
        list->ClearItems();
    struct {
        plat::ComboBox& list;
        std::int32_t& chosen;
        bool wanted;
        std::int32_t n;
        const std::array<float, voltage::Channels>& freq;
    } lists[4] = {{DiagRec1Freq, DiagChanRec1, kind1, r.Master.Rec1, r.Master.Freq1},
                  {DiagRec2Freq, DiagChanRec2, kind2, r.Master.Rec2, r.Master.Freq2},
                  {DiagRec1Freq_S, DiagChanRec1_S, kind1 && r.Slave_Present != 0, r.Slave_Receivers.Rec1,
                   r.Slave_Receivers.Freq1},
                  {DiagRec2Freq_S, DiagChanRec2_S, kind2 && r.Slave_Present != 0, r.Slave_Receivers.Rec2,
                   r.Slave_Receivers.Freq2}};
    for (auto& l : lists) {
        if (!l.wanted || l.n <= 0) continue;
        for (int i = 0; i < l.n; ++i)
            l.list.AddItem(Sprintf("%6.2f GHz", static_cast<double>(l.freq[static_cast<std::size_t>(i)])));
        l.list.SetItemIndex(0);
        l.chosen = 0;
    }
}

void TDiag::ToggleMSDataClick() {
    DiagShowSlave = DiagShowSlave == 0 ? 1 : 0;
    const bool slave = DiagShowSlave == 1;
    // The caption names the side that the next click brings.
    ToggleMSData.SetCaption(slave ? "See Master Data" : "See Slave Data");
    SReceiversGB.SetVisible(slave);
    SLDiagPB.SetVisible(slave);
    MReceiversGB.SetVisible(!slave);
    MADiagPB.SetVisible(!slave);
    Chart_Box(DiagShowSlave).Invalidate();
}

// ---- Zoom stack, gestures and centring

void TDiag::Restart_Zoom_Stack() {
    // Level 0 is the base view and the top level the latest one pushed, so a step back lowers the
    // depth and reads the level below. With span 100 at level 0 and a zoom to 25 at level 1, a
    // click brings back 100.
    DiagZoomDepth = 0;
    DiagZoomOrigin[0] = DiagTimeOrigin;
    DiagZoomSpan[0] = DiagTimeSpan;
    DiagZoomValueMin[0] = DiagValueMin;
    DiagZoomValueSpan[0] = DiagValueSpan;
    ButDiagZoom.SetEnabled(false);
}

// Records the current values, so the callers set the new span and value window first.
void TDiag::Push_View() {
    // The stack keeps its 100 levels: at the top the oldest view gives way.
    if (DiagZoomDepth >= 99) {
        for (int i = 1; i < 100; ++i) {
            DiagZoomOrigin[i - 1] = DiagZoomOrigin[i];
            DiagZoomSpan[i - 1] = DiagZoomSpan[i];
            DiagZoomValueMin[i - 1] = DiagZoomValueMin[i];
            DiagZoomValueSpan[i - 1] = DiagZoomValueSpan[i];
        }
        // The increment below makes it 99 again, the last index.
        DiagZoomDepth = 98;
    }
    ++DiagZoomDepth;
    DiagZoomOrigin[DiagZoomDepth] = DiagTimeOrigin;
    DiagZoomSpan[DiagZoomDepth] = DiagTimeSpan;
    DiagZoomValueMin[DiagZoomDepth] = DiagValueMin;
    DiagZoomValueSpan[DiagZoomDepth] = DiagValueSpan;
    ButDiagZoom.SetEnabled(true);
}

void TDiag::ButDiagZoomClick() {
    if (DiagZoomDepth > 0) {
        --DiagZoomDepth;
        // In a live recording redraw_view chooses the origin anew, so of the stored view the span
        // and the value window come back.
        DiagTimeOrigin = DiagZoomOrigin[DiagZoomDepth];
        DiagTimeSpan = DiagZoomSpan[DiagZoomDepth];
        DiagValueMin = DiagZoomValueMin[DiagZoomDepth];
        DiagValueSpan = DiagZoomValueSpan[DiagZoomDepth];
        for (int i = 0; i < 13; ++i)
            if (kSpans[i] == DiagTimeSpan) {
                DiagDetVoltsTime.SetItemIndex(i);
                break;
            }
        redraw_view();
    }
    if (DiagZoomDepth == 0) ButDiagZoom.SetEnabled(false);
}

void TDiag::ButDiagVertClick() {
    if (LevelMarkerMode != 0) return;
    plat::Application::Instance().SetScreenCursor(plat::Cursor::SizeNS);
    LevelMarkerMode = 1;
    // In marker and pan mode DragState 0 means that no line is in the image yet, 1 that a line is
    // there and must be erased before the next is drawn.
    DragState = 0;
}

void TDiag::center_value_axis(int source, plat::Panel& panel) {
    if (DiagChartMode != 1) return;
    const double span = std::atof(DiagSpan.Text().c_str());
    double v = std::atof(panel.Caption().c_str());
    const std::int32_t k = DiagSourceKind[static_cast<std::size_t>(std::clamp(source, 0, 3))];
    // Brings the read-out back to the volts the chart is drawn in: for kinds 3 to 6 a shown 25.0
    // becomes 2.9816 V, for kind 7 a shown 1000 becomes 1 V, and for kind 8 a shown 50 becomes 0.5
    // V.
    if (k >= 3 && k <= 6) v = (v + 273.16) * 0.01;
    if (k == 7) v *= 0.001;
    if (k == 8) v *= 0.01;
    // Keeps the window within 0 to 5 V. With span 0.4, a value of 4.9 V would reach 5.1, so the
    // minimum drops from 4.7 to 4.6; a value of 0.1 V would start at -0.1 and starts at 0.
    double min = std::max(0.0, v - span * 0.5);
    if (min + span > 5.0) min = 5.0 - span;
    DiagValueSpan = static_cast<std::int32_t>(span * 1000);
    DiagValueMin = static_cast<std::int32_t>(min * 1000);
    // Curves come before axes: the redraw sets the origin that the time axis needs.
    if (DiagLastTime > DiagTimeSpan)
        redraw_live_recent();
    else
        redraw_live_from_start();
    draw_Time_Axis(DiagTimeOrigin, DiagTimeOrigin + DiagTimeSpan);
    draw_Value_Axis(DiagValueMin, DiagValueMin + DiagValueSpan);
    Push_View();
}

namespace {

// A line drawn twice in the inverting pen leaves the picture as it was.
void Invert_Line(plat::Canvas& c, int x1, int y1, int x2, int y2) {
    c.Pen.Mode = plat::PenMode::Not;
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
    // Back to the normal pen, or the next curve segment on this canvas would be inverted.
    c.Pen.Mode = plat::PenMode::Copy;
}

void Invert_Rectangle(plat::Canvas& c, int x1, int y1, int x2, int y2) {
    Invert_Line(c, x1, y1, x2, y1);
    Invert_Line(c, x2, y1, x2, y2);
    Invert_Line(c, x2, y2, x1, y2);
    Invert_Line(c, x1, y2, x1, y1);
}

}  // namespace

// The gestures draw their rubber lines into the hidden image, which the paint box shows; each
// line is drawn twice to be erased, so the picture is what it was once a gesture ends.
void TDiag::Chart_Mouse_Down(int slot, plat::MouseButton b, plat::ShiftState s, int x, int y) {
    plat::Canvas& c = Hidden(slot).Canvas();
    const int W = Chart_Width(), H = Chart_Height();
    const bool inside = x >= kLeft && x < W && y >= 0 && y < H - kBottom;
    // Marker mode takes the press first and ends with the right button, inside the plot or
    // outside. If its line is in the image, a second drawing erases it.
    if (LevelMarkerMode == 1) {
        if (b != plat::MouseButton::Right) return;
        LevelMarkerMode = 0;
        if (DragState == 1) Invert_Line(c, kLeft, DragY1, W, DragY1);
        plat::Application::Instance().SetScreenCursor(plat::Cursor::Default);
        Chart_Box(slot).Invalidate();
        return;
    }
    if (PanMode == 1) {
        PanMode = 0;
        if (DragState == 1) Invert_Line(c, PanX, PanY, DragX1, DragY1);
        // Neither 0 nor 1, so that moves and the release after this press do not count as a zoom
        // rectangle.
        DragState = 4;
        plat::Application::Instance().SetScreenCursor(plat::Cursor::Default);
        // Seconds and millivolts per pixel: span 100 over 726 pixels is about 0.14 s, 5000 mV over
        // 450 rows about 11 mV. Dragging down raises the minimum and dragging right lowers the
        // origin, so the view follows the mouse; both stop at 0.
        const float spp = static_cast<float>(DiagTimeSpan) / static_cast<float>(W - kLeft);
        const float vpp = static_cast<float>(DiagValueSpan) / static_cast<float>(H - kBottom);
        DiagValueMin =
            std::max(0, DiagValueMin + static_cast<std::int32_t>(static_cast<float>(DragY1 - PanY) * vpp));
        DiagTimeOrigin =
            std::max(0, DiagTimeOrigin + static_cast<std::int32_t>(static_cast<float>(PanX - DragX1) * spp));
        redraw_view();
        Push_View();
        return;
    }
    if (!inside) return;
    // A double click starts the pan; its line then follows the mouse without a held button until
    // the next press ends it.
    if (s.Double) {
        plat::Application::Instance().SetScreenCursor(plat::Cursor::SizeWE);
        PanMode = 1;
        PanX = x;
        PanY = y;
        DragX1 = x;
        DragY1 = y;
        DragState = 0;
        return;
    }
    DragX1 = x;
    DragY1 = y;
    // For the zoom rectangle the values are the other way round: 1 is a press without a rectangle,
    // 0 a rectangle in the image.
    DragState = 1;
}

void TDiag::Chart_Mouse_Move(int slot, plat::ShiftState s, int x, int y) {
    plat::Canvas& c = Hidden(slot).Canvas();
    const int W = Chart_Width(), H = Chart_Height();
    const bool inside = x >= kLeft && x < W && y >= 0 && y < H - kBottom;
    // Positions outside the plot are ignored, so the last line or rectangle drawn inside stays.
    if (!inside) return;
    if (LevelMarkerMode == 1) {
        if (DragState == 1) Invert_Line(c, kLeft, DragY1, W, DragY1);
        DragY1 = y;
        Invert_Line(c, kLeft, DragY1, W, DragY1);
        DragState = 1;
        const float vpp = static_cast<float>(DiagValueSpan) / static_cast<float>(H - kBottom);
        // The inverse of Value_Y: with minimum 0 and span 5000, row 225 of 450 reads 2.500 V.
        DiagVertInd.SetCaption(Sprintf(
            "%5.3f V",
            (static_cast<float>(H - kBottom - DragY1) * vpp + static_cast<float>(DiagValueMin)) * 0.001));
    } else if (PanMode == 1) {
        if (DragState == 1) Invert_Line(c, PanX, PanY, DragX1, DragY1);
        DragX1 = x;
        DragY1 = y;
        Invert_Line(c, PanX, PanY, DragX1, DragY1);
        DragState = 1;
    } else if (s.Left && (DragState == 0 || DragState == 1)) {
        // Erased at the old corner, before DragX2 and DragY2 take the new one.
        if (DragState == 0) Invert_Rectangle(c, DragX1, DragY1, DragX2, DragY2);
        DragX2 = x;
        DragY2 = y;
        Invert_Rectangle(c, DragX1, DragY1, DragX2, DragY2);
        DragState = 0;
    } else {
        return;
    }
    Chart_Box(slot).Invalidate();
}

void TDiag::Chart_Mouse_Up(int slot, plat::MouseButton, plat::ShiftState, int, int) {
    // The release that follows the double click must not end the pan, nor a left click the marker.
    if (LevelMarkerMode == 1 || PanMode == 1) return;
    const int W = Chart_Width(), H = Chart_Height();
    const bool drawn = DragState == 0;
    if (drawn) {
        // Erased ahead of the tests below, so a rejected rectangle leaves no trace in the image.
        Invert_Rectangle(Hidden(slot).Canvas(), DragX1, DragY1, DragX2, DragY2);
        Chart_Box(slot).Invalidate();
    }
    DragState = 2;
    // A rectangle of 5 pixels or less in either direction is taken as a plain click and leaves the
    // view as it is.
    if (!drawn || std::abs(DragX1 - DragX2) <= 5 || std::abs(DragY1 - DragY2) <= 5 || DiagChartMode == 0 ||
        DiagSampleCount <= 0)
        return;
    // Both scales belong to the view the rectangle was drawn in, so they are worked out before
    // span and origin change.
    const float spp = static_cast<float>(DiagTimeSpan) / static_cast<float>(W - kLeft);
    const float vpp = static_cast<float>(DiagValueSpan) / static_cast<float>(H - kBottom);
    const auto h = static_cast<std::int32_t>(static_cast<float>(std::abs(DragY1 - DragY2)) * vpp);
    // A rectangle too flat for the value window is dropped whole, time part included.
    if (h <= 1) return;
    // The width is rounded up to a listed span: 200 pixels at span 100 are 27 s, and the list
    // gives 50. The value span has no list and takes the height as it is.
    const auto w = static_cast<std::int32_t>(static_cast<float>(std::abs(DragX1 - DragX2)) * spp);
    int item = 12;
    for (int i = 0; i < 13; ++i)
        if (kSpans[i] >= w) {
            item = i;
            break;
        }
    DiagDetVoltsTime.SetItemIndex(item);
    // The rectangle's left edge becomes the new origin: x 413 at span 100 adds about 50 s.
    DiagTimeOrigin += static_cast<std::int32_t>(static_cast<float>(std::min(DragX1, DragX2) - kLeft) * spp);
    DiagTimeSpan = kSpans[item];
    // The lower edge becomes the new minimum: row 360 of 450 at span 5000 is 90 rows up and adds
    // about 1000 mV.
    DiagValueMin +=
        static_cast<std::int32_t>(static_cast<float>(H - std::max(DragY1, DragY2) - kBottom) * vpp);
    DiagValueSpan = h;
    redraw_view();
    Push_View();
}
