#include "filemgmt/tcpfiles/TFileTrans.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>

#include "base/LayoutWords.h"
#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "filemgmt/tcpfiles/TFileCopy.h"
#include "filemgmt/tcpfiles/TRenFile.h"
#include "link/Radiometer.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "tcp/EthernetCom.h"
#include "tcp/TransferPaths.h"

plat::Lazy_Form<TFileTrans> FileTrans{"FileTrans"};

namespace {
namespace mt = message_text;
constexpr std::uint8_t kList = 7, kListPath = 8;

// What the window shows of the start and the link, kept while it is not made.
struct Noted_State {
    std::optional<std::string> Program_Dir;
    std::optional<std::vector<std::string>> Remote_Drives;
    std::optional<bool> Direct;
};
Noted_State Noted;

// The indices of the marked lines of a list.
std::vector<int> Marked(const plat::ListBox& list) {
    std::vector<int> marked;
    for (int i = 0; i < list.ItemCount(); ++i)
        if (list.Selected(i)) marked.push_back(i);
    return marked;
}

bool Connected(int slot) {
    return ETHCOM.Use_TCP[static_cast<std::size_t>(slot)] != 0;
}
}  // namespace

namespace {
// A line of the list takes a name, a size of up to 13 characters and a date in a fixed-pitch font.
constexpr int Wider_Remote_List = 160;
}  // namespace

TFileTrans::TFileTrans() {
    ETHCOM.File_Job.Open_Window();
    SetCaption("File Transfer");
    // The radiometer PC's list is wide enough for a data file's name with its size and date.
    SetClientSize(992 + Wider_Remote_List, 393);
    plat::Font fixed;
    fixed.Name = "Monospac821 BT";
    fixed.SetBold(true);
    ThisPCGB.SetBounds(4, 0, 440, 300);
    ThisPCDrives.SetBounds(8, 18, 200, 22);
    HostDirs.SetBounds(8, 44, 200, 226);
    HostFiles.SetBounds(212, 18, 220, 226);
    FilterComboBox1.SetBounds(212, 248, 220, 22);
    Label3.SetBounds(212, 276, 100, 16);
    NumOfHostFiles.SetBounds(320, 276, 100, 16);
    TargetPCGB.SetBounds(448, 0, 540 + Wider_Remote_List, 300);
    DrivesCB.SetBounds(8, 18, 100, 22);
    FilterCB.SetBounds(112, 18, 220, 22);
    RadarPCTV.SetBounds(8, 44, 180, 226);
    RadFileList.SetBounds(192, 44, 340 + Wider_Remote_List, 226);
    Label1.SetBounds(192, 276, 100, 16);
    NumOfRadFiles.SetBounds(300, 276, 100, 16);
    for (plat::Control* c :
         std::initializer_list<plat::Control*>{&HostDirs, &HostFiles, &FilterComboBox1, &ThisPCDrives,
                                               &RadarPCTV, &DrivesCB, &FilterCB, &RadFileList})
        c->SetFont(fixed);
    plat::Font labels;
    labels.Name = "Tahoma";
    plat::Font bold = labels;
    bold.SetBold(true);
    for (plat::Label* l : {&Label3, &NumOfHostFiles, &Label1, &NumOfRadFiles, &Label37, &Label2})
        l->SetFont(labels);
    for (plat::Label* l : {&NoOfCopiedFiles, &CopiedBytes}) l->SetFont(bold);
    int left = 4;
    for (plat::Button* b : {&CopyDirSubsHtR, &CopyDirHtR, &CopySelFilesHtR}) {
        b->SetBounds(left, 304, 144, 24);
        left += 148;
    }
    left = 448;
    for (plat::Button* b : {&CopySelFilesRtH, &CopyDirRtH, &CopyDirSubsRtH}) {
        b->SetBounds(left, 304, 144, 24);
        left += 148;
    }
    TransFrom.SetBounds(4, 334, 426, 20);
    Image8.SetBounds(432, 334, 20, 20);
    TransTo.SetBounds(454, 334, 534 + Wider_Remote_List, 20);
    TransFrom.SetAlignment(plat::Alignment::Left);
    TransTo.SetAlignment(plat::Alignment::Left);
    Draw_Transfer_Arrow();
    Label37.SetBounds(4, 362, 130, 16);
    NoOfCopiedFiles.SetBounds(136, 362, 80, 16);
    Label2.SetBounds(230, 362, 40, 16);
    CopiedBytes.SetBounds(272, 362, 120, 16);
    Label12.SetBounds(400, 362, 140, 16);
    plat::Font warning = bold;
    warning.Color = plat::colors::Red;
    Label12.SetFont(warning);
    MaSlBut.SetBounds(820 + Wider_Remote_List, 362, 76, 24);
    MaSlBut.SetEnabled(false);
    Button1.SetBounds(904 + Wider_Remote_List, 362, 76, 24);
    FilterCB.SetItems({"All Files (*.*)", "C++ Source Code Files (*.CPP)"});
    FilterCB.SetItemIndex(0);
    // The far side's drives arrive with the first listing; until then the box names what it holds.
    DrivesCB.SetText("Drives");
    HostFiles.SetMultiSelect(true);
    RadFileList.SetMultiSelect(true);
    // The count follows every reading of the host list, the first one included.
    HostFiles.OnChange = [this] { NumOfHostFiles.SetCaption(Sprintf("%d", HostFiles.ItemCount())); };
    ThisPCDrives.SetDirList(&HostDirs);
    HostDirs.SetFileList(&HostFiles);
    FilterComboBox1.SetFilters({{"All Files (*.*)", "*.*"}});
    FilterComboBox1.SetFileList(&HostFiles);
    FilterComboBox1.Choose(0);

    OnShow = [this] {
        Place_Window();
        AdminGranted = 0;
        MaSlBut.SetEnabled(RAD.Slave_Connected != 0);
        if (!RAD.Slave_Connected) {
            MaSlBut.SetCaption(Program_Text(layout_word::Slave));
            RadSlot = 0;
        }
        if (HostDirs.Directory().empty()) HostDirs.SetDirectory(plat::fs::CurrentDirectory());
        // The window is created at program start: files written since then are listed and
        // counted as it opens.
        HostFiles.Update();
        if (Connected(RadSlot))
            ETHCOM.Post_Command(kList, RadSlot);
        else if (OKMess)
            OKMess->PMess(Program_Text(mt::Tcp_Not_Connected));
    };
    Button1.OnClick = [this] { Hide(); };
    MaSlBut.OnClick = [this] {
        RadSlot = RadSlot == 0 ? 1 : 0;
        MaSlBut.SetCaption(Program_Text(RadSlot == 0 ? layout_word::Slave : layout_word::Master));
        if (Connected(RadSlot)) ETHCOM.Post_Command(kList, RadSlot);
    };
    auto list_again = [this](std::uint8_t code) {
        if (!Connected(RadSlot)) {
            if (OKMess) OKMess->PMess(Program_Text(mt::Tcp_Not_Connected));
            return;
        }
        ETHCOM.Post_Command(code, RadSlot);
    };
    DrivesCB.OnChange = [this, list_again] {
        DriveIndex = std::max(0, DrivesCB.ItemIndex());
        list_again(kList);
    };
    FilterCB.OnChange = [list_again] { list_again(kList); };
    RadarPCTV.OnClick = [this, list_again] {
        const int i = RadarPCTV.ItemIndex();
        if (i < 0 || i >= static_cast<int>(TreePaths.size())) return;
        SelectedRadDir = TreePaths[static_cast<std::size_t>(i)];
        list_again(kListPath);
    };
    const std::pair<plat::Button*, std::uint32_t> jobs[] = {
        {&CopySelFilesHtR, TFileCopy::Copy_Sel_HtR},
        {&CopySelFilesRtH, TFileCopy::Copy_Sel_RtH},
        {&CopyDirHtR, TFileCopy::Copy_Dir_HtR_Job},
        {&CopyDirRtH, TFileCopy::Copy_Dir_RtH_Job},
        {&CopyDirSubsHtR, TFileCopy::Copy_Dir_Subs_HtR_Job},
        {&CopyDirSubsRtH, TFileCopy::Copy_Dir_Subs_RtH_Job},
    };
    for (const auto& [button, job] : jobs) button->OnClick = [this, job = job] { Request_Job(job); };
    CTRL_C_Pressed.SetShortCut("Ctrl+C");
    CTRL_C_Pressed.OnExecute = [this] { CancelCopy = 1; };
    ActionList1.Add(CTRL_C_Pressed);
    SetKeyPreview(true);
    OnKeyDown = [this](int& key, plat::ShiftState shift) {
        if (ActionList1.IsShortCut(key, shift)) key = 0;
    };

    HostFilesPU.Items().Add(DeleteHostFiles, "", "DelHostFiles");
    HostFilesPU.Items().Add(RenameHostFile, "", "RenHostFile");
    RadarDirsPU.Items().Add(AddSubDir, "", "CreateSubDirectory1");
    RadarDirsPU.Items().Add(RenameRadDir, "", "RenameDirectory1");
    RadarDirsPU.Items().Add(DelRadDir, "", "DeleteDirectory1");
    RadarFilesPU.Items().Add(DelRadarFiles, "", "DelRadFiles");
    RadarFilesPU.Items().Add(RenameRadFile, "", "RenameFile1");
    // The directory actions work on the selected directory node; without one (no listing yet)
    // they do nothing rather than act on an empty path, which the radiometer PC would read as
    // its current directory.
    DeleteHostFiles.OnExecute = [this] {
        if (YesNoDialog && YesNoDialog->decide(Program_Text(mt::Tcp_Confirm_Files)))
            Request_Job(TFileCopy::Delete_Host);
    };
    DelRadarFiles.OnExecute = [this] {
        if (May_Change() && YesNoDialog && YesNoDialog->decide(Program_Text(mt::Tcp_Confirm_Files)))
            Request_Job(TFileCopy::Delete_Radiometer);
    };
    RenameHostFile.OnExecute = [this] {
        const std::vector<int> marked = Marked(HostFiles);
        if (marked.size() != 1) {
            if (OKMess) OKMess->PMess(Program_Text(mt::Tcp_One_File));
            return;
        }
        Show_Rename(1, HostFiles.Item(marked[0]));
    };
    RenameRadFile.OnExecute = [this] {
        if (!May_Change()) return;
        const std::vector<int> marked = Marked(RadFileList);
        if (marked.size() != 1) {
            if (OKMess) OKMess->PMess(Program_Text(mt::Tcp_One_File));
            return;
        }
        const std::string name = TFileCopy::Line_Name(RadFileList.Item(marked[0]));
        Show_Rename(2, name, SelectedRadDir + name);
    };
    RenameRadDir.OnExecute = [this] {
        if (SelectedRadDir.empty() || !May_Change()) return;
        RadOldPath = SelectedRadDir;
        const std::size_t start = transfer_paths::Own_Name_Start(RadOldPath);
        const std::string own =
            RadOldPath.size() > start ? RadOldPath.substr(start, RadOldPath.size() - start - 1) : "";
        Show_Rename(3, own);
    };
    AddSubDir.OnExecute = [this] {
        if (SelectedRadDir.empty() || !May_Change()) return;
        RadOldPath = SelectedRadDir;
        Show_Rename(4, "");
    };
    DelRadDir.OnExecute = [this] {
        if (SelectedRadDir.empty() || !May_Change() || !YesNoDialog ||
            !YesNoDialog->decide(Program_Text(mt::Tcp_Confirm_Directory)))
            return;
        RadNewPath = SelectedRadDir;
        Request_Job(TFileCopy::Delete_Dir);
    };

    if (Noted.Program_Dir) Fill_Drive_Table(*Noted.Program_Dir);
    if (Noted.Remote_Drives) Show_Drives(*Noted.Remote_Drives);
    if (Noted.Direct) Show_Connection_Role(*Noted.Direct);

    FileCopy = std::make_unique<TFileCopy>(*this);
    FileCopy->Start();
}

TFileTrans::~TFileTrans() {
    FileCopy->Terminate();
    FileCopy->WaitFor();
    ETHCOM.File_Job.Close_Window();
}

void TFileTrans::Place_Window() {
    // The radiometer PC's list is wide enough for a data file's name with its size and date.
    SetClientSize(992 + Wider_Remote_List, 393);
    SetConstraints(Width(), Height(), 0, 0);
    if (!Form1) return;
    int left = Form1->Left() + (Form1->Width() - Width()) / 2;
    int top = Form1->Top() + (Form1->Height() - Height()) / 2;
    // Over a main window smaller than this one, or one near the screen's edge, the window would
    // leave the screen with its title bar: it is kept on the screen.
    const plat::Application& app = plat::Application::Instance();
    left = std::max(0, std::min(left, app.ScreenWidth() - Width()));
    top = std::max(0, std::min(top, app.ScreenHeight() - Height()));
    SetBounds(left, top, Width(), Height());
}

void TFileTrans::Fill_Drive_Table(const std::string& programDir) {
    DriveCount = 0;
    std::string programVolume;
    for (int i = 0; i < ThisPCDrives.ItemCount(); ++i) {
        std::string v = ThisPCDrives.Item(i);
        if (!v.empty() && v.back() != '/') v += '/';
        if (programDir.rfind(v, 0) == 0 && v.size() > programVolume.size()) programVolume = v;
    }
    for (int i = 0; i < ThisPCDrives.ItemCount() && DriveCount < 10; ++i) {
        const std::string name = ThisPCDrives.Item(i);
        std::string root = name;
        if (!root.empty() && root.back() != '/') root += '/';
        DriveNames[static_cast<std::size_t>(DriveCount)] = name;
        DrivePaths[static_cast<std::size_t>(DriveCount)] = root == programVolume ? programDir : root;
        ++DriveCount;
    }
}

void TFileTrans::Note_Program_Directory(const std::string& programDir) {
    Noted.Program_Dir = programDir;
    if (TFileTrans* t = FileTrans.existing()) t->Fill_Drive_Table(programDir);
}

void TFileTrans::Show_Remote_Drives(const std::vector<std::string>& drives) {
    Noted.Remote_Drives = drives;
    if (TFileTrans* t = FileTrans.existing()) t->Show_Drives(drives);
}

void TFileTrans::Show_Link_Role(bool direct) {
    Noted.Direct = direct;
    if (TFileTrans* t = FileTrans.existing()) t->Show_Connection_Role(direct);
}

void TFileTrans::Note_Start_State() {
    Noted = Noted_State{};
}

void TFileTrans::Show_Connection_Role(bool direct) {
    ThisPCGB.SetCaption(direct ? "This PC (Host)" : "This PC (Secondary Client, not Host)");
    TargetPCGB.SetCaption(direct ? "Radiometer PC (Embedded)" : "Host PC");
    for (plat::Button* b : {&CopyDirSubsHtR, &CopyDirHtR, &CopySelFilesHtR}) b->SetEnabled(direct);
    No_Access_Rights = direct ? 0 : 1;
}

void TFileTrans::Show_Drives(const std::vector<std::string>& drives) {
    DrivesCB.SetItems(drives);
    // The index sent with code 7 follows the box: the new list starts at its first drive.
    DriveIndex = 0;
    if (!drives.empty()) DrivesCB.SetItemIndex(0);
}

bool TFileTrans::May_Change() {
    if (!No_Access_Rights) return true;
    if (OKMess) OKMess->PMess(Program_Text(mt::Tcp_No_Access));
    return false;
}

void TFileTrans::Show_Rename(std::int32_t mode, const std::string& text, const std::string& radFilePath) {
    if (!RenFile) return;
    RenFile->RenEdit.SetText(text);
    RenFile->RenMode = mode;
    RenFile->RadFilePath = radFilePath;
    RenFile->Show();
}

void TFileTrans::Rename_Host_File(const std::string& name) {
    const std::vector<int> marked = Marked(HostFiles);
    if (marked.empty()) return;
    std::string dir = HostDirs.Directory();
    if (dir.empty() || dir.back() != '/') dir += '/';
    plat::fs::MoveFile(dir + HostFiles.Item(marked[0]), dir + name, false);
    HostFiles.Update();
}

void TFileTrans::Rename_Radiometer_File(const std::string& oldPath, const std::string& name) {
    RadOldPath = oldPath;
    RadNewPath = SelectedRadDir + name;
    Request_Job(TFileCopy::Rename_File);
}

void TFileTrans::Rename_Radiometer_Dir(const std::string& name) {
    RadNewPath = RadOldPath.substr(0, transfer_paths::Own_Name_Start(RadOldPath)) + name + "\\";
    Request_Job(TFileCopy::Rename_Dir);
}

void TFileTrans::Add_Radiometer_SubDir(const std::string& name) {
    RadNewPath = RadOldPath + name + "\\";
    Request_Job(TFileCopy::Add_SubDir);
}

void TFileTrans::Request_Job(std::uint32_t job) {
    // Jobs that write to the far side are withheld from a secondary client, whatever asked.
    constexpr std::uint32_t kWrites = TFileCopy::Copy_Sel_HtR | TFileCopy::Copy_Dir_HtR_Job |
                                      TFileCopy::Copy_Dir_Subs_HtR_Job | TFileCopy::Delete_Radiometer |
                                      TFileCopy::Rename_File | TFileCopy::Rename_Dir | TFileCopy::Add_SubDir |
                                      TFileCopy::Delete_Dir;
    if ((job & kWrites) && !May_Change()) return;
    if (job != TFileCopy::Delete_Host && !Connected(RadSlot)) {
        if (OKMess) OKMess->PMess(Program_Text(mt::Tcp_Not_Connected));
        return;
    }
    // The worker reads what is selected now; the lists stay disabled until the job has ended.
    HostDir = HostDirs.Directory();
    while (HostDir.size() > 1 && HostDir.back() == '/') HostDir.pop_back();
    SelectedHostFiles.clear();
    for (int i = 0; i < HostFiles.ItemCount(); ++i)
        if (HostFiles.Selected(i)) SelectedHostFiles.push_back(HostFiles.Item(i));
    SelectedRadLines.clear();
    for (int i = 0; i < RadFileList.ItemCount(); ++i)
        if (RadFileList.Selected(i)) SelectedRadLines.push_back(RadFileList.Item(i));
    if (job < TFileCopy::Delete_Host)
        for (plat::Control* c : Copy_Controls()) c->SetEnabled(false);
    FileCopy->Request(job);
}

std::vector<plat::Control*> TFileTrans::Copy_Controls() {
    return {&CopyDirSubsHtR, &CopyDirHtR, &CopySelFilesHtR, &CopySelFilesRtH, &CopyDirRtH,
            &CopyDirSubsRtH, &HostDirs,   &HostFiles,       &RadarPCTV,       &RadFileList};
}

void TFileTrans::Clear_RadarPCTV() {
    RadarPCTV.ClearItems();
    TreePaths.clear();
    TreeFilled = 0;
}

std::string TFileTrans::File_Line(const Rad_File_Entry& e, std::size_t longest) {
    int year, month, day, hour, minute, second;
    TForm1::Sec2001_to_DateTime(e.Time, year, month, day, hour, minute, second);
    return e.Name + std::string(longest - e.Name.size() + 3, ' ') + Sprintf("%13s", Grouped(e.Size).c_str()) +
           Sprintf("   %02d.%02d.%04d %02d:%02d", day, month, year, hour, minute);
}

void TFileTrans::Show_Listing() {
    Clear_RadarPCTV();
    const Rad_Listing& l = Listing;
    std::string path;
    int depth = 0;
    std::size_t start = 0;
    while (start < l.Path.size()) {
        std::size_t end = l.Path.find('\\', start);
        if (end == std::string::npos) end = l.Path.size();
        const std::string part = l.Path.substr(start, end - start);
        path += part + "\\";
        RadarPCTV.AddItem(std::string(static_cast<std::size_t>(2 * depth), ' ') + (depth == 0 ? path : part));
        TreePaths.push_back(path);
        ++depth;
        start = end + 1;
    }
    const int last = static_cast<int>(TreePaths.size()) - 1;
    for (const std::string& d : l.Dirs) {
        RadarPCTV.AddItem(std::string(static_cast<std::size_t>(2 * depth), ' ') + "+ " + d);
        TreePaths.push_back(path + d + "\\");
    }
    RadarPCTV.SetItemIndex(last);
    SelectedRadDir = last >= 0 ? TreePaths[static_cast<std::size_t>(last)] : std::string();
    TreeFilled = 1;
    // The filter key: the last three characters before the closing parenthesis.
    std::string key = FilterCB.Text();
    if (!key.empty()) key.pop_back();
    key = key.size() >= 3 ? key.substr(key.size() - 3) : "*.*";
    auto matches = [&key](const std::string& name) {
        if (key == "*.*") return true;
        if (name.size() < 3) return false;
        std::string tail = name.substr(name.size() - 3);
        for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return tail == key;
    };
    std::size_t longest = 0;
    int shown = 0;
    for (const Rad_File_Entry& e : l.Files)
        if (matches(e.Name)) {
            ++shown;
            longest = std::max(longest, e.Name.size());
        }
    NumOfRadFiles.SetCaption(Sprintf("%d/%d", shown, static_cast<int>(l.Files.size())));
    std::vector<std::string> lines;
    for (const Rad_File_Entry& e : l.Files)
        if (matches(e.Name)) lines.push_back(File_Line(e, longest));
    RadFileList.SetItems(lines);
}

void TFileTrans::Draw_Transfer_Arrow() {
    auto arrow = std::make_shared<plat::Bitmap>(20, 20);
    plat::Canvas& c = arrow->Canvas();
    c.Brush.Color = plat::colors::BtnFace;
    c.FillRect({0, 0, 20, 20});
    c.Pen.Color = plat::colors::Navy;
    c.Brush.Color = plat::colors::Navy;
    c.Rectangle(2, 8, 11, 12);
    c.Polygon({{10, 3}, {17, 10}, {10, 16}});
    Image8.SetPicture(arrow);
}

std::string TFileTrans::Shorten_Path(const std::string& text, std::size_t max) {
    if (text.size() <= max || max < 7) return text;
    const std::size_t low = text.size() - max + 6;
    std::size_t from = low;
    for (std::size_t i = text.size() - 1; i >= low; --i)
        if (text[i] == '\\' || text[i] == '/') from = i;
    return text.substr(0, 1) + ":\\..." + text.substr(from);
}

std::string TFileTrans::Grouped(std::int64_t v) {
    const int a = static_cast<int>(v / 1000000000), b = static_cast<int>(v / 1000000 % 1000),
              c = static_cast<int>(v / 1000 % 1000), d = static_cast<int>(v % 1000);
    if (v < 1000) return Sprintf("%d", d);
    if (v < 1000000) return Sprintf("%d.%03d", c, d);
    if (v < 1000000000) return Sprintf("%d.%03d.%03d", b, c, d);
    return Sprintf("%d.%03d.%03d.%03d", a, b, c, d);
}

void TFileTrans::Show_Copied_Bytes() {
    CopiedBytes.SetCaption(Grouped(Bytes_Copied));
    CopiedBytes.Invalidate();
}
