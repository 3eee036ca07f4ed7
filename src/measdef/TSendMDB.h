// The "Send Measurement Configuration" window: reads a definition file or a batch file, checks
// every definition against the connected instruments (format, calibration, models, infrared
// radiometer, scanning with profiles, retrieval frequencies against the channels), shows a check
// list and hands the definitions that passed to the transfer of utility code 33.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "link/Radiometer.h"
#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/OpenDialog.h"

class TSendMDB : public plat::Form {
  public:
    TSendMDB();
    ~TSendMDB() override;
    void FormCreate() override;

    plat::CheckBox AutoGo{this, "Auto Go"};
    plat::CheckBox AutoSend{this, "Auto Send"};
    plat::GroupBox FreqGB{this, "Available Frequencies"};
    plat::ListBox FreqList{this};  // channel frequencies of the connected receivers

    plat::Button LoadBatFileBut{this, "&Load MDF/MBF File"};
    plat::OpenDialog OpenBatchFile;
    plat::Panel BatchFileName{this};
    plat::GroupBox ContentGB{this, "Batch File Content"};
    plat::ListBox BatchContent{&ContentGB};
    plat::GroupBox CheckGB{this, "Check List"};
    plat::ListBox CheckLB{&CheckGB};
    plat::Label RepLb{this, "Rep.:"};
    plat::Panel BatchReps{this};
    plat::Label ProcLb{this, "Processing MD-File:"};
    plat::Panel ProcMDFile{this};
    plat::Label ProcessLb{this, "Process:"};
    plat::Panel TransStat{this};
    plat::Label DirLb{this, "MDF / MBF directory:"};
    plat::Label MdfMbfDirectory{this};
    plat::ListBox MDF_MBF_Dir{this};
    plat::Image ToRadiometer{this};
    plat::Label DragLb{this, "(drag and drop)"};
    plat::Button BitBtn7{this, "Help"};
    plat::Button Button1{this, "&Close"};
    plat::Action ActSendBatch, LoadMBFFile;

    // The file being processed: upper case when chosen in the file dialog, as listed when dragged
    // from the directory list. The transfer takes the batch name from it.
    std::string& Current_File = RAD.Batch_Current_File;
    std::int32_t Batch_Loaded = 0;
    std::array<std::int32_t, 200>& Entry_State =
        RAD.Batch_Entry_State;  // per batch entry: 1 passed, 0 rejected
    std::int32_t& Valid_Count = RAD.Batch_Valid_Count;
    // The reading of the last batch stopped at a definition file that does not exist.
    bool Batch_Aborted = false;

    // What the checks need of one definition file.
    struct MDF_IDs {
        std::int32_t Code = 0, MasterID = 0, SlaveID = 0;
        int Calibration = 1;  // 0: calibration required but missing
        std::int32_t InfraredFlag = 0;
        int Scan = 1;      // 0: general scan with a profile retrieval
        int Conflict = 0;  // 1 LWP ... 7 TPB: a retrieval frequency the master lacks
        float Conflict_Frequency = 0;
        bool Damaged = false;  // right code, but short or with impossible counts
    };

    int load_Batch2(const std::string& path);
    void check_batch(const std::string& path);
    int get_IDs(const std::string& path, MDF_IDs& ids);
    int get_frequency_info_from_retrieval_file(const std::string& path, float& frequency);
    void process_File();
    static void Extract_MDF_Name(const std::string& path, std::string& name);
    void fill_Directory_List();
    void ActSendBatchExecute();

    void FormShow();
    void FormClose();
    void LoadMBFFileExecute();
    void BitBtn7Click();
    void MDF_MBF_DirStartDrag();
    bool ToRadiometerDragOver(plat::Control* source);
    void ToRadiometerDragDrop(plat::Control* source);

  private:
    void Check_Entry(int i, const std::string& path, const MDF_IDs& ids);
    void Place_Controls();
};

extern TSendMDB* SendMDB;
