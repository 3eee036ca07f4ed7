#include "link/TDefComPorts.h"

TDefComPorts* DefComPorts = nullptr;

TDefComPorts::TDefComPorts() {
    SetCaption("Define Serial / TCP-IP Interfaces");
    SetClientSize(565, 268);
}
