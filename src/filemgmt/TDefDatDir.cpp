/*
 * Sets up the choice of the data directory and of the quicklook period, and lets callers lock the
 * directory while it must not change.
 */
#include "filemgmt/TDefDatDir.h"

TDefDatDir* DefDatDir = nullptr;

TDefDatDir::TDefDatDir() {
    SetCaption("Directories and Data Formats");
    SetClientSize(675, 402);
    QuicklookPer.SetItems({"   2 min", "   5 min", "  10 min", "  15 min", "  30 min", "  60 min", "  90 min",
                           " 120 min", " 180 min", " 240 min", " 360 min", " 720 min", "1440 min"});
    // Index 2 preselects "  10 min"; inserting an entry before it would shift this default.
    QuicklookPer.SetItemIndex(2);
    GroupBox1.SetBounds(8, 8, 217, 257);
    DriveComboBox1.SetBounds(8, 20, 201, 22);
    DirectoryListBox1.SetBounds(8, 48, 201, 201);
    DirectoryListBox1.SetHint("select data directory");
    DriveComboBox1.SetDirList(&DirectoryListBox1);
}

// Both controls switch together, since the drive box alone could still move the directory list.
void TDefDatDir::Enable_Data_Directory(bool enabled) {
    DirectoryListBox1.SetEnabled(enabled);
    DriveComboBox1.SetEnabled(enabled);
}
