#include "shell/ProgramEntry.h"

#include <cstdio>
#include <exception>
#include <functional>

#include "calibration/TAbsCal.h"
#include "calibration/TAbsCalHis.h"
#include "calibration/TCalRes.h"
#include "calibration/TDeltaOL.h"
#include "calibration/TFrequencyShift.h"
#include "calibration/TInspCals.h"
#include "calibration/TSkyDipFit.h"
#include "diagnostics/TAzimuthAdjustment.h"
#include "diagnostics/TDiag.h"
#include "diagnostics/TSatTrekDetails.h"
#include "export/PendingExports.h"
#include "export/THiddenVT9K.h"
#include "export/TSelFileList.h"
#include "filemgmt/TAutoViewer.h"
#include "filemgmt/TContFileGeneration.h"
#include "filemgmt/TDefDatDir.h"
#include "filemgmt/TFileTrans.h"
#include "filemgmt/TQLDiagramList.h"
#include "filemgmt/TRS.h"
#include "filemgmt/TRenFile.h"
#include "filemgmt/TTransData.h"
#include "files/Files.h"
#include "files/TConcatFil.h"
#include "level2/TTransTBtoAD.h"
#include "link/TCommunicationError.h"
#include "link/TConnStatus.h"
#include "link/TDefComPorts.h"
#include "link/TEthernetPW.h"
#include "link/TPassword.h"
#include "live/TSLHKDWin.h"
#include "measdef/TMeasDef.h"
#include "measdef/TProcAutoMDF.h"
#include "measdef/TSendMDB.h"
#include "platform/Application.h"
#include "platform/KeyQueue.h"
#include "platform/Thread.h"
#include "retrieval/TEditRetrievalFile.h"
#include "retrieval/TMatrixFile.h"
#include "shell/TAppSize.h"
#include "shell/TAttention.h"
#include "shell/TEditCFG.h"
#include "shell/TEnterDateTime.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TInternetSite.h"
#include "shell/TLocSet.h"
#include "shell/TOKMess.h"
#include "shell/TOKMess2.h"
#include "shell/TProgressView.h"
#include "shell/TVT9KAboutBox.h"
#include "shell/TWarning.h"
#include "shell/TYesNoDialog.h"
#include "tcp/EthernetCom.h"
#include "viewers/TATNSingle2.h"
#include "viewers/TAllan.h"
#include "viewers/TBLBDisplay.h"
#include "viewers/TBLBSingle1.h"
#include "viewers/TBLBSingle2.h"
#include "viewers/TBRTDisp.h"
#include "viewers/TBRTSingle1.h"
#include "viewers/TBRTSingle2.h"
#include "viewers/TBTDisp.h"
#include "viewers/TDLYDisp.h"
#include "viewers/TDispCBH.h"
#include "viewers/TDispHovIRT.h"
#include "viewers/TDispHovIWV.h"
#include "viewers/TDispHovLWP.h"
#include "viewers/TFilter.h"
#include "viewers/THKDColor.h"
#include "viewers/THKDDisp.h"
#include "viewers/THKDetails.h"
#include "viewers/THPCDisp.h"
#include "viewers/THPCSingle1.h"
#include "viewers/THPCSingle2.h"
#include "viewers/THvDiag.h"
#include "viewers/TIRT3D.h"
#include "viewers/TIRTDisp.h"
#include "viewers/TIWV3D.h"
#include "viewers/TIWVDisp.h"
#include "viewers/TLPRSingle1.h"
#include "viewers/TLPRSingle2.h"
#include "viewers/TLWP3D.h"
#include "viewers/TLWPDisp.h"
#include "viewers/TLWProf.h"
#include "viewers/TO2LDisp.h"
#include "viewers/TO2LSingle1.h"
#include "viewers/TO2LSingle2.h"
#include "viewers/TProfiles.h"
#include "viewers/TSENSDisp.h"
#include "viewers/TSkewT.h"
#include "viewers/TTPBSingle1.h"
#include "viewers/TTPBSingle2.h"
#include "viewers/TTPCSingle1.h"
#include "viewers/TTPCSingle2.h"
#include "viewers/TTempProf.h"
#include "viewers/TTempProfB.h"
#include "viewers/TTimeSeries.h"
#include "viewers/TVariation.h"
#include "viewers/TWVLDisp.h"
#include "viewers/TWVLSingle1.h"
#include "viewers/TWVLSingle2.h"
#include "viewers/TYAxis.h"

std::function<void(int)> FormCreationHook;

namespace {

struct FormEntry {
    int position;
    void (*create)();
    void (*forget)();  // clears the form variable once the window is gone
};

// The windows after the main window, in their creation order.
const FormEntry kFormCreation[] = {
    {2, [] { plat::Application::Instance().CreateForm(TransData); }, [] { TransData = nullptr; }},
    {3, [] { plat::Application::Instance().CreateForm(YesNoDialog); }, [] { YesNoDialog = nullptr; }},
    {4, [] { plat::Application::Instance().CreateForm(Password); }, [] { Password = nullptr; }},
    {5, [] { plat::Application::Instance().CreateForm(MeasDef); }, [] { MeasDef = nullptr; }},
    {6, [] { plat::Application::Instance().CreateForm(Diag); }, [] { Diag = nullptr; }},
    {7, [] { plat::Application::Instance().CreateForm(OKMess); }, [] { OKMess = nullptr; }},
    {8, [] { plat::Application::Instance().CreateForm(TPCSingle2); }, [] { TPCSingle2 = nullptr; }},
    {9, [] { plat::Application::Instance().CreateForm(HPCDisp); }, [] { HPCDisp = nullptr; }},
    {10, [] { plat::Application::Instance().CreateForm(HPCSingle1); }, [] { HPCSingle1 = nullptr; }},
    {11, [] { plat::Application::Instance().CreateForm(HPCSingle2); }, [] { HPCSingle2 = nullptr; }},
    {12, [] { plat::Application::Instance().CreateForm(O2LDisp); }, [] { O2LDisp = nullptr; }},
    {13, [] { plat::Application::Instance().CreateForm(O2LSingle1); }, [] { O2LSingle1 = nullptr; }},
    {14, [] { plat::Application::Instance().CreateForm(O2LSingle2); }, [] { O2LSingle2 = nullptr; }},
    {15, [] { plat::Application::Instance().CreateForm(WVLDisp); }, [] { WVLDisp = nullptr; }},
    {16, [] { plat::Application::Instance().CreateForm(WVLSingle1); }, [] { WVLSingle1 = nullptr; }},
    {17, [] { plat::Application::Instance().CreateForm(WVLSingle2); }, [] { WVLSingle2 = nullptr; }},
    {18, [] { plat::Application::Instance().CreateForm(LWPDisp); }, [] { LWPDisp = nullptr; }},
    {19, [] { plat::Application::Instance().CreateForm(IWVDisp); }, [] { IWVDisp = nullptr; }},
    {20, [] { plat::Application::Instance().CreateForm(IRTDisp); }, [] { IRTDisp = nullptr; }},
    {21, [] { plat::Application::Instance().CreateForm(AbsCal); }, [] { AbsCal = nullptr; }},
    {22, [] { plat::Application::Instance().CreateForm(CalRes); }, [] { CalRes = nullptr; }},
    {23, [] { plat::Application::Instance().CreateForm(AbsCalHis); }, [] { AbsCalHis = nullptr; }},
    {24, [] { plat::Application::Instance().CreateForm(EditRetrievalFile); },
     [] { EditRetrievalFile = nullptr; }},
    {25, [] { plat::Application::Instance().CreateForm(MatrixFile); }, [] { MatrixFile = nullptr; }},
    {26, [] { plat::Application::Instance().CreateForm(SendMDB); }, [] { SendMDB = nullptr; }},
    {27, [] { plat::Application::Instance().CreateForm(DefDatDir); }, [] { DefDatDir = nullptr; }},
    {28, [] { plat::Application::Instance().CreateForm(ConcatFil); }, [] { ConcatFil = nullptr; }},
    {29, [] { plat::Application::Instance().CreateForm(TPBSingle2); }, [] { TPBSingle2 = nullptr; }},
    {30, [] { plat::Application::Instance().CreateForm(TransTBtoAD); }, [] { TransTBtoAD = nullptr; }},
    {31, [] { plat::Application::Instance().CreateForm(BLBSingle1); }, [] { BLBSingle1 = nullptr; }},
    {32, [] { plat::Application::Instance().CreateForm(BLBSingle2); }, [] { BLBSingle2 = nullptr; }},
    {33, [] { plat::Application::Instance().CreateForm(FrequencyShift); }, [] { FrequencyShift = nullptr; }},
    {34, [] { plat::Application::Instance().CreateForm(CommunicationError); },
     [] { CommunicationError = nullptr; }},
    {35, [] { plat::Application::Instance().CreateForm(InspCals); }, [] { InspCals = nullptr; }},
    {36, [] { plat::Application::Instance().CreateForm(YAxis); }, [] { YAxis = nullptr; }},
    {37, [] { plat::Application::Instance().CreateForm(AutoViewer); }, [] { AutoViewer = nullptr; }},
    {38, [] { plat::Application::Instance().CreateForm(Filter); }, [] { Filter = nullptr; }},
    {39, [] { plat::Application::Instance().CreateForm(RS); }, [] { RS = nullptr; }},
    {40, [] { plat::Application::Instance().CreateForm(ContFileGeneration); },
     [] { ContFileGeneration = nullptr; }},
    {41, [] { plat::Application::Instance().CreateForm(DispCBH); }, [] { DispCBH = nullptr; }},
    {42, [] { plat::Application::Instance().CreateForm(EnterDateTime); }, [] { EnterDateTime = nullptr; }},
    {43, [] { plat::Application::Instance().CreateForm(SkyDipFit); }, [] { SkyDipFit = nullptr; }},
    {44, [] { plat::Application::Instance().CreateForm(DeltaOL); }, [] { DeltaOL = nullptr; }},
    {45, [] { plat::Application::Instance().CreateForm(Attention); }, [] { Attention = nullptr; }},
    {46, [] { plat::Application::Instance().CreateForm(HKDetails); }, [] { HKDetails = nullptr; }},
    {47, [] { plat::Application::Instance().CreateForm(HKDColor); }, [] { HKDColor = nullptr; }},
    {48, [] { plat::Application::Instance().CreateForm(LocSet); }, [] { LocSet = nullptr; }},
    {49, [] { plat::Application::Instance().CreateForm(HKDDisp); }, [] { HKDDisp = nullptr; }},
    {50, [] { plat::Application::Instance().CreateForm(IWV3D); }, [] { IWV3D = nullptr; }},
    {51, [] { plat::Application::Instance().CreateForm(SelFileList); }, [] { SelFileList = nullptr; }},
    {52, [] { plat::Application::Instance().CreateForm(LWP3D); }, [] { LWP3D = nullptr; }},
    {53, [] { plat::Application::Instance().CreateForm(ATNSingle2); }, [] { ATNSingle2 = nullptr; }},
    {54, [] { plat::Application::Instance().CreateForm(ConnStatus); }, [] { ConnStatus = nullptr; }},
    {55, [] { plat::Application::Instance().CreateForm(BRTDisp); }, [] { BRTDisp = nullptr; }},
    {56, [] { plat::Application::Instance().CreateForm(BRTSingle1); }, [] { BRTSingle1 = nullptr; }},
    {57, [] { plat::Application::Instance().CreateForm(BRTSingle2); }, [] { BRTSingle2 = nullptr; }},
    {58, [] { plat::Application::Instance().CreateForm(DLYDisp); }, [] { DLYDisp = nullptr; }},
    {59, [] { plat::Application::Instance().CreateForm(BTDisp); }, [] { BTDisp = nullptr; }},
    {60, [] { plat::Application::Instance().CreateForm(SENSDisp); }, [] { SENSDisp = nullptr; }},
    {61, [] { plat::Application::Instance().CreateForm(TempProf); }, [] { TempProf = nullptr; }},
    {62, [] { plat::Application::Instance().CreateForm(TempProfB); }, [] { TempProfB = nullptr; }},
    {63, [] { plat::Application::Instance().CreateForm(BLBDisplay); }, [] { BLBDisplay = nullptr; }},
    {64, [] { plat::Application::Instance().CreateForm(TPCSingle1); }, [] { TPCSingle1 = nullptr; }},
    {65, [] { plat::Application::Instance().CreateForm(TPBSingle1); }, [] { TPBSingle1 = nullptr; }},
    {66, [] { plat::Application::Instance().CreateForm(SLHKDWin); }, [] { SLHKDWin = nullptr; }},
    {67, [] { plat::Application::Instance().CreateForm(SatTrekDetails); }, [] { SatTrekDetails = nullptr; }},
    {68, [] { plat::Application::Instance().CreateForm(LWProf); }, [] { LWProf = nullptr; }},
    {69, [] { plat::Application::Instance().CreateForm(LPRSingle1); }, [] { LPRSingle1 = nullptr; }},
    {70, [] { plat::Application::Instance().CreateForm(LPRSingle2); }, [] { LPRSingle2 = nullptr; }},
    {71, [] { plat::Application::Instance().CreateForm(ProgressView); }, [] { ProgressView = nullptr; }},
    {72, [] { plat::Application::Instance().CreateForm(AzimuthAdjustment); },
     [] { AzimuthAdjustment = nullptr; }},
    {73, [] { plat::Application::Instance().CreateForm(Warning); }, [] { Warning = nullptr; }},
    {74, [] { plat::Application::Instance().CreateForm(Variation); }, [] { Variation = nullptr; }},
    {75, [] { plat::Application::Instance().CreateForm(SkewT); }, [] { SkewT = nullptr; }},
    {76, [] { plat::Application::Instance().CreateForm(TimeSeries); }, [] { TimeSeries = nullptr; }},
    {77, [] { plat::Application::Instance().CreateForm(Profiles); }, [] { Profiles = nullptr; }},
    {78, [] { plat::Application::Instance().CreateForm(OKMess2); }, [] { OKMess2 = nullptr; }},
    {79, [] { plat::Application::Instance().CreateForm(HelpWin); }, [] { HelpWin = nullptr; }},
    {80, [] { plat::Application::Instance().CreateForm(InternetSite); }, [] { InternetSite = nullptr; }},
    {81, [] { plat::Application::Instance().CreateForm(QLDiagramList); }, [] { QLDiagramList = nullptr; }},
    {82, [] { plat::Application::Instance().CreateForm(EditCFG); }, [] { EditCFG = nullptr; }},
    {83, [] { plat::Application::Instance().CreateForm(HiddenVT9K); }, [] { HiddenVT9K = nullptr; }},
    {84, [] { plat::Application::Instance().CreateForm(AppSize); }, [] { AppSize = nullptr; }},
    {85, [] { plat::Application::Instance().CreateForm(IRT3D); }, [] { IRT3D = nullptr; }},
    {86, [] { plat::Application::Instance().CreateForm(DispHovIWV); }, [] { DispHovIWV = nullptr; }},
    {87, [] { plat::Application::Instance().CreateForm(DispHovLWP); }, [] { DispHovLWP = nullptr; }},
    {88, [] { plat::Application::Instance().CreateForm(DispHovIRT); }, [] { DispHovIRT = nullptr; }},
    {89, [] { plat::Application::Instance().CreateForm(HvDiag); }, [] { HvDiag = nullptr; }},
    {90, [] { plat::Application::Instance().CreateForm(DefComPorts); }, [] { DefComPorts = nullptr; }},
    {91, [] { plat::Application::Instance().CreateForm(Allan); }, [] { Allan = nullptr; }},
    {92, [] { plat::Application::Instance().CreateForm(ProcAutoMDF); }, [] { ProcAutoMDF = nullptr; }},
    {93, [] { plat::Application::Instance().CreateForm(EthernetPW); }, [] { EthernetPW = nullptr; }},
    {94, [] { plat::Application::Instance().CreateForm(FileTrans); }, [] { FileTrans = nullptr; }},
    {95, [] { plat::Application::Instance().CreateForm(RenFile); }, [] { RenFile = nullptr; }},
};

// A creation that failed starts no sequence, not even from the message loop of the error shown.
void Stop_Start_Timer() {
    if (Form1) Form1->StartTimer.SetEnabled(false);
}

}  // namespace

bool Create_Program_Windows(bool showSplash, bool startTimer) {
    plat::Application& app = plat::Application::Instance();
    try {
        VT9KAboutBox = new TVT9KAboutBox();
        app.Own(VT9KAboutBox);
        VT9KAboutBox->Apply_Edition();
        if (FormCreationHook) FormCreationHook(1);
        TForm1::StartTimerOnCreation = startTimer;  // its time-out waits for the message loop
        app.CreateForm(Form1);
        if (showSplash) {
            VT9KAboutBox->ShowForm();
            VT9KAboutBox->Repaint();
        }
        for (const FormEntry& f : kFormCreation) {
            if (FormCreationHook) FormCreationHook(f.position);
            f.create();
        }
        if (FormCreationHook) FormCreationHook(0);
        return true;
    } catch (const std::exception& e) {
        Stop_Start_Timer();
        app.ShowException(e.what());
    } catch (...) {
        Stop_Start_Timer();
        app.ShowException("");
    }
    return false;
}

void Destroy_Program_Windows() {
    plat::Application::Instance().DestroyForms();
    for (const FormEntry& f : kFormCreation) f.forget();
    Form1 = nullptr;
    VT9KAboutBox = nullptr;
}

void Shut_Down_Program() {
    // Every worker thread is stopped and joined before the objects it uses go away: first the
    // main window's own threads in their order (which completes the running measurement's
    // files), then, once the exports queued for finished files have run (for a bounded time;
    // the rest waits for the next start), every other one.
    if (Form1) Form1->Stop_Worker_Threads();
    // The network link's clients end after the exchange they may be in.
    ETHCOM.Stop(0);
    ETHCOM.Stop(1);
    pending_exports::Finish();
    plat::ThreadRegistry::TerminateAndJoinAll(10000);
    Destroy_Program_Windows();
}

void Catch_System_End_Requests() {
    plat::Application& app = plat::Application::Instance();
    app.CatchEndSignals([&app] {
        if (Form1) {
            Form1->End_By_System();
        } else {
            app.Terminate();
        }
    });
}

int Program_Entry(int argc, char** argv) {
    plat::Application& app = plat::Application::Instance();
    // First of all, so that every thread started from here on leaves the signals to the one
    // that waits for them.
    Catch_System_End_Requests();
    app.Initialize(argc, argv);
    app.SetMainFormOnTaskBar(true);
    app.SetTitle("Orlenta");
    // Keys pressed while the program starts wait for the start-up sequence (Escape opens the
    // start-up settings).
    plat::KeyQueue::Hold();
    if (Create_Program_Windows(true, true)) app.Run();
    Shut_Down_Program();
    // Samples or log entries that never reached the disk are told of, and end the program with
    // a code that says so.
    return Report_Unstored_Data(FileStore, stderr);
}
