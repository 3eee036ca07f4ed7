// Small services of the main window that other parts of the program call, the event status
// list, help, and the windows the main window opens.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "files/Files.h"
#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "products/common/LiveDisplayScheme.h"
#include "retrieval/Humidity.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/TAppSize.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TInternetSite.h"
#include "shell/TLocSet.h"
#include "shell/TOKMess.h"
#include "tcp/EthernetCom.h"

// ---- Relative humidity, paths, directories

float TForm1::calc_relative_humidity(float absoluteHumidity, float kelvin) {
    return Relative_Humidity_Of(absoluteHumidity, kelvin);
}

// Keeps the end of the path and replaces its front with a short head ending in "...". With
// maxLength 20, the 26 characters of C:\Data\Site\Day1\file.brt become C:\...\Day1\file.brt: the
// scan covers positions 25 down to 12, finds separators at 18 and 13, and the tail starts at 13. A
// negative maxLength counts as 0, and an empty path comes back empty.
void TForm1::Shorten_Path(const std::string& path, std::string& out, int maxLength) {
    maxLength = std::max(maxLength, 0);
    const int n = static_cast<int>(path.size());
    if (n <= maxLength || n == 0) {
        out = path;
        return;
    }
    // Positions here count from 1, hence the - 1 on the index; both kinds of slash count as
    // separators.
    auto separator = [&path](int position) {
        return path[position - 1] == '/' || path[position - 1] == '\\';
    };
    // The leftmost separator among the last maxLength - 6 positions before the final one.
    int from = n - (maxLength - 6);
    // The scan runs leftwards without stopping at a hit, so the last one found is the leftmost. It
    // starts at n - 1, so a trailing separator is not taken as the cut. With no separator in
    // range, from keeps its start value and the cut falls inside a name.
    for (int p = n - 1; p >= n - (maxLength - 6) && p >= 1; --p)
        if (separator(p)) from = p;
    // Below a maxLength of 6, from lies beyond n; the range test then gives an empty tail, where
    // substr would throw, and the head stands alone.
    const std::string tail = from >= 1 && from <= n ? path.substr(from - 1) : std::string();
    // A drive path keeps its drive letter, a rooted path its root.
    std::string head;
    if (n >= 2 && path[1] == ':')
        head = path.substr(0, 1) + ":\\...";
    else if (path[0] == '/')
        head = "/...";
    else
        head = "...";
    // out is written after the last read of path, so a caller may pass the same string for both.
    out = head + tail;
}

// Tests a directory by creating a file in it, which also shows that it can be written to. On
// success the caller's string stays as it was, without the slash added to the probe; on failure it
// is replaced by ProgramDir. An empty string probes the current directory.
void TForm1::test_directory(std::string& directory) {
    const char* const context = "Unit1 --> TForm1::test_directory";
    std::string probe = directory;
    if (!probe.empty() && probe.back() != '/' && probe.back() != '\\') probe += '/';
    probe += "CHECK.DIR";
    const int handle = FileStore.safe_open(context, probe, "w+b");
    if (handle < 0) {
        directory = ProgramDir;
        return;
    }
    // Closed before the delete, because Windows normally refuses to delete a file that is still
    // open.
    FileStore.safe_close(handle);
    FileStore.safe_delete(context, probe);
}

// ---- Continue button and version caption

void TForm1::BlinkTimer() {
    Show_Continue_Image(ContButtonImage == ContinueImage ? ContinueBlinkImage : ContinueImage);
}

// The image number is stored even while there is no button, so BlinkTimer, which picks the next
// image from it, keeps alternating.
void TForm1::Show_Continue_Image(std::int32_t image) {
    ContButtonImage = image;
    if (ContButton) ContButton->SetHighlighted(image == ContinueBlinkImage);
}

// Flips between the short and the long version text and rewrites it inside the caption's
// parentheses: version 9.5 with sub-version 2 changes from (Version 9.50) to (Version 9.50-2). A
// caption without "(Version" is left alone, but the flag still flips.
void TForm1::ToggleSubVersExecute() {
    ShowSubVersion = !ShowSubVersion;
    const std::string version = ShowSubVersion ? Sprintf("Version %4.2f-%d", HostVersion, HostSubVersion)
                                               : Sprintf("Version %4.2f", HostVersion);
    const std::string caption = Caption();
    const auto open = caption.find("(Version");
    if (open != std::string::npos) {
        const auto close = caption.find(')', open);
        // The rest begins with the closing parenthesis itself and is limited to 100 characters; if
        // the caption has none, one is supplied.
        const std::string rest = close == std::string::npos ? ")" : caption.substr(close, 100);
        SetCaption(caption.substr(0, open + 1) + version + rest);
    }
    if (RAD.Connected || ETHCOM.Use_TCP[0])
        MAVersion.SetCaption(ShowSubVersion
                                 ? Sprintf("%4.2f-%d", RAD.Firmware_Version[0], RAD.Firmware_SubVersion[0])
                                 : Sprintf("%4.2f", RAD.Firmware_Version[0]));
}

// ---- Event status list

namespace {

struct EventLine {
    const char* label;
    int mirror;  // byte of TForm1::SyncEventState
};

// Rows stand in display order, not in mirror order, so each carries its own index into
// SyncEventState. The labels are padded to one width to line up the states.
constexpr EventLine kEventLines[] = {
    {"BLBWin.hSyncDispBLB:            ", 0},  {"BRTWin.hSyncDispBRT:            ", 1},
    {"ATNWin.hSyncDispATN:            ", 2},  {"HKDWin.hSyncDispLV0:            ", 3},
    {"HKDWin.hSyncDispHKD:            ", 4},  {"SLHKDWin.hSyncDispHKD:          ", 12},
    {"IRTWin.hSyncDispIRT:            ", 5},  {"IWVWin.hSyncDispIWV:            ", 6},
    {"LWPWin.hSyncDispLWP:            ", 7},  {"METWin.hSyncDispMET:            ", 8},
    {"IWVWin.hSyncDispTRK:            ", 15}, {"HiddenVT9K->hFileListProcActive:", 9},
    {"Master RAD.hSyncLevel2         :", 10}, {"Slave RAD.hSyncLevel2          :", 11},
    {"Master RAD.hPackageAcqReady    :", 13}, {"Slave RAD.hPackageAcqReady     :", 14},
};
// Must equal the mirror of the "Master RAD.hPackageAcqReady" row, since ListEventStatusExecute
// uses it to pick the line that gets the package step.
constexpr int kMasterPackageMirror = 13;
constexpr const char* kRule = "________________________________";

}  // namespace

void TForm1::ListEventStatusExecute() {
    if (!MatrixFile) return;
    const std::int32_t packageStep = ETHCOM.Package_Step;
    std::vector<std::string> lines = {"List of Events and their Status:", kRule};
    for (const EventLine& e : kEventLines) {
        std::string line = std::string(e.label) + (SyncEventState[e.mirror] ? "signaled" : "not signaled");
        if (e.mirror == kMasterPackageMirror) line += Sprintf(" (%d)", packageStep);
        lines.push_back(line);
    }
    lines.push_back(kRule);
    lines.push_back("List of Serial Interface Status Flags:");
    for (const auto& [name, status] : {std::pair{"S2W", RAD.S2W}, std::pair{"S6W", RAD.S6W},
                                       std::pair{"R2W", RAD.R2W}, std::pair{"R6W", RAD.R6W}})
        lines.push_back(Sprintf("%s Status: %c", name, status));
    // Each counter is loaded separately, so the numbers may belong to slightly different moments
    // while the link is running.
    lines.push_back(Sprintf("ComErrCount: %d,  ComTOutCount: %d,  ComCSErrCount: %d", RAD.ComErrCount.load(),
                            RAD.ComTOutCount.load(), RAD.ComCSErrCount.load()));
    lines.push_back(Sprintf("ComByteCount: %d", RAD.ComByteCount.load()));
    lines.push_back(kRule);
    // What the level-2 thread gave up rather than wait without end for a busy display or a
    // silent slave.
    lines.push_back(Sprintf("Hand-overs skipped (display busy): %d", live::Skipped_Hand_Overs().load()));
    // Without a level-2 process the count is shown as 0, so a 0 does not prove that one is
    // running.
    const TLevel2Process* level2 = RAD.Level2Proc[0];
    lines.push_back(
        Sprintf("Samples without the slave's half: %d", level2 ? level2->Slave_Halves_Missed.load() : 0));
    lines.push_back(kRule);
    lines.push_back("Position Flags:");
    lines.push_back(Sprintf("LOGlog: %d", MathLocation));
    lines.push_back(Sprintf("LOGpow: %d", PowLocation));

    MatrixFile->ShowForm();
    MatrixFile->MatrixEditor.Clear();
    std::string text;
    // The line break goes before every line but the first, which leaves no empty line at the end.
    for (std::size_t k = 0; k < lines.size(); ++k) text += (k ? "\n" : "") + lines[k];
    MatrixFile->MatrixEditor.SetText(text);
}

// ---- Help

namespace {

// Indexed by Language, 0 to 6, the range Help_Folder checks. Entry 0 is also the fallback in
// DisplayHelp, so English must stay first.
constexpr const char* kLanguageFolders[] = {"English/", "German/",  "Chinese/", "French/",
                                            "Spanish/", "Italian/", "Korean/"};
constexpr const char* kEditionFolders[] = {"", "TELVOR/", "PELVO/"};

void Help_Topic(int title, const char* topic) {
    if (!Form1 || !HelpWin) return;
    HelpWin->SetCaption(Form1->TextTable[title]);
    Form1->DisplayHelp(topic);
}

}  // namespace

// A Language outside the table gives an empty folder, and DisplayHelp then looks directly in Help/
// before trying English.
std::string TForm1::Help_Folder() const {
    if (Language < 0 || Language > 6) return "";
    std::string folder = kLanguageFolders[Language];
    // The editions have Chinese help pages of their own; in every other language they read the
    // common pages.
    if (Language == 2 && (VendorIDFound == 1 || VendorIDFound == 2)) folder += kEditionFolders[VendorIDFound];
    return folder;
}

// Tries the pages in order and shows the first that exists and loads. With Language 3, these are
// Help/French/ and then Help/English/. An edition's Chinese folder also falls back to English, not
// to the common Chinese pages.
void TForm1::DisplayHelp(const std::string& topic) {
    const char* const context = "Unit1 --> TForm1::DisplayHelp";
    // The program ships its pages in English; a language without a page of its own (or without
    // a help folder at all) reads the English one.
    const std::string english = kLanguageFolders[0];
    std::vector<std::string> paths = {ProgramDir + "Help/" + Help_Folder() + topic};
    if (Help_Folder() != english) paths.push_back(ProgramDir + "Help/" + english + topic);
    for (const std::string& path : paths) {
        if (HelpWin && FileStore.safe_exists(context, path) && HelpWin->Load_File(path)) {
            HelpWin->ShowForm();
            return;
        }
    }
    // Reached when no page could be loaded, and also when there is no help window.
    if (OKMess) OKMess->PMess(TextTable[549]);
}

void TForm1::ButDiagVertClick() {
    Help_Topic(634, "Radiometer_Status_Display.rtf");
}
void TForm1::BitBtn1Click() {
    Help_Topic(635, "Define_Directories.rtf");
}
void TForm1::InfoHKDClick() {
    Help_Topic(621, "Housekeeping_Data_Display.rtf");
}

// ---- Windows opened from the main window

void TForm1::InterSiteExecute() {
    if (!InternetSite) return;
    // An address already in the edit field means the window is shown again as it stands; otherwise
    // it gets the maker's caption and page.
    if (!InternetSite->EditURL.Text().empty()) {
        InternetSite->ShowForm();
        return;
    }
    InternetSite->SetCaption(InternetSite->Maker_Caption());
    InternetSite->ShowForm();
    InternetSite->CppWebBrowser1.Navigate(InternetSite->Maker_Page());
}

void TForm1::LocalSettingsExecute() {
    if (LocSet) LocSet->ShowForm();
}

void TForm1::ScreenSizeExecute() {
    if (AppSize) AppSize->ShowForm();
}

plat::Button* TForm1::Retrieval_Source_Button(int product) {
    return product == 0 ? &LWPSPCbut : product == 1 ? &IWVSPCbut : nullptr;
}

// The choice is stored for every product within RetrievalSource, but only products 0 and 1 have a
// button to relabel. For product 0, true stores 1 and labels LWPSPCbut "BRT"; false stores 0 and
// labels it "SPC".
void TForm1::Set_Retrieval_Source(int product, bool fromSpectrum) {
    if (product < 0 || product >= static_cast<int>(RetrievalSource.size())) return;
    RetrievalSource[static_cast<std::size_t>(product)] = fromSpectrum ? 1 : 0;
    if (plat::Button* b = Retrieval_Source_Button(product)) b->SetCaption(fromSpectrum ? "BRT" : "SPC");
}

// The three buttons are disabled before the command is posted, so a second click cannot post
// another; nothing here enables them again. The code goes to index 0 first, then to index 1 if a
// slave is connected.
void TForm1::Start_Calibration_Now(std::uint8_t code) {
    for (plat::Button* b : {&GCExecute, &NCExecute, &SCExecute}) b->SetEnabled(false);
    RAD.Post_Utility_Command(code, 0);
    if (RAD.Slave_Connected) RAD.Post_Utility_Command(code, 1);
}
