// Commands of the monitor panels that open a window or switch a view of the main window: the
// master/slave status switch, the slave's housekeeping window, the stability-index information,
// the housekeeping colour legend, the running-definition list and the navigation file viewer.
#include "commands/PanelCommands.h"

#include <string>
#include <vector>

#include "base/LayoutWords.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "live/radiometric/TSLHKDWin.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "viewers/sensors/THKDColor.h"

namespace {

constexpr int kStabilityInfoText = 548;
constexpr std::int32_t kStandby = 0, kAbsoluteCalibration = 4;
// A navigation file is a few hundred lines; anything far larger is not one and is not shown.
constexpr std::int64_t kLargestNavigationFile = 16 * 1024 * 1024;

// The non-empty lines of text, each whole, ended by CR LF, LF CR, CR or LF.
std::vector<std::string> Text_Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            line += c;
            continue;
        }
        if (i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r') && text[i + 1] != c) ++i;
        if (!line.empty()) lines.push_back(line);
        line.clear();
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

void panel_commands::MSButClick(TForm1& f) {
    // The button names the radiometer it switches to: the slave while the master is shown.
    const bool showSlave = f.MRadiometerStatus.Visible();
    f.MSBut.SetCaption(f.TextTable[showSlave ? layout_word::Master : layout_word::Slave]);
    f.MRadiometerStatus.SetVisible(!showSlave);
    f.SRadiometerStatus.SetVisible(showSlave);
}

void panel_commands::SlaveHKDClick() {
    if (SLHKDWin) SLHKDWin->Show();
}

void panel_commands::STAInfoClick(TForm1& f) {
    if (OKMess) OKMess->PMess(f.TextTable[kStabilityInfoText]);
}

void panel_commands::ColLegButClick() {
    if (HKDColor) HKDColor->Show();
}

void panel_commands::MDFListChange(TForm1& f) {
    const std::int32_t mode = RAD.Operation_Mode[0];
    const std::int32_t running = RAD.Current_MDF_Index;
    if (mode != kStandby && mode != kAbsoluteCalibration && running >= 0 &&
        static_cast<int>(f.MDFList.Items().size()) > running)
        f.MDFList.SetItemIndex(running);
}

// Every line is shown whole, however long: a line is never cut into the next one.
void panel_commands::NavigationFileDblClick(TForm1& f) {
    static const std::string context = "Unit1 --> TForm1::NavigationFileDblClick";
    const std::string name = f.NavigationFile.Caption();
    // Only a plain file name of the tracking folder is opened.
    if (name.find_first_not_of(' ') == std::string::npos || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name == "." || name == "..")
        return;
    const std::string path = f.ProgramDir + "Tracking/" + name;
    if (!FileStore.safe_exists(context, path)) return;
    const int handle = FileStore.safe_open(context, path, "rb");
    if (handle < 0) return;
    const std::int64_t size = FileStore.safe_size(handle);
    std::string text;
    if (size > 0 && size <= kLargestNavigationFile) {
        text.resize(static_cast<std::size_t>(size));
        if (!FileStore.safe_read(context, text.data(), 1, text.size(), handle)) text.clear();
    }
    FileStore.safe_close(handle);
    if (!MatrixFile) return;
    MatrixFile->MatrixEditor.Clear();
    for (const std::string& line : Text_Lines(text)) MatrixFile->MatrixEditor.AddLine(line);
    MatrixFile->SetCaption(name);
    MatrixFile->Show();
}
