#include "viewers/TTPCSingle2.h"

TTPCSingle2* TPCSingle2 = nullptr;

TTPCSingle2::TTPCSingle2() {
    SetCaption("Temperature Time Series (Full Troposphere)");
    SetClientSize(515, 300);
}
