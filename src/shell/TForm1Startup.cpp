// The start-up sequence that the start timer runs once the message loop runs, the start-up
// connection settings ("ESC.CFG"), and the shut-down of the main window: the close query, the
// close handler that keeps the settings, and the end of the worker threads.
#include <cstdlib>
#include <ctime>

#include "acquisition/MeasurementRun.h"
#include "acquisition/MeasurementServices.h"
#include "acquisition/TGetDataPackage.h"
#include "acquisition/TPositioning.h"
#include "base/LayoutWords.h"
#include "export/PendingExports.h"
#include "export/THiddenVT9K.h"
#include "filemgmt/archive/TDefDatDir.h"
#include "filemgmt/replay/ReplayDirectories.h"
#include "filemgmt/replay/TAutoViewer.h"
#include "filemgmt/tcpfiles/TFileTrans.h"
#include "filemgmt/transfer/TTransData.h"
#include "files/Files.h"
#include "language/Localisation.h"
#include "level2/online/TLevel2Process.h"
#include "level2/windows/TTransTBtoAD.h"
#include "link/Radiometer.h"
#include "link/THostAzimuth.h"
#include "link/windows/TConnStatus.h"
#include "link/windows/TDefComPorts.h"
#include "live/products/ATNChart.h"
#include "live/products/IWVChart.h"
#include "live/products/LWPChart.h"
#include "live/radiometric/METChart.h"
#include "measdef/TMeasDef.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/KeyQueue.h"
#include "platform/StartsAside.h"
#include "platform/Thread.h"
#include "platform/ToolkitLanguage.h"
#include "products/radiometric/METWindows.h"
#include "products/radiometric/SLHKDWindow.h"
#include "products/radiometric/TDispBLB.h"
#include "products/radiometric/TDispBRT.h"
#include "products/radiometric/TDispHKD.h"
#include "products/radiometric/TDispIRT.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/CBHWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "products/retrieved/STAWindow.h"
#include "shell/TAttention.h"
#include "shell/TEditCFG.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TVT9KAboutBox.h"
#include "shell/TYesNoDialog.h"
#include "tcp/EthernetCom.h"
#include "tcp/RelayPaths.h"
#include "viewers/charts/TAllan.h"
#include "viewers/frame/LanguageRedraw.h"
#include "viewers/frame/ViewerFrame.h"
#include "viewers/maps2d/Map2D.h"

namespace {

const char* const kStartContext = "Unit1 --> TForm1::StartTimerTimer";

constexpr const char* kLanguageFiles[] = {
    "English/TranslationData_English.TXT", "German/TranslationData_German.TXT",
    "Chinese/TranslationData_Chinese.TXT", "French/TranslationData_French.TXT",
    "Spanish/TranslationData_Spanish.TXT", "Italian/TranslationData_Italian.TXT",
    "Korean/TranslationData_Korean.TXT"};
// The toolkit's translation of each language, in the same order (English: its own texts).
constexpr const char* kToolkitLocales[] = {"", "de", "zh_CN", "fr", "es", "it", "ko"};

}  // namespace

// ---- Start-up sequence

void TForm1::StartTimerTimer() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    StartTimer.SetEnabled(false);
    Detect_Edition();
    if (VT9KAboutBox) VT9KAboutBox->Close();  // the splash frees itself

    Start_Master_Threads();

    BitmapsCreated.fill(0);
    Layout_Panels(MainWidth, MainHeight, true);  // the redraw of every chart follows below

    for (plat::ComboBox* spans :
         {&BRTCB, &IRTMonCB, &IWVCB, &LWPCB, &CBHCB, &ATNCB, &STACB, &SENSCB, &HKDTempsCB})
        spans->SetItemIndex(4);

    // The replay moves what it plays out of its source and writes into its target: the two
    // default folders differ, so that a first replay does not take its own output.
    TAutoViewer::Note_Default_Directories(ProgramDir);
    RetrievalSource.fill(0);

    FileStore.Load_Configuration();
    TDefDatDir::Show_Loaded_Quicklook_Period(QuicklookPeriod);
    // The close stores the list's index as the status temperature scale: the list must show the
    // loaded scale, or the next close would put the creation default back into the file.
    CombMTemp.SetItemIndex(RAD.Temperature_Unit);

    Apply_Edition();

    if (Language != 0) {
        Language_File_Parser();
        StatusBar1.SetPanelText(0, TextTable[252], 252);
        StatusBar2.SetPanelText(0, TextTable[253], 253);
        StatusBar1.SetPanelText(3, TextTable[254] + TextTable[264], 264);
    }
    StatusBarPrefix = {TextTable[252], TextTable[253], TextTable[250], TextTable[251],
                       TextTable[248], TextTable[249], TextTable[254]};
    StatusBar1.SetPanelText(1, StatusBarPrefix[2] + TextTable[259], 259);
    StatusBar2.SetPanelText(1, StatusBarPrefix[3] + TextTable[259], 259);

    Read_Startup_Settings();
    Check_Escape_Key();

    const int type = ThermoDiagramType >= 0 && ThermoDiagramType <= 3 ? ThermoDiagramType : 0;
    plat::RadioButton* const types[] = {&DTSkewT, &DTTephi, &DTStueve, &DTEma};
    types[type]->SetChecked(true);
    SkewTab.SetCaption(TextTable[1 + type]);
    SkewTBox.SetCaption(TextTable[24 + type]);

    RAD.Receiver_Mask[0] = 3;
    Configure_For_Instrument(0);
    Build_Thermodynamic_Diagrams();
    Redraw_All_Displays();

    Show_Data_Format_Labels();
    test_directory(DataDir);
    test_directory(CSDir);
    std::string shortened;
    Shorten_Path(DataDir, shortened, 38);
    LBDatDir.SetCaption(shortened);

    LWPChart.draw_monitor();
    IWVChart.draw_monitor();
    METChart.draw_monitor();

    if (ScanForCOMs != 0) {
        if (Attention) Attention->show_Attention(TextTable[278], TextTable[279]);
        RAD.Start_Establish_COMs();
    }
    if (DefComPorts) DefComPorts->Update_Port_Selection();
    Set_StatusBar_Captions(RAD.SlaveEnabled != 0);
    Products.ClearItems();
    LocTimeDate.SetEnabled(true);
    StartupDone = 1;
    if (TransTBtoAD) TTransTBtoAD::Find_Start_Retrievals();
    if (Allan) {
        Allan->Draw_Time_Axis(3000.0f);
        Allan->Draw_ADEV_Axis(1.0f, 0.0002f);
        Allan->Draw_Frequency_Axis(0.0001f);
        Allan->Draw_PSD_Axis(20000.0f, 200.0f);
    }
    TFileTrans::Note_Program_Directory(ProgramDir);
    Take_Relay_Directories_From_Form();
    // Exports that an earlier run owed its finished files are made now, with the settings loaded.
    pending_exports::Resume();
    if (SystemEndRequested) Close();
}

void TForm1::Start_Master_Threads() {
    // A thread of their own creates the threads, in this order, while the sequence goes on:
    // creating them took the sequence about a millisecond, and it waits for none of them.
    const plat::Starts_Aside aside;
    acquisition::Start_Master_Threads();
    Map2DWin.Start_Hovmoeller_Threads();
}

void TForm1::Show_Data_Format_Labels() {
    auto yes_no = [this](std::int32_t on) { return TextTable[on ? 54 : 53]; };
    ASCIIFileLB.SetCaption(yes_no(GenASCII));
    SuppBinary.SetCaption(yes_no(SuppressBinary));
    NetCDFFileLB.SetCaption(yes_no(GenNetCDF));
    BUFRFileLB.SetCaption(yes_no(GenBUFR));
    LBArchiveEna.SetCaption(yes_no(ArchiveEnabled));
    LBArchivePeriod.SetCaption(TextTable[ArchiveDaily == 0 ? 55 : ArchiveDaily == 1 ? 56 : 57]);
}

std::string TForm1::Translation_File() const {
    if (Language < 0 || Language > 6) return "";
    return ProgramDir + "Translation/" + kLanguageFiles[Language];
}

void TForm1::Language_File_Parser() {
    // English is built in: it needs no file, and an English file, when there is one, is applied
    // on top of the built-in texts.
    const std::string file = Translation_File();
    const bool present =
        !file.empty() && FileStore.safe_exists("Unit1 --> TForm1::Language_File_Parser", file);
    if (!present && Language != 0) {
        if (OKMess) OKMess->PMess(TextTable[550]);
        Language = LoadedLanguage;
        return;
    }
    if (!present) {
        language::Apply_Translation({});
    } else if (language::Apply_Translation_File(
                   file, Language == 0 ? language::Pass_Of::English : language::Pass_Of::Translation)
                   .file_refused) {
        // A file that cannot be read, or is no UTF-16 text, changed nothing: the language stays.
        if (OKMess) OKMess->PMess(TextTable[550]);
        Language = LoadedLanguage;
        return;
    }
    LoadedLanguage = Language;
    // A system without the toolkit's translation keeps the toolkit's English: nothing to report.
    plat::Use_Toolkit_Language(kToolkitLocales[Language]);
}

// "ESC.CFG": scan switch, the two cable modes, auto connect, slave and azimuth drive (six
// int32). A field beyond the end of a short file leaves its setting as it was.
void TForm1::Read_Startup_Settings() {
    const int handle = FileStore.safe_open(kStartContext, ProgramDir + "ESC.CFG", "rb");
    if (handle < 0) return;
    std::int32_t v = 0;
    if (FileStore.safe_read(kStartContext, &v, 4, 1, handle)) {
        ScanForCOMs = v != 0 ? 1 : 0;
        if (TEditCFG* editor = EditCFG.existing()) editor->ScanForCOM.SetChecked(v != 0);
    }
    // The two cable modes one by one, so that a file ending after the master's still gives it.
    if (FileStore.safe_read(kStartContext, &v, 4, 1, handle)) RAD.LineModeSetting[0] = v;
    if (FileStore.safe_read(kStartContext, &v, 4, 1, handle)) RAD.LineModeSetting[1] = v;
    if (FileStore.safe_read(kStartContext, &v, 4, 1, handle)) AutoConnect = v;
    if (FileStore.safe_read(kStartContext, &v, 4, 1, handle)) RAD.SlaveEnabled = v;
    if (FileStore.safe_read(kStartContext, &v, 4, 1, handle)) RAD.AzimuthDriveEnabled = v;
    FileStore.safe_close(handle);
}

// The first keyboard message kept back since the program started is taken without passing it
// to a window; an Escape key-down opens the start-up settings editor.
void TForm1::Check_Escape_Key() {
    const plat::KeyQueue::KeyMessage key = plat::KeyQueue::TakeFirst();
    if (!key.Present || !key.Down || key.VirtualKey != plat::keys::Escape || !EditCFG) return;
    if (EditCFG->ShowModal() == plat::mr::Ok) plat::Application::Instance().Beep();
}

// ---- Connection display: handlers of the main window

void TForm1::TryAccessRadButClick() {
    ETHCOM.Secondary_Client = 0;
}

void TForm1::RepeatLANTimer() {
    RepeatLAN.SetEnabled(false);
    if (OKMess) OKMess->Hide();
    ETHCOM.Post_Command(ETHCOM.Failed_Code, ETHCOM.Failed_Slot);
}

void TForm1::FormDblClick() {
    Check_AbsCal_File();
}

// The absolute-calibration file check arrives with the main-window commands.
void TForm1::Check_AbsCal_File() {}

namespace {
std::string Progress_Text(std::int32_t count) {
    return " " + std::string(static_cast<std::size_t>(count % 20), '>');
}
}  // namespace

void TForm1::MaConnectingTimer() {
    ++ConnectAnimCount[0];
    const std::string progress = Progress_Text(ConnectAnimCount[0]);
    StatusBar3.SetPanelText(0, TextTable[layout_word::Master_Tcp] + progress);
    if (DefComPorts && DefComPorts->LanTestActive) {
        DefComPorts->ScanningLANs.SetCaption(progress);
        if (ConnStatus) ConnStatus->MasterAction.SetCaption(progress);
    }
}

void TForm1::SlConnectingTimer() {
    ++ConnectAnimCount[1];
    const std::string progress = Progress_Text(ConnectAnimCount[1]);
    StatusBar3.SetPanelText(3, "Slave TCP / IP: " + progress);
    if (DefComPorts && DefComPorts->LanTestActive) {
        DefComPorts->ScanningLANs.SetCaption(progress);
        if (ConnStatus) ConnStatus->SlaveAction.SetCaption(progress);
    }
}

bool TForm1::Block_Screen_Saver(unsigned message, std::uintptr_t wParam) {
    constexpr unsigned kSysCommand = 0x0112;
    constexpr std::uintptr_t kScreenSave = 0xF140;
    return message == kSysCommand && wParam == kScreenSave;
}

// ---- Shut-down

void TForm1::FormCloseQuery(bool& canClose) {
    // Nobody is there to answer when the system ends the program, and a refusal would only let
    // it kill the program later with nothing saved: the running work is stopped by the shut-down.
    if (SystemEndRequested) {
        canClose = true;
        return;
    }
    bool busy = false;
    int message = 0;
    if (HiddenVT9K) HiddenVT9K->Jobs_Active(busy);
    if (busy) message = 539;
    if (!message && TransData.existing()) {  // a window never made runs no transfer
        TransData->Transfer_In_Progress(busy);
        if (busy) message = 540;
    }
    if (!message && HiddenVT9K) {
        HiddenVT9K->List_Conversion_Active(busy);
        if (busy) message = 541;
    }
    // A window not made yet runs no automatic transformation.
    if (!message && TransTBtoAD.existing() && TransTBtoAD.existing()->AutoTransRunning) message = 542;
    if (!message && RAD.AutoViewer_Running) message = 543;
    if (message) {
        if (OKMess) OKMess->PMess(TextTable[message]);
        canClose = false;
        return;
    }
    canClose = YesNoDialog && YesNoDialog->decide(TextTable[669]);
}

void TForm1::FormClose(plat::CloseAction&) {
    RAD.Temperature_Unit = CombMTemp.ItemIndex();
    TimerOnline.SetEnabled(false);
    StartTimer.SetEnabled(false);
    if (MeasDef) MeasDef->remember_Retrieval_Selection();
    FileStore.Save_Configuration();
    if (FirstInstance) hMutex.Release();
}

// Before the start-up sequence is through, a close would write settings not yet loaded over the
// stored ones: the sequence closes the window at its end instead, and a dialog it waits on (the
// start-up settings editor) is cancelled so that it gets there.
void TForm1::End_By_System() {
    SystemEndRequested = 1;
    if (StartupDone) {
        Close();
    } else {
        plat::Form::CancelModalLoops();
    }
}

void TForm1::FormDestroy() {
    // Only the program's main window owns the worker threads and the drawing surfaces.
    if (Form1 != this) return;
    Stop_Worker_Threads();
    Release_Surfaces();
    // The attenuation page keeps this window's channel panels for the frames a hidden page
    // missed: they go with the window, and a main window made anew has panels of its own.
    ATNChart.FramesMissed = 0;
    ATNChart.ChannelPB.fill(nullptr);
    ATNChart.ChannelImage.fill(nullptr);
    ATNChart.CursorPanel.fill(nullptr);
    ATNChart.ValuePanel.fill(nullptr);
}

// The threads may still be writing files or drawing into the surfaces: each is asked to end and
// waited for, so that nothing they use goes away under them.
void TForm1::Stop_Worker_Threads() {
    // The product displays show what the level-2 thread holds (the liquid-water offset), and
    // that thread frees itself when it ends: they end first.
    acquisition::Stop_Live_Threads();
    Map2DWin.Stop_Hovmoeller_Threads(acquisition::Thread_Join_Ms);
    acquisition::Stop_Link_Threads();
}
