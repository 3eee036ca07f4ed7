// The retrieval editor's file side: loading a retrieval text into the editor and its key values
// into the window, the completeness and consistency checks with the normalisation of the checked
// lines, saving under the product's directory, the data-matrix view, printing and help.
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "base/TextFormat.h"
#include "files/Files.h"
#include "platform/Text1252.h"
#include "retrieval/LineReader.h"
#include "retrieval/RetrievalFiles.h"
#include "retrieval/editor/TEditRetrievalFile.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/MessageText.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"

namespace {

// Where each product of the editor's list is stored, and its name prefix.
struct Product_Store {
    // Relative to RetrievalDir. The closing slash is needed because the file name is appended
    // directly.
    const char* Directory;
    const char* Prefix;
};
// The index is the product number, the same as the item in ProductRetCB and the value of an RP=
// line, so the order cannot be changed alone.
constexpr Product_Store kStore[7] = {
    {"LWP/", "LWP_"},         {"IWV/", "IWV_"},      {"ATTENUATION/", "ATN_"}, {"TPROFILE_TROP/", "TPT_"},
    {"TPROFILE_BL/", "TPB_"}, {"HPROFILE/", "HPT_"}, {"TMR/", "TMR_"}};
// Indexed by the retrieval type, 0 to 2, as in TypeRetCB and the RT= line.
constexpr const char* kTypeParts[3] = {"LR_", "QR_", "NN_"};

// Text-table entries of the save.
constexpr int kSaved = 420, kNoVersion = 421, kNoCustomer = 422, kLinesMissing = 423, kNothingToSave = 424;
// Normalised_Line hands these three back through its message argument, where 0 means agreement.
constexpr int kFrequencyLine = 425, kAngleLine = 426, kAltitudeLine = 427;

// A shorter line yields a shorter key, which matches none of the three-character keys; an empty
// line is allowed.
std::string Key_Of(const std::string& line) {
    return line.substr(0, 3);
}

// Rewriting a block rounds its values to five significant digits: 12345.678 becomes 1.2346e+04.
std::string Cells(const std::vector<float>& values) {
    std::string s;
    for (float v : values) s += Sprintf("%-10.4e  ", v);
    return s;
}

// A coefficient block: values per line, its messages for a wrong column and a wrong line count.
struct Block_Rule {
    const char* Key;
    int ColumnMessage;
    int LineMessage;
};
// The keys whose data continue on following lines that start with a colon. A key listed here goes
// to Check_Block, any other to Normalised_Line.
constexpr Block_Rule kBlocks[] = {{"SL=", 428, 429}, {"SQ=", 430, 431}, {"OS=", 432, 433}, {"TL=", 434, 435},
                                  {"TQ=", 436, 437}, {"IM=", 438, 439}, {"OM=", 441, 442}};

// Returns nullptr for a key without a block. Check_Block dereferences the result, so it may only
// be called with a key found here.
const Block_Rule* Block_Of(const std::string& key) {
    for (const Block_Rule& b : kBlocks)
        if (key == b.Key) return &b;
    return nullptr;
}

}  // namespace

void TEditRetrievalFile::Show_Message(int text) const {
    if (OKMess && Form1) OKMess->PMess(Form1->TextTable[static_cast<std::size_t>(text)]);
}

// ---- Loading

void TEditRetrievalFile::LoadRetFileButClick() {
    const char* const context = "EditRetrieval --> TEditRetrievalFile::LoadRetFileButClick";
    OpenRetFile.InitialDir = Form1 ? Form1->RetrievalDir : std::string();
    if (!OpenRetFile.Execute()) return;
    Editor.Clear();
    const std::string path = OpenRetFile.FileName;
    if (!FileStore.safe_exists(context, path)) return;
    std::string bytes;
    Read_Text_File(context, path, bytes, Retrieval_File_Limit);
    // Product and type of the file; until its own lines name them, those of the window.
    int product = ProductRetCB.ItemIndex(), type = TypeRetCB.ItemIndex();
    std::string text;
    std::size_t pos = 0;
    std::string_view raw;
    while (Next_Text_Line(bytes, pos, raw)) {
        // Empty lines are dropped from the editor text as well, which keeps the colon lines of a
        // block next to each other as Check_Block needs them.
        if (raw.empty()) continue;
        const std::string line(raw);
        text += (text.empty() ? "" : "\n") + plat::Cp1252ToUtf8(line);
        if (line.size() < 4) continue;
        // Keys are plain ASCII and can be cut from the raw bytes. The value is converted because
        // the controls take UTF-8.
        const std::string key = Key_Of(line), rest = plat::Cp1252ToUtf8(line.substr(3));
        const int v = Text_to_Int(rest);
        const std::vector<float> numbers = Parse_Numbers(line);
        const auto n = numbers.size();
        if (key == "RP=") {
            // The number steers the reading even if it is outside the list; only the list
            // selection is limited to 0 to 6.
            product = v;
            if (v >= 0 && v <= 6) ProductRetCB.SetItemIndex(v);
        } else if (key == "RT=") {
            type = v;
            if (v >= 0 && v <= 2) TypeRetCB.SetItemIndex(v);
        } else if (key == "RB=") {
            if (v >= 0 && v <= 1) RetBasisCB.SetItemIndex(v);
        } else if (key == "CC=") {
            CustomCode.SetText(rest);
        } else if (key == "DB=") {
            DataBase.SetText(rest);
        } else if (key == "VN=") {
            if (v >= 0) VersionNumber.SetText(Sprintf("    %d", v));
        } else if (key == "TS=" || key == "HS=" || key == "PS=" || key == "IS=") {
            plat::CheckBox* box = key == "TS="   ? &SensTempCB
                                  : key == "HS=" ? &SensHumCB
                                  : key == "PS=" ? &SensPressCB
                                                 : &IRRCB;
            // Any number other than 0 switches the sensor on.
            box->SetChecked(v != 0);
        } else if (key == "FR=" && n >= 1) {
            std::vector<std::string> items;
            for (float f : numbers) items.push_back(Sprintf("%6.3f GHz", f));
            FreqCB.SetItems(items);
        } else if (key == "AL=" && product > 2 && n >= 1) {
            std::vector<std::string> items;
            for (float h : numbers) items.push_back(Sprintf("%d m", static_cast<int>(h)));
            AltCB.SetItems(items);
        } else if (key == "AG=") {
            const bool list = product <= 2 || product == 4 || product == 5 || product == 6;
            // For products up to 2 an AG= line without numbers empties the list; the other list
            // products keep their angles in that case.
            if (list && (product <= 2 || n >= 1)) {
                AngCB.ClearItems();
                for (float a : numbers) Insert_Angle(a);
            } else if (!list && n >= 1) {
                AngEdit.SetText(Sprintf("%4.1f\xC2\xB0", numbers[0]));
            }
        }
    }
    // The text is set once after the loop, when all lines have been converted.
    Editor.SetText(text);
    FrqGB.Show();
    Show_Angle_Input(!(product <= 2 || product == 4 || product == 5 || product == 6));
    AltGB.SetVisible(product >= 3 && product != 6);
    // Type and product are those left by the last RT= and RP= lines, or the window's choice if the
    // file has none.
    NNGB.SetVisible(type >= 2);
    for (plat::ComboBox* list : {&AngCB, &FreqCB, &AltCB}) list->SetItemIndex(0);
    RetFileName.SetCaption(Extract_File_Name(path));
}

// ---- Checks

bool TEditRetrievalFile::Check_Definition_Lines() {
    std::set<std::string> keys;
    for (const std::string& line : Editor.Lines()) keys.insert(Key_Of(line));
    const int product = ProductRetCB.ItemIndex(), type = TypeRetCB.ItemIndex();
    // Each checked box counts as 1, so this ranges from 0 to 4.
    const int sensors = SensHumCB.Checked() + SensTempCB.Checked() + SensPressCB.Checked() + IRRCB.Checked();
    const bool regression = type == 0 || type == 1;
    struct Requirement {
        const char* Key;
        bool Required;
    };
    // For example, product 0 of type 1 with two sensors needs OS=, TL= and TQ= as well as SL= and
    // SQ=. Product 6 never needs SL= or SQ=, and type 2 asks for NK=, IM= and OM= in place of the
    // regression blocks.
    const Requirement required[] = {
        {"RP=", true},
        {"RT=", true},
        {"RB=", true},
        {"CC=", true},
        {"VN=", true},
        {"TS=", true},
        {"HS=", true},
        {"PS=", true},
        {"IS=", true},
        {"FR=", true},
        {"AG=", true},
        {"OS=", regression},
        {"TL=", regression},
        {"TQ=", type == 1},
        {"SL=", regression && product != 6 && sensors >= 1},
        {"SQ=", type == 1 && product != 6 && sensors >= 1},
        {"NK=", type == 2},
        {"IM=", type == 2},
        {"OM=", type == 2},
        {"AL=", product >= 3 && product <= 5},
    };
    for (const Requirement& r : required)
        if (r.Required && !keys.count(r.Key)) return false;
    return true;
}

// The label of row r of a block: by angle (largest first), altitude, Tmr pair or knot.
std::string TEditRetrievalFile::Row_Label(const std::string& key, int r) const {
    const int product = ProductRetCB.ItemIndex();
    const int nF = FreqCB.ItemCount(), nA = AngCB.ItemCount(), nH = AltCB.ItemCount();
    // Row 0 belongs to the last item of the angle list: with three angles, rows 0, 1 and 2 take
    // items 2, 1 and 0.
    auto angle = [&](int i) { return Item_to_Float(AngCB, nA - 1 - i); };
    if (key == "IM=") return Sprintf("# K%d", r + 1);
    // OM= rows are not laid out by frequency and angle, so they are kept out of the Tmr labels.
    const bool tmrRows = product == 6 && key != "OM=";
    // Angles are outermost, the order in which Tmr_Reader fills its table. With 14 frequencies row
    // 30 is the third angle (30 / 14 = 2) and the third frequency (30 % 14 = 2). The test for nF
    // also guards the division.
    if (tmrRows && nF > 0 && r / nF < nA)
        return Sprintf("# F=%6.2f GHz, Ang=%4.1f\xC2\xB0", Item_to_Float(FreqCB, r % nF), angle(r / nF));
    if (product <= 2 && r < nA) return Sprintf("# Ang=%5.1f degrees", angle(r));
    if (product > 2 && r < nH) return Sprintf("# H=%d m", Item_to_Int(AltCB, r));
    // A row beyond the lists gets no label, which is not an error.
    return "";
}

// Checks and rewrites the block whose key line is line; line moves to its last line.
bool TEditRetrievalFile::Check_Block(int& line, const std::string& key) {
    const Block_Rule& rule = *Block_Of(key);
    const int product = ProductRetCB.ItemIndex();
    const int nF = FreqCB.ItemCount(), nA = AngCB.ItemCount(), nH = AltCB.ItemCount();
    const int sensors = SensHumCB.Checked() + SensTempCB.Checked() + SensPressCB.Checked() + IRRCB.Checked();
    const int knots = Edit_to_Int(KnotLayers);
    // Products 0 to 2 have one row per angle, 3 to 5 one per altitude, and 6 one per pair of
    // frequency and angle.
    const int rows = product <= 2 ? nA : product <= 5 ? nH : nF * nA;
    // One value per frequency, except for product 4 with one per angle and product 6 with its
    // three sensor coefficients.
    const int columns = product == 4 ? nA : product == 6 ? 3 : nF;
    int values = columns, lines = rows;
    if (key == "SL=" || key == "SQ=") values = sensors;
    if (key == "OS=") values = 1;
    if (key == "IM=") {
        // With 14 frequency columns, 2 sensors and 10 knots this asks for 17 values on each of 10
        // lines.
        values = columns + sensors + 1;
        lines = knots;
    }
    if (key == "OM=") {
        // With 10 knots each line must hold 13 values.
        values = knots + 3;
        lines = product <= 2 ? nA : nH;
    }
    std::vector<float> numbers = Parse_Numbers(Editor.Line(line));
    if (static_cast<int>(numbers.size()) != values) {
        Show_Message(rule.ColumnMessage);
        return false;
    }
    // The key line itself carries the first row, so counting starts at 1. All directly following
    // colon lines are counted, so surplus rows are refused just like missing ones.
    int count = 1;
    const int total = Editor.LineCount();
    while (line + count < total && Editor.Line(line + count).compare(0, 1, ":") == 0) ++count;
    if (count != lines) {
        Show_Message(rule.LineMessage);
        return false;
    }
    // The line is built anew from its numbers, so any remark behind them is replaced by the label.
    Editor.SetLine(line, key + Cells(numbers) + Row_Label(key, 0));
    for (int r = 1; r < lines; ++r) {
        numbers = Parse_Numbers(Editor.Line(line + r));
        if (static_cast<int>(numbers.size()) != values) {
            Show_Message(rule.ColumnMessage);
            return false;
        }
        Editor.SetLine(line + r, ":  " + Cells(numbers) + Row_Label(key, r));
    }
    line += lines - 1;
    return true;
}

// The normal form of a definition line, or the message of its disagreement with the window.
// Lines that are not checked come back unchanged.
std::string TEditRetrievalFile::Normalised_Line(const std::string& line, int& message) const {
    const std::string key = Key_Of(line);
    const int product = ProductRetCB.ItemIndex();
    const std::vector<float> numbers = Parse_Numbers(line);
    const int n = static_cast<int>(numbers.size());
    message = 0;
    if (key == "FR=") {
        // The rewritten text is returned even on a mismatch; the caller drops it when message is
        // set.
        if (n != FreqCB.ItemCount()) message = kFrequencyLine;
        std::string out = "FR=";
        for (float f : numbers) out += Sprintf(" %6.3f   ", f);
        return out;
    }
    if (key == "AG=") {
        const bool single = product == 3 || product == 5;
        if (n != (single ? 1 : AngCB.ItemCount())) {
            message = kAngleLine;
            // Has to leave here, because numbers may be empty and numbers[0] is read below.
            return line;
        }
        // One decimal is kept, so 19.47 becomes 19.5.
        if (single) return Sprintf("AG= %4.1f", numbers[0]);
        std::string out = "AG=";
        for (float a : numbers) out += Sprintf(" %4.1f   ", a);
        return out;
    }
    if (key == "AL=") {
        if (n != AltCB.ItemCount()) message = kAltitudeLine;
        std::string out = "AL=";
        // The cast cuts off decimals: 150.9 becomes 150.
        for (float h : numbers) out += Sprintf(" %d   ", static_cast<int>(h));
        return out;
    }
    // From here on the window decides and the text follows without a message: RP=3 becomes RP=5 if
    // product 5 is selected.
    if (key == "RP=") return Sprintf("RP=%d", product);
    if (key == "RT=") return Sprintf("RT=%d", TypeRetCB.ItemIndex());
    if (key == "RB=") return Sprintf("RB=%d", RetBasisCB.ItemIndex());
    if (key == "NK=") return Sprintf("NK=%d", Edit_to_Int(KnotLayers));
    const std::pair<const char*, const plat::CheckBox*> switches[] = {
        {"TS=", &SensTempCB}, {"HS=", &SensHumCB}, {"PS=", &SensPressCB}, {"IS=", &IRRCB}};
    for (const auto& [switchKey, box] : switches)
        if (key == switchKey) return key + (box->Checked() ? "1" : "0");
    return line;
}

// Stops at the first disagreement, after its message has been shown. Lines already normalised stay
// changed in the editor.
bool TEditRetrievalFile::Check_Consistency() {
    // The line count is read anew for every line: the text may change while it is checked.
    for (int i = 0; i < Editor.LineCount(); ++i) {
        const std::string line = Editor.Line(i);
        const std::string key = Key_Of(line);
        if (Block_Of(key)) {
            // Passed by reference: Check_Block moves i to the block's last row, so its colon lines
            // are not visited again.
            if (!Check_Block(i, key)) return false;
            continue;
        }
        int message = 0;
        const std::string normal = Normalised_Line(line, message);
        if (message) {
            Show_Message(message);
            return false;
        }
        // Lines already in normal form are not written back to the editor.
        if (normal != line) Editor.SetLine(i, normal);
    }
    return true;
}

// ---- Saving

void TEditRetrievalFile::SaveRetFileButClick() {
    const char* const context = "EditRetrieval --> TEditRetrievalFile::SaveRetFileButClick";
    if (Editor.LineCount() < 2) return Show_Message(kNothingToSave);
    // Must come before Check_Consistency, which looks only at lines that exist.
    if (!Check_Definition_Lines()) return Show_Message(kLinesMissing);
    // The failing check has already shown its own message.
    if (!Check_Consistency()) return;
    const std::string typed = CustomCode.Text();
    // Leading blanks and dots are cut, so "..ABC" is stored as "ABC". An entry made of nothing
    // else counts as no customer code.
    const std::size_t first = typed.find_first_not_of(" .");
    if (first == std::string::npos) return Show_Message(kNoCustomer);
    const std::string code = typed.substr(first, 100);
    const int version = Edit_to_Int(VersionNumber);
    if (version < 1) return Show_Message(kNoVersion);
    // With nothing selected the index may be -1; the clamp keeps it inside the table and takes
    // entry 0.
    const Product_Store& store = kStore[std::clamp(ProductRetCB.ItemIndex(), 0, 6)];
    // Product 0, type 1, code ABC and version 3 give LWP_QR_ABC_V3.RET.
    const std::string name = std::string(store.Prefix) + kTypeParts[std::clamp(TypeRetCB.ItemIndex(), 0, 2)] +
                             code + "_" + Sprintf("V%d", version) + ".RET";
    const std::string path = (Form1 ? Form1->RetrievalDir : std::string()) + store.Directory + name;
    // An existing file is replaced only after a yes. If the dialog or the main form does not
    // exist, that counts as a no.
    if (FileStore.test_for_file(path) &&
        !(YesNoDialog && Form1 &&
          YesNoDialog->decide(Message_With_Name(Form1->FormatTexts[81].Text(), name))))
        return;
    // Opening with w+ empties an existing file, so the question has to be asked before. Binary
    // mode keeps the line ends exactly as they are appended below.
    const int handle = FileStore.safe_open(context, path, "w+b");
    if (handle < 0) return;
    std::string bytes;
    // Converts back to the code page that loading expects, so a degree sign in a label is one byte
    // in the file.
    for (const std::string& line : Editor.Lines()) bytes += plat::Utf8ToCp1252(line) + "\r\n";
    FileStore.safe_write(context, bytes.data(), 1, bytes.size(), handle);
    FileStore.safe_close(handle);
    Show_Message(kSaved);
    RetFileName.SetCaption(name);
}

// ---- Data matrix, printing, help

void TEditRetrievalFile::LoadDataMatrixButClick() {
    const char* const context = "EditRetrieval --> TEditRetrievalFile::LoadDataMatrixButClick";
    OpenMatrix.InitialDir = Form1 ? Form1->RetrievalDir : std::string();
    if (!MatrixFile) return;
    // After a cancelled dialog the viewer is still shown, with the text it held before.
    if (OpenMatrix.Execute()) {
        MatrixFile->MatrixEditor.Clear();
        if (!FileStore.safe_exists(context, OpenMatrix.FileName)) return;
        std::string bytes, text;
        Read_Text_File(context, OpenMatrix.FileName, bytes, Retrieval_File_Limit);
        std::size_t pos = 0;
        std::string_view raw;
        while (Next_Text_Line(bytes, pos, raw))
            if (!raw.empty()) text += (text.empty() ? "" : "\n") + plat::Cp1252ToUtf8(raw);
        MatrixFile->MatrixEditor.SetText(text);
    }
    MatrixFile->SetCaption(Extract_File_Name(OpenMatrix.FileName));
    MatrixFile->ShowForm();
}

void TEditRetrievalFile::PrintTextButClick() {
    // The caption is the name of the file last loaded or saved.
    Editor.Print(RetFileName.Caption());
}

void TEditRetrievalFile::BitBtn7Click() {
    if (!Form1) return;
    // The help window is optional here; only the main form is needed to display the help text.
    if (HelpWin) HelpWin->SetCaption(Form1->TextTable[619]);
    Form1->DisplayHelp("Retrieval_File_Structure.rtf");
}
