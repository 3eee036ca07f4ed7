/*
 * Gives the window its caption and a client area of 523 by 300.
 */
#include "export/TSelFileList.h"

TSelFileList* SelFileList = nullptr;

TSelFileList::TSelFileList() {
    SetCaption("Select File List");
    SetClientSize(523, 300);
}
