// The main window's way to the shell's own windows and services: the commands that open the
// concatenation, size, web page and local-settings windows, the event status list, the
// sub-version caption and the language choice, the help buttons, the blinking Continue button,
// and the read-outs that follow the mouse pointer over the monitor diagrams. The keys of the
// commands are bound in one place, the action list of the menus.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/LayoutWords.h"
#include "commands/ChartReadouts.h"
#include "files/windows/TConcatFil.h"
#include "live/products/ATNChart.h"
#include "live/products/CBHChart.h"
#include "live/products/IWVChart.h"
#include "live/products/LWPChart.h"
#include "live/products/STAChart.h"
#include "live/profiles/HPCMonitor.h"
#include "live/profiles/LPRMonitor.h"
#include "live/profiles/RHPWindow.h"
#include "live/profiles/TPBMonitor.h"
#include "live/profiles/TPCMonitor.h"
#include "live/radiometric/BLBChart.h"
#include "live/radiometric/BRTChart.h"
#include "live/radiometric/IRTChart.h"
#include "live/radiometric/METChart.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/LPRWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "products/retrieved/STAWindow.h"
#include "shell/ActiveButton.h"
#include "shell/Diagrams.h"
#include "shell/TAppSize.h"
#include "shell/TForm1.h"
#include "shell/TLocSet.h"
#include "shell/TYesNoDialog.h"
#include "viewers/profiles24/Profiles24.h"

namespace {

// A diagram whose pointer position a read-out turns into values.
struct ReadoutDiagram {
    plat::Control* box;
    std::function<void(int x, int y)> show;
};

}  // namespace

void TForm1::Wire_Shell_Commands() {
    Wire_Window_Commands();
    ConcatFiles.OnExecute = [this] { ConcatFilesExecute(); };
    ScreenSize.OnExecute = [this] { ScreenSizeExecute(); };
    InterSite.OnExecute = [this] { InterSiteExecute(); };
    LocalSettings.OnExecute = [this] { LocalSettingsExecute(); };
    ListEventStatus.OnExecute = [this] { ListEventStatusExecute(); };
    ToggleSubVers.OnExecute = [this] { ToggleSubVersExecute(); };
    // A language choice reads that language's translation file.
    const std::pair<plat::Action*, std::int32_t> languages[] = {
        {&Lang_English, 0}, {&Lang_German, 1},  {&Lang_Chinese, 2}, {&Lang_French, 3},
        {&Lang_Spanish, 4}, {&Lang_Italian, 5}, {&Lang_Korean, 6}};
    for (const auto& [action, index] : languages)
        action->OnExecute = [this, index = index] {
            Language = index;
            Language_File_Parser();
        };
    // The form sees the keys before its controls do, so that a shortcut works wherever the
    // focus is.
    SetKeyPreview(true);
    OnKeyDown = [this](int& key, plat::ShiftState shift) {
        if (Run_Shortcut(key, shift)) key = 0;
    };

    Blink.OnTimer = [this] { BlinkTimer(); };
    ClearCursor.OnTimer = [this] { ClearCursorTimer(); };
    Wire_Met_Controls();
    Wire_Thermodynamic_Diagram();
    // The boundary-layer monitor's unit button steps the unit of all three temperature monitors.
    ButTPBMonPr.SetHint("change temperature unit");
    ButTPBMonPr.OnClick = [] { TPCMonitor.change_Temperature_Unit(); };

    ButDiagVert.SetBounds(MRadiometerStatus.Width() - 30, 0, 22, 22);
    ButDiagVert.OnClick = [this] { ButDiagVertClick(); };
    // On the title line of the host configuration, as the status group's help button.
    BitBtn1.SetBounds(366, 0, 22, 22);
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    InfoHKD.SetBounds(8, 18, 22, 22);
    InfoHKD.OnClick = [this] { InfoHKDClick(); };
    for (plat::Button* help : {&ButDiagVert, &BitBtn1, &InfoHKD}) help->SetHint(TextTable[layout_word::Help]);

    plat::Label* const floating[] = {&ProfCursor, &ProfCursor2, &TBCursor,  &TBCursor2, &ACursor,
                                     &ACursor2,   &TSCursor,    &TSCursor2, &PCursor,   &PCursor2,
                                     &TempCursor, &TempCursor2, &HCursor,   &HCursor2};
    for (plat::Label* l : {&CurTime, &ACurTime}) l->Hide();
    for (plat::Label* l : floating) {
        l->Hide();
        l->SetColor(plat::colors::Yellow);
        l->BringToFront();
    }
    CurTime.SetBounds(4, 2, 60, 14);
    ACurTime.SetBounds(4, 2, 60, 14);

    Wire_Chart_Readouts(*this);

    // The read-outs use the controls of the program's main window only (a second main window
    // made by a second instance check leaves them alone).
    if (Form1 && Form1 != this) return;
    DiagramReadoutBindings& b = DiagramBindings;
    b.ProfCursor = &ProfCursor;
    MapsCursor.Hide();
    MapsCursor.SetColor(plat::colors::Yellow);
    MapsPage.Wire(*this);
    b.ProfCursor2 = &ProfCursor2;
    b.TBCursor = &TBCursor;
    b.TBCursor2 = &TBCursor2;
    b.ACursor = &ACursor;
    b.ACursor2 = &ACursor2;
    b.ChannelTime = {&ACurTime, &CurTime};
    b.ProfileTempUnit = [] { return TPCMonitor.TempUnit; };
    b.ShowOpticalDepth = [] { return ATNChart.ShowOpticalDepth != 0; };
    // The channel charts' axes: kind 0 the attenuation page, 1 the "BTs" page.
    b.ChannelAxes = [](int kind, int channel) {
        const auto c = static_cast<std::size_t>(std::clamp(channel, 0, 27));
        if (kind == 0)
            return DiagramAxes{
                static_cast<double>(ATNChart.WindowStart), static_cast<double>(ATNChart.WindowEnd),
                static_cast<double>(ATNChart.ValueMin[c]), static_cast<double>(ATNChart.ValueMax[c])};
        return DiagramAxes{static_cast<double>(BRTChart.WinStart), static_cast<double>(BRTChart.WinEnd),
                           static_cast<double>(BRTChart.PanelMin[c]),
                           static_cast<double>(BRTChart.PanelMax[c])};
    };
    b.AttenuationSpectrumBox = &ATNPB;
    b.ATSCursor = &ATSCursor;
    b.ATSCursor2 = &ATSCursor2;
    b.AttenuationSpectrumAxes = [this] {
        constexpr std::size_t kAttenuationWindow = 3;
        const double top = std::atof(ATNYMax.Text().c_str());
        return DiagramAxes{static_cast<double>(BRTChart.SpecFreqMin[kAttenuationWindow]),
                           static_cast<double>(BRTChart.SpecFreqMax[kAttenuationWindow]), 0,
                           top > 0 ? top : 10.0};
    };
    // The spectrum windows: frequency (GHz) across, brightness temperature (K) up.
    b.LineAxes = [](int w) {
        const auto i = static_cast<std::size_t>(std::clamp(w, 0, 2));
        return DiagramAxes{
            static_cast<double>(BRTChart.SpecFreqMin[i]), static_cast<double>(BRTChart.SpecFreqMax[i]),
            static_cast<double>(BRTChart.SpecTBMin[i]), static_cast<double>(BRTChart.SpecTBMax[i])};
    };
    // The profile monitors: the value across, the height up, as each monitor drew them last.
    b.ProfileAxes = [](int d) {
        const auto axes = [](auto lo, auto hi, std::int32_t bottom, std::int32_t top) {
            // An empty height range is drawn as 0 .. 10000 m.
            if (top <= bottom) bottom = 0, top = 10000;
            return DiagramAxes{static_cast<double>(lo), static_cast<double>(hi), static_cast<double>(bottom),
                               static_cast<double>(top)};
        };
        switch (d) {
            case 0:
                return axes(TPBMonitor.TAxisMin, TPBMonitor.TAxisMax, TPBMonitor.HAxisMin,
                            TPBMonitor.HAxisMax);
            case 1:
                return axes(TPCMonitor.TAxisMin, TPCMonitor.TAxisMax, TPCMonitor.HAxisMin,
                            TPCMonitor.HAxisMax);
            case 2:
                return axes(TPCMonitor.CmpTAxisMin, TPCMonitor.CmpTAxisMax, TPCMonitor.CmpHAxisMin,
                            TPCMonitor.CmpHAxisMax);
            case 3:
                return axes(0.0f, HPCMonitor.AHAxisMax, HPCMonitor.HAxisMin, HPCMonitor.HAxisMax);
            case 4:
                return axes(0.0f, RHPWin.VAxisMax, RHPWin.HAxisMin, RHPWin.HAxisMax);
            default:
                return axes(0.0f, LPRMonitor.ValueAxisMax, LPRMonitor.HAxisMin, LPRMonitor.HAxisMax);
        }
    };
    b.ContourAxes = [](int p) {
        const Profiles24& w = Profiles24Win;
        const auto i = static_cast<std::size_t>(p);
        return DiagramAxes{static_cast<double>(w.TimeStart[i]), static_cast<double>(w.TimeEnd[i]),
                           static_cast<double>(w.HeightMin[i]), static_cast<double>(w.HeightMax[i])};
    };

    std::vector<ReadoutDiagram> diagrams;
    plat::PaintBox* const profiles[] = {&TPBMonPB, &TPMonPB, &TPCompPB, &HPMonPB, &RHPMonPB, &LPRMonPB};
    for (int d = 0; d < 6; ++d)
        diagrams.push_back({profiles[d], [d](int x, int y) { DiagramsObj.show_Profile_Cursor(x, y, d); }});
    plat::PaintBox* const lines[] = {&TBWin1PB, &TBWin2PB, &TBWin3PB};
    for (int w = 0; w < 3; ++w)
        diagrams.push_back({lines[w], [w](int x, int y) { DiagramsObj.show_Line_Profile_Cursor(x, y, w); }});
    plat::PaintBox* const contours[] = {&AHPB, &TPPB, &LPRPB};
    for (int p = 0; p < 3; ++p)
        diagrams.push_back({contours[p], [p](int x, int y) { DiagramsObj.show_Contour_Cursor(x, y, p); }});
    // The surface-sensor charts; a wind chart takes the read-out entry of the place it shares.
    const std::array<plat::PaintBox*, 5> metMain{&SENSPBA, &SENSPBB, &SENSPBC, &WSPB, &WDPB};
    const std::array<plat::PaintBox*, 5> metMonitor{&SENSMonPBA, &SENSMonPBB, &SENSMonPBC, &WSMonPB,
                                                    &WDMonPB};
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        diagrams.push_back({metMain[k], [i](int x, int y) { METChart.show_cursor_value(i, x, y); }});
        diagrams.push_back(
            {metMonitor[k], [i](int x, int y) { METChart.show_monitor_cursor_value(i, x, y); }});
    }
    diagrams.push_back({&BLBMonPB, [](int x, int y) { BLBChart.show_cursor_value(x, y); }});
    diagrams.push_back({&IRTMonPB, [](int x, int y) { IRTChart.show_cursor_value(x, y); }});
    // The IWV and LWP charts and their 24-hour strips.
    diagrams.push_back({&IWVPB, [](int x, int y) { IWVChart.show_cursor_value(x, y); }});
    diagrams.push_back({&IWVMonPB, [](int x, int y) { IWVChart.show_monitor_cursor_value(x, y); }});
    diagrams.push_back({&LWPPB, [](int x, int y) { LWPChart.show_cursor_value(x, y); }});
    diagrams.push_back({&LWPMonPB, [](int x, int y) { LWPChart.show_monitor_cursor_value(x, y); }});
    Wire_Scalar_Chart_Controls(*this);
    Wire_STA_Controls(*this);
    diagrams.push_back({&CBHPB, [](int x, int y) { CBHChart.show_cursor_value(x, y); }});
    Wire_CBH_Chart_Controls(*this);
    Wire_TPC_Monitor_Controls(*this);
    Wire_TPB_Monitor_Controls(*this);
    for (int c = 0; c < ChannelPanels; ++c) {
        const auto k = static_cast<std::size_t>(c);
        diagrams.push_back(
            {BRTChannelPB[k].get(), [c](int x, int y) { DiagramsObj.show_Channel_Cursor(x, y, c, 1); }});
        diagrams.push_back(
            {ATNChannelPB[k].get(), [c](int x, int y) { DiagramsObj.show_Channel_Cursor(x, y, c, 0); }});
    }
    diagrams.push_back({&ATNPB, [](int x, int y) { ATNChart.show_cursor_value(x, y); }});
    for (const ReadoutDiagram& d : diagrams)
        d.box->OnMouseMove = [d](plat::ShiftState, int x, int y) { d.show(x, y); };
}

void TForm1::ConcatFilesExecute() {
    if (ConcatFil) ConcatFil->ShowForm();
}

void TForm1::Wire_Met_Controls() {
    const std::pair<plat::Button*, int> hours[] = {{&SENS24, 24}, {&SENS12, 12}, {&SENS6, 6}, {&SENS3, 3}};
    for (const auto& [button, h] : hours)
        button->OnClick = [this, h = h] {
            METChart.set_time_range(h);
            Mark_Active_Button({{&SENS24, 24}, {&SENS12, 12}, {&SENS6, 6}, {&SENS3, 3}}, h);
        };
    Mark_Active_Button({{&SENS24, 24}, {&SENS12, 12}, {&SENS6, 6}, {&SENS3, 3}}, 24);
    METReset.OnClick = [this] { METResetClick(); };
    TogWindBut.OnClick = [this] { TogWindButClick(); };
    Tog24WindBut.OnClick = [this] { Tog24WindButClick(); };
    Temp_Unit.OnClick = [] { METChart.change_temperature_unit(0); };
}

void TForm1::METResetClick() {
    if (!YesNoDialog || !YesNoDialog->decide(TextTable[675])) return;
    METChart.reset_monitor();
}

void TForm1::TogWindButClick() {
    METChart.toggle_wind_display(METChart.WindDisplay == 1 ? 2 : 1);
}

void TForm1::Tog24WindButClick() {
    METChart.toggle_monitor_wind_display(METChart.WindDisplay24 == 1 ? 2 : 1);
}

// The one way a shortcut runs its action: the menus only show the shortcuts, so that an action
// in several menus still runs once.
bool TForm1::Run_Shortcut(int key, const plat::ShiftState& shift) {
    return ActionList1.IsShortCut(key, shift);
}
