// A row of buttons that choose one setting (the 24/12/6/3-hour spans of the 24-hour strips): the
// button of the setting in force is shown in bold, the others in the normal face.
#pragma once

#include <initializer_list>
#include <utility>

#include "platform/Controls.h"

inline void Mark_Active_Button(std::initializer_list<std::pair<plat::Button*, int>> buttons, int active) {
    for (const auto& [button, value] : buttons) {
        plat::Font font = button->GetFont();
        font.SetBold(value == active);
        button->SetFont(font);
    }
}
