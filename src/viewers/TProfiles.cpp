/*
 * Sets the caption and client size of the small profile window.
 */
#include "viewers/TProfiles.h"

TProfiles* Profiles = nullptr;

TProfiles::TProfiles() {
    SetCaption("Profile");
    SetClientSize(385, 318);
}
