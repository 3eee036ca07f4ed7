#include "shell/THelpWin.h"

THelpWin* HelpWin = nullptr;

THelpWin::THelpWin() {
    SetCaption("Help");
    SetClientSize(445, 305);
}
