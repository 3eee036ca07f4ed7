/*
 * Shows text in a read-only window that shares one memo among its callers. Show_Text_File clears
 * that memo, turns the file's bytes into lines, and sets the caption and opens the window once the
 * file is closed again. Showing the window runs FormShow, which settles position and size. The
 * delete button starts hidden and closing hides it again, so a caller that wants it has to show it
 * for that view.
 */
#include "retrieval/editor/TMatrixFile.h"

#include "files/Files.h"
#include "platform/Text1252.h"
#include "shell/TForm1.h"
#include "shell/TYesNoDialog.h"

plat::Lazy_Form<TMatrixFile> MatrixFile{"MatrixFile"};

namespace {

constexpr int kClientWidth = 459;
constexpr int kClientHeight = 279;
constexpr int kButtonRow = 33;  // the strip below the text that holds the buttons

}  // namespace

TMatrixFile::TMatrixFile() : MatrixEditor(this), Button1(this, "&Close"), DelLogBut(this, "Delete LOG File") {
    SetCaption("Matrix File");
    SetClientSize(kClientWidth, kClientHeight);
    SetConstraints(Width(), Height(), 0, 0);
    MatrixEditor.SetReadOnly(true);
    MatrixEditor.SetWordWrap(false);
    MatrixEditor.SetFont(plat::Font{"Arial", -11});
    MatrixEditor.SetColor(plat::colors::BtnFace);
    DelLogBut.Hide();
    Place_Controls();
    Button1.OnClick = [this] { Button1Click(); };
    DelLogBut.OnClick = [this] { DelLogButClick(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
    OnResize = [this] { Place_Controls(); };
}

// The text follows the window's size; the close button stays centred, the delete button right.
void TMatrixFile::Place_Controls() {
    const int w = ClientWidth(), h = ClientHeight();
    MatrixEditor.SetBounds(0, 0, w, h - kButtonRow);
    // At the first size of 459 by 279 the text is 246 high, this button starts at x = 192 and the
    // delete button at x = 340, both at y = 252.
    Button1.SetBounds((w - 75) / 2, h - 27, 75, 22);
    DelLogBut.SetBounds(w - 119, h - 27, 110, 22);
}

// A viewer left of or above the main window comes up 200 pixels right of and below its corner;
// the window can be enlarged but not made smaller than its first size.
void TMatrixFile::FormShow() {
    if (Form1) {
        if (Left() < Form1->Left()) SetLeft(Form1->Left() + 200);
        if (Top() < Form1->Top()) SetTop(Form1->Top() + 200);
    }
    // The old minimum is lifted before the size is set, so it cannot hold the window larger; the
    // resulting outer size, frame included, becomes the new minimum. An enlargement made earlier
    // is therefore lost at the next showing.
    SetConstraints(0, 0, 0, 0);
    SetClientSize(kClientWidth, kClientHeight);
    SetConstraints(Width(), Height(), 0, 0);
    Place_Controls();
}

void TMatrixFile::DelLogButClick() {
    if (!YesNoDialog || !Form1 || !YesNoDialog->decide(Form1->TextTable[676])) return;
    FileStore.safe_delete("MatrixLoad --> TMatrixFile::DelLogButClick",
                          Form1->ProgramDir + "FileAccessErrors.LOG");
    MatrixEditor.Clear();
    SetCaption("");
    Close();
}

void TMatrixFile::FormClose() {
    DelLogBut.Hide();
}

void Show_Text_File(const std::string& context, const std::string& path, const std::string& caption,
                    std::size_t limit) {
    if (!MatrixFile) return;
    MatrixFile->MatrixEditor.Clear();
    if (!FileStore.safe_exists(context, path)) return;
    const int h = FileStore.safe_open(context, path, "rb");
    if (h < 0) return;
    std::string line;
    auto flush = [&] {
        if (!line.empty()) MatrixFile->MatrixEditor.AddLine(plat::Cp1252ToUtf8(line));
        line.clear();
    };
    char c;
    while (FileStore.safe_read(context, &c, 1, 1, h)) {
        if (c == '\r' || c == '\n') {
            flush();
            char next;
            // The byte after a line end is put back when it starts the next line. Binary mode
            // keeps this step of one byte exact.
            if (FileStore.safe_read(context, &next, 1, 1, h) && next != '\r' && next != '\n')
                FileStore.safe_seek(h, -1, 1);
        } else if (line.size() < limit) {
            line.push_back(c);
        }
    }
    flush();
    FileStore.safe_close(h);
    MatrixFile->SetCaption(caption);
    MatrixFile->ShowForm();
}
