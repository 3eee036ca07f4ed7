// The "Transfer Data and System Files" window: files between a host folder and the data, system
// or root directory of the master or slave radiometer over the serial link, copied both ways by
// the buttons or by dragging them from one list onto the other, deleted by the button or by a
// drop on the trash, purged, and the size of a radiometer file on a double click. One job runs at
// a time on the transfer thread, with its progress and a cancel (Ctrl+C). A change in the
// system or root directory needs the user password, once per opening; the window opens on the
// system directory. Its messages and questions stand over the window.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "filemgmt/transfer/SerialFileJobs.h"
#include "link/Radiometer.h"
#include "platform/Controls.h"
#include "platform/FileControls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TTransferFile;

class TTransData : public plat::Form {
  public:
    TTransData();
    ~TTransData() override;
    // The window is made at its first use; what the connections set on it is kept for a window
    // made after them. At its place in the start: no connection yet.
    static void Note_Start_State();
    // The "Slave" button is shown while a slave is connected.
    static void Show_Slave_Button(bool shown);
    // The controls are set for the master alone: the slave's choice goes for good.
    static void Master_Alone();

    // Per slot: the radiometer's file list has been read (a connection clears it; a window made
    // anew has read none).
    std::array<std::int32_t, 2>& Directory_Loaded = RAD.Transfer_Directory_Loaded;
    plat::Button MSBut{this, "Slave"};
    plat::RadioButton MasterRadiometer{this, "Master Radiometer"}, SlaveRadiometer{this, "Slave Radiometer"};
    std::int32_t Selected_Radiometer = 0;  // 0 master, 1 slave
    // True while a file transfer to or from the radiometer runs.
    void Transfer_In_Progress(bool& active) { active = TransferRunning != 0; }
    std::atomic<std::uint8_t> TransferRunning{0};
    // An upload or download runs: the choices that would change it are locked.
    bool ControlsLocked = false;

    plat::GroupBox GroupBox2{this, "Host"};
    plat::GroupBox GroupBox4{&GroupBox2, "File Path"};
    plat::DirectoryListBox DirectoryListBox1{&GroupBox4};
    plat::GroupBox GroupBox5{&GroupBox2, "Files"};
    plat::FileListBox FileListBox1{&GroupBox5};
    plat::FilterComboBox FilterComboBox1{&GroupBox5};
    plat::Label Label7{&GroupBox5, "Size:"}, Label9{&GroupBox5, "----"};  // of the host file double-clicked
    plat::GroupBox RadiometerGB{this, "Radiometer PC"};
    plat::RadioButton RadioButton1{&RadiometerGB, "Data Directory"};
    plat::RadioButton RadioButton2{&RadiometerGB, "System Directory"};
    plat::RadioButton RadioButton3{&RadiometerGB, "Root Directory"};
    plat::ListBox RadiometerList{&RadiometerGB};
    plat::Image Trash{&RadiometerGB};
    plat::Label Label10{&RadiometerGB, "Size:"}, FiSize_M{&RadiometerGB, "----"};  // of the file asked last
    plat::GroupBox GroupBox3{&RadiometerGB, "Free Disk Space"};
    plat::Label MasterCap{&GroupBox3, ""};
    plat::Button ToHostBut{this, "<< &Copy to Host"};
    plat::Button ToRadiometerBut{this, "Copy to &Radiometer >>"};
    plat::Button ListBut{this, "Re&fresh List"};
    plat::Button DeleteBut{this, "&Delete"};
    plat::Button Button2{this, "&Purge Meas. Files"};
    plat::Button CancelBut{this, "Cancel (Ctrl+C)"};
    plat::Label Label12{this, "<CTRL+C>: CANCEL"};
    plat::Button BitBtn7{this, "?"};
    plat::Button QuitBut{this, "&Close"};
    // The transfer under way: the file, its bytes and the bytes of all files, the rate, the time
    // taken and the time the whole is expected to take.
    plat::GroupBox GroupBox6{this, "Transfer Status"};
    plat::Label Label3{&GroupBox6, "Transmitting File:"}, TransString{&GroupBox6, "-------"};
    plat::Label Label4{&GroupBox6, "# of Bytes in File:"}, Label5{&GroupBox6, ""};
    plat::ProgressBar FileBar{&GroupBox6};
    plat::Label Label6{&GroupBox6, "Total # of Bytes:"}, Label8{&GroupBox6, ""};
    plat::ProgressBar TotalBar{&GroupBox6};
    plat::Label Label14{&GroupBox6, "Transfer Rate:"}, BytesPerSec{&GroupBox6, ""};
    plat::Label Label15{&GroupBox6, "Elapsed Time:"}, ElapsedTime{&GroupBox6, "00:00:00"};
    plat::Label Label16{&GroupBox6, "Total Time:"}, TotalTime{&GroupBox6, "00:00:00"};
    plat::Label Label13{&GroupBox6, "# of Files:"}, NumFiles{&GroupBox6, ""};

    // The radiometer directory chosen.
    transfer::Dir_Kind Chosen_Kind() const;
    void FormShow();
    void List_Radiometer();
    void ToHostButClick();
    void ToRadiometerButClick();
    void DeleteButClick();
    void PurgeButClick();
    void CancelButClick();
    // The size of the radiometer file double-clicked, asked of the radiometer.
    void RadiometerListDblClick();
    void Show_Progress(const transfer::Progress& p);
    // The size of the host file double-clicked, beside the host file list.
    void Show_Host_File_Size();
    // Waits for the job under way (tests, closing).
    void Wait_For_Job();
    // The names listed last for the chosen directory.
    const std::vector<std::string>& Listed() const { return listed_; }
    // Asks for the password once per opening; tests answer it.
    std::function<bool()> Ask_Password;
    // Runs on each job before it starts (tests give it their clock and their wait for the line).
    std::function<void(transfer::Serial_File_Jobs&)> Prepare_Job;

  private:
    void Place_Controls();
    void Wire_Drag_And_Drop();
    void Apply_Master_Alone();
    void Kind_Clicked(transfer::Dir_Kind kind);
    // The password for a change in the system or root directory; false (with its message) when
    // refused.
    bool Change_Allowed();
    std::vector<transfer::Chosen_File> Chosen_Files() const;
    // Runs one job on the transfer thread; done runs on the main thread with its result. An
    // upload or download locks the controls that would change it.
    bool Run_Job(std::function<transfer::Job_Result(transfer::Serial_File_Jobs&)> job,
                 std::function<void(const transfer::Job_Result&)> done, bool locking);
    void Job_Ended(const transfer::Job_Result& result);
    void Show_Listing(const transfer::Listing& listing, transfer::Dir_Kind kind);
    void Lock_Controls(bool locked);
    // Messages and questions placed over this window while it is shown.
    void Tell(const std::string& text);
    bool Ask(const std::string& text);
    // A job runs (and the user is told so).
    bool Busy();

    transfer::Dir_Kind kind_ = transfer::Dir_Kind::Data;
    bool passwordGiven_ = false;
    // A listing asked for while another job ran: it runs when that job ends.
    bool listingDue_ = false;
    std::vector<std::string> listed_;
    std::unique_ptr<TTransferFile> thread_;
    std::shared_ptr<transfer::Serial_File_Jobs> jobs_;
};

extern plat::Lazy_Form<TTransData> TransData;
