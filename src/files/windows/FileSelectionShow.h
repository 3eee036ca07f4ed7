// What the windows that pick data files from a directory (the concatenation and the list
// conversion) do each time they show: the first showing opens the current data directory, known
// only once the configuration has been read; every showing reads the file list again, centres the
// window on the main window and fixes its client size.
#pragma once

#include "platform/FileControls.h"
#include "platform/Form.h"

struct File_Selection_Window {
    plat::Form& Window;
    plat::DirectoryListBox& Directories;
    plat::DriveComboBox& Drives;
    plat::FileListBox& Files;
    int ClientWidth = 0;
    int ClientHeight = 0;
    // Set: the height is fixed as the width is; clear: the window may grow taller.
    bool FixedHeight = true;
};

// shownOnce: the window's own flag of its first showing.
void Show_File_Selection(const File_Selection_Window& w, bool& shownOnce);
