// The frequency-shift file editor of the oxygen-line channels.
#include "calibration/TFrequencyShift.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "calibration/CalibrationWindow.h"
#include "files/BinaryRecords.h"
#include "files/Files.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"

namespace mt = message_text;

// Edits seven shifts and exchanges them with a small binary file: the file code as a 32-bit
// integer, then seven 32-bit floats. The buttons run the LoadFile and StoreFile actions, whose
// handlers ask for a name, do the file work and report through the message window. ShiftGHz is the
// shared state: Take_Shift fills it from an edit, LoadFileExecute fills it from a file and
// rewrites the edits, and StoreFileExecute writes it out. Storing reads ShiftGHz and not the
// edits, so typed text counts only once its exit or Enter handler has run.
plat::Lazy_Form<TFrequencyShift> FrequencyShift{"FrequencyShift"};

namespace {

constexpr std::int32_t kAdjCode = 54869499;
constexpr int kClientWidth = 190, kClientHeight = 241;
constexpr char kEnter = 13;
// Text-table entries: not a filter adjustment file; stored.
constexpr int kNotAdjText = 512, kStoredText = 513;
const std::string kTestContext = "FreqShifts --> TFrequencyShift::test_for_ADJ_file";
const std::string kLoadContext = "FreqShifts --> TFrequencyShift::LoadFileExecute";
const std::string kStoreContext = "FreqShifts --> TFrequencyShift::StoreFileExecute";

// Shows one entry of the main form's text table, or the English fallback when there is no main
// form. Without a message window the message is dropped.
void Message(int text, const char* english) {
    if (OKMess)
        OKMess->PMess(Form1 ? Form1->TextTable[static_cast<std::size_t>(text)] : std::string(english));
}

// The directory part of a path, its last separator kept.
std::string Directory_Of(const std::string& path) {
    // Both kinds of separator count. A bare file name gives an empty directory.
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// The name with the extension "ADJ" (after the first point of its last element), the file name
// in upper case. The directories keep their case: on a file system that tells cases apart an
// upper-cased path names another, usually missing, directory.
std::string Adj_Name(const std::string& name) {
    const std::size_t cut = name.find_last_of("/\\");
    const std::size_t start = cut == std::string::npos ? 0 : cut + 1;
    // The search starts after the last separator, so a point in a directory name is not taken for
    // the extension: "/data.v1/shift" becomes "/data.v1/SHIFT.ADJ". The first point of the file
    // name decides, so "a.b.adj" becomes "A.ADJ".
    const std::size_t point = name.find('.', start);
    std::string out = point == std::string::npos ? name + ".ADJ" : name.substr(0, point + 1) + "ADJ";
    std::transform(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
                   out.begin() + static_cast<std::ptrdiff_t>(start),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    return out;
}

}  // namespace

TFrequencyShift::TFrequencyShift() {
    SetCaption("Freq. Shifts (O2 Line)");
    SetClientSize(kClientWidth, kClientHeight);
    plat::Label* const labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
    const auto edits = Edits();
    for (int i = 0; i < 7; ++i) {
        plat::Edit& e = *edits[static_cast<std::size_t>(i)];
        labels[i]->SetBounds(10, 11 + 24 * i, 66, 16);
        e.SetBounds(78, 8 + 24 * i, 102, 21);
        e.SetText(" 0.0000 GHz");
        plat::Font f = e.GetFont();
        f.Color = plat::colors::Red;
        e.SetFont(f);
        e.OnExit = [this, i] { Take_Shift(i); };
        e.OnKeyPress = [this, i](char& key) {
            if (key == kEnter) Take_Shift(i);
        };
    }
    Button1.SetBounds(10, 178, 170, 24);
    Button2.SetBounds(10, 206, 116, 24);
    Button3.SetBounds(130, 206, 50, 24);
    OpenDialog1.Title = "Load Filter Adjustment File";
    OpenDialog1.Filter = "Filter Frequency Shift Files (*.ADJ)|*.ADJ";
    SaveDialog1.Title = "Save Filter Adjustment File";
    SaveDialog1.Filter = OpenDialog1.Filter;
    LoadFile.OnExecute = [this] { LoadFileExecute(); };
    StoreFile.OnExecute = [this] { StoreFileExecute(); };
    Button1.OnClick = [this] { LoadFile.Execute(); };
    Button2.OnClick = [this] { StoreFile.Execute(); };
    Button3.OnClick = [this] { Close(); };
    OnShow = [this] { FormShow(); };
}

void TFrequencyShift::FormShow() {
    if (Form1) SetBounds(Form1->Left() + 250, Form1->Top() + 250, Width(), Height());
    Fix_Client_Size(*this, kClientWidth, kClientHeight);
}

void TFrequencyShift::Take_Shift(int i) {
    plat::Edit& e = *Edits()[static_cast<std::size_t>(i)];
    // The number ends where the unit begins, so the edit's own "GHz" text can be read back. Text
    // without a number, infinity and NaN all store 0.
    const double v = std::strtod(e.Text().c_str(), nullptr);
    ShiftGHz[static_cast<std::size_t>(i)] = std::isfinite(v) ? static_cast<float>(v) : 0.0f;
    e.SetText(Sprintf("  %6.3f GHz", static_cast<double>(ShiftGHz[static_cast<std::size_t>(i)])));
}

// Judges a file by its first four bytes, not by its extension. A missing file, a failed open and a
// failed read all give false, the same answer as a wrong code.
bool TFrequencyShift::test_for_ADJ_file(const std::string& fileName) {
    if (!FileStore.safe_exists(kTestContext, fileName)) return false;
    const int h = FileStore.safe_open(kTestContext, fileName, "rb");
    if (h < 0) return false;
    unsigned char code[4] = {};
    const bool read = FileStore.safe_read(kTestContext, code, 1, sizeof code, h);
    FileStore.safe_close(h);
    return read && Record_View(code, sizeof code).i32() == kAdjCode;
}

void TFrequencyShift::LoadFileExecute() {
    OpenDialog1.InitialDir = Form1 ? Form1->LastFileDir : std::string();
    if (!OpenDialog1.Execute()) return;
    // The chosen name and its directory are kept before the file is tested, so even a rejected
    // file moves the folder in which the next dialog opens.
    ShiftFileName = OpenDialog1.FileName;
    if (Form1) Form1->LastFileDir = Directory_Of(ShiftFileName);
    if (!test_for_ADJ_file(ShiftFileName))
        return Message(kNotAdjText, "The selected file is not a|Filter Adjustment File!|File Identification");
    const int h = FileStore.safe_open(kLoadContext, ShiftFileName, "rb");
    if (h < 0) return;
    // 32 bytes hold the whole format: 4 for the code and 7 * 4 for the shifts. A longer file is
    // read only this far.
    unsigned char bytes[32] = {};
    // A short file leaves the values it does not hold as they were.
    const std::int64_t size = std::min<std::int64_t>(FileStore.safe_size(h), sizeof bytes);
    const bool read =
        size > 0 && FileStore.safe_read(kLoadContext, bytes, 1, static_cast<std::size_t>(size), h);
    FileStore.safe_close(h);
    if (!read) return;
    Record_View v(bytes, static_cast<std::size_t>(size));
    // Steps over the code, which test_for_ADJ_file has already compared; the shifts start at byte
    // 4.
    v.i32();
    for (int i = 0; i < 7; ++i) {
        const float s = v.f32();
        // The view is tested before the value is stored, so a read past the end never reaches
        // ShiftGHz. A file of 14 bytes holds the code and two whole floats: channels 1 and 2
        // change, and the third read ends the loop.
        if (!v.ok()) break;
        ShiftGHz[static_cast<std::size_t>(i)] = s;
    }
    for (int i = 0; i < 7; ++i)
        Edits()[static_cast<std::size_t>(i)]->SetText(
            Sprintf("  %6.4f GHz", static_cast<double>(ShiftGHz[static_cast<std::size_t>(i)])));
}

void TFrequencyShift::StoreFileExecute() {
    SaveDialog1.InitialDir = Form1 ? Form1->LastFileDir : std::string();
    if (!SaveDialog1.Execute()) return;
    ShiftFileName = SaveDialog1.FileName;
    if (Form1) Form1->LastFileDir = Directory_Of(ShiftFileName);
    // Only the name on disk is normalised: choosing "shift.txt" writes "SHIFT.ADJ", while
    // ShiftFileName keeps the name as chosen.
    const std::string name = Adj_Name(ShiftFileName);
    const int h = FileStore.safe_open(kStoreContext, name, "w+b");
    if (h < 0) return;
    Record_Builder b;
    b.i32(kAdjCode).f32_list(ShiftGHz);
    const bool written = FileStore.safe_write(kStoreContext, b.data().data(), 1, b.size(), h) &&
                         FileStore.safe_flush(kStoreContext, h);
    // The handle is closed before the result is examined, because the failure branch deletes the
    // file and some platforms refuse to delete one that is still open.
    FileStore.safe_close(h);
    if (!written) {
        // A file that could not be written whole is not left behind as if it were one.
        FileStore.safe_delete(kStoreContext, name);
        if (OKMess) OKMess->PMess(Program_Text(mt::Cal_Filter_Not_Written));
        return;
    }
    Message(kStoredText, "Filter Adjustment File successfully stored to disk!| |File Storage");
}
