/*
 * Gives the IWV data window its caption and fixed starting client size.
 */
#include "viewers/TIWVDisp.h"

TIWVDisp* IWVDisp = nullptr;

TIWVDisp::TIWVDisp() {
    SetCaption("IWV Data");
    SetClientSize(664, 418);
}
