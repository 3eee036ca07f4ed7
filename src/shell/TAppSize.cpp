#include "shell/TAppSize.h"

TAppSize* AppSize = nullptr;

TAppSize::TAppSize() {
    SetCaption("Application Size");
    SetClientSize(241, 261);
}
