#include "viewers/TTempProfB.h"

TTempProfB* TempProfB = nullptr;

TTempProfB::TTempProfB() {
    SetCaption("Temperature Profiles (Boundary Layer)");
    SetClientSize(672, 479);
}
