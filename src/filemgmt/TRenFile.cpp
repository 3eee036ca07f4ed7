/*
 * Builds the window with nothing but a caption and client size.
 */
#include "filemgmt/TRenFile.h"

TRenFile* RenFile = nullptr;

TRenFile::TRenFile() {
    SetCaption("Rename Files / Directories");
    SetClientSize(158, 66);
}
