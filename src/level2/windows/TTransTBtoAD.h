// The "Brightness Temperature Data --> Atmospheric Data     (Level 1 --> Level 2)" window: a
// product, one of its retrieval files, one or several level-1 files (with MET and IRT files when
// the retrieval needs them) and the two commands that transform them; the oxygen-line shifts,
// the level-2 quality options and the automatic transformation panel.
//
// A transformation runs on a worker thread, so the window never hangs on a long file: the
// progress bar and the message panel follow it through the main thread's hand-over, and the
// break button stops it without leaving a half file.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "level2/BatchGeneration.h"
#include "level2/Level1Transformation.h"
#include "level2/TAutoTrans.h"
#include "platform/Controls.h"
#include "platform/FileControls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "retrieval/TransformRetrievals.h"

class TAutoTrans;
class Transform_Run;

// Evaluates the measurement definition window's retrieval set (Transform_Retrievals).
class TTransTBtoAD : public plat::Form, public Transform_Retrievals, public Auto_Trans_Window {
  public:
    TTransTBtoAD();
    ~TTransTBtoAD() override;

    // The automatic transformation's side of the window: its settings, status line and end.
    void Give_Settings(TAutoTrans& run) override;
    void Show_Auto_Trans_Status(const std::string& text) override;
    void Auto_Trans_Ended() override;

    plat::GroupBox GroupBox1{this, "Products"};
    plat::RadioButton LWPRB{&GroupBox1, "LWP (Liquid Water Path)"},
        IWVRB{&GroupBox1, "IWV (Integrated Water Vapour)"}, WetDryRB{&GroupBox1, "Attenuation"},
        HumidityProfileRB{&GroupBox1, "Humidity Profile (Full Trop.)"},
        TempProfTRB{&GroupBox1, "Temp. Profile (Full Trop.)"},
        TempProfBRB{&GroupBox1, "Temp. Profile (Boundary Layer)"},
        LWProfRB{&GroupBox1, "Liquid Water Profile (Full Trop.)"};
    plat::Label Label6{this, "IRR-File:"}, Label3{this, "MET-File:"};
    plat::Panel IRRFileReq{this, " "}, METFileReq{this, " "};
    plat::GroupBox GroupBox2{this, "Select Retrieval"};
    plat::ListBox RetrievalLB{&GroupBox2};
    plat::Label Label13{&GroupBox2, "Double-click on list for update"};
    plat::Panel RetrievalName{&GroupBox2, "no retrieval selected"};
    plat::Button Button1{this, "&Close"}, BitBtn1{this, "Help"};
    plat::Panel Message{this, " "};
    plat::ProgressBar TransProgress{this};
    plat::Button BreakBut{this, "Break"};

    plat::GroupBox GroupBox4{this, "Brightness Temperature Data File"};
    plat::DriveComboBox DriveComboBox2{&GroupBox4};
    plat::DirectoryListBox DirectoryListBox2{&GroupBox4};
    plat::FileListBox FileListBox2{&GroupBox4};
    plat::FilterComboBox FilterComboBox2{&GroupBox4};
    plat::Label Label5{&GroupBox4, "File:"};
    plat::Panel DatFile{&GroupBox4, " "};
    plat::GroupBox GroupBox3{this, "MET Sensor Files"};
    plat::DriveComboBox DriveComboBox1{&GroupBox3};
    plat::DirectoryListBox DirectoryListBox1{&GroupBox3};
    plat::FileListBox FileListBox1{&GroupBox3};
    plat::FilterComboBox FilterComboBox1{&GroupBox3};
    plat::Label Label4{&GroupBox3, "File:"};
    plat::Panel METFile{&GroupBox3, " "};
    plat::GroupBox GroupBox5{this, "Infrared Radiometer Files"};
    plat::DriveComboBox DriveComboBox3{&GroupBox5};
    plat::DirectoryListBox DirectoryListBox3{&GroupBox5};
    plat::FileListBox FileListBox5{&GroupBox5};
    plat::FilterComboBox FilterComboBox5{&GroupBox5};
    plat::Label Label9{&GroupBox5, "File:"};
    plat::Panel IRRFile{&GroupBox5, " "};

    plat::Button GenerateBut{this, "Generate Transform of Single LV1 File"};
    plat::Button Button2{this, "Generate Transform from All Selected LV1 Files"};
    plat::CheckBox CoupleDirs{this, "Couple Directory Trees"};
    plat::GroupBox GroupBox9{this, "Level 2 Data Quality"};
    plat::RadioButton FlagQuality{&GroupBox9, "Flag Data Quality (Level 2)"},
        RemMedLowQual{&GroupBox9, "Remove Medium / Low Q."}, RemLowQual{&GroupBox9, "Remove Low Quality"};
    plat::CheckBox RemInterference{&GroupBox9, "Remove Interferences "};
    plat::GroupBox GroupBox6{this, "O2 Line Filter Shifts"};
    plat::Edit LFS1{&GroupBox6}, LFS2{&GroupBox6}, LFS3{&GroupBox6}, LFS4{&GroupBox6}, LFS5{&GroupBox6},
        LFS6{&GroupBox6}, LFS7{&GroupBox6};
    plat::SaveDialog SaveDialog1;

    // The automatic transformation panel.
    plat::GroupBox GroupBox7{this, "Auto Transform"};
    plat::GroupBox RetrievalSetGB{&GroupBox7, "Retrieval Set"};
    plat::Label LWPAutoLb{&RetrievalSetGB, "LWP:"}, IWVAutoLb{&RetrievalSetGB, "IWV:"},
        ATNAutoLb{&RetrievalSetGB, "ATN:"}, SPCAutoLb{&RetrievalSetGB, "SPC:"},
        HPTAutoLb{&RetrievalSetGB, "HPT:"}, TPTAutoLb{&RetrievalSetGB, "TPT:"},
        TPBAutoLb{&RetrievalSetGB, "TPB:"}, TmrAutoLb{&RetrievalSetGB, "Tmr:"};
    plat::Panel LWPAutoRet{&RetrievalSetGB}, IWVAutoRet{&RetrievalSetGB}, ATNAutoRet{&RetrievalSetGB},
        SPCAutoRet{&RetrievalSetGB}, HPTAutoRet{&RetrievalSetGB}, TPTAutoRet{&RetrievalSetGB},
        TPBAutoRet{&RetrievalSetGB}, TmrAutoRet{&RetrievalSetGB};
    plat::Label TmrNote{&RetrievalSetGB, "Tmr overwrite retrieval"};
    plat::ListBox AutoRetList{&RetrievalSetGB};
    plat::Label BaseNameLabel{&GroupBox7, "Base Name:"};
    plat::Edit AutoTransBaseName{&GroupBox7};
    plat::CheckBox AutoTransInclSubDirs{&GroupBox7, "Include Subdirectories"};
    plat::Label WorkingLabel{&GroupBox7, " Working on:"};
    plat::Panel AutoTransMess{&GroupBox7, " "};
    plat::Button AutoTransStartBut{&GroupBox7, "Start Transform Process"};
    plat::Button AutoTransTermBut{&GroupBox7, "Term. Transform Process"};
    plat::Label PathNote{&GroupBox7, "Select LV1 Data Path in the 'Brightness Temperature Data File' box!"};
    plat::Label IntNote{&GroupBox7,
                        "Integration periods are taken from 'Products' menu of the MDF-definition menu!"};

    // ---- Shared members
    std::string RetrievalPath, METFileName, IRTFileName, BTFileName, OutFileName;
    std::int32_t SelectedRetrieval = -1, RetrievalCount = 0;
    std::int32_t METFileSelected = 0, IRTFileSelected = 0, BTFileSelected = 0;
    std::int32_t METRequired = 0, IRTRequired = 0, ProductSlot = 0, RHPLoaded = 0, UseCompanion = 0;

    std::int32_t AutoRetProduct = 0;
    // 1 while the automatic level-1 to level-2 transformation runs.
    std::atomic<std::uint8_t> AutoTransRunning{0};
    TAutoTrans* AutoTransThread = nullptr;
    std::uint64_t AutoTransSerial = 0;                 // to tell whether the run's thread still exists
    std::shared_ptr<std::atomic<bool>> AutoTransStop;  // the run's stop request

    void Fill_Retrieval_List(int product);
    void Select_Retrieval();
    // The automatic panel's first retrieval file of each product, as the start sequence finds
    // them (a window made later shows what the start found).
    void Init_Retrieval_Set();
    static void Find_Start_Retrievals();
    // Notes what the start gives the window at its place in the creation order, for a window
    // made at its first use: the data directory its file lists begin in.
    static void Note_Start_State();
    void GenerateButClick();
    void Button2Click();
    void AutoTransStartButClick();
    void AutoTransTermButClick();
    void AutoRetListClick();
    void Auto_Ret_Click(int product);
    // Whether a command's transformation is running on its worker thread.
    bool Transforming() const;

    // What the automatic thread takes from the panel (main thread).
    std::array<std::string, 8> Auto_Retrieval_Names() const;
    batch::Batch_Config Batch_Settings() const;

  private:
    struct Product_Row;
    static const Product_Row& Row_Of(int product);
    int Checked_Product() const;
    void Layout();
    void Wire();
    void FormShow();
    void Couple_From(plat::DirectoryListBox& source);
    plat::Panel& Auto_Panel(int product);
    void Read_O2_Shifts();
    transform::Settings Current_Settings() const;
    // The checks of one level-1 file against the loaded retrieval: an empty text when it passes.
    std::string Check_Level1(const std::string& name);
    void Check_RHP_Frequencies(const std::string& name);
    void Say(const std::string& text);
    void Start_Run(std::vector<transform::Job> jobs, std::vector<std::string> refusals, bool lpr);
    // True when none of the jobs' product files exists, or the user lets the run replace them.
    bool Replacing_Confirmed(const std::vector<transform::Job>& jobs, bool lpr) const;
    void Run_Ended();

    o2shift::Shifts o2Shifts_{};
    std::unique_ptr<Transform_Run> run_;
    bool coupling_ = false;
};

extern plat::Lazy_Form<TTransTBtoAD> TransTBtoAD;
