#include "filemgmt/TRS.h"

TRS* RS = nullptr;

TRS::TRS() {
    SetCaption("Radiosonde File Format");
    SetClientSize(414, 208);
}
