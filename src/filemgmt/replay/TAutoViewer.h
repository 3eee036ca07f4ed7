// The "Auto Viewer Setup" window: the replay of stored files from a source directory through the
// live displays and the level-2 cycle into new hourly files of a target directory, at a chosen
// speed, with start, halt, continue and terminate.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "filemgmt/replay/ReplayMainWindow.h"
#include "filemgmt/replay/ReplayRetrievals.h"
#include "filemgmt/replay/ReplaySession.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "platform/Timer.h"
#include "shell/TimeSeriesSpans.h"

namespace replay {
class Replay_Thread;
}

class TAutoViewer : public plat::Form {
  public:
    TAutoViewer();
    ~TAutoViewer() override;

    std::string SourceDir;
    std::string TargetDir;
    // The replay's default folders below the program directory: a window made later starts from
    // them, as one made at start would (the stored settings, given after, take their place).
    static void Note_Default_Directories(const std::string& programDir);
    // Binds the stored settings, which are then held until the window is made.
    static void Note_Start_State();
    std::int32_t Speed = 1;  // replay speed factor: 1, 2, 5, 10, 20, 50, 100 or 200
    // Replay selection of the level-1 products: [0] HKD, [1] BRT, [5] IRT, [7] MET, [8] BLB.
    std::array<std::int32_t, 12> ProductOn{1, 1, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0};

    plat::GroupBox SourceDirDB{this, "Auto Viewer Source Directory"};
    plat::Label Label1{&SourceDirDB, "Source Directory:"};
    plat::Edit SourceEdit{&SourceDirDB};
    plat::GroupBox TargetDirDB{this, "Auto Viewer Target Directory"};
    plat::Label Label2{&TargetDirDB, "Target Directory:"};
    plat::Edit TargetEdit{&TargetDirDB};
    plat::GroupBox ProdList{this, "Product Scan List "};
    plat::CheckBox HKDCB{&ProdList, "HKD"};
    plat::CheckBox BRTCB{&ProdList, "BRT"};
    plat::CheckBox IRTCB{&ProdList, "IRT"};
    plat::CheckBox METCB{&ProdList, "MET"};
    plat::CheckBox BLBCB{&ProdList, "BLB"};
    // The derived products the level-2 cycle makes of the replayed samples; not kept between
    // program starts. They need the brightness temperatures (TPB the boundary-layer scans).
    plat::CheckBox LWPCB{&ProdList, "LWP"};
    plat::CheckBox IWVCB{&ProdList, "IWV"};
    plat::CheckBox ATNCB{&ProdList, "ATN"};
    plat::CheckBox TPCCB{&ProdList, "TPC"};
    plat::CheckBox TPBCB{&ProdList, "TPB"};
    plat::CheckBox HPCCB{&ProdList, "HPC"};
    plat::GroupBox GroupBox3{this, "Display Speed"};
    plat::ComboBox SpeedCB{&GroupBox3};
    plat::Button StartBut{this, " S&tart Viewer"};
    plat::Button HaltBut{this, "&Halt Viewer"};
    plat::Button ContinueBut{this, "&Continue Viewer"};
    plat::Button TerminateBut{this, "T&erminate Viewer"};
    plat::Label Phase{this, ""};
    plat::Button CloseBut{this, "&Close"};
    plat::Button BitBtn7{this, "?"};  // the window's help page

    void FormShow();
    // The buttons' actions; Start_Viewer returns false (with the reason in Phase) when refused.
    // Start_Viewer asks whether the 24-hour displays start empty, Terminate_Viewer whether the
    // replay is to stop.
    bool Start_Viewer();
    void Halt_Viewer();
    void Continue_Viewer();
    void Terminate_Viewer();
    // Ends a running replay without asking (the window goes away).
    void End_Viewer();
    bool Running() const { return thread_ != nullptr; }
    // The phase text of the replay's latest step, and the hourly file it writes.
    void Show_Phase();
    // Samples handed on by the replay running now (0 without one).
    std::int32_t Samples_Handed() const;
    // Shows the phase while a replay runs.
    plat::Timer PhaseTimer{250, false};

  private:
    void Build_Controls();
    void Build_Help_Button();
    void Controls_To_Settings();
    void Settings_To_Controls();
    void Enable_Buttons();
    void Derived_Boxes_Follow();
    void Take_Over_Main_Window();
    void Give_Back_Main_Window();
    void Offer_Display_Reset();
    // The phase line shows the text-table entry.
    void Show_Text(int entry);
    replay::Derived_Choice Derived_Chosen() const;
    std::unique_ptr<replay::Replay_Thread> thread_;
    replay::Main_Window_During_Replay main_window_;
    replay::Saved_Radiometer_Settings saved_;
    std::string saved_data_dir_;
    replay::Integration_Times saved_integration_{};
    Kept_Time_Series_Spans saved_spans_;
    std::uint8_t saved_tpc_available_ = 0;
};

extern plat::Lazy_Form<TAutoViewer> AutoViewer;
