// The batch editor of the definition window: the batch list filled by dragging definition files
// from the file list, reordered and emptied by drag and drop, the batch repetition, and the
// batch file written and read.
#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "measdef/MBFFile.h"
#include "measdef/MDFRecord.h"
#include "measdef/TMeasDef.h"
#include "platform/DragDrop.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"

namespace {

const char* const kStoreContext = "DefMeas --> TMeasDef::store_Batch";
const char* const kLoadContext = "DefMeas --> TMeasDef::load_Batch";
const char* const kCheckContext = "DefMeas --> TMeasDef::check_for_MDF_file";

// Shows an entry of the text table, and does nothing while the message window or the main form
// does not exist.
void Message(int text) {
    if (OKMess && Form1) OKMess->PMess(Form1->TextTable[static_cast<std::size_t>(text)]);
}

// The indexes come out in ascending order, which Erase_Lines relies on.
std::vector<int> Selected_Lines(const plat::ListBox& l) {
    std::vector<int> lines;
    for (int i = 0; i < l.ItemCount(); ++i)
        if (l.Selected(i)) lines.push_back(i);
    return lines;
}

// An index beyond the end appends the text.
void Insert_Line(plat::ListBox& l, int at, const std::string& text) {
    std::vector<std::string> items = l.Items();
    items.insert(items.begin() + std::min<int>(at, static_cast<int>(items.size())), text);
    l.SetItems(items);
}

void Erase_Lines(plat::ListBox& l, const std::vector<int>& lines) {
    std::vector<std::string> items = l.Items();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (*it < static_cast<int>(items.size())) items.erase(items.begin() + *it);
    l.SetItems(items);
}

}  // namespace

// ---- Repetition and files

void TMeasDef::BatchRepsExecute() {
    // Zero and negative numbers become 1, and the field is rewritten to show the value in force.
    const int r = get_Edit_Int(BatchRepFac);
    RAD.Batch_Repetitions = r > 0 ? r : 1;
    BatchRepFac.SetText(Sprintf("  %d", RAD.Batch_Repetitions));
}

// BatchFileLB2 holds the visible texts and InvisibleLB the paths; line i of both describes the
// same definition. Each change to one list has to be made to the other, or texts and paths get out
// of step here.
void TMeasDef::store_Batch(const std::string& name) {
    MBF_Batch batch;
    const std::vector<std::string> paths = InvisibleLB.Items();
    const std::vector<std::string> texts = BatchFileLB2.Items();
    for (std::size_t i = 0; i < paths.size(); ++i)
        batch.Entries.push_back({paths[i], i < texts.size() ? texts[i] : ""});
    // Takes over what stands in the repetition field now, so that a number typed but not yet
    // confirmed gets into the file.
    BatchRepsExecute();
    batch.Repetitions = RAD.Batch_Repetitions;
    const std::string bytes = Serialize_MBF(batch);
    const int h = FileStore.safe_open(kStoreContext, name, "w+b");
    if (h < 0) return;
    FileStore.safe_write(kStoreContext, bytes.data(), 1, bytes.size(), h);
    FileStore.safe_close(h);
    Message(458);
}

// Returns 1 when the batch was taken over and 0 otherwise. Everything is parsed into a local batch
// first, and the lists, the repetition and the current name change only after that has succeeded.
int TMeasDef::load_Batch(const std::string& name) {
    if (!FileStore.safe_exists(kLoadContext, name)) return 0;
    std::string bytes;
    if (!Read_Whole_File(kLoadContext, name, bytes)) return 0;
    MBF_Batch batch;
    // A damaged batch file is refused like a file of another kind: the editor keeps its batch.
    if (Parse_MBF(bytes, batch) != MBF_Parse::Ok) return 0;
    std::vector<std::string> paths, texts;
    for (const MBF_Entry& e : batch.Entries) {
        paths.push_back(e.Path);
        texts.push_back(e.ListText);
    }
    InvisibleLB.SetItems(paths);
    BatchFileLB2.SetItems(texts);
    RAD.Batch_Repetitions = batch.Repetitions;
    BatchRepFac.SetText(Sprintf("  %d", batch.Repetitions));
    BatchFileName.SetCaption(Name_Of_Path(name));
    Current_MBF_Name = name;
    return 1;
}

// Compares only the first four bytes with the expected file code. A file that passes can still be
// refused as damaged when Parse_MDF reads it in full.
bool TMeasDef::check_for_MDF_file(const std::string& name) {
    if (!FileStore.safe_exists(kCheckContext, name)) return false;
    const int h = FileStore.safe_open(kCheckContext, name, "rb");
    if (h < 0) return false;
    std::int32_t code = 0;
    const bool read = FileStore.safe_read(kCheckContext, &code, 4, 1, h);
    FileStore.safe_close(h);
    return read && Form1 && code == Form1->MDFFileCode[0];
}

void TMeasDef::StoreMBFFileExecute() {
    if (!Form1) return;
    if (InvisibleLB.ItemCount() == 0) return Message(457);
    // MDFDir is shared by the store and load dialogs, so each opens in the directory last chosen
    // in either.
    SaveBatch.InitialDir = Form1->MDFDir;
    if (!SaveBatch.Execute()) return;
    // The file name in upper case; the directories keep theirs, as they exist on the disk.
    const std::string name = With_Extension(Upper_Name(SaveBatch.FileName), ".MBF");
    Form1->MDFDir = Directory_Of(name);
    BatchFileName.SetCaption(name);
    BatchFileName.Repaint();
    Current_MBF_Name = name;
    store_Batch(name);
}

void TMeasDef::LoadMBFFileExecute() {
    if (!Form1) return;
    OpenBatch.InitialDir = Form1->MDFDir;
    if (!OpenBatch.Execute()) return;
    const std::string name = OpenBatch.FileName;
    // The directory is remembered even when the file is then refused.
    Form1->MDFDir = Directory_Of(name);
    if (load_Batch(name) == 0) Message(456);
}

// ---- Drag and drop

namespace {

// No selected line gives the no-drop cursor, one the single cursor, two or more the multiple one.
plat::DragCursor Cursor_For(int selected) {
    return selected == 0   ? plat::DragCursor::NoDrop
           : selected == 1 ? plat::DragCursor::Drag
                           : plat::DragCursor::MultiDrag;
}

}  // namespace

void TMeasDef::StartDragFromSource() {
    plat::dragdrop::SetCursor(Cursor_For(static_cast<int>(Selected_Lines(BatchFileLB).size())));
    // DropOnDestination reads this to choose between adding files (1) and moving lines within the
    // batch (2), so each drag start has to set it.
    Drag_Source_Kind = 1;
}

void TMeasDef::StartDragMDFList() {
    plat::dragdrop::SetCursor(Cursor_For(static_cast<int>(Selected_Lines(BatchFileLB2).size())));
    Drag_Source_Kind = 2;
}

bool TMeasDef::DragOverSource(plat::Control* source) {
    return dynamic_cast<plat::FileListBox*>(source) != nullptr;
}

bool TMeasDef::DragOverDestination(plat::Control* source) {
    // A file list passes this test too, because it is itself a list box; that lets the destination
    // take both new files and its own lines.
    return dynamic_cast<plat::ListBox*>(source) != nullptr && plat::OwnerForm(source) == this;
}

bool TMeasDef::DragOverTrash(plat::Control* source) {
    // Here file lists are excluded, so files dragged from the disk listing cannot be dropped on
    // the trash.
    return dynamic_cast<plat::ListBox*>(source) != nullptr &&
           dynamic_cast<plat::FileListBox*>(source) == nullptr && plat::OwnerForm(source) == this;
}

void TMeasDef::DropOnDestination(plat::Control* source, int x, int y) {
    const int at = plat::ListItemAt(BatchFileLB2, x, y);
    // A drop below the last line gives a negative index and means the end of the batch.
    int p = at < 0 ? BatchFileLB2.ItemCount() : at;
    if (Drag_Source_Kind == 1) {
        auto* files = dynamic_cast<plat::FileListBox*>(source);
        if (!files) return;
        for (int line : Selected_Lines(*files)) {
            // The batch holds at most 100 definitions; further files are left out.
            if (InvisibleLB.ItemCount() >= RAD.BatchCapacity) break;
            const std::string name = files->Item(line);
            // No separator is put in between, so this relies on Directory() ending with one.
            const std::string path = files->Directory() + name;
            if (!check_for_MDF_file(path)) {
                if (OKMess && Form1) OKMess->PMess(Sprintf(Form1->FormatTexts[68].c_str(), name.c_str()));
                // A refused file is reported and skipped without advancing p; the files after it
                // are still tried.
                continue;
            }
            const std::string dir = DirLabel.Caption();
            Insert_Line(BatchFileLB2, p, dir + "/" + name);
            Insert_Line(InvisibleLB, p, path);
            // Advancing past the inserted line keeps the files in the order of the file list.
            // Without it they would end up reversed.
            ++p;
        }
    } else if (Drag_Source_Kind == 2) {
        const std::vector<int> lines = Selected_Lines(BatchFileLB2);
        if (lines.empty()) return;
        const int first = lines.front(), last = lines.back();
        // A drop anywhere from the first to the last dragged line leaves the batch as it is.
        if (p >= first && p <= last) return;
        if (p > last) p -= last - first + 1;
        // Texts and paths are copied before erasing, since the selected indexes no longer point to
        // them afterwards.
        std::vector<std::string> texts, paths;
        for (int line : lines) {
            texts.push_back(BatchFileLB2.Item(line));
            paths.push_back(InvisibleLB.Item(line));
        }
        Erase_Lines(BatchFileLB2, lines);
        Erase_Lines(InvisibleLB, lines);
        for (std::size_t k = 0; k < texts.size(); ++k, ++p) {
            Insert_Line(BatchFileLB2, p, texts[k]);
            Insert_Line(InvisibleLB, p, paths[k]);
        }
    }
}

// Always acts on the selection of the batch list, whatever control was dragged. Only the lines go;
// the definition files stay on the disk.
void TMeasDef::DropOnTrash(plat::Control*) {
    const std::vector<int> lines = Selected_Lines(BatchFileLB2);
    if (lines.empty()) return;
    Erase_Lines(BatchFileLB2, lines);
    Erase_Lines(InvisibleLB, lines);
}
