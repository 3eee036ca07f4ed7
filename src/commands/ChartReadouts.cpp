// Taking the pointer read-outs of the main window's charts down again. Leave events alone do not
// do it: a read-out label under the pointer takes the pointer from its chart, and a pointer that
// leaves the window in one jump may bring none. So while any floating read-out is marked shown, a
// 50 ms timer compares the pointer's screen position with the plot area of each marked chart of
// the page in view and hides the read-out of every chart the pointer has left. The fixed value
// panels of the channel charts are emptied by the pointer moving over the free area around them.
//
// The chart and value-list pairs share this file: a double click on the chart shows the list of
// its plotted values in its place and takes the chart's read-out down with it; a double click on
// the list brings the chart back.
#include "commands/ChartReadouts.h"

#include <array>
#include <cstddef>

#include "platform/Controls.h"
#include "platform/PageControl.h"
#include "platform/Pointer.h"
#include "shell/Diagrams.h"
#include "shell/TForm1.h"

namespace {

// Margins of the plot areas, as the read-outs accept the pointer.
constexpr int Chart_Left = Diagrams::ChartLeft;
constexpr int Profile_Left = Diagrams::ProfileLeft;
constexpr int Time_Axis = Diagrams::ChartBottom;

// A chart whose read-out floats beside the pointer: its page, its CursorShown entry, its paint box
// (and the wind chart shown in its place instead), the margins of its plot area and its labels.
struct Readout_Chart {
    plat::TabSheet TForm1::*Page;
    int Entry;
    plat::PaintBox TForm1::*Chart;
    plat::PaintBox TForm1::*Instead;
    int Left, Bottom;
    plat::Label TForm1::*First;
    plat::Label TForm1::*Second;
};

// The stacked sensor charts carry no time axis except the lowest.
constexpr std::array<Readout_Chart, 33> Readout_Charts{{
    {&TForm1::TabSheet2, Diagrams::BLBSlot, &TForm1::BLBMonPB, nullptr, Chart_Left, Time_Axis,
     &TForm1::TBCursor, &TForm1::TBCursor2},
    {&TForm1::TabSheet2, Diagrams::IRTSlot, &TForm1::IRTMonPB, nullptr, Chart_Left, Time_Axis,
     &TForm1::TBCursor, &TForm1::TBCursor2},
    {&TForm1::TabSheet2, Diagrams::LineSlot, &TForm1::TBWin1PB, nullptr, Chart_Left, Time_Axis,
     &TForm1::TBCursor, &TForm1::TBCursor2},
    {&TForm1::TabSheet2, Diagrams::LineSlot + 1, &TForm1::TBWin2PB, nullptr, Chart_Left, Time_Axis,
     &TForm1::TBCursor, &TForm1::TBCursor2},
    {&TForm1::TabSheet2, Diagrams::LineSlot + 2, &TForm1::TBWin3PB, nullptr, Chart_Left, Time_Axis,
     &TForm1::TBCursor, &TForm1::TBCursor2},
    {&TForm1::TabSheet3, 1, &TForm1::IWVMonPB, nullptr, Chart_Left, Time_Axis, &TForm1::IWVCursor,
     &TForm1::IWVCursor2},
    {&TForm1::TabSheet3, 3, &TForm1::LWPMonPB, nullptr, Chart_Left, Time_Axis, &TForm1::LWPCursor,
     &TForm1::LWPCursor2},
    {&TForm1::TabSheet3, TForm1::MonitorCursorSlot, &TForm1::SENSMonPBA, &TForm1::WSMonPB, Chart_Left, 0,
     &TForm1::PCursor, &TForm1::PCursor2},
    {&TForm1::TabSheet3, TForm1::MonitorCursorSlot + 1, &TForm1::SENSMonPBB, &TForm1::WDMonPB, Chart_Left, 0,
     &TForm1::TempCursor, &TForm1::TempCursor2},
    {&TForm1::TabSheet3, TForm1::MonitorCursorSlot + 2, &TForm1::SENSMonPBC, nullptr, Chart_Left, Time_Axis,
     &TForm1::HCursor, &TForm1::HCursor2},
    {&TForm1::TabSheet3, Diagrams::ContourSlot, &TForm1::AHPB, nullptr, Chart_Left, Time_Axis,
     &TForm1::ACursor, &TForm1::ACursor2},
    {&TForm1::TabSheet3, Diagrams::ContourSlot + 1, &TForm1::TPPB, nullptr, Chart_Left, Time_Axis,
     &TForm1::ACursor, &TForm1::ACursor2},
    {&TForm1::TabSheet3, Diagrams::ContourSlot + 2, &TForm1::LPRPB, nullptr, Chart_Left, Time_Axis,
     &TForm1::ACursor, &TForm1::ACursor2},
    {&TForm1::TabSheet4, 0, &TForm1::IWVPB, nullptr, Chart_Left, Time_Axis, &TForm1::TSCursor,
     &TForm1::TSCursor2},
    {&TForm1::TabSheet4, 2, &TForm1::LWPPB, nullptr, Chart_Left, Time_Axis, &TForm1::TSCursor,
     &TForm1::TSCursor2},
    {&TForm1::TabSheet4, 4, &TForm1::CBHPB, nullptr, Chart_Left, Time_Axis, &TForm1::TSCursor,
     &TForm1::TSCursor2},
    {&TForm1::TabSheet4, TForm1::MainCursorSlot, &TForm1::SENSPBA, &TForm1::WSPB, Chart_Left, 0,
     &TForm1::TSCursor, &TForm1::TSCursor2},
    {&TForm1::TabSheet4, TForm1::MainCursorSlot + 1, &TForm1::SENSPBB, &TForm1::WDPB, Chart_Left, 0,
     &TForm1::TSCursor, &TForm1::TSCursor2},
    {&TForm1::TabSheet4, TForm1::MainCursorSlot + 2, &TForm1::SENSPBC, nullptr, Chart_Left, Time_Axis,
     &TForm1::TSCursor, &TForm1::TSCursor2},
    {&TForm1::TabSheet5, Diagrams::ProfileSlot, &TForm1::TPBMonPB, nullptr, Profile_Left, Time_Axis,
     &TForm1::ProfCursor, &TForm1::ProfCursor2},
    {&TForm1::TabSheet5, Diagrams::ProfileSlot + 1, &TForm1::TPMonPB, nullptr, Profile_Left, Time_Axis,
     &TForm1::ProfCursor, &TForm1::ProfCursor2},
    {&TForm1::TabSheet5, Diagrams::ProfileSlot + 2, &TForm1::TPCompPB, nullptr, Profile_Left, Time_Axis,
     &TForm1::ProfCursor, &TForm1::ProfCursor2},
    {&TForm1::TabSheet5, Diagrams::ProfileSlot + 3, &TForm1::HPMonPB, nullptr, Profile_Left, Time_Axis,
     &TForm1::ProfCursor, &TForm1::ProfCursor2},
    {&TForm1::TabSheet5, Diagrams::ProfileSlot + 4, &TForm1::RHPMonPB, nullptr, Profile_Left, Time_Axis,
     &TForm1::ProfCursor, &TForm1::ProfCursor2},
    {&TForm1::TabSheet5, Diagrams::ProfileSlot + 5, &TForm1::LPRMonPB, nullptr, Profile_Left, Time_Axis,
     &TForm1::ProfCursor, &TForm1::ProfCursor2},
    {&TForm1::SkewTab, TForm1::SkewCursorSlot, &TForm1::SkewPB, nullptr, 0, 0, &TForm1::SkewCursor,
     &TForm1::SkewCursor2},
    {&TForm1::TabSheet7, Diagrams::AttenuationSpectrumSlot, &TForm1::ATNPB, nullptr, Chart_Left, Time_Axis,
     &TForm1::ATSCursor, &TForm1::ATSCursor2},
    // The sky maps read out over their whole box, the Hovmoeller diagrams right of their time axis
    // and above their azimuth axis.
    {&TForm1::TabSheet6, TForm1::MapsCursorSlot, &TForm1::IWV2DPB, nullptr, 0, 0, &TForm1::MapsCursor,
     &TForm1::MapsCursor},
    {&TForm1::TabSheet6, TForm1::MapsCursorSlot + 1, &TForm1::LWP2DPB, nullptr, 0, 0, &TForm1::MapsCursor,
     &TForm1::MapsCursor},
    {&TForm1::TabSheet6, TForm1::MapsCursorSlot + 2, &TForm1::IRT2DPB, nullptr, 0, 0, &TForm1::MapsCursor,
     &TForm1::MapsCursor},
    {&TForm1::TabSheet6, TForm1::MapsCursorSlot + 3, &TForm1::IWVHvPB, nullptr, 25, 20, &TForm1::MapsCursor,
     &TForm1::MapsCursor},
    {&TForm1::TabSheet6, TForm1::MapsCursorSlot + 4, &TForm1::LWPHvPB, nullptr, 25, 20, &TForm1::MapsCursor,
     &TForm1::MapsCursor},
    {&TForm1::TabSheet6, TForm1::MapsCursorSlot + 5, &TForm1::IRTHvPB, nullptr, 25, 20, &TForm1::MapsCursor,
     &TForm1::MapsCursor},
}};

// Whether the pointer is over the chart's plot area; its edges belong to it.
bool Pointer_Over_Plot(TForm1& f, const Readout_Chart& c, plat::Point p) {
    const plat::PaintBox* chart = &(f.*c.Chart);
    if (c.Instead && !chart->Visible()) chart = &(f.*c.Instead);
    const plat::Point o = plat::ScreenOrigin(*chart);
    const int left = o.X + c.Left, right = o.X + chart->Width() - 1;
    const int top = o.Y, bottom = o.Y + chart->Height() - c.Bottom - 1;
    return p.X >= left && p.X <= right && p.Y >= top && p.Y <= bottom;
}

void Hide_Pair(plat::Label& first, plat::Label& second) {
    first.Hide();
    first.Repaint();
    second.Hide();
    second.Repaint();
}

// A chart and the list of its plotted values at the same place.
struct Value_List_Pair {
    plat::PaintBox TForm1::*Chart;
    plat::Memo TForm1::*List;
    int Entry;
    plat::Label TForm1::*First;
    plat::Label TForm1::*Second;
};

constexpr std::array<Value_List_Pair, 10> Value_Lists{{
    {&TForm1::TBWin1PB, &TForm1::RichTBW1, Diagrams::LineSlot, &TForm1::TBCursor, &TForm1::TBCursor2},
    {&TForm1::TBWin2PB, &TForm1::RichTBW2, Diagrams::LineSlot + 1, &TForm1::TBCursor, &TForm1::TBCursor2},
    {&TForm1::TBWin3PB, &TForm1::RichTBW3, Diagrams::LineSlot + 2, &TForm1::TBCursor, &TForm1::TBCursor2},
    {&TForm1::BLBMonPB, &TForm1::RichBLB, Diagrams::BLBSlot, &TForm1::TBCursor, &TForm1::TBCursor2},
    {&TForm1::TPBMonPB, &TForm1::RichTPBMon, Diagrams::ProfileSlot, &TForm1::ProfCursor,
     &TForm1::ProfCursor2},
    {&TForm1::TPMonPB, &TForm1::RichTPMon, Diagrams::ProfileSlot + 1, &TForm1::ProfCursor,
     &TForm1::ProfCursor2},
    {&TForm1::TPCompPB, &TForm1::RichTComp, Diagrams::ProfileSlot + 2, &TForm1::ProfCursor,
     &TForm1::ProfCursor2},
    {&TForm1::HPMonPB, &TForm1::RichHPMon, Diagrams::ProfileSlot + 3, &TForm1::ProfCursor,
     &TForm1::ProfCursor2},
    {&TForm1::RHPMonPB, &TForm1::RichRHPMon, Diagrams::ProfileSlot + 4, &TForm1::ProfCursor,
     &TForm1::ProfCursor2},
    {&TForm1::LPRMonPB, &TForm1::RichLPRMon, Diagrams::ProfileSlot + 5, &TForm1::ProfCursor,
     &TForm1::ProfCursor2},
}};

// The pointer has run onto a floating read-out: the label steps 3 pixels right of and below it.
void Step_Aside(plat::Label& label, int x, int y) {
    label.SetTop(label.Top() + y + 3);
    label.SetLeft(label.Left() + x + 3);
    label.Repaint();
}

}  // namespace

void TForm1::ClearCursorTimer() {
    const plat::Point p = plat::PointerPos();
    const plat::TabSheet* page = MainRegister.ActivePage();
    for (const Readout_Chart& c : Readout_Charts) {
        std::int32_t& shown = CursorShown[static_cast<std::size_t>(c.Entry)];
        if (!shown || page != &(this->*c.Page) || Pointer_Over_Plot(*this, c, p)) continue;
        Hide_Pair(this->*c.First, this->*c.Second);
        shown = 0;
        --CursorCount;
    }
    if (CursorCount <= 0) {
        CursorCount = 0;
        ClearCursor.SetEnabled(false);
    }
}

void Show_Value_List(TForm1& f, int pair) {
    const Value_List_Pair& v = Value_Lists[static_cast<std::size_t>(pair)];
    (f.*v.Chart).Hide();
    f.ClearCursor.SetEnabled(false);
    Hide_Pair(f.*v.First, f.*v.Second);
    std::int32_t& shown = f.CursorShown[static_cast<std::size_t>(v.Entry)];
    if (shown) {
        shown = 0;
        --f.CursorCount;
    }
    (f.*v.List).Show();
}

void Show_Chart(TForm1& f, int pair) {
    const Value_List_Pair& v = Value_Lists[static_cast<std::size_t>(pair)];
    (f.*v.List).Hide();
    (f.*v.Chart).Show();
}

void Wire_Chart_Readouts(TForm1& f) {
    // Moving over the free area around the channel charts empties their value panels.
    const auto clearChannels = [&f](bool attenuation) {
        for (const auto& l : attenuation ? f.ATNChannelCursor : f.BRTChannelCursor) l->SetCaption("");
        (attenuation ? f.ACurTime : f.CurTime).SetCaption("");
    };
    f.TiSeGB.OnMouseMove = [clearChannels](plat::ShiftState, int, int) { clearChannels(false); };
    f.TabSheet2.OnMouseMove = [clearChannels](plat::ShiftState, int, int) { clearChannels(false); };
    f.ATNTiSeGB.OnMouseMove = [clearChannels](plat::ShiftState, int, int) { clearChannels(true); };

    for (plat::Label* l : {&f.TBCursor, &f.IWVCursor, &f.LWPCursor, &f.PCursor, &f.TempCursor, &f.HCursor,
                           &f.ACursor, &f.TSCursor, &f.ProfCursor, &f.ATSCursor})
        l->OnMouseMove = [l](plat::ShiftState, int x, int y) { Step_Aside(*l, x, y); };

    for (int pair = 0; pair < static_cast<int>(Value_Lists.size()); ++pair) {
        const Value_List_Pair& v = Value_Lists[static_cast<std::size_t>(pair)];
        (f.*v.Chart).OnDblClick = [&f, pair] { Show_Value_List(f, pair); };
        (f.*v.List).OnDblClick = [&f, pair] { Show_Chart(f, pair); };
    }
}
