#include "filemgmt/TQLDiagramList.h"

TQLDiagramList* QLDiagramList = nullptr;

TQLDiagramList::TQLDiagramList() {
    SetCaption("Quicklooks Diagram List");
    SetClientSize(582, 592);
}
