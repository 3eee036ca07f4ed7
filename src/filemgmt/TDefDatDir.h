// The "Directories and Data Formats" window.
#pragma once

#include "platform/Controls.h"
#include "platform/FileControls.h"
#include "platform/Form.h"

class TDefDatDir : public plat::Form {
  public:
    TDefDatDir();

    // "Data Directory": the directory of the binary data files, not to be changed while a
    // measurement runs.
    plat::GroupBox GroupBox1{this, "Data Directory"};
    plat::DirectoryListBox DirectoryListBox1{&GroupBox1};
    plat::DriveComboBox DriveComboBox1{&GroupBox1};
    // Enables or disables the choice of the data directory.
    void Enable_Data_Directory(bool enabled);

    // "QL Period:": the quicklook period, the number of minutes first.
    plat::ComboBox QuicklookPer{this};
};

extern TDefDatDir* DefDatDir;
