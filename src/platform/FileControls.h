// The linked file-selection controls and the save-file dialog. A drive box drives a directory
// list, the directory list and a filter box drive a file list: each control is told which one it
// drives, and passes its choice on as soon as it changes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.h"

namespace plat {

// The plain files of one directory whose names match the mask; several files can be marked.
class FileListBox : public ListBox {
  public:
    explicit FileListBox(Control* parent);

    // The directory shown (ending in "/"); setting it reads the directory again.
    void SetDirectory(const std::string& directory);
    const std::string& Directory() const { return directory_; }
    // One or more masks separated by ';' ("*.BRT;*.SPC"), matched without regard to case.
    void SetMask(const std::string& mask);
    const std::string& Mask() const { return mask_; }
    // Reads the directory again (the marks are cleared).
    void Update();
    // Runs after the list was read again.
    std::function<void()> OnChange;

  private:
    std::string directory_;
    std::string mask_ = "*.*";
};

// The path of the current directory (one line per level) followed by its sub-directories; a
// double click on a line opens that directory.
class DirectoryListBox : public ListBox {
  public:
    explicit DirectoryListBox(Control* parent);

    // Opens a directory; false (and nothing changes) when it cannot be read.
    bool SetDirectory(const std::string& directory);
    // The current directory, without a trailing "/" except for the root.
    const std::string& Directory() const { return directory_; }
    // Opens the directory of a line.
    void OpenItem(int index);
    // The file list that follows this directory (may be null).
    void SetFileList(FileListBox* list);
    std::function<void()> OnChange;

  private:
    void Fill();

    std::string directory_;
    std::vector<std::string> paths_;  // the directory of each line
    FileListBox* fileList_ = nullptr;
};

// The mounted volumes; choosing one opens it in the directory list.
class DriveComboBox : public ComboBox {
  public:
    explicit DriveComboBox(Control* parent);
    void SetDirList(DirectoryListBox* list) { dirList_ = list; }
    // Selects the volume that holds a directory (the longest matching mount point).
    void SelectFor(const std::string& directory);

  private:
    DirectoryListBox* dirList_ = nullptr;
};

// A list of file-type filters (description and mask); choosing one sets the file list's mask.
class FilterComboBox : public ComboBox {
  public:
    struct Entry {
        std::string Description;
        std::string Mask;
    };
    explicit FilterComboBox(Control* parent);
    void SetFilters(const std::vector<Entry>& filters);
    const std::vector<Entry>& Filters() const { return filters_; }
    // Chooses a filter by index as the user does (the file list follows).
    void Choose(int index);
    // The mask of the chosen filter ("*.*" when none is chosen).
    std::string Mask() const;
    void SetFileList(FileListBox* list) { fileList_ = list; }

  private:
    std::vector<Entry> filters_;
    FileListBox* fileList_ = nullptr;
};

// The modal dialog that asks for the name of a file to be written.
class SaveDialog {
  public:
    SaveDialog();
    ~SaveDialog();
    SaveDialog(const SaveDialog&) = delete;
    SaveDialog& operator=(const SaveDialog&) = delete;

    std::string Title;
    std::string InitialDir;
    // Pairs of description and mask, "|"-separated, as the open dialog's.
    std::string Filter;
    std::string FileName;  // proposed before, chosen after Execute
    // Whether the dialog asks before a name that exists is chosen (off where the caller asks
    // itself, about the file it really writes).
    bool ConfirmOverwrite = true;
    // Shows the dialog and waits; true when a name was chosen (then in FileName).
    bool Execute();
    // Answers as the user does: a chosen name, or empty for cancel. It ends an Execute in
    // progress; given while no dialog is open it is taken by the next Execute, which then
    // shows nothing (scripted use).
    void Answer(const std::string& fileName);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
