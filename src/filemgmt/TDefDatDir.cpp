#include "filemgmt/TDefDatDir.h"

TDefDatDir* DefDatDir = nullptr;

TDefDatDir::TDefDatDir() {
    SetCaption("Directories and Data Formats");
    SetClientSize(675, 402);
    QuicklookPer.SetItems({"   2 min", "   5 min", "  10 min", "  15 min", "  30 min", "  60 min", "  90 min",
                           " 120 min", " 180 min", " 240 min", " 360 min", " 720 min", "1440 min"});
    QuicklookPer.SetItemIndex(2);
}
