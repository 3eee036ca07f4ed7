// The main window's commands that open the program's other windows. Every window is created at
// start and kept hidden, so a command only shows it (a visible one comes up again); a few check
// something first: the file transfer needs a link, the calibration history a calibration log,
// a list conversion waits for the running one, and the absolute calibration stops the
// detector-voltage monitoring.
#include <string>

#include "calibration/TAbsCal.h"
#include "calibration/TAbsCalHis.h"
#include "calibration/TFrequencyShift.h"
#include "calibration/TInspCals.h"
#include "diagnostics/TAzimuthAdjustment.h"
#include "diagnostics/TDiag.h"
#include "export/THiddenVT9K.h"
#include "export/windows/TSelFileList.h"
#include "filemgmt/archive/TDefDatDir.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "filemgmt/replay/TAutoViewer.h"
#include "filemgmt/tcpfiles/TFileTrans.h"
#include "filemgmt/transfer/TTransData.h"
#include "files/Files.h"
#include "level2/windows/TTransTBtoAD.h"
#include "link/Radiometer.h"
#include "measdef/TMeasDef.h"
#include "measdef/TProcAutoMDF.h"
#include "platform/Files.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "tcp/EthernetCom.h"
#include "viewers/charts/TAllan.h"
#include "viewers/hovmoeller/TDispHovIRT.h"
#include "viewers/hovmoeller/TDispHovIWV.h"
#include "viewers/hovmoeller/TDispHovLWP.h"
#include "viewers/products/TBTDisp.h"
#include "viewers/products/TDLYDisp.h"
#include "viewers/products/TDispCBH.h"
#include "viewers/products/TIWVDisp.h"
#include "viewers/products/TLWPDisp.h"
#include "viewers/profiles/THPCDisp.h"
#include "viewers/profiles/TLWProf.h"
#include "viewers/profiles/TTempProf.h"
#include "viewers/profiles/TTempProfB.h"
#include "viewers/sensors/THKDDisp.h"
#include "viewers/sensors/TIRTDisp.h"
#include "viewers/sensors/TSENSDisp.h"
#include "viewers/skymaps/TIRT3D.h"
#include "viewers/skymaps/TIWV3D.h"
#include "viewers/skymaps/TLWP3D.h"
#include "viewers/spectral/TBLBDisplay.h"
#include "viewers/spectral/TBRTDisp.h"
#include "viewers/spectral/TO2LDisp.h"
#include "viewers/spectral/TWVLDisp.h"

namespace {

// The window behind a form variable, read when the command runs (the windows are made after
// the main window).
template <auto* Variable>
plat::Form* Window() {
    return *Variable;
}

struct ShowCommand {
    plat::Action TForm1::*action;
    plat::Form* (*window)();
};

const ShowCommand kShowCommands[] = {
    {&TForm1::AutoMDF, Window<&ProcAutoMDF>},
    {&TForm1::ManualControl, Window<&Diag>},
    {&TForm1::AdjustAzimuth, Window<&AzimuthAdjustment>},
    {&TForm1::AbsCalHistory, Window<&AbsCalHis>},
    {&TForm1::FreqShift, Window<&FrequencyShift>},
    {&TForm1::OpenBRT, Window<&BRTDisp>},
    {&TForm1::OpenBLB, Window<&BLBDisplay>},
    {&TForm1::OpenWVL, Window<&WVLDisp>},
    {&TForm1::OpenO2L, Window<&O2LDisp>},
    {&TForm1::OpenHKD, Window<&HKDDisp>},
    {&TForm1::OpenSENS, Window<&SENSDisp>},
    {&TForm1::OpenIRT, Window<&IRTDisp>},
    {&TForm1::OpenIWV, Window<&IWVDisp>},
    {&TForm1::OpenLWP, Window<&LWPDisp>},
    {&TForm1::OpenCBH, Window<&DispCBH>},
    {&TForm1::OpenSTA, Window<&BTDisp>},
    {&TForm1::OpenBT, Window<&BTDisp>},
    {&TForm1::OpenDelay, Window<&DLYDisp>},
    {&TForm1::OpenTPC, Window<&TempProf>},
    {&TForm1::OpenBTPC, Window<&TempProfB>},
    {&TForm1::OpenHPC, Window<&HPCDisp>},
    {&TForm1::OpenLPR, Window<&LWProf>},
    {&TForm1::MapIWV, Window<&IWV3D>},
    {&TForm1::MapLWP, Window<&LWP3D>},
    {&TForm1::MapIRT, Window<&IRT3D>},
    {&TForm1::HovIWV, Window<&DispHovIWV>},
    {&TForm1::HovLWP, Window<&DispHovLWP>},
    {&TForm1::HovIRT, Window<&DispHovIRT>},
    {&TForm1::AllenVar, Window<&Allan>},
    {&TForm1::TransLev2, Window<&TransTBtoAD>},
    {&TForm1::DataDirectory, Window<&DefDatDir>},
    {&TForm1::ActualSamples, Window<&ContFileGeneration>},
    {&TForm1::Viewer, Window<&AutoViewer>},
};

// The list conversions: the request flag of the file-list window and the window caption (text).
struct ListConversion {
    plat::Action TForm1::*action;
    std::int32_t TSelFileList::*request;
    int caption;
};
const ListConversion kListConversions[] = {{&TForm1::ASCII, &TSelFileList::ReqASCII, 282},
                                           {&TForm1::ConvNetCDF, &TSelFileList::ReqNetCDF, 283},
                                           {&TForm1::ConvBUFR, &TSelFileList::ReqBUFR, 284},
                                           {&TForm1::ConvBRT, &TSelFileList::ReqWVLOLC, 285}};

void Show_Window(plat::Form* window) {
    if (window) window->ShowForm();
}

void Message(const std::string& text) {
    if (OKMess) OKMess->PMess(text);
}

}  // namespace

void TForm1::Wire_Window_Commands() {
    for (const ShowCommand& c : kShowCommands) {
        plat::Form* (*window)() = c.window;
        (this->*c.action).OnExecute = [window] { Show_Window(window()); };
    }
    for (int kind = 0; kind < 4; ++kind) {
        const auto k = static_cast<std::size_t>(kind);
        (this->*kListConversions[k].action).OnExecute = [this, kind] { Start_List_Conversion(kind); };
    }
    Quit.OnExecute = [this] { QuitExecute(); };
    SaveConfiguration.OnExecute = [this] { SaveConfigurationExecute(); };
    CalHistory.OnExecute = [this] { CalHistoryExecute(); };
    DataTrans.OnExecute = [this] { DataTransExecute(); };
    AbsolutCal.OnExecute = [this] { AbsolutCalExecute(); };
}

// Closing runs the program's shut-down, with its question and its refusals.
void TForm1::QuitExecute() {
    Close();
}

void TForm1::SaveConfigurationExecute() {
    if (MeasDef) MeasDef->remember_Retrieval_Selection();
    FileStore.Save_Configuration();
    Message(TextTable[545]);
}

// Only a calibration log proper counts: the list of calibration times alone is no history.
void TForm1::CalHistoryExecute() {
    int logs = 0;
    for (const plat::FoundFile& f : plat::fs::FindFiles(ProgramDir, "CAL*.LOG"))
        if (!f.IsDirectory && f.Name[0] != '.' && f.Name != "CAL_TIMES.LOG") ++logs;
    if (logs == 0)
        Message(TextTable[544]);
    else
        Show_Window(InspCals);
}

void TForm1::DataTransExecute() {
    if (!RAD.Connected && !ETHCOM.Use_TCP[0]) {
        Message(TextTable[534]);
        return;
    }
    if (ETHCOM.TCP_Selected[0])
        Show_Window(FileTrans);
    else
        Show_Window(TransData);
}

// The detector-voltage monitoring of the diagnostics window would talk to the radiometer in the
// middle of a calibration or a measurement; it is stopped whether it ran or not.
void TForm1::Stop_Detector_Voltage_Monitoring(bool switch_mode_off) {
    if (Diag) {
        Diag->DiagTimerMA.SetEnabled(false);
        if (switch_mode_off) Diag->Chan_Volts_Started = 0;
    }
    RAD.stop_Channel12_Volts(0);
    if (RAD.Slave_Connected) RAD.stop_Channel12_Volts(1);
}

void TForm1::AbsolutCalExecute() {
    Stop_Detector_Voltage_Monitoring(true);
    Show_Window(AbsCal);
}

void TForm1::Start_List_Conversion(int kind) {
    bool running = false;
    if (HiddenVT9K) HiddenVT9K->List_Conversion_Active(running);
    if (running) {
        Message(TextTable[547]);
        return;
    }
    if (!SelFileList) return;
    const ListConversion& c = kListConversions[static_cast<std::size_t>(kind)];
    SelFileList->*c.request = 1;
    SelFileList->SetCaption(TextTable[static_cast<std::size_t>(c.caption)]);
    SelFileList->ShowForm();
}
