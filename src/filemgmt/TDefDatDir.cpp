#include "filemgmt/TDefDatDir.h"

TDefDatDir* DefDatDir = nullptr;

TDefDatDir::TDefDatDir() {
    SetCaption("Directories and Data Formats");
    SetClientSize(675, 402);
}
