// The calibration history window.
#include "calibration/TAbsCalHis.h"

#include <cstdlib>

#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "calibration/CalibrationHistory.h"
#include "calibration/CalibrationWindow.h"
#include "calibration/TCalRes.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "tcp/EthernetCom.h"

namespace mt = message_text;

// Works on a calibration history file by entry number and keeps no entries in memory, so each
// action reads the file again. Button1Click comes first: it sets HisFileName and ClbFileName,
// checks the file code and has List_Entries fill the list. List_Entries also sets HisEntryCount
// and puts both receiver numbers on the last entry, and it runs again after each successful append
// or truncation. List rows count from 0 and file entries from 1, so handlers that use the selected
// row add 1. HisSlot matters only to the request for the radiometer's current calibration.
plat::Lazy_Form<TAbsCalHis> AbsCalHis{"AbsCalHis"};

namespace {

constexpr int kClientWidth = 395, kClientHeight = 304;
constexpr char kEnter = 13;
constexpr std::uint8_t kCurrentCalibration = 29;
// Text-table entries.
constexpr int kNotHistory = 391, kLastPosition = 393, kTruncateQuestion = 677, kTitle = 641;
// kNoCal is the first of three consecutive entries indexed by calibration type: types 0, 1 and 2
// read entries 89, 90 and 91.
constexpr int kNoCal = 89, kResults = 94, kResultsCaption = 598;
const std::string kLoadContext = "CalibHistory --> TAbsCalHis::Button1Click";
const std::string kShowContext = "CalibHistory --> TAbsCalHis::CalibListLBDblClick";
const std::string kGenerateContext = "CalibHistory --> TAbsCalHis::GenerateButClick";
const std::string kDeleteContext = "CalibHistory --> TAbsCalHis::DeleteEntryClick";

void Message(const std::string& text) {
    if (OKMess) OKMess->PMess(text);
}

// The model number can come straight from a file, so one outside the name table gives an empty
// name instead of an out-of-range access.
std::string Model_Name(std::int32_t model) {
    return model >= 0 && model < static_cast<std::int32_t>(RAD.Model_Name.size())
               ? RAD.Model_Name[static_cast<std::size_t>(model)]
               : std::string();
}

// The format must take six integers in the order day, month, year, hour, minute, second. With
// "%02d-%02d-%d  %02d:%02d:%02d", 5 March 2020 at 07:08:09 reads "05-03-2020  07:08:09".
std::string Time_Text(std::int32_t t, const char* format) {
    int year, month, day, hour, minute, second;
    TForm1::Sec2001_to_DateTime(t, year, month, day, hour, minute, second);
    return Sprintf(format, day, month, year, hour, minute, second);
}

// Keeps the closing separator and accepts both kinds of slash: "data/cal.HIS" gives "data/". A
// bare file name gives an empty string.
std::string Directory_Of(const std::string& path) {
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

}  // namespace

TAbsCalHis::TAbsCalHis() {
    SetCaption("Absolute Calibration History");
    SetClientSize(kClientWidth, kClientHeight);
    Label3.SetBounds(8, 8, 120, 16);
    Label4.SetBounds(200, 8, 20, 16);
    HisRadID.SetBounds(222, 8, 165, 16);
    CalibListLB.SetBounds(8, 26, 379, 150);
    Button1.SetBounds(8, 184, 150, 24);
    DeleteEntry.SetBounds(8, 212, 150, 24);
    ShowCurrCalBut.SetBounds(8, 240, 150, 24);
    GroupBox1.SetBounds(166, 182, 221, 86);
    Label5.SetBounds(10, 22, 80, 16);
    Rec1No.SetBounds(90, 19, 50, 21);
    Label6.SetBounds(10, 48, 80, 16);
    Rec2No.SetBounds(90, 45, 50, 21);
    GenerateBut.SetBounds(146, 19, 68, 47);
    MSBut.SetBounds(166, 272, 70, 24);
    Button2.SetBounds(286, 272, 70, 24);
    Place_Help_Button(BitBtn7, 362, 272, 25, 24);
    // Nothing can be truncated or generated before a file is chosen; Button1Click enables these
    // controls.
    DeleteEntry.SetEnabled(false);
    for (plat::Control* c : std::initializer_list<plat::Control*>{&Rec1No, &Rec2No, &GenerateBut})
        c->SetEnabled(false);
    OpenDialog1.Title = "Load Calibration History File";
    OpenDialog1.Filter = "Calibration History File (*.HIS)|*.HIS";

    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Close(); };
    DeleteEntry.OnClick = [this] { DeleteEntryClick(); };
    ShowCurrCalBut.OnClick = [this] { ShowCurrCalButClick(); };
    MSBut.OnClick = [this] { MSButClick(); };
    BitBtn7.OnClick = [this] { BitBtn7Click(); };
    GenerateBut.OnClick = [this] { GenerateButClick(); };
    CalibListLB.OnDblClick = [this] { CalibListLBDblClick(); };
    // GenerateButClick uses the stored entry numbers, not the text of the edits, so a typed number
    // counts only once Take_Entry_Number has run. Enter does this without leaving the field.
    Rec1No.OnExit = [this] { Take_Entry_Number(1); };
    Rec2No.OnExit = [this] { Take_Entry_Number(2); };
    Rec1No.OnKeyPress = [this](char& key) {
        if (key == kEnter) Take_Entry_Number(1);
    };
    Rec2No.OnKeyPress = [this](char& key) {
        if (key == kEnter) Take_Entry_Number(2);
    };
    OnShow = [this] { FormShow(); };
}

void TAbsCalHis::FormShow() {
    Fix_Client_Size(*this, kClientWidth, kClientHeight);
    // Checked on each showing, because a slave may have been connected since the window was last
    // open.
    MSBut.SetVisible(RAD.Slave_Connected != 0);
}

void TAbsCalHis::MSButClick() {
    HisSlot = HisSlot == 0 ? 1 : 0;
    MSBut.SetCaption(Switch_Caption(HisSlot));
}

void TAbsCalHis::ShowCurrCalButClick() {
    // Either condition is enough: RAD.Connected is one value for both slots, while the TCP flag is
    // looked up for the selected slot.
    if (RAD.Connected != 0 || ETHCOM.Use_TCP[static_cast<std::size_t>(HisSlot)] != 0)
        RAD.Post_Utility_Command(kCurrentCalibration, HisSlot);
    else
        Message(Program_Text(328));  // "Not connected to radiometer!"
}

void TAbsCalHis::BitBtn7Click() {
    Show_Help_Topic(kTitle, "Absolute Calibration History", "Inspecting_Absolute_Calibration_History.rtf");
}

void TAbsCalHis::List_Entries(bool toTheEnd) {
    CalibListLB.ClearItems();
    const History_File f = List_History(HisFileName, toTheEnd, toTheEnd ? kLoadContext : kGenerateContext);
    const char* const types[] = {"No.Cal.", "Absolut", "Sky-Tip"};
    std::string type[2] = {types[0], types[0]};
    for (std::size_t i = 0; i < f.Lines.size(); ++i) {
        const History_Line& l = f.Lines[i];
        for (int r = 0; r < 2; ++r)
            if (l.Type[static_cast<std::size_t>(r)] >= 0 && l.Type[static_cast<std::size_t>(r)] <= 2)
                type[r] = types[l.Type[static_cast<std::size_t>(r)]];
        // The radiometer name above the list is taken from the first entry alone.
        if (i == 0) HisRadID.SetCaption(Model_Name(l.Model));
        const char* fmt = "(%02d-%02d-%d  %02d:%02d:%02d)";
        CalibListLB.AddItem(Sprintf("#%d: ", static_cast<int>(i) + 1) + type[0] + " / " + type[1] + ", " +
                            Time_Text(l.Time[0], fmt) + " || " + Time_Text(l.Time[1], fmt));
    }
    // After loading, the count is the number of lines actually read; after a change to the file,
    // it is the count returned with the listing. It is the upper limit for both receiver numbers.
    HisEntryCount = toTheEnd ? static_cast<std::int32_t>(f.Lines.size()) : f.Count;
    Rec1EntryNo = Rec2EntryNo = HisEntryCount;
    Rec1No.SetText(Sprintf("  %d", HisEntryCount));
    Rec2No.SetText(Sprintf("  %d", HisEntryCount));
}

void TAbsCalHis::Button1Click() {
    CalibListLB.ClearItems();
    OpenDialog1.InitialDir = Form1 ? Form1->LastFileDir : std::string();
    if (!OpenDialog1.Execute()) return;
    DeleteEntry.SetEnabled(true);
    HisFileName = OpenDialog1.FileName;
    if (Form1) Form1->LastFileDir = Directory_Of(HisFileName);
    if (!FileStore.safe_exists(kLoadContext, HisFileName)) return;
    HisFileCode = History_File_Code(HisFileName, kLoadContext);
    // The calibration file sits beside the history and differs only in its last three characters:
    // "cal.HIS" gives "cal.CLB".
    ClbFileName = HisFileName.substr(0, HisFileName.size() >= 3 ? HisFileName.size() - 3 : 0) + "CLB";
    // Two file codes are accepted, the old and the current one. The check stands before the entry
    // edits and Generate are enabled and before the listing.
    if (HisFileCode != History_Code_Old && HisFileCode != History_Code)
        return Message(Chart_Text(
            kNotHistory, "The specified File is not an|Absolute Calibration History File!|File Identity"));
    for (plat::Control* c : std::initializer_list<plat::Control*>{&Rec1No, &Rec2No, &GenerateBut})
        c->SetEnabled(true);
    List_Entries(true);
}

void TAbsCalHis::Take_Entry_Number(int receiver) {
    plat::Edit& e = receiver == 1 ? Rec1No : Rec2No;
    std::int32_t& no = receiver == 1 ? Rec1EntryNo : Rec2EntryNo;
    // strtol skips the leading blanks that this window writes itself and gives 0 for text without
    // a number. With 12 entries, "40" becomes 12 and "abc" becomes 1.
    const long v = std::strtol(e.Text().c_str(), nullptr, 10);
    no = v > HisEntryCount ? HisEntryCount : v < 1 ? 1 : static_cast<std::int32_t>(v);
    e.SetText(Sprintf("  %d", no));
}

void TAbsCalHis::CalibListLBDblClick() {
    if (!CalRes || CalibListLB.ItemIndex() < 0) return;
    History_Entry e;
    std::int32_t code = 0;
    if (!Read_History_Entry(HisFileName, CalibListLB.ItemIndex() + 1, e, code, kShowContext)) return;
    HisFileCode = code;
    CalRes->SetCaption(Chart_Text(kResultsCaption, "Calibration Results: ") + Model_Name(e.Model));
    const char* const types[] = {"NO CAL.", "ABSOLUTE", "SKY-TIPPING"};
    for (int r = 0; r < 2; ++r) {
        const std::size_t i = static_cast<std::size_t>(r);
        TCalRes::Column col = CalRes->Receiver(false, r);
        if (e.Type[i] >= 0 && e.Type[i] <= 2)
            col.CalType->SetCaptionFromEntry(Chart_Text(kNoCal + e.Type[i], types[e.Type[i]]),
                                             kNoCal + e.Type[i]);
        col.DateTime->SetCaption(Time_Text(e.Time[i], "%02d-%02d-%d  %02d:%02d:%02d"));
        col.EnvTemp->SetCaption(Sprintf("%5.1f K", static_cast<double>(e.EnvTemp[i])));
        col.Press->SetCaption(Sprintf("%6.1f mbar", static_cast<double>(e.Pressure[i])));
        // An empty cold load of receiver 1 stands for the cosmic background.
        const float cold = r == 0 && e.ColdTemp[i] < 0.1f ? 2.7f : e.ColdTemp[i];
        col.HCTemp->SetCaption(
            Sprintf("%5.1f K / %5.1f K", static_cast<double>(e.HotTemp[i]), static_cast<double>(cold)));
        for (plat::ListBox* l : {col.GainLB, col.TsysLB, col.NDLB, col.AlLB}) l->ClearItems();
        // Frequencies are held per receiver, but flags, gains and the other channel values share
        // one array for both, with receiver 2 starting at the offset. With an offset of 7, its
        // third channel has c = 2 and j = 9.
        const int first = r == 0 ? 0 : e.Receiver2_Offset();
        const auto& freqs = e.Frequencies[i];
        for (std::size_t c = 0; c < freqs.size(); ++c) {
            const std::size_t j = static_cast<std::size_t>(first) + c;
            // Channels beyond the stored flags or with a zero flag are left out of all four lists,
            // so their rows stay aligned.
            if (j >= e.Flags.size() || e.Flags[j] == 0) continue;
            const double f = freqs[c];
            // The factor 1000 turns the stored gain into mV/K: 0.0012 is shown as 1.200.
            col.GainLB->AddItem(Sprintf("%6.3f: %6.3f mV/K", f, static_cast<double>(e.Gain[j]) * 1000));
            col.NDLB->AddItem(Sprintf("%6.3f: %5.1f K", f, static_cast<double>(e.NoiseDiode[j])));
            col.TsysLB->AddItem(Sprintf("%6.3f: %5.1f K", f, static_cast<double>(e.Tsys[j])));
            col.AlLB->AddItem(Sprintf("%6.3f: %5.3f", f, static_cast<double>(e.Alpha[j])));
        }
    }
    // The results window can show two groups; a history entry needs one, so the other is hidden
    // and the height reduced to match.
    CalRes->NewCal.Hide();
    CalRes->Set_Fixed_Height(TCalRes::OneGroupHeight);
    CalRes->PrevCal.SetCaption(Chart_Text(kResults, "Results"));
    CalRes->Show();
}

void TAbsCalHis::GenerateButClick() {
    Calibration_Record r1, r2;
    // Both records are read before anything is written, so a failed read leaves both files
    // unchanged.
    if (!fill_Calibration_Record(HisFileName, r1, Rec1EntryNo, 1, kGenerateContext) ||
        !fill_Calibration_Record(HisFileName, r2, Rec2EntryNo, 2, kGenerateContext))
        return;
    const std::int32_t code = History_File_Code(HisFileName, kGenerateContext);
    // The history comes first: if the append fails, no calibration file is written.
    if (!Append_Combined_Entry(HisFileName, r1, r2, kGenerateContext)) {
        Message(Program_Text(mt::Cal_History_Not_Written));
        return;
    }
    // The result is reported only after the list is refreshed, because the history has already
    // grown even if this write fails.
    const bool clb = Write_Absolute_Calibration(ClbFileName, code, r1, r2, kGenerateContext);
    List_Entries(false);
    if (!clb) Message(Program_Text(mt::Cal_Absolute_Not_Written));
}

void TAbsCalHis::DeleteEntryClick() {
    if (YesNoDialog &&
        !YesNoDialog->decide(Chart_Text(
            kTruncateQuestion, "You really want to truncate|the calibration history file?|Truncate File")))
        return;
    // The selected entry is the last one kept. With 10 entries and row index 6 selected, keep is 7
    // and entries 8 to 10 go.
    const int keep = CalibListLB.ItemIndex() + 1;
    // With the last entry selected there is nothing behind it to remove, so the file is not
    // touched.
    if (keep == CalibListLB.ItemCount())
        return Message(Chart_Text(kLastPosition,
                                  "Marked calibration is on last position.|Please select one of the "
                                  "previous positions.|Process Aborted"));
    if (!Truncate_History(HisFileName, keep, kDeleteContext)) {
        Message(Program_Text(mt::Cal_History_Not_Truncated));
        return;
    }
    // Renews the count and both receiver numbers, which could otherwise point at entries just
    // removed.
    List_Entries(false);
}
