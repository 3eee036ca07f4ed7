/*
 * Sets the window's caption and size; the global pointer starts null.
 */
#include "files/TConcatFil.h"

TConcatFil* ConcatFil = nullptr;

TConcatFil::TConcatFil() {
    SetCaption("Concatenate Data Files");
    SetClientSize(478, 273);
}
