#include "link/TPassword.h"

TPassword* Password = nullptr;

TPassword::TPassword() {
    SetCaption("Enter Password");
    SetClientSize(280, 115);
}
