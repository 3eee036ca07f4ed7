/*
 * Loads a stability file, evaluates it and shows one channel as two log-log plots. Data and Result
 * hold the file and its evaluation; every change of channel or deviation type redraws from them
 * without reading or evaluating again. Drawing goes into two hidden pictures, which the paint
 * boxes merely copy, so the pictures must be sized before a plot is drawn and the boxes
 * invalidated after it. The channel box supplies the index for all result lists, and
 * plotted_channel_ remembers it in case the box is refilled.
 */
#include "viewers/charts/TAllan.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/LayoutWords.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "live/charts/ChartFrame.h"
#include "platform/OpenDialog.h"
#include "shell/TForm1.h"
#include "viewers/charts/LogLogPlot.h"

// Starts null, and the constructor does not set it; that is left to whoever creates the window.
TAllan* Allan = nullptr;

namespace {

constexpr int Plot_W = 427, Plot_H = 350;

// The empty plots: the axes of the start ranges (decades -4 .. 0 of deviation over 1 .. 10^4 s,
// 1 .. 5 of power over 10^-4 .. 0.5 Hz), no values.
void Empty_Plot(plat::Image& image, bool deviation, double x) {
    // The canvas may be refused, in which case the picture stays as it was; once obtained, it must
    // be unlocked again. The x passed in is the longest averaging time for the deviation plot but
    // the lowest frequency for the spectrum.
    plat::Canvas* c = Try_Canvas(image);
    if (!c) return;
    if (deviation)
        allan::Draw_Deviation_Plot(*c, "log(ADEV) [K]", std::vector<double>{1.0, x}, std::vector<float>{});
    else
        allan::Draw_Spectrum_Plot(*c, std::vector<float>{static_cast<float>(x), 0.5f}, std::vector<float>{});
    c->Unlock();
}

}  // namespace

std::vector<std::string> allan::Channel_Items(const std::vector<float>& frequencies) {
    std::vector<std::string> items;
    // Gives "22.24 GHz" for 22.24. Channels are chosen by index, so two that round to the same
    // text stay distinct.
    for (float f : frequencies) items.push_back(Sprintf("%-.2f GHz", static_cast<double>(f)));
    return items;
}

TAllan::TAllan() {
    SetCaption(Program_Text(layout_word::Allan_Title));
    SetClientSize(931, 525);
    DevGB.SetBounds(8, 4, Plot_W + 10, Plot_H + 22);
    PwSpGB.SetBounds(8 + Plot_W + 16, 4, Plot_W + 10, Plot_H + 22);
    for (auto [box, hidden] : {std::pair{&AllenPB, &AllenHidden}, std::pair{&PwSpPB, &PwSpHidden}}) {
        box->SetBounds(5, 16, Plot_W, Plot_H);
        hidden->SetVisible(false);
        // Captures copies of the two pointers, since the loop variables are gone by the time the
        // box paints.
        box->OnPaint = [box = box, hidden = hidden] {
            box->Show_Picture(hidden->Picture(), {0, 0, box->Width(), box->Height()});
        };
    }
    DiagGB.SetBounds(8, Plot_H + 30, 915, 84);
    AllenLoadBut.SetBounds(8, 18, 110, 24);
    AllenFn.SetBounds(124, 18, 250, 22);
    AllenRadName.SetBounds(380, 18, 170, 22);
    AllenDT.SetBounds(556, 18, 160, 22);
    AllenTotSamp.SetBounds(722, 18, 80, 22);
    AllanTarg.SetBounds(808, 18, 98, 22);
    AllDev.SetBounds(8, 52, 100, 20);
    StdDev.SetBounds(112, 52, 110, 20);
    AllanFreqs.SetBounds(230, 50, 140, 22);
    AllDev.SetChecked(true);
    // Nothing can be chosen until a file has been loaded; Display_Allan_Variance_From_File enables
    // these three.
    for (plat::Control* c : {static_cast<plat::Control*>(&AllanFreqs), static_cast<plat::Control*>(&AllDev),
                             static_cast<plat::Control*>(&StdDev)})
        c->SetEnabled(false);
    Place_Run_Controls();
    AllenStatus.SetBounds(52, 493, 780, 24);
    CloseBut.SetBounds(851, 493, 70, 24);
    CloseBut.SetCancel(true);
    CloseBut.OnClick = [this] { Close(); };
    // The handlers are attached after the start values are set, so the settings above cannot set
    // off a drawing.
    AllenLoadBut.OnClick = [this] { AllenLoadButClick(); };
    AllDev.OnClick = [this] { Draw_Diagrams(); };
    StdDev.OnClick = [this] { Draw_Diagrams(); };
    AllanFreqs.OnChange = [this] { Draw_Diagrams(); };
}

bool TAllan::Plots_Made() const {
    // One picture answers for both, because Draw_Empty_Plots sizes them together.
    return !AllenHidden.Picture()->Image().Empty();
}

void TAllan::Draw_Empty_Plots() {
    // The plots' pictures are made at their first drawing (the window's first show, or a file
    // loaded before it): a run that never opens the window keeps no picture of it.
    if (!Plots_Made())
        for (plat::Image* hidden : {&AllenHidden, &PwSpHidden}) Size_Hidden(*hidden, Plot_W, Plot_H);
    Empty_Plot(AllenHidden, true, TimeRange);
    Empty_Plot(PwSpHidden, false, FrequencyLow);
    AllenPB.Invalidate();
    PwSpPB.Invalidate();
}

// A plot not made yet takes its axes when it is first drawn.
void TAllan::Redraw_Made_Plots() {
    if (Plots_Made()) Draw_Empty_Plots();
}

void TAllan::Draw_Time_Axis(float range) {
    TimeRange = range;
    Redraw_Made_Plots();
}

void TAllan::Draw_ADEV_Axis(float upper, float lower) {
    ADEVRange[0] = upper, ADEVRange[1] = lower;
    Redraw_Made_Plots();
}

void TAllan::Draw_Frequency_Axis(float lower) {
    FrequencyLow = lower;
    Redraw_Made_Plots();
}

void TAllan::Draw_PSD_Axis(float upper, float lower) {
    PSDRange[0] = upper, PSDRange[1] = lower;
    Redraw_Made_Plots();
}

// Returns false before any member but the status text is touched, so the previous file stays on
// display.
bool TAllan::Display_Allan_Variance_From_File(const std::string& path) {
    // Read into a local first: a refused file may not leave Data half filled or out of step with
    // Result.
    allan::Aln_Data d;
    std::string why;
    if (!allan::Read_Aln(path, d, why)) {
        AllenStatus.SetCaption(Program_Text(layout_word::File_Refused) + why);
        return false;
    }
    Data = std::move(d);
    Result = allan::Evaluate(Data);
    AllenTotSamp.SetCaption(Sprintf("%d", Data.Records()));
    AllanFreqs.SetItems(allan::Channel_Items(Data.Frequencies));
    // Selected only after the new list is in, so that the index refers to this file's channels;
    // the drawing at the end reads it.
    AllanFreqs.SetItemIndex(0);
    for (plat::Control* c : {static_cast<plat::Control*>(&AllanFreqs), static_cast<plat::Control*>(&AllDev),
                             static_cast<plat::Control*>(&StdDev)})
        c->SetEnabled(true);
    AllanTarg.SetCaption(Program_Text(Data.Target != 0 ? layout_word::External_LN2 : layout_word::Internal));
    AllenRadName.SetCaption(Data.Name);
    int year, month, day, hour, minute, second;
    // The start time is that of the first record, so Data must hold at least one here.
    TForm1::Sec2001_to_DateTime(Data.Times.front(), year, month, day, hour, minute, second);
    AllenDT.SetCaption(Sprintf("%02d:%02d:%02d  %02d.%02d.%04d", hour, minute, second, day, month, year));
    if (Result.Spacing_Varies)
        AllenStatus.SetCaption(
            With_Value(Program_Text(layout_word::Records_Apart), Sprintf("%g", Result.Spacing)));
    // Said last: a deviation of TB - load that is none matters more than approximate times.
    if (Result.Records_Without_Load > 0)
        AllenStatus.SetCaption(With_Value(
            With_Value(Program_Text(layout_word::Allan_No_Load), std::to_string(Result.Records_Without_Load)),
            std::to_string(Data.Records())));
    Draw_Diagrams();
    return true;
}

// Puts the file's channel list and the plotted selection back if the box has come to show
// something else, and leaves a box that already agrees alone.
void TAllan::Show_Plotted_Channel() {
    if (!Shows_File()) return;
    const std::vector<std::string> channels = allan::Channel_Items(Data.Frequencies);
    if (AllanFreqs.Items() != channels) AllanFreqs.SetItems(channels);
    // The plotted channel is -1 until the first drawing and may come from an earlier file with
    // more channels, hence both bounds.
    if (plotted_channel_ >= 0 && plotted_channel_ < static_cast<int>(channels.size()) &&
        AllanFreqs.ItemIndex() != plotted_channel_)
        AllanFreqs.SetItemIndex(plotted_channel_);
}

void TAllan::Show_File_Name(const std::string& name) {
    Allan_File_Name = name;
    SetCaption(Program_Text(layout_word::Allan_Title) + "   <" + name + ">");
    AllenFn.SetCaption(name);
}

void TAllan::Draw_Diagrams() {
    const bool allanDev = AllDev.Checked();
    // Set ahead of the checks below, so the heading follows the radio buttons even when there is
    // nothing to plot.
    DevGB.SetCaption(Program_Text(allanDev ? layout_word::Allan_Deviation : layout_word::Standard_Deviation));
    const int c = AllanFreqs.ItemIndex();
    // The list may hold more entries than the file has channels (before a file is loaded).
    if (c < 0 || c >= static_cast<int>(Result.ADEV.size())) return;
    // The bound was tested on ADEV alone but j also indexes STD and PSD, so the evaluation must
    // give all three one entry per channel.
    const auto j = static_cast<std::size_t>(c);
    plotted_channel_ = c;
    // A file can be loaded before the window was ever shown; the pictures need their size before a
    // canvas is asked for.
    if (!Plots_Made()) Draw_Empty_Plots();
    std::vector<double> tau;
    // One averaging time per evaluated length, in the same order as the deviations, which are
    // paired with them by position.
    for (std::size_t q = 0; q < Result.Lengths.size(); ++q) tau.push_back(Result.Tau(q));
    if (plat::Canvas* cv = Try_Canvas(AllenHidden)) {
        allan::Draw_Deviation_Plot(*cv, allanDev ? "log(ADEV) [K]" : "log(STD) [K]", tau,
                                   allanDev ? Result.ADEV[j] : Result.STD[j]);
        cv->Unlock();
    }
    if (plat::Canvas* cv = Try_Canvas(PwSpHidden)) {
        allan::Draw_Spectrum_Plot(*cv, Result.Group_Frequency, Result.PSD[j]);
        cv->Unlock();
    }
    AllenPB.Invalidate();
    PwSpPB.Invalidate();
}

void TAllan::AllenLoadButClick() {
    plat::OpenDialog dialog;
    dialog.Title = Program_Text(layout_word::Allan_Select_File);
    dialog.InitialDir = Form1 ? Form1->DataDir : "";
    dialog.Filter = "Allan Data File (*.ALN)|*.ALN";
    if (!dialog.Execute()) return;
    const std::string& path = dialog.FileName;
    const std::size_t slash = path.find_last_of("/\\");
    // Keeps what follows the last slash of either kind, or the whole path if there is none:
    // "data/RUN1.ALN" becomes "RUN1.ALN". At most 300 characters are kept.
    const std::string name = (slash == std::string::npos ? path : path.substr(slash + 1)).substr(0, 300);
    // The name is shown only after success, so a refused file leaves the old name beside the old
    // plots.
    if (!Display_Allan_Variance_From_File(path)) return;
    Show_File_Name(name);
    // The loading itself may have put a remark on record spacing or missing load values in the
    // status; the plain message must not overwrite it.
    if (!Result.Spacing_Varies && Result.Records_Without_Load == 0)
        AllenStatus.SetCaption(Program_Text(layout_word::Allan_Loaded));
}
