#include "viewers/TTPCSingle1.h"

TTPCSingle1* TPCSingle1 = nullptr;

TTPCSingle1::TTPCSingle1() {
    SetCaption("Temperature Profile (Full Troposphere)");
    SetClientSize(541, 324);
}
