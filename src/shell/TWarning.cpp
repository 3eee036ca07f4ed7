#include "shell/TWarning.h"

#include <algorithm>

#include "files/Files.h"
#include "platform/Application.h"
#include "platform/TextFit.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/TForm1.h"

plat::Lazy_Form<TWarning> Warning{"Warning"};

namespace {
constexpr std::size_t kMaxLogLine = 2047;
}

TWarning::TWarning()
    : WarnMess(this), Button1(this, "&OK"), OpenLogFileBut(this, "Open LOG File"), BlinkTimer(300, false) {
    SetCaption("Warning Message!!");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetStayOnTop(true);
    SetSystemMenu(false);
    SetColor(plat::colors::Red);
    plat::Font f;
    f.Name = "Arial";
    f.Height = -19;
    f.Color = plat::colors::Yellow;
    WarnMess.SetFont(f);
    WarnMess.KeepPictures();  // it blinks between two looks until acknowledged
    Show_Colours(true);
    WarnMess.SetAutoSize(false);
    WarnMess.SetAlignment(plat::Alignment::Center);
    WarnMess.SetBounds(9, 14, 397, 33);
    Button1.SetBounds(184, 68, 46, 22);
    OpenLogFileBut.SetBounds(300, 68, 100, 22);
    OpenLogFileBut.Hide();
    Button1.OnClick = [this] { Button1Click(); };
    Button1.SetDefault(true);
    Button1.SetCancel(true);
    OpenLogFileBut.OnClick = [this] { OpenLogFileButClick(); };
    BlinkTimer.OnTimer = [this] { BlinkTimerTimer(); };
    OnShow = [this] { FormShow(); };
    SetClientSize(415, 104);
}

void TWarning::show_Warning(const std::string& text) {
    // A blank text would give a red box that says nothing.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
    Set_Text(text);
    ShowForm();
    BlinkTimer.SetEnabled(true);
}

void TWarning::Set_Text(const std::string& text) {
    WarnText = text;
    WarnMess.SetCaption(text);
    Fit_Text();
    if (Visible()) FormShow();
}

void TWarning::Fit_Text() {
    constexpr int designLabel = 397, margin = 9, designWidth = 415, designHeight = 104, lineHeight = 33;
    const int screen = plat::Application::Instance().ScreenWidth();
    const int widest = std::max(designLabel, screen - 40 - 2 * margin);
    const int textWidth = plat::TextWidth(WarnMess.GetFont(), WarnText) + 16;
    const int labelWidth = std::clamp(textWidth, designLabel, widest);
    // A line longer than the screen allows wraps; one spare line for breaks at word ends.
    const int lines = textWidth <= labelWidth ? 1 : (textWidth + labelWidth - 1) / labelWidth + 1;
    WarnMess.SetWordWrap(lines > 1);
    WarnMess.SetBounds(margin, 14, labelWidth, lines * lineHeight);
    FitWidth = std::max(designWidth, labelWidth + 2 * margin);
    FitHeight = designHeight + (lines - 1) * lineHeight;
    const int buttonsTop = FitHeight - 36;
    Button1.SetBounds((FitWidth - 46) / 2, buttonsTop, 46, 22);
    OpenLogFileBut.SetBounds(FitWidth - 115, buttonsTop, 100, 22);
}

// The text blinks by swapping its colours with its background, yellow on red and red on yellow:
// a box that emptied its label every other phase showed nothing to anyone who looked then.
void TWarning::Show_Colours(bool plain) {
    plat::Font f = WarnMess.GetFont();
    f.Color = plain ? plat::colors::Yellow : plat::colors::Red;
    WarnMess.SetFontAndColor(f, plain ? plat::colors::Red : plat::colors::Yellow);
}

void TWarning::BlinkTimerTimer() {
    BlinkOn = BlinkOn ? 0 : 1;
    Show_Colours(BlinkOn != 0);
}

void TWarning::Button1Click() {
    BlinkTimer.SetEnabled(false);
    BlinkOn = 0;
    Show_Colours(true);  // the next warning starts in its plain colours
    Close();
}

void TWarning::FormShow() {
    SetConstraints(0, 0, 0, 0);
    SetClientSize(FitWidth, FitHeight);
    SetConstraints(Width(), Height(), Width(), Height());
}

std::vector<std::string> Read_Log_Lines(const std::string& context, const std::string& path) {
    std::vector<std::string> lines;
    const int handle = FileStore.safe_open(context, path, "rb");
    if (handle < 0) return lines;
    // Read in blocks; the line rules are those of a byte-by-byte reading.
    std::string line;
    char block[4096];
    const std::int64_t size = FileStore.safe_size(handle);
    std::int64_t done = 0;
    auto endLine = [&] {
        if (!line.empty()) lines.push_back(line);
        line.clear();
    };
    while (done < size) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(sizeof block, size - done));
        if (!FileStore.safe_read(context, block, 1, n, handle)) break;
        done += static_cast<std::int64_t>(n);
        for (std::size_t i = 0; i < n; ++i) {
            const char c = block[i];
            if (c == '\r' || c == '\n') {
                endLine();
            } else {
                // A longer line is split into pieces of the viewer's line length.
                if (line.size() == kMaxLogLine) endLine();
                line += c;
            }
        }
    }
    endLine();
    FileStore.safe_close(handle);
    return lines;
}

void TWarning::OpenLogFileButClick() {
    const std::string context = "WarningMessage --> TWarning::OpenLogFileButClick";
    const std::string path = Form1->ProgramDir + "FileAccessErrors.LOG";
    MatrixFile->MatrixEditor.Clear();
    if (!FileStore.safe_exists(context, path)) return;
    for (const std::string& l : Read_Log_Lines(context, path)) MatrixFile->MatrixEditor.AddLine(l);
    MatrixFile->SetCaption("<FileAccessErrors.LOG>");
    MatrixFile->DelLogBut.Show();
    MatrixFile->ShowForm();
}
