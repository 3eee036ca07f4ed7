#include "shell/ProgramEntry.h"

#include <cstddef>
#include <cstdio>
#include <exception>
#include <functional>
#include <iterator>
#include <optional>
#include <type_traits>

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
#include "export/windows/TSelFileList.h"
#include "filemgmt/archive/TDefDatDir.h"
#include "filemgmt/archive/TQLDiagramList.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "filemgmt/radiosonde/TRS.h"
#include "filemgmt/replay/TAutoViewer.h"
#include "filemgmt/tcpfiles/TFileTrans.h"
#include "filemgmt/tcpfiles/TRenFile.h"
#include "filemgmt/transfer/TTransData.h"
#include "files/Configuration.h"
#include "files/Files.h"
#include "files/windows/TConcatFil.h"
#include "language/Localisation.h"
#include "level2/windows/TTransTBtoAD.h"
#include "link/windows/TCommunicationError.h"
#include "link/windows/TConnStatus.h"
#include "link/windows/TDefComPorts.h"
#include "link/windows/TEthernetPW.h"
#include "link/windows/TPassword.h"
#include "live/radiometric/BLBChart.h"
#include "live/radiometric/BRTChart.h"
#include "live/radiometric/IRTChart.h"
#include "live/radiometric/TSLHKDWin.h"
#include "measdef/TMeasDef.h"
#include "measdef/TProcAutoMDF.h"
#include "measdef/TSendMDB.h"
#include "platform/Application.h"
#include "platform/HeapWarming.h"
#include "platform/LazyForm.h"
#include "platform/Thread.h"
#include "platform/Timer.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "retrieval/editor/TEditRetrievalFile.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/StartWindowState.h"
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
#include "viewers/charts/TAllan.h"
#include "viewers/charts/TBLines.h"
#include "viewers/charts/TSkewT.h"
#include "viewers/charts/TVariation.h"
#include "viewers/charts/TYAxis.h"
#include "viewers/hovmoeller/TDispHovIRT.h"
#include "viewers/hovmoeller/TDispHovIWV.h"
#include "viewers/hovmoeller/TDispHovLWP.h"
#include "viewers/hovmoeller/THvDiag.h"
#include "viewers/products/TATNSingle2.h"
#include "viewers/products/TBTDisp.h"
#include "viewers/products/TDLYDisp.h"
#include "viewers/products/TDispCBH.h"
#include "viewers/products/TIWVDisp.h"
#include "viewers/products/TLWPDisp.h"
#include "viewers/profiles/TFilter.h"
#include "viewers/profiles/THPCDisp.h"
#include "viewers/profiles/THPCSingle1.h"
#include "viewers/profiles/THPCSingle2.h"
#include "viewers/profiles/TLPRSingle1.h"
#include "viewers/profiles/TLPRSingle2.h"
#include "viewers/profiles/TLWProf.h"
#include "viewers/profiles/TTPBSingle1.h"
#include "viewers/profiles/TTPBSingle2.h"
#include "viewers/profiles/TTPCSingle1.h"
#include "viewers/profiles/TTPCSingle2.h"
#include "viewers/profiles/TTempProf.h"
#include "viewers/profiles/TTempProfB.h"
#include "viewers/profiles24/TProfiles.h"
#include "viewers/profiles24/TTimeSeries.h"
#include "viewers/sensors/THKDColor.h"
#include "viewers/sensors/THKDDisp.h"
#include "viewers/sensors/THKDetails.h"
#include "viewers/sensors/TIRTDisp.h"
#include "viewers/sensors/TSENSDisp.h"
#include "viewers/skymaps/TIRT3D.h"
#include "viewers/skymaps/TIWV3D.h"
#include "viewers/skymaps/TLWP3D.h"
#include "viewers/spectral/TBLBDisplay.h"
#include "viewers/spectral/TBLBSingle1.h"
#include "viewers/spectral/TBLBSingle2.h"
#include "viewers/spectral/TBRTDisp.h"
#include "viewers/spectral/TBRTSingle1.h"
#include "viewers/spectral/TBRTSingle2.h"
#include "viewers/spectral/TO2LDisp.h"
#include "viewers/spectral/TO2LSingle1.h"
#include "viewers/spectral/TO2LSingle2.h"
#include "viewers/spectral/TWVLDisp.h"
#include "viewers/spectral/TWVLSingle1.h"
#include "viewers/spectral/TWVLSingle2.h"

std::function<void(int)> FormCreationHook;

namespace {

// One step of the creation order: a window, or an object of the start that is no window.
struct FormEntry {
    int position;
    void (*create)();            // makes the window or object, or makes the window due at its first use
    void (*forget)();            // clears its variable once it is gone
    plat::Lazy_Form_Base* lazy;  // the variable of a window made at its first use
};

template <auto& Variable>
void Create() {
    plat::Application::Instance().CreateForm(Variable);
}
template <auto& Variable>
void Due() {
    Variable.Arm();
}
template <auto& Variable>
void Forget() {
    Variable = nullptr;
}
template <auto& Variable>
constexpr FormEntry Made_At_Start(int position) {
    return {position, &Create<Variable>, &Forget<Variable>, nullptr};
}
// An object that is no window (the hub of the background file jobs) is made at its place in the
// order and ends among the windows, at its place in their reverse order: the windows made after
// it end before it, and those made before it (the main window among them) still stand while its
// end stops its workers.
template <auto& Variable>
void Create_Object() {
    auto* made = new std::remove_reference_t<decltype(*Variable)>();
    Variable = made;
    plat::Application::Instance().OwnObject(made);
}
template <auto& Variable>
constexpr FormEntry Object_Made_At_Start(int position) {
    return {position, &Create_Object<Variable>, &Forget<Variable>, nullptr};
}
template <auto& Variable>
constexpr FormEntry Made_At_First_Use(int position) {
    return {position, &Due<Variable>, &Forget<Variable>, &Variable};
}
// A window that takes at its creation what the start has then (a directory, say) notes it when
// it is due, so that it is made at its first use as it would have been made at start.
template <auto& Variable, void (*Note)()>
void Due_Noting() {
    Note();
    Variable.Arm();
}
template <auto& Variable, void (*Note)()>
constexpr FormEntry Made_At_First_Use_Noting(int position) {
    return {position, &Due_Noting<Variable, Note>, &Forget<Variable>, &Variable};
}

// The windows after the main window, and the job hub among them, in their creation order. Those
// made at start are the ones that worker threads use, that the start sequence, the configuration
// or the first live data reach anyway, and those whose creation starts something the program
// needs from the start; every other one is made at its first use.
const FormEntry kFormCreation[] = {
    Made_At_First_Use_Noting<TransData, &TTransData::Note_Start_State>(2),
    Made_At_First_Use<YesNoDialog>(3),
    Made_At_First_Use<Password>(4),
    Made_At_Start<MeasDef>(5),
    Made_At_Start<Diag>(6),
    Made_At_Start<OKMess>(7),
    Made_At_First_Use<TPCSingle2>(8),
    Made_At_First_Use<HPCDisp>(9),
    Made_At_First_Use<HPCSingle1>(10),
    Made_At_First_Use<HPCSingle2>(11),
    Made_At_First_Use<O2LDisp>(12),
    Made_At_First_Use<O2LSingle1>(13),
    Made_At_First_Use<O2LSingle2>(14),
    Made_At_First_Use<WVLDisp>(15),
    Made_At_First_Use<WVLSingle1>(16),
    Made_At_First_Use<WVLSingle2>(17),
    Made_At_First_Use<LWPDisp>(18),
    Made_At_First_Use<IWVDisp>(19),
    Made_At_First_Use<IRTDisp>(20),
    Made_At_Start<AbsCal>(21),
    Made_At_First_Use<CalRes>(22),
    Made_At_First_Use<AbsCalHis>(23),
    Made_At_First_Use<EditRetrievalFile>(24),
    Made_At_First_Use<MatrixFile>(25),
    Made_At_Start<SendMDB>(26),
    Made_At_First_Use_Noting<DefDatDir, &TDefDatDir::Note_Start_State>(27),
    Made_At_First_Use<ConcatFil>(28),
    Made_At_First_Use<TPBSingle2>(29),
    Made_At_First_Use_Noting<TransTBtoAD, &TTransTBtoAD::Note_Start_State>(30),
    Made_At_First_Use<BLBSingle1>(31),
    Made_At_First_Use<BLBSingle2>(32),
    Made_At_First_Use<FrequencyShift>(33),
    Made_At_First_Use<CommunicationError>(34),
    Made_At_First_Use<InspCals>(35),
    Made_At_First_Use<YAxis>(36),
    Made_At_First_Use_Noting<AutoViewer, &TAutoViewer::Note_Start_State>(37),
    Made_At_First_Use<Filter>(38),
    Made_At_First_Use<RS>(39),
    Made_At_Start<ContFileGeneration>(40),
    Made_At_First_Use<DispCBH>(41),
    Made_At_First_Use<EnterDateTime>(42),
    Made_At_First_Use<SkyDipFit>(43),
    Made_At_First_Use<DeltaOL>(44),
    Made_At_Start<Attention>(45),
    Made_At_Start<HKDetails>(46),
    Made_At_First_Use<HKDColor>(47),
    Made_At_First_Use<LocSet>(48),
    Made_At_First_Use<HKDDisp>(49),
    Made_At_First_Use<IWV3D>(50),
    Made_At_First_Use<SelFileList>(51),
    Made_At_First_Use<LWP3D>(52),
    Made_At_First_Use<ATNSingle2>(53),
    Made_At_Start<ConnStatus>(54),
    Made_At_First_Use<BRTDisp>(55),
    Made_At_First_Use<BRTSingle1>(56),
    Made_At_First_Use<BRTSingle2>(57),
    Made_At_First_Use<DLYDisp>(58),
    Made_At_First_Use<BTDisp>(59),
    Made_At_First_Use<SENSDisp>(60),
    Made_At_First_Use<TempProf>(61),
    Made_At_First_Use<TempProfB>(62),
    Made_At_First_Use<BLBDisplay>(63),
    Made_At_First_Use<TPCSingle1>(64),
    Made_At_First_Use<TPBSingle1>(65),
    Made_At_First_Use<SLHKDWin>(66),
    Made_At_First_Use<SatTrekDetails>(67),
    Made_At_First_Use<LWProf>(68),
    Made_At_First_Use<LPRSingle1>(69),
    Made_At_First_Use<LPRSingle2>(70),
    Made_At_First_Use<ProgressView>(71),
    Made_At_Start<AzimuthAdjustment>(72),
    Made_At_First_Use<Warning>(73),
    Made_At_First_Use<Variation>(74),
    Made_At_First_Use<SkewT>(75),
    Made_At_First_Use<TimeSeries>(76),
    Made_At_First_Use<Profiles>(77),
    Made_At_First_Use<OKMess2>(78),
    Made_At_First_Use<HelpWin>(79),
    Made_At_First_Use<InternetSite>(80),
    Made_At_First_Use_Noting<QLDiagramList, &TQLDiagramList::Note_Start_State>(81),
    Made_At_First_Use<EditCFG>(82),
    Object_Made_At_Start<HiddenVT9K>(83),
    Made_At_First_Use<AppSize>(84),
    Made_At_First_Use<IRT3D>(85),
    Made_At_First_Use<DispHovIWV>(86),
    Made_At_First_Use<DispHovLWP>(87),
    Made_At_First_Use<DispHovIRT>(88),
    Made_At_First_Use<HvDiag>(89),
    Made_At_Start<DefComPorts>(90),
    Made_At_Start<Allan>(91),
    Made_At_First_Use<ProcAutoMDF>(92),
    Made_At_First_Use<EthernetPW>(93),
    Made_At_First_Use_Noting<FileTrans, &TFileTrans::Note_Start_State>(94),
    Made_At_First_Use<RenFile>(95),
};

// The message loop idles from the windows' first paints until the start timer. Meanwhile the
// pages the sequence's pictures will take are brought into memory and the text caches are
// filled with what the start sequence draws first, so that its drawing finds them ready. The
// warming waits until the windows are painted (it would only put their first paints off) and
// then takes one step (the pages, a font, then a chart) at each turn of the loop, as long as the
// start timer leaves time for it and the sequence has not run (it fills the caches itself).
void Warm_Start_Drawing_When_Idle() {
    constexpr int kAfterFirstPaintsMs = 10;
    constexpr int kFontTakesMs = 3;  // about one in a release build
    // The pictures the sequence makes for the main window's charts take some 1.7 MB of the heap's
    // fresh pages at its usual size.
    constexpr std::size_t kPicturesBytes = 2u << 20;
    static std::optional<plat::Timer> warm;
    static int next = 0;
    if (!warm) warm.emplace(kAfterFirstPaintsMs, false, plat::Timer::Accuracy::Precise);
    next = 0;
    warm->SetInterval(kAfterFirstPaintsMs);
    // The glyphs of the charts' fonts first, then the texts of the charts the sequence's reset
    // draws on the page it shows (those it can know before it has loaded the settings).
    static const std::function<void()> kAfterFonts[] = {
        [] { IRTChart.warm_reset_chart(); },        [] { BLBChart.warm_reset_chart(); },
        [] { BRTChart.warm_reset_time_axis(); },    [] { BRTChart.warm_readout_fonts(); },
        [] { TBLinesWin.Warm_Reset_Value_Axes(); },
    };
    constexpr int kSteps = 1 + BRT_Chart::Chart_Text_Fonts + static_cast<int>(std::size(kAfterFonts));
    warm->OnTimer = [] {
        const bool time = Form1 && Form1->StartTimer.Enabled() && !Form1->StartupDone &&
                          Form1->StartTimer.RemainingMs() >= kFontTakesMs;
        if (time) {
            const int step = next++;
            if (step == 0)
                plat::WarmHeapTop(kPicturesBytes);
            else if (step <= BRT_Chart::Chart_Text_Fonts)
                BRTChart.warm_chart_texts(step - 1);
            else
                kAfterFonts[step - 1 - BRT_Chart::Chart_Text_Fonts]();
        }
        if (!time || next >= kSteps)
            warm->SetEnabled(false);
        else
            warm->SetInterval(1);
    };
    warm->SetEnabled(true);
}

// A creation that failed starts no sequence, not even from the message loop of the error shown.
void Stop_Start_Timer() {
    if (Form1) Form1->StartTimer.SetEnabled(false);
}

}  // namespace

bool Create_Program_Windows(bool showSplash, bool startTimer) {
    plat::Application& app = plat::Application::Instance();
    // A window made at its first use gets what the start gave the others: its stored settings,
    // the icon and the texts of the current language.
    plat::Lazy_Form_Base::SetAfterCreation([](plat::Form& form) {
        Give_Held_Configuration(FileStore);
        start_window_state::Apply_To_Later_Window(form);
        language::Apply_To_Later_Window(form);
    });
    try {
        if (FormCreationHook) FormCreationHook(1);
        // The main window comes first, so that its start timer runs while everything else is
        // made, the about box (shown first) included.
        TForm1::StartTimerOnCreation = startTimer;  // its time-out waits for the message loop
        // The start that shows the splash shows the main window too, once the loop runs: its
        // creation's layout then counts its frame, as the start's re-layout does.
        app.SetMainFormShownAtStart(showSplash);
        app.CreateForm(Form1);
        VT9KAboutBox = new TVT9KAboutBox();
        app.Own(VT9KAboutBox);
        VT9KAboutBox->Apply_Edition();
        if (showSplash) {
            VT9KAboutBox->ShowForm();
            VT9KAboutBox->Repaint();
        }
        for (const FormEntry& f : kFormCreation) {
            if (FormCreationHook) FormCreationHook(f.position);
            f.create();
        }
        if (FormCreationHook) FormCreationHook(0);
        if (startTimer) Warm_Start_Drawing_When_Idle();
        return true;
    } catch (const plat::Form_Creation_Failed&) {
        Stop_Start_Timer();  // a window made at its first use failed, and has been shown
    } catch (const std::exception& e) {
        Stop_Start_Timer();
        app.ShowException(e.what());
    } catch (...) {
        Stop_Start_Timer();
        app.ShowException("");
    }
    return false;
}

void Create_Every_Window() {
    for (const FormEntry& f : kFormCreation)
        if (f.lazy) f.lazy->Obtain();
}

void Destroy_Program_Windows() {
    // A window going away never makes one that was never used.
    for (const FormEntry& f : kFormCreation)
        if (f.lazy && !f.lazy->Created()) f.lazy->Forget();
    plat::Application::Instance().DestroyForms();
    for (const FormEntry& f : kFormCreation) f.forget();
    Forget_Held_Configuration();
    start_window_state::Reset();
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
