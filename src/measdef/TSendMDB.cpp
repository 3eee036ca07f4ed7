/*
 * Reads a measurement definition or a batch of them, checks every entry against the connected
 * radiometer and posts the command that starts the transfer. A file chosen in the dialog or
 * dropped on the radiometer picture goes through process_File, while the automatic processing
 * calls load_Batch2 or check_batch directly and sets Batch_Loaded itself. Both loaders leave their
 * result in RAD's path list and count, in Entry_State and in Valid_Count, and ActSendBatchExecute
 * relies on these. A loader must therefore run, and Batch_Loaded be set, before the send action is
 * executed.
 */
#include "measdef/TSendMDB.h"

#include <cmath>

#include "base/TextFormat.h"
#include "files/ConfigurationFields.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "measdef/MBFFile.h"
#include "measdef/MDFRecord.h"
#include "measdef/MeasDefPictures.h"
#include "measdef/TMeasDef.h"
#include "platform/DirectoryEntries.h"
#include "platform/DragDrop.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TOKMess.h"

// Null while the window does not exist; the automatic processing tests this before it loads or
// sends anything.
TSendMDB* SendMDB = nullptr;

namespace {

// Handed to the file store with each access to tell which function asked for the file.
const char* const kBatchContext = "SendConfiguration --> TSendMDB::load_Batch2";
const char* const kIDsContext = "SendConfiguration --> TSendMDB::get_IDs";
const char* const kFrequencyContext =
    "SendConfiguration --> TSendMDB::get_frequency_info_from_retrieval_file";

void Message(const std::string& text) {
    if (OKMess) OKMess->PMess(text);
}

std::string Text(int n) {
    return Form1 ? Form1->TextTable[static_cast<std::size_t>(n)] : std::string();
}
// The pointer refers to the main window's own string, so use it at once and do not keep it.
// Without a main window the format is empty and the formatted line comes out empty too.
const char* Format(int n) {
    return Form1 ? Form1->FormatTexts[static_cast<std::size_t>(n)].c_str() : "";
}
double Host_Version() {
    return Form1 ? static_cast<double>(Form1->HostVersion) : 0.0;
}
// Definitions with another code are refused by Check_Entry; 830 stands in while there is no main
// window.
std::int32_t Format_Code() {
    return Form1 ? Form1->MDFFileCode[0] : 830;
}

// Product slot of a retrieval file from the first three letters of its name.
int Retrieval_Slot_Of(const std::string& name) {
    // The position in this table is the slot used for MeasDef's retrieval arrays, so the order
    // must not change: a name starting with "TPB" gives 5. The comparison is case-sensitive, which
    // is why the caller passes the name in upper case.
    static const char* const codes[9] = {"LWP", "IWV", "ATN", "HPT", "TPT", "TPB", "RHP", "LWM", "SPC"};
    for (int s = 0; s < 9; ++s)
        if (name.compare(0, 3, codes[s]) == 0) return s;
    return -1;
}

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<SendMDB, &TSendMDB::AutoGo>(Config_Id::SendMDB_AutoGo),
        Config_Member<SendMDB, &TSendMDB::AutoSend>(Config_Id::SendMDB_AutoSend),
    });
}

}  // namespace

TSendMDB::TSendMDB() {
    Bind_Configuration_Settings();
    SetCaption("Send Measurement Configuration");
    SetClientSize(571, 422);
    AutoGo.SetChecked(true);
    AutoSend.SetChecked(true);
    OpenBatchFile.Title = "Open Configuration / Batch File";
    OpenBatchFile.Filter = "Measurement Batch Files (*.MBF)|*.MBF|Meas. Definition Files       (*.MDF)|*.MDF";
    ActSendBatch.OnExecute = [this] { ActSendBatchExecute(); };
    LoadMBFFile.OnExecute = [this] { LoadMBFFileExecute(); };
    LoadBatFileBut.OnClick = [this] { LoadMBFFile.Execute(); };
    Button1.OnClick = [this] { Close(); };
    BitBtn7.OnClick = [this] { BitBtn7Click(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
    namespace dd = plat::dragdrop;
    dd::SetAutomatic(&MDF_MBF_Dir, true);
    dd::OnStartDrag(&MDF_MBF_Dir, [this] { MDF_MBF_DirStartDrag(); });
    // The separator line of the list starts with a space, and that leading space is what refuses
    // it as a drag item here and in ToRadiometerDragOver.
    dd::OnDragOver(&MDF_MBF_Dir, [](plat::Control* s, int, int) {
        auto* l = dynamic_cast<plat::ListBox*>(s);
        const std::string item = l ? l->Item(l->ItemIndex()) : std::string();
        return l && !item.empty() && item[0] != ' ';
    });
    dd::OnDragOver(&ToRadiometer, [this](plat::Control* s, int, int) { return ToRadiometerDragOver(s); });
    dd::OnDragDrop(&ToRadiometer, [this](plat::Control* s, int, int) { ToRadiometerDragDrop(s); });
    Place_Controls();
    RepLb.SetName("Label3");  // the name the translation tables give it
}

TSendMDB::~TSendMDB() {
    // The registered handlers capture this window, so they are removed while its controls still
    // exist.
    plat::dragdrop::Forget(&MDF_MBF_Dir);
    plat::dragdrop::Forget(&ToRadiometer);
}

void TSendMDB::FormCreate() {
    Batch_Loaded = 0;
}

void TSendMDB::Place_Controls() {
    LoadBatFileBut.SetBounds(8, 8, 150, 26);
    BatchFileName.SetBounds(164, 8, 220, 24);
    RepLb.SetBounds(392, 12, 36, 18);
    BatchReps.SetBounds(430, 8, 50, 24);
    ContentGB.SetBounds(8, 40, 180, 180);
    BatchContent.SetBounds(8, 18, 164, 154);
    CheckGB.SetBounds(194, 40, 370, 180);
    CheckLB.SetBounds(8, 18, 354, 154);
    ProcLb.SetBounds(8, 228, 120, 18);
    ProcMDFile.SetBounds(130, 226, 180, 22);
    ProcessLb.SetBounds(320, 228, 60, 18);
    TransStat.SetBounds(380, 226, 184, 22);
    DirLb.SetBounds(8, 256, 130, 18);
    MdfMbfDirectory.SetBounds(140, 256, 420, 18);
    MDF_MBF_Dir.SetBounds(8, 278, 300, 136);
    ToRadiometer.SetBounds(328, 282, 64, 64);
    ToRadiometer.SetPicture(measdef_pictures::Radiometer(64, 64));
    DragLb.SetBounds(312, 350, 100, 18);
    FreqGB.SetBounds(416, 278, 148, 110);
    FreqList.SetBounds(424, 296, 132, 86);
    AutoSend.SetBounds(320, 384, 90, 20);
    AutoGo.SetBounds(320, 402, 90, 20);
    BitBtn7.SetBounds(420, 392, 60, 26);
    Button1.SetBounds(486, 392, 78, 26);
}

// ---- Showing

void TSendMDB::FormShow() {
    // Centred over the main window: with its left edge at 100, a width of 1000 and an own width of
    // 580, this window starts at 100 + 420 / 2 = 310.
    if (Form1)
        SetBounds(Form1->Left() + (Form1->Width() - Width()) / 2,
                  Form1->Top() + (Form1->Height() - Height()) / 2, Width(), Height());
    // The old limits are lifted first, as they could block the new size; equal minimum and maximum
    // then keep the window from being resized.
    SetConstraints(0, 0, 0, 0);
    SetClientSize(571, 422);
    SetConstraints(Width(), Height(), Width(), Height());
    BatchContent.ClearItems();
    CheckLB.ClearItems();
    BatchFileName.SetCaption("");
    if (Form1) {
        std::string dir;
        // The shortened path is for the caption; file access keeps using the full MDFDir.
        TForm1::Shorten_Path(Form1->MDFDir, dir, 70);
        MdfMbfDirectory.SetCaption(dir);
    }
    fill_Directory_List();
}

// Closing the window withdraws the loaded batch: the send action posts nothing until a file has
// been loaded again.
void TSendMDB::FormClose() {
    Batch_Loaded = 0;
}

void TSendMDB::fill_Directory_List() {
    MDF_MBF_Dir.ClearItems();
    if (!Form1) return;
    auto add = [this](const char* mask) {
        for (const auto& e : plat::fs::ListEntries(Form1->MDFDir, mask))
            if (e.PlainFile() && e.Name[0] != '.') MDF_MBF_Dir.AddItem(e.Name);
    };
    add("*.MDF");
    // Divides definitions from batches. The leading space is required, since the drag checks
    // recognise the line by it.
    MDF_MBF_Dir.AddItem(" " + std::string(112, '-'));
    add("*.MBF");
}

void TSendMDB::BitBtn7Click() {
    if (!Form1 || !HelpWin) return;
    HelpWin->SetCaption(Text(600));
    Form1->DisplayHelp("Sending_MBF_to_Radiometer.rtf");
}

// ---- Choosing a file

void TSendMDB::LoadMBFFileExecute() {
    if (!Form1) return;
    OpenBatchFile.InitialDir = Form1->MDFDir;
    // Cancelling the dialog leaves the directory, the list and a batch loaded earlier as they
    // were.
    if (!OpenBatchFile.Execute()) return;
    // The name in upper case, as the endings are compared; the directories keep their case.
    Current_File = Upper_Name(OpenBatchFile.FileName);
    Form1->MDFDir = Directory_Of(Current_File);
    std::string dir;
    TForm1::Shorten_Path(Form1->MDFDir, dir, 70);
    MdfMbfDirectory.SetCaption(dir);
    fill_Directory_List();
    process_File();
}

void TSendMDB::MDF_MBF_DirStartDrag() {
    plat::dragdrop::SetCursor(MDF_MBF_Dir.ItemIndex() < 0 ? plat::DragCursor::NoDrop
                                                          : plat::DragCursor::Drag);
}

// Accepts a file name dragged from a list box of this very window; an empty item or the separator
// is refused. The drop handler repeats this test before it uses the item.
bool TSendMDB::ToRadiometerDragOver(plat::Control* source) {
    auto* l = dynamic_cast<plat::ListBox*>(source);
    if (!l || plat::OwnerForm(source) != this) return false;
    const std::string item = l->Item(l->ItemIndex());
    return !item.empty() && item[0] != ' ';
}

void TSendMDB::ToRadiometerDragDrop(plat::Control* source) {
    if (!ToRadiometerDragOver(source) || !Form1) return;
    auto* l = dynamic_cast<plat::ListBox*>(source);
    // The name is appended without a separator, so MDFDir has to end with one.
    Current_File = Form1->MDFDir + l->Item(l->ItemIndex());
    const bool autoSend = AutoSend.Checked();
    // Dropping a file on the radiometer means sending it, so the switch is turned on for this one
    // call and put back afterwards if the user had it off.
    AutoSend.SetChecked(true);
    process_File();
    if (!autoSend) AutoSend.SetChecked(false);
}

void TSendMDB::process_File() {
    const std::string name = Name_Of_Path(Current_File);
    const bool batch =
        Current_File.size() >= 4 && Current_File.compare(Current_File.size() - 4, 4, ".MBF") == 0;
    if (batch) {
        // A refused batch has changed nothing yet, so the lists, Valid_Count and Batch_Loaded
        // still describe the file loaded before.
        if (load_Batch2(Current_File) == 0) return;
    } else {
        check_batch(Current_File);
    }
    BatchFileName.SetCaption(name);
    BatchFileName.Repaint();
    // Must come before the send action, whose handler tests it.
    Batch_Loaded = 1;
    if (Valid_Count > 0 && AutoSend.Checked()) ActSendBatch.Execute();
    // An aborted batch has been reported already; its message stays on the screen.
    if (Valid_Count == 0 && !Batch_Aborted) Message(Text(batch ? 352 : 353));
}

void TSendMDB::ActSendBatchExecute() {
    if (Batch_Loaded && Valid_Count > 0) RAD.Post_Utility_Command(33, 0);
}

// ---- Reading and checking

int TSendMDB::load_Batch2(const std::string& path) {
    // Returns 0 if the file is absent, unreadable or no intact batch, in which case the previous
    // batch stays in place. Returns 1 once the batch has been taken up, even if it was then
    // aborted or has no valid entry, so callers must look at Valid_Count as well.
    const std::string real = Existing_Path(path);
    if (!FileStore.safe_exists(kBatchContext, real)) return 0;
    std::string bytes;
    if (!Read_Whole_File(kBatchContext, real, bytes)) return 0;
    MBF_Batch batch;
    const MBF_Parse parsed = Parse_MBF(bytes, batch);
    if (parsed == MBF_Parse::NotBatch) return 0;
    if (parsed == MBF_Parse::Damaged) {
        // Refused before anything changes, like a file of another kind, but not in silence.
        Message(Text(456));
        return 0;
    }
    BatchContent.ClearItems();
    CheckLB.ClearItems();
    RAD.MDF_List_Count = static_cast<std::int32_t>(batch.Entries.size());
    Valid_Count = 0;
    Batch_Aborted = false;
    for (std::size_t i = 0; i < batch.Entries.size(); ++i) {
        const MBF_Entry& e = batch.Entries[i];
        RAD.MDF_Path_List[i] = e.Path;
        MDF_IDs ids;
        // Zero means that the definition is absent or cannot be read, which aborts the whole
        // batch. A definition that is readable but unsuitable is rejected by Check_Entry alone,
        // and the remaining entries are still checked.
        if (get_IDs(e.Path, ids) == 0) {
            Message(Text(354));
            Batch_Aborted = true;
            break;
        }
        // The index is shared by MDF_Path_List and Entry_State, so both describe the same entry.
        Check_Entry(static_cast<int>(i), e.Path, ids);
        BatchContent.AddItem(Name_Of_Path(e.ListText));
    }
    if (Batch_Aborted) {
        // The process was aborted: the lines of the entries checked so far stay for the user,
        // but no part of the batch may be sent (the entries after the missing one would
        // otherwise carry the states of an earlier batch).
        Entry_State.fill(0);
        Valid_Count = 0;
        RAD.MDF_List_Count = 0;
    }
    // With nothing to send, the repetitions of the earlier batch stay.
    if (!Batch_Aborted && Valid_Count > 0) {
        RAD.Batch_Repetitions = batch.Repetitions;
        BatchReps.SetCaption(Sprintf("%d", RAD.Batch_Repetitions));
    }
    BatchContent.Repaint();
    CheckLB.Repaint();
    return 1;
}

// Treats a single definition as a batch of one entry with one repetition, so that it takes the
// same way to the radiometer as a real batch. There is no return value: success shows as
// Valid_Count being 1.
void TSendMDB::check_batch(const std::string& path) {
    BatchContent.ClearItems();
    CheckLB.ClearItems();
    Valid_Count = 0;
    Batch_Aborted = false;
    RAD.MDF_List_Count = 1;
    // The path the transfer opens: the existing file, whatever the case of the name given.
    const std::string real = Existing_Path(path);
    RAD.MDF_Path_List[0] = real;
    MDF_IDs ids;
    if (get_IDs(real, ids) == 0) {
        Message(Text(355));
    } else {
        Check_Entry(0, real, ids);
        BatchContent.AddItem(Name_Of_Path(path));
    }
    if (Valid_Count > 0) {
        RAD.Batch_Repetitions = 1;
        BatchReps.SetCaption(Sprintf("%d", RAD.Batch_Repetitions));
    }
    BatchContent.Repaint();
    CheckLB.Repaint();
}

// Judges one entry from what get_IDs found, writes the verdict to the check list and records it in
// Entry_State. The code is tested first, because the other fields of a definition in another
// format are not filled in.
void TSendMDB::Check_Entry(int i, const std::string& path, const MDF_IDs& ids) {
    auto reject = [&](const std::string& line) {
        CheckLB.AddItem(line);
        Entry_State[static_cast<std::size_t>(i)] = 0;
    };
    if (ids.Code != Format_Code()) {
        // A code is a hundred times the version: 830 gives 8.301, which a format with two decimals
        // prints as 8.30.
        const std::string line = Sprintf(Format(70), ids.Code * 0.01 + 0.001, Host_Version());
        reject(line);
        Message(Sprintf(Format(58), line.c_str()));
        return;
    }
    if (ids.Damaged) {
        // A definition that cannot be read to its end is no definition; the file-identity text
        // names it.
        const std::string text = Sprintf(Format(68), Name_Of_Path(path).c_str());
        // The list line is the text up to its second bar, with the first bar turned into a space:
        // "A|B|C" becomes "A B". With fewer than two bars the search finds nothing and the whole
        // text is used. The message shows the text in full.
        const std::size_t bar = text.find('|', text.find('|') + 1);
        std::string line = text.substr(0, bar);
        for (char& c : line)
            if (c == '|') c = ' ';
        reject("<<== " + line);
        Message(text);
        return;
    }
    if (ids.Calibration == 0) reject(Text(587));
    const std::int32_t t0 = RAD.Radiometer_Type[0];
    // Without a connected slave its type counts as 0.
    const std::int32_t t1 = RAD.Slave_Connected ? RAD.Radiometer_Type[1] : 0;
    const std::int32_t m = ids.MasterID, s = ids.SlaveID;
    // A definition for one radiometer must name the master; one for two may name the pair in
    // either order. With types 2 and 5 connected, the IDs 2/none, 2/5 and 5/2 match, while 5/none
    // does not. A retrieval conflict passes here so that it can be reported below with its
    // frequency.
    const bool matches =
        (s <= 0 && m == t0) || (s > 0 && m == t0 && s == t1) || (s == t0 && m == t1) || ids.Conflict != 0;
    if (!matches) return reject(Text(591));
    if (ids.InfraredFlag == 3 && RAD.IRR_Fitted[0] == 0) return reject(Text(588));
    if (ids.Scan == 0) return reject(Text(589));
    // Conflict is the product's position in get_IDs plus one, and selects format 71 to 77: the
    // fifth product, MP_HPC, uses 75.
    if (ids.Conflict >= 1 && ids.Conflict <= 7)
        return reject(Sprintf(Format(70 + ids.Conflict), static_cast<double>(ids.Conflict_Frequency)));
    CheckLB.AddItem(Text(590));
    Entry_State[static_cast<std::size_t>(i)] = 1;
    std::string name;
    Extract_MDF_Name(path, name);
    // Names are packed by valid entries, not by batch position: if entry 0 is rejected and entry 1
    // passes, its name goes to place 0. Names beyond the capacity are dropped, but the entry still
    // counts as valid.
    if (Valid_Count < RAD.BatchCapacity)
        RAD.Valid_MDF_Names[static_cast<std::size_t>(Valid_Count)] = Upper(name);
    ++Valid_Count;
}

// Returns 0 when the definition is absent or unreadable, otherwise 1 with the findings in ids; a 1
// therefore does not mean that the definition is acceptable. Check_Entry makes that decision.
int TSendMDB::get_IDs(const std::string& path, MDF_IDs& ids) {
    ids = MDF_IDs{};
    if (!FileStore.safe_exists(kIDsContext, path)) return 0;
    std::string bytes;
    if (!Read_Whole_File(kIDsContext, path, bytes)) return 0;
    MDF_Record r;
    // The whole record, not only what the checks use: the transfer sends every item, so a file
    // cut short or holding counts beyond the window's tables must not pass.
    const MDF_Parse parsed = Parse_MDF(bytes, Format_Code(), r);
    // Set before the early return, so that Check_Entry can show the code the file really has.
    ids.Code = r.Code;
    if (parsed == MDF_Parse::WrongCode) return 1;
    if (parsed == MDF_Parse::Damaged) {
        // The expected code lets a damaged definition pass the code test in Check_Entry and reach
        // the report on damage.
        ids.Code = Format_Code();
        ids.Damaged = true;
        return 1;
    }
    ids.MasterID = r.MasterID;
    ids.SlaveID = r.SlaveID;
    const auto f = [&r](int p) { return r.Flag[static_cast<std::size_t>(p)]; };
    bool required = false;
    for (int p : {MP_LWP, MP_IWV, MP_ATN, MP_SPC, MP_Reserved, MP_HPC, MP_TPT, MP_TPB, MP_BLB, MP_BRT})
        if (f(p) == 3) required = true;
    // The slave's calibration matters just while a slave is connected.
    if (required && RAD.Calibration_State[0] != 1) ids.Calibration = 0;
    if (required && RAD.Slave_Connected && RAD.Calibration_State[1] != 1) ids.Calibration = 0;
    ids.InfraredFlag = f(MP_IRR);
    if (r.ScanMode == 1 && (f(MP_HPC) == 3 || f(MP_TPT) == 3 || f(MP_TPB) == 3)) ids.Scan = 0;
    // This order has to agree with RetrievalPath and with the conflict formats that Check_Entry
    // selects by Conflict.
    const int products[7] = {MP_LWP, MP_IWV, MP_ATN, MP_SPC, MP_HPC, MP_TPT, MP_TPB};
    for (int k = 0; k < 7; ++k) {
        if (f(products[k]) != 3) continue;
        // Stays 0 if the retrieval file does not exist, since the function then returns without
        // setting it; the conflict is reported at 0 GHz.
        float frequency = 0;
        if (get_frequency_info_from_retrieval_file(r.RetrievalPath[static_cast<std::size_t>(k)], frequency) ==
            0) {
            // The loop goes on after a conflict, so the last one is reported: conflicts at k = 1
            // and k = 4 leave Conflict at 5.
            ids.Conflict = k + 1;
            ids.Conflict_Frequency = frequency;
        }
    }
    return 1;
}

// Returns 1 if the master radiometer has a channel for each retrieval frequency examined.
// Otherwise it returns 0, with the first unmatched frequency in the output where the retrieval
// could be loaded.
int TSendMDB::get_frequency_info_from_retrieval_file(const std::string& path, float& frequency) {
    const std::string real = Existing_Path(path);
    if (!FileStore.safe_exists(kFrequencyContext, real)) return 0;
    // A retrieval of no known product cannot be checked: it counts as a conflict at 0 GHz.
    const int slot = Retrieval_Slot_Of(Upper(Name_Of_Path(real)));
    if (slot < 0 || !MeasDef) {
        frequency = 0;
        return 0;
    }
    // Loads the file into the slot of the set held by MeasDef, which is where the frequencies are
    // read from below.
    if (MeasDef->fill_retrieval_arrays(slot, real) != Retrieval_Load::Loaded) {
        frequency = 0;
        return 0;
    }
    // Both receivers of the master go into one list, so a frequency may be matched by either; at
    // most 20 channels are taken from each.
    std::vector<float> channels;
    for (int i = 0; i < RAD.Rec1_Channels[0] && i < 20; ++i) channels.push_back(RAD.Rec1_Frequencies[0][i]);
    for (int i = 0; i < RAD.Rec2_Channels[0] && i < 20; ++i) channels.push_back(RAD.Rec2_Frequencies[0][i]);
    // Held until the function returns, because set refers directly to the shared data.
    plat::Lock lock(MeasDef->SetLock);
    const Retrieval_Set& set = *MeasDef->RetrievalSet;
    const int n = std::min(set.NFreq[slot], 30);
    for (int i = 0; i < n; ++i) {
        const float want = set.Freq[slot][i];
        // For a wanted 22.240 GHz, a channel at 22.260 differs by 200 steps and matches; one at
        // 22.261 differs by 210 and does not.
        bool found = false;
        // Less than 0.021 GHz apart, counted in 0.1 MHz so that the float values of 0.021 GHz
        // apart do not pass.
        for (float c : channels)
            if (std::lround(std::fabs(static_cast<double>(c) - want) * 1e4) < 210) found = true;
        if (!found) {
            frequency = want;
            return 0;
        }
    }
    return 1;
}

// Cuts the name to 100 characters, the same length the automatic processing uses when it compares
// a candidate with the running batch.
void TSendMDB::Extract_MDF_Name(const std::string& path, std::string& name) {
    name = Name_Of_Path(path).substr(0, 100);
}
