/*
 * Runs a file copy worker for as long as the window object lives and shows its progress as a
 * grouped byte count.
 */
#include "filemgmt/TFileTrans.h"

#include "filemgmt/TFileCopy.h"
#include "shell/TextFormat.h"

TFileTrans* FileTrans = nullptr;

TFileTrans::TFileTrans() {
    SetCaption("File Transfer");
    SetClientSize(992, 393);
    FileCopy = std::make_unique<TFileCopy>(*this);
    FileCopy->Start();
}

// The worker holds a reference to this window, so it must have ended before the members go.
TFileTrans::~TFileTrans() {
    FileCopy->Terminate();
    FileCopy->WaitFor();
}

// Dots separate the thousands: 1234567 splits into 1, 234 and 567 and gives "1.234.567". Only the
// groups after the first are padded with zeros.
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
