#include "measdef/TProcAutoMDF.h"

TProcAutoMDF* ProcAutoMDF = nullptr;

TProcAutoMDF::TProcAutoMDF() {
    SetCaption("Automatic MDF/MBF Processing");
    SetClientSize(273, 269);
}
