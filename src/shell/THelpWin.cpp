/*
 * Shows one rich-text help page in a read-only editor above a Close button. Load_File turns a file
 * into HTML and hands it to the editor, and does not show the window itself. Each show restores
 * the opening size, and each resize lays the two controls out again.
 */
#include "shell/THelpWin.h"

#include <algorithm>

#include "files/Files.h"
#include "shell/RtfText.h"

plat::Lazy_Form<THelpWin> HelpWin{"HelpWin"};

namespace {

constexpr int kClientWidth = 445;
constexpr int kClientHeight = 305;
// Help pages are a few hundred kilobytes; a larger file is not read into memory.
constexpr std::int64_t kMaxHelpFile = 32 * 1024 * 1024;

}  // namespace

THelpWin::THelpWin() : Editor(this), Button1(this, "&Close") {
    SetCaption("Help");
    SetClientSize(kClientWidth, kClientHeight);
    Editor.SetReadOnly(true);
    Editor.SetWordWrap(true);
    Button1.OnClick = [this] { Button1Click(); };
    OnShow = [this] { FormShow(); };
    OnResize = [this] { Place_Controls(); };
    Place_Controls();
}

void THelpWin::SetCaption(const std::string& caption) {
    plat::Form::SetCaption(plat::TitleText(caption));
}

// The editor fills the window beside fixed margins; the button keeps to the bottom.
void THelpWin::Place_Controls() {
    const int w = ClientWidth(), h = ClientHeight();
    Editor.SetBounds(9, 8, std::max(0, w - 18), std::max(0, h - 48));
    Button1.SetBounds((w - 75) / 2, h - 34, 75, 25);
}

void THelpWin::FormShow() {
    // The limits of the previous show are cleared before the size is set back; the outer size that
    // results then becomes the new minimum.
    SetConstraints(0, 0, 0, 0);
    SetClientSize(kClientWidth, kClientHeight);
    SetConstraints(Width(), Height(), 0, 0);
    Place_Controls();
}

bool THelpWin::Load_File(const std::string& path) {
    const char* const context = "Unit1 --> TForm1::DisplayHelp";
    const int handle = FileStore.safe_open(context, path, "rb");
    if (handle < 0) return false;
    const std::int64_t size = FileStore.safe_size(handle);
    std::string text;
    bool ok = size >= 0 && size <= kMaxHelpFile;
    // An empty file skips the read and still counts as loaded, so it replaces the page shown
    // before.
    if (ok && size > 0) {
        text.resize(static_cast<std::size_t>(size));
        ok = FileStore.safe_read(context, text.data(), 1, text.size(), handle);
    }
    FileStore.safe_close(handle);
    if (!ok) return false;
    Editor.SetHtml(Rtf_To_Html(Read_Rtf(text)));
    return true;
}
