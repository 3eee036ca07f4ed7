/*
 * Binds the diagram switches to the configuration file and sets their initial state: the 17 codes
 * listed in the constructor are on, the rest stay at the array's zero.
 */
#include "filemgmt/TQLDiagramList.h"

#include "files/ConfigurationFields.h"

TQLDiagramList* QLDiagramList = nullptr;

namespace {

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<QLDiagramList, &TQLDiagramList::DiagramOn>(Config_Id::QLDiagramList_DiagramOn),
    });
}

}  // namespace

TQLDiagramList::TQLDiagramList() {
    Bind_Configuration_Settings();
    SetCaption("Quicklooks Diagram List");
    SetClientSize(582, 592);
    for (int code : {2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 48}) DiagramOn[code] = 1;
}
