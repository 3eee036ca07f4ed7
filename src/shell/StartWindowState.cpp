#include "shell/StartWindowState.h"

#include <algorithm>
#include <iterator>

#include "filemgmt/tcpfiles/TFileTrans.h"
#include "filemgmt/tcpfiles/TRenFile.h"
#include "platform/Application.h"
#include "platform/Pictures.h"
#include "shell/TVT9KAboutBox.h"
#include "viewers/charts/TVariation.h"

namespace start_window_state {

namespace {

std::string gIcon;  // the icon every window wears; empty: the system's

// Compares with the windows made so far only: a window not made yet is none of them.
bool Wears_Icon(const plat::Form& form) {
    const plat::Form* const excluded[] = {Variation.existing(), FileTrans.existing(), RenFile.existing(),
                                          VT9KAboutBox};
    return std::find(std::begin(excluded), std::end(excluded), &form) == std::end(excluded);
}

}  // namespace

void Apply_Icon(const std::string& iconFile) {
    for (plat::Form* form : plat::Application::Instance().Forms()) {
        if (!Wears_Icon(*form)) continue;
        if (!plat::SetFormIcon(*form, iconFile)) return;  // not an icon: no window changes
    }
    gIcon = iconFile;
}

void Apply_To_Later_Window(plat::Form& form) {
    if (!gIcon.empty() && Wears_Icon(form)) plat::SetFormIcon(form, gIcon);
}

void Reset() {
    gIcon.clear();
}

}  // namespace start_window_state
