#include "viewers/TYAxis.h"

TYAxis* YAxis = nullptr;

TYAxis::TYAxis() {
    SetCaption("YAxis");
    SetClientSize(206, 120);
}
