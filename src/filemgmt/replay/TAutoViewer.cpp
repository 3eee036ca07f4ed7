#include "filemgmt/replay/TAutoViewer.h"

#include <algorithm>
#include <utility>

#include "acquisition/MeasurementServices.h"
#include "acquisition/TGetDataPackage.h"
#include "base/Notices.h"
#include "base/TextTable.h"
#include "calibration/CalibrationWindow.h"
#include "filemgmt/replay/ReplayDirectories.h"
#include "filemgmt/replay/ReplayPlayer.h"
#include "files/ConfigurationFields.h"
#include "files/DataFileFrame.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "live/products/IWVChart.h"
#include "live/products/LWPChart.h"
#include "live/radiometric/METChart.h"
#include "platform/DirectoryEntries.h"
#include "platform/Files.h"
#include "platform/Sync.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "shell/MessageText.h"
#include "shell/TForm1.h"
#include "viewers/profiles24/Profiles24.h"

plat::Lazy_Form<TAutoViewer> AutoViewer{"AutoViewer"};

namespace {

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<AutoViewer, &TAutoViewer::SourceDir>(Config_Id::AutoViewer_SourceDir),
        Config_Member<AutoViewer, &TAutoViewer::TargetDir>(Config_Id::AutoViewer_TargetDir),
        Config_Member<AutoViewer, &TAutoViewer::Speed>(Config_Id::AutoViewer_Speed),
        Config_Member<AutoViewer, &TAutoViewer::ProductOn>(Config_Id::AutoViewer_ProductOn),
    });
}

// The default folders noted by the start (empty until it has).
struct Default_Directories {
    std::string Source;
    std::string Target;
};
Default_Directories Defaults;

constexpr std::array<std::int32_t, 8> kSpeeds{1, 2, 5, 10, 20, 50, 100, 200};
constexpr const char* kSpeedNames[] = {"original", "x 2", "x 5", "x 10", "x 20", "x 50", "x 100", "x 200"};
// Texts of the replay's phases.
constexpr int kScanningText = 613, kHaltedText = 614, kProcessingText = 615;
// The questions of the start and of the end.
constexpr int kResetDisplaysQuestion = 655, kTerminateQuestion = 656;
// The refusals of a start.
constexpr int kMeasuringRefusal = 775, kNoProductRefusal = 776, kNoSourceRefusal = 777,
              kNoTargetRefusal = 778, kSharedFolderRefusal = 779, kDataFolderRefusal = 780;
// The 24-hour panels of the main window: humidity, temperature, liquid water.
constexpr int k24hPanels = 3;
// The quality control of a replay: low and medium quality ignored, interferences removed.
constexpr std::int32_t kReplayQualityMode = 2;

// The text-table entry of a start's refusal.
int Refusal_Text(replay::Start_Refusal r, replay::Directory_Refusal d) {
    using replay::Directory_Refusal;
    switch (r) {
        case replay::Start_Refusal::Measurement_Running:
            return kMeasuringRefusal;
        case replay::Start_Refusal::No_Product:
            return kNoProductRefusal;
        case replay::Start_Refusal::Directories:
            switch (d) {
                case Directory_Refusal::Source_Missing:
                    return kNoSourceRefusal;
                case Directory_Refusal::Target_Missing:
                    return kNoTargetRefusal;
                case Directory_Refusal::Source_Is_Target:
                    return kSharedFolderRefusal;
                case Directory_Refusal::Source_Is_Data_Directory:
                    return kDataFolderRefusal;
                case Directory_Refusal::None:
                    break;
            }
            break;
        case replay::Start_Refusal::None:
            break;
    }
    return 0;
}

// Takes the header of the first file of the source matching pattern that its reader opens and
// `take` accepts.
template <class Info, class Take>
void Take_First_Header(const std::string& source, const char* pattern,
                       bool (Files::*open)(const std::string&, Info*), Take take) {
    for (const plat::fs::DirectoryEntry& e : plat::fs::ListEntries(source, pattern)) {
        Info info;
        if (e.PlainFile() && (FileStore.*open)(plat::fs::Join(source, e.Name), &info) && take(info)) return;
    }
}

// RAD's channel set, scan angles and infrared wavelengths from the first readable files of the
// replayed products: the channels of the brightness temperatures, else of the scans.
void Configure_From_Source(const std::string& source, const std::array<std::int32_t, 12>& products) {
    bool channels = false;
    if (products[static_cast<int>(replay::Replay_Product::BRT)])
        Take_First_Header<BRT_File_Info>(source, "*.BRT", &Files::open_BRT_file, [&](const BRT_File_Info& h) {
            return channels = replay::Configure_Replay_Channels(h);
        });
    if (products[static_cast<int>(replay::Replay_Product::BLB)])
        Take_First_Header<BLB_File_Info>(source, "*.BLB", &Files::open_BLB_file, [&](const BLB_File_Info& h) {
            if (!channels) {
                BRT_File_Info brt;
                static_cast<Data_File_Info&>(brt) = h;
                brt.ChannelCount = h.ChannelCount;
                brt.Frequencies = h.Frequencies;
                replay::Configure_Replay_Channels(brt);
            }
            return replay::Configure_Replay_Scan_Angles(h);
        });
    if (products[static_cast<int>(replay::Replay_Product::IRT)])
        Take_First_Header<IRT_File_Info>(source, "*.IRT", &Files::open_IRT_file,
                                         &replay::Configure_Replay_Infrared);
}

replay::Player_Links Live_Links() {
    replay::Player_Links links;
    // The master's package thread parses and hands the sample on as it does a measured one.
    links.Hand_Package = [](const std::vector<std::uint8_t>& p, const replay::Replay_Sample& s) {
        if (TGetDataPackage* thread = RAD.GetDataPackage[0])
            thread->Handle_Tcp_Package(p.data(), static_cast<int>(p.size()),
                                       [&s] { replay::Put_Back_Stored_Values(s); });
    };
    links.Layout = [] {
        const int n = std::clamp(RAD.Rec1_Channels[0] + RAD.Rec2_Channels[0], 0, 99);
        return replay::Package_Layout{
            std::span<const float>(RAD.BRT_Frequencies, static_cast<std::size_t>(n)),
            RAD.Profile_Angle_Count};
    };
    links.File_Info_Pending = [] { return RAD.New_File_Flags == -1; };
    links.Now = [] { return static_cast<std::int64_t>(plat::TickCount() / 1000); };
    links.Log = [](const std::string& message) { FileStore.log_file_event("", "", message, "Auto Viewer"); };
    links.Ready = [] {
        return RAD.Package_Busy[0] == 0 && RAD.hPackageAcqReady[0].IsSet() && RAD.hSyncLevel2[0].IsSet();
    };
    return links;
}

}  // namespace

void TAutoViewer::Note_Default_Directories(const std::string& programDir) {
    Defaults = {replay::Default_Replay_Source(programDir), replay::Default_Replay_Target(programDir)};
    if (TAutoViewer* v = AutoViewer.existing()) {
        v->SourceDir = Defaults.Source;
        v->TargetDir = Defaults.Target;
    }
}

void TAutoViewer::Note_Start_State() {
    Defaults = {};
    Bind_Configuration_Settings();
}

TAutoViewer::TAutoViewer() : SourceDir(Defaults.Source), TargetDir(Defaults.Target) {
    Bind_Configuration_Settings();
    SetCaption("Auto Viewer Setup");
    SetClientSize(600, 384);
    Build_Controls();
    Build_Help_Button();
    for (plat::CheckBox* box : {&LWPCB, &IWVCB, &ATNCB, &TPCCB, &TPBCB, &HPCCB}) box->SetChecked(true);
    PhaseTimer.OnTimer = [this] { Show_Phase(); };
    OnShow = [this] { FormShow(); };
}

TAutoViewer::~TAutoViewer() {
    End_Viewer();
}

void TAutoViewer::Build_Controls() {
    SourceDirDB.SetBounds(8, 8, 584, 50);
    TargetDirDB.SetBounds(8, 62, 584, 50);
    for (auto [label, edit] : {std::pair{&Label1, &SourceEdit}, std::pair{&Label2, &TargetEdit}}) {
        label->SetBounds(10, 22, 130, 20);
        edit->SetBounds(144, 18, 430, 22);
    }
    ProdList.SetBounds(8, 116, 584, 80);
    int left = 10;
    for (plat::CheckBox* box : {&HKDCB, &BRTCB, &IRTCB, &METCB, &BLBCB}) {
        box->SetBounds(left, 22, 80, 20);
        left += 88;
    }
    left = 10;
    for (plat::CheckBox* box : {&LWPCB, &IWVCB, &ATNCB, &TPCCB, &TPBCB, &HPCCB}) {
        box->SetBounds(left, 50, 80, 20);
        left += 88;
    }
    Derived_Boxes_Follow();
    GroupBox3.SetBounds(8, 200, 200, 52);
    SpeedCB.SetBounds(10, 20, 120, 24);
    for (const char* name : kSpeedNames) SpeedCB.AddItem(name);
    // A new speed takes effect at once, also during a replay.
    SpeedCB.OnChange = [this] {
        Controls_To_Settings();
        if (thread_) thread_->Set_Speed(Speed);
    };
    StartBut.SetBounds(8, 262, 140, 28);
    HaltBut.SetBounds(156, 262, 140, 28);
    ContinueBut.SetBounds(304, 262, 140, 28);
    TerminateBut.SetBounds(452, 262, 140, 28);
    Phase.SetBounds(8, 300, 584, 44);
    CloseBut.SetBounds(492, 350, 100, 26);
    CloseBut.OnClick = [this] { Close(); };
    StartBut.OnClick = [this] { Start_Viewer(); };
    HaltBut.OnClick = [this] { Halt_Viewer(); };
    ContinueBut.OnClick = [this] { Continue_Viewer(); };
    TerminateBut.OnClick = [this] { Terminate_Viewer(); };
    Enable_Buttons();
}

void TAutoViewer::Derived_Boxes_Follow() {
    // Without brightness temperatures nothing is retrieved, without scans no boundary-layer
    // profile; checking the raw product again leaves the derived ones as they are.
    BRTCB.OnClick = [this] {
        if (!BRTCB.Checked())
            for (plat::CheckBox* box : {&LWPCB, &IWVCB, &ATNCB, &TPCCB, &HPCCB}) box->SetChecked(false);
    };
    BLBCB.OnClick = [this] {
        if (!BLBCB.Checked()) TPBCB.SetChecked(false);
    };
}

replay::Derived_Choice TAutoViewer::Derived_Chosen() const {
    return {LWPCB.Checked(), IWVCB.Checked(), ATNCB.Checked(),
            TPCCB.Checked(), TPBCB.Checked(), HPCCB.Checked()};
}

void TAutoViewer::FormShow() {
    Centre_On_Main_Window(*this);
    // Showing the window changes nothing of a running measurement: the choices are applied at
    // the start only.
    Settings_To_Controls();
    Enable_Buttons();
}

void TAutoViewer::Settings_To_Controls() {
    SourceEdit.SetText(SourceDir);
    TargetEdit.SetText(TargetDir);
    HKDCB.SetChecked(ProductOn[0] != 0);
    BRTCB.SetChecked(ProductOn[1] != 0);
    IRTCB.SetChecked(ProductOn[5] != 0);
    METCB.SetChecked(ProductOn[7] != 0);
    BLBCB.SetChecked(ProductOn[8] != 0);
    const auto at = std::find(kSpeeds.begin(), kSpeeds.end(), Speed);
    SpeedCB.SetItemIndex(at == kSpeeds.end() ? 0 : static_cast<int>(at - kSpeeds.begin()));
}

void TAutoViewer::Controls_To_Settings() {
    // A folder typed without its closing "/" is the folder all the same: the hourly files go
    // into it, not beside it.
    SourceDir = replay::As_Directory(SourceEdit.Text());
    TargetDir = replay::As_Directory(TargetEdit.Text());
    ProductOn[0] = HKDCB.Checked();
    ProductOn[1] = BRTCB.Checked();
    ProductOn[5] = IRTCB.Checked();
    ProductOn[7] = METCB.Checked();
    ProductOn[8] = BLBCB.Checked();
    const int k = SpeedCB.ItemIndex();
    Speed = k >= 0 && k < static_cast<int>(kSpeeds.size()) ? kSpeeds[static_cast<std::size_t>(k)] : 1;
}

void TAutoViewer::Enable_Buttons() {
    const bool running = thread_ != nullptr;
    const bool halted = running && thread_->Halted();
    StartBut.SetEnabled(!running);
    HaltBut.SetEnabled(running && !halted);
    ContinueBut.SetEnabled(halted);
    // A halted replay is continued before it can be terminated.
    TerminateBut.SetEnabled(running && !halted);
    for (plat::GroupBox* box : {&SourceDirDB, &TargetDirDB, &ProdList}) box->SetEnabled(!running);
}

bool TAutoViewer::Start_Viewer() {
    if (thread_) return false;
    Controls_To_Settings();
    SourceEdit.SetText(SourceDir);
    TargetEdit.SetText(TargetDir);
    replay::Start_Request request{SourceDir, TargetDir, Form1 ? Form1->DataDir : "", ProductOn,
                                  Form1 && Form1->MeasState != 0};
    replay::Directory_Refusal why = replay::Directory_Refusal::None;
    const replay::Start_Refusal refusal = replay::Check_Start(request, &why);
    if (refusal != replay::Start_Refusal::None) {
        Show_Text(Refusal_Text(refusal, why));
        return false;
    }
    saved_.Keep();
    Configure_From_Source(SourceDir, ProductOn);
    replay::Take_Replayed_Records_Alone();
    RAD.AutoViewer_Running = 1;
    // The replay's products and retrievals, processed afresh from its first sample on.
    replay::Apply_Replay_Products(replay::Chosen_Retrievals(), Derived_Chosen(), ProductOn);
    RAD.Quality_Mode = kReplayQualityMode;
    RAD.Interference_Removal = 1;
    RAD.Level2_Reset_Request = 1;
    saved_integration_ = replay::Live_Integration_Times();
    replay::Apply_Integration_Times(replay::Chosen_Integration_Times(saved_integration_));
    Take_Over_Main_Window();
    Offer_Display_Reset();
    replay::Replay_Steps steps(replay::Source_Walk(FileStore, SourceDir, ProductOn), Live_Links());
    thread_ = std::make_unique<replay::Replay_Thread>(std::move(steps), Speed);
    thread_->Start();
    Show_Text(kScanningText);
    PhaseTimer.SetEnabled(true);
    Enable_Buttons();
    return true;
}

void TAutoViewer::Take_Over_Main_Window() {
    main_window_.Begin();
    if (!Form1) return;
    saved_data_dir_ = Form1->DataDir;
    Form1->DataDir = TargetDir;
    Form1->AutoViewerActive = 1;
    // The products' files of the run; a tropospheric profile is expected only when its box is
    // checked and its retrieval chosen (else the boundary-layer profiles give the cloud base).
    saved_tpc_available_ = TPCWin.TPC_Available;
    // The replayed day's products of profiles are made of its own profiles alone.
    acquisition::Await_First_Profiles();
    acquisition::Decide_Product_Files();
    saved_spans_.Keep(*Form1);
    Show_Time_Series_Spans(*Form1, false);
}

void TAutoViewer::Offer_Display_Reset() {
    // The replayed days are drawn into empty 24-hour displays, or after what they show.
    if (!Ask(Program_Text(kResetDisplaysQuestion), false)) return;
    // The strips start empty as the panels do, so that the page shows the replayed day alone.
    for (int panel = 0; panel < k24hPanels; ++panel) Profiles24Win.Reset_Panel(panel);
    IWVChart.reset_monitor();
    LWPChart.reset_monitor();
    METChart.reset_monitor();
}

void TAutoViewer::Give_Back_Main_Window() {
    main_window_.End();
    if (!Form1) return;
    // A data directory stored meanwhile stays; only the replay's own is given back.
    if (Form1->DataDir == TargetDir) Form1->DataDir = saved_data_dir_;
    Form1->AutoViewerActive = 0;
    TPCWin.TPC_Available = saved_tpc_available_;
    saved_spans_.Give_Back(*Form1);
}

void TAutoViewer::Halt_Viewer() {
    if (!thread_) return;
    thread_->Halt();
    Show_Phase();
    Enable_Buttons();
}

void TAutoViewer::Continue_Viewer() {
    if (!thread_) return;
    thread_->Continue();
    Show_Phase();
    Enable_Buttons();
}

void TAutoViewer::Terminate_Viewer() {
    if (!thread_ || !Ask(Program_Text(kTerminateQuestion), true)) return;
    End_Viewer();
}

void TAutoViewer::End_Viewer() {
    if (!thread_) return;
    PhaseTimer.SetEnabled(false);
    thread_->Terminate();
    thread_->WaitFor();
    thread_.reset();
    // The hour in hand is completed in the target directory before the data directory is given
    // back, once the last sample handed on has reached its live objects: closed at once, that
    // sample opened a period of its own, whose temporary file a later close would move over the
    // hour's file.
    acquisition::Close_Periods_Once_Settled(acquisition::Run_End_Settle_Ms);
    // Every period is closed: a new-file mark of the replay still waiting would make the next
    // package's parse look for file information it does not carry.
    RAD.New_File_Flags = 0;
    Give_Back_Main_Window();
    saved_.Restore();
    replay::Apply_Integration_Times(saved_integration_);
    Phase.SetCaption("");
    Enable_Buttons();
}

void TAutoViewer::Show_Text(int entry) {
    // Written from its entry, so that a language chosen meanwhile shows it in its words.
    Phase.SetCaptionFromEntry(Program_Text(entry), entry);
}

void TAutoViewer::Show_Phase() {
    if (!thread_) return;
    int text = kScanningText;
    if (thread_->Halted())
        text = kHaltedText;
    else if (thread_->Last_Result.load() == replay::Step_Result::Handed)
        text = kProcessingText;
    Show_Text(text);
    // The hourly file the replay writes now, where a measurement shows its file.
    const Sample_Time t = thread_->Last_Time();
    if (Form1 && t > 0) {
        const std::string base = Period_Base_Name(t);
        Form1->CurFile.SetCaption(base);
        Form1->MeasFn.SetCaption(base);
    }
}

std::int32_t TAutoViewer::Samples_Handed() const {
    return thread_ ? thread_->Handed() : 0;
}

// Beside Close, as on the other windows.
void TAutoViewer::Build_Help_Button() {
    constexpr int kHelpTitle = 612;
    Place_Help_Button(BitBtn7, 464, 352, 22, 22);
    BitBtn7.OnClick = [] { Show_Help_Topic(kHelpTitle, "Automatic Viewer", "Auto_Viewer.rtf"); };
}
