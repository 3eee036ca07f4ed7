// The definition window's product rows: integration-time and boundary-layer couplings, the
// storage options, the retrieval lists with their display, and the "Via Tmr" rule.
#include <string>

#include "measdef/MDFRecord.h"
#include "measdef/TMeasDef.h"
#include "platform/DirectoryEntries.h"
#include "retrieval/editor/TEditRetrievalFile.h"
#include "retrieval/editor/TMatrixFile.h"
#include "shell/TForm1.h"
#include "viewers/sensors/THKDetails.h"

// ---- Couplings (a programmatic index change raises no change event, so the partner's own
//      handler does not run again)

void TMeasDef::IntTPBChange() {
    // The index is carried over, not the text, so both lists need the same entries in the same
    // order.
    IntBLB.SetItemIndex(IntTPB.ItemIndex());
}
void TMeasDef::IntBLBChange() {
    IntTPB.SetItemIndex(IntBLB.ItemIndex());
}
void TMeasDef::IntSPCChange() {
    IntBRT.SetItemIndex(IntSPC.ItemIndex());
}
void TMeasDef::IntBRTChange() {
    IntSPC.SetItemIndex(IntBRT.ItemIndex());
}

void TMeasDef::BLBCBClick() {
    // Together with TPBCBClick this keeps TPBCB from being checked without BLBCB: clearing BLBCB
    // clears both, checking TPBCB checks both.
    if (!BLBCB.Checked() && TPBCB.Checked()) TPBCB.SetChecked(false);
}

void TMeasDef::TPBCBClick() {
    if (TPBCB.Checked() && !BLBCB.Checked()) BLBCB.SetChecked(true);
}

// ---- Storage options

void TMeasDef::FileBackupClick() {
    if (RunNoHost.Checked() && !FileBackup.Checked()) FileBackup.SetChecked(true);  // runs this handler again
    // File backup allows only index 0 here; NewFNCBChange enforces the same from the list's side.
    if (FileBackup.Checked() && NewFNCB.ItemIndex() > 0) NewFNCB.SetItemIndex(0);
    // A duration of 7200 becomes 3600, while 1800 stays.
    if (FileBackup.Checked() && get_Edit_Int(Duration) > 3600) Duration.SetText("3600");
}

void TMeasDef::RunNoHostClick() {
    // Checking the box runs FileBackupClick, which applies the file name and duration limits, so
    // they are not repeated here.
    if (RunNoHost.Checked() && !FileBackup.Checked()) FileBackup.SetChecked(true);
}

void TMeasDef::NewFNCBChange() {
    if (FileBackup.Checked() && NewFNCB.ItemIndex() > 0) NewFNCB.SetItemIndex(0);
}

void TMeasDef::FNConvCBChange() {
    // Whatever is picked, the selection returns to index 9, the tenth entry.
    FNConvCB.SetItemIndex(9);
}

void TMeasDef::replace_Filename_Underscores() {
    std::string t = MeasFn.Text();
    for (char& c : t)
        if (c == '_') c = '-';
    MeasFn.SetText(t);
}

void TMeasDef::SpecifyButClick() {
    if (HKDetails) HKDetails->ShowForm();
}

// ---- Retrieval lists

void TMeasDef::Refill_Retrieval_Lists() {
    if (!Form1) return;
    for (int id : {Row_SPC, Row_LWP, Row_TMR, Row_IWV, Row_ATN, Row_HPC, Row_TPT, Row_TPB}) {
        const Retrieval_Row& row = rows_[static_cast<std::size_t>(id)];
        // A disabled row is passed over and keeps its old entries; for Row_ATN the old
        // ATNRetrievalsFound stays too.
        if (!row.list->Enabled()) continue;
        row.list->ClearItems();
        int found = 0;
        const std::string dir = Form1->RetrievalDir + row.directory;
        for (const auto& e : plat::fs::ListEntries(dir, std::string(row.prefix) + "*.RET")) {
            if (!e.PlainFile() || e.Name[0] == '.') continue;
            row.list->AddItem(e.Name);
            ++found;
        }
        // Read by ViaTmrRetExecute to decide whether the row is offered when ViaTmr is not
        // checked.
        if (id == Row_ATN) ATNRetrievalsFound = found > 0 ? 1 : 0;
        // With ViaTmr checked, the ATN row stays usable even without a file.
        if (found > 0 || (id == Row_ATN && ViaTmr.Checked())) continue;
        // No file: the row cannot be chosen; its check state stays.
        row.list->SetEnabled(false);
        row.check->SetEnabled(false);
        row.icon->SetVisible(false);
        // The pointer is null for a row without an integration list.
        if (row.integration) row.integration->SetEnabled(false);
    }
}

// Anything from 'A' (65) upwards counts, so also '_' and, as the bytes are unsigned, those above
// 127. "12-3.4" has no such character and gives false.
bool TMeasDef::has_letters(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 65) return true;
    return false;
}

void TMeasDef::Show_Retrieval(int id) {
    if (!Form1 || !MatrixFile || id < 0 || id >= Row_Count) return;
    const Retrieval_Row& row = rows_[static_cast<std::size_t>(id)];
    const std::string context = std::string("DefMeas --> TMeasDef::") + row.actionName;
    const std::string name = row.list->Item(row.list->ItemIndex());
    // An empty name, or one of digits and punctuation only, opens nothing.
    if (!has_letters(name)) return;
    // A line is cut at the buffer's 2159 characters.
    Show_Text_File(context, Form1->RetrievalDir + row.directory + name, name, 2159);
}

void TMeasDef::ViaTmrRetExecute() {
    const bool offered = ViaTmr.Checked() || ATNRetrievalsFound != 0;
    AttenRetCB.SetEnabled(offered);
    AttenCB.SetEnabled(offered);
    Image3.SetVisible(offered);
    IntAtten.SetEnabled(offered);
    // A row that is no longer offered must not stay chosen. SatTrackingExecute then refuses its
    // mode, as it needs AttenCB checked; offering the row again does not restore the check.
    if (!offered) AttenCB.SetChecked(false);
}

void TMeasDef::DefineRetClick() {
    if (EditRetrievalFile) EditRetrievalFile->ShowForm();
}
