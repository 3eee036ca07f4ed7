#include "shell/TInternetSite.h"

TInternetSite* InternetSite = nullptr;

TInternetSite::TInternetSite() {
    SetCaption("Internet Site");
    SetClientSize(870, 548);
}
