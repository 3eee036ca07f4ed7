/*
 * Gives out the settings last passed to Use_Settings, which are not owned here, or else a lazily
 * built default.
 */
#include "base/ProgramSettings.h"

#include <atomic>

namespace {

Program_Settings& Default_Settings() {
    static Program_Settings settings;
    return settings;
}

std::atomic<Program_Settings*> gSettings{nullptr};

}  // namespace

Program_Settings& Current_Settings() {
    Program_Settings* s = gSettings;
    return s ? *s : Default_Settings();
}

void Use_Settings(Program_Settings* settings) {
    gSettings = settings;
}
