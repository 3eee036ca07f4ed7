// The "File Transfer" window: the file manager of a radiometer reached over TCP. The transfer
// fields that the window, its copy worker and the TCP link share (one job at a time uses them)
// are the link's file job; the window's members of the same names refer to it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/FileControls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "platform/Menu.h"
#include "tcp/EthernetCom.h"
#include "tcp/TcpFileJob.h"

class TFileCopy;

class TFileTrans : public plat::Form {
  public:
    TFileTrans();
    ~TFileTrans() override;
    TFileTrans(const TFileTrans&) = delete;
    TFileTrans& operator=(const TFileTrans&) = delete;

    // Host side.
    plat::GroupBox ThisPCGB{this, "This PC (Host)"};
    plat::DriveComboBox ThisPCDrives{&ThisPCGB};
    plat::DirectoryListBox HostDirs{&ThisPCGB};
    plat::FileListBox HostFiles{&ThisPCGB};
    plat::FilterComboBox FilterComboBox1{&ThisPCGB};
    plat::Label Label3{&ThisPCGB, "Number of  files:"};
    plat::Label NumOfHostFiles{&ThisPCGB, "-----"};
    // Radiometer side. The directory tree is a list of its nodes, each line indented by its depth.
    plat::GroupBox TargetPCGB{this, "Radiometer PC (Embedded)"};
    plat::ComboBox DrivesCB{&TargetPCGB};
    plat::ComboBox FilterCB{&TargetPCGB};
    plat::ListBox RadarPCTV{&TargetPCGB};
    plat::ListBox RadFileList{&TargetPCGB};
    plat::Label Label1{&TargetPCGB, "Number of  files:"};
    plat::Label NumOfRadFiles{&TargetPCGB, "-----"};
    // Copy buttons, progress and the rest.
    plat::Button CopyDirSubsHtR{this, "Copy Directory (Incl. Subs)"};
    plat::Button CopyDirHtR{this, "Copy Directory"};
    plat::Button CopySelFilesHtR{this, "Copy Selected Files"};
    plat::Button CopySelFilesRtH{this, "Copy Selected Files"};
    plat::Button CopyDirRtH{this, "Copy Directory"};
    plat::Button CopyDirSubsRtH{this, "Copy Directory (Incl. Subs)"};
    plat::Panel TransFrom{this, ""};
    plat::Image Image8{this};
    plat::Panel TransTo{this, ""};
    plat::Label Label37{this, "Number of copied files:"};
    plat::Label NoOfCopiedFiles{this, "-----"};
    plat::Label Label2{this, "Bytes:"};
    plat::Label CopiedBytes{this, "-----"};
    plat::Label Label12{this, "<CTRL+C>: CANCEL"};
    plat::Button MaSlBut{this, "Slave"};
    plat::Button Button1{this, "Close"};
    // Ctrl+C cancels a copy in progress.
    plat::Action CTRL_C_Pressed{"CTRL_C_Pressed"};
    plat::ActionList ActionList1;
    // Actions of the pop-up menus of the host files, the radiometer directories and files.
    plat::Action DeleteHostFiles{"Delete Selected Host Files"};
    plat::Action RenameHostFile{"Rename Host File"};
    plat::Action AddSubDir{"Create Sub-Directory"};
    plat::Action RenameRadDir{"Rename Directory"};
    plat::Action DelRadDir{"Delete Directory"};
    plat::Action DelRadarFiles{"Delete Selected Radiometer PC Files"};
    plat::Action RenameRadFile{"Rename Radiometer PC File"};
    plat::PopupMenu HostFilesPU{&HostFiles};
    plat::PopupMenu RadarDirsPU{&RadarPCTV};
    plat::PopupMenu RadarFilesPU{&RadFileList};
    // A secondary client of a host PC only reads there.
    std::uint8_t No_Access_Rights = 0;

    // The rename dialog's operations (main thread).
    void Rename_Host_File(const std::string& name);
    void Rename_Radiometer_File(const std::string& oldPath, const std::string& name);
    void Rename_Radiometer_Dir(const std::string& name);
    void Add_Radiometer_SubDir(const std::string& name);
    // The copy worker, started with the window and ended with it.
    std::unique_ptr<TFileCopy> FileCopy;
    // The drives of this PC and the directory each starts in (at most ten).
    std::array<std::string, 10> DriveNames, DrivePaths;
    std::int32_t DriveCount = 0;
    // Fills the drive table from the drive box: the volume that holds the program directory
    // starts there, the others at their root.
    void Fill_Drive_Table(const std::string& programDir);

    // ---- What the start and the link tell the window whether it has been made or not: a window
    // made later shows it from its making on, as one made at start would.
    // The program directory, once the start knows it: the drive table follows it.
    static void Note_Program_Directory(const std::string& programDir);
    // The far side's drives, as its status names them.
    static void Show_Remote_Drives(const std::vector<std::string>& drives);
    // Whether this PC reaches the radiometer PC directly or a host PC's relay.
    static void Show_Link_Role(bool direct);
    // Nothing noted yet.
    static void Note_Start_State();

    // ---- Transfer fields (the link's file job; see tcp/TcpFileJob.h).
    std::string& HostPath = ETHCOM.File_Job.HostPath;
    std::string& RadPath = ETHCOM.File_Job.RadPath;
    std::string& RadOldPath = ETHCOM.File_Job.RadOldPath;
    std::string& RadNewPath = ETHCOM.File_Job.RadNewPath;
    std::uint8_t RadSlot = 0;
    std::int32_t& DriveIndex = ETHCOM.File_Job.DriveIndex;
    // The path record of the selected tree node.
    std::string& SelectedRadDir = ETHCOM.File_Job.SelectedRadDir;
    // The host directory shown (no trailing "/") and the names selected in its file list; the
    // lines selected in the radiometer file list.
    std::string HostDir;
    std::vector<std::string> SelectedHostFiles, SelectedRadLines;
    // The end message of the last copy job.
    std::string Last_Job_Message;
    std::string& HostTargetDir = ETHCOM.File_Job.HostTargetDir;
    std::vector<std::uint8_t>& RadList = ETHCOM.File_Job.RadList;
    std::atomic<std::uint8_t>& RadListPresent = ETHCOM.File_Job.RadListPresent;
    Rad_Listing& Listing = ETHCOM.File_Job.Listing;
    std::atomic<std::uint8_t>& ListingPresent = ETHCOM.File_Job.ListingPresent;
    std::atomic<std::uint8_t> CancelCopy{0};
    std::uint8_t AdminGranted = 0;
    std::uint8_t TreeFilled = 0;
    std::atomic<std::int32_t>& Bytes_Copied = ETHCOM.File_Job.Bytes_Copied;
    std::atomic<bool>& Last_Transfer_Ok = ETHCOM.File_Job.Last_Transfer_Ok;
    std::string& Last_Transfer_Error = ETHCOM.File_Job.Last_Transfer_Error;
    std::string& Last_Stored_Name = ETHCOM.File_Job.Last_Stored_Name;

    // The path record of each line of RadarPCTV.
    std::vector<std::string> TreePaths;

    // Fills the tree, the file list and the file count from Listing (main thread).
    void Show_Listing();
    // The line of one radiometer file in the file list.
    static std::string File_Line(const Rad_File_Entry& e, std::size_t longest);
    // A copy or delete job with the window's current selections (main thread).
    void Request_Job(std::uint32_t job);
    void Clear_RadarPCTV();
    // Whether a far-side change may be asked for (a secondary client may not: it is told so).
    bool May_Change();
    // Set by the link (main thread): the captions, the copy buttons towards the far side and the
    // read-only state of a direct connection or of a secondary client of a host PC.
    void Show_Connection_Role(bool direct);
    // Set by the link (main thread): the far side's drives; the first one is chosen.
    void Show_Drives(const std::vector<std::string>& drives);
    // Centres the window over the main window, kept on the screen (main thread).
    void Place_Window();
    // Shows the rename dialog in a mode with a text.
    void Show_Rename(std::int32_t mode, const std::string& text, const std::string& radFilePath = "");
    // The controls a copy job disables and its finishing step enables again.
    std::vector<plat::Control*> Copy_Controls();
    // Draws the arrow from the source panel to the destination panel.
    void Draw_Transfer_Arrow();
    static std::string Shorten_Path(const std::string& text, std::size_t max);

    // The text of a byte count with a point between groups of three digits.
    static std::string Grouped(std::int64_t v);
    // Shows Bytes_Copied in the byte counter (main thread).
    void Show_Copied_Bytes();
};

extern plat::Lazy_Form<TFileTrans> FileTrans;
