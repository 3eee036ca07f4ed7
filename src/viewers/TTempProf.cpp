#include "viewers/TTempProf.h"

#include "files/Configuration.h"

TTempProf* TempProf = nullptr;

TTempProf::TTempProf() {
    SetCaption("Temperature Profiles (Full Troposphere)");
    SetClientSize(673, 511);
    Fill_Default_Contours(AngCB, Contour_Default::Temperature);
}
