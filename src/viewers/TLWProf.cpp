#include "viewers/TLWProf.h"

TLWProf* LWProf = nullptr;

TLWProf::TLWProf() {
    SetCaption("Liquid Water Profiles");
    SetClientSize(671, 435);
}
