// The frame of the calibration-history inspection: layout, showing and closing, the list of
// calibration logs of both radiometers, the first drawing of the three plots after a load and
// the synchronised time window.
#include "calibration/TInspCals.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "calibration/TSkyDipFit.h"
#include "live/charts/ChartFrame.h"
#include "platform/Files.h"
#include "shell/TForm1.h"

// Builds and drives a window of three plots, for gain, noise and sky-tipping calibrations, fed
// from one log at a time. The shared routines take a plot number and work through Plot(k), whose
// pointers lead to that plot's controls and state, so the same code serves all three. FormShow
// prepares empty plots, fills the log list, loads the selected log and draws it, and sets
// DisplayReady only when that succeeded; FormClose clears it. Choosing another log follows the
// same prepare, load and set-up path through Show_Calibration_File. SyncDiagrams, toggled by
// Button6, gives the plots one common time window.
plat::Lazy_Form<TInspCals> InspCals{"InspCals"};

namespace {

constexpr int kClientWidth = 691, kClientHeight = 703;
constexpr int kPlotWidth = 481, kPlotHeight = 177, kTipPlotHeight = 185;
constexpr int kStripWidth = 431, kStripHeight = 13;
// Text-table entries: the window's caption and the two captions of the sync switch.
constexpr int kTitleText = 637, kIndependentText = 638, kSynchronizeText = 639;

// The empty axes drawn before a log is loaded: 2001-05-19 21:20:00 to 2001-05-23 08:40:00.
constexpr std::int32_t kEmptyStart = 12000000, kEmptyEnd = 12300000;

// The read-outs of a plot column: green on cream.
void Read_Out_Panel(plat::Panel& p) {
    Style_Value_Panel(p, plat::colors::Cream, plat::colors::Green, 10);
}

}  // namespace

TInspCals::TInspCals() {
    SetCaption("Inspect Calibration History");
    Set_Plot_Window_Font(*this);
    SetClientSize(kClientWidth, kClientHeight);
    Build_Layout();
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
}

// Lays out and wires the controls of one plot. The event handlers capture only this and the value
// of k, because p and the caption helper are locals that are gone by the time an event arrives.
void TInspCals::Build_Plot_Column(int k, plat::GroupBox& box) {
    Plot_Binding p = Plot(k);
    auto caption = [&](const char* text, int x, int y) {
        // The labels are owned by captions_ through unique pointers, so a label keeps its address
        // when the container grows and moves its elements.
        captions_.push_back(std::make_unique<plat::Label>(&box, text));
        plat::Font f = captions_.back()->GetFont();
        f.SetBold(false);
        captions_.back()->SetFont(f);
        captions_.back()->SetBounds(x, y + 1, 60, 14);
    };
    caption("R1:", 8, 17);
    caption("R2:", 8, 35);
    p.Rec1CB->SetBounds(32, 14, 144, 20);
    p.Rec2CB->SetBounds(32, 35, 144, 20);
    for (plat::ComboBox* cb : {p.Rec1CB, p.Rec2CB}) cb->SetEditable(false);
    plat::Font blue = p.Rec1CB->GetFont();
    blue.Color = plat::colors::Blue;
    p.Rec1CB->SetFont(blue);
    const char* rows[] = {"Act. Channel:", "First Calib.:", "Last Calib.:", "Next Calib.:", "Samples:"};
    // The next-calibration panels are not part of Plot_Binding, so k selects them here. The order
    // of this array must match that of rows, since both are indexed by the same i.
    plat::Panel* panels[] = {p.ActChan, p.FirstCal, p.LastCal,
                             &(k == 0   ? GainNextCal
                               : k == 1 ? NoiseNextCal
                                        : TipNextCal),
                             p.Samp};
    // Rows stand 17 pixels apart from y = 57, so the last one is at 57 + 4 * 17 = 125. Its panel
    // is only 56 wide and ends at x = 66 + 56 = 122, which leaves the space from x = 140 to the
    // two marker buttons.
    for (int i = 0; i < 5; ++i) {
        caption(rows[i], 4, 57 + 17 * i);
        Read_Out_Panel(*panels[i]);
        panels[i]->SetBounds(66, 57 + 17 * i, i == 4 ? 56 : 112, 16);
    }
    // The dates ("19|05|2001 || 21:20:00") fit the column in a smaller face.
    for (plat::Panel* date : {p.FirstCal, p.LastCal, p.CursTime}) {
        plat::Font f = date->GetFont();
        f.Height = -9;
        date->SetFont(f);
    }
    p.MarkOn->SetBounds(140, 124, 17, 16);
    p.MarkOff->SetBounds(159, 124, 17, 16);
    p.MarkOn->SetHint("Mark every sample");
    p.MarkOff->SetHint("Line only");
    for (plat::Button* b : {p.MarkOn, p.MarkOff}) b->SetShowHint(true);
    Read_Out_Panel(*p.CursTime);
    Read_Out_Panel(*p.Curs);
    p.CursTime->SetBounds(8, 143, 168, 16);
    p.Curs->SetBounds(8, 161, 96, 16);
    p.Zoom->SetBounds(108, 160, 68, 18);
    Set_Up_Plot_Frame(*p.PB, *p.Hidden, 184, 16, kPlotWidth, k == TipPlot ? kTipPlotHeight : kPlotHeight,
                      true);
    // The rubber band and the pan line are drawn over the copy.
    p.PB->OnPaint = [this, k] { Paint_Plot(k); };
    p.PB->OnMouseDown = [this, k](plat::MouseButton b, plat::ShiftState s, int x, int y) {
        Plot_Mouse_Down(k, b, s, x, y);
    };
    p.PB->OnMouseMove = [this, k](plat::ShiftState s, int x, int y) { Plot_Mouse_Move(k, s, x, y); };
    p.PB->OnMouseUp = [this, k](plat::MouseButton b, plat::ShiftState s, int x, int y) {
        Plot_Mouse_Up(k, b, s, x, y);
    };
    p.Rec1CB->OnChange = [this, k] { Channel_Chosen(k, 0); };
    p.Rec2CB->OnChange = [this, k] { Channel_Chosen(k, 1); };
    p.Zoom->OnClick = [this, k] { Zoom_Out(k); };
    p.MarkOn->OnClick = [this, k] { Marker_Button(k, true); };
    p.MarkOff->OnClick = [this, k] { Marker_Button(k, false); };
}

void TInspCals::Build_Layout() {
    GainGB.SetBounds(8, 8, 673, 199);
    NoiseGB.SetBounds(8, 208, 673, 199);
    // This box is 42 pixels taller than the other two (241 against 199) to make room for the two
    // strips at y = 205 and 222, each 13 high.
    TipGB.SetBounds(8, 407, 673, 241);
    Build_Plot_Column(GainPlot, GainGB);
    Build_Plot_Column(NoisePlot, NoiseGB);
    Build_Plot_Column(TipPlot, TipGB);
    GainProgress.SetBounds(8, 180, 84, 14);
    Button2.SetBounds(8, 180, 60, 16);
    Button1.SetBounds(72, 180, 60, 16);
    Button4.SetBounds(8, 180, 52, 16);
    Button5.SetBounds(64, 180, 52, 16);
    Button3.SetBounds(120, 180, 56, 16);
    // The second argument is the plot mode that Set_Up_Plots_After_Load switches on: 0 shows gain,
    // 1 system noise and 2 the Tnoise values. Mode 2 is offered for the sky-tipping plot only.
    Button2.OnClick = [this] { Mode_Chosen(NoisePlot, 0); };
    Button1.OnClick = [this] { Mode_Chosen(NoisePlot, 1); };
    Button4.OnClick = [this] { Mode_Chosen(TipPlot, 0); };
    Button5.OnClick = [this] { Mode_Chosen(TipPlot, 1); };
    Button3.OnClick = [this] { Mode_Chosen(TipPlot, 2); };

    // The strips under the sky-tipping plot with their captions and legend.
    int receiver = 0;
    for (auto [pb, hidden, y] :
         {std::tuple{&TipStatPB, &TipStatHidden, 205}, {&TipStat2PB, &TipStat2Hidden, 222}}) {
        Set_Up_Plot_Frame(*pb, *hidden, 234, y, kStripWidth, kStripHeight, false);
        // The counter is captured by value, so the first strip reports 0 and the second 1,
        // although the variable itself goes on to 2.
        pb->OnMouseDown = [this, receiver](plat::MouseButton b, plat::ShiftState s, int x, int y) {
            Tip_Strip_Mouse_Down(receiver, b, s, x, y);
        };
        ++receiver;
    }
    Label2.SetBounds(212, 204, 20, 14);
    Label26.SetBounds(212, 221, 20, 14);
    Label21.SetBounds(120, 204, 88, 14);
    Label22.SetBounds(120, 221, 88, 14);
    Label21.SetAlignment(plat::Alignment::Right);
    Label22.SetAlignment(plat::Alignment::Right);
    for (auto [label, colour] : {std::pair{&Label21, plat::colors::Red}, {&Label22, plat::colors::Green}}) {
        plat::Font f = label->GetFont();
        f.Color = colour;
        f.SetBold(true);
        label->SetFont(f);
    }

    // The sync switch is wide enough for its longer caption, "Independent Diagrams".
    Button6.SetBounds(8, 655, 150, 22);
    Button8.SetBounds(164, 655, 120, 22);
    // Room for the caption's longer translations before the list.
    CalFilesLabel.SetBounds(292, 659, 166, 14);
    // The list ends at 460 + 221 = 681, in line with the right edge of the group boxes at 8 + 673.
    CalFiles.SetBounds(460, 655, 221, 22);
    plat::Font green = CalFiles.GetFont();
    green.Color = plat::colors::Green;
    CalFiles.SetFont(green);
    Button7.SetBounds(315, 681, 60, 20);
    Place_Help_Button(BitBtn7, 381, 680, 22, 22);
    Button6.OnClick = [this] { Button6Click(); };
    Button8.OnClick = [this] { Button8Click(); };
    CalFiles.OnChange = [this] { CalFilesChange(); };
    Button7.OnClick = [this] { Close(); };
    BitBtn7.OnClick = [this] { BitBtn7Click(); };
}

// The three lists are matched to the fields of Plot_Binding by position, so they must keep the
// same order; two swapped pointers of the same type would still compile. The result holds only
// addresses, so writing through it changes the form's own members.
TInspCals::Plot_Binding TInspCals::Plot(int k) {
    switch (k) {
        case GainPlot:
            // The nullptr stands where the other two plots give the address of their mode. The
            // gain plot has a single quantity, so Mode must not be dereferenced for it.
            return {&GainPB,        &GainHidden,   &Rec1GainCB,      &Rec2GainCB,    &GainActChan,
                    &GainFirstCal,  &GainLastCal,  &GainSamp,        &GainCursTime,  &GainCurs,
                    &GainZoom,      &SpeedButton1, &SpeedButton2,    &NumGainCals,   &GainTimeStart,
                    &GainTimeEnd,   &GainChannel,  &MarkGainSamples, nullptr,        &GainDragState,
                    &GainZoomDepth, &GainPanX,     &GainPanY,        &GainRectX1,    &GainRectY1,
                    &GainRectX2,    &GainRectY2,   &GainSavedCursor, &GainZoomStart, &GainZoomEnd,
                    &GainAxisMin,   &GainAxisMax,  &GainCalTime};
        case NoisePlot:
            return {&NoisePB,        &NoiseHidden,  &Rec1NoiseCB,      &Rec2NoiseCB,    &NoiseActChan,
                    &NoiseFirstCal,  &NoiseLastCal, &NoiseSamp,        &NoiseCursTime,  &NoiseCurs,
                    &NoiseZoom,      &SpeedButton3, &SpeedButton4,     &NumNoiseCals,   &NoiseTimeStart,
                    &NoiseTimeEnd,   &NoiseChannel, &MarkNoiseSamples, &NoisePlotMode,  &NoiseDragState,
                    &NoiseZoomDepth, &NoisePanX,    &NoisePanY,        &NoiseRectX1,    &NoiseRectY1,
                    &NoiseRectX2,    &NoiseRectY2,  &NoiseSavedCursor, &NoiseZoomStart, &NoiseZoomEnd,
                    &NoiseAxisMin,   &NoiseAxisMax, &NoiseCalTime};
        // Every number other than GainPlot and NoisePlot ends here, so k is not range-checked.
        default:
            return {&TipPB,        &TipHidden,    &Rec1TipCB,      &Rec2TipCB,    &TipActChan,
                    &TipFirstCal,  &TipLastCal,   &TipSamp,        &TipCursTime,  &TipCurs,
                    &TipZoom,      &SpeedButton5, &SpeedButton6,   &NumTipCals,   &TipTimeStart,
                    &TipTimeEnd,   &TipChannel,   &MarkTipSamples, &TipPlotMode,  &TipDragState,
                    &TipZoomDepth, &TipPanX,      &TipPanY,        &TipRectX1,    &TipRectY1,
                    &TipRectX2,    &TipRectY2,    &TipSavedCursor, &TipZoomStart, &TipZoomEnd,
                    &TipAxisMin,   &TipAxisMax,   &TipCalTime};
    }
}

// ---- Showing and closing

void TInspCals::FormShow() {
    Fix_Client_Size(*this, kClientWidth, kClientHeight);
    Centre_Over_Main_Window(*this);
    // The flag is set at the end of this method once a log is drawn. A window that is shown again
    // with the flag still set keeps its plots; otherwise everything is prepared and loaded anew.
    if (DisplayReady == 1) return;
    Prepare_Plots();
    Fill_File_List();
    // The index is tested first, so Item is not called without a selection. Both ways out skip the
    // flag, which makes the next show try again, and leave the empty axes on view.
    if (CalFiles.ItemIndex() < 0 || Load_Calibration_File(CalFiles.Item(CalFiles.ItemIndex())) == 0) return;
    Set_Up_Plots_After_Load(false);
    DisplayReady = 1;
}

void TInspCals::FormClose() {
    // Clearing the flag makes the next FormShow list the files and load a log afresh, and until
    // then Button6Click does nothing.
    DisplayReady = 0;
    Release_Entries();
    if (SkyDipFit) SkyDipFit->Close();
}

// Master logs first ("CAL*.LOG"), then the slave's; "CAL.LOG" is the one selected.
void TInspCals::Fill_File_List() {
    CalFiles.ClearItems();
    const std::string dir = Form1 ? Form1->ProgramDir : std::string();
    int selected = 0;
    // Each mask is paired with the one matching name that must stay out of the list: "CAL*.LOG"
    // also finds "CAL_TIMES.LOG".
    for (auto [mask, times] : {std::pair{"CAL*.LOG", "CAL_TIMES.LOG"}, {"S_CAL*.LOG", "S_CAL_TIMES.LOG"}})
        for (const plat::FoundFile& f : plat::fs::FindFiles(dir, mask)) {
            if (f.IsDirectory || f.Name.empty() || f.Name[0] == '.' || f.Name == times) continue;
            // The count is taken before the item is added, when it equals the index the new item
            // gets: with two names already listed, "CAL.LOG" becomes item 2. If it is not found,
            // the first item stays the choice.
            if (f.Name == "CAL.LOG") selected = CalFiles.ItemCount();
            CalFiles.AddItem(f.Name);
        }
    // An empty list gets no selection, which FormShow meets as a negative index.
    if (CalFiles.ItemCount() > 0) CalFiles.SetItemIndex(selected);
}

// White images with the aqua axis bands and empty axes; the zoom and marker controls reset.
void TInspCals::Prepare_Plots() {
    Button1.SetEnabled(true);
    Button2.SetEnabled(false);
    Button3.SetEnabled(true);
    Button5.SetEnabled(true);
    Button4.SetEnabled(false);
    for (int k = 0; k < 3; ++k) {
        Plot_Binding p = Plot(k);
        *p.Mark = 0;
        p.MarkOn->SetEnabled(true);
        p.MarkOff->SetEnabled(false);
        plat::Canvas& c = p.Hidden->Canvas();
        const int w = c.Width(), h = c.Height();
        // The order matters: white wipes the old picture, the bands go over it (30 pixels at the
        // bottom, 50 at the left), and the axes are drawn on top of them. For a height of 177 the
        // bottom band covers 147 to 177.
        Fill_Area(c, plat::colors::White, {0, 0, w, h});
        Fill_Area(c, plat::colors::Aqua, {0, h - 30, w, h});
        Fill_Area(c, plat::colors::Aqua, {0, 0, 50, h});
        c.Font.Name = "Arial";
        c.Font.Color = plat::colors::Blue;
        c.Font.Height = -11;
        c.Font.SetBold(false);
        const bool kelvin = Kelvin_Scale(k);
        // These ranges only give the empty axes a scale: 500 to 600 for a plot in kelvin, 0.0045
        // to 0.0055 for one that shows gain. Set_Up_Plots_After_Load replaces them for each kind
        // that has samples.
        draw_Value_Axis(k, kelvin ? 500.0f : 0.0045f, kelvin ? 600.0f : 0.0055f);
        draw_Time_Axis(k, kEmptyStart, kEmptyEnd);
    }
    GainZoom.SetEnabled(false);
}

void TInspCals::Common_Window(std::int32_t& start, std::int32_t& end) const {
    // The search starts from a reversed interval, so the first sample replaces both ends. The
    // result spans all three kinds and is not their overlap: gain times 100 to 300 and tipping
    // times 250 to 500 give 100 to 500. With no stored sample the pair stays reversed, start above
    // end.
    start = 2000000000;
    end = 0;
    const std::pair<const std::vector<std::int32_t>*, std::int32_t> kinds[] = {
        {&GainCalTime, GainStored}, {&NoiseCalTime, NoiseStored}, {&TipCalTime, TipStored}};
    // The stored count ends the loop, and the size test keeps the index inside a vector that holds
    // fewer entries than the count says.
    for (auto [times, stored] : kinds)
        for (std::int32_t i = 0; i < stored && static_cast<std::size_t>(i) < times->size(); ++i) {
            start = std::min(start, (*times)[static_cast<std::size_t>(i)]);
            end = std::max(end, (*times)[static_cast<std::size_t>(i)]);
        }
}

// Chooses the first value and time ranges of each plot and draws channel 0. The reload argument
// tells a change of log from the first drawing after the window is shown; the common time window
// is applied only on a reload with SyncDiagrams at 1.
void TInspCals::Set_Up_Plots_After_Load(bool reload) {
    std::int32_t commonStart = 0, commonEnd = 0;
    if (reload && SyncDiagrams == 1) Common_Window(commonStart, commonEnd);
    for (int k = 0; k < 3; ++k) {
        Plot_Binding p = Plot(k);
        // A kind without samples keeps the empty axes from Prepare_Plots, which both callers run
        // before the load. Its buttons are switched off, as there is nothing to zoom, mark or show
        // in another mode.
        if (*p.Count == 0) {
            p.Zoom->SetEnabled(false);
            p.MarkOn->SetEnabled(false);
            p.MarkOff->SetEnabled(false);
            if (k == NoisePlot)
                for (plat::Button* b : {&Button2, &Button1}) b->SetEnabled(false);
            if (k == TipPlot)
                for (plat::Button* b : {&Button4, &Button5, &Button3}) b->SetEnabled(false);
            continue;
        }
        p.Rec1CB->SetItemIndex(0);
        p.Rec2CB->SetItemIndex(0);
        p.ActChan->SetCaption(Sprintf("%6.3f GHz", static_cast<double>(ChanFreq[0])));
        float lo = 0, hi = 0, span = 0.001f, widen = 0;
        // The gain plot is treated as mode 0 without reading Mode, which is null for it.
        switch (k == GainPlot ? 0 : *p.Mode) {
            case 0:
                // A nearly flat gain series is widened in GainMin and GainMax themselves, not just
                // in the local copies: 0.005 to 0.005 becomes 0.00475 to 0.00525.
                if (k == GainPlot && std::fabs(GainMax[0] - GainMin[0]) < 0.001f) {
                    GainMin[0] -= 0.00025f;
                    GainMax[0] += 0.00025f;
                }
                lo = k == GainPlot ? GainMin[0] : k == NoisePlot ? NoiseGainMin[0] : TipGainMin[0];
                hi = k == GainPlot ? GainMax[0] : k == NoisePlot ? NoiseGainMax[0] : TipGainMax[0];
                break;
            case 1:
                lo = k == NoisePlot ? NoiseTsysMin[0] : TipTsysMin[0];
                hi = k == NoisePlot ? NoiseTsysMax[0] : TipTsysMax[0];
                span = 2.0f;
                widen = 5.0f;
                break;
            default:
                lo = TipTnoiseMin[0];
                hi = TipTnoiseMax[0];
                span = 2.0f;
                widen = 5.0f;
                break;
        }
        // Modes 1 and 2 get a margin of 5 on either side, so 400 to 420 becomes 395 to 425; in
        // mode 0 the margin is 0.
        lo -= widen;
        hi += widen;
        // Gives a narrow range some height. In mode 0 the limit is 0.001, so 0.0050 to 0.0052 is
        // only 0.0002 high and becomes 0.0045 to 0.0057.
        if (k != GainPlot && std::fabs(hi - lo) < span) {
            lo -= span / 2;
            hi += span / 2;
        }
        *p.AxisMin = lo;
        *p.AxisMax = hi;
        // A single calibration has the same first and last time, which would give an axis of no
        // length. It gets 100 seconds on either side: 5000 becomes 4900 to 5100.
        if (*p.TimeStart == *p.TimeEnd) {
            *p.TimeStart -= 100;
            *p.TimeEnd += 100;
        }
        *p.Channel = 0;
        // This comes after the widening above, so the common window replaces whatever range the
        // plot had for itself.
        if (reload && SyncDiagrams == 1) {
            *p.TimeStart = commonStart;
            *p.TimeEnd = commonEnd;
        }
        draw_Value_Axis(k, *p.AxisMin, *p.AxisMax);
        draw_Time_Axis(k, *p.TimeStart, *p.TimeEnd);
        draw_Series(k, 0);
        *p.ZoomDepth = 0;
        // Depth 0 is the full view, from which there is nothing to zoom out, so the button is off.
        // Entry 0 of the zoom lists records that full time window.
        p.Zoom->SetEnabled(false);
        (*p.ZoomStart)[0] = *p.TimeStart;
        (*p.ZoomEnd)[0] = *p.TimeEnd;
    }
}

void TInspCals::Show_Calibration_File(const std::string& name) {
    // The plots are cleared before the load, so a log that cannot be loaded leaves empty axes and
    // not the curves of the previous one.
    Prepare_Plots();
    if (Load_Calibration_File(name) == 0) return;
    Set_Up_Plots_After_Load(true);
}

void TInspCals::CalFilesChange() {
    const int i = CalFiles.ItemIndex();
    // A typed name that matches no item loads nothing.
    if (i < 0) return;
    const std::string name = CalFiles.Item(i);
    SetCaption(name);
    Show_Calibration_File(name);
}

void TInspCals::Button8Click() {
    SetCaption("CAL.LOG");
    Show_Calibration_File("CAL.LOG");
}

void TInspCals::Button6Click() {
    if (DisplayReady != 1) return;
    SyncDiagrams = SyncDiagrams == 1 ? 0 : 1;
    // The caption names what the next click will do, so switching the mode off offers to
    // synchronise again. The time windows stay as they are at that moment.
    if (SyncDiagrams == 0) {
        Button6.SetCaption(Chart_Text(kSynchronizeText, "Synchronize Diagrams"));
        return;
    }
    Button6.SetCaption(Chart_Text(kIndependentText, "Independent Diagrams"));
    std::int32_t start = 0, end = 0;
    Common_Window(start, end);
    // The work runs in separate passes over the plots: all time windows are set first, then
    // fit_Range is called for the value ranges, then the curves are drawn, and the axes come last.
    // Setting a new window also drops any zoom, so that entry 0 again matches what is shown.
    for (int k : {TipPlot, NoisePlot, GainPlot}) {
        Plot_Binding p = Plot(k);
        *p.TimeStart = start;
        *p.TimeEnd = end;
        *p.ZoomDepth = 0;
        p.Zoom->SetEnabled(false);
        (*p.ZoomStart)[0] = start;
        (*p.ZoomEnd)[0] = end;
    }
    for (int k : {TipPlot, NoisePlot, GainPlot}) {
        Plot_Binding p = Plot(k);
        // Each plot keeps its chosen channel here, unlike after a load, which goes back to channel
        // 0.
        fit_Range(k, *p.Channel, *p.AxisMin, *p.AxisMax);
    }
    for (int k : {TipPlot, NoisePlot, GainPlot}) draw_Series(k, *Plot(k).Channel);
    for (int k : {TipPlot, NoisePlot, GainPlot}) draw_Time_Axis(k, *Plot(k).TimeStart, *Plot(k).TimeEnd);
    for (int k : {TipPlot, NoisePlot, GainPlot}) draw_Value_Axis(k, *Plot(k).AxisMin, *Plot(k).AxisMax);
}

void TInspCals::BitBtn7Click() {
    Show_Help_Topic(kTitleText, "Inspect Calibration History",
                    "Inspecting_Automatic_Calibration_Results.rtf");
}
