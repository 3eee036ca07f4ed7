/*
 * Lets the user pick what the list conversions work on and hands it to the job hub. The drive box
 * steers the directory list, which steers the file list, and the filter box sets the file mask.
 * Convert then takes one of two paths: the marked files go into the hub's FileList and the
 * requested conversions start at once, or the shown directory goes to the directory walk. The
 * request flags must be set before Convert is pressed, as they decide which conversions start. The
 * window is registered as the installed list selection from its constructor to its destructor.
 */
#include "export/windows/TSelFileList.h"

#include <atomic>

#include "export/THiddenVT9K.h"
#include "files/windows/FileSelectionShow.h"

plat::Lazy_Form<TSelFileList> SelFileList{"SelFileList"};

namespace {

constexpr int ClientW = 523;
constexpr int ClientH = 306;  // the lower check box whole above the edge

// The order matters: the constructor chooses entry 0, which has to agree with the "*.BRT" mask it
// gives the file list.
const std::vector<plat::FilterComboBox::Entry> Filters = {
    {"Brightness Temp. Data (*.BRT)", "*.BRT"},
    {"Spectrum Data (*.SPC)", "*.SPC"},
    {"Temp. Prof. Chart (*.TPC)", "*.TPC"},
    {"Temp. Prof. BL (*.TPB)", "*.TPB"},
    {"Humidity Prof. Chart (*HPC)", "*.HPC"},
    {"Attenuation File (*.ATN)", "*.ATN"},
    {"Attenuation Spectrum (*.ATS)", "*.ATS"},
    {"LWP Chart (*.LWP)", "*.LWP"},
    {"IWV Chart (*.IWV)", "*.IWV"},
    {"Infrared Rad. Data (*.IRT)", "*.IRT"},
    {"Cloud Base Height (*CBH)", "*.CBH"},
    {"Meteor. Sensor Data (*.MET)", "*.MET"},
    {"BL Brightness Temp. Data (*.BLB)", "*.BLB"},
    {"Wet/Dry Delay Files (*.DLY)", "*.DLY"},
    {"Liquid Water Profile Files  (*.LPR)", "*.LPR"},
    {"Stability Index Files (*.STA)", "*.STA"},
    {"Calibration History Files (*.HIS)", "*.HIS"},
    {"Skydip Averaging File (*.AVG)", "*.AVG"},
    {"Housekeeping Data (*.HKD)", "*.HKD"},
    {"Satellite Tracking Files (*.TRK)", "*.TRK"},
    {"All Files (*.*)", "*.*"},
};

}  // namespace

// Withdraws the registration only if it is still this window's own, so a selection installed later
// by another object stays in place. Without this the installed pointer would outlive the window.
TSelFileList::~TSelFileList() {
    if (Installed_List_Selection() == this) Install_List_Selection(nullptr);
}

// Each group box is built before the controls that take its address as their parent. Members are
// initialised in the order of their declaration, so the class must keep declaring parents first.
TSelFileList::TSelFileList()
    : GroupBox2(this, "Host"),
      GroupBox4(&GroupBox2, "File Path"),
      DirectoryListBox1(&GroupBox4),
      DriveComboBox1(&GroupBox4),
      GroupBox5(&GroupBox2, "Files"),
      FileListBox1(&GroupBox5),
      FilterComboBox1(&GroupBox5),
      butConvert(this, "C&onvert"),
      Button2(this, "&Close"),
      cbConvDir(this, "Conv. Dir. (no Sub-Dirs)"),
      cbConvDirPlusSub(this, "Conv. Dir. (incl. Sub-Dirs)") {
    Install_List_Selection(this);
    SetCaption("Select File List");
    Place_Controls();
    // The three selectors are linked in a chain, drive to directory to files, so that a choice in
    // one carries on to the next.
    DriveComboBox1.SetDirList(&DirectoryListBox1);
    DirectoryListBox1.SetFileList(&FileListBox1);
    FileListBox1.SetMultiSelect(true);
    FileListBox1.SetMask("*.BRT");
    FilterComboBox1.SetFilters(Filters);
    FilterComboBox1.SetFileList(&FileListBox1);
    FilterComboBox1.Choose(0);

    OnShow = [this] { FormShow(); };
    butConvert.OnClick = [this] { butConvertClick(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button2.SetCancel(true);  // Escape closes the window
    cbConvDir.OnClick = [this] { cbConvDirClick(); };
    cbConvDirPlusSub.OnClick = [this] { cbConvDirPlusSubClick(); };
    SetClientSize(ClientW, ClientH);
}

// The window's client width of 523 leaves the same margin of 8 on both sides of the outer box (8 +
// 507 = 515). The lower check box ends at 284 + 18 = 302, inside the client height of 306.
void TSelFileList::Place_Controls() {
    GroupBox2.SetBounds(8, 4, 507, 252);
    GroupBox4.SetBounds(8, 19, 240, 223);
    DirectoryListBox1.SetBounds(8, 18, 224, 170);
    DriveComboBox1.SetBounds(8, 194, 224, 22);
    GroupBox5.SetBounds(258, 19, 240, 223);
    FileListBox1.SetBounds(8, 18, 224, 170);
    FilterComboBox1.SetBounds(8, 194, 224, 22);
    cbConvDir.SetBounds(8, 266, 170, 18);
    cbConvDirPlusSub.SetBounds(8, 284, 170, 18);
    butConvert.SetBounds(338, 266, 85, 25);
    Button2.SetBounds(430, 266, 85, 25);
}

void TSelFileList::FormCreate() {
    for (std::int32_t* request : Requests()) *request = 0;
}

void TSelFileList::FormShow() {
    // The window may grow taller, not wider.
    Show_File_Selection({*this, DirectoryListBox1, DriveComboBox1, FileListBox1, ClientW, ClientH, false},
                        shownOnce_);
}

// The two directory boxes exclude each other, but both may be off, which means that the marked
// files are converted. Only a box being switched on clears the other, so switching one off changes
// nothing else.
void TSelFileList::cbConvDirClick() {
    if (cbConvDir.Checked()) cbConvDirPlusSub.SetChecked(false);
}

void TSelFileList::cbConvDirPlusSubClick() {
    if (cbConvDirPlusSub.Checked()) cbConvDir.SetChecked(false);
}

void TSelFileList::Button2Click() {
    Close();
}

// Either directory box sends the click to the walk; whether subdirectories count is read through
// Include_Sub_Directories. The button is disabled meanwhile, so a second click cannot start the
// same work again.
void TSelFileList::butConvertClick() {
    butConvert.SetEnabled(false);
    if (cbConvDir.Checked() || cbConvDirPlusSub.Checked())
        Convert_Directory();
    else
        Convert_Selected_Files();
    butConvert.SetEnabled(true);
}

void TSelFileList::Convert_Selected_Files() {
    // Without a hub the window stays open and the request flags keep their values.
    if (!HiddenVT9K) return;
    // The opening actions let the window open only while no list conversion runs, so the list
    // is the window's to rewrite.
    std::vector<std::string>& list = HiddenVT9K->FileList;
    list.clear();
    for (int i = 0; i < FileListBox1.ItemCount(); ++i)
        if (FileListBox1.Selected(i)) list.push_back(FileListBox1.Directory() + FileListBox1.Item(i));
    // The count is stored once the list is complete and before a conversion starts, because the
    // conversions read both from then on. With no file marked it is 0, and the requested
    // conversions are started all the same.
    HiddenVT9K->FileListCount = static_cast<std::int32_t>(list.size());
    Close();
    using Starter = void (*)(THiddenVT9K&);
    // Entry k starts the conversion whose flag is entry k of Requests(), so both lists must keep
    // the same order: netCDF, BUFR, BRT, ASCII.
    const Starter starters[] = {[](THiddenVT9K& hub) { hub.Start_NetCDF_List_Conversion(); },
                                [](THiddenVT9K& hub) { hub.Start_BUFR_List_Conversion(); },
                                [](THiddenVT9K& hub) { hub.Start_BRT_List_Conversion(); },
                                [](THiddenVT9K& hub) { hub.Start_ASCII_List_Conversion(); }};
    const std::array<std::int32_t*, 4> requests = Requests();
    for (std::size_t k = 0; k < requests.size(); ++k) {
        // A flag is used up before its conversion starts, so the next opening of the window does
        // not repeat it. With the flags 1, 0, 0, 1, netCDF starts first, then ASCII.
        if (*requests[k] != 1) continue;
        *requests[k] = 0;
        starters[k](*HiddenVT9K);
    }
}

// The request flags stay set here, unlike for marked files, because the walk needs them for each
// directory it visits.
void TSelFileList::Convert_Directory() {
    std::string dir = DirectoryListBox1.Directory();
    // The walk expects a root that ends in "/": "/data" becomes "/data/", while "/data/" stays as
    // it is.
    if (dir.empty() || dir.back() != '/') dir += "/";
    Close();
    if (HiddenVT9K) HiddenVT9K->Start_Directory_Browse(dir);
}
