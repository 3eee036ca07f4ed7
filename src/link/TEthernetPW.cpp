#include "link/TEthernetPW.h"

TEthernetPW* EthernetPW = nullptr;

TEthernetPW::TEthernetPW() {
    SetCaption("Ethernet Passwords");
    SetClientSize(329, 433);
}
