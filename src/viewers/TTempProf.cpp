#include "viewers/TTempProf.h"

TTempProf* TempProf = nullptr;

TTempProf::TTempProf() {
    SetCaption("Temperature Profiles (Full Troposphere)");
    SetClientSize(673, 511);
}
