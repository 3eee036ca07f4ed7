// The "Directories and Data Formats" window: the data directory, the archiving and concatenation
// rules, the quicklook export and the automatic ASCII, netCDF and BUFR files. It keeps no settings
// of its own: each showing loads its controls from the main window's members, and only "&Close",
// "&Apply" and "&Start Archiving" store them back.
#pragma once

#include <string>
#include <vector>

#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/FileControls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TDefDatDir : public plat::Form {
  public:
    TDefDatDir();

    plat::Label Label3{this, "Selected Data Directory:"};
    plat::Label DirName{this};
    plat::Button BitBtn1{this, "Help"};

    // "Data Directory": the directory of the binary data files, not to be changed while a
    // measurement runs.
    plat::GroupBox GroupBox1{this, "Data Directory"};
    plat::DirectoryListBox DirectoryListBox1{&GroupBox1};
    plat::DriveComboBox DriveComboBox1{&GroupBox1};
    // Enables or disables the choice of the data directory.
    void Enable_Data_Directory(bool enabled);
    // Enables or disables the archiving rules and the start of a run.
    void Enable_Archiving_Controls(bool enabled);

    plat::GroupBox GroupBox2{this, "Data File Archiving"};
    plat::CheckBox ArchiveEna{&GroupBox2, "Enable"};
    plat::RadioButton ArchiveDelayND{&GroupBox2, "no delay"};
    plat::RadioButton ArchiveDelayMN{&GroupBox2, "after midnight"};
    plat::RadioButton ArchiveDelay2d{&GroupBox2, "2 days delay"};
    plat::GroupBox GroupBox3{&GroupBox2, "Lowest Dir. Level"};
    plat::RadioButton ArchiveMonth{&GroupBox3, "monthly"};
    plat::RadioButton ArchiveDay{&GroupBox3, "daily"};
    plat::GroupBox GroupBox4{&GroupBox2, "Auto File Concat."};
    plat::CheckBox AutoConcatEnaCB{&GroupBox4, "Enable"};
    plat::CheckBox ConcatDelHCB{&GroupBox4, "Del. Hours Files"};
    plat::Button StartArchBut{&GroupBox2, "&Start Archiving"};

    plat::GroupBox GroupBox5{this, "Quicklooks Generation"};
    plat::Label Label1{&GroupBox5, "Quicklooks Directory:"};
    plat::DirectoryListBox DirectoryListBox2{&GroupBox5};
    plat::DriveComboBox DriveComboBox2{&GroupBox5};
    plat::CheckBox QuickEna{&GroupBox5, "Enable"};
    plat::Label Label2{&GroupBox5, "QL Period:"};
    // "QL Period:": the quicklook period, the number of minutes first (the clock reads the text).
    plat::ComboBox QuicklookPer{&GroupBox5};
    plat::Panel Panel1{&GroupBox5};
    plat::RadioButton QLNewFn{&Panel1, "new filename"};
    plat::RadioButton QLOverw{&Panel1, "overwrite"};
    plat::Panel Panel2{&GroupBox5};
    plat::RadioButton QLBitmap{&Panel2, "Bitmap"};
    plat::RadioButton QLJPG{&Panel2, "JPEG"};
    plat::Button ListBut{&GroupBox5, "QL &Diagram List"};

    plat::GroupBox GroupBox6{this, "File Formats"};
    plat::CheckBox AutoStoreCB{&GroupBox6, "Automatically store monitored data (Data Directory)"};
    plat::CheckBox ASCIIGenCB{&GroupBox6, "Automatic ASCII file generation, *.ASC (Data Directory)"};
    plat::CheckBox NetCDFCB{&GroupBox6, "Automatic netCDF file generation, *.NC (Data Directory)"};
    plat::CheckBox BUFRCB{&GroupBox6, "Automatic BUFR file generation, *.BUF (Data Directory)"};
    plat::CheckBox SupBinCB{&GroupBox6, "Suppress binary file generation"};

    plat::Button OKBut{this, "&Close"};
    plat::Button CancelBut{this, "&Cancel"};
    plat::Button AcceptBut{this, "&Apply"};

    // ActionList1: the Start Archiving command.
    plat::Action StartArch{"StartArch"};

    // Shows a stored quicklook period; an index outside the list shows the default period.
    void Show_Quicklook_Period(int index);

    // ---- What the program tells the window whether it has been made or not: a window made
    // later shows it from its making on, as one made at start would.
    // The data directory may be chosen (not while a measurement or a replay runs, nor while an
    // archiving run goes: either keeps it closed).
    static void Allow_Data_Directory_Choice(bool allowed);
    // The archiving rules may be changed (not while an archiving run goes).
    static void Allow_Archiving_Changes(bool allowed);
    // The quicklook period the loaded settings hold.
    static void Show_Loaded_Quicklook_Period(int index);
    // The state of the start: everything may be changed, no period loaded yet.
    static void Note_Start_State();
    // The minutes of a stored quicklook period (an index into the dialog's list); an index
    // outside the list gives the default period.
    static int Quicklook_Period_Minutes(int index);

    // ---- Handlers (public: the window's events and the tests run them)
    void FormShow();
    void Settings_To_Controls();
    void Controls_To_Settings();
    void OKButClick();
    void CancelButClick();
    void AcceptButClick();
    void StartArchExecute();
    void ListButClick();
    void BitBtn1Click();

  private:
    void Place_Controls();
    void Set_Hints();
    // Whether each directory list shows a directory of its own choice: one that could not be
    // shown (it no longer exists) is not stored over the setting.
    bool DataDirShown = false;
    bool QuicklooksDirShown = false;
};

extern plat::Lazy_Form<TDefDatDir> DefDatDir;
