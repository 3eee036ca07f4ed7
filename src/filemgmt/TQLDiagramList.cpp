#include "filemgmt/TQLDiagramList.h"

TQLDiagramList* QLDiagramList = nullptr;

TQLDiagramList::TQLDiagramList() {
    SetCaption("Quicklooks Diagram List");
    SetClientSize(582, 592);
    for (int code : {2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 48}) DiagramOn[code] = 1;
}
