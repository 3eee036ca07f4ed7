/*
 * Shows text in a read-only editor with a button that deletes the file-access log; that button is
 * hidden at first and again on closing, so code that opens the window for the log must show it
 * each time.
 */
#include "retrieval/TMatrixFile.h"

#include "files/Files.h"
#include "shell/TForm1.h"
#include "shell/TYesNoDialog.h"

TMatrixFile* MatrixFile = nullptr;

TMatrixFile::TMatrixFile() : MatrixEditor(this), Button1(this, "&Close"), DelLogBut(this, "Delete LOG File") {
    SetCaption("Matrix File");
    SetClientSize(459, 279);
    SetConstraints(Width(), Height(), 0, 0);
    MatrixEditor.SetBounds(0, 0, 459, 246);
    MatrixEditor.SetReadOnly(true);
    MatrixEditor.SetWordWrap(false);
    Button1.SetBounds(8, 252, 75, 22);
    DelLogBut.SetBounds(340, 252, 110, 22);
    DelLogBut.Hide();
    Button1.OnClick = [this] { Close(); };
    DelLogBut.OnClick = [this] { DelLogButClick(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
}

void TMatrixFile::DelLogButClick() {
    // Declining leaves the log, the text and the window as they are.
    if (!YesNoDialog->decide(Form1->TextTable[676])) return;
    FileStore.safe_delete("MatrixFile --> TMatrixFile::DelLogButClick", Form1->ProgramDir + "FileAccessErrors.LOG");
    MatrixEditor.Clear();
    Close();
}

void TMatrixFile::FormClose() { DelLogBut.Hide(); }
