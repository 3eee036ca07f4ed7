/*
 * Fills list and combo boxes from the file system and links them so that one choice drives the
 * next: a drive sets the directory list, which sets the file list's directory, while a filter sets
 * its mask. The links are plain pointers that may be null and are tested before use, so each box
 * also works alone. Directories are made absolute before they are stored or compared. The save
 * dialog is separate and can be given its answer in advance instead of being shown.
 */
#include "platform/FileControls.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>
#include <algorithm>
#include <set>

#include "platform/DirectoryEntries.h"
#include "platform/FileDialogAnswer.h"
#include "platform/Files.h"
#include "platform/OpenDialog.h"
#include "platform/QtBridge.h"

namespace plat {

namespace {

std::string With_Slash(const std::string& directory) {
    if (directory.empty() || directory.back() == '/') return directory;
    return directory + "/";
}

// An absolute path without trailing "/" (the root stays "/").
std::string Normal_Directory(const std::string& directory) {
    std::string d = directory;
    // An empty or relative path counts from the current directory; "." and ".." parts are not
    // resolved here.
    if (d.empty() || d[0] != '/') d = fs::Join(fs::CurrentDirectory(), d);
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    return d;
}

std::vector<std::string> Split_Masks(const std::string& masks) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // With "*.cpp;*.h" the first part ends at 5 and the next starts at 6. A trailing ";" leaves
    // start equal to the size, which gives an empty part that is skipped.
    while (start <= masks.size()) {
        const std::size_t end = masks.find(';', start);
        const std::string part =
            masks.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty()) parts.push_back(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

// ---- FileListBox

FileListBox::FileListBox(Control* parent) : ListBox(parent) {
    SetMultiSelect(true);
    SetDirectory(fs::CurrentDirectory());
}

void FileListBox::SetDirectory(const std::string& directory) {
    directory_ = With_Slash(Normal_Directory(directory));
    Update();
}

void FileListBox::SetMask(const std::string& mask) {
    mask_ = mask.empty() ? "*.*" : mask;
    Update();
}

void FileListBox::Update() {
    // The set sorts the names and merges the masks' results: with "*.c;*.*" the file a.c is listed
    // once. Links to regular files are kept, as only directories, hidden and special entries are
    // dropped.
    std::set<std::string> names;
    for (const std::string& mask : Split_Masks(mask_))
        for (const fs::DirectoryEntry& e : fs::ListEntries(directory_, mask))
            if (!e.IsDirectory && !e.Hidden && !e.Special) names.insert(e.Name);
    SetItems(std::vector<std::string>(names.begin(), names.end()));
    if (OnChange) OnChange();
}

// ---- DirectoryListBox

DirectoryListBox::DirectoryListBox(Control* parent) : ListBox(parent) {
    OnDblClick = [this] { OpenItem(ItemIndex()); };
    SetDirectory(fs::CurrentDirectory());
}

bool DirectoryListBox::SetDirectory(const std::string& directory) {
    // The argument may refer to an element of paths_, which Fill clears, so it is copied here and
    // not used after that.
    const std::string d = Normal_Directory(directory);
    // A refusal leaves the directory, the lines and the linked file list as they were.
    if (!fs::DirectoryExists(d)) return false;
    directory_ = d;
    // Filled before the file list and OnChange are told, so that handlers see the new directory's
    // lines.
    Fill();
    if (fileList_) fileList_->SetDirectory(directory_);
    if (OnChange) OnChange();
    return true;
}

void DirectoryListBox::OpenItem(int index) {
    if (index >= 0 && index < static_cast<int>(paths_.size())) SetDirectory(paths_[index]);
}

void DirectoryListBox::SetFileList(FileListBox* list) {
    fileList_ = list;
    if (fileList_) fileList_->SetDirectory(directory_);
}

// Shows the path from the root down, one level per line, then the sub-directories one level
// deeper. For "/usr/lib" the lines are "/", "usr" after 2 blanks and "lib" after 4, then its
// sub-directories after 6.
void DirectoryListBox::Fill() {
    std::vector<std::string> lines;
    paths_.clear();
    // Lines and paths_ grow together, so a list index is also the index of its full path, which
    // OpenItem relies on.
    auto add = [&](int level, const std::string& text, const std::string& path) {
        lines.push_back(std::string(2 * level, ' ') + text);
        paths_.push_back(path);
    };
    add(0, "/", "/");
    int level = 0;
    std::string path;
    std::size_t start = 1;
    while (start < directory_.size()) {
        // When no "/" is left, find returns the largest possible value and min turns it into the
        // end of the text. For the root the loop does not run.
        const std::size_t end = std::min(directory_.find('/', start), directory_.size());
        const std::string part = directory_.substr(start, end - start);
        path += "/" + part;
        add(++level, part, path);
        start = end + 1;
    }
    // Taken before the sub-directories are added, so it marks the line of the directory itself.
    const int current = static_cast<int>(lines.size()) - 1;
    for (const fs::DirectoryEntry& e : fs::ListEntries(directory_, "*"))
        if (e.IsDirectory && !e.Hidden) add(level + 1, e.Name, fs::Join(directory_, e.Name));
    SetItems(lines);
    SetItemIndex(current);
}

// ---- DriveComboBox

DriveComboBox::DriveComboBox(Control* parent) : ComboBox(parent) {
    SetItems(fs::Volumes());
    SetItemIndex(0);
    OnChange = [this] {
        if (dirList_ && ItemIndex() >= 0) dirList_->SetDirectory(Item(ItemIndex()));
    };
}

void DriveComboBox::SelectFor(const std::string& directory) {
    const std::string d = With_Slash(Normal_Directory(directory));
    int best = 0;
    std::size_t bestLength = 0;
    for (int i = 0; i < ItemCount(); ++i) {
        // The longest matching volume wins: for "/mnt/a/b", "/mnt/a" beats "/". The closing slash
        // on both sides keeps "/mnt/a" from matching "/mnt/ab".
        const std::string volume = With_Slash(Item(i));
        if (d.rfind(volume, 0) == 0 && volume.size() > bestLength) {
            best = i;
            bestLength = volume.size();
        }
    }
    SetItemIndex(best);
}

// ---- FilterComboBox

FilterComboBox::FilterComboBox(Control* parent) : ComboBox(parent) {
    OnChange = [this] { Choose(ItemIndex()); };
}

void FilterComboBox::SetFilters(const std::vector<Entry>& filters) {
    filters_ = filters;
    for (Entry& e : filters_) e.Description = Filter_Description(e.Description);
    std::vector<std::string> items;
    for (const Entry& e : filters_) items.push_back(e.Description);
    SetItems(items);
    // Without filters nothing is selected, and Mask then falls back to "*.*".
    SetItemIndex(filters_.empty() ? -1 : 0);
}

void FilterComboBox::Choose(int index) {
    SetItemIndex(index);
    if (fileList_) fileList_->SetMask(Mask());
}

std::string FilterComboBox::Mask() const {
    const int i = ItemIndex();
    return i >= 0 && i < static_cast<int>(filters_.size()) ? filters_[i].Mask : "*.*";
}

// ---- SaveDialog

struct SaveDialog::Impl : FileDialogAnswer {};

SaveDialog::SaveDialog() : impl_(std::make_unique<Impl>()) {}

// Defined here because Impl must be a complete type where its unique_ptr is destroyed.
SaveDialog::~SaveDialog() = default;

bool SaveDialog::Execute() {
    // An answer given beforehand is taken without building or showing a dialog.
    if (impl_->Waiting()) return impl_->Take(FileName);
    QFileDialog dialog(QApplication::activeWindow(), ToQ(Title));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's option switches the question off, hence the negation.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !ConfirmOverwrite);
    const QStringList filters = Name_Filters(Filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!InitialDir.empty()) dialog.setDirectory(ToQ(InitialDir));
    if (!FileName.empty()) dialog.selectFile(ToQ(FileName));
    return impl_->Run(dialog, FileName);
}

void SaveDialog::Answer(const std::string& fileName) {
    impl_->Answer(fileName);
}

}  // namespace plat
