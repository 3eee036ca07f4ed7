// The "Select File List" window: the files, the directory or the directory tree that an on-demand
// list conversion works on. The main window's four conversion actions open it with their request
// flag set; Convert fills the job hub's file list and starts the requested list conversions, or
// starts the directory walk, which reads the flags for every directory and clears them at its end.
#pragma once

#include <array>
#include <cstdint>

#include "export/ListConversion.h"
#include "platform/Controls.h"
#include "platform/FileControls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TSelFileList : public plat::Form, public List_Selection {
  public:
    TSelFileList();
    ~TSelFileList() override;

    void FormCreate() override;
    void FormShow();
    void butConvertClick();
    void Button2Click();
    void cbConvDirClick();
    void cbConvDirPlusSubClick();

    plat::GroupBox GroupBox2;
    plat::GroupBox GroupBox4;
    plat::DirectoryListBox DirectoryListBox1;
    plat::DriveComboBox DriveComboBox1;
    plat::GroupBox GroupBox5;
    plat::FileListBox FileListBox1;
    plat::FilterComboBox FilterComboBox1;
    plat::Button butConvert;
    plat::Button Button2;
    plat::CheckBox cbConvDir;
    plat::CheckBox cbConvDirPlusSub;

    // The conversions asked for (1 = asked), set by the main window's actions. Read by the walk
    // on its own thread.
    std::int32_t ReqNetCDF = 0;
    std::int32_t ReqBUFR = 0;
    std::int32_t ReqWVLOLC = 0;
    std::int32_t ReqASCII = 0;
    // The four flags in the order their conversions start.
    std::array<std::int32_t*, 4> Requests() override { return {&ReqNetCDF, &ReqBUFR, &ReqWVLOLC, &ReqASCII}; }
    bool Include_Sub_Directories() const override { return cbConvDirPlusSub.Checked(); }

  private:
    void Place_Controls();
    void Convert_Selected_Files();
    void Convert_Directory();

    bool shownOnce_ = false;
};

extern plat::Lazy_Form<TSelFileList> SelFileList;
