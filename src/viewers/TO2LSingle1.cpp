#include "viewers/TO2LSingle1.h"

TO2LSingle1* O2LSingle1 = nullptr;

TO2LSingle1::TO2LSingle1() {
    SetCaption("Oxygen Line Profile");
    SetClientSize(531, 358);
}
