/*
 * Gives the window its caption and a client area of 476 by 440.
 */
#include "filemgmt/TAutoViewer.h"

TAutoViewer* AutoViewer = nullptr;

TAutoViewer::TAutoViewer() {
    SetCaption("Auto Viewer Setup");
    SetClientSize(476, 440);
}
